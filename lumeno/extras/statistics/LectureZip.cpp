/*
 * Finds the end-of-central-directory record of a zip held in memory and walks the central
 * directory from it. For each entry it follows the local header to copy the entry's stored bytes.
 * Every read goes through Lecteur. A read out of range gives 0 and clears ok, and ok stays
 * cleared, so one final check of ok catches any read that went past the end.
 */
#include "LectureZip.h"

namespace LectureZip {

namespace {

constexpr quint32 kSignatureLocale = 0x04034b50;
constexpr quint32 kSignatureCentrale = 0x02014b50;
constexpr quint32 kSignatureFin = 0x06054b50;
constexpr qsizetype kTailleFin = 22;
constexpr qsizetype kTailleCentrale = 46;
constexpr qsizetype kTailleLocale = 30;
constexpr quint16 kChiffre = 0x0001;

// Little-endian reads that refuse to go past the end.
struct Lecteur {
    const QByteArray& octets;
    bool ok = true;

    // Bytes are combined from the last one down, which makes the first byte the lowest: bytes 01
    // 02 give 0x0201.
    quint32 lire(qsizetype position, int taille) {
        if (position < 0 || position + taille > octets.size()) {
            ok = false;
            return 0;
        }
        quint32 v = 0;
        for (int i = taille - 1; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(octets[position + i]);
        return v;
    }
    quint16 mot(qsizetype position) { return quint16(lire(position, 2)); }
    quint32 long_(qsizetype position) { return lire(position, 4); }
    bool contient(qsizetype position, qsizetype taille) {
        // ok is combined with the earlier state, so once it is false it stays false.
        ok = ok && position >= 0 && taille >= 0 && position + taille <= octets.size();
        return ok;
    }
};

} // namespace

std::optional<QList<EntreeZip>> lire(const QByteArray& zip) {
    Lecteur l{zip};
    // The end record is last, followed only by a comment of at most 65535 bytes.
    qsizetype fin = -1;
    // The scan runs backwards from the last position where a 22-byte record fits, and goes back at
    // most 65535 bytes for the comment. A buffer shorter than 22 bytes skips the loop, and the
    // result is nothing.
    for (qsizetype p = zip.size() - kTailleFin; p >= 0 && p >= zip.size() - kTailleFin - 65535; --p) {
        if (l.long_(p) == kSignatureFin) {
            fin = p;
            break;
        }
    }
    if (fin < 0)
        return std::nullopt;
    const quint16 disque = l.mot(fin + 4);
    const quint16 nombre = l.mot(fin + 10);
    const quint32 tailleRepertoire = l.long_(fin + 12);
    const quint32 debutRepertoire = l.long_(fin + 16);
    // A disk number other than 0 marks a split zip. 0xFFFF and 0xFFFFFFFF mark zip64 fields. The
    // whole directory must lie inside the buffer.
    if (!l.ok || disque != 0 || nombre == 0xFFFF || debutRepertoire == 0xFFFFFFFF ||
        !l.contient(debutRepertoire, tailleRepertoire))
        return std::nullopt;

    QList<EntreeZip> entrees;
    qsizetype p = debutRepertoire;
    for (int i = 0; i < nombre; ++i) {
        if (l.long_(p) != kSignatureCentrale)
            return std::nullopt;
        EntreeZip e;
        e.drapeaux = l.mot(p + 8);
        e.methode = l.mot(p + 10);
        e.heure = l.mot(p + 12);
        e.date = l.mot(p + 14);
        e.crc = l.long_(p + 16);
        const quint32 tailleCompressee = l.long_(p + 20);
        e.taille = l.long_(p + 24);
        const quint16 longueurNom = l.mot(p + 28);
        const quint16 longueurExtra = l.mot(p + 30);
        const quint16 longueurCommentaire = l.mot(p + 32);
        const quint32 locale = l.long_(p + 42);
        // Bit 0 of the flags marks an encrypted entry. Sizes or offsets of 0xFFFFFFFF mean zip64.
        if (!l.contient(p + kTailleCentrale, longueurNom) || (e.drapeaux & kChiffre) ||
            tailleCompressee == 0xFFFFFFFF || e.taille == 0xFFFFFFFF || locale == 0xFFFFFFFF)
            return std::nullopt;
        e.nom = zip.mid(p + kTailleCentrale, longueurNom);
        // The data follow the local header, whose name and extra field may differ in length.
        if (l.long_(locale) != kSignatureLocale)
            return std::nullopt;
        // The lengths of the name (offset 26) and of the extra field (offset 28) are read from the
        // local header, not from the central one, because the two may differ.
        const qsizetype donnees = qsizetype(locale) + kTailleLocale + l.mot(locale + 26) + l.mot(locale + 28);
        if (!l.contient(donnees, tailleCompressee))
            return std::nullopt;
        e.donnees = zip.mid(donnees, tailleCompressee);
        entrees << e;
        // The next central header follows this one's fixed 46 bytes, its name, its extra field and
        // its comment.
        p += kTailleCentrale + longueurNom + longueurExtra + longueurCommentaire;
    }
    if (!l.ok)
        return std::nullopt;
    return entrees;
}

} // namespace LectureZip
