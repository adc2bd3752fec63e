#pragma once

#include "ReceptionMiniAlbum.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The state of the page being filled and the rules that place one item of the selection. No
// window here: the album window asks what to draw, draws it and reports back.
class PageAlbum {
public:
    static constexpr int kCases = 15;

    // What becomes of one item handed over by the selection.
    enum class Sort {
        Case,   // it takes cell `numero`, drawn from `chemin`
        Passe,  // another kind: no cell, the page offset goes up by one
        Absent, // the file is missing: its cell stays empty
        Fin     // the catalogue ended: the page is complete
    };
    struct Placement {
        Sort sort = Sort::Passe;
        int numero = 0;
        QString chemin;
    };

    int CaseSuivante = 0;        // next cell to fill, 1 to 15; 16 the page is complete; 0 between pages
    bool MiniAlbumPlace = false; // the window took the main window's geometry
    int decalage = 0;            // page offset: items of the selection counted before the page
    bool finCatalogue = false;   // the selection reached the end of the catalogue
    std::array<bool, kCases + 1> MignonnetteChoisie{}; // which cell was clicked (1 to 15)

    // Places one item: nom "CettePhotoEstMauvaise" ends the catalogue. evitePhotos is the offset the
    // selection built up before this item; the first item of a page takes it as the page offset.
    Placement placer(const QString& nom, const QString& rep, const QString& type, bool bddEof,
                     int evitePhotos, const QString& racine);

    // A cell whose picture could not be read: the cell stays empty and the page goes on.
    void caseIllisible() { ++CaseSuivante; }

    bool complete() const { return CaseSuivante >= kCases + 1; }

    // The offset handed to the slideshow by "=>" and ">": the numbers of the clicked cells, plus one.
    int decalageRetour() const;
    // The click flags cleared.
    void effacerChoix() { MignonnetteChoisie.fill(false); }

    // The picture the album draws for a photo: its thumbnail when the photo lies under the first
    // root and the thumbnail exists, else the photo itself.
    static QString cheminDessin(const QString& nom, const QString& rep, const QString& type,
                                const QString& racine);
    // Photos take a cell; videos, sounds, music and texts do not.
    static bool prendUneCase(const QString& type);

    // Where the album opens from the slideshow: the page starts five items before the one on
    // screen (so that item is the sixth cell), and the page offset is the number of items before
    // the page. comptes: the items the selection delivered to the slideshow; enAvance: the last of
    // them was fetched ahead and is not on screen yet.
    struct Depart {
        int SautMiniAlbum = 0; // the album's walk passes over SautMiniAlbum - 1 items
        int EvitePhotos = 0;   // the page offset
    };
    static Depart depart(int comptes, bool enAvance);

    // Where a page began: the selection's place before its first item and the offset handed with
    // that item, so that the page can be filled again the same way.
    struct DebutPage {
        RepereSelection repere;
        int decalage = -1; // -1 until the first item came
    };
    // A page starts filling from this place of the selection.
    void commencerPage(const RepereSelection& repere);
    // The offset handed with the first item of the page being filled.
    void noterDecalage(int evitePhotos);
    // There is a page before the one shown.
    bool precedenteExiste() const { return pages_.size() >= 2; }
    // The page before the one shown, forgotten with it (filling it again records it again).
    std::optional<DebutPage> reculer();
    // The album closed: no page to go back to.
    void oublierPages() { pages_.clear(); }
    // Cells given a picture on the page being filled.
    int photosPlacees = 0;

private:
    std::vector<DebutPage> pages_; // the pages shown since the album opened, the current one last
};
