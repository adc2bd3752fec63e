// Renames a tree of photos into the dated scheme and back with the catalogue-wide tools, and
// compares their rate with the bare renameat2(RENAME_NOREPLACE) calls of the same files into the same
// names (the system call mv makes for each file), measured in the same run.
//
//   rename_bench [--files N] [--rounds R] [--no-sync]
//       N photos (default 20000), 100 a folder; R rounds (default 8): the best of each time, and the
//       median and best of the rounds' ratios, each round's tools and baseline timed one after the
//       other under the same load of a shared machine, the side that goes first alternating from
//       round to round, each timed part after the same listing of the tree. Before each timed part
//       the disk is synced, so that no part writes back what the part before it left (the tools' own
//       journal sync would otherwise commit the baseline's renames); --no-sync leaves that out.
//
// The tools' time is the whole walk as the menu runs it: the catalogue read, the plan, its check,
// the journal and the moves; the rescan that follows a walk is the scan's own and is not timed.
#include "Catalogue.h"
#include "EcranPlanRenommage.h"
#include "JournalRenommage.h"
#include "MarcheCatalogue.h"
#include "OutilsRenommage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// Wall time and the processor time of the whole program, every thread of it and the system calls
// included, in milliseconds. On a shared machine the wall time counts the other programs' turns too;
// the processor time does not, but leaves out the waits for the disk, and counts both threads when the
// tools use two: both are shown.
struct Temps {
    double mur = 1e300;
    double cpu = 1e300;
    Temps operator+(const Temps& o) const { return {mur + o.mur, cpu + o.cpu}; }
    void garderMeilleur(const Temps& o) {
        mur = std::min(mur, o.mur);
        cpu = std::min(cpu, o.cpu);
    }
};

double cpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

class Chrono {
public:
    Chrono() : cpu_(cpuMs()) { mur_.start(); }
    Temps temps() const { return {double(mur_.nsecsElapsed()) / 1e6, cpuMs() - cpu_}; }

private:
    QElapsedTimer mur_;
    double cpu_;
};

struct Fichier {
    QString rep;
    QString nom; // base name
};

// Writes the catalogue of the files as a scan would find them; dated is the date code of every name.
void ecrireCatalogue(const QString& chemin, const std::vector<Fichier>& fichiers, int code) {
    QFile::remove(chemin);
    Catalogue::creer(chemin);
    Catalogue c(chemin);
    c.base().execute("BEGIN");
    int i = 0;
    for (const Fichier& f : fichiers) {
        ActPhoto a;
        a.Clef = QString::number(100000 + i++);
        a.Nom = f.nom;
        a.Rep = f.rep;
        a.Type = QStringLiteral("jpg");
        a.Valide = code;
        c.BddEcrit(a, i);
    }
    c.base().execute("COMMIT");
}

QByteArray chargeMachine() {
    QFile f("/proc/loadavg");
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QStringList tousLesNoms(const QString& racine) {
    QStringList noms;
    for (const QString& d : QDir(racine).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        for (const QString& n : QDir(racine + "/" + d).entryList(QDir::Files, QDir::Name))
            noms << d + "/" + n;
    return noms;
}

Temps outil(OutilsRenommage& o, bool versDate) {
    const Chrono t;
    if (versDate)
        o.RenommerNomSpecialVersLumeno_Click();
    else
        o.RenommerNomLumenoVersSpecial_Click();
    return t.temps();
}

Temps renameBrut(const std::vector<std::pair<QByteArray, QByteArray>>& paires, bool retour) {
    const Chrono t;
    for (const auto& [a, b] : paires) {
        const char* de = retour ? b.constData() : a.constData();
        const char* vers = retour ? a.constData() : b.constData();
        const int r = ::renameat2(AT_FDCWD, de, AT_FDCWD, vers, RENAME_NOREPLACE);
        if (r != 0)
            std::printf("rename failed: %s\n", a.constData());
    }
    return t.temps();
}

} // namespace

// The plan window of a walk of n renames (two of them clashes): the time until it is on screen with
// its first rows drawn, and until the last row is drawn after a jump to the end of the list.
std::pair<double, double> tempsFenetrePlan(const QString& racine, int n) {
    ApercuRenommage a;
    a.titre = QStringLiteral("Renommer de format déclaré vers AAAA-MM");
    a.portee = QStringLiteral("dans le dossier racine ") + racine;
    a.renommages.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString rep = racine + QStringLiteral("/Dossier%1/").arg(i / 100, 3, 10, QLatin1Char('0'));
        a.renommages.append({rep + QStringLiteral("200406-Sujet-%1.jpg").arg(i, 5, 10, QLatin1Char('0')),
                             rep + QStringLiteral("2004-06-Sujet-%1.jpg").arg(i, 5, 10, QLatin1Char('0'))});
    }
    for (int i = 0; i < 2; ++i)
        a.refus.append({a.renommages[i * (n / 2)], RenommageSur::Issue::CibleExiste,
                        QStringLiteral("un autre fichier porte déjà ce nom")});
    EcranPlanRenommage fenetre;
    QElapsedTimer t;
    t.start();
    fenetre.montrer(a, [](ChoixPlan) {});
    fenetre.grab();
    const double ouverture = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    QScrollBar* barre = fenetre.liste()->verticalScrollBar();
    // Scrolling to the end brings the rows in, slice after slice.
    while (fenetre.liste()->model()->canFetchMore({}) || barre->value() < barre->maximum()) {
        fenetre.liste()->scrollToBottom();
        QCoreApplication::processEvents();
        barre->setValue(barre->maximum());
    }
    fenetre.grab();
    return {ouverture, double(t.nsecsElapsed()) / 1e6};
}

int main(int argc, char* argv[]) {
    // A window without a display: the time is the program's own, not the screen's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int n = 20000;
    int tours = 8;
    bool synchroniser = true;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--no-sync")
            synchroniser = false;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--files")
            n = std::max(100, QByteArray(argv[i + 1]).toInt());
        if (QByteArray(argv[i]) == "--rounds")
            tours = std::max(1, QByteArray(argv[i + 1]).toInt());
    }

    QTemporaryDir dossier;
    const QString racine = dossier.path() + "/Photos";
    const QString catalogue = dossier.path() + "/Lumeno1.mdb";
    std::vector<Fichier> origine;
    std::vector<Fichier> datees;
    std::vector<std::pair<QByteArray, QByteArray>> paires;
    for (int i = 0; i < n; ++i) {
        const QString rep = racine + QStringLiteral("/Dossier%1").arg(i / 100, 3, 10, QLatin1Char('0'));
        if (i % 100 == 0)
            QDir().mkpath(rep);
        const int annee = 1990 + i % 30, mois = 1 + i % 12;
        const QString date = QStringLiteral("%1%2").arg(annee).arg(mois, 2, 10, QLatin1Char('0'));
        const QString sujet = QStringLiteral("-Sujet-%1").arg(i, 5, 10, QLatin1Char('0'));
        const QString nom = date + sujet;
        const QString dateNom = date.left(4) + "-" + date.mid(4) + sujet;
        QFile f(rep + "/" + nom + ".jpg");
        f.open(QIODevice::WriteOnly);
        f.write("\xFF\xD8\xFF\xD9");
        origine.push_back({rep, nom});
        datees.push_back({rep, dateNom});
        paires.emplace_back(QFile::encodeName(rep + "/" + nom + ".jpg"),
                            QFile::encodeName(rep + "/" + dateNom + ".jpg"));
    }
    const QStringList avant = tousLesNoms(racine);

    LiensOutilsRenommage liens;
    liens.cheminCatalogue = [&] { return catalogue; };
    liens.motifDeclare = [] { return QStringLiteral("AAAAMMxxxx"); };
    int renommes = 0;
    liens.scanApresRenommage = [&](int k) { renommes = k; };
    OutilsRenommage o(liens);
    // Every walk journaled in the program folder, as the program runs them.
    class PlanJournal : public ServicePlan {
    public:
        explicit PlanJournal(QString chemin) : chemin_(std::move(chemin)) {}
        void montrer(const ApercuRenommage&, std::function<void(ChoixPlan)> suite) override {
            suite(ChoixPlan::Renommer);
        }
        QString cheminJournal() const override { return chemin_; }

    private:
        QString chemin_;
    };
    ServicePlan::installer(std::make_shared<PlanJournal>(JournalRenommage::chemin(dossier.path())));

    const QByteArray chargeAvant = chargeMachine();
    Temps meilleurAller, meilleurRetour, meilleurBrut;
    std::vector<double> ratiosMur, ratiosCpu;
    bool allerRetourExact = true;
    int renommesAller = 0, renommesRetour = 0;
    // The same warm-up before every timed part, tools' or baseline's: the disk synced, so that each
    // part starts with nothing left to write back, and a listing of the whole tree, so that neither
    // side runs on folders the other has just brought into the caches. And each round changes which
    // side goes first, so that neither always follows the other.
    const auto echauffer = [&] {
        if (synchroniser)
            ::sync();
        tousLesNoms(racine);
    };
    for (int essai = 0; essai < tours; ++essai) {
        const auto outils = [&] {
            ecrireCatalogue(catalogue, origine, 2);
            renommes = 0;
            echauffer();
            const Temps aller = outil(o, true);
            meilleurAller.garderMeilleur(aller);
            renommesAller = renommes;
            ecrireCatalogue(catalogue, datees, 1);
            renommes = 0;
            echauffer();
            const Temps retour = outil(o, false);
            meilleurRetour.garderMeilleur(retour);
            renommesRetour = renommes;
            allerRetourExact = allerRetourExact && tousLesNoms(racine) == avant;
            return aller + retour;
        };
        const auto baseline = [&] {
            echauffer();
            const Temps aller = renameBrut(paires, false);
            echauffer();
            const Temps brut = aller + renameBrut(paires, true);
            meilleurBrut.garderMeilleur(brut);
            return brut;
        };
        Temps t, brut;
        if (essai % 2 == 0) {
            t = outils();
            brut = baseline();
        } else {
            brut = baseline();
            t = outils();
        }
        std::printf("round %d: tools %.1f ms, baseline %.1f ms, ratio %.2f\n", essai + 1, t.mur, brut.mur,
                    t.mur / brut.mur);
        ratiosMur.push_back(t.mur / brut.mur);
        ratiosCpu.push_back(t.cpu / brut.cpu);
    }
    const bool finExact = tousLesNoms(racine) == avant;
    const auto [ouverture, jusquAuBout] = tempsFenetrePlan(racine, n);

    const Temps outils = meilleurAller + meilleurRetour;
    std::printf("photos                              %d in %d folders, best of %d rounds\n", n,
                (n + 99) / 100, tours);
    std::printf("renamed into AAAA-MM / back          %d / %d\n", renommesAller, renommesRetour);
    std::printf("                                     wall ms  processor ms\n");
    std::printf("tool into the dated scheme           %8.1f  %8.1f\n", meilleurAller.mur, meilleurAller.cpu);
    std::printf("tool back to the declared pattern    %8.1f  %8.1f\n", meilleurRetour.mur,
                meilleurRetour.cpu);
    std::printf("baseline renameat2() there and back  %8.1f  %8.1f\n", meilleurBrut.mur, meilleurBrut.cpu);
    std::printf("ratio tools / renameat2(), best times %7.2f  %8.2f  (goal <= 1.5)\n",
                outils.mur / meilleurBrut.mur, outils.cpu / meilleurBrut.cpu);
    std::printf("  rounds' ratios, median             %8.2f  %8.2f\n", mediane(ratiosMur),
                mediane(ratiosCpu));
    std::printf("  rounds' ratios, best               %8.2f  %8.2f\n",
                *std::min_element(ratiosMur.begin(), ratiosMur.end()),
                *std::min_element(ratiosCpu.begin(), ratiosCpu.end()));
    std::printf(
        "fairness                             before each timed part: %s, the same tree listing;\n"
        "                                     tools first in even rounds, baseline first in odd ones\n",
        synchroniser ? "the disk synced" : "no sync");
    std::printf("load average before / after          %s / %s\n", chargeAvant.constData(),
                chargeMachine().constData());
    std::printf("plan window of %d renames on screen   %8.1f ms  (goal < 1000)\n", n, ouverture);
    std::printf("  scrolled to its last row           %8.1f ms\n", jusquAuBout);
    std::printf("round trip gave every original name  %s\n", allerRetourExact && finExact ? "yes" : "NO");
    return allerRetourExact && finExact && renommesAller == n && renommesRetour == n ? 0 : 1;
}
