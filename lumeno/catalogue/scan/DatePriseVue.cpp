/*
 * Reads a JPEG's shooting year and month from its EXIF block. A path or a folder descriptor is
 * opened non-blocking; lireOuvert reads the start of a regular file and always closes the
 * descriptor; datePriseVueJpeg walks the segments to the APP1 "Exif" one; dateDuTiff follows the
 * TIFF header's first IFD to the Exif IFD and its two date tags. Tiff reads words in the block's
 * own byte order and answers 0 or -1 for any offset past the bytes, so a bad offset ends the
 * search instead of reading outside the view.
 */
#include "DatePriseVue.h"

#include <QFile>

#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The start marker, an APP1 segment of at most 64 KiB, and whatever segments come before it.
constexpr qsizetype kDebutLu = 192 * 1024;

constexpr std::uint16_t kPointeurExif = 0x8769;
constexpr std::uint16_t kDateOriginale = 0x9003;
constexpr std::uint16_t kDateCreation = 0x9004;
constexpr std::uint16_t kTypeAscii = 2;

class Tiff {
public:
    explicit Tiff(QByteArrayView octets) : t_(octets) {
        // "II" is little-endian and "MM" big-endian; any other start empties the view, which makes
        // valide false and every read return 0.
        if (t_.size() >= 8 && t_.startsWith("II"))
            intel_ = true;
        else if (t_.size() >= 8 && t_.startsWith("MM"))
            intel_ = false;
        else
            t_ = {};
    }
    // After the byte-order mark, the TIFF header holds the word 42 and then the offset of the
    // first IFD at byte 4.
    bool valide() const { return t_.size() >= 8 && mot(2) == 42; }
    std::uint32_t premierIfd() const { return long_(4); }

    std::uint16_t mot(qsizetype p) const {
        if (p < 0 || p + 2 > t_.size())
            return 0;
        const auto a = std::uint8_t(t_[p]), b = std::uint8_t(t_[p + 1]);
        return intel_ ? std::uint16_t(a | b << 8) : std::uint16_t(a << 8 | b);
    }
    std::uint32_t long_(qsizetype p) const {
        if (p < 0 || p + 4 > t_.size())
            return 0;
        // The two halves are read as words, so the byte order applies to each: in Intel order the
        // high word is the second one.
        const std::uint32_t h = mot(intel_ ? p + 2 : p), l = mot(intel_ ? p : p + 2);
        return h << 16 | l;
    }

    // Where the value of the entry tag of the IFD at ifd lies (its type and count given back), or -1.
    qsizetype entree(std::uint32_t ifd, std::uint16_t tag, std::uint16_t* type, std::uint32_t* nombre) const {
        // Offsets below 8 would point into the header itself and are refused.
        if (ifd < 8 || qsizetype(ifd) + 2 > t_.size())
            return -1;
        const int entrees = mot(ifd);
        for (int k = 0; k < entrees; ++k) {
            // Each IFD entry takes 12 bytes: tag, type, count, then the value or its offset, after
            // the 2-byte entry count.
            const qsizetype e = qsizetype(ifd) + 2 + 12 * qsizetype(k);
            if (e + 12 > t_.size())
                return -1;
            if (mot(e) != tag)
                continue;
            *type = mot(e + 2);
            *nombre = long_(e + 4);
            // Type 3 is a 2-byte short, 4 and 13 are 4-byte values, and the rest, ASCII included,
            // count 1 byte each. A 20-character ASCII date is 20 bytes, more than 4, so its offset
            // is read at e + 8. The product is taken in 64 bits so a huge count cannot wrap.
            const int tailleUnite = *type == 3 ? 2 : (*type == 4 || *type == 13 ? 4 : 1);
            // Values of up to 4 bytes sit in the entry itself.
            return qint64(*nombre) * tailleUnite <= 4 ? e + 8 : qsizetype(long_(e + 8));
        }
        return -1;
    }

    QByteArrayView octets(qsizetype p, qsizetype n) const {
        if (p < 0 || n < 0 || p + n > t_.size())
            return {};
        return t_.sliced(p, n);
    }

private:
    QByteArrayView t_;
    bool intel_ = true;
};

bool chiffres(QByteArrayView t, qsizetype p, qsizetype n) {
    for (qsizetype k = p; k < p + n; ++k) {
        if (t[k] < '0' || t[k] > '9')
            return false;
    }
    return true;
}

// Only year and month are checked and kept, though 19 characters are required: "2004:07:15
// 10:22:03" gives {2004, 7}.
DatePriseVue lireTexteDate(QByteArrayView t, int AnneeMaxi) {
    // "AAAA:MM:JJ hh:mm:ss"
    if (t.size() < 19 || !chiffres(t, 0, 4) || t[4] != ':' || !chiffres(t, 5, 2) || t[7] != ':' ||
        !chiffres(t, 8, 2))
        return {};
    const int annee = (t[0] - '0') * 1000 + (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0');
    const int mois = (t[5] - '0') * 10 + (t[6] - '0');
    if (annee <= 1799 || annee > AnneeMaxi || mois < 1 || mois > 12)
        return {};
    return {annee, mois};
}

DatePriseVue dateDuTiff(QByteArrayView octets, int AnneeMaxi) {
    const Tiff tiff(octets);
    if (!tiff.valide())
        return {};
    std::uint16_t type = 0;
    std::uint32_t nombre = 0;
    // The Exif IFD pointer must be a single 4-byte value, or the IFD it names cannot be trusted.
    const qsizetype pointeur = tiff.entree(tiff.premierIfd(), kPointeurExif, &type, &nombre);
    if (pointeur < 0 || (type != 4 && type != 13) || nombre != 1)
        return {};
    const std::uint32_t ifdExif = tiff.long_(pointeur);
    // DateTimeOriginal is tried first; a missing or malformed one falls through to CreateDate.
    for (const std::uint16_t tag : {kDateOriginale, kDateCreation}) {
        const qsizetype p = tiff.entree(ifdExif, tag, &type, &nombre);
        if (p < 0 || type != kTypeAscii || nombre < 19)
            continue;
        const DatePriseVue d = lireTexteDate(tiff.octets(p, 19), AnneeMaxi);
        if (d.annee > 0)
            return d;
    }
    return {};
}

} // namespace

DatePriseVue datePriseVueJpeg(QByteArrayView t, int AnneeMaxi) {
    if (t.size() < 4 || std::uint8_t(t[0]) != 0xFF || std::uint8_t(t[1]) != 0xD8)
        return {};
    qsizetype p = 2;
    // Four bytes are needed to read a marker and its segment length.
    while (p + 4 <= t.size()) {
        if (std::uint8_t(t[p]) != 0xFF)
            return {};
        const std::uint8_t marqueur = std::uint8_t(t[p + 1]);
        if (marqueur == 0xFF) { // fill byte
            ++p;
            continue;
        }
        if (marqueur == 0xDA || marqueur == 0xD9)
            return {}; // the picture data: no EXIF block came before it
        // These markers stand alone and carry no length, so only their two bytes are skipped.
        if (marqueur == 0x01 || (marqueur >= 0xD0 && marqueur <= 0xD7)) {
            p += 2;
            continue;
        }
        // The length is big-endian and counts its own two bytes, so the segment ends at p + 2 +
        // longueur.
        const qsizetype longueur = std::uint8_t(t[p + 2]) << 8 | std::uint8_t(t[p + 3]);
        if (longueur < 2)
            return {};
        // A segment cut by the end of the file is not read: its offsets cannot be trusted.
        if (p + 2 + longueur > t.size())
            return {};
        if (marqueur == 0xE1 && longueur >= 8 && t.sliced(p + 4, 6) == QByteArrayView("Exif\0\0", 6)) {
            // The TIFF data follows the 2 length bytes and the 6-byte "Exif\0\0" header, hence p +
            // 10 and longueur - 8: an APP1 of length 4096 at p = 2 gives TIFF bytes from 12, 4088
            // of them.
            const DatePriseVue d = dateDuTiff(t.sliced(p + 10, longueur - 8), AnneeMaxi);
            if (d.annee > 0)
                return d;
        }
        p += 2 + longueur;
    }
    return {};
}

namespace {

DatePriseVue lireOuvert(int fd, int AnneeMaxi) {
    if (fd < 0)
        return {};
    struct stat st;
    DatePriseVue d;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // An empty file gives an empty buffer, which datePriseVueJpeg rejects as shorter than 4
        // bytes.
        QByteArray debut(std::min<qint64>(kDebutLu, st.st_size), Qt::Uninitialized);
        qsizetype lus = 0;
        // read may return fewer bytes than asked; a zero or error stops the loop and only what was
        // read is kept.
        while (lus < debut.size()) {
            const ssize_t n = ::read(fd, debut.data() + lus, size_t(debut.size() - lus));
            if (n <= 0)
                break;
            lus += n;
        }
        debut.truncate(lus);
        d = datePriseVueJpeg(debut, AnneeMaxi);
    }
    ::close(fd);
    return d;
}

} // namespace

DatePriseVue lireDatePriseVue(const QString& chemin, int AnneeMaxi) {
    // Non-blocking: a FIFO named like a photo must not hold the scan.
    return lireOuvert(::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC),
                      AnneeMaxi);
}

DatePriseVue lireDatePriseVue(int dossier, const char* nom, int AnneeMaxi) {
    return lireOuvert(::openat(dossier, nom, O_RDONLY | O_NONBLOCK | O_CLOEXEC), AnneeMaxi);
}
