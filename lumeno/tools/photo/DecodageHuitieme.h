#pragma once

#include <QByteArrayView>
#include <QSize>

#include <memory>

// A JPEG seen at 1/8 of its size straight from the first coefficient of each 8x8 block: that
// coefficient is the block's mean, the very pixel a DCT scaled to 1/8 gives. Reading only it
// leaves out the inverse transforms and the upsampling, and the other coefficients are only
// skipped over: for a 12-megapixel photo drawn in an album cell, the decode is the cost of walking
// the compressed data once.
//
// Only the common files are read so: one baseline or extended sequential scan, Huffman coded,
// 8-bit, holding every component of a grey or YCbCr picture. Anything else (progressive or
// arithmetic coding, CMYK, RGB, one scan a component, 12 bits) is refused, and so is damaged data:
// the caller then hands the file to a full decoder, which knows those cases.
class DecodageHuitieme {
public:
    // Reads the markers up to the scan; nothing is decoded yet.
    explicit DecodageHuitieme(QByteArrayView jpeg);
    ~DecodageHuitieme();
    DecodageHuitieme(const DecodageHuitieme&) = delete;
    DecodageHuitieme& operator=(const DecodageHuitieme&) = delete;

    // The file is one this decoder reads (so far as its headers tell).
    bool lisible() const;
    // The stored size, and the size at 1/8 (each side divided by 8, rounded up).
    QSize stockee() const;
    QSize taille() const;
    // One grey byte a pixel; else 0xffRRGGBB words.
    bool gris() const;

    // Writes taille() pixels into destination, lines octetsParLigne bytes apart. False when the
    // compressed data turns out damaged or short: the destination then holds an unfinished picture
    // the caller drops.
    bool decoder(unsigned char* destination, qsizetype octetsParLigne);

private:
    struct Etat;
    std::unique_ptr<Etat> d_;
};
