/*
 * Handles what a cut or finished update leaves in the program folder: situation() reads the
 * markers, LumenoMaj's lock and the update log to place the update in one Etat, and arreter() ends
 * an update by logging the reason and deleting the markers. remplacerUtilitaire() installs a
 * downloaded LumenoMaj through a temporary copy, and nettoyerTelechargement() and nettoyerRestes()
 * delete download and copy leftovers by fixed names. autoriserRelance() and oublierRelances() keep
 * the list of hand-overs in an environment variable, so programs started from this one inherit it.
 */
#include "MarqueursMiseAJour.h"

#include "ErreursSysteme.h"
#include "NomsFichiers.h"
#include "TexteFichier.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Holds the hand-over steps already made in this chain of starts, separated by commas.
constexpr const char* kVariableRelances = "LUMENO_RELANCES_MAJ";
// Name of the lock file in the program folder; situation() reads a lock it cannot take as a
// running update.
const QString kVerrou = QStringLiteral("LumenoMaj.verrou");

// The last lines of LumenoMaj's phases in the update log.
const QString kFinPhase1 = QStringLiteral(" et lancement de Lumeno en phase intermédiaire.");
// Matched at the start of a log line, while kFinPhase1 is matched at the end.
const QString kFinPhase2 = QStringLiteral("Fin de la mise à jour grâce au logiciel de Mise à jour : ");

// A dangling link counts as present: exists() follows the link and is false, but isSymLink() is
// true.
bool present(const QString& chemin) {
    const QFileInfo info(chemin);
    return info.exists() || info.isSymLink();
}

} // namespace

namespace MarqueursMiseAJour {

Remplacement remplacerUtilitaire(const QString& dossierProgramme, QString* erreur) {
    const QDir dossier(dossierProgramme);
    const QString source = dossier.filePath(NomsFichiers::nouvelUtilitaire);
    const QString cible = dossier.filePath(NomsFichiers::utilitaire);
    const QString temporaire = cible + QStringLiteral(".nouveau");
    // A missing source, or one that is a link or folder, returns before anything is touched.
    if (!fichierOrdinaire(source))
        return Remplacement::Manquant;
    // A stale temporary from an earlier try is cleared first, since QFile::copy fails when the
    // target already exists.
    QFile::remove(temporaire);
    if (!QFile::copy(source, temporaire)) {
        if (erreur)
            *erreur = QStringLiteral("copie impossible vers ") + temporaire;
        return Remplacement::Echec;
    }
    // The mode of the program it replaces (a source from a FAT stick has no executable bit), and
    // executable in any case.
    QFileDevice::Permissions mode =
        (QFileInfo::exists(cible) ? QFile::permissions(cible) : QFile::permissions(temporaire)) |
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Execute follows read for group and others, so rw-r--r-- becomes rwxr-xr-x.
    if (mode & QFile::ReadGroup)
        mode |= QFile::ExeGroup;
    if (mode & QFile::ReadOther)
        mode |= QFile::ExeOther;
    QFile::setPermissions(temporaire, mode);
    std::error_code ec;
    // std::filesystem::rename replaces an existing target, which QFile::rename refuses.
    std::filesystem::rename(temporaire.toStdString(), cible.toStdString(), ec);
    if (ec) {
        // On failure only the temporary copy goes; the original LumenoMaj is left untouched.
        QFile::remove(temporaire);
        if (erreur)
            *erreur = ErreursSysteme::depuisErrno(ec.value());
        return Remplacement::Echec;
    }
    return Remplacement::Fait;
}

bool estArchiveMiseAJour(const QString& nomFichier) {
    return nomFichier == QLatin1String("Lumeno00.exe") || nomFichier == QLatin1String("Lumeno00.zip");
}

bool nettoyerTelechargement(const QString& dossierProgramme) {
    const QString marqueur = QDir(dossierProgramme).filePath(NomsFichiers::marqueurTelechargement);
    if (!present(marqueur))
        return false;
    bool supprime = false;
    // A marker that is a link or folder gives an empty reading: no archive is deleted, only the
    // marker removal is tried.
    const TexteFichier::Lecture l =
        fichierOrdinaire(marqueur) ? TexteFichier::lire(marqueur) : TexteFichier::Lecture{};
    if (l.ok && !l.lignes.isEmpty()) {
        const QFileInfo archive(l.lignes.first().trimmed());
        // Only a regular, non-link file named Lumeno00.exe or Lumeno00.zip is deleted, whatever
        // folder the line names.
        if (archive.isFile() && !archive.isSymLink() && estArchiveMiseAJour(archive.fileName())) {
            supprime = QFile::remove(archive.absoluteFilePath());
            const QFileInfo somme(archive.absoluteFilePath() + QStringLiteral(".sha256"));
            if (somme.isFile() && !somme.isSymLink())
                QFile::remove(somme.absoluteFilePath());
        }
    }
    QFile::remove(marqueur);
    return supprime;
}

bool fichierOrdinaire(const QString& chemin) {
    const QFileInfo info(chemin);
    return info.isFile() && !info.isSymLink();
}

Situation situation(const QString& dossierProgramme) {
    const QDir dossier(dossierProgramme);
    const QString demande = dossier.filePath(NomsFichiers::marqueurVersion);
    Situation s;
    // Marker 3 alone is LumenoMaj's to take (this program hands over on it only beside marker 1).
    const bool enCours = present(demande) || present(dossier.filePath(NomsFichiers::marqueurReprise));
    if (!enCours)
        return s;
    // The first name in this order that is present but not a regular file is reported; later ones
    // are not checked.
    for (const QString& nom :
         {NomsFichiers::marqueurVersion, NomsFichiers::marqueurReprise, NomsFichiers::marqueurPhase2,
          NomsFichiers::marqueurScan, NomsFichiers::marqueurTelechargement, NomsFichiers::nouvelUtilitaire}) {
        const QString chemin = dossier.filePath(nom);
        if (present(chemin) && !fichierOrdinaire(chemin)) {
            s.etat = Etat::MarqueurInvalide;
            s.marqueur = chemin;
            return s;
        }
    }
    QLockFile verrou(dossier.filePath(kVerrou));
    // tryLock(0) returns at once; failing to take the lock means another process holds it.
    if (!verrou.tryLock(0)) {
        s.etat = Etat::EnCours;
        return s;
    }
    // The lock was only a probe and is released at once.
    verrou.unlock();
    // A resume marker without a version marker ends here with Aucune.
    if (!fichierOrdinaire(demande))
        return s;
    // The log of this update is written after the request: an older one tells of an earlier update.
    const QString chemin = dossier.filePath(QStringLiteral("Lumeno.Log"));
    const QFileInfo journal(chemin);
    // A missing log, or one last written before the request, means phase 1 never logged anything
    // for this update.
    if (!journal.isFile() || journal.lastModified() < QFileInfo(demande).lastModified()) {
        s.etat = Etat::Phase1Interrompue;
        return s;
    }
    const QStringList lignes = TexteFichier::lire(chemin).lignes;
    const auto fin1 =
        std::find_if(lignes.begin(), lignes.end(), [](const QString& l) { return l.endsWith(kFinPhase1); });
    const bool fin2 =
        std::any_of(lignes.begin(), lignes.end(), [](const QString& l) { return l.startsWith(kFinPhase2); });
    // The finishing line anywhere wins. Without it: no phase-1 end line gives Phase1Interrompue,
    // and lines after the first phase-1 end give Phase2Interrompue; for example, a log whose
    // phase-1 end is followed by one more line gives Phase2Interrompue.
    if (fin2)
        s.etat = Etat::Terminee;
    else if (fin1 == lignes.end())
        s.etat = Etat::Phase1Interrompue;
    else if (fin1 + 1 != lignes.end())
        // Phase 2 writes after the phase-1 log it carries: it began.
        s.etat = Etat::Phase2Interrompue;
    else
        // Phase 1 ended without handing over (no template to reset the catalogue from): nothing
        // more runs, and the normal start shows the log.
        s.etat = Etat::Terminee;
    return s;
}

QString texteMarqueurInvalide(const QString& marqueur) {
    return QStringLiteral("La mise à jour est arrêtée : ") + marqueur +
           QStringLiteral(
               " n'est pas un fichier ordinaire (un dossier, un lien ou un fichier spécial porte ce "
               "nom). Supprimez-le ou renommez-le, puis relancez la mise à jour.");
}

void arreter(const QString& dossierProgramme, const QString& raison) {
    const QDir dossier(dossierProgramme);
    // The error is logged before the markers go, so the log tells why the update stopped.
    TexteFichier::ajouter(dossier.filePath(QStringLiteral("Lumeno.Log")),
                          {QStringLiteral("ERREUR : ") + raison});
    for (const QString& nom :
         {NomsFichiers::marqueurVersion, NomsFichiers::marqueurReprise, NomsFichiers::marqueurPhase2}) {
        const QString marqueur = dossier.filePath(nom);
        // A marker that is a folder, link or special file is left in place.
        if (fichierOrdinaire(marqueur))
            QFile::remove(marqueur);
    }
}

QStringList nettoyerRestes(const QString& dossierProgramme, const QString& dossierVeille,
                           const QString& dossierCache, const QString& dossierTelechargement) {
    QStringList enleves;
    // A link is removed itself, not what it points to; only removals that succeed are returned.
    auto enlever = [&enleves](const QFileInfo& f) {
        if (f.isFile() || f.isSymLink()) {
            if (QFile::remove(f.absoluteFilePath()))
                enleves << f.absoluteFilePath();
        }
    };
    const QDir programme(dossierProgramme);
    const QStringList copies{QStringLiteral("*.maj-copie"),
                             NomsFichiers::utilitaire + QStringLiteral(".nouveau"),
                             NomsFichiers::catalogue + QStringLiteral(".copie")};
    // Hidden and System are included so that such copies are found too.
    for (const QFileInfo& f : programme.entryInfoList(copies, QDir::Files | QDir::Hidden | QDir::System))
        enlever(f);
    if (!dossierVeille.isEmpty())
        for (const QFileInfo& f :
             QDir(dossierVeille)
                 .entryInfoList({QStringLiteral("*.maj-copie")}, QDir::Files | QDir::Hidden | QDir::System))
            enlever(f);
    if (!dossierTelechargement.isEmpty())
        for (const QFileInfo& f : QDir(dossierTelechargement)
                                      .entryInfoList({QStringLiteral("Lumeno00.zip.part"),
                                                      QStringLiteral("Lumeno00.zip.sha256.part")},
                                                     QDir::Files | QDir::Hidden))
            enlever(f);
    if (!dossierCache.isEmpty())
        for (const QFileInfo& d : QDir(dossierCache)
                                      .entryInfoList({QStringLiteral("Lumeno-maj-*")},
                                                     QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            // A link by that name goes as a link: what it points to is not ours.
            if (d.isSymLink() ? QFile::remove(d.absoluteFilePath())
                              : QDir(d.absoluteFilePath()).removeRecursively())
                enleves << d.absoluteFilePath();
        }
    // A lock left by a killed LumenoMaj is stale: taking it removes it.
    const QString verrou = programme.filePath(kVerrou);
    // A lock held by a live LumenoMaj cannot be taken and stays; a stale one is taken, and
    // unlocking deletes its file.
    if (QFileInfo::exists(verrou)) {
        QLockFile l(verrou);
        if (l.tryLock(0)) {
            l.unlock();
            enleves << verrou;
        }
    }
    return enleves;
}

bool autoriserRelance(const QString& etape) {
    // A start asked by the user is no hand-over.
    if (etape.isEmpty())
        return true;
    // With "phase1" already recorded, etape "phase2" gives "phase1,phase2" and true; asking
    // "phase2" again gives false.
    QStringList faites = qEnvironmentVariable(kVariableRelances).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (faites.contains(etape))
        return false;
    faites << etape;
    // Changes this process's environment, which programs started from it afterwards inherit.
    qputenv(kVariableRelances, faites.join(QLatin1Char(',')).toUtf8());
    return true;
}

void oublierRelances() {
    qunsetenv(kVariableRelances);
}

} // namespace MarqueursMiseAJour
