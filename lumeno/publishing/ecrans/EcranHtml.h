#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;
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

    // The message in bold, as the frame shows what to do or what failed.
    void message(const QString& texte);
};
