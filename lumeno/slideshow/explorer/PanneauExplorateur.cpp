/*
 * Builds and drives the explorer panel: a drive combo, a folder list and a file list stacked in
 * the given frame. Picking a drive, activating a folder or calling pointer all end in pointer.
 * pointer records the folder in dossier_ and refills both lists. A click on a file shows its
 * thumbnail or a type caption through the links, and a double-click hands the file's row to the
 * slideshow link. Each link is optional and checked before use.
 */
#include "PanneauExplorateur.h"

#include "CheminMiniature.h"
#include "FichiersExplorateur.h"
#include "ImageOrientee.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace {

const QString kParent = QStringLiteral("..");

// Volumes that hold files of the user, wherever they are mounted.
bool volumeReel(const QStorageInfo& v) {
    // File-system types of kernel and container pseudo-volumes, left out of the drive list.
    static const QStringList virtuels{"tmpfs",    "proc",    "sysfs",  "devtmpfs",  "overlay",
                                      "squashfs", "devpts",  "cgroup", "cgroup2",   "securityfs",
                                      "debugfs",  "tracefs", "mqueue", "fusectl",   "configfs",
                                      "pstore",   "bpf",     "autofs", "hugetlbfs", "nsfs"};
    return v.isValid() && v.isReady() && !virtuels.contains(QString::fromLatin1(v.fileSystemType()));
}

} // namespace

PanneauExplorateur::PanneauExplorateur(QGroupBox* cadre, LiensExplorateur liens, QObject* parent)
    : QObject(parent), cadre_(cadre), liens_(std::move(liens)), drive4_(new QComboBox(cadre)),
      dir4_(new QListWidget(cadre)), file4_(new QListWidget(cadre)) {
    drive4_->setObjectName(QStringLiteral("Drive4"));
    dir4_->setObjectName(QStringLiteral("Dir4"));
    file4_->setObjectName(QStringLiteral("File4"));
    file4_->setUniformItemSizes(true);
    dir4_->setUniformItemSizes(true);
    // The file list gets twice the folder list's stretch; the drive combo keeps its natural
    // height.
    auto* colonne = new QVBoxLayout(cadre_);
    colonne->setContentsMargins(2, 2, 2, 2);
    colonne->setSpacing(2);
    colonne->addWidget(drive4_);
    colonne->addWidget(dir4_, 1);
    colonne->addWidget(file4_, 2);
    remplirLecteurs();
    connect(drive4_, &QComboBox::activated, this, [this] { Drive4_Change(); });
    connect(dir4_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString nom = item->text();
        // ".." goes to the parent of the current folder; any other name is joined onto it.
        pointer(nom == kParent ? QFileInfo(dossier_).absolutePath() : QDir(dossier_).filePath(nom));
    });
    connect(file4_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { File4_Click(file4_->row(item)); });
    connect(file4_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { File4_DblClick(file4_->row(item)); });
    // Starts in the home folder, which also selects its volume in the combo.
    pointer(QDir::homePath());
}

void PanneauExplorateur::remplirLecteurs() {
    drive4_->clear();
    // A volume mounted twice appears once. "/" is put first when no listed volume has it, so the
    // combo is never empty.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (volumeReel(v) && drive4_->findText(v.rootPath()) < 0)
            drive4_->addItem(v.rootPath());
    if (drive4_->findText(QStringLiteral("/")) < 0)
        drive4_->insertItem(0, QStringLiteral("/"));
}

void PanneauExplorateur::pointer(const QString& dossier) {
    const QFileInfo info(dossier);
    // An empty path, or one that is not a folder, leaves the panel as it was.
    if (dossier.isEmpty() || !info.isDir())
        return;
    dossier_ = QDir::cleanPath(info.absoluteFilePath());
    const QString volume = QStorageInfo(dossier_).rootPath();
    const int i = drive4_->findText(volume);
    // A folder on a volume missing from the combo keeps the combo's previous choice.
    if (i >= 0)
        drive4_->setCurrentIndex(i);
    Dir4_Change();
}

void PanneauExplorateur::Drive4_Change() {
    pointer(drive4_->currentText());
}

void PanneauExplorateur::remplirDossiers() {
    dir4_->clear();
    dir4_->setToolTip(dossier_);
    // A root has no parent, so ".." is left out there.
    if (!QDir(dossier_).isRoot())
        dir4_->addItem(kParent);
    dir4_->addItems(FichiersExplorateur::sousDossiers(dossier_));
}

void PanneauExplorateur::Dir4_Change() {
    // The wait cursor is restored only after both lists are filled.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    remplirDossiers();
    file4_->clear();
    file4_->addItems(FichiersExplorateur::fichiers(dossier_));
    QApplication::restoreOverrideCursor();
}

void PanneauExplorateur::File4_Click(int index) {
    if (index < 0 || index >= file4_->count())
        return;
    // Without the ecranVisible link the click goes through; with it, nothing happens while the
    // search screen is hidden.
    if (liens_.ecranVisible && !liens_.ecranVisible())
        return;
    if (liens_.fichierChoisi)
        liens_.fichierChoisi();
    const QString nom = file4_->item(index)->text();
    // The last three characters serve as the extension, so "photo.jpg" gives "jpg" and the base
    // "photo".
    const QString extension = nom.right(3);
    const QString base = FichiersExplorateur::nomSansExtension(nom);
    const QString racine = liens_.racine ? liens_.racine() : QString();
    QString miniature;
    // With no catalogue root there is no thumbnail to look for. Otherwise the mirrored tree is
    // tried first, then Lumeno-Bin.
    if (!racine.isEmpty()) {
        const QString arbre = CheminMiniature::dansArborescence(racine, dossier_, base, extension);
        const QString corbeille = CheminMiniature::dansCorbeille(racine, base, extension);
        if (!arbre.isEmpty() && QFileInfo(arbre).isFile())
            miniature = arbre;
        else if (QFileInfo(corbeille).isFile())
            miniature = corbeille;
    }
    if (!miniature.isEmpty()) {
        if (liens_.Image2)
            liens_.Image2->setPixmap(QPixmap::fromImage(ImageOrientee::lire(miniature)));
        if (liens_.LabelImage2)
            liens_.LabelImage2->setText(QStringLiteral("Photo type : ") + extension);
        return;
    }
    // No thumbnail was found, so the preview is cleared and the caption names the type instead.
    if (liens_.Image2)
        liens_.Image2->clear();
    if (liens_.LabelImage2)
        liens_.LabelImage2->setText(FichiersExplorateur::libelleSansMiniature(extension));
}

void PanneauExplorateur::File4_DblClick(int index) {
    if (index < 0 || index >= file4_->count())
        return;
    if (liens_.diaporama)
        liens_.diaporama(index);
}
