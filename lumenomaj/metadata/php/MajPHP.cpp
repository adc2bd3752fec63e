/*
 * Runs the window that removes one folder's lines from the photo list, driving ListePhp and
 * reporting through BoiteMaj. Depart fills the texts, shows the window and makes the backup at
 * once; the user then types a folder name, and Valider_Nom_Dossier_Click rewrites the list from
 * that backup. Every way out ends in Quitter_Maj_PHP_Click, which fini_ lets run only once and
 * which calls lancerLumeno. The one exception is the missing-list path of validation, which calls
 * terminer instead. ajusterTaille and placer size the window so the wrapped labels keep the height
 * their text needs.
 */
#include "MajPHP.h"

#include "BoiteMaj.h"
#include "ListePhp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Labels wrap by default; the constructor turns wrapping off for the caption of the text box so it
// stays on one line.
QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte = {}) {
    auto* label = new QLabel(texte, parent);
    label->setObjectName(QLatin1String(nom));
    label->setWordWrap(true);
    return label;
}

QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    return b;
}

} // namespace

MajPHP::MajPHP(Sorties sorties, QWidget* parent) : QWidget(parent), sorties_(std::move(sorties)) {
    setObjectName(QStringLiteral("MajPHP"));
    setWindowTitle(
        QStringLiteral("Lumeno : Utilitaire de Suppression d'un dossier dans le  fichier PHP MyBase"));
    Label5 = etiquette(this, "Label5");
    Label2 = etiquette(this, "Label2");
    Label1 = etiquette(this, "Label1");
    Label4 = etiquette(this, "Label4", QStringLiteral("Nom du Dossier à Supprimer :"));
    Dossier_Supprimer = new QLineEdit(this);
    Dossier_Supprimer->setObjectName(QStringLiteral("Dossier_Supprimer"));
    Valider_Nom_Dossier = bouton(this, "Valider_Nom_Dossier", QStringLiteral("Valider"));
    Quitter_Maj_PHP = bouton(this, "Quitter_Maj_PHP", QStringLiteral("Quitter"));

    // The purpose and the status read as paragraphs; the folder name is typed on its own line with
    // its caption before it; the buttons close the window at its bottom right.
    auto* mise = new QVBoxLayout(this);
    mise->setSpacing(10);
    mise->addWidget(Label5);
    mise->addWidget(Label2);
    mise->addWidget(Label1);
    auto* saisie = new QHBoxLayout;
    Label4->setWordWrap(false);
    Label4->setBuddy(Dossier_Supprimer);
    saisie->addWidget(Label4);
    saisie->addWidget(Dossier_Supprimer, 1);
    mise->addLayout(saisie);
    mise->addStretch(1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(Valider_Nom_Dossier);
    boutons->addWidget(Quitter_Maj_PHP);
    mise->addLayout(boutons);
    Valider_Nom_Dossier->setDefault(true);
    // Pressing Enter in the name box clicks Valider, so it takes the same path as the button.
    connect(Dossier_Supprimer, &QLineEdit::returnPressed, Valider_Nom_Dossier, &QPushButton::click);
    // The Minimum vertical policy keeps the paragraphs from being given less height than their
    // size hint asks for.
    for (QLabel* l : {Label5, Label2, Label1})
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    connect(Valider_Nom_Dossier, &QPushButton::clicked, this, &MajPHP::Valider_Nom_Dossier_Click);
    connect(Quitter_Maj_PHP, &QPushButton::clicked, this, &MajPHP::Quitter_Maj_PHP_Click);
}

// Appends to the status with no separator, then resizes so the longer text keeps the height it
// needs.
void MajPHP::ajouterStatut(const QString& texte) {
    Label2->setText(Label2->text() + texte);
    ajusterTaille();
}

int MajPHP::largeurVoulue() const {
    // Wide enough for the title in the title bar and for a sentence of the purpose on a line, never
    // wider than the screen.
    const QFontMetrics m(font());
    // Example: with an average character width of 7 pixels, the purpose needs 560; a title 600
    // pixels wide asks for 760, and the larger value wins. The screen cap then leaves 40 pixels
    // free.
    int largeur = qMax(m.averageCharWidth() * 80, m.horizontalAdvance(windowTitle()) + 160);
    if (const QScreen* ecran = screen())
        largeur = qMin(largeur, ecran->availableGeometry().width() - 40);
    return largeur;
}

void MajPHP::ajusterTaille() {
    // The wrapped paragraphs need the height their text takes at the window's width; Qt's own
    // minimum would squeeze them until they overlap.
    const int largeur = qMax(width(), largeurVoulue());
    // totalHeightForWidth gives the height the layout needs when its wrapped labels are laid out
    // at that width.
    const int hauteur = layout()->totalHeightForWidth(largeur);
    // The minimum width is largeurVoulue, not the current width, so a window the user widened can
    // still be narrowed back to it.
    setMinimumSize(largeurVoulue(), hauteur);
    // The window only grows here; a size the user made larger is kept.
    if (width() < largeur || height() < hauteur)
        resize(largeur, qMax(height(), hauteur));
}

void MajPHP::placer() {
    ajusterTaille();
    // Unlike ajusterTaille, this sets the exact size for the wanted width and then centres the
    // window.
    resize(largeurVoulue(), layout()->totalHeightForWidth(largeurVoulue()));
    if (const QScreen* ecran = screen()) {
        QRect zone = ecran->availableGeometry();
        QRect cadre(QPoint(), size());
        cadre.moveCenter(zone.center());
        // qMax keeps the top-left corner inside the available area when the window is larger than
        // that area.
        move(qMax(zone.left(), cadre.left()), qMax(zone.top(), cadre.top()));
    }
}

void MajPHP::Depart(const QString& dossier) {
    dossier_ = dossier;
    // Reset so that lignesSupprimees reports zero until a removal succeeds.
    supprimees_ = 0;
    const QString dossierAffiche = QDir::toNativeSeparators(dossier);
    Label5->setText(
        QStringLiteral(" Le but de cet utilitaire est de supprimer un Dossier particulier du fichier "
                       "TXT permettant de remplir la Base de données de PHP MyBase. Le fichier qui "
                       "sera modifié est : \r\n") +
        dossierAffiche +
        QStringLiteral("/Lumeno-Php-MyBase.txt  (le fichier d'origine est sauvé en "
                       "Lumeno-Php-MyBase-Old.txt)"));
    // The window is shown either way; without the list the user sees why, and a later Valider ends
    // the program.
    const bool present = QFileInfo::exists(ListePhp::cheminListe(dossier));
    if (present)
        ajouterStatut(QStringLiteral("Modification du fichier Lumeno-Php-MyBase.txt"));
    else
        ajouterStatut(QStringLiteral("Mais, le fichier Lumeno-Php-MyBase.txt n'existe pas dans le dossier ") +
                      dossierAffiche +
                      QStringLiteral(" La procedure sera impossible sans copie de ce fichier."));
    placer();
    show();
    // No backup is attempted for a missing list.
    if (!present)
        return;
    const ListePhp::Resultat sauvegarde = ListePhp::sauvegarder(dossier);
    if (!sauvegarde.ok) {
        // Without a fresh backup the removal would read an old list: nothing is changed.
        BoiteMaj::afficher(
            {BoiteMaj::Icone::Critique, QStringLiteral("Erreur"),
             sauvegarde.erreur + QStringLiteral("\r\nLe fichier Lumeno-Php-MyBase.txt n'est pas "
                                                "modifié."),
             BoiteMaj::Boutons::Ok});
        // Quitting here still hands back to Lumeno through lancerLumeno.
        Quitter_Maj_PHP_Click();
    }
}

void MajPHP::Valider_Nom_Dossier_Click() {
    // fini_ blocks a click or an Enter press after the window has already ended.
    if (fini_)
        return;
    const QString nom = Dossier_Supprimer->text().trimmed();
    Label1->setText(QStringLiteral("Modification du fichier source Lumeno-Php-MyBase.txt en "
                                   "Lumeno-Php-MyBase-OUT.txt"));
    Label2->setText(QStringLiteral("En cas de difficulté, contactez l'auteur de Lumeno."));
    ajusterTaille();
    // The list is checked again at click time; if it is absent, the program ends through terminer
    // without Lumeno being started again.
    if (!QFileInfo::exists(ListePhp::cheminListe(dossier_))) {
        BoiteMaj::information(
            QStringLiteral("Petit Problème"),
            QStringLiteral("Il faut un fichier Lumeno-Php-MyBase.txt dans le dossier : \r\n") +
                QDir::toNativeSeparators(dossier_));
        fini_ = true;
        hide();
        if (sorties_.terminer)
            sorties_.terminer();
        return;
    }
    // An empty or blank-only name returns before anything is written, and the window stays open
    // for another try.
    if (nom.isEmpty()) {
        BoiteMaj::information(
            QStringLiteral("Petit Problème"),
            QStringLiteral("Tapez le nom du dossier à supprimer du fichier Lumeno-Php-MyBase.txt."));
        return;
    }
    // The wait cursor covers the read and the rewrite, which run on the GUI thread and block it
    // until they finish.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ListePhp::Resultat r = ListePhp::supprimerDossier(dossier_, nom);
    QApplication::restoreOverrideCursor();
    hide();
    if (r.ok) {
        supprimees_ = r.supprimees;
        BoiteMaj::information(
            QStringLiteral("Information"),
            QString::number(r.supprimees) + QStringLiteral(" lignes contenant le nom de dossier ") + nom +
                QStringLiteral(" ont été supprimées du fichier ") + QDir::toNativeSeparators(dossier_) +
                QStringLiteral("/Lumeno-Php-MyBase.txt . Il y a une sauvegarde de l'ancien fichier en "
                               "Lumeno-Php-MyBase-Old.txt."));
    } else {
        BoiteMaj::afficher({BoiteMaj::Icone::Critique, QStringLiteral("Erreur"),
                            r.erreur + QStringLiteral("\r\nAucune ligne n'a été supprimée."),
                            BoiteMaj::Boutons::Ok});
    }
    // Whether the removal succeeded or failed, the window then ends and Lumeno is started again.
    Quitter_Maj_PHP_Click();
}

void MajPHP::Quitter_Maj_PHP_Click() {
    if (fini_)
        return;
    fini_ = true;
    QApplication::restoreOverrideCursor();
    hide();
    if (sorties_.lancerLumeno)
        sorties_.lancerLumeno();
}

void MajPHP::closeEvent(QCloseEvent* event) {
    // Closing from the title bar takes the same path as Quitter, so Lumeno is started unless the
    // window had already ended.
    Quitter_Maj_PHP_Click();
    event->accept();
}
