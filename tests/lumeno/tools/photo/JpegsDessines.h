#pragma once

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdlib>

// What the photo decoding tests draw and read: small pictures whose right colours are known, made
// into JPEGs by Qt's writer (4:2:0), and a file read whole.
namespace JpegsDessines {

inline QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Four flat quarters of 400 × 300, red, green, blue and white: a swapped channel shows at once.
inline QImage quartiers() {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 400, 300, Qt::red);
    p.fillRect(400, 0, 400, 300, Qt::green);
    p.fillRect(0, 300, 400, 300, Qt::blue);
    p.fillRect(400, 300, 400, 300, Qt::white);
    return image;
}

inline QByteArray enJpeg(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "JPG", 95);
    return octets;
}

// The sum of the three channels' differences.
inline int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

} // namespace JpegsDessines
