/*
 * Drives the whole program through ProgrammeLumeno to build an HTML album of a thirty-photo
 * selection, in three runs. The first run is cancelled when the progress bar shows 10, and the
 * second run goes into the same folder. The third run builds the same album without a stop into a
 * second folder. The helpers fill the catalogue, fill the HTML frame's fields and read the last
 * message box. A folder snapshot, keyed by relative path, lets the resumed album be compared byte
 * for byte with the uninterrupted one.
 */
#include "FenetrePrincipale.h"
#include "ProgrammeLumeno.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Keys are relative to dossier, subfolders included, so two trees at different locations compare
// equal when they hold the same files with the same bytes; a file that cannot be opened fails the
// test and adds an empty entry.
QMap<QString, QByteArray> contenu(const QString& dossier) {
    QMap<QString, QByteArray> m;
    QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        m.insert(QDir(dossier).relativeFilePath(f.fileName()), f.readAll());
    }
    return m;
}

// Names run Ete00 to Ete29; the year steps every ten photos (i=0..9 gives 2010, 10..19 gives 2011,
// 20..29 gives 2012), all in month 7, with hue i*12 going from 0 to 348.
QList<ProgrammeLumeno::Photo> trentePhotos() {
    QList<ProgrammeLumeno::Photo> l;
    for (int i = 0; i < 30; ++i)
        l.append({QString("Ete%1").arg(i, 2, 10, QChar('0')), 2010 + i / 10, 7,
                  QColor::fromHsv(i * 12, 200, 200)});
    return l;
}

// The HTML frame filled for an album of the selection with its own photos, in the given folder.
void preparer(ProgrammeLumeno& p, const QString& dossier) {
    ASSERT_TRUE(p.choisirMenu("GenerateurHtml"));
    ASSERT_TRUE(p.trouver("Frame3")->isVisible());
    p.trouver<QLineEdit>("HtmlNomProjet")->setText("Ete");
    p.trouver<QCheckBox>("HtmlOption2")->setChecked(false);
    p.trouver<QCheckBox>("HtmlCopierPhotos")->setChecked(true);
    p.trouver<QLineEdit>("HtmlDossierAlbum")->setText(dossier);
}

// Returns an empty string when no box has been shown yet.
QString dernierMessage(ProgrammeLumeno& p) {
    return p.boites().messages.isEmpty() ? QString() : p.boites().messages.last().texte;
}

TEST(ProgrammeAlbumHtml, TheAlbumOfTheSelectionStoppedAtTenAndMadeAgainIsTheWholeAlbum) {
    ProgrammeLumeno p;
    p.catalogue(trentePhotos());
    p.demarrer();
    // The search of the whole catalogue is the selection.
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    ASSERT_TRUE(p.cliquer("CommenceRechercheDiaporama"));

    const QString coupe = p.chemin("Album coupé");
    preparer(p, coupe);
    auto* barre = p.trouver<QProgressBar>("HtmlProgression");
    ASSERT_NE(barre, nullptr);
    // "Annuler" pressed as the bar shows 10.
    QList<int> vus;
    // The check on maximum == 30 makes only a bar set for the 30-photo album trigger the cancel.
    QObject::connect(barre, &QProgressBar::valueChanged, barre, [&](int v) {
        vus << v;
        if (v == 10 && barre->maximum() == 30)
            p.trouver<QPushButton>("HtmlAnnul")->click();
    });
    ASSERT_TRUE(p.cliquer("HtmlAlbumSelection"));
    EXPECT_TRUE(barre->isVisible());
    EXPECT_FALSE(p.trouver<QPushButton>("HtmlAlbumSelection")->isEnabled()) << "one album at a time";
    // Frame3 closing marks the end of the run, whether it finished or was cancelled.
    ASSERT_TRUE(p.attendre([&] { return !p.trouver("Frame3")->isVisible(); }, 20000));
    EXPECT_TRUE(dernierMessage(p).startsWith("Album arrêté à 10 éléments sur 30"))
        << dernierMessage(p).toStdString();
    EXPECT_TRUE(QFileInfo::exists(coupe + "/Accueil.htm")) << "a stopped album is an album";
    // The album holds the 10 photos done, the next arrow of the last one leading back home.
    const QString projet = coupe + "/x-Lumeno/Projets/Ete/";
    QFile miniatures(projet + "Lumeno-miniatures.htm");
    ASSERT_TRUE(miniatures.open(QIODevice::ReadOnly));
    // Each thumbnail cell stands for one photo, so 10 cells means only the photos done before the
    // cancel.
    EXPECT_EQ(miniatures.readAll().count("<td align=\"center\">"), 10);
    QFile fermeture(projet + "P10011.htm");
    ASSERT_TRUE(fermeture.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fermeture.readAll().contains("URL=Lumeno-page.htm"));
    EXPECT_FALSE(vus.isEmpty());

    // Made again: it goes on from there.
    vus.clear();
    // Drops every connection from barre to barre, the cancelling lambda included, so the second
    // run is not stopped at 10 again.
    QObject::disconnect(barre, nullptr, barre, nullptr);
    preparer(p, coupe);
    ASSERT_TRUE(p.cliquer("HtmlAlbumSelection"));
    ASSERT_TRUE(p.attendre([&] { return !p.trouver("Frame3")->isVisible(); }, 20000));
    EXPECT_EQ(dernierMessage(p), "Fin de Génération de Pages Html !");
    // The label reading 30 / 30 shows the resumed run counted the whole selection.
    EXPECT_TRUE(p.trouver<QLabel>("HtmlAvancement")->text().startsWith("30 / 30"));

    // The same album made without a stop holds the very same files.
    const QString entier = p.chemin("Album entier");
    preparer(p, entier);
    ASSERT_TRUE(p.cliquer("HtmlAlbumSelection"));
    ASSERT_TRUE(p.attendre([&] { return !p.trouver("Frame3")->isVisible(); }, 20000));
    EXPECT_EQ(dernierMessage(p), "Fin de Génération de Pages Html !");
    const QMap<QString, QByteArray> a = contenu(coupe);
    const QMap<QString, QByteArray> b = contenu(entier);
    // Comparing the keys first makes a missing or extra file show up as a list difference before
    // the byte comparison.
    EXPECT_EQ(a.keys(), b.keys());
    EXPECT_TRUE(a == b);
    EXPECT_EQ(QDir(entier + "/x-Lumeno/Projets/Ete/Photos/Vacances").entryList(QDir::Files).size(), 30);
    // The catalogue's own tree got nothing.
    EXPECT_FALSE(QFileInfo::exists(p.racine() + "/Accueil.htm"));
    EXPECT_EQ(p.fins(), 0);
}

} // namespace
