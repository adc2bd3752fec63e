#include "CheminMiniature.h"

#include "CheminMedia.h"

namespace {

// A root written with or without its final "/" ("/" itself stays "/").
QString sansSeparateurFinal(const QString& chemin) {
    QString c = chemin;
    while (c.size() > 1 && c.endsWith(QLatin1Char('/')))
        c.chop(1);
    return c;
}

QString joindre(const QString& dossier, const QString& suite) {
    return dossier.endsWith(QLatin1Char('/')) ? dossier + suite : dossier + QLatin1Char('/') + suite;
}

} // namespace

namespace CheminMiniature {

QString dossierRelatif(const QString& racine, const QString& dossierPhoto) {
    const QString r = sansSeparateurFinal(racine);
    const QString f = sansSeparateurFinal(dossierPhoto);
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
    return joindre(sansSeparateurFinal(racine), QStringLiteral("x-Lumeno/Miniatures"));
}

QString dansArborescence(const QString& racine, const QString& dossierPhoto, const QString& nom,
                         const QString& type) {
    const QString rel = dossierRelatif(racine, dossierPhoto);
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
