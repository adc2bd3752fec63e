#pragma once

#include "CommentairePhoto.h"
#include "LiensOutils.h"

#include <QGroupBox>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The comment frame `Frame4`: writes, changes and deletes the comment file of the displayed photo.
class EcranCommentaire : public QGroupBox {
    Q_OBJECT
public:
    explicit EcranCommentaire(LiensOutils liens, QWidget* parent = nullptr);

    // "Ajouter un Commentaire (txt)", and a click on a text slide (the comment itself on display).
    void DebutAjoutTexte_Click();
    void AjoutTexteValider_Click();
    void AjoutTexteAnnuler_Click();
    void AjoutTexteSupprimer_Click();

    QString cheminCommentaire() const { return chemin_; }

private:
    LiensOutils liens_;
    QLabel* message1_;
    QLabel* message2_;
    QPlainTextEdit* texte_;
    QString chemin_;
    CommentairePhoto::Contenu forme_;
};
