// The scan of a few thousand photos killed with SIGKILL at ten moments spread over its run, in a
// child process. After each kill the program's next start (the real composition) finds a catalogue
// that opens and holds the rows of the scan before or of the one killed, never a part of them, says
// nothing untrue, and leaves no temporary file; a scan run to its end then catalogues every photo on
// the disk. No photo ever changes.
#include "Catalogue.h"
#include "EcritureSure.h"
#include "FenetrePrincipale.h"
#include "ProcessusEnfant.h"
#include "ProgrammeLumeno.h"
#include "RestesTemporaires.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

constexpr int kDossiers = 30;
constexpr int kParDossier = 100;
constexpr int kPoints = 10;
constexpr int kAjoutParPoint = 20; // new photos before each killed scan: its catalogue differs

QByteArray empreinte(const QString& chemin) {
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) << chemin.toStdString();
    f.write(octets);
}

// photos: relative path -> sha256, kept up to date as photos are added.
void ajouterDossier(const QString& racine, const QString& dossier, int nombre,
                    QHash<QString, QByteArray>& photos) {
    QDir().mkpath(racine + '/' + dossier);
    for (int i = 0; i < nombre; ++i) {
        const QString rel = dossier + QStringLiteral("/2004-06-%1-Plage.jpg").arg(i, 5, 10, QLatin1Char('0'));
        const QByteArray octets =
            "\xff\xd8\xff photo " + rel.toUtf8() + '\n' + QByteArray(200 + i % 7 * 50, 'p');
        ecrire(racine + '/' + rel, octets);
        photos.insert(rel, QCryptographicHash::hash(octets, QCryptographicHash::Sha256));
    }
}

int lignesCatalogue(const QString& chemin) {
    Catalogue c(chemin, SqliteDatabase::Mode::ReadOnly);
    return c.nombreEnregistrements();
}

// Every temporary name the scan, the start-up and the safe write may leave, under these folders.
QStringList temporaires(const QStringList& dossiers) {
    QStringList l;
    for (const QString& d : dossiers) {
        QDirIterator it(d, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QString nom = it.fileName();
            if (RestesTemporaires::estResteScan(nom) || EcritureSure::estTemporaire(nom) ||
                nom.endsWith(QLatin1String("-journal")) || nom.endsWith(QLatin1String("-wal")))
                l << it.filePath();
        }
    }
    return l;
}

} // namespace

TEST(CrashScan, KilledAtTenPointsTheNextStartFindsTheOldOrNewCatalogueAndNoLeftover) {
    ProgrammeLumeno programme;
    const QString racine = programme.racine();
    const QString dossierProgramme = programme.dossierProgramme();
    QHash<QString, QByteArray> photos;
    for (int d = 0; d < kDossiers; ++d)
        ajouterDossier(racine, QStringLiteral("%1 Vacances").arg(2000 + d), kParDossier, photos);

    // A run to its end, timed: the kill points are fractions of the last such run (the first one
    // fills the dates cache, and is slower than the ones after it).
    QElapsedTimer montre;
    montre.start();
    ASSERT_EQ(ProcessusEnfant::executer(ENFANT_SCAN, {dossierProgramme}).code, 0);
    montre.start();
    ASSERT_EQ(ProcessusEnfant::executer(ENFANT_SCAN, {dossierProgramme}).code, 0);
    qint64 duree = std::max<qint64>(montre.elapsed(), 20);
    const QString catalogue = dossierProgramme + QStringLiteral("/Lumeno1.mdb");
    int avant = lignesCatalogue(catalogue);
    ASSERT_EQ(avant, photos.size());

    int tues = 0;
    int comparees = 0;
    QStringList constats;
    for (int point = 0; point < kPoints; ++point) {
        SCOPED_TRACE("point " + std::to_string(point));
        // A busy machine may run the scan faster than the one it was timed on: a scan that ended
        // before its point is taken as the scan before, and the point tried again, earlier.
        int delai = int(duree * (2 * point + 1) / (2 * (kPoints + 1)));
        for (int essai = 0; essai < 3; ++essai) {
            ajouterDossier(racine, QStringLiteral("Ajout %1-%2").arg(point).arg(essai), kAjoutParPoint,
                           photos);
            const ProcessusEnfant::Fin fin =
                ProcessusEnfant::executer(ENFANT_SCAN, {dossierProgramme}, delai);
            ASSERT_TRUE(fin.lance);
            if (fin.delaiDepasse) {
                ++tues;
                break;
            }
            ASSERT_EQ(fin.code, 0);
            avant = lignesCatalogue(catalogue);
            delai = delai * 2 / 3;
        }

        // The next start: the real start-up, up to the slideshow.
        programme.boites().messages.clear();
        programme.demarrer();
        for (int i = 0; i < 5; ++i)
            programme.tickDiffere();
        for (const Boite::Message& m : programme.boites().messages)
            if (m.icone == Boite::Icone::Critique)
                constats << QStringLiteral("point %1 : message « %2 »").arg(point).arg(m.texte);
        const QStringList restes = temporaires({dossierProgramme, racine});
        EXPECT_TRUE(restes.isEmpty()) << restes.join(", ").toStdString();
        if (!restes.isEmpty())
            constats << QStringLiteral("point %1 : restes %2").arg(point).arg(restes.join(", "));
        const int lignes = lignesCatalogue(catalogue);
        EXPECT_TRUE(lignes == avant || lignes == photos.size())
            << lignes << " rows: neither the " << avant << " of the scan before nor the " << photos.size();
        if (lignes != avant && lignes != photos.size())
            constats << QStringLiteral("point %1 : %2 lignes").arg(point).arg(lignes);

        // A scan to its end catalogues every photo on the disk.
        montre.start();
        ASSERT_EQ(ProcessusEnfant::executer(ENFANT_SCAN, {dossierProgramme}).code, 0);
        duree = std::max<qint64>(montre.elapsed(), 20);
        avant = lignesCatalogue(catalogue);
        EXPECT_EQ(avant, photos.size());
    }
    for (auto it = photos.cbegin(); it != photos.cend(); ++it) {
        EXPECT_EQ(empreinte(racine + '/' + it.key()), it.value()) << it.key().toStdString();
        ++comparees;
    }
    EXPECT_GE(tues, kPoints - 1) << "the scan ended before its points: the run is too short";
    std::printf("scan: %d points killed of %d, %d photos compared by SHA-256, %lld findings%s%s\n", tues,
                kPoints, comparees, static_cast<long long>(constats.size()), constats.isEmpty() ? "" : ": ",
                qPrintable(constats.join(QStringLiteral("; "))));
}
