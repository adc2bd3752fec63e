#pragma once

#include <PlanExif.h>

#include <QWidget>

#include <functional>

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;

// The renamer's plan before any file moves: the count, every old → new name with the refusals and
// clashes and their reason, and the choice: "Renommer" (no clash), "Renommer sans les conflits" or
// "Annuler". The list is a model view, so 20 000 names show at once.
class FenetrePlanExif : public QWidget {
    Q_OBJECT
public:
    explicit FenetrePlanExif(QWidget* parent = nullptr);

    // The answer is true to rename (clashes skipped), false to cancel; closing the window cancels.
    void montrer(const PlanExif& plan, std::function<void(bool)> suite);

    static QString ligne(const EntreePlanExif& entree);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void repondre(bool accepte);

    QLabel* compte_;
    QListView* liste_;
    QStringListModel* modele_;
    QPushButton* renommer_;
    QPushButton* sansConflits_;
    QPushButton* annuler_;
    std::function<void(bool)> suite_;
};
