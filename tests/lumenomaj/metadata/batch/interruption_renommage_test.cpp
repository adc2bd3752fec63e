// The renamer after the EXIF date, run by the built LumenoMaj on 200 photos and killed with SIGKILL at
// ten points of its walk (while it writes its journal, after its first moves, half-way, once every
// photo is moved but the journal not closed). Each state a kill leaves is taken up twice by the
// program's start recovery, once finished and once undone: every photo is then found by its SHA-256
// under the one name the choice gives it, and the folder holds nothing else.
#include "BoiteMaj.h"
#include "CommandesLumenoMaj.h"
#include "JournalRenommageExif.h"
#include "OutilsLot.h"
#include "TexteFichier.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <functional>
#include <thread>

using namespace OutilsLot;

namespace {

constexpr int kPhotos = 200;
// The date of the camera photo every photo is copied from.
const QString kDate = QStringLiteral("2003-06-18-165437-");

using Empreintes = QMap<QString, QByteArray>; // file name -> SHA-256

// Every file of the folder, hidden ones included, with its SHA-256.
Empreintes empreintes(const QString& dossier) {
    Empreintes m;
    const QDir d(dossier);
    for (const QString& nom : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        m.insert(nom, QCryptographicHash::hash(lire(d.filePath(nom)), QCryptographicHash::Sha256));
    return m;
}

void ecrire(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

// The files missing, changed or added, one line each.
QStringList ecarts(const Empreintes& attendu, const Empreintes& vu) {
    QStringList l;
    for (auto it = attendu.cbegin(); it != attendu.cend(); ++it)
        if (!vu.contains(it.key()))
            l << "manque " + it.key();
        else if (vu.value(it.key()) != it.value())
            l << "changé " + it.key();
    for (auto it = vu.cbegin(); it != vu.cend(); ++it)
        if (!attendu.contains(it.key()))
            l << "en trop " + it.key();
    return l;
}

// The "F" lines of the journal: the moves it records as made.
int mouvementsNotes(const QString& journal) {
    QFile f(journal);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(f.readAll().count("\nF\t"));
}

// The hard links of a folder's files in a new folder: the same photos, kept as the kill left them.
void lier(const QString& de, const QString& vers) {
    QDir().mkpath(vers);
    for (const QString& nom : QDir(de).entryList(QDir::Files | QDir::Hidden | QDir::System))
        ASSERT_EQ(::link(QFile::encodeName(de + '/' + nom).constData(),
                         QFile::encodeName(vers + '/' + nom).constData()),
                  0)
            << nom.toStdString();
}

struct Programme {
    // The kernel keeps what a killed process wrote: a memory file system is as good as a disk here,
    // and spares the walk a sync of the disk at each move.
    QTemporaryDir base{QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                           ? QStringLiteral("/dev/shm/lumenomaj-XXXXXX")
                           : QString()};
    QString dossier;
    QString photos;
    QString journal;

    Programme() {
        dossier = base.path();
        // A stand-in Lumeno, so that a start of the main program is harmless.
        const QString lumeno = dossier + "/Lumeno";
        ecrire(lumeno, "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(lumeno, QFile::permissions(lumeno) | QFileDevice::ExeOwner);
        photos = dossier + "/Photos";
        journal = dossier + '/' + JournalRenommageExif::nomFichier();
    }

    // Runs the renamer unattended; tuer, polled while it runs, says when to kill it. True when killed.
    bool lancer(const std::function<bool()>& tuer) {
        const QStringList lignes = CommandesLumenoMaj::lignesExif(
            CommandesLumenoMaj::ModeExif::DateExif, photos, QString(), QStringLiteral("AAAA-MM"));
        EXPECT_TRUE(TexteFichier::ecrire(dossier + "/LumenoMaj.ini", lignes));
        QProcess p;
        p.setWorkingDirectory(dossier);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LUMENOMAJ_AUTOMATIQUE", "1");
        // A pause between two photos, as the window's timer makes, gives the driver time to see each
        // move in the journal.
        env.insert("LUMENOMAJ_PAS_LOT_MS", "2");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(LUMENOMAJ_PROGRAMME), {});
        EXPECT_TRUE(p.waitForStarted());
        QElapsedTimer montre;
        montre.start();
        bool tue = false;
        while (p.state() != QProcess::NotRunning && montre.elapsed() < 60000) {
            if (tuer()) {
                ::kill(pid_t(p.processId()), SIGKILL);
                tue = true;
                break;
            }
            p.waitForFinished(0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        p.waitForFinished(60000);
        EXPECT_EQ(p.state(), QProcess::NotRunning);
        return tue && p.exitStatus() == QProcess::CrashExit;
    }
};

// What the start recovery does with the journal the run left, the question answered reponse.
// Returns the questions asked.
int reprendre(const QString& dossierProgramme, BoiteMaj::Reponse reponse) {
    BoiteMajEnregistreuse::Portee boite;
    boite->reponseParDefaut = reponse;
    RepriseRenommageExif::reprendreAuDemarrage(dossierProgramme);
    int questions = 0;
    for (const BoiteMaj::Message& m : boite->messages) {
        EXPECT_EQ(m.titre, "Renommage interrompu");
        questions += m.boutons == BoiteMaj::Boutons::OuiNon;
        // Nothing is left that could not be put where the choice wants it.
        EXPECT_EQ(m.boutons, BoiteMaj::Boutons::OuiNon) << m.texte.toStdString();
    }
    return questions;
}

} // namespace

TEST(LumenomajRenommageInterruption, KilledAtTenPointsThenFinishedOrUndoneByTheNextStart) {
    Programme pr;
    // Each photo its own bytes after the image; one whose dated name is taken, and the file that has
    // it; one already dated, which the renamer leaves alone.
    const auto remplir = [&] {
        QDir(pr.photos).removeRecursively();
        QDir().mkpath(pr.photos);
        for (int i = 0; i < kPhotos; ++i) {
            const QString nom = QStringLiteral("Photo%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
            QFile f(copier("casio-exz3-qvc-mm.jpg", pr.photos, nom));
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write("photo " + QByteArray::number(i));
        }
        ecrire(pr.photos + '/' + kDate + "Photo007.jpg", "occupé");
        ecrire(pr.photos + "/2004-06-Plage.jpg", "déjà datée");
    };
    remplir();
    const Empreintes avant = empreintes(pr.photos);
    // Finished: every photo under its dated name but the one whose name is taken.
    Empreintes termine;
    for (auto it = avant.cbegin(); it != avant.cend(); ++it) {
        const bool aRenommer = it.key().startsWith("Photo") && it.key() != "Photo007.jpg";
        termine.insert(aRenommer ? kDate + it.key() : it.key(), it.value());
    }
    constexpr int kMouvements = kPhotos - 1;

    struct Point {
        const char* nom;
        int notes; // killed once the journal records this many moves; -1: once its plan is being written
    };
    const Point points[] = {
        {"plan en cours d'écriture", -1},
        {"premier mouvement", 1},
        {"deux mouvements", 2},
        {"un huitième", kMouvements / 8},
        {"un quart", kMouvements / 4},
        {"la moitié", kMouvements / 2},
        {"trois quarts", 3 * kMouvements / 4},
        {"avant-dernier", kMouvements - 2},
        {"dernier", kMouvements - 1},
        {"tous, journal ouvert", kMouvements},
    };
    int interrompus = 0; // walks killed between their journal's plan and its end
    int questions = 0;
    for (const Point& point : points) {
        SCOPED_TRACE(point.nom);
        remplir();
        QFile::remove(pr.journal);
        const bool tue = pr.lancer([&] {
            if (point.notes < 0)
                return QFile::exists(pr.journal + ".nouveau") || QFile::exists(pr.journal);
            return mouvementsNotes(pr.journal) >= point.notes;
        });
        // A journal is there whole or not at all.
        const RepriseRenommageExif::Etat etat = RepriseRenommageExif::lire(pr.journal);
        if (etat.inacheve) {
            EXPECT_TRUE(tue);
            EXPECT_EQ(etat.deplacements.size(), kMouvements);
        }
        interrompus += etat.inacheve;
        // The state the kill left, kept for the second choice.
        const QString copie = pr.dossier + "/Copie";
        QDir(copie).removeRecursively();
        lier(pr.photos, copie);
        QFile::remove(pr.journal + ".copie");
        const bool avecJournal = QFile::copy(pr.journal, pr.journal + ".copie");

        for (const bool finir : {true, false}) {
            SCOPED_TRACE(finir ? "terminer" : "annuler");
            if (!finir) {
                ASSERT_TRUE(QDir(pr.photos).removeRecursively());
                ASSERT_TRUE(QDir().rename(copie, pr.photos));
                QFile::remove(pr.journal);
                if (avecJournal) {
                    ASSERT_TRUE(QFile::rename(pr.journal + ".copie", pr.journal));
                }
            }
            const int q = reprendre(pr.dossier, finir ? BoiteMaj::Reponse::Oui : BoiteMaj::Reponse::Non);
            EXPECT_EQ(q, etat.inacheve ? 1 : 0);
            questions += q;
            // Killed before its journal was whole, the walk moved nothing; a walk killed once its
            // journal was closed had ended.
            const Empreintes& attendu = etat.inacheve               ? (finir ? termine : avant)
                                        : QFile::exists(pr.journal) ? termine
                                                                    : avant;
            EXPECT_EQ(ecarts(attendu, empreintes(pr.photos)).join(", ").toStdString(), "");
            EXPECT_FALSE(RepriseRenommageExif::lire(pr.journal).inacheve);
            // A second start finds nothing to take up.
            EXPECT_EQ(reprendre(pr.dossier, BoiteMaj::Reponse::Oui), 0);
        }
    }
    // The last points may be passed between two looks on a busy machine: the run then ends by itself.
    EXPECT_GE(interrompus, 7);
    EXPECT_EQ(questions, 2 * interrompus);
    std::printf("%d walks killed mid-way, each finished and undone\n", interrompus);
}
