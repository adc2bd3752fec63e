#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;

// What the explorer panel does around it.
struct LiensExplorateur {
    QPointer<QLabel> Image2;                     // the search screen's preview
    QPointer<QLabel> LabelImage2;                // and its caption
    std::function<QString()> racine;             // the first catalogue root (thumbnails)
    std::function<bool()> ecranVisible;          // the search screen is shown
    std::function<void()> fichierChoisi;         // a click: the next start plays this folder
    std::function<void(int position)> diaporama; // a double-click: the folder's slideshow from this file
};

// The explorer panel Dir4Frame: the drive list Drive4, the folder list Dir4 (".." then the
// sub-folders) and the file list File4, with the preview of the clicked file.
class PanneauExplorateur : public QObject {
    Q_OBJECT
public:
    PanneauExplorateur(QGroupBox* cadre, LiensExplorateur liens, QObject* parent = nullptr);

    // Points the panel at a folder (its drive chosen too).
    void pointer(const QString& dossier);
    QString dossier() const { return dossier_; }
    QListWidget* File4() const { return file4_; }

    void Drive4_Change();
    void Dir4_Change();
    void File4_Click(int index);
    void File4_DblClick(int index);

private:
    void remplirLecteurs();
    void remplirDossiers();

    QGroupBox* cadre_;
    LiensExplorateur liens_;
    QString dossier_;
    QComboBox* drive4_;
    QListWidget* dir4_;
    QListWidget* file4_;
};
