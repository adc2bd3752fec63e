#pragma once

#include <QString>
#include <QtGlobal>

// The first step of a safe replace: the new version of a file is written into a temporary file beside
// it (same folder, hidden, the short fixed-form name of EcritureProtegee, created exclusively, with the
// target's permission bits), and its write-back to the disk is started. The target is not touched until the
// second step (GroupeRemplacements) has made the temporary durable and renamed it over the target. Destroyed
// or abandoned before that, it removes its temporary: the target stays as it was.
class RemplacementFichier {
public:
    // Resolves a symbolic link, so that the link stays and its target gets the new version.
    explicit RemplacementFichier(const QString& cible);
    ~RemplacementFichier();
    RemplacementFichier(RemplacementFichier&& autre) noexcept;
    RemplacementFichier& operator=(RemplacementFichier&& autre) noexcept;
    RemplacementFichier(const RemplacementFichier&) = delete;
    RemplacementFichier& operator=(const RemplacementFichier&) = delete;

    // Creates the temporary file. False with the system's reason in *erreur when the folder is missing
    // or not writable.
    bool ouvrir(QString* erreur);
    // Appends bytes; false with the reason (a full disk, a size limit) when they are not all written.
    bool ecrire(const char* octets, qint64 longueur, QString* erreur);
    // Appends longueur bytes of the open file source from position on. The kernel copies them from
    // file to file where it can, without bringing them through this process.
    bool copier(int source, qint64 position, qint64 longueur, QString* erreur);
    // Every byte is written: the write-back of the temporary to the disk starts now, while the caller
    // goes on with other work.
    bool terminer(QString* erreur);

    // The second step, through GroupeRemplacements: waits until the temporary is on the disk with
    // the given sync function (fdatasync), then renames it over the target.
    bool rendreDurable(int (*synchroniser)(int), QString* erreur);
    bool remplacer(QString* erreur);
    // Closes and removes the temporary (nothing happens once replaced).
    void abandonner();

    const QString& cible() const { return cible_; }
    const QString& temporaire() const { return temporaire_; }
    bool ouvert() const { return descripteur_ >= 0; }

private:
    void fermer();

    QString cible_;
    QString temporaire_;
    int descripteur_ = -1;
};
