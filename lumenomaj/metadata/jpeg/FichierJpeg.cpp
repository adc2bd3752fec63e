/*
 * Reads the header segments of a JPEG up to its start of scan and writes the photo back with
 * replaced APP13 and EXIF segments. lire keeps the header bytes in entete_ and the first EXIF APP1
 * segment whole in exif_. It keeps the APP13 payloads in app13_ and the place and length of every
 * other complete segment in segments_; positionImage_ marks where the scan data begin. The
 * replacement methods change these parts in memory only. preparer writes SOI, then the APP13
 * segments, then EXIF, then the other segments (replaced or copied), then the scan data copied
 * from the source file. ecrire commits the result through a group of one.
 */
#include "FichierJpeg.h"

#include "GroupeRemplacements.h"
#include "LectureOrdinaire.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

// The first read size. disponible reads more only when a segment runs past it.
constexpr qint64 premiereLecture = 64 * 1024;
constexpr qint64 tailleMaxiSegment = 65535; // the 16-bit length field counts itself and the payload

// No bounds check: callers make sure two bytes exist at this position.
quint16 lireBigEndian16(const QByteArray& octets, qint64 position) {
    const auto* p = reinterpret_cast<const uchar*>(octets.constData()) + position;
    return quint16((p[0] << 8) | p[1]);
}

// The payload must start with "Exif\0" within the bytes read. A shorter payload is not taken as
// EXIF.
bool estExif(const QByteArray& octets, qint64 debutCharge, qint64 finDisponible) {
    static const char identifiant[] = {'E', 'x', 'i', 'f', '\0'};
    if (finDisponible - debutCharge < qint64(sizeof identifiant)) {
        return false;
    }
    return std::equal(identifiant, identifiant + sizeof identifiant, octets.constData() + debutCharge);
}

// A marker that is not a segment with a length: image data begins there.
bool commenceImage(uchar premier, uchar second) {
    // None of these markers has a length field, so the walk cannot step over them.
    return premier != 0xFF || second == 0x00 || second == 0xD8 || second == 0xD9 || second == 0x01 ||
           (second >= 0xD0 && second <= 0xD7);
}

void definirErreur(QString* erreur, const QString& texte) {
    if (erreur != nullptr) {
        *erreur = texte;
    }
}

// The length counts its own two bytes: a 100-byte payload gives 102 (00 66).
QByteArray enteteSegment(uchar code, qint64 longueurCharge) {
    QByteArray entete(4, '\0');
    const qint64 longueur = longueurCharge + 2;
    entete[0] = char(0xFF);
    entete[1] = char(code);
    entete[2] = char((longueur >> 8) & 0xFF);
    entete[3] = char(longueur & 0xFF);
    return entete;
}

} // namespace

// Every field is reset first, so nothing from an earlier file remains after a failure.
bool FichierJpeg::lire(const QString& chemin, QString* erreur) {
    *this = FichierJpeg();
    chemin_ = chemin;
    QFile fichier;
    QString raison;
    // A FIFO or a device named like a photo would block the job: only a regular file is opened.
    if (!LectureOrdinaire::ouvrir(fichier, chemin, &raison)) {
        definirErreur(erreur, QStringLiteral("Impossible d'ouvrir le fichier %1 : %2").arg(chemin, raison));
        return false;
    }
    tailleSource_ = fichier.size();
    entete_ = fichier.read(qMin(tailleSource_, premiereLecture));
    if (entete_.size() < 2 || uchar(entete_[0]) != 0xFF || uchar(entete_[1]) != 0xD8) {
        definirErreur(erreur,
                      QStringLiteral("Le fichier %1 n'est pas une photo JPEG : il ne commence pas par FF D8.")
                          .arg(chemin));
        entete_.clear();
        return false;
    }
    // Reads further into the file when a segment goes past what was read so far.
    auto disponible = [&](qint64 fin) {
        fin = qMin(fin, tailleSource_);
        if (fin > entete_.size()) {
            const qint64 voulu = qMin(tailleSource_, qMax(fin, qint64(entete_.size()) * 2));
            entete_.append(fichier.read(voulu - entete_.size()));
        }
        return qint64(entete_.size());
    };

    qint64 pos = 2;
    bool exifTrouve = false;
    while (pos + 2 <= tailleSource_) {
        // At least the two marker bytes must be present.
        if (disponible(pos + 4) < pos + 2) {
            break;
        }
        if (uchar(entete_[pos]) == 0xFF && uchar(entete_[pos + 1]) == 0xFF) {
            ++pos; // a fill byte before a marker
            continue;
        }
        const uchar premier = uchar(entete_[pos]);
        const uchar code = uchar(entete_[pos + 1]);
        if (commenceImage(premier, code)) {
            // Image data without a start-of-scan segment before it is not a photo we can write back.
            break;
        }
        if (entete_.size() < pos + 4) {
            break; // the file ends inside the length field
        }
        const quint16 longueur = lireBigEndian16(entete_, pos + 2);
        if (longueur < 2) {
            break; // a broken length: nothing sound follows
        }
        // Example: a segment at position 2 with length 16 ends at 20.
        const qint64 fin = pos + 2 + longueur;
        const qint64 finLue = disponible(fin);
        const bool complet = finLue >= fin;
        if (code == 0xE1 && !exifTrouve && estExif(entete_, pos + 4, finLue)) {
            // The first EXIF segment is the photo's EXIF; a later one is kept as it stands.
            exif_ = entete_.mid(pos, qMin(fin, finLue) - pos);
            positionExif_ = pos;
            exifTrouve = true;
        } else if (code == 0xED) {
            // APP13 payloads are kept without marker and length, even when cut short, so the IPTC
            // reader can report the truncation.
            app13_.append(entete_.mid(pos + 4, qMin(fin, finLue) - pos - 4));
        } else if (complet) {
            // Other truncated segments are dropped, because their bytes could not be copied whole
            // on writing.
            segments_.append(SegmentJpeg{code, longueur, quint32(pos)});
        }
        if (!complet) {
            break; // the file ends inside this segment
        }
        pos = fin;
        // pos is already past the start-of-scan header here, so the scan data start at pos.
        if (code == 0xDA) {
            // The entropy-coded data follow the start-of-scan header.
            positionImage_ = pos;
            break;
        }
    }
    if (positionImage_ > 0) {
        // Only the header bytes stay in memory; preparer copies the scan data from the file when
        // writing.
        entete_.truncate(positionImage_);
    }
    return true;
}

// An empty payload leaves the photo with no APP13 segment.
void FichierJpeg::remplacerApp13(const QByteArray& charge) {
    app13_.clear();
    if (!charge.isEmpty()) {
        app13_.append(charge);
    }
}

void FichierJpeg::remplacerApp13(const QList<QByteArray>& charges) {
    app13_.clear();
    for (const QByteArray& charge : charges) {
        if (!charge.isEmpty()) {
            app13_.append(charge);
        }
    }
}

// An index out of range is ignored. A second replacement for the same index overrides the first.
void FichierJpeg::remplacerSegment(qsizetype index, const QByteArray& octets) {
    if (index >= 0 && index < segments_.size()) {
        remplaces_.insert(index, octets);
    }
}

// A replacement is matched through the position of its segment. Bytes lying beyond what was read
// come back empty.
QByteArray FichierJpeg::octetsSegment(const SegmentJpeg& segment) const {
    for (auto it = remplaces_.cbegin(); it != remplaces_.cend(); ++it) {
        if (segments_[it.key()].position == segment.position) {
            return it.value();
        }
    }
    if (qint64(segment.position) + segment.tailleTotale() > entete_.size()) {
        return {};
    }
    return entete_.mid(segment.position, segment.tailleTotale());
}

// Follows preparer's layout: 2 bytes of SOI, 4 bytes plus the payload for each APP13 segment, then
// 10 bytes for FF E1, the length and "Exif\0\0". Example: one 100-byte APP13 payload puts the TIFF
// header at 2 + 104 + 10 = 116.
qint64 FichierJpeg::positionTiffEcrite() const {
    qint64 position = 2;
    for (const QByteArray& charge : app13_) {
        position += 4 + charge.size();
    }
    return position + 10;
}

QSize FichierJpeg::dimensions() const {
    for (const SegmentJpeg& segment : segments_) {
        // Start of frame: C0 to CF, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic).
        const quint8 c = segment.code;
        if (c < 0xC0 || c > 0xCF || c == 0xC4 || c == 0xC8 || c == 0xCC || segment.longueur < 7) {
            continue;
        }
        const QByteArray octets = octetsSegment(segment);
        if (octets.size() < 9) {
            continue;
        }
        // In the whole segment bytes, after the marker, the length and the precision byte, the
        // height is at offset 5 and the width at offset 7. The first frame header found wins.
        return QSize(lireBigEndian16(octets, 7), lireBigEndian16(octets, 5));
    }
    return {};
}

QString FichierJpeg::messageRefus(const QString& cible, const QString& raison) {
    return QStringLiteral("La photo %1 n'est pas enregistrée : %2").arg(cible, raison);
}

// Every size and framing check runs before the target is opened. Each segment written must fit the
// 16-bit length, and the EXIF and replaced segments must match their own length field.
bool FichierJpeg::preparer(RemplacementFichier& remplacement, QString* erreur) const {
    const QString& cible = remplacement.cible();
    auto refus = [&cible](const QString& raison) { return messageRefus(cible, raison); };
    if (!aDesDonneesImage()) {
        definirErreur(erreur, refus(QStringLiteral("elle n'a pas de données d'image.")));
        return false;
    }
    if (!exif_.isEmpty()) {
        if (exif_.size() - 2 > tailleMaxiSegment) {
            definirErreur(erreur, refus(QStringLiteral("les données EXIF dépassent la taille permise "
                                                       "d'un segment JPEG (65535 octets).")));
            return false;
        }
        if (exif_.size() < 4 || uchar(exif_[0]) != 0xFF || uchar(exif_[1]) != 0xE1 ||
            qint64(lireBigEndian16(exif_, 2)) + 2 != exif_.size()) {
            definirErreur(erreur, refus(QStringLiteral("le segment EXIF est incomplet.")));
            return false;
        }
    }
    for (const QByteArray& charge : app13_) {
        if (charge.size() + 2 > tailleMaxiSegment) {
            definirErreur(erreur, refus(QStringLiteral("les données IPTC dépassent la taille permise "
                                                       "d'un segment JPEG (65535 octets).")));
            return false;
        }
    }

    for (const QByteArray& octets : remplaces_) {
        if (octets.size() < 4 || octets.size() - 2 > tailleMaxiSegment ||
            qint64(lireBigEndian16(octets, 2)) + 2 != octets.size()) {
            definirErreur(erreur, refus(QStringLiteral("un segment modifié est mal formé ou dépasse "
                                                       "la taille permise (65535 octets).")));
            return false;
        }
    }

    QFile source;
    QString raisonLecture;
    if (!LectureOrdinaire::ouvrir(source, chemin_, &raisonLecture)) {
        definirErreur(erreur,
                      refus(QStringLiteral("impossible de relire %1 (%2).").arg(chemin_, raisonLecture)));
        return false;
    }
    // A different size, or a failed seek to the scan data, means the file changed since lire, and
    // the copied tail would not fit the header kept.
    if (source.size() != tailleSource_ || !source.seek(positionImage_)) {
        definirErreur(erreur,
                      refus(QStringLiteral("le fichier %1 a changé depuis sa lecture.").arg(chemin_)));
        return false;
    }

    QString raison;
    if (!remplacement.ouvrir(&raison)) {
        definirErreur(erreur, refus(raison));
        return false;
    }
    QByteArray debut;
    debut.reserve(entete_.size() + exif_.size() + 1024);
    debut.append(char(0xFF)).append(char(0xD8));
    for (const QByteArray& charge : app13_) {
        debut.append(enteteSegment(0xED, charge.size())).append(charge);
    }
    debut.append(exif_);
    // The other segments keep their file order, after the APP13 and EXIF segments.
    for (qsizetype i = 0; i < segments_.size(); ++i) {
        if (remplaces_.contains(i)) {
            debut.append(remplaces_.value(i));
        } else {
            debut.append(entete_.constData() + segments_[i].position, segments_[i].tailleTotale());
        }
    }
    // Copies the tail straight from the source handle, from the start of the scan data to the end
    // of the file.
    const bool reussi =
        remplacement.ecrire(debut.constData(), debut.size(), &raison) &&
        remplacement.copier(source.handle(), positionImage_, tailleSource_ - positionImage_, &raison);
    // A write cut short (a full disk, a size limit) fails here, and the photo is left as it was.
    if (!reussi || !remplacement.terminer(&raison)) {
        remplacement.abandonner();
        definirErreur(erreur, refus(raison));
        return false;
    }
    return true;
}

bool FichierJpeg::ecrire(const QString& cible, QString* erreur) const {
    RemplacementFichier remplacement(cible);
    if (!preparer(remplacement, erreur)) {
        return false;
    }
    GroupeRemplacements seul;
    seul.ajouter(std::move(remplacement));
    // The target changes only when the group validates the replacement; a non-empty error text
    // means it failed.
    const GroupeRemplacements::Resultat resultat = seul.valider().value(0);
    if (!resultat.erreur.isEmpty()) {
        definirErreur(erreur, messageRefus(cible, resultat.erreur));
        return false;
    }
    return true;
}
