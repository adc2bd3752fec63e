#pragma once

#include <QString>
#include <QStringList>

// The desktop's own records of the main program: the launcher on the user's desktop, and the
// application entry that puts Lumeno into the "Open with" list of JPEG photos. Every file is written
// through a temporary name; nothing is written outside the folders given.
namespace DeclarationsBureau {

inline const QString kNomLanceur = QStringLiteral("Lumeno.desktop");     // on the desktop
inline const QString kNomApplication = QStringLiteral("lumeno.desktop"); // under applications/
// The icon that `cmake --install` lays out in the program folder, beside the programs.
inline const QString kIcone = QStringLiteral("share/icons/hicolor/scalable/apps/lumeno.svg");

// One argument of an Exec line: quoted, with the characters the format reserves escaped.
QString argumentExec(const QString& argument);

// The lines of a .desktop file that starts the program of the program folder in that folder, with the
// program folder's icon. avecFichier adds the file argument (%f) and the JPEG type. The same lines are
// what `cmake --install` lays out as share/applications/lumeno.desktop.
QStringList lanceur(const QString& dossierProgramme, const QString& description, bool avecFichier);

// The desktop shortcut: the text the update logs ("Création d'un raccourci dans …", "Un raccourci est
// déjà installé …", or an error in French).
QString creerRaccourci(const QString& dossierProgramme, const QString& dossierBureau);

// The desktop folder of the user (XDG), as the desktop names it.
QString dossierBureau();

struct Issue {
    bool ok = false;
    bool dejaFait = false;
    QString texte; // the file written, or the error
};

// applications/lumeno.desktop under the data folder (XDG_DATA_HOME), with MimeType=image/jpeg.
Issue declarerApplication(const QString& dossierProgramme, const QString& dossierDonnees);

// Adds lumeno.desktop to the image/jpeg line of [Added Associations] in mimeapps.list of the
// configuration folder (XDG_CONFIG_HOME), keeping every other line; the default viewer is never
// changed.
Issue ajouterOuvrirAvec(const QString& dossierConfiguration);

} // namespace DeclarationsBureau
