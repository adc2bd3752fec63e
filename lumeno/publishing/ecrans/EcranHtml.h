#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The project frame of the album generator (caption "Html"): the project name and the three options.
class EcranHtml : public QFrame {
    Q_OBJECT
public:
    explicit EcranHtml(QWidget* parent = nullptr);

    QLabel* HtmlMessage;
    QLineEdit* HtmlNomProjet;
    QCheckBox* HtmlOption2; // a CD project
    QCheckBox* HtmlOption1; // half the pages
    QCheckBox* HtmlOption3; // the PHP list only
    QPushButton* HtmlAnnul;
    QPushButton* HtmlSuite;

    // The album of the current selection made in one go, into a folder of the user's choice.
    QLineEdit* HtmlDossierAlbum; // empty: beside the photos, in the first root
    QCheckBox* HtmlCopierPhotos; // web copies and thumbnails inside the album
    QPushButton* HtmlAlbumSelection;
    QProgressBar* HtmlProgression;
    QLabel* HtmlAvancement; // count and time left

    // While an album is being made: its progress shown, the other actions out of reach; "Annuler"
    // stops it.
    void enCours(bool actif);

    // The message in bold, as the frame shows what to do or what failed.
    void message(const QString& texte);
};
