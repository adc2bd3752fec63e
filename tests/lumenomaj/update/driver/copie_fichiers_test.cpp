/*
 * Tests CopieFichiers, which copies one file over another during an update, along with its
 * identity check and its delete. remplacer writes through a temporary name beside the target, so
 * every failure case here checks that the old contents remain. Permissions come from the replaced
 * file when there is one, and a program always gets execute bits. A full disk, a FIFO source, a
 * self-copy through a link and a blocked temporary name are each refused, with the target left as
 * it was.
 */
#include "CopieFichiers.h"
#include "DisquePlein.h"
#include "DossierTest.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    // Returns empty when the file cannot be opened, so a missing file compares as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A copy takes the mode of the file it replaces; a program is executable whatever its source's mode
// (a FAT stick or a zip made on Windows gives -rw-r--r--).
TEST(LumenomajCopieFichiers, ReplacesThroughATemporaryNameWithTheModeOfTheReplacedFile) {
    using P = QFileDevice;
    struct Cas {
        const char* nom;
        QFileDevice::Permissions source;
        QFileDevice::Permissions cible; // {} : no file to replace
        bool programme;
        QFileDevice::Permissions attendu;
    };
    // rw, r_r and x are owner read-write, group and other read, and execute for all three.
    const P::Permissions rw = P::ReadOwner | P::WriteOwner;
    const P::Permissions r_r = P::ReadGroup | P::ReadOther;
    const P::Permissions x = P::ExeOwner | P::ExeGroup | P::ExeOther;
    // Worked cases: an old program with owner rw and group read gets execute for owner and group
    // but not other; a read-only data file gains the owner's write bit; with no old file the
    // source's mode is kept and a program still gains execute.
    const Cas cas[] = {
        {"programme depuis une clé FAT", rw | r_r, rw | r_r | x, true, rw | r_r | x},
        {"programme sans ancien fichier", rw | r_r, {}, true, rw | r_r | x},
        {"ancien programme non exécutable", rw | r_r, rw | P::ReadGroup, true,
         rw | P::ReadGroup | P::ExeOwner | P::ExeGroup},
        {"donnée exécutable dans la source", rw | r_r | x, rw, false, rw},
        {"donnée en lecture seule", rw, P::ReadOwner | P::ReadGroup, false, rw | P::ReadGroup},
        {"donnée sans ancien fichier", rw | P::ReadGroup, {}, false, rw | P::ReadGroup},
    };
    for (const Cas& c : cas) {
        DossierTest d;
        const QString source = d.fichier("source/Lumeno", "nouveau programme");
        QFile::setPermissions(source, c.source);
        const QString cible = d.chemin("programme/Lumeno");
        QDir().mkpath(d.chemin("programme"));
        if (c.cible) {
            d.fichier("programme/Lumeno", "ancien");
            QFile::setPermissions(cible, c.cible);
        }
        QString erreur;
        ASSERT_TRUE(CopieFichiers::remplacer(source, cible, &erreur, c.programme))
            << c.nom << erreur.toStdString();
        EXPECT_EQ(contenu(cible), "nouveau programme") << c.nom;
        // User flags describe the current user and depend on who runs the test, so only the owner,
        // group and other bits are compared.
        const auto bits = [](QFileDevice::Permissions p) {
            return p & ~(P::ReadUser | P::WriteUser | P::ExeUser);
        };
        EXPECT_EQ(bits(QFile::permissions(cible)), bits(c.attendu)) << c.nom;
        // Only Lumeno is left in the folder, so no temporary copy stays behind.
        EXPECT_EQ(QDir(d.chemin("programme")).entryList(QDir::Files), QStringList{"Lumeno"}) << c.nom;
    }
}

TEST(LumenomajCopieFichiers, AFailedCopyLeavesTheTargetWhole) {
    DossierTest d;
    const QString source = d.fichier("source/Lumeno", "nouveau");
    const QString cible = d.fichier("programme/Lumeno", "ancien");
    // The temporary name is taken by a folder: the copy cannot be written (also when run as root).
    d.fichier("programme/Lumeno.maj-copie/occupe", "x");
    QString erreur;
    EXPECT_FALSE(CopieFichiers::remplacer(source, cible, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(contenu(cible), "ancien");
    // A missing source fails too, and the target is unchanged.
    EXPECT_FALSE(CopieFichiers::remplacer(d.chemin("source/absent"), cible));
    EXPECT_EQ(contenu(cible), "ancien");
}

// A full disk in the middle of a program's copy leaves the old program whole and executable, and the
// reason names the disk; the copy keeps its source's date; a FIFO as the source is refused at once.
TEST(LumenomajCopieFichiers, AFullDiskOrAFifoLeavesTheOldProgram) {
    DossierTest d;
    const QString source = d.fichier("source/Lumeno", QByteArray(200 * 1024, 'n'));
    // A date 40 days back, so that a kept source date cannot be mistaken for the time of the copy.
    const QDateTime date = QDateTime::currentDateTime().addDays(-40);
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(date, QFileDevice::FileModificationTime);
    }
    const QString cible = d.fichier("programme/Lumeno", "ancien programme");
    QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::ExeOwner);
    QString erreur;
    bool ok = true;
    // The helper runs the lambda; ok and erreur keep what remplacer returned for the checks below.
    EXPECT_TRUE(ancienIntactSurDisquePlein(
        cible, [&] { ok = CopieFichiers::remplacer(source, cible, &erreur, true); }));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(erreur.contains(QStringLiteral("disque plein"))) << erreur.toStdString();
    EXPECT_TRUE(QFile::permissions(cible) & QFileDevice::ExeOwner);

    const QString tube = d.chemin("source/LumenoMaj");
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0644), 0);
    QElapsedTimer montre;
    montre.start();
    // A FIFO source with no writer is refused; the 5000 ms bound shows the call does not block on
    // it.
    EXPECT_FALSE(CopieFichiers::remplacer(tube, cible, &erreur, true));
    EXPECT_LT(montre.elapsed(), 5000);
    EXPECT_EQ(contenu(cible), "ancien programme");

    ASSERT_TRUE(CopieFichiers::remplacer(source, cible, &erreur, true)) << erreur.toStdString();
    // Compared in whole seconds.
    EXPECT_EQ(QFileInfo(cible).lastModified().toSecsSinceEpoch(), date.toSecsSinceEpoch());
    // Hidden is included so that a leftover hidden temporary file would also show.
    EXPECT_EQ(QDir(d.chemin("programme")).entryList(QDir::Files | QDir::Hidden), QStringList{"Lumeno"});
}

TEST(LumenomajCopieFichiers, SameFileIsFoundByIdentityWhateverTheSpelling) {
    DossierTest d;
    const QString dossier = d.dossier("programme");
    const QString fichier = d.fichier("programme/Lumeno", "x");
    ASSERT_TRUE(QFile::link(dossier, d.chemin("lien")));
    // A symlink to the folder and a path through .. both name the same entry; a different folder
    // and a missing path do not.
    EXPECT_TRUE(CopieFichiers::memeEntree(dossier, d.chemin("lien")));
    EXPECT_TRUE(CopieFichiers::memeEntree(dossier, d.chemin("programme/../programme/")));
    EXPECT_FALSE(CopieFichiers::memeEntree(dossier, d.dossier("autre")));
    EXPECT_FALSE(CopieFichiers::memeEntree(dossier, d.chemin("absent")));
    // Copying a file onto itself through the link would truncate it: refused.
    EXPECT_FALSE(CopieFichiers::remplacer(fichier, d.chemin("lien/Lumeno")));
    EXPECT_EQ(contenu(fichier), "x");
}

TEST(LumenomajCopieFichiers, DeletesALinkNotWhatItPointsTo) {
    DossierTest d;
    const QString cible = d.fichier("garde.txt", "garde");
    ASSERT_TRUE(QFile::link(cible, d.chemin("lien.txt")));
    // Deleting the link succeeds and leaves the contents of its target untouched.
    EXPECT_TRUE(CopieFichiers::effacer(d.chemin("lien.txt")));
    EXPECT_FALSE(QFileInfo(d.chemin("lien.txt")).isSymLink());
    EXPECT_EQ(contenu(cible), "garde");
    // A missing file counts as deleted, while a folder is not deleted.
    EXPECT_TRUE(CopieFichiers::effacer(d.chemin("absent")));
    EXPECT_FALSE(CopieFichiers::effacer(d.dossier("dossier")));
}
