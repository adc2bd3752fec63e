#pragma once

#include "LiensOutils.h"

#include <QGroupBox>

class QLineEdit;

// The frame `Frame7` ("Renommer une photo"): a new name for the displayed photo.
class EcranRenommerPhoto : public QGroupBox {
    Q_OBJECT
public:
    explicit EcranRenommerPhoto(LiensOutils liens, QWidget* parent = nullptr);

    void RenommerPhoto2_Click();
    void RenommerValider_Click();
    void RenommerAnnuler_Click();

    // Deferred action 16: the original of a renamed photo is deleted.
    void supprimerOriginal();
    QString fichierASupprimer() const { return fichierASupprimer_; }

private:
    LiensOutils liens_;
    QLineEdit* nom_;
    QString fichier_;           // the photo on display when the frame opened
    QString fichierASupprimer_; // FichierASupprimer
};
