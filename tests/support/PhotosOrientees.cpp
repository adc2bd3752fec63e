/*
 * Makes JPEG photos whose orientation tag is honoured only if a reader turns them correctly, and
 * reads back which corners came out red and green. Each stored image is grey with a red and a
 * green corner block, placed so that once viewed upright red lies top left and green top right.
 * The eight orientations of one size are drawn and tagged in a single exiftool run, kept in a
 * temporary directory for the whole test program, and copied on request. coins and droite judge a
 * decoded image by sampling its two top corners.
 */
#include "PhotosOrientees.h"

#include <QColor>
#include <QFile>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

enum Coin { HautGauche, HautDroite, BasGauche, BasDroite };

// Where the corners seen top left and top right lie in the stored pixels, from the meaning of each
// value (which stored row and column come first when seen).
struct Coins {
    // The corners, in stored pixels, that appear top left and top right once the photo is viewed.
    Coin rouge, vert;
};

Coins coinsStockes(int orientation) {
    switch (orientation) {
    case 2:
        return {HautDroite, HautGauche};
    case 3:
        return {BasDroite, BasGauche};
    case 4:
        return {BasGauche, BasDroite};
    case 5:
        return {HautGauche, BasGauche};
    case 6:
        return {BasGauche, HautGauche};
    case 7:
        return {BasDroite, HautDroite};
    case 8:
        return {HautDroite, BasDroite};
    default:
        return {HautGauche, HautDroite};
    }
}

// A block one third of each side in the given corner: for a 300x200 image, BasDroite is 100x66 at
// (200, 134).
QRect rectangle(Coin c, const QSize& t) {
    const int w = t.width() / 3, h = t.height() / 3;
    const int x = (c == HautGauche || c == BasGauche) ? 0 : t.width() - w;
    const int y = (c == HautGauche || c == HautDroite) ? 0 : t.height() - h;
    return QRect(x, y, w, h);
}

// Colours are judged by ranges, not exact values, because the pixels have been through JPEG
// compression.
QString nom(QRgb p) {
    const QColor c(p);
    if (c.red() > 160 && c.green() < 90 && c.blue() < 90)
        return QStringLiteral("rouge");
    if (c.green() > 160 && c.red() < 90 && c.blue() < 90)
        return QStringLiteral("vert");
    return QStringLiteral("gris");
}

QRgb pixel(const QImage& image, bool gauche) {
    // Samples one twelfth in from each top corner, well inside the corner's third-sized block.
    const int x = gauche ? image.width() / 12 : image.width() - 1 - image.width() / 12;
    return image.pixel(x, image.height() / 12);
}

// The stored pixels of the photo of this orientation, before any tag.
bool stocker(const QString& chemin, int orientation, const QSize& vue) {
    // Orientations 5 to 8 are stored turned a quarter, so a 300x200 view is stored as 200x300.
    const QSize stockee = orientation >= 5 ? vue.transposed() : vue;
    QImage image(stockee, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    const Coins c = coinsStockes(orientation);
    QPainter p(&image);
    p.fillRect(rectangle(c.rouge, stockee), Qt::red);
    p.fillRect(rectangle(c.vert, stockee), Qt::green);
    p.end();
    return image.save(chemin, "JPG", 95);
}

} // namespace

namespace PhotosOrientees {

bool creer(const QString& chemin, int orientation, const QSize& vue) {
    // exiftool starts slowly: the eight photos of a size are made together once per test program,
    // then copied.
    static QTemporaryDir reserve;
    static QMap<QString, bool> faits;
    const QString taille = QStringLiteral("%1x%2").arg(vue.width()).arg(vue.height());
    const QString modele = reserve.filePath(QStringLiteral("%1-%2.jpg").arg(taille).arg(orientation));
    if (!faits.contains(taille)) {
        // The size is marked failed before trying, so a failed run is not retried on later calls.
        faits[taille] = false;
        if (QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty())
            return false;
        QStringList arguments;
        for (int o = 1; o <= 8; ++o) {
            const QString fichier = reserve.filePath(QStringLiteral("%1-%2.jpg").arg(taille).arg(o));
            if (!stocker(fichier, o, vue))
                return false;
            if (o > 1)
                arguments << QStringLiteral("-execute");
            arguments << QStringLiteral("-IFD0:Orientation=%1").arg(o) << fichier;
        }
        arguments << QStringLiteral("-common_args") << QStringLiteral("-q")
                  << QStringLiteral("-overwrite_original") << QStringLiteral("-n");
        // The size is usable only if exiftool exits with status 0.
        faits[taille] = QProcess::execute(QStringLiteral("exiftool"), arguments) == 0;
    }
    if (!faits.value(taille))
        return false;
    // QFile::copy does not overwrite an existing file, so the target is removed first.
    QFile::remove(chemin);
    return QFile::copy(modele, chemin) &&
           QFile::setPermissions(chemin, QFile::permissions(chemin) | QFileDevice::WriteOwner);
}

QString coins(const QImage& image) {
    if (image.isNull())
        return QStringLiteral("(aucune image)");
    // Gives a result such as "rouge/vert" or "vert/gris" for the top left and top right samples.
    return nom(pixel(image, true)) + QLatin1Char('/') + nom(pixel(image, false));
}

bool droite(const QImage& image) {
    // Upright means red seen top left and green top right.
    return coins(image) == QLatin1String("rouge/vert");
}

} // namespace PhotosOrientees
