/*
 * Drives a `FenetreAlbum` thumbnail page through `FausseSelection`. The window asks for items one
 * at a time through `LiensAlbum::rechercheSelection`, and `FausseSelection` answers by calling
 * `AffichageMignonnette`. Every way back to the slideshow is recorded in `Banc::retours` as an
 * (offset, playing) pair. `Banc` wires these links, writes small red JPEGs for the jpg items and
 * shows a 1015 x 733 window. The tests check cell counts, the page offset that non-photo items and
 * earlier pages add, paging both ways, keyboard use, and cell geometry in twips.
 */
#include "FenetreAlbum.h"

#include "DossierTest.h"
#include "ExifTool.h"
#include "Hasard.h"
#include "PhotosOrientees.h"
#include "Twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Element {
    QString nom;
    QString type;
};

// The selection as the album sees it: each call hands over the next item, the last one with the end
// flag, then the end name; the offset it built up is handed once and then cleared, as the selection
// does.
class FausseSelection {
public:
    FausseSelection(QString rep, QList<Element> elements)
        : rep_(std::move(rep)), elements_(std::move(elements)) {}
    // Past the last element, each call answers with the end name and the current `evite`, which
    // that answer leaves in place.
    void suivant(FenetreAlbum& album) {
        ++appels;
        if (position >= elements_.size()) {
            album.AffichageMignonnette(kFinMiniAlbum, rep_, {}, true, 2400, evite, {});
            return;
        }
        const Element& e = elements_[position++];
        // `position` was already advanced, so the end flag is true exactly for the last element.
        album.AffichageMignonnette(e.nom, rep_, e.type, position >= elements_.size(), 2400, evite, {});
        evite = 0;
    }
    // Index of the next element to hand over; `Banc`'s `repere` and `reprendre` read and rewrite
    // it to move between pages.
    int position = 0;
    int evite = 0;
    int appels = 0;

private:
    QString rep_;
    QList<Element> elements_;
};

struct Banc {
    explicit Banc(QList<Element> elements, bool images = true)
        : rep(d.dossier("Photos")), selection(rep, elements) {
        for (const Element& e : elements) {
            // With `images` false nothing is written, so a test can create its own files under the
            // same names.
            if (e.type != "jpg" || !images)
                continue;
            // Names ending in "P" become 30 x 40 portraits, all others 40 x 30 landscapes.
            QImage image(e.nom.endsWith('P') ? 30 : 40, e.nom.endsWith('P') ? 40 : 30, QImage::Format_RGB32);
            image.fill(Qt::red);
            image.save(rep + "/" + e.nom + ".jpg", "JPG");
        }
        LiensAlbum l;
        // The links capture `this` and use `album`, which is built below, so they work only once
        // the window exists.
        l.rechercheSelection = [this] { selection.suivant(*album); };
        l.retourDiaporama = [this](int decalage, bool marche) { retours.append({decalage, marche}); };
        // The offset the window hands on becomes the next `evite`, sent with the first item of the
        // next page.
        l.suite = [this](int decalage) { selection.evite = decalage; };
        // The mark keeps only the position; the other two fields are always 0 and false here.
        l.repere = [this] { return RepereSelection{std::size_t(selection.position), 0, false}; };
        // Going back to a page rewinds the selection to the mark and sets the offset it will hand
        // with its first item.
        l.reprendre = [this](const RepereSelection& r, int decalage) {
            selection.position = int(r.position);
            selection.evite = decalage;
        };
        album = std::make_unique<FenetreAlbum>(l);
        album->resize(1015, 733); // 15225 x 11000 twips at 96 dpi
        album->show();
    }
    // Waits for all cell decodes, then counts the drawn cells among the 15 of a page.
    int cellulesDessinees() {
        album->attendreDecodages();
        int n = 0;
        for (int k = 1; k <= 15; ++k)
            n += album->cellule(k)->image().isNull() ? 0 : 1;
        return n;
    }
    bool suiteVisible() { return album->findChild<QPushButton*>("Suite")->isVisible(); }
    void cliquer(const char* nom) { QTest::mouseClick(album->findChild<QPushButton*>(nom), Qt::LeftButton); }

    DossierTest d;
    QString rep;
    FausseSelection selection;
    std::unique_ptr<FenetreAlbum> album;
    QList<QPair<int, bool>> retours;
};

// Every item is a jpg named prefix plus index; with the lower-case default "p" no name ends in
// "P", so all are landscapes.
QList<Element> photos(int n, const QString& prefixe = "p") {
    QList<Element> l;
    for (int i = 0; i < n; ++i)
        l.append({prefixe + QString::number(i), "jpg"});
    return l;
}

} // namespace

TEST(FenetreAlbum, SevenPhotosFillOnePageAndHideSuite) {
    Banc b(photos(7));
    b.album->remplirPage();
    // Only seven cells are drawn and cell 8 stays empty; the last item carries the end flag, so
    // the page is complete and "Suite" is hidden.
    EXPECT_EQ(b.cellulesDessinees(), 7);
    EXPECT_TRUE(b.album->page().complete());
    EXPECT_FALSE(b.suiteVisible());
    EXPECT_TRUE(b.album->cellule(7)->isVisible());
    EXPECT_TRUE(b.album->cellule(8)->image().isNull());
}

TEST(FenetreAlbum, PagesOfFifteenAndSuiteGoesOnWhereThePageEnded) {
    Banc b(photos(20));
    b.album->remplirPage();
    EXPECT_EQ(b.cellulesDessinees(), 15);
    // The window stops asking once the 15 cells are full, so the selection stands at 15 of 20.
    EXPECT_EQ(b.selection.position, 15);
    EXPECT_TRUE(b.suiteVisible());
    b.cliquer("Suite");
    EXPECT_EQ(b.cellulesDessinees(), 5);
    EXPECT_EQ(b.album->page().decalage, 15);
    EXPECT_FALSE(b.suiteVisible());
    // At the end of the catalogue "Suite" cancels back to the slideshow at the page offset.
    b.album->Suite_Click();
    ASSERT_EQ(b.retours.size(), 1);
    EXPECT_EQ(b.retours[0], qMakePair(15, false));
    EXPECT_FALSE(b.album->isVisible());
}

TEST(FenetreAlbum, VideosTakeNoCellAndRaiseTheOffsetOfTheClickedPhoto) {
    Banc b({{"a", "jpg"}, {"v1", "avi"}, {"b", "jpg"}, {"m", "mp3"}, {"v2", "m99"}, {"c", "jpg"}});
    b.selection.evite = 4; // items of the slideshow before the page
    b.album->remplirPage();
    EXPECT_EQ(b.cellulesDessinees(), 3);
    // The 4 handed with the first item plus the three non-photo items give 7.
    EXPECT_EQ(b.album->page().decalage, 4 + 3);
    // Cell 3 ("c") is the 6th item of the page: offset 7 + 3 + 1.
    QTest::mouseClick(b.album->cellule(3), Qt::LeftButton);
    ASSERT_EQ(b.retours.size(), 1);
    EXPECT_EQ(b.retours[0], qMakePair(11, false));
}

TEST(FenetreAlbum, PlayButtonAsksForAPlayingSlideshow) {
    Banc b(photos(3));
    b.album->remplirPage();
    b.cliquer("Diaporama4");
    ASSERT_EQ(b.retours.size(), 1);
    // No cell is chosen, so the offset is 0 + 1; playing is true.
    EXPECT_EQ(b.retours[0], qMakePair(1, true));
    EXPECT_EQ(b.album->page().CaseSuivante, 0);
}

TEST(FenetreAlbum, FiveThousandOtherItemsInARowDoNotDeepenTheStack) {
    QList<Element> l;
    for (int i = 0; i < 5000; ++i)
        l.append({"t" + QString::number(i), i % 2 ? "txt" : "wav"});
    l.append(photos(2));
    Banc b(l);
    b.album->remplirPage();
    EXPECT_EQ(b.cellulesDessinees(), 2);
    // Each of the 5000 items before the photos adds one to the offset.
    EXPECT_EQ(b.album->page().decalage, 5000);
}

TEST(FenetreAlbum, MissingAndUnreadablePicturesLeaveEmptyCellsAndThePageGoesOn) {
    Banc b({{"a", "jpg"}, {"absente", "jpg"}, {"faux", "jpg"}, {"b", "jpg"}});
    b.d.fichier("Photos/faux.jpg", "ce n'est pas une image");
    QFile::remove(b.rep + "/absente.jpg");
    b.album->remplirPage();
    // The missing and the unreadable picture leave cells 2 and 3 empty, while "b" still lands in
    // cell 4 and a message is shown.
    EXPECT_EQ(b.cellulesDessinees(), 2);
    EXPECT_FALSE(b.album->cellule(4)->image().isNull());
    EXPECT_FALSE(b.album->findChild<QLabel*>("MessMigno")->text().isEmpty());
}

TEST(FenetreAlbum, EscapePutsCellsBackAndResizeRefitsThem) {
    // A fixed random value of 0.5 makes the portrait push predictable.
    Hasard::fixer([] { return 0.5; });
    Banc b({{"aP", "jpg"}, {"b", "jpg"}});
    b.album->remplirPage();
    b.cellulesDessinees();
    const QRect portrait = b.album->GeometrieOrigine(1);
    // Portrait in cell 1: pushed right by 300 + 150.
    EXPECT_EQ(portrait.x(), 1 + 450);
    // 2772 twips is the portrait height that `GeometrieAlbum` gives for the reference window.
    EXPECT_EQ(portrait.height(), 2772);
    b.album->cellule(2)->move(5, 5);
    QTest::keyClick(b.album.get(), Qt::Key_Escape);
    const double dpi = b.album->logicalDpiX();
    EXPECT_EQ(b.album->cellule(2)->x(), Twips::versPixels(b.album->GeometrieOrigine(2).x(), dpi));
    EXPECT_TRUE(b.album->cellule(2)->isVisible());

    b.album->resize(1015 * 2, 733 * 2);
    QTest::qWait(10);
    // Doubling the window doubles each twip figure: 3000 to 6000, 3045 to 6090 and 2772 to 5544.
    EXPECT_EQ(b.album->dimensions().TailleMignonnette, 6000);
    EXPECT_EQ(b.album->GeometrieOrigine(2).x(), 6090);
    EXPECT_EQ(b.album->GeometrieOrigine(1).height(), 5544);
    // An empty function is set back so the fixed value does not carry into other tests.
    Hasard::fixer({});
}

TEST(FenetreAlbum, CancelGoesBackAtThePageOffset) {
    Banc b(photos(20));
    b.album->remplirPage();
    b.cliquer("Annuler");
    ASSERT_EQ(b.retours.size(), 1);
    EXPECT_EQ(b.retours[0], qMakePair(0, false));
    // After cancelling, the page no longer holds its place and its cells are cleared.
    EXPECT_FALSE(b.album->page().MiniAlbumPlace);
    EXPECT_EQ(b.cellulesDessinees(), 0);
}

// Photos stored on their side with each EXIF orientation: a portrait takes a portrait cell and is
// drawn upright.
TEST(FenetreAlbum, PhotosOrienteesDansDesCasesDroites) {
    if (!ExifTool::present())
        GTEST_SKIP() << "exiftool absent";
    // No red images are written; the eight files "o0" to "o7" get EXIF orientations 1 to 8 as 120
    // x 160 portraits.
    Banc b(photos(8, "o"), false);
    for (int o = 1; o <= 8; ++o)
        ASSERT_TRUE(PhotosOrientees::creer(b.rep + QStringLiteral("/o%1.jpg").arg(o - 1), o, {120, 160}));
    b.album->remplirPage();
    EXPECT_EQ(b.cellulesDessinees(), 8);
    for (int k = 1; k <= 8; ++k) {
        const QImage image = b.album->cellule(k)->image();
        EXPECT_GT(b.album->cellule(k)->height(), b.album->cellule(k)->width()) << k;
        EXPECT_TRUE(PhotosOrientees::droite(image))
            << k << " " << PhotosOrientees::coins(image).toStdString();
    }
}

// Pages both ways: "Page précédente" (and Left, Page Up) fills the page before again with its offset;
// Right and Page Down turn to the next page.
TEST(FenetreAlbum, PagePrecedenteRemplitLaPageDAvantAvecSonDecalage) {
    Banc b(photos(35));
    auto* precedente = b.album->findChild<QPushButton*>("PagePrecedente");
    ASSERT_NE(precedente, nullptr);
    EXPECT_EQ(precedente->text(), QString::fromUtf8("Page précédente"));
    b.album->remplirPage();
    EXPECT_FALSE(precedente->isEnabled());
    b.cliquer("Suite");
    EXPECT_EQ(b.cellulesDessinees(), 15);
    EXPECT_EQ(b.album->page().decalage, 15);
    EXPECT_TRUE(precedente->isEnabled());
    QTest::keyClick(b.album.get(), Qt::Key_PageDown);
    EXPECT_EQ(b.album->page().decalage, 30);
    EXPECT_EQ(b.cellulesDessinees(), 5);
    // With 35 photos the third page holds 5, and the selection has handed all 35.
    EXPECT_EQ(b.selection.position, 35);

    b.cliquer("PagePrecedente");
    EXPECT_EQ(b.album->page().decalage, 15);
    EXPECT_EQ(b.cellulesDessinees(), 15);
    // The page before is refilled from its mark, so the selection reads items 15 to 29 again and
    // stops at 30.
    EXPECT_EQ(b.selection.position, 30);
    QTest::keyClick(b.album.get(), Qt::Key_Left);
    EXPECT_EQ(b.album->page().decalage, 0);
    EXPECT_EQ(b.selection.position, 15);
    EXPECT_FALSE(precedente->isEnabled());
    // On the first page there is nothing before: the key does nothing.
    QTest::keyClick(b.album.get(), Qt::Key_PageUp);
    EXPECT_EQ(b.album->page().decalage, 0);
    QTest::keyClick(b.album.get(), Qt::Key_Right);
    EXPECT_EQ(b.album->page().decalage, 15);
    // The way back to the slideshow keeps the offset of the page shown.
    b.cliquer("PhotoSuivante");
    ASSERT_EQ(b.retours.size(), 1);
    // The page offset is 15, and with no cell chosen one is added: 16.
    EXPECT_EQ(b.retours[0].first, 16);
}

// Enter opens the cell that has the focus, as a click does.
TEST(FenetreAlbum, EntreeOuvreLaCaseChoisie) {
    Banc b(photos(7));
    b.album->remplirPage();
    b.album->attendreDecodages();
    // The window is made active so the cell can take keyboard focus.
    QApplication::setActiveWindow(b.album.get());
    b.album->cellule(3)->setFocus();
    ASSERT_TRUE(b.album->cellule(3)->hasFocus());
    QTest::keyClick(b.album->cellule(3), Qt::Key_Return);
    ASSERT_EQ(b.retours.size(), 1);
    // Cell 3 on the first page gives 0 + 3 + 1.
    EXPECT_EQ(b.retours[0].first, 4);
}

TEST(FenetreAlbum, SelectionVideDitQuIlNYAAucunePhoto) {
    Banc b({});
    b.album->remplirPage();
    EXPECT_EQ(b.cellulesDessinees(), 0);
    EXPECT_EQ(b.album->findChild<QLabel*>("MessMigno")->text(),
              QString::fromUtf8("Aucune photo dans cette sélection."));
    // Videos only: no photo either.
    Banc v({{"film", "avi"}, {"son", "wav"}});
    v.album->remplirPage();
    EXPECT_EQ(v.album->findChild<QLabel*>("MessMigno")->text(),
              QString::fromUtf8("Aucune photo dans cette sélection."));
}
