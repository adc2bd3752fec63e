#pragma once

#include "GenerateurHtml.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// The album of a whole selection made in one go, without the slideshow: the same pages as the
// slideshow's generator writes, item after item in the selection's order, while the pictures of the
// coming photos (their web copies, their thumbnails, their size) are prepared on other threads.
// It runs on a worker thread; a stop asked for ends it after the items already prepared, with an
// album of what was done. Made again, it keeps the pages and copies that did not change.
class AlbumUnePasse {
public:
    enum class Genre { Photo, Media, Texte };
    struct Element {
        Genre genre = Genre::Photo;
        FicheHtml fiche;
        QString commentaire; // a comment text: its text for the photo that follows
    };

    // A photo made ready for its pages: its size as shown (twips), and the web copy and thumbnail
    // made for the album, if any. ok false: the photo could not be read and is left out.
    struct Preparation {
        bool ok = false;
        double largeurTwips = 0;
        double hauteurTwips = 0;
        QString copie;
        QString miniature;
    };
    // Called on other threads, for several photos at once.
    using Preparer = std::function<Preparation(const FicheHtml&)>;

    struct Avancement {
        int faits = 0;
        int total = 0;
        qint64 resteMs = -1; // the time left, estimated; -1 before the first items
    };

    struct Issue {
        bool demarre = false;
        QString messageDemarrage; // why the set-up failed
        bool interrompu = false;  // stopped before the end of the selection
        int faits = 0;            // items of the selection made into the album
        int total = 0;
        int illisibles = 0;     // photos that could not be read
        bool echecPage = false; // a page could not be written: the run ended there
        QString messageEchec;
        GenerateurHtml::Fin fin;
    };

    AlbumUnePasse(ProjetHtml projet, QList<Element> elements, Preparer preparer, int fils = 0);

    // Runs the album. avancement is called after each item (from the running thread); arret is read
    // between items.
    Issue executer(const std::atomic<bool>& arret, const std::function<void(const Avancement&)>& avancement);

    // The time left, from the time taken so far for the items done.
    static qint64 resteEstime(qint64 ecouleMs, int faits, int total);

    // "12 / 30 photos — reste environ 1 min 20 s"
    static QString texteAvancement(const Avancement& a);

private:
    ProjetHtml projet_;
    QList<Element> elements_;
    Preparer preparer_;
    int fils_;
};
