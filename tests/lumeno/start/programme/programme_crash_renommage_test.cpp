// A 5 000-photo renaming walk killed with SIGKILL at ten points spread over its moves, in a child
// process, under the program's own catalogue root. After each kill the program's next start says
// truly how far the walk got, finishes it or undoes it as the user answers, and scans: every photo is
// then under the name the answer gives it, with its own bytes, no temporary name is left, and the
// catalogue holds exactly the photos on the disk.
#include "EcranConfig.h"
#include "EcritureSure.h"
#include "FenetrePrincipale.h"
#include "JournalRenommage.h"
#include "MarcheCatalogue.h"
#include "ProcessusEnfant.h"
#include "ProgrammeLumeno.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

constexpr int kDossiers = 50;
constexpr int kParDossier = 100;
constexpr int kPoints = 10;

QByteArray empreinte(const QByteArray& octets) {
    return QCryptographicHash::hash(octets, QCryptographicHash::Sha256);
}

bool boite(ProgrammeLumeno& p, const QString& morceau) {
    for (const Boite::Message& m : p.boites().messages)
        if (m.texte.contains(morceau))
            return true;
    return false;
}

// Relative path -> sha256 of every file under the root; the temporary names a walk uses, aside.
QHash<QString, QByteArray> disque(const QString& racine, QStringList* temporaires) {
    QHash<QString, QByteArray> l;
    QDirIterator it(racine, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        if (JournalRenommage::estTemporaire(it.fileName()) || EcritureSure::estTemporaire(it.fileName()))
            temporaires->append(chemin);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        l.insert(QDir(racine).relativeFilePath(chemin), empreinte(f.readAll()));
    }
    return l;
}

} // namespace

TEST(ProgrammeCrashRenommage, KilledAtTenPointsTheNextStartTellsFinishesOrUndoesAndScans) {
    ProgrammeLumeno p;
    p.catalogue(); // three photos in Photos/Vacances, which stay where they are
    const QString racine = p.racine();
    const int autres = int(ProgrammeLumeno::photosDeBase().size());
    // Each photo has two names, "P0042.jpg" and "2004-06-P0042.jpg": the walks go from one to the
    // other and back, as the answers leave them.
    QList<std::pair<QString, QString>> noms; // relative: short, dated
    QHash<QString, QByteArray> octets;       // short relative name -> sha256
    for (int d = 0; d < kDossiers; ++d) {
        const QString dossier = QStringLiteral("%1 Vacances").arg(1980 + d);
        QDir().mkpath(racine + '/' + dossier);
        for (int i = 0; i < kParDossier; ++i) {
            const QString court = dossier + QStringLiteral("/P%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
            const QString date = dossier + QStringLiteral("/2004-06-P%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
            const QByteArray contenu =
                "photo " + court.toUtf8() + ' ' + QByteArray::number(d * 7919 + i * 31);
            QFile f(racine + '/' + court);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(contenu);
            noms.append({court, date});
            octets.insert(court, empreinte(contenu));
        }
    }
    const int total = int(noms.size());
    const QString journal = JournalRenommage::chemin(p.dossierProgramme());
    const QString fichierPlan = p.chemin("plan.txt");
    bool dates = false; // where the photos are now: under their dated names or their short ones
    int tues = 0;
    int comparees = 0;
    QStringList constats;
    for (int point = 0; point < kPoints; ++point) {
        SCOPED_TRACE("point " + std::to_string(point));
        QByteArray plan;
        for (const auto& [court, date] : noms) {
            const QString de = dates ? date : court;
            const QString vers = dates ? court : date;
            plan += (racine + '/' + de).toUtf8() + '\t' + (racine + '/' + vers).toUtf8() + '\n';
        }
        QFile::remove(fichierPlan);
        {
            QFile f(fichierPlan);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(plan);
        }
        // Killed just before this move: the ones before it are made and written in the journal.
        const int numero = 1 + point * (total - 2) / (kPoints - 1);
        const ProcessusEnfant::Fin fin =
            ProcessusEnfant::executer(ENFANT_RENOMMAGE, {"--journal", journal, "--plan", fichierPlan,
                                                         "--tuer", QString::number(numero)});
        ASSERT_TRUE(fin.tue && fin.signal == SIGKILL) << "code " << fin.code;
        ++tues;
        // What the kill left: the photos already under their new names.
        int faits = 0;
        for (const auto& [court, date] : noms)
            faits += QFile::exists(racine + '/' + (dates ? court : date));

        // The next start: the user finishes the walk at even points and undoes it at odd ones.
        const bool terminer = point % 2 == 0;
        p.boites().messages.clear();
        p.boites().reponses = {terminer ? Boite::Reponse::Oui : Boite::Reponse::Non};
        p.demarrer();
        ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return boite(p, "a été interrompu"); }, 10000));
        const QString etat =
            QStringLiteral("%1 fichier(s) renommé(s), %2 restant(s)").arg(faits).arg(total - faits);
        EXPECT_TRUE(boite(p, etat)) << p.boites().messages.first().texte.toStdString();
        if (!boite(p, etat))
            constats << QStringLiteral("point %1 : message faux").arg(point);
        ASSERT_TRUE(ProgrammeLumeno::attendre(
            [&] {
                auto* config = p.trouver<EcranConfig>("Frame1");
                return boite(p, "sont renommé(es)") && config && !config->scanEnCours();
            },
            60000))
            << p.boites().messages.last().texte.toStdString() << " / " << p.message().toStdString() << " / "
            << p.messageBas().toStdString();
        EXPECT_TRUE(
            boite(p, terminer ? QStringLiteral("Le renommage est terminé : %1 fichier(s) portent").arg(total)
                              : QStringLiteral("Le renommage est défait : %1 fichier(s)").arg(faits)));
        if (terminer)
            dates = !dates;

        QStringList temporaires;
        const QHash<QString, QByteArray> apres = disque(racine, &temporaires);
        EXPECT_TRUE(temporaires.isEmpty()) << temporaires.join(' ').toStdString();
        if (!temporaires.isEmpty())
            constats << QStringLiteral("point %1 : %2 noms temporaires").arg(point).arg(temporaires.size());
        EXPECT_EQ(apres.size(), total + autres);
        for (const auto& [court, date] : noms) {
            const QString ici = dates ? date : court;
            EXPECT_EQ(apres.value(ici), octets.value(court)) << ici.toStdString();
            ++comparees;
        }
        std::vector<FicheCatalogue> fiches;
        ASSERT_TRUE(MarcheCatalogue::lireFiches(p.dossierProgramme() + "/Lumeno1.mdb", fiches));
        EXPECT_EQ(int(fiches.size()), total + autres);
        if (int(fiches.size()) != total + autres)
            constats << QStringLiteral("point %1 : %2 lignes au catalogue").arg(point).arg(fiches.size());
    }
    std::printf("rename at start: %d points killed of %d, each told, finished or undone and scanned, %d "
                "files compared by SHA-256, %lld findings%s%s\n",
                tues, kPoints, comparees, static_cast<long long>(constats.size()),
                constats.isEmpty() ? "" : ": ", qPrintable(constats.join(QStringLiteral("; "))));
}
