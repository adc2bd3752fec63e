#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The export's settings, shown over the photo (caption "Exportation"): the destination folder, the
// word added to each name, the counter with its first number and its step.
class EcranExport : public QFrame {
    Q_OBJECT
public:
    explicit EcranExport(QWidget* parent = nullptr);

    QPlainTextEdit* Aide;
    QLineEdit* Dir5; // the destination folder
    QPushButton* Parcourir;
    QLineEdit* AideAjoutTexte;
    QCheckBox* AideCompteurCheck;
    QLineEdit* AideAjoutCompteurDebut;
    QLineEdit* AideAjoutCompteurPas;
    QPushButton* AideValider;
    QPushButton* AideAnnul;

    void preparer(); // the explanations of the export
};
