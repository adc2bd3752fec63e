#include "DecodageJpeg.h"

#include "DecodageHuitieme.h"

#include <QImageReader>
#include <QtEndian>

#include <turbojpeg.h>

#include <memory>

namespace {

struct Decompresseur {
    void operator()(void* h) const { tjDestroy(h); }
};

// A scale that leaves the picture no larger than it is stored.
bool reduit(const tjscalingfactor& f) {
    return f.num <= f.denom;
}

QSize appliquer(const QSize& taille, const tjscalingfactor& f) {
    return {TJSCALED(taille.width(), f), TJSCALED(taille.height(), f)};
}

// An image of taille, or a null one past the same ceiling as Qt's readers: a forged header must not
// ask for gigabytes.
QImage nouvelleImage(const QSize& taille, bool gris) {
    const qint64 octets = qint64(taille.width()) * taille.height() * (gris ? 1 : 4);
    if (QImageReader::allocationLimit() > 0 && octets > qint64(QImageReader::allocationLimit()) << 20)
        return {};
    return QImage(taille, gris ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
}

} // namespace

namespace DecodageJpeg {

QSize tailleReduite(const QSize& taille, const QSize& cible) {
    int n = 0;
    const tjscalingfactor* facteurs = tjGetScalingFactors(&n);
    QSize meilleure = taille;
    for (int i = 0; facteurs && i < n; ++i) {
        if (!reduit(facteurs[i]))
            continue;
        const QSize t = appliquer(taille, facteurs[i]);
        if (t.width() >= cible.width() && t.height() >= cible.height() && t.width() < meilleure.width())
            meilleure = t;
    }
    return meilleure;
}

QImage decoder(const QByteArray& jpeg, const QSize& cible) {
    // Shown at 1/8 of its size, a photo needs only the mean of each block.
    {
        DecodageHuitieme huitieme(jpeg);
        if (huitieme.lisible() && tailleReduite(huitieme.stockee(), cible) == huitieme.taille()) {
            QImage image = nouvelleImage(huitieme.taille(), huitieme.gris());
            if (!image.isNull() && huitieme.decoder(image.bits(), image.bytesPerLine()))
                return image;
        }
    }
    const std::unique_ptr<void, Decompresseur> h(tjInitDecompress());
    if (!h || jpeg.isEmpty())
        return {};
    const auto* octets = reinterpret_cast<const unsigned char*>(jpeg.constData());
    int largeur = 0, hauteur = 0, sous = 0, couleurs = 0;
    if (tjDecompressHeader3(h.get(), octets, ulong(jpeg.size()), &largeur, &hauteur, &sous, &couleurs) != 0 ||
        largeur <= 0 || hauteur <= 0)
        return {};
    // Qt reads the inks of a CMYK photo (Adobe's inverted ones included) itself.
    if (couleurs == TJCS_CMYK || couleurs == TJCS_YCCK)
        return {};
    const bool gris = couleurs == TJCS_GRAY;
    const QSize taille = tailleReduite({largeur, hauteur}, cible);
    QImage image = nouvelleImage(taille, gris);
    if (image.isNull())
        return {};
    // RGB32 is one 0xffRRGGBB word a pixel: its bytes in memory depend on the byte order.
    const int format =
        gris ? TJPF_GRAY : (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRX : TJPF_XRGB);
    // Stopped at the first warning: a damaged photo is read by Qt's reader, which shows what it can.
    if (tjDecompress2(h.get(), octets, ulong(jpeg.size()), image.bits(), taille.width(),
                      int(image.bytesPerLine()), taille.height(), format, TJFLAG_STOPONWARNING) != 0)
        return {};
    return image;
}

} // namespace DecodageJpeg
