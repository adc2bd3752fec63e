/*
 * Prepares one photo for an album made in one go. preparer finds the source file, reads its
 * upright size and turns it into the size the slideshow would show, in twips. Without copies it
 * only makes sure the catalogue thumbnail exists. With copies, placeDansAlbum picks a place below
 * the project's Photos/ and Miniatures/ folders, and a copy and thumbnail dated no earlier than
 * the source are reused. Otherwise the source is read once into memory, decoded at most kCoteCopie
 * on its longer side, put on white if it has transparency, and written as JPEG with its kept EXIF
 * data and the source's date.
 */
#include "PhotoAlbum.h"

#include "CheminMedia.h"
#include "Chemins.h"
#include "EcritureSure.h"
#include "ExifAlbum.h"
#include "MiniatureHtml.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace PhotoAlbum {

namespace {

// The size once the photo is turned upright.
QSize tailleDroite(QImageReader& lecteur) {
    // lecteur.size() is the stored size. Any orientation that includes a quarter turn has the
    // Rotate90 bit, so a 4000x3000 frame stored sideways gives 3000x4000.
    QSize s = lecteur.size();
    if (lecteur.transformation() & QImageIOHandler::TransformationRotate90)
        s.transpose();
    return s;
}

// The size the slideshow would show it at, in twips: fitted into the picture area, never enlarged.
void tailleAffichee(const Reglages& r, QSize photo, AlbumUnePasse::Preparation& p) {
    // An invalid size leaves p's size as it was, so the callers' largeurTwips > 0 test decides the
    // outcome.
    if (!photo.isValid())
        return;
    QSize vue = photo;
    // Only a photo larger than the box on either side is shrunk, keeping its ratio: 3000x2000 in
    // the 900x675 box becomes 900x600, while 800x600 stays as is.
    if (photo.width() > r.boitePixels.width() || photo.height() > r.boitePixels.height())
        vue = photo.scaled(r.boitePixels, Qt::KeepAspectRatio);
    // Each pixel counts as 15 twips, so 900x600 gives 13500 by 9000.
    p.largeurTwips = vue.width() * 15.0;
    p.hauteurTwips = vue.height() * 15.0;
}

// Creates the parent folders first. A failure there or in the write returns false. The date stamp
// afterwards may fail without changing the result.
bool ecrire(const QString& chemin, const QByteArray& octets, const QDateTime& date) {
    if (!QDir().mkpath(QFileInfo(chemin).absolutePath()))
        return false;
    // A copy is made again from its photo: written safely, not forced to the disk.
    if (!EcritureSure::ecrire(chemin, octets, nullptr, EcritureSure::Donnees::Programme))
        return false;
    // The copy carries the photo's date: a later run sees it is up to date.
    QFile fait(chemin);
    if (date.isValid() && fait.open(QIODevice::ReadWrite))
        fait.setFileTime(date, QFileDevice::FileModificationTime);
    return true;
}

// An encoding failure returns an empty array rather than partial bytes.
QByteArray jpeg(const QImage& image, int qualite) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter w(&tampon, "jpeg");
    w.setQuality(qualite);
    return w.write(image) ? octets : QByteArray();
}

// A copy counts only as a non-empty file not older than the source, so a zero-byte leftover or a
// copy older than an edited photo is made again.
bool aJour(const QString& copie, const QDateTime& dateSource) {
    const QFileInfo c(copie);
    return c.isFile() && c.size() > 0 && c.lastModified() >= dateSource;
}

} // namespace

// The first root equal to the photo's folder, or a parent of it, decides. The "/" added before
// startsWith keeps a root "/D/Photos" from matching "/D/Photos2". With the single root
// "/D/Photos", the folder "/D/Photos/2003/Juin" gives "2003/Juin/<name>". Root index 1 gives
// "Racine2/…", and no matching root gives "Autres/…".
QString placeDansAlbum(const Reglages& r, const FicheHtml& f) {
    const QString rep = Chemins::sansSeparateurFinal(f.rep);
    QString debut;
    QString dessous;
    int index = -1;
    for (int i = 0; i < r.racines.size(); ++i) {
        const QString racine = Chemins::sansSeparateurFinal(r.racines[i]);
        if (rep == racine || rep.startsWith(racine + QLatin1Char('/'))) {
            index = i;
            // When the folder is the root itself, mid() starts past the end and gives an empty
            // string, so the photo sits directly under the prefix.
            dessous = rep.mid(racine.size() + 1);
            break;
        }
    }
    if (index < 0)
        debut = QStringLiteral("Autres");
    else if (index > 0)
        debut = QStringLiteral("Racine%1").arg(index + 1);
    QString place = debut;
    if (!dessous.isEmpty())
        place = place.isEmpty() ? dessous : place + QLatin1Char('/') + dessous;
    // A photo of another kind than JPEG keeps its kind in the name: "Plage.png" and "Plage.jpg" of
    // one folder get two copies.
    const QString type = f.type.toLower();
    // The type is compared in lower case, so "JPG" and "Jpeg" get no suffix. "Plage" of type "PNG"
    // becomes "Plage-png", and preparer then adds ".jpg".
    QString nom = CheminMedia::nomReel(f.nom);
    if (type != QLatin1String("jpg") && type != QLatin1String("jpeg"))
        nom += QLatin1Char('-') + type;
    return place.isEmpty() ? nom : place + QLatin1Char('/') + nom;
}

// Every early return leaves p.ok false: missing source, unreadable file, invalid size, undecodable
// image or failed write.
AlbumUnePasse::Preparation preparer(const Reglages& r, const FicheHtml& f) {
    AlbumUnePasse::Preparation p;
    const QString source = CheminMedia::fichierReel(f.rep, f.nom, f.type);
    const QFileInfo infoSource(source);
    if (!infoSource.isFile())
        return p;
    // Without copies the album uses the catalogue thumbnails under r.racine. A zero width
    // short-circuits before MiniatureHtml::assurer is called.
    if (!r.copier) {
        QImageReader lecteur(source);
        lecteur.setAutoTransform(true);
        tailleAffichee(r, tailleDroite(lecteur), p);
        p.ok = p.largeurTwips > 0 && MiniatureHtml::assurer(r.racine, f.rep, f.nom, f.type, source);
        return p;
    }
    const QString place = placeDansAlbum(r, f);
    // The place "2003/Juin/Plage" gives Photos/2003/Juin/Plage.jpg and
    // Miniatures/2003/Juin/Plage_t.jpg inside the project folder.
    p.copie = Chemins::joindre(r.dossierProjet, QStringLiteral("Photos/") + place + QStringLiteral(".jpg"));
    p.miniature =
        Chemins::joindre(r.dossierProjet, QStringLiteral("Miniatures/") + place + QStringLiteral("_t.jpg"));
    const QDateTime date = infoSource.lastModified();
    // Both files must be current. If only one is, both are made again.
    if (aJour(p.copie, date) && aJour(p.miniature, date)) {
        // Made by an earlier run from this very photo: only its size is read.
        QImageReader lecteur(source);
        lecteur.setAutoTransform(true);
        tailleAffichee(r, tailleDroite(lecteur), p);
        p.ok = p.largeurTwips > 0;
        return p;
    }
    QFile fichier(source);
    if (!fichier.open(QIODevice::ReadOnly))
        return p;
    // The bytes read once feed both the decoder and the EXIF reader.
    const QByteArray octets = fichier.readAll();
    fichier.close();
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    lecteur.setAutoTransform(true);
    const QSize droite = tailleDroite(lecteur);
    if (!droite.isValid())
        return p;
    tailleAffichee(r, droite, p);
    // Decoded at the size of the copy: the JPEG decoder shrinks by 2, 4 or 8 as it reads.
    const QSize brute = lecteur.size();
    if (brute.width() > kCoteCopie || brute.height() > kCoteCopie)
        lecteur.setScaledSize(brute.scaled(kCoteCopie, kCoteCopie, Qt::KeepAspectRatio));
    QImage image = lecteur.read();
    if (image.isNull())
        return p;
    // JPEG has no transparency, so transparent areas are painted onto white instead of being left
    // to the encoder.
    if (image.hasAlphaChannel()) {
        QImage fond(image.size(), QImage::Format_RGB32);
        fond.fill(Qt::white);
        QPainter peintre(&fond);
        peintre.drawImage(0, 0, image);
        peintre.end();
        image = fond;
    }
    // Only the first 256 KiB of the file go to ExifAlbum::lire. The segment is given the copy's
    // own size, not the source's.
    const ExifAlbum::Gardees gardees = ExifAlbum::lire(octets.left(256 * 1024));
    const QByteArray copie = ExifAlbum::inserer(jpeg(image, kQualiteCopie),
                                                ExifAlbum::segment(gardees, image.width(), image.height()));
    // The thumbnail is cut from the already reduced image: 1600x1200 becomes 240x180, and an image
    // within 240 is used as is.
    const QImage petite =
        image.width() > kCoteMiniature || image.height() > kCoteMiniature
            ? image.scaled(kCoteMiniature, kCoteMiniature, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : image;
    // The copy is written before the thumbnail. If the thumbnail fails, the copy stays but ok
    // stays false. aJour needs both files, so the next run makes both again.
    if (copie.isEmpty() || !ecrire(p.copie, copie, date) || !ecrire(p.miniature, jpeg(petite, 80), date))
        return p;
    p.ok = true;
    return p;
}

} // namespace PhotoAlbum
