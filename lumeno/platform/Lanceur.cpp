/*
 * Keeps the launcher in force in one static shared pointer, starting with a QProcess-based one.
 * installer swaps it and hands back the previous one, so tests can restore it.
 */
#include "Lanceur.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

// The core's own service: programs through QProcess, documents through xdg-open. The window
// library installs one that uses QDesktopServices.
class LanceurSysteme : public Lanceur {
public:
    bool demarrer(const QString& programme, const QStringList& arguments,
                  const QString& dossierTravail) override {
        return QProcess::startDetached(programme, arguments, dossierTravail);
    }
    bool ouvrir(const QString& documentOuAdresse) override {
        return QProcess::startDetached(QStringLiteral("xdg-open"), {documentOuAdresse});
    }
};

std::shared_ptr<Lanceur>& instance() {
    static std::shared_ptr<Lanceur> l = std::make_shared<LanceurSysteme>();
    return l;
}

} // namespace

// The base version cannot learn of a later failure: it only opens, and it never calls echec.
bool Lanceur::ouvrirSuivi(const QString& documentOuAdresse, Echec) {
    return ouvrir(documentOuAdresse);
}

Lanceur& Lanceur::courant() {
    return *instance();
}

std::shared_ptr<Lanceur> Lanceur::installer(std::shared_ptr<Lanceur> lanceur) {
    auto ancien = instance();
    // A null argument puts back a fresh default launcher, so courant never dereferences null.
    instance() = lanceur ? std::move(lanceur) : std::make_shared<LanceurSysteme>();
    return ancien;
}
