/*
 * A Qt image handler and the static plugin that creates it, so that QImageReader reads HEIC; the
 * handler reports its size as the Size option without decoding, and taille_ caches it.
 */
#pragma once

#include <QImageIOHandler>
#include <QImageIOPlugin>

// HEIC photos for Qt's image readers, decoded with libheif. Registered by DecodagePhoto::installer().
class DecodeurHeic : public QImageIOHandler {
public:
    bool canRead() const override;
    bool read(QImage* image) override;
    bool supportsOption(ImageOption option) const override;
    QVariant option(ImageOption option) const override;

private:
    QSize taille() const;
    mutable QSize taille_;
};

class PluginHeic : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "heic.json")
public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format = QByteArray()) const override;
};
