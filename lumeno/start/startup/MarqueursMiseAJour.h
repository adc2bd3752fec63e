#pragma once

#include <QString>
#include <QStringList>

// The files an update leaves in the program folder for the main program to finish with, and the
// one rule by which a start decides what an update that was cut needs: every marker is a regular
// file or the update stops; the update log says how far LumenoMaj got.
namespace MarqueursMiseAJour {

enum class Remplacement { Fait, Manquant, Echec };

// Puts LumenoMajExe.tmp in place of LumenoMaj: copied to a temporary name beside it, given the mode
// of the LumenoMaj it replaces and kept executable, then renamed over it, so a failed copy never
// leaves a broken LumenoMaj. The .tmp file stays.
Remplacement remplacerUtilitaire(const QString& dossierProgramme, QString* erreur = nullptr);

// Clears the download marker: the file named on its first line is deleted only when it is a regular
// file named like the update archive (its published checksum beside it goes too); the marker itself
// is deleted in every case. Returns true when the archive was deleted.
bool nettoyerTelechargement(const QString& dossierProgramme);

// The name of a downloaded update archive.
bool estArchiveMiseAJour(const QString& nomFichier);

// True for a regular file that is not a link: the only form a marker written by the programs has.
bool fichierOrdinaire(const QString& chemin);

// Where an update stands when the main program starts, marker 2 and markers 3 with 1 aside (the
// intermediate phase handles them).
enum class Etat {
    Aucune,            // no update requested
    MarqueurInvalide,  // a marker is a folder, a link or a special file: the update stops
    EnCours,           // LumenoMaj holds the update's lock: it is running now
    Phase1Interrompue, // requested, but phase 1 never reached its end
    Phase2Interrompue, // phase 1 ended, phase 2 began and never reached its end
    Terminee,          // the log ends as a finished update's does: the normal start shows it
};

struct Situation {
    Etat etat = Etat::Aucune;
    QString marqueur; // with MarqueurInvalide: the odd marker's path
};

// Reads the markers, the lock and the update log (a log older than the request belongs to an
// earlier update and says nothing of this one).
Situation situation(const QString& dossierProgramme);

// The message of an update stopped by a marker that is not a regular file.
QString texteMarqueurInvalide(const QString& marqueur);

// Ends an update that cannot go on: the reason goes to the update log as an error and the markers
// 1, 2 and 3 are deleted when they are files, so that neither program takes the update up again.
void arreter(const QString& dossierProgramme, const QString& raison);

// The leftovers of a cut update, by their names in their known places: temporary copies of program
// files ("*.maj-copie", "LumenoMaj.nouveau", "Lumeno1.mdb.copie") in the program folder and the
// screen saver's folder, folders an archive was unpacked into ("Lumeno-maj-*") in the cache, part
// files of a download, and a lock left by a killed LumenoMaj. Only called when no update is
// running. Returns what was removed.
QStringList nettoyerRestes(const QString& dossierProgramme, const QString& dossierVeille,
                           const QString& dossierCache, const QString& dossierTelechargement);

// The hand-overs from Lumeno to LumenoMaj in one chain of starts, carried in the environment (the
// programs inherit it from each other): a hand-over asked twice means a loop, and is refused.
bool autoriserRelance(const QString& etape);
// Forgets the chain: an update asked later by the user starts a new one.
void oublierRelances();

} // namespace MarqueursMiseAJour
