/*
 * Builds the album generator's frame as one vertical column: caption, message, project name,
 * options, album folder with completion, copy option, progress, then the button row. Widgets stack
 * in the order they are created, so moving a creation line moves the widget on screen. enCours
 * switches the frame between editing and an album in progress, and message puts bold text in the
 * message label.
 */
#include "EcranHtml.h"

#include <QCheckBox>
#include <QCompleter>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

EcranHtml::EcranHtml(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    auto* titre = new QLabel(QStringLiteral("Html"), this);
    titre->setObjectName(QStringLiteral("Frame3Titre"));
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    l->addWidget(titre);

    HtmlMessage = new QLabel(this);
    HtmlMessage->setObjectName(QStringLiteral("HtmlMessage"));
    HtmlMessage->setWordWrap(true);
    // Stretch factor 1 gives the message label the vertical space the other rows leave over.
    l->addWidget(HtmlMessage, 1);

    HtmlNomProjet = new QLineEdit(QStringLiteral("MonProjet"), this);
    HtmlNomProjet->setObjectName(QStringLiteral("HtmlNomProjet"));
    l->addWidget(HtmlNomProjet);

    // Each check box is added to the column as it is made, so the screen shows HtmlOption2 first,
    // then HtmlOption1, then HtmlOption3.
    const auto coche = [this, l](const char* nom, const QString& texte, bool cochee) {
        auto* c = new QCheckBox(texte, this);
        c->setObjectName(QLatin1String(nom));
        c->setChecked(cochee);
        l->addWidget(c);
        return c;
    };
    HtmlOption2 =
        coche("HtmlOption2", QStringLiteral("Cocher si le but du projet est de réaliser un CD."), true);
    HtmlOption1 =
        coche("HtmlOption1",
              QStringLiteral("Cocher s'il y a plus de 800 Photos dans le diaporama. Ceci divisera par 2 "
                             "le nombre de pages Html."),
              false);
    HtmlOption3 =
        coche("HtmlOption3",
              QStringLiteral("Cocher pour avoir uniquement une base de données MyBase PHP et pas d'Html "
                             "(pour spécialistes)."),
              false);

    auto* dossier = new QHBoxLayout;
    auto* legende = new QLabel(QStringLiteral("Dossier de l'album :"), this);
    legende->setObjectName(QStringLiteral("HtmlLabelDossier"));
    dossier->addWidget(legende);
    HtmlDossierAlbum = new QLineEdit(this);
    HtmlDossierAlbum->setObjectName(QStringLiteral("HtmlDossierAlbum"));
    HtmlDossierAlbum->setPlaceholderText(QStringLiteral("à côté des photos"));
    HtmlDossierAlbum->setToolTip(QStringLiteral("Le dossier où l'album est écrit : Accueil.htm et le dossier "
                                                "x-Lumeno de l'album. Vide : le premier dossier Photos."));
    dossier->addWidget(HtmlDossierAlbum, 1);
    // The folder is typed, the existing folders offered as it is typed (no dialog to wait on).
    auto* completion = new QCompleter(this);
    // The directory model belongs to the completer and goes with it. It lists only directories and
    // drives, without . and .., and the empty root path lets it offer folders from the top of the
    // file system.
    auto* dossiers = new QFileSystemModel(completion);
    dossiers->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    dossiers->setRootPath(QString());
    completion->setModel(dossiers);
    HtmlDossierAlbum->setCompleter(completion);
    l->addLayout(dossier);
    // Made after the folder row is added, so it sits just below that row.
    HtmlCopierPhotos = coche("HtmlCopierPhotos", QStringLiteral("Copier les photos dans l'album"), false);
    HtmlCopierPhotos->setToolTip(
        QStringLiteral("L'album reçoit des copies des photos pour le web (1600 pixels au plus) et ses "
                       "miniatures : le dossier de l'album peut être mis en ligne ou gravé tel quel."));

    HtmlProgression = new QProgressBar(this);
    HtmlProgression->setObjectName(QStringLiteral("HtmlProgression"));
    HtmlProgression->hide();
    l->addWidget(HtmlProgression);
    HtmlAvancement = new QLabel(this);
    HtmlAvancement->setObjectName(QStringLiteral("HtmlAvancement"));
    HtmlAvancement->setWordWrap(true);
    l->addWidget(HtmlAvancement);

    auto* boutons = new QHBoxLayout;
    HtmlAnnul = new QPushButton(QStringLiteral("Annuler"), this);
    HtmlAnnul->setObjectName(QStringLiteral("HtmlAnnul"));
    HtmlSuite = new QPushButton(QStringLiteral("Suite"), this);
    HtmlSuite->setObjectName(QStringLiteral("HtmlSuite"));
    HtmlSuite->setDefault(true);
    HtmlAlbumSelection = new QPushButton(QStringLiteral("Album HTML de la sélection"), this);
    HtmlAlbumSelection->setObjectName(QStringLiteral("HtmlAlbumSelection"));
    HtmlAlbumSelection->setToolTip(QStringLiteral("Toutes les photos de la recherche en cours, en une fois, "
                                                  "sans passer par le diaporama."));
    boutons->addWidget(HtmlAlbumSelection);
    // The stretch keeps the selection button at the left and pushes Annuler and Suite to the
    // right.
    boutons->addStretch();
    boutons->addWidget(HtmlAnnul);
    boutons->addWidget(HtmlSuite);
    l->addLayout(boutons);
}

void EcranHtml::enCours(bool actif) {
    // Annuler is left out of this list, so it stays usable during a run to stop it.
    for (QWidget* w :
         std::initializer_list<QWidget*>{HtmlNomProjet, HtmlOption1, HtmlOption2, HtmlOption3,
                                         HtmlDossierAlbum, HtmlCopierPhotos, HtmlAlbumSelection, HtmlSuite})
        w->setEnabled(!actif);
    HtmlProgression->setVisible(actif);
    if (actif) {
        // A 0 to 0 range shows a busy bar with no percentage until a caller sets a real range.
        // HtmlAvancement is cleared only on start, so the last count stays readable after the run.
        HtmlProgression->setRange(0, 0);
        HtmlAvancement->clear();
    }
}

void EcranHtml::message(const QString& texte) {
    // The bold font is set on every call and never reset here.
    QFont f = HtmlMessage->font();
    f.setBold(true);
    HtmlMessage->setFont(f);
    HtmlMessage->setText(texte);
}
