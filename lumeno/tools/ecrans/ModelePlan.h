#pragma once

#include "ConduiteRenommage.h"

#include <QAbstractTableModel>

// The rows of a renaming plan for a list view: the clashes first, then every rename, folder, old
// name, new name and the reason of a clash. Rows come in slices as the user scrolls, so that a plan of
// tens of thousands of names shows at once.
class ModelePlan : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonne { Dossier, Actuel, Nouveau, Conflit, NombreColonnes };
    static constexpr int kTranche = 500;

    explicit ModelePlan(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void definir(const ApercuRenommage& apercu);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    qsizetype total() const { return lignes_.size(); }

private:
    struct Ligne {
        const Renommage* renommage;
        const RenommageRefuse* refus; // null: no clash
    };
    ApercuRenommage apercu_;
    QList<Ligne> lignes_;
    int montrees_ = 0;
};
