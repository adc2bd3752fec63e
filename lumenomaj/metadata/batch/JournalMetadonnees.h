#pragma once

#include <QFile>
#include <QString>

// The log of one metadata job (the window or a folder job): the photos left unread or unsaved and
// the end messages, in LumenoMaj-Exif.Log of the program folder. Each job starts it afresh, so it
// never grows past one job, and lines are appended to the open file (the update log Lumeno.Log
// belongs to the update phases alone).
class JournalMetadonnees {
public:
    static inline const QString kNomFichier = QStringLiteral("LumenoMaj-Exif.Log");

    // Starts a new log in the program folder. A log that cannot be written is not worth stopping a
    // job for: the lines are then lost, the labels of the window still show them.
    explicit JournalMetadonnees(const QString& dossierProgramme);

    const QString& chemin() const { return chemin_; }
    void ecrire(const QString& ligne);

private:
    QString chemin_;
    QFile fichier_;
};
