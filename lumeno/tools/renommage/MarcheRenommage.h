#pragma once

#include "JournalRenommage.h"
#include "PlanRenommage.h"

#include <QSet>
#include <QString>

#include <vector>

// Runs the moves of a walk, each one written in the journal, and takes up a walk that a crash cut.
namespace MarcheRenommage {

// Where the journal goes and the name of the tool, shown when the walk is taken up or undone.
struct Journal {
    QString chemin;
    QString outil;
};

// The renames of a checked plan; sources whose name another rename wants go through a temporary
// name first: attendues gives, for each rename, the rename whose old path is its new path (negative:
// none). Without a journal path the walk runs unrecorded.
BilanRenommage executer(const QList<Renommage>& renommages, const std::vector<qsizetype>& attendues,
                        PlanRenommage::SiEchec siEchec, const Journal& journal,
                        QString* erreurJournal = nullptr);

// A walk the journal shows unfinished (the program was stopped in the middle).
struct Interrompu {
    QString outil;
    qsizetype faits = 0;     // moves already made
    qsizetype restants = 0;  // moves still to make
    bool annulation = false; // it was being undone
};
std::optional<Interrompu> interrompu(const QString& cheminJournal);

enum class Reprise { Terminer, Defaire };
struct BilanReprise {
    bool fait = false;          // the journal was read and closed
    qsizetype renommes = 0;     // files at their new name (Terminer) or given back (Defaire)
    QList<Renommage> nonRepris; // files that could not be moved where the choice wanted them
    QString erreur;
};
BilanReprise reprendre(const QString& cheminJournal, Reprise reprise);

// The renames that give back the names the last closed walk changed: the present path of each file
// and its old path. Empty when there is no closed walk, or it changed nothing.
struct Annulation {
    QString outil;
    QList<Renommage> renommages;
};
std::optional<Annulation> annulationDerniere(const QString& cheminJournal);

// Called around each move, for the crash test: before the move (fait false), and after it, before
// it is written in the journal (fait true).
using CrochetEssai = void (*)(qsizetype numero, bool fait);
void installerCrochetEssai(CrochetEssai crochet);

} // namespace MarcheRenommage
