#pragma once

#include "LiensOutils.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;

// The frame `FrameHeure`: the time of day of every dated name of one folder shifted by the
// difference between the displayed photo's time and the time the user types.
class EcranHeure : public QGroupBox {
    Q_OBJECT
public:
    explicit EcranHeure(LiensOutils liens, QWidget* parent = nullptr);

    void HeureRenommerDebut2_Click();
    void ModifHeureValider_Click();
    void ModifHeureAnnuler_Click();

private:
    LiensOutils liens_;
    QLabel* label_;
    QLineEdit* nouvelle_;
    QString dossier_;
    QString reference_; // the displayed photo's file name
};
