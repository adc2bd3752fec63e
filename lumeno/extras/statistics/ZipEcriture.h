#pragma once

#include "LectureZip.h"

#include <QFile>
#include <QList>

#include <memory>
#include <string_view>
#include <vector>

// Writes a zip file front to back: entries copied as they are stored in another zip, and entries
// deflated as their data come. The first bytes of a deflated entry may be kept uncompressed, in a
// stored block of their own, so that they can be written again once the rest is known (a size that
// only the end gives). Every write is checked: a full disk makes the next call fail, and a failed
// writer stays failed.
class ZipEcriture {
public:
    explicit ZipEcriture(const QString& chemin);
    ~ZipEcriture();
    ZipEcriture(const ZipEcriture&) = delete;
    ZipEcriture& operator=(const ZipEcriture&) = delete;

    bool ok() const { return !echec_; }

    bool copier(const EntreeZip& entree);

    // Starts a deflated entry whose first bytes are `tete` (at most 65535 bytes).
    bool commencer(const QByteArray& nom, std::string_view tete);
    bool ajouter(std::string_view donnees);
    // Ends the entry; `teteFinale` replaces the head and must have its length.
    bool terminer(std::string_view teteFinale);

    // Writes the central directory and closes the file.
    bool fermer();

private:
    struct Place {
        EntreeZip entree; // without its data
        quint32 tailleCompressee = 0;
        qint64 position = 0;
    };
    struct Flux;
    struct Octets;

    static void champsCommuns(Octets& o, const Place& p);

    bool echouer() {
        echec_ = true;
        return false;
    }
    bool ecrire(const void* octets, qint64 taille);
    bool ecrireEntete(const Place& p);
    bool deflater(bool fin);

    QFile fichier_;
    bool echec_ = false;
    QList<Place> places_;
    std::unique_ptr<Flux> flux_;
};
