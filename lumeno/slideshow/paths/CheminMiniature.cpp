/*
 * Builds thumbnail paths from a catalogue root, a photo folder, a base name and an extension.
 * chemin picks the mirrored tree when dossierRelatif finds the folder below the root, and
 * Lumeno-Bin otherwise.
 */
#include "CheminMiniature.h"

#include "CheminMedia.h"
#include "Chemins.h"

namespace CheminMiniature {

QString dossierRelatif(const QString& racine, const QString& dossierPhoto) {
    const QString r = Chemins::sansSeparateurFinal(racine);
    const QString f = Chemins::sansSeparateurFinal(dossierPhoto);
    if (r.isEmpty() || f.size() <= r.size() || !f.startsWith(r))
        return {};
    // The folder must continue the root at a separator: /photos2 is not below /photos.
    const qsizetype debut = r.endsWith(QLatin1Char('/')) ? r.size() : r.size() + 1;
    if (!r.endsWith(QLatin1Char('/')) && f.at(r.size()) != QLatin1Char('/'))
        return {};
    const QString rel = f.mid(debut);
    return rel.isEmpty() ? QString() : rel;
}

QString nomFichier(const QString& nom, const QString& type) {
    return CheminMedia::nomReel(nom) + QStringLiteral("_t.") + type;
}

QString dossierMiniatures(const QString& racine) {
    return Chemins::joindre(Chemins::sansSeparateurFinal(racine), QStringLiteral("x-Lumeno/Miniatures"));
}

QString dansArborescence(const QString& racine, const QString& dossierPhoto, const QString& nom,
                         const QString& type) {
    const QString rel = dossierRelatif(racine, dossierPhoto);
    // The null result means the folder is outside the root; the caller then gets null too.
    if (rel.isNull())
        return {};
    return dossierMiniatures(racine) + QLatin1Char('/') + rel + QLatin1Char('/') + nomFichier(nom, type);
}

QString dansCorbeille(const QString& racine, const QString& nom, const QString& type) {
    return dossierMiniatures(racine) + QStringLiteral("/Lumeno-Bin/") + nomFichier(nom, type);
}

QString chemin(const QString& racine, const QString& dossierPhoto, const QString& nom, const QString& type) {
    const QString arbre = dansArborescence(racine, dossierPhoto, nom, type);
    return arbre.isNull() ? dansCorbeille(racine, nom, type) : arbre;
}

} // namespace CheminMiniature
