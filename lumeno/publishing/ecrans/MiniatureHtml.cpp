#include "MiniatureHtml.h"

#include "CheminMiniature.h"
#include "ImageOrientee.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace MiniatureHtml {

bool assurer(const QString& racine, const QString& rep, const QString& nom, const QString& type,
             const QString& fichierPhoto) {
    const QString cible = CheminMiniature::chemin(racine, rep, nom, type);
    if (QFileInfo::exists(cible))
        return true;
    // Written upright: a page shows the thumbnail as it is, whatever the browser does with tags.
    const QSize taille = ImageOrientee::taille(fichierPhoto);
    const QImage image =
        taille.isValid() ? ImageOrientee::decoder(fichierPhoto, taille.scaled(150, 150, Qt::KeepAspectRatio))
                         : QImage();
    if (image.isNull() || !QDir().mkpath(QFileInfo(cible).absolutePath()))
        return false;
    QSaveFile f(cible);
    const QByteArray format = QFileInfo(cible).suffix().toLower().toLatin1();
    return f.open(QIODevice::WriteOnly) &&
           image.save(&f,
                      QImageWriter::supportedImageFormats().contains(format) ? format.constData() : "JPG") &&
           f.commit();
}

} // namespace MiniatureHtml
