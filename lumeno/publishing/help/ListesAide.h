#pragma once

#include <QComboBox>
#include <QListWidget>

// The drive, folder and file lists of the help screen.

// The mounted volumes that hold files, by their root path.
class ListeLecteursAide : public QComboBox {
    Q_OBJECT
public:
    explicit ListeLecteursAide(QWidget* parent = nullptr);
    // The volume that holds a path becomes the current one.
    void choisirPourChemin(const QString& chemin);

signals:
    void lecteurChoisi(const QString& racine);
};

// The current folder's parent ("..") and sub-folders; activating a line enters that folder.
class ListeDossiersAide : public QListWidget {
    Q_OBJECT
public:
    explicit ListeDossiersAide(QWidget* parent = nullptr);
    QString chemin() const { return chemin_; }
    // Goes to the folder when it can be listed; false leaves the list where it was.
    bool allerA(const QString& chemin);

signals:
    void cheminChange(const QString& chemin);

private:
    QString chemin_;
};

// The files of one folder, shown only (the list is disabled).
class ListeFichiersAide : public QListWidget {
    Q_OBJECT
public:
    explicit ListeFichiersAide(QWidget* parent = nullptr);
    void setDossier(const QString& dossier);
};
