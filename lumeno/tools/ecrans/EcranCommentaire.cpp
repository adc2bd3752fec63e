/*
 * Builds the comment frame drawn over the photo and drives its three buttons.
 * DebutAjoutTexte_Click finds the comment file of the displayed photo, loads it through
 * CommentairePhoto and shows the frame. Valider writes the edited text back, Supprimer deletes the
 * file, and Annuler only hides the frame. The path chosen at opening (chemin_) and the content
 * read then (forme_) are shared by the button handlers, so DebutAjoutTexte_Click must run before
 * them. After a write or a deletion, the label liens_.messageTexte, when present, is kept in step
 * with the file.
 */
#include "EcranCommentaire.h"

#include "Boite.h"
#include "GenresFichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

EcranCommentaire::EcranCommentaire(LiensOutils liens, QWidget* parent)
    : QGroupBox(QStringLiteral("Commentaire de la photo :"), parent), liens_(std::move(liens)) {
    // Drawn over the photo: the frame hides what lies under it.
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    message1_ = new QLabel(QStringLiteral("Nom de la Photo"), this);
    message1_->setObjectName(QStringLiteral("AjoutTexteMessage1"));
    message1_->setToolTip(QStringLiteral("Un fichier *.txt sera créé sous ce nom"));
    message2_ = new QLabel(QStringLiteral("Commentaire sur le sujet."), this);
    message2_->setObjectName(QStringLiteral("AjoutTexteMessage2"));
    // Its longest sentence takes two lines of the screen's font.
    message2_->setWordWrap(true);
    message2_->setToolTip(
        QStringLiteral("Ceci est possible s'il y a des droits de modifications sur le répertoire"));
    texte_ = new QPlainTextEdit(this);
    texte_->setObjectName(QStringLiteral("AjoutTexte"));
    texte_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->addWidget(message1_);
    l->addWidget(message2_);
    l->addWidget(texte_, 1);
    auto* boutons = new QHBoxLayout;
    // Makes one button in the row, wires its click to the given member and returns it, so a tool
    // tip can be chained onto it as for Supprimer.
    const auto bouton = [&](const char* nom, const QString& legende, void (EcranCommentaire::*action)()) {
        auto* b = new QPushButton(legende, this);
        b->setObjectName(QLatin1String(nom));
        connect(b, &QPushButton::clicked, this, action);
        boutons->addWidget(b);
        return b;
    };
    bouton("AjoutTexteSupprimer", QStringLiteral("Supprimer"), &EcranCommentaire::AjoutTexteSupprimer_Click)
        ->setToolTip(QStringLiteral("Destruction définitive de ce Commentaire "));
    bouton("AjoutTexteAnnuler", QStringLiteral("&Annuler"), &EcranCommentaire::AjoutTexteAnnuler_Click);
    bouton("AjoutTexteValider", QStringLiteral("&Valider"), &EcranCommentaire::AjoutTexteValider_Click);
    l->addLayout(boutons);
}

void EcranCommentaire::DebutAjoutTexte_Click() {
    liens_.appeler(liens_.reveilVeille);
    liens_.appeler(liens_.pause);
    texte_->clear();
    // The slideshow may have shown the frame as a long text slide, its buttons hidden.
    for (const char* nom : {"AjoutTexteMessage1", "AjoutTexteMessage2", "AjoutTexteSupprimer",
                            "AjoutTexteAnnuler", "AjoutTexteValider"})
        if (QWidget* w = findChild<QWidget*>(QLatin1String(nom)))
            w->show();
    const PhotoAffichee p = liens_.photoAffichee();
    // With no photo on display the frame stays hidden, and chemin_ keeps its previous value.
    if (p.vide()) {
        liens_.ecrireMessageBas(QStringLiteral("Aucune photo affichée : pas de commentaire possible."));
        return;
    }
    // An unset texteCheck16 link counts as unchecked.
    const bool txt = liens_.texteCheck16 && liens_.texteCheck16();
    // A text slide on display: the editor opens the comment itself.
    chemin_ = estTypeCommentaire(p.type) ? p.fichier() : CommentairePhoto::chemin(p.rep, p.nom, txt);
    if (QWidget* f = parentWidget())
        resize(qMax(200, f->width() - f->width() / 15), height());
    show();
    raise();
    message1_->setText(QDir::toNativeSeparators(p.fichier()));
    // forme_ keeps what was read here, and it is handed back to ecrire on Valider.
    forme_ = CommentairePhoto::lire(chemin_);
    // No file exists yet: the editor stays empty and the user may create one.
    if (!forme_.existe) {
        message2_->setText(
            QStringLiteral(" Création éventuellement possible d'un nouveau commentaire. Dans tous "
                           "les cas ce commentaire sera pris en compte dans un diaporama qu'après une "
                           "nouvelle Config !"));
        texte_->setFocus();
        return;
    }
    texte_->setPlainText(forme_.texte);
    if (liens_.messageTexte)
        liens_.messageTexte->setText(forme_.texte);
    message2_->setText(QStringLiteral(" Modification éventuellement possible du texte suivant :"));
    texte_->setFocus();
}

void EcranCommentaire::AjoutTexteValider_Click() {
    // The frame is hidden first and shown again only if the write fails.
    hide();
    const QString t = texte_->toPlainText();
    QString erreur;
    // An empty path, where no photo was ever opened, is treated as a failed write.
    if (chemin_.isEmpty() || !CommentairePhoto::ecrire(chemin_, t, forme_, &erreur)) {
        Boite::information(
            QStringLiteral("Perdu... pas de solution pour le moment."),
            QStringLiteral("Il n'est pas possible d'enregistrer le fichier de commentaires dans ce "
                           "dossier car ce dernier est sûrement protégé en écriture (c'est le cas d'un "
                           "CD par exemple).") +
                (erreur.isEmpty() ? QString() : QStringLiteral("\n\nRaison : ") + erreur + QLatin1Char('.')));
        // The text stays in the editor: shown again, nothing lost.
        show();
        return;
    }
    // The file is reread after a successful write, so a second Valider hands ecrire what is now on
    // disk.
    forme_ = CommentairePhoto::lire(chemin_);
    if (liens_.messageTexte)
        liens_.messageTexte->setText(t);
}

void EcranCommentaire::AjoutTexteAnnuler_Click() {
    hide();
}

void EcranCommentaire::AjoutTexteSupprimer_Click() {
    hide();
    // Without a known path nothing is deleted, but the editor and the messages are still cleared.
    if (!chemin_.isEmpty())
        CommentairePhoto::supprimer(chemin_);
    texte_->clear();
    liens_.ecrireMessage(QStringLiteral("Commentaire supprimé."));
    liens_.ecrireMessageBas(QString());
    if (liens_.messageTexte)
        liens_.messageTexte->clear();
}
