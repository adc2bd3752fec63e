/*
 * Starts programs detached and opens files or web addresses through QDesktopServices. A followed
 * opening runs xdg-open as a child process and turns its exit into a French reason for the
 * callback.
 */
#include "LanceurBureau.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

bool LanceurBureau::demarrer(const QString& programme, const QStringList& arguments,
                             const QString& dossierTravail) {
    return QProcess::startDetached(programme, arguments, dossierTravail);
}

bool LanceurBureau::ouvrir(const QString& documentOuAdresse) {
    // An existing path becomes a file URL, so a local name is never read as a web address.
    const QUrl url = QFileInfo::exists(documentOuAdresse) ? QUrl::fromLocalFile(documentOuAdresse)
                                                          : QUrl::fromUserInput(documentOuAdresse);
    return QDesktopServices::openUrl(url);
}

bool LanceurBureau::ouvrirSuivi(const QString& documentOuAdresse, Echec echec) {
    auto* ouvreur = new QProcess;
    ouvreur->setProgram(QStringLiteral("xdg-open"));
    ouvreur->setArguments({documentOuAdresse});
    // The program it starts may write as long as it runs: nobody reads its output.
    ouvreur->setStandardOutputFile(QProcess::nullDevice());
    ouvreur->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(
        ouvreur, &QProcess::finished, ouvreur, [ouvreur, echec](int code, QProcess::ExitStatus etat) {
            // A crash or any nonzero exit is a failure; exit code 3 is reported as no program for
            // the document, and any other code is quoted.
            if ((etat != QProcess::NormalExit || code != 0) && echec)
                echec(code == 3 ? QStringLiteral("aucun programme n'ouvre ce genre de document.")
                                : QStringLiteral("le programme qui l'ouvre a échoué (code %1).").arg(code));
            ouvreur->deleteLater();
        });
    ouvreur->start();
    // A process that fails to start never emits finished, so it would never delete itself; it is
    // deleted here.
    if (!ouvreur->waitForStarted()) {
        delete ouvreur;
        return false;
    }
    return true;
}
