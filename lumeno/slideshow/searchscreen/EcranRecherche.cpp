/*
 * Builds the search screen's controls, lays them out in twips and turns their events into changes
 * of the criteria, state and mode objects the constructor receives by reference. Start-up fills
 * the lists through the remplir methods. OuvreRecherche_Click shows and resets the screen. A start
 * button hides it, copies the controls into CriteresSelection through prendreCriteres, opens the
 * selection and hands over to a hook. Every outside action goes through crochets_, and each hook
 * runs only when it is set. Explorer and music-list modes win over a search until a criterion
 * changes or a catalogue entry is clicked.
 */
#include "EcranRecherche.h"

#include "ApercuListe.h"
#include "Boite.h"
#include "FormesMot.h"
#include "LignesContexte.h"
#include "Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {

// A label that starts the slideshow when clicked (Image2).
class ImageCliquable : public QLabel {
public:
    // The callback runs on a left-button release; an empty callback makes the release do nothing.
    explicit ImageCliquable(QWidget* parent, std::function<void()> clic)
        : QLabel(parent), clic_(std::move(clic)) {}

protected:
    // The release must fall inside the label, so a press dragged off the image and let go
    // elsewhere starts nothing.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clic_)
            clic_();
    }

private:
    // Set once by the constructor; here it is the same start as the Recherche et Diaporama button.
    std::function<void()> clic_;
};

// One top for the catalogue list, the explorer frame, the playlist frame and the music list, so
// their tops line up; the playlist frame takes the explorer frame's exact place.
constexpr int kHautLignes = 2600; // top of the catalogue list, the explorer and the music list

} // namespace

EcranRecherche::EcranRecherche(CriteresSelection& criteres, EtatSelection& etat, ModesRecherche& modes,
                               Selection& selection, GrilleContextes& grille, QWidget* parent)
    : QGroupBox(QStringLiteral("Choix  Multicritères de Recherche"), parent), criteres_(criteres),
      etat_(etat), modes_(modes), selection_(selection), grille_(grille) {
    setObjectName("Frame2");
    setAutoFillBackground(true);
    // The controls must exist before disposer places them; 14060 twips is at least 13400, so the
    // starting layout is the large one.
    creerControles();
    disposer(14060);
    // The screen stays hidden until OuvreRecherche_Click shows it.
    hide();
}

void EcranRecherche::creerControles() {
    // Buttons and labels are children of this frame, so Qt deletes them with it; a tooltip is set
    // only when one is given.
    auto bouton = [this](const char* nom, const QString& texte, const QString& bulle = {}) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(nom);
        if (!bulle.isEmpty())
            b->setToolTip(bulle);
        return b;
    };
    auto label = [this](const char* nom, const QString& texte, const QString& bulle = {}) {
        auto* l = new QLabel(texte, this);
        l->setObjectName(nom);
        if (!bulle.isEmpty())
            l->setToolTip(bulle);
        return l;
    };

    labelAnnee_ = label("LabelAnnee", "Année");
    choixAnnee_ = new QComboBox(this);
    choixAnnee_->setObjectName("ChoixAnnee");
    // Editable combos let a year or month be typed as well as picked, and prendreCriteres reads
    // their current text either way.
    choixAnnee_->setEditable(true);
    choixAnnee_->setEditText("Année");
    labelMois_ = label("LabelMois", "Mois");
    choixMois_ = new QComboBox(this);
    choixMois_->setObjectName("ChoixMois");
    choixMois_->setEditable(true);
    choixMois_->setEditText("Mois");
    listeMotDefini_ = new QComboBox(this);
    listeMotDefini_->setObjectName("ListeMotDefini");
    listeMotDefini_->setEditable(true);
    listeMotDefini_->setEditText("Mot");
    listeMotDefini_->setToolTip(
        "Choisir un mot dans la liste ou écrire un mot de votre choix dans la case à coté");
    labelMot_ = label("LabelMot", "Mots", "Mot particulier d'une série de photos.");
    choixMot_ = new QLineEdit(this);
    choixMot_->setObjectName("ChoixMot");
    choixMot_->setToolTip("Ce mot vient en complément possible de la liste");

    labelRepert_ = label("LabelRepert", "Dossiers", "Les répertoires cochés sont retenus.");
    choixRepert_ = new QListWidget(this);
    choixRepert_->setObjectName("ChoixRepert");
    // Several columns of folders, as a list box with columns.
    choixRepert_->setFlow(QListView::TopToBottom);
    // With a top-to-bottom flow and wrapping, folders fill one column and spill into the next, and
    // Adjust re-lays them when the list is resized.
    choixRepert_->setWrapping(true);
    choixRepert_->setResizeMode(QListView::Adjust);
    inverse_ = bouton("InverseSelectionRepertoires", "Inverse la Selection");

    labelContextes_ = label("LabelContextes", "Contextes");
    contexteListe_ = new QListWidget(this);
    contexteListe_->setObjectName("ContexteListe");
    contexteListe_->setToolTip("Diaporamas particuliers ");
    contexteDetails_ = bouton("ContexteDetails", "Détails des Contextes", "Permet de modifier les Contextes");

    liste_ = new QListWidget(this);
    liste_->setObjectName("Liste");
    liste_->setUniformItemSizes(true);
    image2_ = new ImageCliquable(this, [this] { CommenceRechercheDiaporama_Click(); });
    image2_->setObjectName("Image2");
    image2_->setScaledContents(true);
    labelImage2_ = label("LabelImage2", "");

    dir4Frame_ = new QGroupBox("Explorateur de fichiers", this);
    dir4Frame_->setObjectName("Dir4Frame");
    musiques_ = new QListWidget(this);
    musiques_->setObjectName("MusiquesListeMP3");
    labelMusiques_ = label("LabelMusiquesListeRecherche", "");
    playlistAffichage_ = bouton("PlaylistAffichage", "Playlist");
    playlistFrame_ = new QFrame(this);
    playlistFrame_->setObjectName("PlaylistFrame");
    // Hidden at first; it covers the explorer frame at the same geometry when shown, and
    // Liste_Click hides it again.
    playlistFrame_->hide();

    ouvreConfig3_ =
        bouton("OuvreConfig3", "&Config", "Ouvre la fenêtre de configuration de la Base de Données");
    annulRecherche_ = bouton("AnnulRecherche", "&Annuler");
    resetRecherche_ = bouton("ResetRecherche", "Reset des paramètres");
    rechercheWeb_ = bouton("RechercheWeb", "Recherche          &Web");
    rechercheAleatoire_ = bouton("RechercheAleatoire", "Diaporama     Aléatoire");
    commenceMiniAlbum_ = bouton("CommenceRechercheMiniAlbum", "Recherche et &Mini-Album ");
    commenceDiaporama_ = bouton("CommenceRechercheDiaporama", "&Recherche et Diaporama");

    // Configuration and web search go straight to their hooks; installerCrochets also disables the
    // web button when its hook is empty.
    connect(ouvreConfig3_, &QPushButton::clicked, this, [this] {
        if (crochets_.ouvrirConfiguration)
            crochets_.ouvrirConfiguration();
    });
    connect(annulRecherche_, &QPushButton::clicked, this, [this] { AnnulRecherche_Click(); });
    connect(resetRecherche_, &QPushButton::clicked, this, [this] { ResetRecherche_Click(); });
    connect(rechercheWeb_, &QPushButton::clicked, this, [this] {
        if (crochets_.rechercheWeb)
            crochets_.rechercheWeb();
    });
    connect(rechercheAleatoire_, &QPushButton::clicked, this, [this] { RechercheAleatoire_Click(); });
    connect(commenceMiniAlbum_, &QPushButton::clicked, this, [this] { CommenceRechercheMiniAlbum_Click(); });
    connect(commenceDiaporama_, &QPushButton::clicked, this, [this] { CommenceRechercheDiaporama_Click(); });
    connect(inverse_, &QPushButton::clicked, this, [this] { InverseSelectionRepertoires_Click(); });
    connect(contexteDetails_, &QPushButton::clicked, this, [this] { ContexteDetails_Click(); });
    connect(contexteListe_, &QListWidget::itemDoubleClicked, this, [this] { ContexteListe_DblClick(); });
    // A user's click (not a selection made from code) reads the entry and shows its preview.
    // A new entry chosen by the mouse or the keyboard is the list's click.
    connect(liste_, &QListWidget::currentRowChanged, this, [this](int ligne) {
        // A row of -1 comes when the list is emptied or loses its current row, and reads no
        // preview.
        if (ligne >= 0)
            Liste_Click(ligne);
    });
    connect(liste_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Liste_DblClick(liste_->row(item)); });

    // Changing a criterion means a search, not the explorer's file or the music list.
    connect(choixAnnee_, &QComboBox::editTextChanged, this, [this] { effacerModesChoisis(); });
    connect(choixMois_, &QComboBox::editTextChanged, this, [this] { effacerModesChoisis(); });
    connect(choixMot_, &QLineEdit::textChanged, this, [this] { effacerModesChoisis(); });
    // itemClicked comes only from the mouse, so ticks changed from code (reset, inversion) leave
    // the modes alone.
    connect(choixRepert_, &QListWidget::itemClicked, this, [this] { effacerModesChoisis(); });
}

void EcranRecherche::disposer(int W) {
    // The horizontal logical DPI converts every value, heights included.
    const double dpi = logicalDpiX();
    // The first row comes up to the top of the frame, where the frame draws its title and its border:
    // every control goes down by what the title needs more, so that the row stays under the border
    // and the title stays whole above it.
    const int decalage = std::max(0, contentsRect().top() - Twips::versPixels(120, dpi));
    auto placer = [dpi, decalage](QWidget* w, int gauche, int haut, int largeur, int hauteur) {
        w->setGeometry(Twips::versPixels(gauche, dpi), Twips::versPixels(haut, dpi) + decalage,
                       Twips::versPixels(largeur, dpi), Twips::versPixels(hauteur, dpi));
    };
    // Below 13400 twips the narrow layout is used: the lists shrink and the explorer, music and
    // preview columns move left by 1200 to 1320 twips.
    const bool large = W >= 13400;
    const int largeurListe = large ? 5295 : 4095;
    const int largeurContexteListe = large ? 3855 : 2775;
    const int gaucheDir4Frame = large ? 5640 : 4440;
    const int gaucheMusiques = large ? 10800 : 9480;
    const int largeurChoixRepert = large ? 9735 : 8315;
    const int gaucheImage2 = large ? 11400 : 10100;
    // The music list widens on its own rule, only above 14800 twips; at the constructor's 14060 it
    // keeps 2415.
    const int largeurMusiques = W > 14800 ? 3600 : 2415;

    placer(labelAnnee_, 120, 150, 600, 285);
    placer(choixAnnee_, 720, 120, 1100, 315);
    placer(labelMois_, 1950, 150, 500, 285);
    placer(choixMois_, 2450, 120, 900, 315);
    placer(labelMot_, 3500, 150, 600, 285);
    placer(listeMotDefini_, 4100, 120, 2400, 315);
    placer(choixMot_, 6600, 120, 1800, 315);

    placer(labelRepert_, 120, 600, 1500, 285);
    placer(choixRepert_, 120, 900, largeurChoixRepert, 1500);
    // Sits 120 twips right of the folder list, whatever width that list took.
    placer(inverse_, 120 + largeurChoixRepert + 120, 900, 1500, 495);

    placer(liste_, 120, kHautLignes, largeurListe, 4200);
    placer(dir4Frame_, gaucheDir4Frame, kHautLignes, 3000, 2300);
    placer(playlistFrame_, gaucheDir4Frame, kHautLignes, 3000, 2300);
    placer(labelContextes_, gaucheDir4Frame, 5000, 1500, 285);
    placer(contexteListe_, gaucheDir4Frame, 5300, largeurContexteListe, 1500);
    placer(contexteDetails_, gaucheDir4Frame + largeurContexteListe + 120, 5300, 1100, 700);
    // The playlist button and the music label sit just above the music list, at 2250 and 2280
    // against its top of 2600.
    placer(playlistAffichage_, gaucheMusiques, 2250, 650, 315);
    placer(labelMusiques_, gaucheMusiques + 700, 2280, 1700, 285);
    placer(musiques_, gaucheMusiques, kHautLignes, largeurMusiques, 2300);
    placer(image2_, gaucheImage2, 5000, 2400, 1500);
    placer(labelImage2_, gaucheImage2, 6550, 2400, 285);

    const int hautBoutons = 7000;
    placer(ouvreConfig3_, 120, hautBoutons, 1200, 600);
    placer(annulRecherche_, 1440, hautBoutons, 1200, 600);
    placer(resetRecherche_, 2760, hautBoutons, 1800, 600);
    placer(rechercheWeb_, 4680, hautBoutons, 1500, 600);
    placer(rechercheAleatoire_, 6300, hautBoutons, 1500, 600);
    placer(commenceMiniAlbum_, 7920, hautBoutons, 2100, 600);
    placer(commenceDiaporama_, 10140, hautBoutons, 2300, 600);

    // The frame is never narrower than its rightmost column plus 120 twips. With W 14060 the music
    // list ends at 10800 + 2415 + 120 = 13335 and the image at 11400 + 2400 + 120 = 13920, so
    // 14060 stays; the height is 7000 + 600 + 240 = 7840 twips plus the title offset.
    const int largeurFrame = std::max({W, gaucheMusiques + largeurMusiques + 120, gaucheImage2 + 2400 + 120});
    resize(Twips::versPixels(largeurFrame, dpi), Twips::versPixels(hautBoutons + 600 + 240, dpi) + decalage);
}

// positionsTri_ holds each row's Tri value in row order; Liste_Click, Liste_DblClick and
// selectionnerEntreeListe read it by row and ignore rows beyond its size.
void EcranRecherche::remplirListe(const QStringList& noms, const QList<int>& positionsTri) {
    liste_->clear();
    liste_->addItems(noms);
    positionsTri_ = positionsTri;
}

void EcranRecherche::remplirRepertoires(const QStringList& repertoires) {
    choixRepert_->clear();
    for (const QString& r : repertoires) {
        auto* item = new QListWidgetItem(r, choixRepert_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // The names become the criteria's folder list and every folder is marked retained, matching
    // the ticks just set.
    criteres_.RepertChoix = repertoires;
    criteres_.toutRetenir();
}

void EcranRecherche::remplirContextes(const QStringList& noms) {
    contexteListe_->clear();
    // An empty name list still leaves one row, kAucunContexte, so row 0 always exists and is
    // selected.
    contexteListe_->addItems(noms.isEmpty() ? QStringList{kAucunContexte} : noms);
    contexteListe_->setCurrentRow(0);
}

void EcranRecherche::remplirMots(const QStringList& mots) {
    listeMotDefini_->clear();
    // This blank first entry (a space here, an empty string for years and months) is what index 0
    // selects on every reset.
    listeMotDefini_->addItem(" ");
    listeMotDefini_->addItems(mots);
    listeMotDefini_->setCurrentIndex(0);
}

void EcranRecherche::remplirAnnees(const QStringList& annees) {
    choixAnnee_->clear();
    choixAnnee_->addItem(QString());
    choixAnnee_->addItems(annees);
    choixAnnee_->setCurrentIndex(0);
}

void EcranRecherche::remplirMois(const QStringList& mois) {
    choixMois_->clear();
    choixMois_->addItem(QString());
    choixMois_->addItems(mois);
    choixMois_->setCurrentIndex(0);
}

QString EcranRecherche::motListe() const {
    const int index = listeMotDefini_->currentIndex();
    const QString texte = listeMotDefini_->currentText();
    // A text typed over the entry is the list index -1 of a combo box.
    const bool tape = index < 0 || listeMotDefini_->itemText(index) != texte;
    // Example: with "Mer" at index 3, picking it passes 3; typing "Merle" over it makes the texts
    // differ and passes -1.
    return FormesMot::motListe(texte, tape ? -1 : index);
}

// Clearing both modes makes the next start run a catalogue search instead of the explorer
// slideshow or the music list.
void EcranRecherche::effacerModesChoisis() {
    modes_.ModeExplorateur = false;
    modes_.ModeListeMusique = false;
}

void EcranRecherche::installerCrochets(Crochets crochets) {
    crochets_ = std::move(crochets);
    // Only these two buttons follow their hooks; every other handler keeps its button and skips an
    // empty hook.
    commenceMiniAlbum_->setEnabled(static_cast<bool>(crochets_.miniAlbum));
    rechercheWeb_->setEnabled(static_cast<bool>(crochets_.rechercheWeb));
}

void EcranRecherche::messageBaseInactive(const QString& texte) {
    Boite::information("Information", texte);
}

void EcranRecherche::OuvreRecherche_Click() {
    if (crochets_.ouvertureFenetre)
        crochets_.ouvertureFenetre();
    // Catalogue mode is turned on from its start-up flag but never turned off here.
    if (!modes_.ModeCatalogue && modes_.ModeCatalogueDepart)
        modes_.ModeCatalogue = true;
    show();
    raise();
    annulRecherche_->show();

    listeMotDefini_->setCurrentIndex(0);
    choixAnnee_->setCurrentIndex(0);
    choixMois_->setCurrentIndex(0);
    playlistAffichage_->show();
    commenceDiaporama_->setFocus();
    // The skip counters go back to 0 so that the new search starts from its first record and first
    // album page.
    etat_.SautDiaporama = 0;
    etat_.SautMiniAlbum = 0;
    etat_.EvitePhotos = 0;
    criteres_.VeilleActive = false;

    if (crochets_.ouvertureDiaporama)
        crochets_.ouvertureDiaporama();
    // The reset, which also calls finZoom, comes after the slideshow hook and before the history
    // is emptied.
    ResetRecherche_Click();
    etat_.historique.vider();
    dir4Frame_->show();
}

void EcranRecherche::ResetRecherche_Click() {
    choixAnnee_->setEditText(QString());
    choixMois_->setEditText(QString());
    choixMot_->clear();
    criteres_.AnneeRecherche.clear();
    criteres_.MoisRecherche.clear();
    criteres_.MotRecherche.clear();
    modes_.ModeAleatoire = false;
    modes_.ModeExplorateur = false;
    modes_.ModeListeMusique = false;
    for (int i = 0; i < choixRepert_->count(); ++i)
        choixRepert_->item(i)->setCheckState(Qt::Checked);
    criteres_.toutRetenir();
    // Row 0 is selected from code, so it becomes the start position without a preview; an empty
    // list leaves no row and TriDepart unchanged.
    selectionnerEntreeListe(0);
    contexteListe_->setCurrentRow(0);
    listeMotDefini_->setCurrentIndex(0);
    // Index 0 is the blank entry the remplir methods put first, so the fields show empty.
    choixAnnee_->setCurrentIndex(0);
    choixMois_->setCurrentIndex(0);
    update();
    if (crochets_.finZoom)
        crochets_.finZoom();
}

void EcranRecherche::AnnulRecherche_Click() {
    hide();
    // Under a direct start the combos go back to their blank entry, and in catalogue mode the
    // whole search is reset too; the annulation hook runs in every case, after the hide.
    if (modes_.DirectDemarrage) {
        choixAnnee_->setCurrentIndex(0);
        choixMois_->setCurrentIndex(0);
        listeMotDefini_->setCurrentIndex(0);
        if (modes_.ModeCatalogue) {
            modes_.ModeExplorateur = false;
            modes_.ModeListeMusique = false;
            ResetRecherche_Click();
        }
    }
    if (crochets_.annulation)
        crochets_.annulation();
}

// Out of range clears the current row and keeps TriDepart; the blocker stops currentRowChanged, so
// Liste_Click reads no preview and leaves the modes alone.
void EcranRecherche::selectionnerEntreeListe(int index) {
    if (index < 0 || index >= liste_->count()) {
        liste_->setCurrentRow(-1);
        return;
    }
    const QSignalBlocker bloque(liste_);
    liste_->setCurrentRow(index);
    // A row beyond positionsTri_ is selected but keeps the previous TriDepart.
    if (index < positionsTri_.size())
        criteres_.TriDepart = positionsTri_[index];
}

// A row without a Tri value does nothing; otherwise TriDepart is set even when the record cannot
// be read.
void EcranRecherche::Liste_Click(int index) {
    if (index < 0 || index >= positionsTri_.size())
        return;
    criteres_.TriDepart = positionsTri_[index];
    effacerModesChoisis();
    playlistFrame_->hide();
    // The entry is read by its position on a look-up of its own: the selection's walk is untouched.
    ActPhoto fiche;
    // With no hook or a failed read, the previous preview and its label stay on screen.
    if (!crochets_.lireFiche || !crochets_.lireFiche(positionsTri_[index], fiche))
        return;
    // The first root, or an empty string when there is none, is handed to ApercuListe as the base
    // of the preview.
    const ApercuListe apercu = ApercuListe::pour(fiche, criteres_.Racines.value(0));
    if (!apercu.miniature.isEmpty()) {
        image2_->setPixmap(QPixmap(apercu.miniature));
    } else {
        image2_->clear();
    }
    labelImage2_->setText(apercu.libelle);
}

void EcranRecherche::Liste_DblClick(int index) {
    if (index >= 0 && index < positionsTri_.size())
        criteres_.TriDepart = positionsTri_[index];
    // The hook runs before the start, so it is in place when the slideshow shows its photo.
    if (crochets_.ignorerRelachementPhoto)
        crochets_.ignorerRelachementPhoto();
    CommenceRechercheDiaporama_Click();
}

void EcranRecherche::prendreCriteres() {
    criteres_.AnneeRecherche = choixAnnee_->currentText();
    criteres_.MoisRecherche = choixMois_->currentText();
    criteres_.MotRecherche = choixMot_->text();
    // The word fields are copied before preparerMots, which works from them, and the folder ticks
    // are read in list order.
    criteres_.MotListe = motListe();

    std::vector<bool> coches;
    for (int i = 0; i < choixRepert_->count(); ++i)
        coches.push_back(choixRepert_->item(i)->checkState() == Qt::Checked);
    criteres_.retenir(coches);

    criteres_.preparerMots();

    // The selection is opened before the context is chosen; with no current row kAucunContexte is
    // passed.
    selection_.ouvrir();
    criteres_.choisirContexte(grille_, contexteListe_->currentItem() ? contexteListe_->currentItem()->text()
                                                                     : kAucunContexte);
    // A start-up context taken instead of the list's entry is shown in the list.
    const auto trouves = contexteListe_->findItems(criteres_.ContexteChoisi, Qt::MatchExactly);
    // A chosen context absent from the list leaves the list on its row.
    if (!trouves.isEmpty())
        contexteListe_->setCurrentItem(trouves.first());
}

void EcranRecherche::CommenceRechercheDiaporama_Click() {
    // The companion hook runs first, even when the start goes to the explorer or the music list.
    if (crochets_.reactionCompagnon)
        crochets_.reactionCompagnon();
    hide();
    // Explorer mode wins over the music list; both return without taking criteria, so
    // DirectDemarrage keeps its value.
    if (modes_.ModeExplorateur) {
        if (crochets_.diaporamaExplorateur)
            crochets_.diaporamaExplorateur();
        return;
    }
    if (modes_.ModeListeMusique) {
        if (crochets_.jouerListeMusique)
            crochets_.jouerListeMusique();
        return;
    }
    etat_.ModeMiniAlbum = false;
    // The wait cursor covers only taking the criteria and opening the selection; it is restored
    // before the diaporama hook runs.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    prendreCriteres();
    QApplication::restoreOverrideCursor();
    if (crochets_.diaporama)
        crochets_.diaporama(criteres_);
    // DirectDemarrage is cleared only after a search start.
    modes_.DirectDemarrage = false;
}

void EcranRecherche::CommenceRechercheMiniAlbum_Click() {
    hide();
    if (modes_.ModeExplorateur) {
        if (crochets_.diaporamaExplorateur)
            crochets_.diaporamaExplorateur();
        return;
    }
    // Album mode needs the catalogue; without it a message box explains and no search runs.
    if (!modes_.ModeCatalogue) {
        messageBaseInactive("La Base De Données doit être activée pour cela (passer par Config).");
        return;
    }
    // Under a direct start the album button cancels instead of starting.
    if (modes_.DirectDemarrage) {
        AnnulRecherche_Click();
        return;
    }
    // The cancel button is hidden and album mode set before the criteria are taken, so the hook
    // sees both.
    annulRecherche_->hide();
    etat_.ModeMiniAlbum = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    prendreCriteres();
    QApplication::restoreOverrideCursor();
    if (crochets_.miniAlbum)
        crochets_.miniAlbum(criteres_);
}

void EcranRecherche::RechercheAleatoire_Click() {
    hide();
    // ModeAleatoire is set before the hook; no criteria are taken.
    modes_.ModeAleatoire = true;
    if (crochets_.aleatoire)
        crochets_.aleatoire();
}

void EcranRecherche::InverseSelectionRepertoires_Click() {
    if (!modes_.ModeCatalogue) {
        messageBaseInactive("La Base De Données doit être activée pour cette fonction (passer par Config).");
        return;
    }
    std::vector<bool> coches;
    for (int i = 0; i < choixRepert_->count(); ++i) {
        QListWidgetItem* item = choixRepert_->item(i);
        // Each tick is flipped; example: ticked, unticked, ticked becomes false, true, false, and
        // that list replaces the retained flags.
        const bool coche = item->checkState() != Qt::Checked;
        item->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
        coches.push_back(coche);
    }
    criteres_.retenir(coches);
    choixRepert_->update();
}

void EcranRecherche::ContexteListe_DblClick() {
    effacerModesChoisis();
    // Row 0 only clears the modes; a double-click on any later row starts a search slideshow with
    // that context.
    if (contexteListe_->currentRow() > 0)
        CommenceRechercheDiaporama_Click();
}

void EcranRecherche::ContexteDetails_Click() {
    // Like the folder inversion, the contexts editor needs catalogue mode; otherwise a message box
    // explains and nothing opens.
    if (!modes_.ModeCatalogue) {
        messageBaseInactive("La Base De Données doit être activée pour cette fonction (passer par Config).");
        return;
    }
    if (crochets_.ouvrirEditeurContextes)
        crochets_.ouvrirEditeurContextes();
}
