/*
 * Prepares the hand-off to the LumenoMaj updater. It builds the list of files the update replaces
 * and adds the owner's write permission to those that exist. It then writes the marker
 * LumenoLog1.tmp in the program folder. LumenoMaj is started by a separate call, lancer, and the
 * marker must already be written by then.
 */
#include "DemandeMiseAJour.h"

#include "Boite.h"
#include "CommandesLumenoMaj.h"
#include "TexteFichier.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Joins without doubling the separator: "/opt/lumeno/" and "/opt/lumeno" both give
// "/opt/lumeno/Lumeno1.mdb", and an empty folder gives "/Lumeno1.mdb".
QString dansDossier(const QString& dossier, const QString& nom) {
    return dossier.endsWith(QLatin1Char('/')) ? dossier + nom : dossier + QLatin1Char('/') + nom;
}

} // namespace

namespace DemandeMiseAJour {

// Paths are built whether or not the files exist, because rendreModifiables skips the missing
// ones. The list always holds eight paths, and only the utility's name depends on the platform.
QStringList fichiersARendreModifiables(const QString& dossierProgramme, const QString& dossierSysteme) {
    QStringList fichiers;
#ifdef Q_OS_WIN
    const QString utilitaire = QStringLiteral("LumenoMaj.exe");
#else
    const QString utilitaire = QStringLiteral("LumenoMaj");
#endif
    for (const QString& nom : {utilitaire, QStringLiteral("Lumeno2.mdb"), QStringLiteral("Lumeno1.mdb"),
                               QStringLiteral("Lumeno1.txt"), QStringLiteral("Lumeno2.txt"),
                               QStringLiteral("Lumeno4.ini"), QStringLiteral("Lumeno2.dfi")})
        fichiers << dansDossier(dossierProgramme, nom);
    fichiers << dansDossier(dossierSysteme, QStringLiteral("Lumeno.scr"));
    return fichiers;
}

// Qt's generic configuration folder with "/lumeno" appended; on Linux this is usually
// ~/.config/lumeno.
QString dossierSystemeParDefaut() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lumeno");
}

QStringList rendreModifiables(const QStringList& fichiers) {
    QStringList restes;
    for (const QString& f : fichiers) {
        if (!QFileInfo::exists(f))
            continue;
        // Only the owner's write bit is added, and every other permission bit is kept as it was.
        const QFileDevice::Permissions p = QFile::permissions(f);
        if (!(p & QFileDevice::WriteOwner))
            QFile::setPermissions(f, p | QFileDevice::WriteOwner);
        // The result of setPermissions is not checked. The permissions are read again instead, and
        // a file still lacking the bit goes into the returned list.
        if (!(QFile::permissions(f) & QFileDevice::WriteOwner))
            restes << f;
    }
    return restes;
}

// Surrounding blanks are dropped and exactly one slash is ensured: " monsite " and "monsite/" both
// give "monsite/Telechar/". A blank site gives an empty string, which demander then leaves out of
// the marker.
QString adresseTelechargement(const QString& site) {
    const QString s = site.trimmed();
    if (s.isEmpty())
        return {};
    return (s.endsWith(QLatin1Char('/')) ? s : s + QLatin1Char('/')) + QStringLiteral("Telechar/");
}

bool demander(const QString& dossierProgramme, const QString& source, const QString& dossierSysteme,
              const QString& adresse) {
    // The returned list of files that are still read-only is not used here.
    rendreModifiables(fichiersARendreModifiables(dossierProgramme, dossierSysteme));
    const QString marqueur = dansDossier(dossierProgramme, QStringLiteral("LumenoLog1.tmp"));
    QString erreur;
    // The source goes on the first line, and the address goes on a second line only when it is
    // given.
    QStringList lignes{source};
    if (!adresse.isEmpty())
        lignes << adresse;
    // On failure the dialog quotes the marker path and the error text, and false tells the caller
    // not to start the update.
    if (!TexteFichier::ecrire(marqueur, lignes, &erreur)) {
        Boite::information(QStringLiteral("Erreur"), QStringLiteral("Plantage à l'écriture du fichier ") +
                                                         marqueur + QStringLiteral(" : ") + erreur +
                                                         QStringLiteral(" La mise à jour n'est pas lancée."));
        return false;
    }
    return true;
}

bool lancer(const QString& dossierProgramme) {
    if (CommandesLumenoMaj::demarrerLumenoMaj(dossierProgramme))
        return true;
    Boite::information(QStringLiteral("Lumeno"),
                       QStringLiteral("Le logiciel de reboot (LumenoMaj.exe) n'est pas opérationnel."));
    return false;
}

} // namespace DemandeMiseAJour
