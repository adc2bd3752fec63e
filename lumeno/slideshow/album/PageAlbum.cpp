#include "PageAlbum.h"

#include "CheminMedia.h"
#include "CheminMiniature.h"
#include "ReceptionMiniAlbum.h"
#include "TypesMedia.h"

#include <QFileInfo>

bool PageAlbum::prendUneCase(const QString& type) {
    return TypesMedia::genre(type) == TypesMedia::Genre::Photo;
}

QString PageAlbum::cheminDessin(const QString& nom, const QString& rep, const QString& type,
                                const QString& racine) {
    const QString fichier = CheminMedia::fichierReel(rep, nom, type);
    if (!TypesMedia::estJpeg(type) || racine.isEmpty())
        return fichier;
    const QString miniature = CheminMiniature::dansArborescence(racine, rep, CheminMedia::nomReel(nom), type);
    if (!miniature.isEmpty() && QFileInfo(miniature).isFile())
        return miniature;
    return fichier;
}

PageAlbum::Placement PageAlbum::placer(const QString& nom, const QString& rep, const QString& type,
                                       bool bddEof, int evitePhotos, const QString& racine) {
    // The first item of a page brings the offset of the items before it; the selection counts
    // nothing more until the next page.
    if (CaseSuivante < 1)
        decalage = evitePhotos;
    else
        decalage += evitePhotos;
    finCatalogue = bddEof;
    Placement p;
    if (nom == kFinMiniAlbum) {
        p.sort = Sort::Fin;
        CaseSuivante = kCases + 1;
        return p;
    }
    if (CaseSuivante < 1)
        CaseSuivante = 1;
    if (!prendUneCase(type)) {
        ++decalage;
        p.sort = Sort::Passe;
    } else {
        p.chemin = cheminDessin(nom, rep, type, racine);
        p.numero = CaseSuivante++;
        p.sort = QFileInfo(p.chemin).isFile() ? Sort::Case : Sort::Absent;
    }
    if (bddEof)
        CaseSuivante = kCases + 1;
    return p;
}

int PageAlbum::decalageRetour() const {
    int d = decalage;
    for (int k = 1; k <= kCases; ++k)
        if (MignonnetteChoisie[k])
            d += k;
    return d + 1;
}
