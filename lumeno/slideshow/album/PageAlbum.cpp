/*
 * Holds the state of the album page being filled. placer hands each item of the selection a cell,
 * a skip or the end of the page, and it keeps the page offset up to date. commencerPage,
 * noterDecalage and reculer keep a stack of page starts, so a previous page can be filled again
 * the same way. decalageRetour and depart turn the offset into the numbers exchanged with the
 * slideshow.
 */
#include "PageAlbum.h"

#include "CheminMedia.h"
#include "CheminMiniature.h"
#include "ReceptionMiniAlbum.h"
#include "TypesMedia.h"

#include <QFileInfo>

#include <algorithm>

bool PageAlbum::prendUneCase(const QString& type) {
    // A comment is catalogued under the case its file has ("txr" as well as "TXR"): never a picture.
    if (type.compare(QLatin1String("txr"), Qt::CaseInsensitive) == 0)
        return false;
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
    if (CaseSuivante < 1) {
        decalage = evitePhotos;
        noterDecalage(evitePhotos);
    } else
        decalage += evitePhotos;
    finCatalogue = bddEof;
    Placement p;
    if (nom == kFinMiniAlbum) {
        p.sort = Sort::Fin;
        CaseSuivante = kCases + 1;
        return p;
    }
    // Between pages CaseSuivante is 0; the first item that is not the end starts at cell 1.
    if (CaseSuivante < 1)
        CaseSuivante = 1;
    if (!prendUneCase(type)) {
        ++decalage;
        p.sort = Sort::Passe;
    } else {
        p.chemin = cheminDessin(nom, rep, type, racine);
        p.numero = CaseSuivante++;
        // The cell number is taken even when the file is missing, so an Absent cell stays empty
        // instead of going to the next photo.
        p.sort = QFileInfo(p.chemin).isFile() ? Sort::Case : Sort::Absent;
        ++photosPlacees;
    }
    if (bddEof)
        CaseSuivante = kCases + 1;
    return p;
}

void PageAlbum::commencerPage(const RepereSelection& repere) {
    pages_.push_back({repere, -1});
    photosPlacees = 0;
}

void PageAlbum::noterDecalage(int evitePhotos) {
    // Only the first call for a page fills the -1 left by commencerPage; later calls leave it as
    // it is.
    if (!pages_.empty() && pages_.back().decalage < 0)
        pages_.back().decalage = evitePhotos;
}

std::optional<PageAlbum::DebutPage> PageAlbum::reculer() {
    if (!precedenteExiste())
        return std::nullopt;
    // The current page is dropped, then the one before is returned and dropped too: filling it
    // again calls commencerPage, which pushes it back.
    pages_.pop_back();
    const DebutPage p = pages_.back();
    pages_.pop_back();
    return p;
}

int PageAlbum::decalageRetour() const {
    int d = decalage;
    // Index 0 is never read. With decalage 30 and cells 2 and 5 clicked, the result is 30 + 7 + 1
    // = 38.
    for (int k = 1; k <= kCases; ++k)
        if (MignonnetteChoisie[k])
            d += k;
    return d + 1;
}

PageAlbum::Depart PageAlbum::depart(int comptes, bool enAvance) {
    const int vus = std::max(0, comptes - (enAvance ? 1 : 0));
    // With comptes 20 and enAvance, 19 items were seen and 13 lie before the page, giving {14,
    // 13}; six or fewer seen gives {1, 0}.
    const int avant = std::max(0, vus - 6);
    return {avant + 1, avant};
}
