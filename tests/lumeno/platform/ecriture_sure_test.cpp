/*
 * Tests the file writers and readers in a temporary folder of their own. A replacement goes
 * through a temporary and keeps the file's mode and any link. Creation only takes a free name, and
 * copying refuses sources that are not regular files. A full disk leaves the old file in place,
 * leftovers named as temporaries are cleaned away, and system errors come back as French reasons.
 * The FIFO and socket cases are timed, so a reader that blocks on a special file fails the test.
 */
#include "DisquePlein.h"
#include "DossierTest.h"
#include "EcritureSure.h"
#include "ErreursSysteme.h"
#include "LectureSure.h"
#include "TexteFichier.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

// Returns the file's whole content. A file that cannot be opened gives empty bytes.
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Lists every name, hidden and special files included, and sorts them so the comparisons do not
// depend on directory order. A stray temporary would show up here.
QStringList entrees(const QString& dossier) {
    QStringList noms =
        QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    noms.sort();
    return noms;
}

// Makes a named pipe. Opening it for reading would wait for a writer, which is what the timed
// loops below catch.
QString fifo(DossierTest& d, const QString& nom) {
    const QString p = d.chemin(nom);
    EXPECT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0644), 0);
    return p;
}

} // namespace

TEST(EcritureSure, ReplacesKeepingModeAndLinks) {
    DossierTest d;
    const QString p = d.fichier("Plage.TXR", "ancien");
    // Sets a mode unlike the default (owner read and write, others read: 0604), so the test can
    // see whether the replacement kept it.
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    const QFileDevice::Permissions droits = QFile::permissions(p);
    QString raison;
    ASSERT_TRUE(EcritureSure::ecrire(p, "nouveau", &raison)) << raison.toStdString();
    EXPECT_EQ(contenu(p), "nouveau");
    EXPECT_EQ(QFile::permissions(p), droits);
    // Only the final name is left: the temporary used for the replacement is gone.
    EXPECT_EQ(entrees(d.chemin()), QStringList{"Plage.TXR"});

    // A link stays a link; its target gets the bytes.
    const QString lien = d.chemin("lien.TXR");
    ASSERT_TRUE(QFile::link(p, lien));
    ASSERT_TRUE(EcritureSure::ecrire(lien, "par le lien", nullptr, EcritureSure::Donnees::Programme));
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
    EXPECT_EQ(contenu(p), "par le lien");
}

TEST(EcritureSure, AFullDiskKeepsTheOldFileAndSaysSoInFrench) {
    DossierTest d;
    const QString p = d.fichier("Plage.TXR", QByteArray(50, 'a'));
    QString raison;
    bool ok = true;
    EXPECT_TRUE(
        ancienIntactSurDisquePlein(p, [&] { ok = EcritureSure::ecrire(p, QByteArray(5000, 'b'), &raison); }));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(raison.startsWith(QStringLiteral("disque plein"))) << raison.toStdString();
}

TEST(EcritureSure, FailuresOfTheFolderAreReasonedAndLeaveNothing) {
    DossierTest d;
    QString raison;
    EXPECT_FALSE(EcritureSure::ecrire(d.chemin("absent/a.txt"), "x", &raison));
    // A missing folder is reported with the same reason as a missing file.
    EXPECT_EQ(raison, QStringLiteral("fichier introuvable"));
    d.dossier("dossier");
    EXPECT_FALSE(EcritureSure::ecrire(d.chemin("dossier"), "x", &raison));
    EXPECT_EQ(raison, QStringLiteral("c'est un dossier, pas un fichier"));
    // Root ignores permission bits, so the access-refused case only runs for another user.
    if (::geteuid() != 0) {
        const QString ferme = d.dossier("ferme");
        // Read and search only (0500): the folder can be listed but nothing can be written into
        // it.
        QFile::setPermissions(ferme, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(EcritureSure::ecrire(ferme + "/a.txt", "x", &raison));
        EXPECT_EQ(raison, QStringLiteral("accès refusé"));
    }
}

// A new file appears whole under its name with the mode of a plain new file, or not at all: a taken
// name (a file, a dangling link) is left alone, and a full disk or a missing folder leave nothing.
TEST(EcritureSure, CreatesOnlyANewFileAndOnlyWhole) {
    DossierTest d;
    const QString ordinaire = d.fichier("ordinaire.htm", "x");
    const QString p = d.chemin("P10001.htm");
    EXPECT_EQ(EcritureSure::creer(p, QByteArray(3000, 'p')), EcritureSure::Creation::Faite);
    EXPECT_EQ(contenu(p), QByteArray(3000, 'p'));
    // The created file is compared with one made the ordinary way, so it must take the same mode
    // as any new file.
    EXPECT_EQ(QFile::permissions(p), QFile::permissions(ordinaire));
    EXPECT_EQ(entrees(d.chemin()), (QStringList{"P10001.htm", "ordinaire.htm"}));

    // A taken name returns Existe and leaves the earlier 3000 bytes untouched.
    EXPECT_EQ(EcritureSure::creer(p, "autre"), EcritureSure::Creation::Existe);
    EXPECT_EQ(contenu(p), QByteArray(3000, 'p'));
    const QString lien = d.chemin("lien.htm");
    ASSERT_TRUE(QFile::link(d.chemin("absent.htm"), lien));
    EXPECT_EQ(EcritureSure::creer(lien, "x"), EcritureSure::Creation::Existe);
    // A dangling link counts as a taken name, and its target is not created through it.
    EXPECT_FALSE(QFileInfo::exists(d.chemin("absent.htm")));

    {
        // Inside this block the size limit stands in for a full disk, so writing 3000 bytes fails.
        LimiteTailleFichiers disquePlein(8);
        EXPECT_EQ(EcritureSure::creer(d.chemin("P10002.htm"), QByteArray(3000, 'p')),
                  EcritureSure::Creation::Impossible);
    }
    EXPECT_EQ(EcritureSure::creer(d.chemin("absent/P1.htm"), "x"), EcritureSure::Creation::Impossible);
    // Neither failed creation left a file or a temporary behind.
    EXPECT_EQ(entrees(d.chemin()), (QStringList{"P10001.htm", "lien.htm", "ordinaire.htm"}));
}

// A copy streams the source through the same temporary: a new file takes the source's mode, a
// replaced one keeps its own; a full disk keeps the old file; what is not a regular file, or the file
// itself, is refused before anything is written.
TEST(EcritureSure, CopiesThroughATemporaryAndRefusesWhatItCannotCopy) {
    DossierTest d;
    // 300 × 1024 = 307200 bytes, so the copy must loop over its reads.
    const QByteArray gros(300 * 1024, 'p'); // several read blocks
    const QString source = d.fichier("source/Plage.jpg", gros);
    QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QString raison;
    ASSERT_TRUE(EcritureSure::copier(source, d.chemin("neuf.jpg"), &raison)) << raison.toStdString();
    EXPECT_EQ(contenu(d.chemin("neuf.jpg")), gros);
    // A new target takes the source's mode, including the owner's execute bit.
    EXPECT_TRUE(QFile::permissions(d.chemin("neuf.jpg")) & QFileDevice::ExeOwner);
    const QString ancien = d.fichier("cible/Plage.jpg", "ancien");
    QFile::setPermissions(ancien, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(EcritureSure::copier(source, ancien, &raison)) << raison.toStdString();
    EXPECT_EQ(contenu(ancien), gros);
    // A replaced target keeps its own mode, so the execute bit is not carried over.
    EXPECT_FALSE(QFile::permissions(ancien) & QFileDevice::ExeOwner);
    EXPECT_EQ(entrees(d.chemin("cible")), QStringList{"Plage.jpg"});

    // Puts back the 6-byte old content before the full-disk attempt.
    d.fichier("cible/Plage.jpg", "ancien");
    bool ok = true;
    EXPECT_TRUE(
        ancienIntactSurDisquePlein(ancien, [&] { ok = EcritureSure::copier(source, ancien, &raison); }));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(raison.startsWith(QStringLiteral("disque plein"))) << raison.toStdString();

    struct Refus {
        QString source;
        QString raison;
    };
    QElapsedTimer montre;
    montre.start();
    // Every refusal copies onto the same target. Passing ancien as the source makes source and
    // target the same file, and the target must still read "ancien" afterwards.
    for (const Refus& r : {Refus{fifo(d, "tube.jpg"), "ce n'est pas un fichier ordinaire"},
                           Refus{d.chemin("source"), "c'est un dossier, pas un fichier"},
                           Refus{ancien, "la source et la cible sont le même fichier"},
                           Refus{d.chemin("absent.jpg"), "fichier introuvable"}}) {
        EXPECT_FALSE(EcritureSure::copier(r.source, ancien, &raison)) << r.source.toStdString();
        EXPECT_EQ(raison, r.raison);
        EXPECT_EQ(contenu(ancien), "ancien");
    }
    // A source that blocked on open would stall this loop, so five seconds bounds all four
    // refusals together.
    EXPECT_LT(montre.elapsed(), 5000) << "a FIFO was waited on";
    EXPECT_EQ(entrees(d.chemin("cible")), QStringList{"Plage.jpg"});
}

TEST(EcritureSure, LeftoversOfAKilledRunAreRecognisedAndRemoved) {
    DossierTest d;
    // ".lumeno-notes.txt" shares the prefix but is not a temporary, so it stays. nettoyer returns
    // the number of files removed, here 1.
    d.fichier(".lumeno-ab12cd.tmp", "reste");
    d.fichier(".lumeno-notes.txt", "à garder");
    d.fichier("Plage.jpg", "photo");
    EXPECT_TRUE(EcritureSure::estTemporaire(".lumeno-ab12cd.tmp"));
    EXPECT_FALSE(EcritureSure::estTemporaire("Plage.jpg"));
    EXPECT_EQ(EcritureSure::nettoyer(d.chemin()), 1);
    EXPECT_EQ(entrees(d.chemin()), (QStringList{".lumeno-notes.txt", "Plage.jpg"}));
}

TEST(LectureSure, AFifoASocketOrADeviceIsRefusedAtOnce) {
    DossierTest d;
    const QString tube = fifo(d, "Plage.TXR");
    // A socket named like a list file.
    const QString prise = d.chemin("Lumeno4.txt");
    // Binds a Unix socket so that a socket file exists under a list-file name.
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // qstrncpy copies at most sizeof sun_path bytes and ends the string.
    qstrncpy(adresse.sun_path, QFile::encodeName(prise).constData(), sizeof adresse.sun_path);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);

    QElapsedTimer montre;
    montre.start();
    // The FIFO, the socket and the character device must each fail at once through all four entry
    // points, with pasOrdinaire set and the same reason.
    for (const QString& p : {tube, prise, QStringLiteral("/dev/zero")}) {
        QByteArray octets;
        QString raison;
        bool pasOrdinaire = false;
        EXPECT_FALSE(LectureSure::lire(p, &octets, &raison, &pasOrdinaire)) << p.toStdString();
        EXPECT_TRUE(pasOrdinaire) << p.toStdString();
        EXPECT_EQ(raison, LectureSure::raisonPasOrdinaire());
        QFile f;
        EXPECT_FALSE(LectureSure::ouvrir(f, p));
        EXPECT_FALSE(LectureSure::estOrdinaire(p));
        EXPECT_FALSE(TexteFichier::lire(p).ok);
    }
    EXPECT_LT(montre.elapsed(), 2000);
    ::close(s);

    const QString photo = d.fichier("a.jpg", "\xFF\xD8 octets");
    QByteArray octets;
    ASSERT_TRUE(LectureSure::lire(photo, &octets));
    EXPECT_EQ(octets, "\xFF\xD8 octets");
    QFile f;
    ASSERT_TRUE(LectureSure::ouvrir(f, photo));
    EXPECT_EQ(f.readAll(), "\xFF\xD8 octets");
    QString raison;
    EXPECT_FALSE(LectureSure::lire(d.chemin("absent.txt"), &octets, &raison));
    EXPECT_EQ(raison, QStringLiteral("fichier introuvable"));
}

TEST(TexteFichier, ALineWithAControlCharacterIsRefusedBeforeAnyWrite) {
    DossierTest d;
    const QString p = d.fichier("Lumeno4.txt", "ancien\r\n");
    struct Cas {
        QString ligne;
        QString raison;
    };
    // Each control character is shown in the reason by a visible sign, ⏎ for a line break and ␉
    // for a tab. The old file stays as it was.
    for (const Cas& c : {Cas{"/photos/Vacances\nEte/", "nom avec un saut de ligne : /photos/Vacances⏎Ete/"},
                         Cas{"/photos/a\rb", "nom avec un saut de ligne : /photos/a⏎b"},
                         Cas{"/photos/a\tb", "nom avec un caractère de contrôle : /photos/a␉b"}}) {
        QString raison;
        EXPECT_FALSE(TexteFichier::ecrire(p, {"Lumeno", c.ligne}, &raison));
        EXPECT_EQ(raison, c.raison);
        EXPECT_EQ(contenu(p), "ancien\r\n");
    }
    // refusNom puts the kind of name it is given at the front of the reason.
    EXPECT_EQ(TexteFichier::refusNom("/p/Vacances\nEte", "nom de dossier"),
              QStringLiteral("nom de dossier avec un saut de ligne : /p/Vacances⏎Ete"));
    // A log keeps one line per entry, the name shown.
    const QString journal = d.chemin("log.txt");
    // An entry holding a line break still makes one line, with the break shown rather than
    // written.
    ASSERT_TRUE(TexteFichier::ajouter(journal, {"Erreur sur : a\nb"}));
    EXPECT_EQ(TexteFichier::lire(journal).lignes.size(), 1);
}

TEST(ErreursSysteme, SystemErrorsReadAsFrenchReasons) {
    EXPECT_EQ(ErreursSysteme::depuisErrno(ENOSPC), QStringLiteral("disque plein"));
    EXPECT_EQ(ErreursSysteme::depuisErrno(EACCES), QStringLiteral("accès refusé"));
    EXPECT_EQ(ErreursSysteme::depuisErrno(ENOENT), QStringLiteral("fichier introuvable"));
    // 13 and 11 are SQLite's full-database and corrupt-database result codes.
    EXPECT_EQ(ErreursSysteme::depuisSqlite(13), QStringLiteral("disque plein"));
    EXPECT_EQ(ErreursSysteme::depuisSqlite(11), QStringLiteral("catalogue endommagé"));
    EXPECT_EQ(ErreursSysteme::depuisReseau(3), QStringLiteral("serveur injoignable (adresse introuvable)"));
    EXPECT_EQ(ErreursSysteme::depuisReseau(1), QStringLiteral("serveur injoignable"));
    QFile absent(QStringLiteral("/nulle/part/ici.txt"));
    EXPECT_FALSE(absent.open(QIODevice::ReadOnly));
    // A missing parent folder gives a more precise reason than the plain ENOENT reason.
    EXPECT_EQ(ErreursSysteme::depuisFichier(absent), QStringLiteral("dossier introuvable"));
    EXPECT_TRUE(ErreursSysteme::catalogueEndommage().endsWith(
        QStringLiteral("Lancez une nouvelle analyse depuis Config.")));
}
