/*
 * Builds and runs the playlist frame. The constructor lays out buttons, a name field and a list in
 * a grid inside the given frame and wires them to the handlers. The frame has three layouts:
 * normal (5055 twips), saving (only the field and Sauve, 7575) and choosing (only the list and
 * Ouvre, 9000). choix_ tells whether the list rows are entries of playlist_ or files of
 * fichiersChoix_, which match one for one. Play sets PlaylistDepart and hands an entry's path to
 * the jouer link.
 */
#include "PanneauPlaylist.h"

#include "Hasard.h"
#include "ListeMusiques.h"
#include "NomsMusique.h"
#include "TexteFichier.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

PanneauPlaylist::PanneauPlaylist(DrapeauxLecture& drapeaux, QFrame* cadre, LiensPlaylist liens,
                                 QObject* parent)
    : QObject(parent), d_(drapeaux), cadre_(cadre), liens_(std::move(liens)) {
    // Each widget is a child of the frame, which owns and deletes it.
    auto bouton = [this](const char* nom, const QString& texte) {
        auto* b = new QPushButton(texte, cadre_);
        b->setObjectName(QLatin1String(nom));
        return b;
    };
    open_ = bouton("PlaylistOpen", QStringLiteral("Ouvre"));
    save_ = bouton("PlaylistSave", QStringLiteral("Sauve"));
    close_ = bouton("PlaylistClose", QStringLiteral("Ferme"));
    nouvelle_ = bouton("PlaylistNew", QStringLiteral("New"));
    start_ = bouton("PlaylistStart", QStringLiteral("Play  >"));
    add_ = bouton("PlaylistAdd", QStringLiteral("Add"));
    sup_ = bouton("PlaylistSup", QStringLiteral("Sup"));
    saveTexte_ = new QLineEdit(cadre_);
    saveTexte_->setObjectName(QStringLiteral("PlaylistSaveTexte"));
    saveTexte_->setToolTip(QStringLiteral("Donner un nom de PlayList et appuyer à nouveau sur Sauve"));
    saveTexte_->hide();
    select_ = new QListWidget(cadre_);
    select_->setObjectName(QStringLiteral("PlaylistSelect"));
    auto* titre = new QLabel(QStringLiteral("PlayList "), cadre_);
    // The layout set on the frame places the title, the list, the name field and then two rows of
    // buttons.
    auto* grille = new QGridLayout(cadre_);
    grille->setContentsMargins(2, 2, 2, 2);
    grille->setSpacing(2);
    grille->addWidget(titre, 0, 0, 1, 4);
    grille->addWidget(select_, 1, 0, 1, 4);
    grille->addWidget(saveTexte_, 2, 0, 1, 4);
    grille->addWidget(open_, 3, 0);
    grille->addWidget(save_, 3, 1);
    grille->addWidget(close_, 3, 2);
    grille->addWidget(nouvelle_, 3, 3);
    grille->addWidget(start_, 4, 0, 1, 2);
    grille->addWidget(add_, 4, 2);
    grille->addWidget(sup_, 4, 3);
    cadre_->setFrameShape(QFrame::Box);
    cadre_->setAutoFillBackground(true);

    connect(open_, &QPushButton::clicked, this, &PanneauPlaylist::PlaylistOpen_Click);
    connect(save_, &QPushButton::clicked, this, &PanneauPlaylist::PlaylistSave_Click);
    connect(close_, &QPushButton::clicked, this, &PanneauPlaylist::PlaylistClose_Click);
    connect(nouvelle_, &QPushButton::clicked, this, &PanneauPlaylist::PlaylistNew_Click);
    connect(start_, &QPushButton::clicked, this, &PanneauPlaylist::PlaylistStart_Click);
    connect(add_, &QPushButton::clicked, this, &PanneauPlaylist::PlaylistAdd_Click);
    connect(sup_, &QPushButton::clicked, this, &PanneauPlaylist::PlaylistSup_Click);
    connect(select_, &QListWidget::itemDoubleClicked, this, &PanneauPlaylist::PlaylistSelect_DblClick);
}

void PanneauPlaylist::message(const QString& texte) {
    if (liens_.MessageBas)
        liens_.MessageBas->setText(texte);
}

void PanneauPlaylist::largeur(int twips) {
    // Twips are converted with the frame's horizontal logical DPI; only the width changes.
    cadre_->resize(Twips::versPixels(twips, cadre_->logicalDpiX()), cadre_->height());
}

void PanneauPlaylist::modeNormal() {
    choix_ = false;
    largeur(5055);
    // Shows every button again and hides the name field, whichever layout was on.
    for (QWidget* w : std::initializer_list<QWidget*>{save_, add_, sup_, open_, start_, close_, nouvelle_})
        w->show();
    saveTexte_->hide();
}

void PanneauPlaylist::PlaylistAffichage_Click() {
    modeNormal();
    cadre_->show();
    cadre_->raise();
    // The playlist frame takes the explorer's place, so the explorer and the button that opened
    // the playlist stay hidden until Ferme.
    if (liens_.boutonPlaylist)
        liens_.boutonPlaylist->hide();
    if (liens_.explorateur)
        liens_.explorateur->hide();
}

void PanneauPlaylist::PlaylistClose_Click() {
    cadre_->hide();
    if (liens_.boutonPlaylist)
        liens_.boutonPlaylist->show();
    if (liens_.explorateur)
        liens_.explorateur->show();
}

void PanneauPlaylist::PlaylistAdd_Click() {
    QListWidget* musiques = liens_.musiques;
    // This needs a selected music and the link that reads its line; list lines are 1-based, hence
    // i + 1.
    if (!musiques || musiques->currentRow() < 0 || !liens_.ligneMusique)
        return;
    const int i = musiques->currentRow();
    const QString chemin = ListeMusiques::chemin(liens_.ligneMusique(i + 1));
    // An empty path, such as a row beyond the list's lines, adds nothing.
    if (chemin.isEmpty())
        return;
    if (!playlist_.ajouter(chemin)) {
        message(QStringLiteral("La Playlist est pleine : 199 musiques au plus."));
        return;
    }
    // The new entry is last in playlist_, so adding its name at the end keeps rows and entries
    // aligned.
    select_->addItem(playlist_.entrees().back().nom);
    // Repeated clicks add the musics that follow.
    if (i + 1 < musiques->count())
        musiques->setCurrentRow(i + 1);
}

void PanneauPlaylist::PlaylistSup_Click() {
    const int i = select_->currentRow();
    // While choosing, the rows are playlist files rather than entries, so nothing is removed.
    if (i < 0 || choix_)
        return;
    // takeItem hands the item to the caller, hence the delete; removing the same index from both
    // keeps rows and entries aligned.
    delete select_->takeItem(i);
    playlist_.supprimer(i);
    if (i > 0)
        select_->setCurrentRow(i - 1);
}

void PanneauPlaylist::PlaylistNew_Click() {
    select_->clear();
    playlist_.vider();
}

void PanneauPlaylist::PlaylistSave_Click() {
    // Sauve works in two steps: the first click, detected by Add still being visible, only shows
    // the name field, and the second click writes the file.
    if (add_->isVisible()) {
        largeur(7575);
        for (QWidget* w : std::initializer_list<QWidget*>{add_, sup_, open_, start_, nouvelle_, close_})
            w->hide();
        saveTexte_->show();
        saveTexte_->setFocus();
        return;
    }
    modeNormal();
    // A null result means the typed name is refused; an empty entry becomes "Liste sans nom".
    const QString nom = Playlist::nomFichier(saveTexte_->text());
    if (nom.isNull()) {
        message(QStringLiteral("Nom de PlayList non valable : ") + saveTexte_->text());
        return;
    }
    const QString dossier = liens_.dossierProgramme ? liens_.dossierProgramme() : QDir::currentPath();
    const QString chemin = dossier + QLatin1Char('/') + nom + QStringLiteral(".m3u");
    QString erreur;
    // lignesM3U starts with an empty line, followed by one path per entry.
    if (!TexteFichier::ecrire(chemin, playlist_.lignesM3U(), &erreur))
        message(QStringLiteral("Impossible d'enregistrer ") + chemin + QStringLiteral(" : ") + erreur);
    else
        message(QStringLiteral("PlayList enregistrée : ") + chemin);
}

void PanneauPlaylist::PlaylistOpen_Click() {
    // The second Ouvre click opens the highlighted file.
    if (choix_) {
        ouvrirChoisie();
        return;
    }
    choix_ = true;
    largeur(9000);
    for (QWidget* w :
         std::initializer_list<QWidget*>{add_, sup_, start_, close_, saveTexte_, save_, nouvelle_})
        w->hide();
    // The list switches to file names, while fichiersChoix_ holds their full paths at the same
    // rows.
    select_->clear();
    fichiersChoix_.clear();
    const QString dossier = liens_.dossierProgramme ? liens_.dossierProgramme() : QDir::currentPath();
    const TexteFichier::Lecture trouvees =
        TexteFichier::lire(dossier + QLatin1Char('/') + NomsMusique::listePlaylists);
    QStringList chemins;
    // The scan's list comes first, then the folder's .m3u files sorted by name, so a file found
    // both ways is offered twice.
    for (const QString& l : trouvees.lignes)
        if (!l.trimmed().isEmpty())
            chemins << l.trimmed();
    const QStringList sauvees = QDir(dossier).entryList({QStringLiteral("*.m3u")}, QDir::Files, QDir::Name);
    for (const QString& f : sauvees)
        chemins << dossier + QLatin1Char('/') + f;
    for (const QString& c : chemins) {
        // At most Playlist::kMaxi files are offered.
        if (fichiersChoix_.size() >= Playlist::kMaxi)
            break;
        fichiersChoix_ << c;
        select_->addItem(QFileInfo(c).fileName());
    }
    if (select_->count() > 0)
        select_->setCurrentRow(0);
}

void PanneauPlaylist::ouvrirChoisie() {
    const int i = select_->currentRow();
    // value gives an empty string for row -1 or a row out of range, which the check below catches
    // after the layout is restored.
    const QString chemin = fichiersChoix_.value(i);
    modeNormal();
    select_->clear();
    fichiersChoix_.clear();
    if (chemin.isEmpty())
        return;
    // Only a regular file: a FIFO named like a playlist would block the window.
    const TexteFichier::Lecture lecture = TexteFichier::lire(chemin);
    if (!lecture.ok) {
        message(QStringLiteral("Impossible d'ouvrir ") + chemin);
        return;
    }
    // Relative entries are resolved against the playlist file's own folder.
    playlist_.lireM3U(lecture.lignes, QFileInfo(chemin).absolutePath());
    select_->addItems(playlist_.noms());
    if (select_->count() > 0)
        select_->setCurrentRow(0);
    message(QString());
}

void PanneauPlaylist::PlaylistSelect_DblClick() {
    if (choix_)
        ouvrirChoisie();
    else
        PlaylistStart_Click();
}

void PanneauPlaylist::PlaylistStart_Click() {
    // Nothing plays while a file is being chosen or when the playlist is empty.
    if (choix_ || playlist_.nombre() == 0)
        return;
    d_.PlaylistDepart = true;
    int i = select_->currentRow();
    // No selection, or row 0, asks for a random entry, which is then highlighted.
    if (i <= 0) {
        i = Hasard::entier(playlist_.nombre());
        select_->setCurrentRow(i);
    }
    if (liens_.jouer)
        liens_.jouer(playlist_.entrees()[size_t(i)].chemin());
}

void PanneauPlaylist::PlaylistSuite() {
    // Clearing the selection makes PlaylistStart_Click draw a random entry.
    select_->setCurrentRow(-1);
    PlaylistStart_Click();
}
