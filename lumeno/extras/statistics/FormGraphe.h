#pragma once

#include "ComptageAnnees.h"
#include "VueGraphe.h"

#include <QWidget>

#include <functional>
#include <vector>

class QChart;
class QChartView;
class QComboBox;
class QPushButton;
class QScrollBar;

// The statistics window: the records of each year of the catalogue as a chart that the user
// re-styles (type list, three colour buttons), zooms (HScroll2) and scrolls (HScroll1). It stays
// loaded once opened; each opening recounts.
class FormGraphe : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitre = QStringLiteral("Statistiques Lumeno");
    static inline const QString kTitreAttente =
        QStringLiteral("Calculs de Statistiques : Merci de patienter");

    explicit FormGraphe(QWidget* parent = nullptr);

    // Counts the catalogue of the program folder between the year bounds of its settings and shows
    // the counts. Settings that cannot be read leave the chart as it was.
    void DepartStatistiques(const QString& RepertCourant1);

    // Gives the chart its data, its title and the label of its one series, and redraws.
    void Chart(const std::vector<VueGraphe::Point>& donnees, const QString& chtTitle,
               const QString& colLabel);

    void cmbType_Click();
    void BoutonCouleurFond_Click();
    void BoutonCouleurTrait_Click();
    void BoutonCouleurBordure_Click();
    void Final_Click();

    // What closing the window does besides hiding it (the main window comes back).
    std::function<void()> fin;

    const ComptesAnnees& comptes() const { return comptes_; }
    const std::vector<VueGraphe::Point>& donnees() const { return donnees_; }
    VueGraphe::Fenetre fenetreLignes() const { return fenetre_; }
    QChart* graphe() const;
    // The last tooltip shown over a bar, a point or a slice.
    const QString& infobulle() const { return infobulle_; }
    VueGraphe::Rvb couleurFond() const { return VueGraphe::couleur(VueGraphe::Zone::Fond, compteurFond_); }
    VueGraphe::Rvb couleurTrait() const { return VueGraphe::couleur(VueGraphe::Zone::Trait, compteurTrait_); }
    VueGraphe::Rvb couleurBordure() const {
        return VueGraphe::couleur(VueGraphe::Zone::Bordure, compteurBordure_);
    }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void redessiner();
    void appliquerCouleurs();
    void montrerInfobulle(bool dessus, const VueGraphe::Point& point);

    QChartView* MSChart1_ = nullptr;
    QComboBox* cmbType_ = nullptr;
    QScrollBar* HScroll2_ = nullptr;
    QScrollBar* HScroll1_ = nullptr;
    QPushButton* BoutonCouleurFond_ = nullptr;
    QPushButton* BoutonCouleurTrait_ = nullptr;
    QPushButton* BoutonCouleurBordure_ = nullptr;
    QPushButton* Final_ = nullptr;

    QString RepertCourant_;
    ComptesAnnees comptes_;
    bool compte_ = false; // a count has given the rows
    VueGraphe::Fenetre fenetre_;
    std::vector<VueGraphe::Point> donnees_;
    QString titre_;
    QString infobulle_;
    QString libelleSerie_;
    int compteurFond_ = 0;
    int compteurTrait_ = 0;
    int compteurBordure_ = 0;
};
