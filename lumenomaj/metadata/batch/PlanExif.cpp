/*
 * Builds the renamer's plan before any file moves: for each listed photo, either a new name made
 * of its EXIF date prefix and its base name, or the reason it is skipped. Names already in date
 * form or refused by refusNom are skipped without reading the file; the rest are loaded to get
 * their date. A new name clashing with a listed file, an existing path or a name already given in
 * this plan marks a conflict, counted by conflits.
 */
#include "PlanExif.h"

#include "PhotoMetadonnees.h"
#include "RenommageExif.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

int PlanExif::aRenommer() const {
    return static_cast<int>(
        std::count_if(entrees.begin(), entrees.end(), [](const EntreePlanExif& e) { return e.aRenommer(); }));
}

int PlanExif::conflits() const {
    return static_cast<int>(
        std::count_if(entrees.begin(), entrees.end(), [](const EntreePlanExif& e) { return e.conflit; }));
}

namespace PlanRenommageExif {

QString refusNom(const QString& nom) {
    if (nom.contains(QLatin1Char('\n')) || nom.contains(QLatin1Char('\r')))
        return QStringLiteral("nom avec un saut de ligne");
    if (nom.contains(QLatin1Char('\t')))
        return QStringLiteral("nom avec une tabulation");
    if (nom.contains(QLatin1Char('\\')))
        return QStringLiteral("nom avec une barre oblique inverse");
    // The limit is on UTF-8 bytes, so names with accented characters reach it with fewer than 255
    // characters.
    if (nom.toUtf8().size() > 255)
        return QStringLiteral("nom de plus de 255 octets");
    return {};
}

PlanExif construire(const QString& dossier, const QStringList& fichiers, const FormatNoms& format,
                    int anneeMaxi) {
    PlanExif plan{dossier, {}};
    const QDir d(dossier);
    // Every listed name counts as taken from the start, so a new name equal to another photo's
    // current name is a conflict even if that photo would itself be renamed.
    QSet<QString> pris(fichiers.begin(), fichiers.end());
    for (const QString& fichier : fichiers) {
        EntreePlanExif e{fichier, {}, {}, false};
        const QString nomBase = AnalyseNom::nomBase(fichier);
        if (AnalyseNom::analyser(nomBase, format).estDate()) {
            e.raison = QStringLiteral("déjà renommée");
        } else if (const QString refus = refusNom(fichier); !refus.isEmpty()) {
            e.raison = refus;
        } else {
            const PhotoMetadonnees photo = ChargementPhoto::charger(d.filePath(fichier));
            // An unreadable photo or one read with anomalies gives no date, so it is reported as
            // having no EXIF date.
            const QString date = photo.lue ? RenommageExif::dateExif(photo.exif) : QString();
            const QString prefixe = RenommageExif::prefixe(date, format.compact, anneeMaxi);
            if (date.isEmpty()) {
                e.raison = QStringLiteral("pas de date Exif");
            } else if (prefixe.isEmpty()) {
                e.raison = QStringLiteral("date Exif pas plausible (") + date + QLatin1Char(')');
            } else {
                // For a prefix P and a base name "vacances", the new name is "P-vacances.jpg".
                e.nouveau = prefixe + QLatin1Char('-') + nomBase + QStringLiteral(".jpg");
                if (const QString r = refusNom(e.nouveau); !r.isEmpty()) {
                    e.raison = QStringLiteral("nouveau ") + r;
                } else if (pris.contains(e.nouveau) || QFileInfo::exists(d.filePath(e.nouveau)) ||
                           QFileInfo(d.filePath(e.nouveau)).isSymLink()) {
                    e.raison = QStringLiteral("le nouveau nom existe déjà");
                    e.conflit = true;
                } else {
                    // The accepted name is reserved so that a later photo reaching the same new
                    // name becomes a conflict rather than a second move onto it.
                    pris.insert(e.nouveau);
                }
            }
        }
        plan.entrees.append(e);
    }
    return plan;
}

} // namespace PlanRenommageExif
