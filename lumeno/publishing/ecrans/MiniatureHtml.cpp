#include "MiniatureHtml.h"

#include "CheminMiniature.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace MiniatureHtml {

bool assurer(const QString& racine, const QString& rep, const QString& nom, const QString& type,
             const QString& fichierPhoto) {
    const QString cible = CheminMiniature::chemin(racine, rep, nom, type);
    if (QFileInfo::exists(cible))
        return true;
    QImageReader lecteur(fichierPhoto);
    lecteur.setAutoTransform(true);
    const QSize taille = lecteur.size();
    if (taille.isValid())
        lecteur.setScaledSize(taille.scaled(150, 150, Qt::KeepAspectRatio));
    const QImage image = lecteur.read();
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
