/*
 * Checks ArchiveMaj::extraire against zip archives written by a separate Python process: a sound
 * one, ones with climbing, absolute and symlink entries, an oversized one, a truncated one, a
 * non-zip one and a missing one. The Archives fixture builds them all in a scratch folder when
 * constructed, so each test starts by making one. Every call passes a parent folder and reads the
 * returned Extraction: ok, erreur, the new private folder, the program folder inside it and the
 * refused entry names. The hors helper then walks the whole scratch tree to show that nothing was
 * written beyond the private folder.
 */
#include "ArchiveMaj.h"
#include "DossierTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The archives, made by Python's zipfile (an independent writer): a sound one and hostile ones.
const char* kFabrique = R"(
import sys, zipfile, stat
d = sys.argv[1]
def entree(z, nom, donnees, mode=0o100644):
    i = zipfile.ZipInfo(nom)
    i.external_attr = mode << 16
    i.compress_type = zipfile.ZIP_DEFLATED
    z.writestr(i, donnees)
with zipfile.ZipFile(d + '/bon.zip', 'w') as z:
    entree(z, 'Lumeno-6.0/', b'', 0o40755)
    entree(z, 'Lumeno-6.0/Lumeno', b'#!/bin/sh\n', 0o100755)
    entree(z, 'Lumeno-6.0/Lumeno2.mdb', b'modele')
with zipfile.ZipFile(d + '/remonte.zip', 'w') as z:
    entree(z, '../../remonte.txt', b'dehors')
    entree(z, 'a/../../remonte2.txt', b'dehors')
    entree(z, 'Lumeno', b'ok', 0o100755)
with zipfile.ZipFile(d + '/absolu.zip', 'w') as z:
    entree(z, d + '/absolu.txt', b'dehors')
    entree(z, 'Lumeno', b'ok', 0o100755)
with zipfile.ZipFile(d + '/lien.zip', 'w') as z:
    entree(z, 'etc', b'/etc', 0o120777)
    entree(z, 'etc/lumeno-test.txt', b'dehors')
    entree(z, 'Lumeno', b'ok', 0o104755)
with zipfile.ZipFile(d + '/bombe.zip', 'w') as z:
    entree(z, 'Lumeno', bytes(8 * 1024 * 1024))
data = open(d + '/bon.zip', 'rb').read()
open(d + '/tronque.zip', 'wb').write(data[:len(data) // 2])
open(d + '/texte.zip', 'wb').write(b'ceci n est pas une archive\n' * 20)
)";

struct Archives {
    DossierTest d;
    // sources and parent are initialised from d, so d must stay declared first, since members are
    // built in declaration order.
    QString sources = d.dossier("archives");
    QString parent = d.dossier("Telechargements");
    Archives() {
        QProcess p;
        // The archive folder is the script's only argument; a missing python3 or a failing script
        // shows up in the two expectations below, with the script's stderr.
        p.start("/usr/bin/python3", {"-c", kFabrique, sources});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    // Full path of an archive in the archive folder; the file need not exist, and absente.zip does
    // not.
    QString A(const char* nom) const { return sources + "/" + nom; }
    // Every path left under the test folder, to show nothing landed outside the private folder.
    QStringList hors(const QString& prive) const {
        QStringList r;
        QDirIterator it(d.chemin(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            // A path is kept unless it lies in the archive folder or in prive, or is the parent
            // folder itself; with prive empty only the first and last are excluded, so anything an
            // extraction made would count.
            if (!p.startsWith(sources) && (prive.isEmpty() || !p.startsWith(prive)) && p != parent)
                r << p;
        }
        return r;
    }
};

} // namespace

TEST(LumenomajArchive, ASoundArchiveIsUnpackedIntoANewPrivateFolder) {
    Archives a;
    const ArchiveMaj::Extraction e = ArchiveMaj::extraire(a.A("bon.zip"), a.parent);
    ASSERT_TRUE(e.ok) << e.erreur.toStdString();
    // The private folder sits directly in parent and carries the Lumeno-maj- prefix.
    EXPECT_TRUE(QFileInfo(e.dossier).fileName().startsWith("Lumeno-maj-"));
    EXPECT_EQ(QFileInfo(e.dossier).path(), a.parent);
    EXPECT_EQ(e.dossierProgramme, e.dossier + "/Lumeno-6.0");
    // The 0o100755 mode given to Lumeno in the zip comes through as the owner's execute bit.
    EXPECT_TRUE(QFile::permissions(e.dossierProgramme + "/Lumeno") & QFileDevice::ExeOwner);
    EXPECT_TRUE(e.refusees.isEmpty());
    // A second unpacking never mixes with the first.
    const ArchiveMaj::Extraction e2 = ArchiveMaj::extraire(a.A("bon.zip"), a.parent);
    ASSERT_TRUE(e2.ok);
    EXPECT_NE(e2.dossier, e.dossier);
}

// Each hostile entry is refused; the rest of the archive is confined to the private folder.
TEST(LumenomajArchive, HostileEntriesAreRefusedOrConfined) {
    Archives a;
    struct Cas {
        const char* archive;
        int refusees;
    };
    // remonte.zip has two entries climbing with .., absolu.zip one absolute path, and lien.zip one
    // symlink entry; the count of one for lien.zip means its file under etc is not refused but
    // lands in an ordinary etc folder inside the private folder.
    for (const Cas& c : {Cas{"remonte.zip", 2}, Cas{"absolu.zip", 1}, Cas{"lien.zip", 1}}) {
        const ArchiveMaj::Extraction e = ArchiveMaj::extraire(a.A(c.archive), a.parent);
        ASSERT_TRUE(e.ok) << c.archive << " " << e.erreur.toStdString();
        EXPECT_EQ(e.refusees.size(), c.refusees) << c.archive << " " << e.refusees.join(" | ").toStdString();
        EXPECT_EQ(a.hors(e.dossier), QStringList()) << c.archive;
        QDirIterator it(e.dossier, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            EXPECT_FALSE(QFileInfo(it.next()).isSymLink()) << c.archive;
        EXPECT_TRUE(QFile::exists(e.dossier + "/Lumeno")) << c.archive;
        // No extracted Lumeno is writable by others, whatever mode its entry carried, including
        // the 0o104755 one in lien.zip.
        EXPECT_FALSE(QFile::permissions(e.dossier + "/Lumeno") & QFileDevice::WriteOther);
        // Removed on each round because hors excludes only the current private folder, so an
        // earlier one left behind would be reported as outside.
        QDir(e.dossier).removeRecursively();
    }
    // The symlink entry pointed at /etc; this shows the file under etc was not written through it.
    EXPECT_FALSE(QFile::exists("/etc/lumeno-test.txt"));
}

TEST(LumenomajArchive, BombsDamagedAndForeignFilesAreAbandonedWithTheirFolder) {
    Archives a;
    struct Cas {
        const char* archive;
        const char* debutErreur;
    };
    ArchiveMaj::Limites petites;
    // A 1 MiB cap: bombe.zip holds 8 MiB of zero bytes, small once deflated but eight times the
    // cap when unpacked.
    petites.octetsMaxi = 1024 * 1024;
    for (const Cas& c : {Cas{"bombe.zip", "L'archive "}, Cas{"tronque.zip", "Le fichier "},
                         Cas{"texte.zip", "Le fichier "}, Cas{"absente.zip", "Le fichier "}}) {
        const ArchiveMaj::Extraction e = ArchiveMaj::extraire(a.A(c.archive), a.parent, petites);
        EXPECT_FALSE(e.ok) << c.archive;
        EXPECT_TRUE(e.erreur.startsWith(c.debutErreur)) << c.archive << " " << e.erreur.toStdString();
        // Each failure removes the private folder it made, leaving parent empty.
        EXPECT_EQ(QDir(a.parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
            << c.archive;
    }
    // Run again on the bomb alone to check that the reason mentions the size limit.
    ArchiveMaj::Extraction e = ArchiveMaj::extraire(a.A("bombe.zip"), a.parent, petites);
    EXPECT_TRUE(e.erreur.contains("taille permise")) << e.erreur.toStdString();
}
