/*
 * Keeps only a photo's caption and shooting date from its EXIF data, and writes them back into a
 * web copy. lire walks the JPEG markers to the first APP1 segment that carries the Exif signature.
 * It reads tags through Tiff, whose reads return 0 or an empty text instead of running past the
 * data. segment builds a new big-endian TIFF from Entree lists laid out by disposer and wraps it
 * in an APP1 header. inserer then splices that segment in after any JFIF APP0 segment.
 */
#include "ExifAlbum.h"

#include <QtEndian>

#include <vector>

namespace ExifAlbum {

namespace {

// TIFF field type codes as stored in each 12-byte directory entry; reading checks only Ascii,
// writing uses all six.
enum Type : quint16 { Octet = 1, Ascii = 2, Court = 3, Long = 4, Rationnel = 5, Indefini = 7 };

// A reader of the TIFF structure inside the EXIF segment, bounded at every step.
class Tiff {
public:
    // "II" selects little-endian reads; anything else is read big-endian, as "MM" data is.
    explicit Tiff(QByteArray donnees) : d_(std::move(donnees)) { intel_ = d_.startsWith("II"); }
    // At least 8 bytes are needed so the first-directory offset at byte 4 can be read.
    bool valide() const { return d_.size() >= 8 && (d_.startsWith("II*") || d_.startsWith("MM\0*")); }
    quint16 u16(qsizetype o) const {
        // An offset outside the data reads as 0, which callers take as "no entries" or "absent".
        if (o < 0 || o + 2 > d_.size())
            return 0;
        const auto* p = reinterpret_cast<const uchar*>(d_.constData() + o);
        return intel_ ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
    }
    quint32 u32(qsizetype o) const {
        if (o < 0 || o + 4 > d_.size())
            return 0;
        const auto* p = reinterpret_cast<const uchar*>(d_.constData() + o);
        return intel_ ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    }
    // The ASCII value of a tag of the directory at offset ifd; empty when absent.
    QString texte(quint32 ifd, quint16 tag) const {
        // A directory is a 16-bit entry count followed by 12-byte entries: tag at +0, type at +2,
        // count at +4, value or value offset at +8.
        const quint16 n = u16(ifd);
        // The 1000 cap bounds the walk when a damaged count claims up to 65535 entries.
        for (quint16 i = 0; i < n && i < 1000; ++i) {
            const qsizetype e = qsizetype(ifd) + 2 + 12 * i;
            if (u16(e) != tag || u16(e + 2) != Ascii)
                continue;
            const quint32 compte = u32(e + 4);
            // Up to 4 bytes sit inline at +8; longer values are at the offset stored there,
            // counted from the start of the TIFF data. For example, a count of 20 reads the text
            // at u32(e + 8).
            const qsizetype debut = compte <= 4 ? e + 8 : qsizetype(u32(e + 8));
            // Only the first entry with this tag is used: if its value is out of bounds, the
            // result is empty even when a later entry would fit.
            if (debut < 0 || compte > 65535 || debut + compte > d_.size())
                return {};
            QByteArray v = d_.mid(debut, compte);
            // The text stops at its first NUL, and padding spaces are trimmed.
            const qsizetype zero = v.indexOf('\0');
            if (zero >= 0)
                v.truncate(zero);
            return QString::fromUtf8(v).trimmed();
        }
        return {};
    }
    // Returns the 32-bit field at +8 whatever the entry's type; 0 means the tag is absent.
    quint32 pointeur(quint32 ifd, quint16 tag) const {
        const quint16 n = u16(ifd);
        for (quint16 i = 0; i < n && i < 1000; ++i) {
            const qsizetype e = qsizetype(ifd) + 2 + 12 * i;
            if (u16(e) == tag)
                return u32(e + 8);
        }
        return 0;
    }

private:
    // The TIFF bytes, starting at "II" or "MM"; every offset is counted from here.
    QByteArray d_;
    bool intel_ = true;
};

// A directory being laid out (big-endian, as "MM").
struct Entree {
    quint16 tag;
    quint16 type;
    // The number of values of the type, not of bytes: 1 for a single rational of 8 bytes.
    quint32 compte;
    QByteArray valeur; // the bytes of the value
};

// High byte first, so 0x0132 appends 0x01 then 0x32.
void ajouter16(QByteArray& b, quint16 v) {
    b.append(char(v >> 8)).append(char(v & 0xff));
}
void ajouter32(QByteArray& b, quint32 v) {
    ajouter16(b, quint16(v >> 16));
    ajouter16(b, quint16(v & 0xffff));
}

Entree ascii(quint16 tag, const QString& texte) {
    QByteArray v = texte.toUtf8();
    // The count includes the trailing NUL: "Été" is 5 UTF-8 bytes, so its count is 6.
    v.append('\0');
    return {tag, Ascii, quint32(v.size()), v};
}
Entree court(quint16 tag, quint16 valeur) {
    QByteArray v;
    ajouter16(v, valeur);
    return {tag, Court, 1, v};
}
Entree long32(quint16 tag, quint32 valeur) {
    QByteArray v;
    ajouter32(v, valeur);
    return {tag, Long, 1, v};
}
Entree rationnel(quint16 tag, quint32 n, quint32 d) {
    QByteArray v;
    ajouter32(v, n);
    ajouter32(v, d);
    return {tag, Rationnel, 1, v};
}
Entree indefini(quint16 tag, const QByteArray& v) {
    return {tag, Indefini, quint32(v.size()), v};
}

// Lays a directory out at offset debut of the TIFF data (values longer than 4 bytes after it).
// Returns the bytes; the entries must be in ascending tag order.
QByteArray disposer(const std::vector<Entree>& entrees, quint32 debut) {
    QByteArray dir;
    QByteArray valeurs;
    // The values area starts after the count, the entries and the 4-byte next-directory link: at
    // debut 8 with 6 entries, that is 8 + 2 + 72 + 4 = 86.
    const quint32 finDir = debut + 2 + 12 * quint32(entrees.size()) + 4;
    ajouter16(dir, quint16(entrees.size()));
    for (const Entree& e : entrees) {
        ajouter16(dir, e.tag);
        ajouter16(dir, e.type);
        ajouter32(dir, e.compte);
        // Short values go inline, left-justified and padded with zeros to 4 bytes.
        if (e.valeur.size() <= 4) {
            QByteArray v = e.valeur;
            v.append(QByteArray(4 - v.size(), '\0'));
            dir.append(v);
        } else {
            ajouter32(dir, finDir + quint32(valeurs.size()));
            valeurs.append(e.valeur);
            // Each long value is padded to an even length, so every offset written for the values
            // stays even.
            if (valeurs.size() % 2)
                valeurs.append('\0');
        }
    }
    ajouter32(dir, 0); // no next directory
    // The size returned includes the values area, which segment uses to place the following
    // directory.
    return dir + valeurs;
}

} // namespace

Gardees lire(const QByteArray& jpeg) {
    Gardees g;
    if (!jpeg.startsWith("\xFF\xD8"))
        return g;
    qsizetype o = 2;
    // The length read at o + 2 counts its own two bytes, so the next marker is at o + 2 +
    // longueur.
    while (o + 4 <= jpeg.size() && uchar(jpeg[o]) == 0xFF) {
        const uchar marqueur = uchar(jpeg[o + 1]);
        // Start of scan and end of image end the walk: the compressed data that follows has no
        // marker segments to walk.
        if (marqueur == 0xDA || marqueur == 0xD9)
            break;
        const int longueur = (uchar(jpeg[o + 2]) << 8) | uchar(jpeg[o + 3]);
        if (longueur < 2)
            break;
        // The TIFF data starts 10 bytes into the segment (marker, length, "Exif\0\0") and runs
        // longueur - 8 bytes: a length of 100 gives 92 bytes. A truncated file just gives a
        // shorter Tiff, which stays bounded.
        if (marqueur == 0xE1 && jpeg.mid(o + 4, 6) == QByteArray("Exif\0\0", 6)) {
            const Tiff t(jpeg.mid(o + 10, longueur - 8));
            if (!t.valide())
                break;
            const quint32 ifd0 = t.u32(4);
            // 0x010E is the EXIF image description; 0x8769 points to the Exif directory, whose
            // 0x9003 is the original date. 0x0132, the file's date, is the fallback.
            g.legende = t.texte(ifd0, 0x010E);
            if (const quint32 exif = t.pointeur(ifd0, 0x8769))
                g.date = t.texte(exif, 0x9003);
            if (g.date.isEmpty())
                g.date = t.texte(ifd0, 0x0132);
            // Only the first Exif segment is read, whether or not it held any of the tags.
            break;
        }
        o += 2 + longueur;
    }
    return g;
}

QByteArray segment(const Gardees& g, int largeur, int hauteur) {
    // An empty result makes inserer return the JPEG unchanged.
    if (g.vide())
        return {};
    // IFD0 right after the 8-byte header, then the Exif directory.
    std::vector<Entree> ifd0;
    // Both directories list their tags in ascending order, as disposer requires.
    if (!g.legende.isEmpty())
        ifd0.push_back(ascii(0x010E, g.legende.left(2000))); // the segment stays under 64 KB
    ifd0.push_back(rationnel(0x011A, 72, 1));
    ifd0.push_back(rationnel(0x011B, 72, 1));
    ifd0.push_back(court(0x0128, 2));
    ifd0.push_back(court(0x0213, 1));
    ifd0.push_back(long32(0x8769, 0)); // filled once IFD0's size is known
    std::vector<Entree> exif;
    exif.push_back(indefini(0x9000, QByteArray("0232")));
    if (!g.date.isEmpty())
        exif.push_back(ascii(0x9003, g.date));
    exif.push_back(indefini(0x9101, QByteArray("\x01\x02\x03\x00", 4)));
    exif.push_back(indefini(0xA000, QByteArray("0100")));
    exif.push_back(court(0xA001, 1));
    exif.push_back(long32(0xA002, quint32(largeur)));
    exif.push_back(long32(0xA003, quint32(hauteur)));

    const quint32 debut0 = 8;
    // This first layout only measures IFD0. The pointer is a 4-byte inline Long, so giving it its
    // real value does not change the size. With caption "Lac" (4 bytes, inline), IFD0 is 78 + 16
    // bytes of rationals, so debutExif = 8 + 94 = 102.
    const quint32 debutExif = debut0 + quint32(disposer(ifd0, debut0).size());
    ifd0.back() = long32(0x8769, debutExif);
    // "MM", 42, then the offset of IFD0, which follows the 8-byte header.
    QByteArray tiff("MM\0\x2A", 4);
    ajouter32(tiff, debut0);
    tiff += disposer(ifd0, debut0);
    tiff += disposer(exif, debutExif);

    QByteArray app1("\xFF\xE1", 2);
    // The length counts itself (2), the signature (6) and the TIFF; it must fit in 16 bits.
    ajouter16(app1, quint16(2 + 6 + tiff.size()));
    app1.append("Exif\0\0", 6);
    return app1 + tiff;
}

QByteArray inserer(const QByteArray& jpeg, const QByteArray& seg) {
    if (seg.isEmpty() || !jpeg.startsWith("\xFF\xD8"))
        return jpeg;
    qsizetype o = 2;
    // After the JFIF header when there is one.
    if (jpeg.size() > 6 && uchar(jpeg[2]) == 0xFF && uchar(jpeg[3]) == 0xE0)
        o = 4 + ((uchar(jpeg[4]) << 8) | uchar(jpeg[5]));
    return jpeg.left(o) + seg + jpeg.mid(o);
}

} // namespace ExifAlbum
