/*
 * Builds the export settings panel as a bordered frame on a grid. The read-only help text fills
 * column 0 from row 1 to row 6, while the folder, word and counter fields with their labels take
 * columns 1 and 2. The constructor only lays the widgets out and wires the browse button, and
 * preparer fills the help text. Other code reaches the fields and the OK and Annuler buttons
 * through the public members.
 */
#include "EcranExport.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

EcranExport::EcranExport(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    // Auto-fill paints the frame's own background, so the panel hides what lies beneath it.
    setAutoFillBackground(true);
    auto* g = new QGridLayout(this);
    auto* titre = new QLabel(QStringLiteral("Exportation"), this);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    g->addWidget(titre, 0, 0, 1, 3);

    Aide = new QPlainTextEdit(this);
    Aide->setObjectName(QStringLiteral("Aide"));
    Aide->setReadOnly(true);
    g->addWidget(Aide, 1, 0, 6, 1);

    // Both helpers give the widget the object name passed in, which matches its member name; only
    // the browse button differs, named Parcourir5.
    const auto champ = [this](const char* nom, const QString& texte) {
        auto* e = new QLineEdit(texte, this);
        e->setObjectName(QLatin1String(nom));
        return e;
    };
    const auto etiquette = [this](const char* nom, const QString& texte) {
        auto* l = new QLabel(texte, this);
        l->setObjectName(QLatin1String(nom));
        l->setWordWrap(true);
        return l;
    };
    Dir5 = champ("Dir5", QString());
    Parcourir = new QPushButton(QStringLiteral("..."), this);
    Parcourir->setObjectName(QStringLiteral("Parcourir5"));
    g->addWidget(Dir5, 1, 1);
    g->addWidget(Parcourir, 1, 2);
    AideAjoutTexte = champ("AideAjoutTexte", QString());
    g->addWidget(etiquette("AideLabel2", QStringLiteral("Mot")), 2, 1);
    g->addWidget(AideAjoutTexte, 2, 2);
    AideCompteurCheck = new QCheckBox(QStringLiteral("Ajout d'un Compteur "), this);
    AideCompteurCheck->setObjectName(QStringLiteral("AideCompteurCheck"));
    // The counter starts enabled, with 6 as first number and 2 as step; both values sit in free
    // text fields.
    AideCompteurCheck->setChecked(true);
    g->addWidget(AideCompteurCheck, 3, 1, 1, 2);
    AideAjoutCompteurDebut = champ("AideAjoutCompteurDebut", QStringLiteral("6"));
    g->addWidget(etiquette("LabelAideCompteur", QStringLiteral("Premier nombre du compteur")), 4, 1);
    g->addWidget(AideAjoutCompteurDebut, 4, 2);
    AideAjoutCompteurPas = champ("AideAjoutCompteurPas", QStringLiteral("2"));
    g->addWidget(
        etiquette(
            "LabelAideCompteur2",
            QStringLiteral("Pas du compteur. 2 permettra d'ajouter une nouvelle photo entre 2 existantes.")),
        5, 1);
    g->addWidget(AideAjoutCompteurPas, 5, 2);
    AideAnnul = new QPushButton(QStringLiteral("Annuler"), this);
    AideAnnul->setObjectName(QStringLiteral("AideAnnul"));
    AideValider = new QPushButton(QStringLiteral("OK"), this);
    AideValider->setObjectName(QStringLiteral("AideValider"));
    g->addWidget(AideAnnul, 6, 1);
    g->addWidget(AideValider, 6, 2);

    // The folder dialog is opened without waiting on it: the window keeps running meanwhile.
    connect(Parcourir, &QPushButton::clicked, this, [this] {
        // The dialog starts in the folder already typed in Dir5, is parented to the panel and
        // deletes itself when closed.
        auto* dialogue = new QFileDialog(this, QStringLiteral("Dossier d'exportation"), Dir5->text());
        dialogue->setObjectName(QStringLiteral("DialogueDossierExport"));
        dialogue->setFileMode(QFileDialog::Directory);
        dialogue->setOption(QFileDialog::ShowDirsOnly);
        dialogue->setAttribute(Qt::WA_DeleteOnClose);
        // Only an accepted choice emits fileSelected, so cancelling leaves Dir5 as it was.
        connect(dialogue, &QFileDialog::fileSelected, Dir5, &QLineEdit::setText);
        dialogue->open();
    });
}

// Replaces the whole help text on each call; paragraphs are separated by two CR LF pairs, and the
// last paragraph is followed by them too.
void EcranExport::preparer() {
    const QString fin = QStringLiteral("\r\n\r\n");
    Aide->setPlainText(
        QStringLiteral(
            "Le but de cette partie peut-être de rassembler des photos éparpillées sur un disque et de les "
            "copier dans un dossier unique. Ceci est utile pour rassembler les photos avant de graver un CD "
            "de sauvegarde ou graver un CD qui sera utilisé dans un lecteur DVD de salon.") +
        fin +
        QStringLiteral("Dans la pratique les nom /Vacances 2003 juin/Charentes/Fancois.jpg deviendra : "
                       "2003-06-Vacances-Charentes-Fancois.jpg") +
        fin +
        QStringLiteral(
            "Pour cela : Dans la fenêtre de droite, choisir le dossier où les photos seront Copiées "
            "(Exportées) :  ") +
        fin +
        QStringLiteral("La zone de texte (à droite) permet d'ajouter un Mot dans le nom de chaque photo.") +
        fin +
        QStringLiteral(
            "La coche (en bas à droite) permet d'ajouter un Compteur dans le nom de chaque photo copiée.") +
        fin);
}
