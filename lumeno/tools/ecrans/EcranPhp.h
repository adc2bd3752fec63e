#pragma once

#include "LiensOutils.h"
#include "PlanRenommage.h"

#include <QGroupBox>

class QLabel;
class QPushButton;

// The frame `Frame5_Php`: asks for confirmation, then gives web-safe names (no accents, no blanks)
// to the photos and comments of the first-level folders of the first root.
class EcranPhp : public QGroupBox {
    Q_OBJECT
public:
    explicit EcranPhp(LiensOutils liens, QWidget* parent = nullptr);

    void Php_AccentConfig_Click(); // the menu entry: shows the frame
    void Php_Valider_Click();
    void Php_Annuler_Click();

private:
    void finRenommage(const BilanRenommage& bilan);
    int nomsRelus_ = 0; // names read as Windows-1252 and renamed before the plan was proposed

    LiensOutils liens_;
    QLabel* message_;
    QLabel* message2_;
    QPushButton* valider_;
    QPushButton* annuler_;
};
