#pragma once

#include <QString>
#include <QStringList>

// The modes of the help and installation screen, by the number the menus set.
namespace ModeAide {
inline constexpr int Aucun = 0;
inline constexpr int Aide = 1;
inline constexpr int Version = 2;
inline constexpr int EnregistrerSous = 3;
inline constexpr int InstallationFichier = 4;
inline constexpr int MiseAJourWeb = 5;
inline constexpr int Export = 6;
inline constexpr int VeilleOuReparation = 7;
inline constexpr int RenommerDateCreation = 8;
} // namespace ModeAide

// What the help, version and installation texts are made of.
struct SourcesAide {
    QString version;          // the program's version text
    QString dossierProgramme; // where Lumeno.Log and Lumeno2.dfi are read
    bool dfiTrouve = false;   // Lumeno2.dfi was in the program folder at start-up
};

namespace TexteAide {

inline const QString kSiteWeb = QStringLiteral("https://lumeno.fr");
inline const QString kContact = QStringLiteral("contact@lumeno.fr");

// At most this many lines of the update log are shown: the last ones, after a line saying so.
inline constexpr int kLignesJournalMaxi = 2000;

// The "Raccourcis clavier" section: a title line, then one indented line a key.
QString raccourcis();

// The text of the help (1), version (2) and install-from-a-folder (4) modes: paragraphs followed by
// CR LF CR LF (the help adds the keys after its three), then the update log, then the mode's own paragraphs.
// A file that cannot be read ends the text with what was built so far.
QString construire(int mode, const SourcesAide& sources);

// The lines of a long log cut to its last lignesMaxi lines, after one line telling how many were left out.
QStringList derniereslignes(const QStringList& lignes, int lignesMaxi = kLignesJournalMaxi);

} // namespace TexteAide
