/*
 * Decodes HEIC photos for Qt's image readers with libheif. Each size query and each read loads the
 * whole device into a Contexte, which owns the bytes, the libheif context and the primary image
 * handle and frees them when it goes. canRead and the plugin's capabilities recognise the file by
 * its first 16 bytes through DecodagePhoto::estHeic, without consuming them; the plugin hands out
 * a DecodeurHeic bound to the device.
 */
#include "DecodeurHeic.h"

#include "DecodagePhoto.h"

#include <QIODevice>
#include <QVariant>

#include <libheif/heif.h>

#include <memory>

namespace {

// A HEIC file is read whole from the device: libheif reads from memory.
struct Contexte {
    // libheif reads from this buffer without copying it, so it must stay alive as long as ctx
    // does; the destructor frees the handle and the context before the members go.
    QByteArray octets;
    heif_context* ctx = nullptr;
    heif_image_handle* poignee = nullptr;

    ~Contexte() {
        if (poignee)
            heif_image_handle_release(poignee);
        if (ctx)
            heif_context_free(ctx);
    }
    // On any failure what was already allocated stays in the members and is freed by the
    // destructor.
    bool ouvrir(QIODevice* device) {
        octets = device->readAll();
        ctx = heif_context_alloc();
        if (!ctx)
            return false;
        if (heif_context_read_from_memory_without_copy(ctx, octets.constData(), size_t(octets.size()),
                                                       nullptr)
                .code != heif_error_Ok)
            return false;
        return heif_context_get_primary_image_handle(ctx, &poignee).code == heif_error_Ok;
    }
};

} // namespace

bool DecodeurHeic::canRead() const {
    if (!device() || !DecodagePhoto::estHeic(device()->peek(16)))
        return false;
    setFormat("heic");
    return true;
}

// Cached in taille_ once valid. readAll moves the device to its end, so the position is put back
// for the read that follows.
QSize DecodeurHeic::taille() const {
    if (taille_.isValid() || !device())
        return taille_;
    // The size without decoding: the image handle knows it (the rotation applied).
    const qint64 position = device()->pos();
    Contexte c;
    if (c.ouvrir(device()))
        taille_ = QSize(heif_image_handle_get_width(c.poignee), heif_image_handle_get_height(c.poignee));
    device()->seek(position);
    return taille_;
}

bool DecodeurHeic::read(QImage* image) {
    Contexte c;
    if (!c.ouvrir(device()))
        return false;
    heif_image* img = nullptr;
    // Interleaved 8-bit RGBA, which matches the Format_RGBA8888 used below.
    if (heif_decode_image(c.poignee, &img, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code !=
        heif_error_Ok)
        return false;
    // Releases the libheif image on every return after this point.
    const std::unique_ptr<heif_image, void (*)(const heif_image*)> garde(img, heif_image_release);
    int pas = 0;
    const uint8_t* plan = heif_image_get_plane_readonly(img, heif_channel_interleaved, &pas);
    const int largeur = heif_image_get_width(img, heif_channel_interleaved);
    const int hauteur = heif_image_get_height(img, heif_channel_interleaved);
    if (!plan || largeur <= 0 || hauteur <= 0)
        return false;
    // A copy: the plane belongs to the libheif image released here.
    *image = QImage(plan, largeur, hauteur, pas, QImage::Format_RGBA8888).copy();
    return !image->isNull();
}

bool DecodeurHeic::supportsOption(ImageOption option) const {
    return option == Size;
}

QVariant DecodeurHeic::option(ImageOption option) const {
    return option == Size ? QVariant(taille()) : QVariant();
}

// An explicit heic or heif format is accepted without looking at the data; any other named format
// is refused; with no format, the first bytes of an open device decide.
QImageIOPlugin::Capabilities PluginHeic::capabilities(QIODevice* device, const QByteArray& format) const {
    if (format == "heic" || format == "heif")
        return CanRead;
    if (!format.isEmpty() || !device || !device->isOpen())
        return {};
    return DecodagePhoto::estHeic(device->peek(16)) ? CanRead : Capabilities();
}

QImageIOHandler* PluginHeic::create(QIODevice* device, const QByteArray& format) const {
    auto* h = new DecodeurHeic;
    h->setDevice(device);
    h->setFormat(format.isEmpty() ? QByteArray("heic") : format);
    return h;
}
