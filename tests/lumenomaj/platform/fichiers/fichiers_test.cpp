/*
 * Tests the file helpers: replacing a file through a short temporary in the same folder, removing
 * leftover temporaries, refusing non-regular files when reading, and turning system, archive and
 * network error codes into French reasons. Each test works in its own DossierTest folder, and
 * entrees lists every entry, hidden ones included and sorted, so any leftover temporary breaks a
 * comparison.
 */
#include "DisquePlein.h"
#include "DossierTest.h"
#include "EcritureProtegee.h"
#include "LectureOrdinaire.h"
#include "RaisonsSysteme.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Hidden and system entries are listed so dot-named temporaries are counted, and sorting makes the
// result independent of directory order.
QStringList entrees(const QString& dossier) {
    QStringList noms =
        QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    noms.sort();
    return noms;
}

} // namespace

TEST(EcritureProtegee, ReplacesThroughAShortFixedFormTemporary) {
    DossierTest d;
    const QString p = d.fichier("mimeapps.list", "ancien");
    QString raison;
    ASSERT_TRUE(EcritureProtegee::ecrire(p, "nouveau", &raison)) << raison.toStdString();
    EXPECT_EQ(contenu(p), "nouveau");
    // The target is the only entry after the write: no temporary is left beside it.
    EXPECT_EQ(entrees(d.chemin()), QStringList{"mimeapps.list"});

    QString temporaire;
    const int fd = EcritureProtegee::creerTemporaire(d.chemin(), &temporaire);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QString nom = QFileInfo(temporaire).fileName();
    EXPECT_TRUE(EcritureProtegee::estTemporaire(nom));
    EXPECT_EQ(nom.size(), 23); // ".lumenomaj-" + 8 + ".tmp", whatever the target's name
}

TEST(EcritureProtegee, AFullDiskKeepsTheOldFileAndSaysSoInFrench) {
    DossierTest d;
    const QString p = d.fichier("Lumeno.reg", QByteArray(50, 'a'));
    QString raison;
    // ok starts true, so only a failure reported by ecrire inside the lambda turns it false.
    bool ok = true;
    EXPECT_TRUE(ancienIntactSurDisquePlein(
        p, [&] { ok = EcritureProtegee::ecrire(p, QByteArray(5000, 'b'), &raison); }));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(raison.startsWith(QStringLiteral("disque plein"))) << raison.toStdString();
}

TEST(EcritureProtegee, LeftoversOfKilledFillsAreRemovedAndNothingElse) {
    DossierTest d;
    d.fichier(".lumenomaj-ab12cd34.tmp", "reste");
    d.fichier(".Plage.jpg.x1y2z3w4.enregistrement", "ancienne forme");
    d.fichier(".Plage.jpg", "à garder");
    d.fichier("Plage.jpg", "photo");
    d.fichier("notes.enregistrement", "à garder");
    // Of the five entries, only the .lumenomaj-<8 characters>.tmp file and the dot-named
    // .enregistrement file are removed; a plain dot file and a .enregistrement without the leading
    // dot stay.
    EXPECT_EQ(EcritureProtegee::nettoyer(d.chemin()), 2);
    EXPECT_EQ(entrees(d.chemin()), (QStringList{".Plage.jpg", "Plage.jpg", "notes.enregistrement"}));
}

TEST(LectureOrdinaire, AFifoIsRefusedAtOnceByEveryLineReader) {
    DossierTest d;
    const QString tube = d.chemin("LumenoMaj.ini");
    // Opening a FIFO for reading blocks until a writer appears, so the 2000 ms limit below shows
    // both readers refuse it without waiting for one.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0644), 0);
    QElapsedTimer montre;
    montre.start();
    QByteArray octets;
    bool pasOrdinaire = false;
    EXPECT_FALSE(LectureOrdinaire::lire(tube, &octets, nullptr, &pasOrdinaire));
    EXPECT_TRUE(pasOrdinaire);
    QFile f;
    EXPECT_FALSE(LectureOrdinaire::ouvrir(f, tube));
    EXPECT_LT(montre.elapsed(), 2000);
}

TEST(RaisonsSysteme, SystemAndArchiveErrorsReadAsFrenchReasons) {
    EXPECT_EQ(RaisonsSysteme::depuisErrno(ENOSPC), QStringLiteral("disque plein"));
    EXPECT_EQ(RaisonsSysteme::depuisErrno(EROFS), QStringLiteral("disque protégé en écriture"));
    EXPECT_EQ(RaisonsSysteme::depuisArchive(EILSEQ),
              QStringLiteral("archive illisible (format inconnu ou fichier endommagé)"));
    EXPECT_EQ(RaisonsSysteme::depuisReseau(4), QStringLiteral("serveur injoignable (pas de réponse)"));
}
