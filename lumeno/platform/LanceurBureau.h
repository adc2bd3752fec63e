#pragma once

#include "Lanceur.h"

// The running program's launcher: programs through QProcess, documents and web addresses through
// the desktop's own handlers.
class LanceurBureau : public Lanceur {
public:
    bool demarrer(const QString& programme, const QStringList& arguments,
                  const QString& dossierTravail) override;
    bool ouvrir(const QString& documentOuAdresse) override;
    // Runs the desktop's opener (xdg-open) and reads how it ended: it ends with an error when no
    // program is set for the document, or when the one it started failed.
    bool ouvrirSuivi(const QString& documentOuAdresse, Echec echec) override;
};
