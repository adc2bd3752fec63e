/*
 * Turns a renaming preview into table rows. definir first copies the preview, then builds lignes_
 * as pointers into that copy: every refused rename first, then each accepted rename whose source
 * has no refusal. Those pointers stay valid only until the next definir. The view gets the rows in
 * slices of kTranche: rowCount reports only the rows shown so far, and fetchMore adds the next
 * slice when the view asks for it.
 */
#include "ModelePlan.h"

#include <QBrush>
#include <QColor>
#include <QDir>
#include <QHash>

namespace {

// Returns the text after the last '/', or the whole path if it has none; "a/b/c.jpg" gives
// "c.jpg".
QStringView nom(const QString& chemin) {
    return QStringView(chemin).mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
}

// Returns the text before the last '/'; "a/b/c.jpg" gives "a/b". A path with no '/', or with '/'
// only at index 0, gives "/".
QStringView dossier(const QString& chemin) {
    const qsizetype i = chemin.lastIndexOf(QLatin1Char('/'));
    return i <= 0 ? QStringView(u"/") : QStringView(chemin).left(i);
}

} // namespace

void ModelePlan::definir(const ApercuRenommage& apercu) {
    beginResetModel();
    // Copied before any pointer is taken, so every row points into apercu_ and not into the
    // caller's lists.
    apercu_ = apercu;
    lignes_.clear();
    lignes_.reserve(apercu_.renommages.size() + apercu_.refus.size());
    QHash<QString, const RenommageRefuse*> refusParSource;
    for (const RenommageRefuse& r : std::as_const(apercu_.refus)) {
        // A source refused twice keeps only its last entry in the map, but each refusal still gets
        // its own row.
        refusParSource.insert(r.renommage.ancien, &r);
        lignes_.append({&r.renommage, &r});
    }
    // A rename whose old path has a refusal is not listed a second time.
    for (const Renommage& r : std::as_const(apercu_.renommages))
        if (refusParSource.isEmpty() || !refusParSource.contains(r.ancien))
            lignes_.append({&r, nullptr});
    // First slice: with 1200 rows, 500 are shown.
    montrees_ = int(qMin<qsizetype>(lignes_.size(), kTranche));
    endResetModel();
}

int ModelePlan::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : montrees_;
}

int ModelePlan::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NombreColonnes;
}

bool ModelePlan::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && montrees_ < lignes_.size();
}

void ModelePlan::fetchMore(const QModelIndex& parent) {
    if (parent.isValid())
        return;
    // Next slice: with 1200 rows and 500 shown, 500 more are added; the following call adds the
    // last 200.
    const int encore = int(qMin<qsizetype>(lignes_.size() - montrees_, kTranche));
    if (encore <= 0)
        return;
    beginInsertRows({}, montrees_, montrees_ + encore - 1);
    montrees_ += encore;
    endInsertRows();
}

QVariant ModelePlan::data(const QModelIndex& index, int role) const {
    // Rows past montrees_ have not been fetched yet and return no data.
    if (!index.isValid() || index.row() >= montrees_)
        return {};
    const Ligne& l = lignes_[index.row()];
    // The tooltip repeats the cell text, so a long path can be read in full.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        switch (index.column()) {
        case Dossier:
            return QDir::toNativeSeparators(dossier(l.renommage->ancien).toString());
        case Actuel:
            return nom(l.renommage->ancien).toString();
        case Nouveau:
            return nom(l.renommage->nouveau).toString();
        case Conflit:
            return l.refus ? l.refus->detail : QString();
        default:
            return {};
        }
    }
    // Every column of a refused row is drawn in dark red.
    if (role == Qt::ForegroundRole && l.refus)
        return QBrush(QColor(0xb0, 0x00, 0x20));
    return {};
}

QVariant ModelePlan::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Dossier:
        return QStringLiteral("Dossier");
    case Actuel:
        return QStringLiteral("Nom actuel");
    case Nouveau:
        return QStringLiteral("Nouveau nom");
    case Conflit:
        return QStringLiteral("Conflit");
    default:
        return {};
    }
}
