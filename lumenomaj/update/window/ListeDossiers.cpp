/*
 * Fills two list widgets from the file system: ListeDossiers shows ".." and the name-sorted
 * sub-folders of its folder and moves into an activated entry, while ListeFichiers lists one
 * folder's files that match a pattern.
 */
#include "ListeDossiers.h"

#include <QDir>
#include <QFileInfo>

ListeDossiers::ListeDossiers(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString nom = item->text();
        // The entry name is joined to the current folder and cleanPath folds "..", so activating
        // ".." climbs one level.
        setDossier(QDir::cleanPath(QDir(dossier_).filePath(nom)));
    });
}

void ListeDossiers::setDossier(const QString& dossier) {
    const QDir d(dossier);
    if (!d.exists() || !QFileInfo(dossier).isReadable())
        return;
    dossier_ = d.absolutePath();
    clear();
    if (!d.isRoot())
        addItem(QStringLiteral(".."));
    addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    emit dossierChange(dossier_);
}

ListeFichiers::ListeFichiers(QWidget* parent) : QListWidget(parent) {
    setEnabled(false);
}

void ListeFichiers::montrer(const QString& dossier, const QString& motif) {
    dossier_ = dossier;
    clear();
    addItems(QDir(dossier).entryList({motif}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}
