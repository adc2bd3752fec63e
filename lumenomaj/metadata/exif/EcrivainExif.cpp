/*
 * Lays out and serialises a whole EXIF APP1 segment from a BlocExif. Ecrivain first makes each
 * pointer entry match its directory and sorts every directory. disposer then assigns offsets
 * through Placement in a fixed order (IFD0, its data, Exif, Interop, GPS, IFD1, thumbnail), going
 * around the maker note's range when that note keeps its place. serialiser writes the header,
 * directories and out-of-line values into a zero-filled buffer. Offsets, counts, types and the
 * note's position are written back into the record, so construire changes the BlocExif it is
 * given.
 */
#include "EcrivainExif.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

// The marker (2 bytes), the length field (2) and the 6-byte identifier come before the TIFF
// header; every TIFF offset is relative to byte 10.
constexpr qint64 baseTiff = 10;
// The limit applies to the length field, which counts itself and the identifier besides the TIFF
// data: hence the +8 wherever it is checked.
constexpr qint64 tailleMaxiSegment = 65535;

// Each entry takes 12 bytes; the 6 extra are the 2-byte entry count plus the 4-byte next-directory
// offset. For example, 10 entries take 126 bytes.
qint64 tailleRepertoire(const Ifd& ifd) {
    return qint64(ifd.entrees.size()) * 12 + 6;
}

// The pointer entry of a directory exists exactly when the directory has entries.
void accorderLien(const Ifd& cible, Ifd& parent, quint32 tag) {
    // The entry is created with no data. Its value is set later by disposerRepertoire, once the
    // target directory has an offset.
    EntreeIfd* lien = parent.trouver(tag);
    if (!cible.vide() && lien == nullptr) {
        parent.entrees.append(EntreeIfd{tag, ExifLong, 1, 0, {}});
    } else if (cible.vide() && lien != nullptr) {
        parent.entrees.removeIf([tag](const EntreeIfd& e) { return e.tag == tag; });
    }
    // nombreEntrees is kept equal to the list size after an add or a removal.
    parent.nombreEntrees = quint32(parent.entrees.size());
}

// TIFF readers expect the entries of a directory in ascending tag order: a tag set later was
// appended to the list, so the list is put in order before it is laid out (equal tags keep theirs).
void trierRepertoire(Ifd& ifd) {
    // A stable sort keeps duplicate tags in their relative order, so the first of them is still
    // the one trouver returns.
    std::stable_sort(ifd.entrees.begin(), ifd.entrees.end(),
                     [](const EntreeIfd& a, const EntreeIfd& b) { return a.tag < b.tag; });
}

// Places the blocks one after the other from the TIFF header on, around a reserved range (the maker
// note kept at its place).
class Placement {
public:
    // Only one range is kept: a second call replaces the first. An empty or inverted range
    // disables the skip in placer.
    void reserver(qint64 debut, qint64 fin) {
        reserveDebut_ = debut;
        reserveFin_ = fin;
    }
    // A block that would overlap the reserved range is moved to just after it, rounded up to an
    // even offset. Every block is also padded to an even length. Example: position 100, reserved
    // range 120–151, size 30. The block overlaps, so it goes to 152 and the position becomes 182.
    qint64 placer(qint64 taille) {
        if (reserveFin_ > reserveDebut_ && position_ < reserveFin_ && position_ + taille > reserveDebut_) {
            position_ = reserveFin_ + (reserveFin_ & 1);
        }
        const qint64 ici = position_;
        position_ += taille + (taille & 1);
        return ici;
    }
    qint64 position() const { return position_; }
    // The TIFF size must cover the kept maker note even when nothing was placed after it.
    qint64 fin() const { return qMax(position_, reserveFin_); }

private:
    // Starts after the 8-byte TIFF header: the byte order, the number 42 and the IFD0 offset.
    qint64 position_ = 8;
    qint64 reserveDebut_ = 0;
    qint64 reserveFin_ = 0;
};

// Any size other than 2 writes 32 bits. With size 2, the number is truncated to 16 bits.
void ecrireNombre(quint32 nombre, int taille, bool grosBoutiste, char* vers) {
    if (taille == 2) {
        grosBoutiste ? qToBigEndian<quint16>(quint16(nombre), vers)
                     : qToLittleEndian<quint16>(quint16(nombre), vers);
    } else {
        grosBoutiste ? qToBigEndian<quint32>(nombre, vers) : qToLittleEndian<quint32>(nombre, vers);
    }
}

// Sets a SHORT or LONG entry holding one number (the thumbnail's offset and length).
void definirNombre(EntreeIfd& entree, quint32 nombre) {
    // The record keeps values in little-endian order whatever the file order; ecrireRepertoire
    // swaps them when the segment is big-endian.
    if (entree.type == ExifShort) {
        entree.donnees = QByteArray(2, '\0');
        qToLittleEndian<quint16>(quint16(nombre), entree.donnees.data());
    } else {
        // An IFD-typed entry keeps its type; any other non-SHORT type becomes LONG, so the 4 bytes
        // written match the type announced.
        entree.type = entree.type == ExifIfd ? ExifIfd : ExifLong;
        entree.donnees = QByteArray(4, '\0');
        qToLittleEndian<quint32>(nombre, entree.donnees.data());
    }
}

class Ecrivain {
public:
    Ecrivain(BlocExif& bloc, const PlacementNoteFabricant& placement)
        : bloc_(bloc), placementNote_(placement) {}

    // The pointer entries are matched before the emptiness test, so a record holding only Exif or
    // GPS entries still gets a non-empty IFD0 through its pointer. Sorting comes after that step,
    // so appended pointers land in tag order.
    QByteArray construire(QString* erreur) {
        accorderLien(bloc_.interop, bloc_.exif, TagInteropOffset);
        accorderLien(bloc_.exif, bloc_.ifd0, TagExifOffset);
        accorderLien(bloc_.gps, bloc_.ifd0, TagGpsInfo);
        if (bloc_.estVide()) {
            return {};
        }
        for (Ifd* ifd : {&bloc_.ifd0, &bloc_.exif, &bloc_.interop, &bloc_.gps, &bloc_.ifd1}) {
            trierRepertoire(*ifd);
        }
        // Any byte order other than the two TIFF marks falls back to little-endian, since the
        // writer must pick one.
        if (bloc_.ordreOctets != 0x4949 && bloc_.ordreOctets != 0x4D4D) {
            bloc_.ordreOctets = 0x4949;
        }
        // An identifier that is too short, or that starts with a zero byte, is replaced.
        // serialiser copies exactly 6 bytes from it.
        if (bloc_.identifiant.size() < 6 || bloc_.identifiant[0] == '\0') {
            bloc_.identifiant = QByteArray("Exif\0\0", 6);
        }
        grosBoutiste_ = bloc_.grosBoutiste();

        disposer();
        const qint64 tailleTiff = place_.fin();
        // Example: a TIFF size of 65528 gives a length field of 65536, which does not fit in 16
        // bits, so nothing is built.
        if (tailleTiff + 8 > tailleMaxiSegment) {
            if (erreur != nullptr) {
                *erreur =
                    QStringLiteral("Les données EXIF (%1 octets) dépassent la taille permise d'un segment "
                                   "JPEG (65535 octets).")
                        .arg(tailleTiff + 8);
            }
            return {};
        }
        // The record's length field changes only when the segment is actually built.
        bloc_.longueurSegment = quint32(tailleTiff + 8);
        return serialiser(tailleTiff);
    }

private:
    // Gives every directory and every value longer than 4 bytes its offset.
    void disposer() {
        // The reservation must come before any placement so that each call to placer sees the
        // range. IFD0 then takes offset 8, which reserverNote has checked it can hold.
        reserverNote();
        bloc_.ifd0.offset = quint32(place_.placer(tailleRepertoire(bloc_.ifd0)));
        disposerDonnees(bloc_.ifd0);
        disposerRepertoire(bloc_.exif, bloc_.ifd0, TagExifOffset);
        disposerRepertoire(bloc_.interop, bloc_.exif, TagInteropOffset);
        disposerRepertoire(bloc_.gps, bloc_.ifd0, TagGpsInfo);
        if (!bloc_.ifd1.vide()) {
            bloc_.ifd1.offset = quint32(place_.placer(tailleRepertoire(bloc_.ifd1)));
            disposerDonnees(bloc_.ifd1);
            placerMiniature();
        } else {
            bloc_.ifd1.offset = 0;
        }
    }

    // Only the three linking tags, and only in their own parent directory, are treated as
    // pointers; the same tag number elsewhere is ordinary data.
    bool lienDe(const Ifd& ifd, quint32 tag) const {
        return ((tag == TagExifOffset || tag == TagGpsInfo) && &ifd == &bloc_.ifd0) ||
               (tag == TagInteropOffset && &ifd == &bloc_.exif);
    }

    // The note keeps its place only when that is requested, it was read at a known offset, its
    // length is unchanged, and it is longer than 4 bytes. Notes of 4 bytes or fewer sit in the
    // value field and have no place of their own.
    void reserverNote() {
        const EntreeIfd* note = bloc_.exif.trouver(TagMakerNote);
        if (!placementNote_.garderPosition || note == nullptr || bloc_.positionNoteLue == 0 ||
            quint32(note->donnees.size()) != bloc_.longueurNoteLue || note->donnees.size() <= 4) {
            return;
        }
        const qint64 debut = bloc_.positionNoteLue;
        const qint64 fin = debut + note->donnees.size();
        // The note stays only where IFD0's own directory cannot run into it.
        if (debut >= 8 + tailleRepertoire(bloc_.ifd0) && fin + 8 <= tailleMaxiSegment) {
            place_.reserver(debut, fin);
            noteGardee_ = true;
        }
    }

    // An empty directory gets offset 0, which serialiser skips. Its pointer entry was already
    // removed by accorderLien.
    void disposerRepertoire(Ifd& ifd, Ifd& parent, quint32 tagLien) {
        if (ifd.vide()) {
            ifd.offset = 0;
            return;
        }
        ifd.offset = quint32(place_.placer(tailleRepertoire(ifd)));
        if (EntreeIfd* lien = parent.trouver(tagLien)) {
            lien->valeur = ifd.offset;
            lien->count = 1;
        }
        disposerDonnees(ifd);
    }

    // Each count is recomputed from the byte length. For example, 6 bytes of a 2-byte type give a
    // count of 3. Data of 4 bytes or fewer get no offset, because they are written inside the
    // entry.
    void disposerDonnees(Ifd& ifd) {
        ifd.nombreEntrees = quint32(ifd.entrees.size());
        for (EntreeIfd& entree : ifd.entrees) {
            if (lienDe(ifd, entree.tag)) {
                // Given its value when its directory is placed.
                entree.donnees.clear();
                entree.count = 1;
                if (entree.type != ExifLong && entree.type != ExifIfd) {
                    entree.type = ExifLong;
                }
                continue;
            }
            const int taille = tailleComposant(entree.type);
            if (taille == 0) {
                continue; // unknown type: count and value field kept as read
            }
            entree.count = quint32(entree.donnees.size() / taille);
            if (entree.donnees.size() <= 4) {
                continue; // packed into the value field when written
            }
            if (entree.tag == TagMakerNote && &ifd == &bloc_.exif) {
                placerNote(entree);
            } else {
                entree.valeur = quint32(place_.placer(entree.donnees.size()));
            }
        }
    }

    // There are three cases: the kept note stays at its reserved offset; a moved note is rebuilt
    // for its new offset when a rebuild is set; otherwise its bytes are placed unchanged.
    void placerNote(EntreeIfd& note) {
        // Only the note that was measured and reserved keeps its place: a second maker-note entry
        // in a damaged directory is placed like any other value.
        if (noteGardee_ && &note == bloc_.exif.trouver(TagMakerNote)) {
            note.valeur = bloc_.positionNoteLue;
            // The rebuild is used only when the file offset of the TIFF header moves. Its result
            // is taken only when it has the same size, since the reserved range cannot grow.
            if (bloc_.decalageFichier != 0 && placementNote_.reconstruire) {
                // The note stays, but the file around it moves: its file offsets follow.
                const QByteArray octets = placementNote_.reconstruire(bloc_, note, note.valeur);
                if (octets.size() == note.donnees.size()) {
                    note.donnees = octets;
                }
            }
            return;
        }
        if (placementNote_.reconstruire) {
            // placer(0) reads the next free offset without taking any space. The rebuild thus
            // learns the note's final offset before the note's size is known.
            const qint64 ici = place_.placer(0);
            note.donnees = placementNote_.reconstruire(bloc_, note, quint32(ici));
            note.count = quint32(note.donnees.size());
            note.valeur = quint32(ici);
            place_.placer(note.donnees.size());
            return;
        }
        note.valeur = quint32(place_.placer(note.donnees.size()));
    }

    // The thumbnail follows IFD1's data; its offset goes into JPEGInterchangeFormat, or into a single
    // StripOffsets entry when IFD1 describes the thumbnail as a strip.
    void placerMiniature() {
        // The thumbnail's space is taken in every case. The offset and length tags are rewritten
        // only for a JPEGInterchangeFormat entry or a single strip.
        const quint32 position = quint32(place_.placer(bloc_.miniature.size()));
        miniaturePosition_ = position;
        quint32 offsetTag = TagJpegIfOffset;
        quint32 longueurTag = TagJpegIfByteCount;
        if (bloc_.ifd1.trouver(TagJpegIfOffset) == nullptr) {
            const EntreeIfd* bande = bloc_.ifd1.trouver(TagStripOffsets);
            if (bande == nullptr || bande->count != 1) {
                return;
            }
            offsetTag = TagStripOffsets;
            longueurTag = TagStripByteCounts;
        }
        EntreeIfd* offset = bloc_.ifd1.trouver(offsetTag);
        definirNombre(*offset, position);
        offset->count = 1;
        if (EntreeIfd* longueur = bloc_.ifd1.trouver(longueurTag)) {
            definirNombre(*longueur, quint32(bloc_.miniature.size()));
            longueur->count = 1;
        }
    }

    // The first 4 bytes of the value field for data of 4 bytes or fewer, in the file's order.
    quint32 champValeur(const Ifd& ifd, const EntreeIfd& entree, char* champ) const {
        // Returns the value field read as a number in the file's order, and ecrireRepertoire
        // stores it back into the entry. Pointers and out-of-line data write their offset. Data of
        // an unknown type are copied raw, as they were read. Short data of a known type are
        // swapped per component for a big-endian file.
        std::memset(champ, 0, 4);
        if (lienDe(ifd, entree.tag)) {
            ecrireNombre(entree.valeur, 4, grosBoutiste_, champ);
            return entree.valeur;
        }
        const int taille = tailleComposant(entree.type);
        if (taille == 0) {
            std::memcpy(champ, entree.donnees.constData(), qMin<qsizetype>(4, entree.donnees.size()));
        } else if (entree.donnees.size() <= 4) {
            const QByteArray ordonnees =
                grosBoutiste_ ? inverserComposants(entree.donnees, entree.type) : entree.donnees;
            std::memcpy(champ, ordonnees.constData(), ordonnees.size());
        } else {
            ecrireNombre(entree.valeur, 4, grosBoutiste_, champ);
            return entree.valeur;
        }
        return grosBoutiste_ ? qFromBigEndian<quint32>(champ) : qFromLittleEndian<quint32>(champ);
    }

    void ecrireRepertoire(QByteArray& sortie, Ifd& ifd, quint32 suivant) {
        // The directory sits baseTiff bytes further into the buffer than its TIFF offset, because
        // the buffer starts at the marker.
        char* p = sortie.data() + baseTiff + ifd.offset;
        ecrireNombre(quint32(ifd.entrees.size()), 2, grosBoutiste_, p);
        p += 2;
        for (EntreeIfd& entree : ifd.entrees) {
            ecrireNombre(entree.tag, 2, grosBoutiste_, p);
            ecrireNombre(entree.type, 2, grosBoutiste_, p + 2);
            ecrireNombre(entree.count, 4, grosBoutiste_, p + 4);
            // champValeur must run before the copy: for out-of-line data it returns the offset
            // given by disposer, and the copy then uses that offset.
            entree.valeur = champValeur(ifd, entree, p + 8);
            if (entree.typeConnu() && entree.donnees.size() > 4) {
                const QByteArray ordonnees =
                    grosBoutiste_ ? inverserComposants(entree.donnees, entree.type) : entree.donnees;
                std::memcpy(sortie.data() + baseTiff + entree.valeur, ordonnees.constData(),
                            ordonnees.size());
            }
            p += 12;
        }
        ecrireNombre(suivant, 4, grosBoutiste_, p);
    }

    // The buffer is zero-filled, so padding bytes and any gap before a kept note are written as
    // zeros.
    QByteArray serialiser(qint64 tailleTiff) {
        QByteArray sortie(baseTiff + tailleTiff, '\0');
        char* p = sortie.data();
        p[0] = char(0xFF);
        p[1] = char(0xE1);
        // The JPEG length field is big-endian whatever the TIFF byte order.
        qToBigEndian<quint16>(quint16(bloc_.longueurSegment), p + 2);
        std::memcpy(p + 4, bloc_.identifiant.constData(), 6);
        // Both marks consist of two equal bytes, so writing them little-endian gives the same
        // bytes in either order.
        qToLittleEndian<quint16>(bloc_.ordreOctets, p + 10);
        ecrireNombre(42, 2, grosBoutiste_, p + 12);
        ecrireNombre(bloc_.ifd0.offset, 4, grosBoutiste_, p + 14);
        // IFD0's next-directory field is the only chain link: it points to IFD1, or is 0 when
        // there is no thumbnail directory.
        ecrireRepertoire(sortie, bloc_.ifd0, bloc_.ifd1.vide() ? 0 : bloc_.ifd1.offset);
        for (Ifd* ifd : {&bloc_.exif, &bloc_.interop, &bloc_.gps, &bloc_.ifd1}) {
            if (!ifd->vide()) {
                ecrireRepertoire(sortie, *ifd, 0);
            }
        }
        if (!bloc_.ifd1.vide() && !bloc_.miniature.isEmpty()) {
            std::memcpy(sortie.data() + baseTiff + miniaturePosition_, bloc_.miniature.constData(),
                        bloc_.miniature.size());
        }
        // The note's new place and length are recorded so that the next build of this record can
        // keep the note where it now stands.
        if (const EntreeIfd* note = bloc_.exif.trouver(TagMakerNote);
            note != nullptr && note->donnees.size() > 4) {
            bloc_.positionNoteLue = note->valeur;
            bloc_.longueurNoteLue = quint32(note->donnees.size());
        }
        return sortie;
    }

    BlocExif& bloc_;
    const PlacementNoteFabricant& placementNote_;
    Placement place_;
    bool grosBoutiste_ = false;
    bool noteGardee_ = false;
    quint32 miniaturePosition_ = 0;
};

} // namespace

// A new Ecrivain per call starts its Placement at offset 8 with no reserved range.
QByteArray construireApp1(BlocExif& bloc, const PlacementNoteFabricant& placement, QString* erreur) {
    return Ecrivain(bloc, placement).construire(erreur);
}
