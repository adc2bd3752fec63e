/*
 * Stands in for the launcher by recording each program start and each opening, and answering with
 * reussite without starting anything. ouvrirSuivi goes through ouvrir, so a refused opening is
 * still recorded and never reports a later failure. Portee installs a fresh recorder and restores
 * the previous launcher when it ends.
 */
#include "LanceurEnregistreur.h"

#include <QTimer>

bool LanceurEnregistreur::demarrer(const QString& programme, const QStringList& arguments,
                                   const QString& dossierTravail) {
    demarrages.append({programme, arguments, dossierTravail});
    return reussite;
}

bool LanceurEnregistreur::ouvrir(const QString& documentOuAdresse) {
    ouvertures.append(documentOuAdresse);
    return reussite;
}

bool LanceurEnregistreur::ouvrirSuivi(const QString& documentOuAdresse, Echec echec) {
    if (!ouvrir(documentOuAdresse))
        return false;
    if (!echecDiffere.isEmpty() && echec)
        QTimer::singleShot(0, [echec, raison = echecDiffere] { echec(raison); });
    return true;
}

LanceurEnregistreur::Portee::Portee()
    : lanceur_(std::make_shared<LanceurEnregistreur>()), precedent_(Lanceur::installer(lanceur_)) {}

LanceurEnregistreur::Portee::~Portee() {
    Lanceur::installer(precedent_);
}
