/*
 * A folder browser: the bold head item is the current folder, then ".." unless that folder is a
 * root, then its subfolders sorted by name ignoring case, each item holding its full path under
 * roleChemin. Activating an item moves there through allerA, which refuses folders that cannot be
 * listed.
 */
#include "ListeDossiers.h"

#include <QDir>
#include <QFileInfo>

namespace {
constexpr int roleChemin = Qt::UserRole + 1;

QString propre(const QString& chemin) {
    const QString c = QDir::cleanPath(chemin);
    return c.isEmpty() ? QStringLiteral("/") : c;
}

// Listing a folder's entries needs read rights, and entering it needs execute rights.
bool lisible(const QString& chemin) {
    const QFileInfo info(chemin);
    return info.isDir() && info.isReadable() && info.isExecutable();
}
} // namespace

ListeDossiers::ListeDossiers(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString cible = item->data(roleChemin).toString();
        // Activating the head item, whose path equals chemin_, does nothing.
        if (!cible.isEmpty() && cible != chemin_) {
            allerA(cible);
        }
    });
}

void ListeDossiers::setChemin(const QString& chemin) {
    const QString nouveau = propre(chemin);
    const bool change = nouveau != chemin_;
    chemin_ = nouveau;
    // An unreadable path is still taken; the head then says "(indisponible)" and no entries
    // follow.
    disponible_ = lisible(chemin_);
    remplir();
    if (change) {
        emit cheminChange(chemin_);
    }
}

bool ListeDossiers::allerA(const QString& chemin) {
    if (!lisible(chemin)) {
        return false;
    }
    setChemin(chemin);
    return true;
}

void ListeDossiers::remplir() {
    clear();
    auto* tete =
        new QListWidgetItem(disponible_ ? chemin_ : chemin_ + QStringLiteral("  (indisponible)"), this);
    tete->setData(roleChemin, chemin_);
    QFont gras = tete->font();
    gras.setBold(true);
    tete->setFont(gras);
    if (!disponible_) {
        return;
    }
    const QDir dossier(chemin_);
    if (!dossier.isRoot()) {
        auto* parent = new QListWidgetItem(QStringLiteral(".."), this);
        // For "/home/a" this gives "/home".
        parent->setData(roleChemin, QFileInfo(chemin_).absolutePath());
    }
    const QFileInfoList sous = dossier.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : sous) {
        auto* item = new QListWidgetItem(QStringLiteral("  ") + info.fileName(), this);
        item->setData(roleChemin, info.absoluteFilePath());
    }
}
