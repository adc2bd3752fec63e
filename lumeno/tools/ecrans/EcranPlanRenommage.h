#pragma once

#include "ConduiteRenommage.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class ModelePlan;
class QLabel;
class QPushButton;
class QTreeView;

// The window that shows a bulk renaming before it runs: the tool and where it works, the count, every
// old and new name with the clashes marked and their reason, and the choice: "Renommer" (no clash),
// "Renommer sans les conflits" (every rename but the clashes) or "Annuler".
class EcranPlanRenommage : public QWidget {
    Q_OBJECT
public:
    explicit EcranPlanRenommage(QWidget* parent = nullptr);

    void montrer(const ApercuRenommage& apercu, std::function<void(ChoixPlan)> suite);
    // A plan waits for the user's answer.
    bool enAttente() const { return static_cast<bool>(suite_); }

    QTreeView* liste() const { return liste_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void choisir(ChoixPlan choix);
    void placer();

    ModelePlan* modele_;
    QLabel* titre_;
    QLabel* compte_;
    QTreeView* liste_;
    QPushButton* renommer_;
    QPushButton* sansConflits_;
    QPushButton* annuler_;
    std::function<void(ChoixPlan)> suite_;
};

// The plan service of the program: the window above, and the journal in the program folder.
class ServicePlanFenetre : public ServicePlan {
public:
    ServicePlanFenetre(EcranPlanRenommage* ecran, QString cheminJournal);
    void montrer(const ApercuRenommage& apercu, std::function<void(ChoixPlan)> suite) override;
    QString cheminJournal() const override { return journal_; }

private:
    QPointer<QWidget> ecran_;
    QString journal_;
};
