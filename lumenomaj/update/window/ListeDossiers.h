#pragma once

#include <QListWidget>
#include <QString>

// A folder list: the parent entry "..", then the sub-folders of the current folder. Activating an
// entry goes into it; every change of folder is signalled.
class ListeDossiers : public QListWidget {
    Q_OBJECT
public:
    explicit ListeDossiers(QWidget* parent = nullptr);

    const QString& dossier() const { return dossier_; }
    // Goes to the folder (an unreadable one is ignored) and signals the change.
    void setDossier(const QString& dossier);

signals:
    void dossierChange(const QString& dossier);

private:
    QString dossier_;
};

// The files of a folder that match a pattern, shown only (the list is disabled).
class ListeFichiers : public QListWidget {
    Q_OBJECT
public:
    explicit ListeFichiers(QWidget* parent = nullptr);
    void montrer(const QString& dossier, const QString& motif);
    const QString& dossier() const { return dossier_; }

private:
    QString dossier_;
};
