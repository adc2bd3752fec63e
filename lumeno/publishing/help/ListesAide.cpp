/*
 * Three widgets for browsing on the help screen: a combo of mounted volumes, a folder list that
 * walks into sub-folders and keeps the current path, and a file list that only shows. They share
 * no state and are joined only through their signals and the path strings that callers pass in.
 */
#include "ListesAide.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// Pseudo and image file systems hold no user's folders.
bool estPseudo(const QByteArray& type) {
    // Type names are compared exactly, so any type not listed is shown.
    static const QList<QByteArray> pseudo{"tmpfs", "proc", "sysfs", "devtmpfs", "overlay", "squashfs",
                                          "devpts", "cgroup", "cgroup2", "mqueue", "debugfs", "tracefs"};
    return pseudo.contains(type);
}

} // namespace

ListeLecteursAide::ListeLecteursAide(QWidget* parent) : QComboBox(parent) {
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !estPseudo(v.fileSystemType()))
            addItem(v.rootPath());
    // The root "/" goes first when no volume reported it, so the combo always offers it.
    if (findText(QStringLiteral("/")) < 0)
        insertItem(0, QStringLiteral("/"));
    connect(this, &QComboBox::textActivated, this, &ListeLecteursAide::lecteurChoisi);
}

void ListeLecteursAide::choisirPourChemin(const QString& chemin) {
    // An empty root means no volume was found for the path, and the current choice stays.
    const QString racine = QStorageInfo(chemin).rootPath();
    if (racine.isEmpty())
        return;
    // A volume left out at construction, such as one of a pseudo type, is added so setCurrentText
    // can select it.
    if (findText(racine) < 0)
        addItem(racine);
    setCurrentText(racine);
}

ListeDossiersAide::ListeDossiersAide(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { allerA(QDir::cleanPath(QDir(chemin_).filePath(item->text()))); });
}

bool ListeDossiersAide::allerA(const QString& chemin) {
    const QDir d(chemin);
    if (!d.exists() || !QFileInfo(chemin).isReadable())
        return false;
    // Stored absolute, so later joins start from a full path.
    chemin_ = d.absolutePath();
    clear();
    // The root gets no ".." line.
    if (!d.isRoot())
        addItem(QStringLiteral(".."));
    addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    emit cheminChange(chemin_);
    return true;
}

ListeFichiersAide::ListeFichiersAide(QWidget* parent) : QListWidget(parent) {
    setEnabled(false);
}

void ListeFichiersAide::setDossier(const QString& dossier) {
    clear();
    addItems(QDir(dossier).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}
