/*
 * Turns a picture that is not a JPEG by decoding it, rotating its pixels a quarter and encoding
 * them again in the format the reader found from the file's content, then replacing the file
 * through EcritureSure in one step.
 */
#include "RotationImage.h"

#include "EcritureSure.h"
#include "LectureSure.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTransform>

namespace RotationImage {

bool tourner(const QString& chemin, bool versLaDroite, QString* erreur) {
    QFile source;
    if (!LectureSure::ouvrir(source, chemin, erreur))
        return false;
    QImageReader lecteur(&source);
    const QByteArray format = lecteur.format();
    const QImage image = lecteur.read();
    if (image.isNull()) {
        *erreur = QStringLiteral("image illisible");
        return false;
    }
    // Closed before the write, so the file being replaced is no longer held open for reading.
    source.close();
    const QImage tournee = image.transformed(QTransform().rotate(versLaDroite ? 90 : -90));
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!tournee.save(&tampon, format.constData())) {
        *erreur = QStringLiteral("ce format d'image ne peut pas être réécrit");
        return false;
    }
    return EcritureSure::ecrire(chemin, octets, erreur);
}

} // namespace RotationImage
