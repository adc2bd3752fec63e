#pragma once

#include <QList>
#include <QString>

#include <utility>

// The journal of a renaming walk in the program folder: the moves are on the disk (synced) before
// the first one is made, each move is recorded once made, and a last line closes it. A journal
// found unclosed at start belongs to a walk that was killed: it is finished or undone from the disk
// state, so a move made and not yet recorded is found as well. The walk needs no temporary name: a
// photo only ever moves to a dated name that was free when the plan was made.
class JournalRenommageExif {
public:
    static QString nomFichier() { return QStringLiteral("LumenoMaj-Renommage.journal"); }

    explicit JournalRenommageExif(QString chemin) : chemin_(std::move(chemin)) {}
    ~JournalRenommageExif();

    // Writes the plan (full paths, old then new) and syncs it; false with a French reason on failure.
    bool ouvrir(const QList<std::pair<QString, QString>>& deplacements, QString* raison);
    bool noterFait(int index);
    bool fermer();

private:
    bool ajouter(const QByteArray& ligne);
    QString chemin_;
    int fd_ = -1;
};

namespace RepriseRenommageExif {

struct Etat {
    bool inacheve = false;
    QList<std::pair<QString, QString>> deplacements;
    int faits = 0; // moves found made on the disk
};

Etat lire(const QString& chemin);
// Makes the moves left, or moves back those made; then closes the journal. Returns the moves that
// could not be made (a name taken meanwhile), each as a French line.
QStringList terminer(const QString& chemin);
QStringList annuler(const QString& chemin);

// At start: an unclosed journal is reported through the message service, which chooses "Oui" to
// finish the walk or "Non" to undo it.
void reprendreAuDemarrage(const QString& dossierProgramme);

} // namespace RepriseRenommageExif
