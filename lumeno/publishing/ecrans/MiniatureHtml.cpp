#include "MiniatureHtml.h"

#include "CheminMiniature.h"
#include "EcritureSure.h"
#include "ImageOrientee.h"
#include "LectureSure.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

namespace MiniatureHtml {

bool assurer(const QString& racine, const QString& rep, const QString& nom, const QString& type,
             const QString& fichierPhoto) {
    const QString cible = CheminMiniature::chemin(racine, rep, nom, type);
    // An empty thumbnail (cut by a full disk in an earlier version) is made again.
    const QFileInfo existante(cible);
    if (existante.exists() && existante.size() > 0)
        return true;
    // Written upright: a page shows the thumbnail as it is, whatever the browser does with tags. A
    // FIFO named like a photo is no picture.
    const QSize taille =
        LectureSure::estOrdinaire(fichierPhoto) ? ImageOrientee::taille(fichierPhoto) : QSize();
    const QImage image =
        taille.isValid() ? ImageOrientee::decoder(fichierPhoto, taille.scaled(150, 150, Qt::KeepAspectRatio))
                         : QImage();
    if (image.isNull() || !QDir().mkpath(QFileInfo(cible).absolutePath()))
        return false;
    const QByteArray format = QFileInfo(cible).suffix().toLower().toLatin1();
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!image.save(&tampon,
                    QImageWriter::supportedImageFormats().contains(format) ? format.constData() : "JPG"))
        return false;
    // Written whole or not at all: a thumbnail cut short never stays under its final name, and the
    // next album makes it again. The album makes it again too, so it is not synced.
    return EcritureSure::ecrire(cible, octets, nullptr, EcritureSure::Donnees::Programme);
}

} // namespace MiniatureHtml
