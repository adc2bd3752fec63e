#pragma once

#include "GeometrieAlbum.h"
#include "PageAlbum.h"
#include "ReceptionMiniAlbum.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>

#include <array>
#include <functional>

class QMenu;
class QPushButton;

// What the album does in the rest of the program. An empty link is skipped.
struct LiensAlbum {
    // The selection moves to its next accepted record and hands it to AffichageMignonnette.
    std::function<void()> rechercheSelection;
    // Back to the slideshow at the page offset (CommenceRechercheDiaporamaDuMiniAlbum), playing at
    // once when marche is true.
    std::function<void(int decalage, bool marche)> retourDiaporama;
    // The next page: the selection's counters take the offset (SuiteRechercheDuMiniAlbum).
    std::function<void(int decalage)> suite;
    // Where the selection stands before the next item, and the selection taken up again at such a
    // place with the offset of the page that began there (the previous page).
    std::function<RepereSelection()> repere;
    std::function<void(const RepereSelection&, int decalage)> reprendre;
    // The search screen opens over the main window.
    std::function<void()> recherche;
    std::function<void()> quitter;
    // The main window, whose state and geometry the album takes at its first fill and gives back.
    QPointer<QWidget> principale;
};

// One cell of the album: a stretched picture that reports its click.
class CaseAlbum : public QLabel {
public:
    CaseAlbum(int numero, QWidget* parent, std::function<void(int)> clic);
    const QImage& image() const { return image_; }
    void dessiner(const QImage& image);
    void effacer();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int numero_;
    std::function<void(int)> clic_;
    QImage image_;
};

// The mini-album window Form4: pages of 15 cells in three rows of five, the five buttons and their
// pop-up menu. The selection fills a page one item at a time, in a loop (remplirPage): the window
// places each cell at once from the picture's size and draws its picture when a worker thread has
// decoded it at cell size, so a page appears at once and fills as pictures arrive.
class FenetreAlbum : public QWidget, public ReceptionMiniAlbum {
    Q_OBJECT
public:
    explicit FenetreAlbum(LiensAlbum liens, QWidget* parent = nullptr);
    ~FenetreAlbum() override;

    // The way back into the slideshow, set once the window exists (it needs the window).
    void installerRetour(std::function<void(int, bool)> retour) {
        liens_.retourDiaporama = std::move(retour);
    }

    void AffichageMignonnette(const QString& nom, const QString& rep, const QString& type, bool bddEof,
                              int tailleMax, int& evitePhotos, const QString& racine) override;

    // Asks the selection for items until the page is complete, the catalogue ends or the selection
    // delivers nothing.
    void remplirPage();

    // Buttons, menu entries and window events.
    void PhotoSuivante_Click();
    void Diaporama4_Click();
    void Suite_Click();
    void PagePrecedente_Click();
    // Keys of the album: pages both ways, Enter on the focused cell or button.
    bool touche(int touche);
    void Annuler_Click();
    void NewRecherche_Click();
    void Image_Click(int k);
    void Escape();

    void CacheMignonnettes();
    void RestaureMignonnettes();
    void EffaceMignonnettes();
    void PlaceBoutonsMiniAlbum();
    void RecalculeMignonnettes();

    const PageAlbum& page() const { return page_; }
    PageAlbum& page() { return page_; }
    CaseAlbum* cellule(int k) const { return cases_.at(k); }
    // The geometry cell k was placed at, twips.
    QRect GeometrieOrigine(int k) const { return cases_geo_.at(k).origine; }
    const GeometrieAlbum::Dimensions& dimensions() const { return dims_; }
    // Cells placed whose picture is still being decoded.
    int decodagesEnCours() const { return enCours_; }
    // Waits for the pool of decoders (benchmarks and tests).
    void attendreDecodages();

signals:
    // Every cell placed on the page has its picture (or stays empty for good).
    void pageDessinee();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    struct GeometrieCase {
        QRect origine; // twips
        int pw = 0;    // the picture's size, pixels
        int ph = 0;
        int decalage = 0; // portrait push, twips
        QString chemin;
    };

    void creerControles();
    void prendrePlacePrincipale();
    void rendrePlacePrincipale();
    void calculerDimensions();
    void poserCase(int k, const QString& chemin);
    void decoder(int k, const QString& chemin, QSize taille);
    void finPage();
    void quitterPages();
    void retour(bool marche);
    void placer(QWidget* w, const QRect& twips);
    double dpi() const;

    LiensAlbum liens_;
    PageAlbum page_;
    GeometrieAlbum::Dimensions dims_;
    std::array<CaseAlbum*, PageAlbum::kCases + 1> cases_{};
    std::array<GeometrieCase, PageAlbum::kCases + 1> cases_geo_{};
    QPushButton* annuler_ = nullptr;
    QPushButton* newRecherche_ = nullptr;
    QPushButton* suite_ = nullptr;
    QPushButton* precedente_ = nullptr;
    QPushButton* photoSuivante_ = nullptr;
    QPushButton* diaporama4_ = nullptr;
    QLabel* messMigno_ = nullptr;
    QMenu* menu_ = nullptr;
    QThreadPool decodeurs_;
    int generation_ = 0; // a page cleared drops the pictures still being decoded for it
    int enCours_ = 0;
    bool recu_ = false;
    bool remplissage_ = false;
    bool erreurPage_ = false;
};
