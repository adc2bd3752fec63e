#include <GroupeRemplacements.h>
#include <LimiteTailleFichiers.h>
#include <RemplacementFichier.h>

#include "DossierTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

QByteArray lireTout(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList fichiers(const DossierTest& dossier) {
    return QDir(dossier.chemin()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A new version written into its temporary, not yet committed.
RemplacementFichier prepare(const QString& cible, const QByteArray& octets) {
    RemplacementFichier r(cible);
    QString erreur;
    EXPECT_TRUE(r.ouvrir(&erreur)) << erreur.toStdString();
    EXPECT_TRUE(r.ecrire(octets.constData(), octets.size(), &erreur)) << erreur.toStdString();
    EXPECT_TRUE(r.terminer(&erreur)) << erreur.toStdString();
    return r;
}

// The test's disk: the sync of a temporary whose bytes hold "casse" fails (the temporaries have
// names of their own, not their photo's); every sync checks that no target of the group has been
// replaced yet.
QStringList ciblesSurveillees;
std::atomic<int> remplaceesAvantSync{0};
int disqueDeTest(int fd) {
    for (const QString& cible : ciblesSurveillees) {
        if (lireTout(cible) != "ancien") {
            ++remplaceesAvantSync;
        }
    }
    if (lireTout(QStringLiteral("/proc/self/fd/%1").arg(fd)).contains("casse")) {
        errno = EIO;
        return -1;
    }
    return ::fdatasync(fd);
}

} // namespace

TEST(MetadataJpegRemplacement, ThePreparedFileWaitsBesideTheTargetUntilTheCommit) {
    DossierTest dossier;
    const QString cible = dossier.fichier(QStringLiteral("Plage.jpg"), "ancien");
    const auto droits = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(cible, droits));

    RemplacementFichier r = prepare(cible, "nouvelle version");
    EXPECT_EQ(lireTout(cible), "ancien");
    const QFileInfo temporaire(r.temporaire());
    EXPECT_EQ(temporaire.absolutePath(), QFileInfo(cible).absolutePath());
    EXPECT_TRUE(temporaire.fileName().startsWith(QLatin1Char('.'))) << "hidden from the file lists";
    EXPECT_FALSE(temporaire.fileName().endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
        << "never taken for a photo";
    EXPECT_EQ(fichiers(dossier).size(), 2);

    GroupeRemplacements groupe;
    groupe.ajouter(std::move(r));
    const QList<GroupeRemplacements::Resultat> resultats = groupe.valider();
    ASSERT_EQ(resultats.size(), 1);
    EXPECT_TRUE(resultats[0].erreur.isEmpty()) << resultats[0].erreur.toStdString();
    EXPECT_EQ(lireTout(cible), "nouvelle version");
    EXPECT_EQ(QFile::permissions(cible) & 0x7077, droits);
    EXPECT_EQ(fichiers(dossier), QStringList{"Plage.jpg"});
    EXPECT_TRUE(groupe.estVide());
}

// Every temporary of the group is on the disk before the first rename; the one whose sync fails keeps
// its old version and loses its temporary, and the others are replaced all the same.
TEST(MetadataJpegRemplacement, AGroupSyncsAllBeforeRenamingAndAFailedSyncSparesOnlyItsFile) {
    DossierTest dossier;
    const QStringList noms{"a.jpg", "b.jpg", "casse.jpg", "d.jpg", "e.jpg", "f.jpg"};
    ciblesSurveillees.clear();
    remplaceesAvantSync = 0;
    GroupeRemplacements groupe(disqueDeTest);
    for (const QString& nom : noms) {
        const QString cible = dossier.fichier(nom, "ancien");
        ciblesSurveillees << cible;
        groupe.ajouter(prepare(cible, "nouveau " + nom.toUtf8()));
    }
    const QList<GroupeRemplacements::Resultat> resultats = groupe.valider();
    ciblesSurveillees.clear();

    EXPECT_EQ(remplaceesAvantSync, 0);
    ASSERT_EQ(resultats.size(), noms.size());
    for (qsizetype i = 0; i < noms.size(); ++i) {
        SCOPED_TRACE(noms[i].toStdString());
        EXPECT_EQ(resultats[i].cible, dossier.chemin(noms[i]));
        const QByteArray contenu = lireTout(dossier.chemin(noms[i]));
        if (noms[i] == "casse.jpg") {
            EXPECT_TRUE(resultats[i].erreur.startsWith(QStringLiteral("la mise sur disque de ")))
                << resultats[i].erreur.toStdString();
            EXPECT_EQ(contenu, "ancien");
        } else {
            EXPECT_TRUE(resultats[i].erreur.isEmpty()) << resultats[i].erreur.toStdString();
            EXPECT_EQ(contenu, "nouveau " + noms[i].toUtf8());
        }
    }
    EXPECT_EQ(fichiers(dossier), noms) << "no temporary file is left";
}

TEST(MetadataJpegRemplacement, WhatIsNotCommittedLeavesNoTraceAndTheTargetAsItWas) {
    DossierTest dossier;
    const QString cible = dossier.fichier(QStringLiteral("p.jpg"), "ancien");
    { RemplacementFichier oublie = prepare(cible, "perdu"); }
    {
        GroupeRemplacements groupe;
        groupe.ajouter(prepare(cible, "perdu aussi"));
        groupe.ajouter(prepare(cible, "et encore"));
        EXPECT_EQ(groupe.taille(), 2);
    }
    RemplacementFichier abandonne = prepare(cible, "abandonné");
    abandonne.abandonner();
    EXPECT_EQ(lireTout(cible), "ancien");
    EXPECT_EQ(fichiers(dossier), QStringList{"p.jpg"});

    // A folder that does not exist: said in French, nothing made.
    RemplacementFichier absent(dossier.chemin(QStringLiteral("absent/p.jpg")));
    QString erreur;
    EXPECT_FALSE(absent.ouvrir(&erreur));
    EXPECT_TRUE(erreur.startsWith(QStringLiteral("impossible de créer un fichier dans le dossier")))
        << erreur.toStdString();
}

// A write cut short (a full disk; here a size limit, which holds for root as well) fails at once and
// the target is not touched.
TEST(MetadataJpegRemplacement, AWriteCutShortFailsAndTheTargetStays) {
    DossierTest dossier;
    const QString cible = dossier.fichier(QStringLiteral("p.jpg"), "ancien");
    RemplacementFichier r(cible);
    QString erreur;
    ASSERT_TRUE(r.ouvrir(&erreur));
    const QByteArray gros(64 * 1024, 'x');
    {
        LimiteTailleFichiers limite(16 * 1024);
        EXPECT_FALSE(r.ecrire(gros.constData(), gros.size(), &erreur));
    }
    EXPECT_TRUE(erreur.startsWith(QStringLiteral("l'écriture de "))) << erreur.toStdString();
    r.abandonner();
    EXPECT_EQ(lireTout(cible), "ancien");
    EXPECT_EQ(fichiers(dossier), QStringList{"p.jpg"});
}

// A photo reached through a link: the link stays a link and its target gets the new version.
TEST(MetadataJpegRemplacement, ALinkKeepsPointingToTheNewVersion) {
    DossierTest dossier;
    const QString vraie = dossier.fichier(QStringLiteral("vraie.jpg"), "ancien");
    const QString lien = dossier.chemin(QStringLiteral("lien.jpg"));
    ASSERT_TRUE(QFile::link(vraie, lien));
    GroupeRemplacements groupe;
    groupe.ajouter(prepare(lien, "nouveau"));
    EXPECT_TRUE(groupe.valider().value(0).erreur.isEmpty());
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
    EXPECT_EQ(lireTout(vraie), "nouveau");
}
