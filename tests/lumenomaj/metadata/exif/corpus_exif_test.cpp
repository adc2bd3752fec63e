// Our reader and writer against the independent reader exiftool, over the real camera files of the
// shared test data.
#include "ExifTool.h"

#include <BlocExif.h>
#include <FichierJpeg.h>
#include <LecteurExif.h>
#include <ModificationExif.h>
#include <PhotoExif.h>
#include <TexteExif.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The macro is a string literal, so it joins "/jpeg" at compile time.
QString dossierCorpus() {
    return QStringLiteral(LUMENO_TESTDATA_DIR "/jpeg");
}

// Numeric values with the group and the tag id of every value, duplicates included.
const QStringList kOptionsExifTool{QStringLiteral("-n"), QStringLiteral("-G1"), QStringLiteral("-D"),
                                   QStringLiteral("-a")};

// Only `*.jpg` files, sorted by name, as full paths. These same paths are the keys of the exiftool
// dump, so lookups by path match.
QStringList fichiersCorpus() {
    QStringList chemins;
    const QDir dossier(dossierCorpus());
    for (const QString& nom : dossier.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        chemins << dossier.filePath(nom);
    }
    return chemins;
}

QByteArray contenu(const QString& chemin) {
    QFile fichier(chemin);
    // An unreadable file gives an empty array rather than an error.
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// The exiftool dump of the corpus, read once for the whole test program.
const QMap<QString, QJsonObject>& oracle() {
    // A function-local static, so exiftool runs on the whole corpus on the first call only. The
    // tests call this only after `ExifTool::present()`.
    static const QMap<QString, QJsonObject> dump = ExifTool::lire(kOptionsExifTool, fichiersCorpus());
    return dump;
}

// Pairs an exiftool group name with our directory selector, so the same entry can be looked up on
// both sides.
struct Repertoire {
    const char* groupe; // exiftool's group name
    int selecteur;
};
constexpr Repertoire repertoires[] = {
    {"IFD0", SelecteurIfd0},          {"ExifIFD", SelecteurExif}, {"GPS", SelecteurGps},
    {"InteropIFD", SelecteurInterop}, {"IFD1", SelecteurIfd1},
};

// Cuts the raw bytes into components of the type's size. An unknown type (size 0) gives an empty
// list, and a trailing partial component is dropped. A component `nombreValeur` cannot convert
// becomes NaN. For example, 24 bytes of 8-byte components give three values.
QList<double> nombres(const EntreeIfd& entree) {
    QList<double> liste;
    const int taille = tailleComposant(entree.type);
    for (qsizetype i = 0; taille > 0 && (i + 1) * taille <= entree.donnees.size(); ++i) {
        const QByteArray composant = entree.donnees.mid(i * taille, taille);
        if (const auto n = nombreValeur(composant, entree.type)) {
            liste << *n;
        } else {
            liste << std::nan("");
        }
    }
    return liste;
}

// exiftool's value as numbers: a number, or a text of numbers separated by spaces or colons.
std::optional<QList<double>> nombresOracle(const QJsonValue& valeur) {
    if (valeur.isDouble()) {
        return QList<double>{valeur.toDouble()};
    }
    QList<double> liste;
    static const QRegularExpression separateurs(QStringLiteral("[ :]+"));
    for (const QString& partie : valeur.toString().split(separateurs, Qt::SkipEmptyParts)) {
        bool ok = false;
        liste << partie.toDouble(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    if (liste.isEmpty()) {
        return std::nullopt;
    }
    return liste;
}

// The tolerance is relative above magnitude 1 and absolute below it: 1e-7 × max(1, |a|). For a =
// 1000 that allows 1e-4, and for a = 0.5 it allows 1e-7. A NaN on either side never matches.
bool proches(const QList<double>& a, const QList<double>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (std::isnan(a[i]) || std::isnan(b[i])) {
            return false; // a zero denominator has no number
        }
        if (std::abs(a[i] - b[i]) > 1e-7 * qMax(1.0, std::abs(a[i]))) {
            return false;
        }
    }
    return true;
}

// Numbers are printed with 15 significant digits, so they show in full in failure messages and in
// text comparisons.
QString texteOracle(const QJsonValue& valeur) {
    return valeur.isDouble() ? QString::number(valeur.toDouble(), 'g', 15) : valeur.toString();
}

// Values that exiftool converts even with -n: APEX exposure values and GPS coordinates.
QList<double> convertiCommeExifTool(const QString& groupe, quint32 tag, QList<double> valeurs) {
    if (groupe == QLatin1String("ExifIFD") && tag == 37377 && valeurs.size() == 1) {
        return {std::pow(2.0, -valeurs[0])};
    }
    if (groupe == QLatin1String("ExifIFD") && (tag == 37378 || tag == 37381) && valeurs.size() == 1) {
        return {std::pow(2.0, valeurs[0] / 2)};
    }
    if (groupe == QLatin1String("GPS") && (tag == 2 || tag == 4 || tag == 20 || tag == 22) &&
        valeurs.size() == 3) {
        return {valeurs[0] + valeurs[1] / 60 + valeurs[2] / 3600};
    }
    return valeurs;
}

// The text of an UNDEFINED value whose first 8 bytes name its character set.
QString texteCommentaire(const QByteArray& donnees) {
    // The 8 charset bytes are skipped. After "UNICODE" the body is read as little-endian 16-bit
    // units, dropping an odd last byte. Any other charset name goes through `texteAscii`.
    const QByteArray corps = donnees.mid(8);
    if (donnees.startsWith("UNICODE")) {
        QString texte;
        for (qsizetype i = 0; i + 1 < corps.size(); i += 2) {
            texte.append(QChar(qFromLittleEndian<quint16>(corps.constData() + i)));
        }
        return texte;
    }
    return texteAscii(corps);
}

// A CFA pattern: two 16-bit sizes (in either byte order) and the colour of every cell.
bool cfa(const QByteArray& donnees, const QString& texte) {
    if (donnees.size() < 4) {
        return false;
    }
    // Tries little-endian first, then big-endian, for the two sizes. The cells after byte 4 are
    // always single bytes. For example, sizes 2 and 2 with cells 0 1 1 2 must equal the text "2 2
    // 0 1 1 2".
    for (bool grand : {false, true}) {
        const auto* p = reinterpret_cast<const uchar*>(donnees.constData());
        QStringList parties{
            QString::number(grand ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p)),
            QString::number(grand ? qFromBigEndian<quint16>(p + 2) : qFromLittleEndian<quint16>(p + 2))};
        for (qsizetype i = 4; i < donnees.size(); ++i) {
            parties << QString::number(p[i]);
        }
        if (parties.join(QLatin1Char(' ')) == texte) {
            return true;
        }
    }
    return false;
}

// True when exiftool reports the same value; raison tells why a value could not be compared.
bool memeValeur(const QString& groupe, const EntreeIfd& entree, const QJsonValue& valeur, qint64 baseTiff) {
    // Cases are tried in order: IFD0 XP tags, then ASCII, then UNDEFINED, and every other type is
    // compared as numbers.
    const QString texte = texteOracle(valeur);
    // In IFD0 this tag range is decoded as XP text by `texteXp` and compared as text.
    if (entree.tag >= 40091 && entree.tag <= 40095 && groupe == QLatin1String("IFD0")) {
        return texteXp(entree.donnees) == texte;
    }
    if (entree.type == ExifAscii) {
        QByteArray octets = entree.donnees;
        // Only the bytes before the first NUL count as the text.
        if (const qsizetype zero = octets.indexOf('\0'); zero >= 0) {
            octets.truncate(zero);
        }
        QString notre = texteAscii(octets);
        // exiftool drops trailing blanks, and shows '?' for bytes that are not UTF-8.
        while (notre.endsWith(QLatin1Char(' '))) {
            notre.chop(1);
        }
        // Both the trimmed and the untrimmed forms are accepted.
        if (notre == texte || texteAscii(octets) == texte) {
            return true;
        }
        if (texte.contains(QLatin1Char('?'))) {
            QString remplace = notre;
            for (QChar& c : remplace) {
                if (c.unicode() > 127) {
                    c = QLatin1Char('?');
                }
            }
            if (remplace == texte) {
                return true;
            }
        }
        // Last resort when exiftool gave a JSON number for a text value: the trimmed text is
        // parsed and must equal that number exactly.
        bool ok = false;
        const double n = notre.trimmed().toDouble(&ok);
        return ok && valeur.isDouble() && n == valeur.toDouble();
    }
    if (entree.type == ExifUndefined) {
        QStringList octets;
        for (char c : entree.donnees) {
            octets << QString::number(uchar(c));
        }
        // Any one of six renderings is accepted: the raw Latin-1 text, the decimal bytes joined by
        // spaces, exiftool's binary-data placeholder with the right size, a comment with a charset
        // header cut at its first NUL, a CFA pattern, or the text with its NULs removed.
        return texte == QString::fromLatin1(entree.donnees) || texte == octets.join(QLatin1Char(' ')) ||
               texte.startsWith(QStringLiteral("(Binary data %1 bytes").arg(entree.donnees.size())) ||
               texte == texteCommentaire(entree.donnees).section(QChar(0), 0, 0).trimmed() ||
               cfa(entree.donnees, texte) ||
               texte == QString::fromLatin1(entree.donnees).remove(QChar(0)).trimmed();
    }
    QList<double> notres = convertiCommeExifTool(groupe, entree.tag, nombres(entree));
    // Our IFD1 thumbnail offsets count from the TIFF header, while exiftool's count from the start
    // of the file. For example, 5000 with a TIFF header at byte 12 becomes 5012.
    if ((entree.tag == TagJpegIfOffset || entree.tag == TagStripOffsets) && groupe == QLatin1String("IFD1")) {
        for (double& n : notres) {
            n += double(baseTiff); // exiftool gives the thumbnail's offset in the file
        }
    }
    // These exiftool texts match only a single value that we read as NaN.
    if (texte == QLatin1String("undef") || texte == QLatin1String("inf")) {
        return notres.size() == 1 && std::isnan(notres[0]); // a zero denominator
    }
    const auto siennes = nombresOracle(valeur);
    return siennes && proches(notres, *siennes);
}

// Values exiftool itself does not give as they stand in the file.
QString exception(const QString& fichier, const QString& groupe, quint32 tag) {
    // The one value exempted from comparison, matched by file, group and tag.
    if (fichier == QLatin1String("panasonic-dmc-lc40-mm.jpg") && groupe == QLatin1String("IFD1") &&
        tag == 37510) {
        return QStringLiteral(
            "this camera wrote six IFD1 entries under the UserComment tag; exiftool reads them "
            "as text and its JSON keeps only one of the duplicates");
    }
    return {};
}

// Why exiftool gives no value for a tag we read.
QString raisonAbsence(const QJsonObject& dump, quint32 tag) {
    // A "FAILURE" reason is turned into a test failure by the first test, while the other reasons
    // are only printed.
    if (tag == TagExifOffset || tag == TagGpsInfo || tag == TagInteropOffset) {
        return QStringLiteral("a directory pointer, which exiftool follows without reporting it");
    }
    if (tag == TagMakerNote || tag == 50341 || tag == 33723) {
        return QStringLiteral("a block exiftool decodes into its own group (maker note, PrintIM, IPTC)");
    }
    bool exifLue = false;
    // Any "IFD0:" key in the dump shows that exiftool did read EXIF from the file.
    for (auto it = dump.begin(); it != dump.end(); ++it) {
        exifLue = exifLue || it.key().startsWith(QLatin1String("IFD0:"));
    }
    if (!exifLue) {
        return QStringLiteral("exiftool reads no EXIF from this file (it refuses the cut segment)");
    }
    return QStringLiteral("FAILURE: exiftool does not report it");
}

// `ecarts` are values that differ and always fail the test. `sauts` are tags not compared, each
// with its reason.
struct Comparaison {
    QStringList ecarts;
    QStringList sauts;
};

Comparaison comparer(const QString& chemin, const BlocExif& bloc, const QJsonObject& dump, qint64 baseTiff) {
    Comparaison resultat;
    const QString nom = QFileInfo(chemin).fileName();
    for (const Repertoire& repertoire : repertoires) {
        const QString groupe = QString::fromLatin1(repertoire.groupe);
        const Ifd* ifd = bloc.repertoire(repertoire.selecteur);
        for (const EntreeIfd& entree : ifd->entrees) {
            QList<QJsonValue> candidats;
            // Because of the -a option, exiftool may report one tag id several times. Every value
            // with the same group prefix and tag id is collected, and any one of them matching is
            // enough.
            for (auto it = dump.begin(); it != dump.end(); ++it) {
                const QJsonObject cle = it.value().toObject();
                if (it.key().startsWith(groupe + QLatin1Char(':')) &&
                    cle.value(QStringLiteral("id")).isDouble() &&
                    quint32(cle.value(QStringLiteral("id")).toInt()) == entree.tag) {
                    candidats << cle.value(QStringLiteral("val"));
                }
            }
            const QString ou = QStringLiteral("%1 %2 tag %3").arg(nom, groupe).arg(entree.tag);
            // A known type is required first, then the listed exception is checked, then exiftool
            // must have reported the tag. Only after these three checks are the values compared.
            if (!entree.typeConnu()) {
                resultat.sauts << ou +
                                      QStringLiteral(": type %1 unknown, kept as bytes (exiftool ignores it)")
                                          .arg(entree.type);
                continue;
            }
            if (const QString raison = exception(nom, groupe, entree.tag); !raison.isEmpty()) {
                resultat.sauts << ou + QStringLiteral(": ") + raison;
                continue;
            }
            if (candidats.isEmpty()) {
                resultat.sauts << ou + QStringLiteral(": ") + raisonAbsence(dump, entree.tag);
                continue;
            }
            bool trouve = false;
            for (const QJsonValue& candidat : candidats) {
                trouve = trouve || memeValeur(groupe, entree, candidat, baseTiff);
            }
            if (!trouve) {
                // The message shows our value as generic text and only exiftool's first candidate.
                resultat.ecarts << ou + QStringLiteral(": ours %1, exiftool %2")
                                            .arg(texteGenerique(entree.donnees, entree.count, entree.type),
                                                 texteOracle(candidats.first()));
            }
        }
    }
    return resultat;
}

qint64 positionTiff(const QString& chemin, const FichierJpeg& photo) {
    // The first 16 bytes of the EXIF segment are searched for in the file, and 10 is added to
    // where they are found. The result is the base that `memeValeur` adds to IFD1 offsets.
    return contenu(chemin).indexOf(photo.segmentExif().left(16)) + 10;
}

// Files our reader cannot open are skipped. Every entry of the five directories is compared with
// the exiftool dump.
TEST(MetadataCorpusExif, EveryValueWeReadIsTheValueExifToolReads) {
    if (!ExifTool::present()) {
        GTEST_SKIP() << "exiftool is not installed: the comparison with an independent reader is skipped";
    }
    int valeurs = 0;
    for (const QString& chemin : fichiersCorpus()) {
        FichierJpeg photo;
        if (!photo.lire(chemin)) {
            continue;
        }
        const BlocExif bloc = lireExif(photo);
        // A file missing from the dump gives an empty object, so every tag of that file is
        // reported as absent through `raisonAbsence`.
        const Comparaison c = comparer(chemin, bloc, oracle().value(chemin), positionTiff(chemin, photo));
        for (const QString& saut : c.sauts) {
            if (saut.contains(QLatin1String("FAILURE"))) {
                ADD_FAILURE() << saut.toStdString();
            } else {
                std::cout << "skipped: " << saut.toStdString() << '\n';
            }
        }
        for (const QString& ecart : c.ecarts) {
            ADD_FAILURE() << ecart.toStdString();
        }
        for (const Repertoire& r : repertoires) {
            valeurs += int(bloc.repertoire(r.selecteur)->entrees.size());
        }
    }
    // The count guards against passing with nothing compared, for example when the corpus is empty
    // or the reader returns no entries.
    EXPECT_GT(valeurs, 500) << "the corpus must give many values to compare";
}

// Each value exiftool finds in the five directories is one we read as well (a value we dropped as
// unsound would show here).
TEST(MetadataCorpusExif, WeReadEveryDirectoryValueExifToolReads) {
    // The reverse direction: only dump keys with a numeric id whose group is one of the five
    // directories are checked.
    if (!ExifTool::present()) {
        GTEST_SKIP() << "exiftool is not installed";
    }
    for (const QString& chemin : fichiersCorpus()) {
        FichierJpeg photo;
        if (!photo.lire(chemin)) {
            continue;
        }
        const BlocExif bloc = lireExif(photo);
        const QJsonObject dump = oracle().value(chemin);
        for (auto it = dump.begin(); it != dump.end(); ++it) {
            const QJsonValue id = it.value().toObject().value(QStringLiteral("id"));
            if (!id.isDouble()) {
                continue;
            }
            for (const Repertoire& r : repertoires) {
                if (it.key().startsWith(QString::fromLatin1(r.groupe) + QLatin1Char(':'))) {
                    EXPECT_NE(bloc.repertoire(r.selecteur)->trouver(quint32(id.toInt())), nullptr)
                        << QFileInfo(chemin).fileName().toStdString() << ' ' << it.key().toStdString();
                }
            }
        }
    }
}

// Keys that change with any rewrite of a file and say nothing of its metadata.
// Positions in the file (PreviewImageStart, ThumbnailOffset) move with the segments: the JFIF segment
// is written after the EXIF one.
bool cleStable(const QString& cle) {
    // Also drops every key ending in "Offset" or "Start", the "System:" group, the source path,
    // the exiftool version, the file size and the warning.
    return !cle.startsWith(QLatin1String("System:")) && cle != QLatin1String("SourceFile") &&
           cle != QLatin1String("ExifTool:ExifToolVersion") && cle != QLatin1String("File:FileSize") &&
           !cle.endsWith(QLatin1String("Offset")) && !cle.endsWith(QLatin1String("Start")) &&
           cle != QLatin1String("ExifTool:Warning");
}

// A maker note whose last value reaches past the note's own declared length: those bytes are not
// part of the note and are not kept.
bool valeurHorsNote(const QString& fichier, const QString& cle) {
    // The one tag this test leaves uncompared, for a single corpus file.
    return fichier == QLatin1String("nikon-d1x-type2hdr-ii-gps-iptc.jpg") &&
           cle == QLatin1String("Nikon:SensorPixelSize");
}

// Every corpus file is read and written back through `placerExif` with no change. The bytes after
// `positionImage()` must be identical in the copy.
TEST(MetadataCorpusExif, WritingBackUnchangedKeepsImageDataAndEveryTag) {
    QTemporaryDir dossier;
    QStringList ecrits;
    QMap<QString, QString> sources;
    for (const QString& chemin : fichiersCorpus()) {
        FichierJpeg photo;
        // Only a file whose name starts with "damaged" may fail to read. A file with no image data
        // is not written.
        ASSERT_TRUE(photo.lire(chemin) || QFileInfo(chemin).fileName().startsWith(QLatin1String("damaged")))
            << chemin.toStdString();
        if (!photo.aDesDonneesImage()) {
            continue;
        }
        BlocExif bloc = lireExif(photo);
        QString erreur;
        ASSERT_TRUE(placerExif(photo, bloc, {}, &erreur)) << erreur.toStdString();
        const QString cible = dossier.filePath(QFileInfo(chemin).fileName());
        ASSERT_TRUE(photo.ecrire(cible, &erreur)) << erreur.toStdString();

        FichierJpeg relu;
        ASSERT_TRUE(relu.lire(cible));
        EXPECT_EQ(contenu(cible).mid(relu.positionImage()), contenu(chemin).mid(photo.positionImage()))
            << "image data of " << chemin.toStdString();
        ecrits << cible;
        sources.insert(cible, chemin);
    }
    // At least 30 files must have been written, checked before the exiftool part so that it holds
    // even when exiftool is missing.
    EXPECT_GE(ecrits.size(), 30);
    if (!ExifTool::present()) {
        GTEST_SKIP() << "exiftool is not installed: the tags of the written files are not compared";
    }
    // A single exiftool run reads every written file, and the results are matched back to the
    // source dumps through `sources`.
    const QMap<QString, QJsonObject> apres = ExifTool::lire(kOptionsExifTool, ecrits);
    for (const QString& ecrit : ecrits) {
        const QJsonObject avant = oracle().value(sources.value(ecrit));
        const QJsonObject maintenant = apres.value(ecrit);
        const QString nom = QFileInfo(ecrit).fileName();
        // Every stable key of the source must come back with the same JSON value.
        for (auto it = avant.begin(); it != avant.end(); ++it) {
            if (!cleStable(it.key())) {
                continue;
            }
            if (valeurHorsNote(nom, it.key())) {
                std::cout << "skipped: " << nom.toStdString() << ' ' << it.key().toStdString()
                          << ": the value lies past the end of the maker note that holds it\n";
                continue;
            }
            const QJsonValue attendu = it.value().toObject().value(QStringLiteral("val"));
            const QJsonValue obtenu = maintenant.value(it.key()).toObject().value(QStringLiteral("val"));
            EXPECT_EQ(obtenu, attendu)
                << nom.toStdString() << ' ' << it.key().toStdString() << ": "
                << texteOracle(obtenu).toStdString() << " instead of " << texteOracle(attendu).toStdString();
        }
        // The reverse direction: the written file must not gain any stable key.
        for (auto it = maintenant.begin(); it != maintenant.end(); ++it) {
            EXPECT_TRUE(!cleStable(it.key()) || avant.contains(it.key()))
                << nom.toStdString() << " new key " << it.key().toStdString();
        }
        // A file read without warning is written without one.
        if (!avant.contains(QStringLiteral("ExifTool:Warning"))) {
            EXPECT_FALSE(maintenant.contains(QStringLiteral("ExifTool:Warning")))
                << nom.toStdString() << ": "
                << texteOracle(maintenant.value(QStringLiteral("ExifTool:Warning"))
                                   .toObject()
                                   .value(QStringLiteral("val")))
                       .toStdString();
        }
    }
}

TEST(MetadataCorpusExif, ValuesSetByOurWriterAreReadBackByExifTool) {
    if (!ExifTool::present()) {
        GTEST_SKIP() << "exiftool is not installed";
    }
    // The text holds characters outside Latin-1, so both the ASCII tag and the XP tags are tried
    // with text that a single-byte encoding cannot hold.
    const QString texte = QStringLiteral("Noël à Paris œ € ’");
    const QStringList sources{QStringLiteral("canon-powershot-s330-mm.jpg"),
                              QStringLiteral("sony-dsc-f828-ii.jpg"), QStringLiteral("no-app-segments.jpg"),
                              QStringLiteral("xp-iptc-exif-then-xmp-ii.jpg"),
                              QStringLiteral("xp-all5-xmp-then-exif-mm-iptc-not-first.jpg")};
    QTemporaryDir dossier;
    QStringList ecrits;
    for (const QString& nom : sources) {
        FichierJpeg photo;
        ASSERT_TRUE(photo.lire(dossierCorpus() + QLatin1Char('/') + nom));
        BlocExif bloc = lireExif(photo);
        definirTexteExif(bloc, SelecteurIfd0, 270, texte);
        definirTexteExif(bloc, SelecteurExif, 36867, QStringLiteral("2004:06:15 10:20:30"));
        // Each XP tag gets the text followed by its own tag number, so two XP fields swapped would
        // show. The `champsXp` list below must follow the same order as `TagXpTitre` to
        // `TagXpSujet`.
        for (quint32 tag = TagXpTitre; tag <= TagXpSujet; ++tag) {
            definirTexteXp(bloc, tag, texte + QString::number(tag));
        }
        ASSERT_TRUE(placerExif(photo, bloc));
        const QString cible = dossier.filePath(nom);
        ASSERT_TRUE(photo.ecrire(cible));
        ecrits << cible;
    }
    const QMap<QString, QJsonObject> lus = ExifTool::lire(kOptionsExifTool, ecrits);
    const QStringList champsXp{QStringLiteral("XPTitle"), QStringLiteral("XPComment"),
                               QStringLiteral("XPAuthor"), QStringLiteral("XPKeywords"),
                               QStringLiteral("XPSubject")};
    for (const QString& ecrit : ecrits) {
        const QJsonObject dump = lus.value(ecrit);
        auto val = [&](const QString& cle) {
            return dump.value(cle).toObject().value(QStringLiteral("val")).toString();
        };
        SCOPED_TRACE(ecrit.toStdString());
        EXPECT_EQ(val(QStringLiteral("IFD0:ImageDescription")), texte);
        EXPECT_EQ(val(QStringLiteral("ExifIFD:DateTimeOriginal")), QStringLiteral("2004:06:15 10:20:30"));
        for (int i = 0; i < champsXp.size(); ++i) {
            EXPECT_EQ(val(QStringLiteral("IFD0:") + champsXp[i]), texte + QString::number(TagXpTitre + i));
        }
        // A written file may carry an exiftool warning only if its source already had one.
        EXPECT_TRUE(oracle()
                        .value(dossierCorpus() + QLatin1Char('/') + QFileInfo(ecrit).fileName())
                        .contains(QStringLiteral("ExifTool:Warning")) ||
                    !dump.contains(QStringLiteral("ExifTool:Warning")))
            << dump.value(QStringLiteral("ExifTool:Warning"))
                   .toObject()
                   .value(QStringLiteral("val"))
                   .toString()
                   .toStdString();
    }
}

} // namespace
