/*
 * Tests EnregistrementSous::copier, which copies one photo into a folder under its own file name.
 * It returns an Issue together with the target path and an error text. A callback is asked only
 * when the target already exists, and its answer decides whether the file is replaced. The tests
 * cover the kept modification date, refusal of the source's own folder, read-only and folder
 * targets, a missing source and a full disk.
 */
#include "DisquePlein.h"
#include "DossierTest.h"
#include "EnregistrementSous.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Returns "<absent>" when the file cannot be opened, so a missing file can be told apart from an
// empty one.
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

using EnregistrementSous::Issue;

} // namespace

TEST(EnregistrementSous, CopiesKeepingTheDateAndAsksBeforeReplacing) {
    DossierTest d;
    const QString photo = d.fichier("Photos/2004-06-Mer.jpg", "photo");
    const QDateTime date(QDate(2004, 6, 12), QTime(10, 0));
    {
        QFile f(photo);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(date, QFileDevice::FileModificationTime);
    }
    const QString cible = d.dossier("Copies");
    int questions = 0;
    // The callback counts questions through the comma operator and answers false. It is not called
    // here, because the target does not exist yet.
    auto r = EnregistrementSous::copier(photo, cible, [&](const QString&) { return ++questions, false; });
    EXPECT_EQ(r.issue, Issue::Copiee);
    EXPECT_EQ(r.cible, cible + "/2004-06-Mer.jpg");
    EXPECT_EQ(contenu(r.cible), "photo");
    // The full date and time are compared, so the copy must keep the source's modification time
    // exactly.
    EXPECT_EQ(QFileInfo(r.cible).lastModified(), date);
    EXPECT_EQ(questions, 0);

    d.fichier("Copies/2004-06-Mer.jpg", "autre photo");
    // With the answer false, the copy is cancelled and the existing file stays as it was.
    r = EnregistrementSous::copier(photo, cible, [&](const QString&) { return ++questions, false; });
    EXPECT_EQ(r.issue, Issue::Annulee);
    EXPECT_EQ(contenu(r.cible), "autre photo");
    r = EnregistrementSous::copier(photo, cible, [&](const QString&) { return ++questions, true; });
    EXPECT_EQ(r.issue, Issue::Copiee);
    EXPECT_EQ(contenu(r.cible), "photo");
    // One question was asked for each of the two copies onto an existing file.
    EXPECT_EQ(questions, 2);
}

TEST(EnregistrementSous, RefusesTheSourceItselfAReadOnlyFileAndAFolder) {
    DossierTest d;
    const QString photo = d.fichier("Photos/Mer.jpg", "photo");
    // The photo's own folder, also through a link: the source would be emptied by its own copy.
    ASSERT_TRUE(QFile::link(d.chemin("Photos"), d.chemin("Lien")));
    for (const QString& dossier : {d.chemin("Photos"), d.chemin("Lien")}) {
        const auto r = EnregistrementSous::copier(photo, dossier, [](const QString&) { return true; });
        EXPECT_EQ(r.issue, Issue::MemeFichier) << dossier.toStdString();
        EXPECT_EQ(contenu(photo), "photo");
    }
    const QString protege = d.fichier("Protege/Mer.jpg", "gardée");
    QFile::setPermissions(protege, QFileDevice::ReadOwner);
    auto r = EnregistrementSous::copier(photo, d.chemin("Protege"), [](const QString&) { return true; });
    EXPECT_EQ(r.issue, Issue::Echec);
    EXPECT_EQ(contenu(protege), "gardée");
    // A folder stands at the target name, so copying there fails.
    d.fichier("Dossier/Mer.jpg/dedans", "x");
    r = EnregistrementSous::copier(photo, d.chemin("Dossier"), [](const QString&) { return true; });
    EXPECT_EQ(r.issue, Issue::Echec);
    // The source does not exist, so the copy fails; no question callback is given.
    r = EnregistrementSous::copier(d.chemin("Photos/absente.jpg"), d.chemin("Copies"), {});
    EXPECT_EQ(r.issue, Issue::Echec);
}

// A full disk in the middle of the copy keeps the older photo of that name whole, leaves nothing beside
// it, and says why.
TEST(EnregistrementSous, AFullDiskKeepsTheOlderPhoto) {
    DossierTest d;
    const QString photo = d.fichier("Photos/Mer.jpg", QByteArray(64 * 1024, 'p'));
    const QString ancienne = d.fichier("Copies/Mer.jpg", "ancienne photo");
    EnregistrementSous::Resultat r;
    // r is captured by reference, so the outcome of the copy run inside the helper can be checked
    // afterwards.
    EXPECT_TRUE(ancienIntactSurDisquePlein(ancienne, [&] {
        r = EnregistrementSous::copier(photo, d.chemin("Copies"), [](const QString&) { return true; });
    }));
    EXPECT_EQ(r.issue, Issue::Echec);
    EXPECT_TRUE(r.erreur.startsWith(QStringLiteral("disque plein"))) << r.erreur.toStdString();
}
