// Maker notes of real camera files against the independent reader exiftool: the entries we decode,
// and the notes of the files we write back, unchanged or with a grown EXIF segment.
#include "OutilsCorpus.h"

#include <CodeFabricant.h>
#include <LecteurNote.h>
#include <ReconstructionNote.h>

#include <FichierJpeg.h>
#include <ModificationExif.h>
#include <PhotoExif.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace OutilsCorpus;

// Pairs a maker-note tag number with the name exiftool gives it; the dump key is built as the
// table's group, a colon, then this name.
struct TagExifTool {
    quint32 tag;
    const char* nom; // exiftool's name in the maker's group
};

// Tags that exiftool shows as stored (no scaling even with -n), by maker and note type.
struct TableExifTool {
    // Compared with the maker code the reader stored in BlocExif::fabricant.
    qint32 code;
    // Zero makes the table match every note type of the maker; otherwise it must equal
    // BlocExif::typeNote, as tablePour checks.
    qint32 typeNote; // 0: any
    const char* groupe;
    std::vector<TagExifTool> tags;
};

// Built once on first call as a function-local static, so the returned reference stays valid for
// the whole run. Order matters because tablePour returns the first match: a table with typeNote 0
// placed before a typed one of the same maker would hide it.
const std::vector<TableExifTool>& tables() {
    static const std::vector<TableExifTool> t = {
        {FabricantCanon,
         0,
         "Canon",
         {{6, "CanonImageType"},
          {7, "CanonFirmwareVersion"},
          {8, "FileNumber"},
          {9, "OwnerName"},
          {12, "SerialNumber"},
          {16, "CanonModelID"}}},
        {FabricantCasio,
         1,
         "Casio",
         {{1, "RecordingMode"},
          {2, "Quality"},
          {3, "FocusMode"},
          {4, "FlashMode"},
          {5, "FlashIntensity"},
          {7, "WhiteBalance"},
          {10, "DigitalZoom"},
          {11, "Sharpness"},
          {12, "Contrast"},
          {13, "Saturation"},
          {20, "ISO"}}},
        {FabricantCasio,
         2,
         "Casio",
         {{2, "PreviewImageSize"},
          {3, "PreviewImageLength"},

          {8209, "WhiteBalanceBias"},
          {8210, "WhiteBalance"},
          {8225, "AFPointPosition"},
          {8244, "FlashDistance"},
          {12288, "RecordMode"},
          {12289, "ReleaseMode"},
          {12290, "Quality"},
          {12291, "FocusMode"},
          {12294, "HometownCity"},
          {12295, "BestShotMode"},
          {12308, "ISO"},
          {12309, "ColorMode"}}},
        {FabricantFuji,
         0,
         "FujiFilm",
         {{0, "Version"},
          {4096, "Quality"},
          {4097, "Sharpness"},
          {4098, "WhiteBalance"},
          {4112, "FujiFlashMode"},
          {4113, "FlashExposureComp"},
          {4128, "Macro"},
          {4129, "FocusMode"},
          {4144, "SlowSync"},
          {4145, "PictureMode"},
          {4352, "AutoBracketing"},
          {4864, "BlurWarning"},
          {4865, "FocusWarning"},
          {4866, "ExposureWarning"}}},
        {FabricantNikon,
         1,
         "Nikon",
         {{3, "Quality"},
          {4, "ColorMode"},
          {5, "ImageAdjustment"},
          {6, "CCDSensitivity"},
          {7, "WhiteBalance"},
          {10, "DigitalZoom"},
          {11, "Converter"}}},
        {FabricantNikon,
         2,
         "Nikon",
         {{2, "ISO"},
          {3, "ColorMode"},
          {4, "Quality"},
          {5, "WhiteBalance"},
          {6, "Sharpness"},
          {7, "FocusMode"},
          {8, "FlashSetting"},
          {9, "FlashType"},
          {11, "WhiteBalanceFineTune"},
          {12, "WB_RBLevels"},
          {15, "ISOSelection"},
          {19, "ISOSetting"},
          {22, "ImageBoundary"},
          {29, "SerialNumber"},
          {129, "ToneComp"},
          {131, "LensType"},
          {132, "Lens"},
          {135, "FlashMode"},
          {137, "ShootingMode"},
          {141, "ColorHue"},
          {144, "LightSource"},
          {146, "HueAdjustment"},
          {149, "NoiseReduction"},
          {162, "ImageDataSize"},
          {165, "ImageCount"},
          {167, "ShutterCount"}}},
        {FabricantOlympus,
         0,
         "Olympus",
         {{512, "SpecialMode"},
          {513, "Quality"},
          {514, "Macro"},
          {515, "BWMode"},
          {516, "DigitalZoom"},
          {517, "FocalPlaneDiagonal"},
          {521, "CameraID"}}},
        {FabricantEpson,
         0,
         "Olympus",
         {{512, "SpecialMode"},
          {513, "Quality"},
          {514, "Macro"},
          {515, "BWMode"},
          {516, "DigitalZoom"},
          {521, "CameraID"},
          {523, "EpsonImageWidth"},
          {524, "EpsonImageHeight"},
          {525, "EpsonSoftware"},
          {768, "PreCaptureFrames"}}},
        {FabricantSanyo, 0, "Sanyo", {{512, "SpecialMode"}, {513, "SanyoQuality"}}},
        {FabricantSigma,
         0,
         "Sigma",
         {{2, "SerialNumber"},
          {3, "DriveMode"},
          {4, "ResolutionMode"},
          {5, "AFMode"},
          {6, "FocusSetting"},
          {7, "WhiteBalance"},
          {8, "ExposureMode"},
          {9, "MeteringMode"},
          {10, "LensFocalRange"},
          {11, "ColorSpace"},

          {23, "Firmware"},
          {24, "Software"}}},
        {FabricantMinolta,
         0,
         "Minolta",
         {{0, "MakerNoteVersion"},
          {64, "CompressedImageSize"},

          {137, "PreviewImageLength"}}},
        {FabricantPanasonic,
         0,
         "Panasonic",
         {{1, "ImageQuality"},
          {2, "FirmwareVersion"},
          {3, "WhiteBalance"},
          {7, "FocusMode"},
          {15, "AFAreaMode"},
          {26, "ImageStabilization"},
          {28, "MacroMode"},
          {31, "ShootingMode"},
          {32, "Audio"},
          {35, "WhiteBalanceBias"},
          {36, "FlashBias"},
          {37, "InternalSerialNumber"},
          {38, "PanasonicExifVersion"},
          {40, "ColorEffect"},
          {42, "BurstMode"},
          {43, "SequenceNumber"},
          {44, "ContrastMode"},
          {45, "NoiseReduction"},
          {46, "SelfTimer"}}},
        {FabricantPentax,
         1,
         "Pentax",
         {{1, "RecordingMode"},
          {2, "Quality"},
          {3, "FocusMode"},
          {4, "FlashMode"},
          {7, "WhiteBalance"},
          {10, "DigitalZoom"},
          {11, "Sharpness"},
          {12, "Contrast"},
          {13, "Saturation"},
          {23, "ColorFilter"},
          {4096, "HometownCityCode"},
          {4097, "DestinationCityCode"}}},
        {FabricantPentax,
         2,
         "Pentax",
         {
             {1, "PentaxModelType"},
             {2, "PreviewImageSize"},
             {3, "PreviewImageLength"},

             {5, "PentaxModelID"},
             {8, "Quality"},
             {12, "FlashMode"},
             {13, "FocusMode"},
             {14, "AFPointSelected"},
             {23, "MeteringMode"},
             {25, "WhiteBalance"},
             {31, "Saturation"},
             {32, "Contrast"},
             {33, "Sharpness"},
             {35, "HometownCity"},
             {36, "DestinationCity"},
             {65, "ImageEditCount"},
         }},
        {FabricantRicoh, 0, "Ricoh", {{1, "MakerNoteType"}, {2, "FirmwareVersion"}, {4099, "Sharpness"}}},
    };
    return t;
}

// Linear scan that returns the first table whose code matches and whose typeNote is 0 or equal.
// For example Nikon type 2 skips the type-1 table and gets the second, and Fuji type 1 matches the
// Fuji table with 0. Kyocera and Sony have no table, so nullptr comes back and no tag of theirs is
// compared.
const TableExifTool* tablePour(qint32 code, qint32 typeNote) {
    for (const TableExifTool& t : tables()) {
        if (t.code == code && (t.typeNote == 0 || t.typeNote == typeNote)) {
            return &t;
        }
    }
    return nullptr;
}

// A caller that passes its own FichierJpeg gets it filled, so it can write the same photo back
// later; otherwise a local one is used and dropped. The EXIF block is parsed first, then the maker
// note is decoded, with the raw EXIF segment given alongside.
BlocExif lirePhoto(const QString& chemin, FichierJpeg* photo = nullptr) {
    FichierJpeg local;
    FichierJpeg& p = photo != nullptr ? *photo : local;
    p.lire(chemin);
    BlocExif bloc = lireExif(p);
    lireNoteFabricant(bloc, p.segmentExif());
    return bloc;
}

// The components of an entry as numbers, signed types as signed.
QList<double> nombres(const EntreeIfd& e) {
    // Each component is decoded as little-endian from the entry's bytes. The loop stops at the
    // last whole component, so trailing bytes that do not fill one are ignored, and a type of size
    // 0 yields an empty list.
    QList<double> liste;
    const auto* p = reinterpret_cast<const uchar*>(e.donnees.constData());
    const int taille = tailleComposant(e.type);
    for (qsizetype i = 0; taille > 0 && (i + 1) * taille <= e.donnees.size(); ++i) {
        const uchar* c = p + i * taille;
        switch (e.type) {
        case ExifByte:
        case ExifUndefined:
            liste << c[0];
            break;
        case ExifSByte:
            liste << qint8(c[0]);
            break;
        case ExifShort:
            liste << qFromLittleEndian<quint16>(c);
            break;
        case ExifSShort:
            liste << qFromLittleEndian<qint16>(c);
            break;
        case ExifLong:
            liste << qFromLittleEndian<quint32>(c);
            break;
        case ExifSLong:
            liste << qFromLittleEndian<qint32>(c);
            break;
        case ExifRational:
            // Numerator over denominator as doubles: the bytes 1,0,0,0,3,0,0,0 give 0.333…; a zero
            // denominator gives an infinity or NaN.
            liste << double(qFromLittleEndian<quint32>(c)) / qFromLittleEndian<quint32>(c + 4);
            break;
        case ExifSRational:
            liste << double(qFromLittleEndian<qint32>(c)) / qFromLittleEndian<qint32>(c + 4);
            break;
        default:
            // Any other type (ASCII, floats and so on) gives an empty list, which proches then
            // finds different from any non-empty exiftool value.
            return {};
        }
    }
    return liste;
}

// A JSON number becomes a one-element list. A string is split on runs of spaces and every piece
// must parse as a number: "1 2 3" gives {1, 2, 3}, while "Fine" or an empty string gives nullopt.
std::optional<QList<double>> nombresExifTool(const QJsonValue& valeur) {
    if (valeur.isDouble()) {
        return QList<double>{valeur.toDouble()};
    }
    QList<double> liste;
    static const QRegularExpression espaces(QStringLiteral(" +"));
    for (const QString& partie : valeur.toString().split(espaces, Qt::SkipEmptyParts)) {
        bool ok = false;
        liste << partie.toDouble(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    return liste.isEmpty() ? std::nullopt : std::optional(liste);
}

bool proches(const QList<double>& a, const QList<double>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        // The tolerance is relative to a's magnitude, with a floor of 1e-6 for values under 1. For
        // example, with a = 1000 and b = 1000.0005 the difference 0.0005 is within 0.001, so the
        // two count as equal.
        if (std::abs(a[i] - b[i]) > 1e-6 * qMax(1.0, std::abs(a[i]))) {
            return false;
        }
    }
    return true;
}

// Stops at the first NUL, or keeps the whole array when there is none, and reads the bytes as
// Latin-1.
QString texteJusquAuZero(const QByteArray& octets) {
    const qsizetype zero = octets.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? octets : octets.left(zero));
}

QString texteJson(const QJsonValue& v) {
    // Fifteen significant digits print whole numbers without an exponent or decimals (5266 becomes
    // "5266"), so they compare equal to the text of an ASCII entry.
    return v.isDouble() ? QString::number(v.toDouble(), 'g', 15) : v.toString();
}

// Our entry against exiftool's value: texts as text, numbers as numbers; an UNDEFINED value may be
// shown either way.
bool memeValeur(const EntreeIfd& e, const QJsonValue& v) {
    // Text first: the bytes up to the first NUL must equal exiftool's text, or, for a JSON number,
    // parse to the same value once trimmed. An ASCII entry fails if neither holds. An UNDEFINED
    // entry falls through to a byte-by-byte numeric comparison, for example against a string such
    // as "1 2 3".
    if (e.type == ExifAscii || e.type == ExifUndefined) {
        const QString texte = texteJusquAuZero(e.donnees);
        if (texte == texteJson(v) || (v.isDouble() && texte.trimmed().toDouble() == v.toDouble())) {
            return true;
        }
        if (e.type == ExifAscii) {
            return false;
        }
    }
    const auto attendu = nombresExifTool(v);
    return attendu && proches(nombres(e), *attendu);
}

// Files whose note we read, with the maker code and note type we expect.
struct NoteAttendue {
    const char* fichier;
    // Maker code that lirePhoto must report for this file.
    qint32 code;
    // Note type the reader must choose for this file.
    qint32 typeNote;
};
// Also the list of files written by the scenario whose seulementNotesLues is set.
constexpr NoteAttendue notesLues[] = {
    {"canon-eos1d-mm-iptc.jpg", FabricantCanon, 1},
    {"canon-eos1dmk3-ii-gps.jpg", FabricantCanon, 1},
    {"canon-powershot-s330-mm.jpg", FabricantCanon, 1},
    {"casio-exz3-qvc-mm.jpg", FabricantCasio, 2},
    {"casio-qv3000ex-type1-mm.jpg", FabricantCasio, 1},
    {"damaged-panasonic-fz30-gimp-mn-offsets-ii.jpg", FabricantPanasonic, 1},
    {"epson-photopc3000z-ii.jpg", FabricantEpson, 1},
    {"fuji-finepix40i-mm.jpg", FabricantFuji, 1},
    {"kyocera-fcs3-ii.jpg", FabricantKyocera, 1},
    {"minolta-dimage7i-mm.jpg", FabricantMinolta, 1},
    {"nikon-d1x-type2hdr-ii-gps-iptc.jpg", FabricantNikon, 2},
    {"nikon-d2hs-type2hdr-mm-gps.jpg", FabricantNikon, 2},
    {"nikon-e5000-type2-nohdr-ii-noeoi.jpg", FabricantNikon, 2},
    {"nikon-e950-type1-ii.jpg", FabricantNikon, 1},
    {"olympus-c2040z-ii-noeoi.jpg", FabricantOlympus, 1},
    {"panasonic-dmc-fz3-ii.jpg", FabricantPanasonic, 1},
    {"panasonic-dmc-lc40-mm.jpg", FabricantPanasonic, 1},
    {"pentax-k10d-aoc-mm.jpg", FabricantPentax, 2},
    {"pentax-optio330-asahi-type1-mm.jpg", FabricantPentax, 1},
    {"pentax-optio750z-aoc-ii-nosos.jpg", FabricantPentax, 2},
    {"ricoh-caplio-g3-mixedcase-mm-gps.jpg", FabricantRicoh, 1},
    {"ricoh-caplio-rr1-mm.jpg", FabricantRicoh, 1},
    {"sanyo-sr662-ii.jpg", FabricantSanyo, 1},
    {"sigma-sd10-ii.jpg", FabricantSigma, 1},
    {"sony-dsc-f828-ii.jpg", FabricantSony, 1},
    {"sony-dsc-p12-progressive-ii.jpg", FabricantSony, 1},
};

// The Canon note of this file has offsets that point past its end; exiftool says so and reads the
// bytes found there (outside the note), so its values depend on what surrounds the note.
bool exifToolLitHorsNote(const QString& nom) {
    // An exact file-name match; the tests that use it then skip every value comparison for this
    // file.
    return nom == QLatin1String("canon-powershot-s330-mm.jpg");
}

// The last value of this Nikon note reaches past the note's declared length: exiftool reads the
// bytes that follow the note, which belong to the rest of the segment.
bool valeurApresNote(const QString& nom, const QString& cle) {
    // Only this one key of this one file is exempt; every other key of the file is still compared.
    return nom == QLatin1String("nikon-d1x-type2hdr-ii-gps-iptc.jpg") &&
           cle == QLatin1String("Nikon:SensorPixelSize");
}

TEST(MakernoteCorpus, DecodedEntriesMatchExifTool) {
    for (const NoteAttendue& attendue : notesLues) {
        const QString nom = QString::fromLatin1(attendue.fichier);
        SCOPED_TRACE(attendue.fichier);
        const BlocExif bloc = lirePhoto(chemin(nom));
        EXPECT_EQ(bloc.fabricant, attendue.code);
        EXPECT_EQ(bloc.typeNote, attendue.typeNote);
        // A fatal assertion inside the loop returns from the whole test, so the files after a
        // failing one are not checked.
        ASSERT_FALSE(bloc.noteFabricant.vide());

        const QJsonObject dump = oracle(nom);
        int compares = 0;
        const TableExifTool* table = tablePour(bloc.fabricant, bloc.typeNote);
        // Values of the excluded Canon file depend on bytes outside the note, so its tag
        // comparison is skipped.
        if (table != nullptr && !exifToolLitHorsNote(nom)) {
            for (const TagExifTool& t : table->tags) {
                const QString cle =
                    QString::fromLatin1(table->groupe) + QLatin1Char(':') + QLatin1String(t.nom);
                const EntreeIfd* entree = bloc.noteFabricant.trouver(t.tag);
                // A tag missing from our decoded note or from exiftool's dump is skipped and not
                // counted.
                if (entree == nullptr || !dump.contains(cle)) {
                    continue;
                }
                ++compares;
                EXPECT_TRUE(memeValeur(*entree, dump.value(cle)))
                    << cle.toStdString() << ": exiftool " << texteJson(dump.value(cle)).toStdString();
            }
        }
        // The Print Image Matching block, which exiftool decodes on its own: its version stands at byte 8.
        if (const EntreeIfd* pim = bloc.noteFabricant.trouver(3584)) {
            // Tag 3584 holds the Print Image Matching block, which counts as a comparison even for
            // makers that have no table.
            ++compares;
            EXPECT_TRUE(pim->donnees.startsWith("PrintIM"));
        }
        // exiftool keeps one PrintIM version: the note's when IFD0 has no block of its own.
        if (const EntreeIfd* pim = bloc.noteFabricant.trouver(3584);
            pim != nullptr && bloc.ifd0.trouver(50341) == nullptr) {
            // Bytes 8 to 11 of the block are read as the version text. The check runs only when
            // IFD0 has no tag 50341, since exiftool then reports the note's version.
            EXPECT_EQ(QString::fromLatin1(pim->donnees.mid(8, 4)),
                      texteJson(dump.value(QStringLiteral("PrintIM:PrintIMVersion"))));
        }
        // Each file must compare at least one value, unless its maker has no table or the file is
        // excluded.
        EXPECT_TRUE(compares >= 1 || table == nullptr || exifToolLitHorsNote(nom));
    }
}

// Files whose note is kept as bytes: no known layout, or no Make tag.
TEST(MakernoteCorpus, NotesWithoutKnownLayoutAreNotRead) {
    const struct {
        const char* fichier;
        qint32 code;
    } cas[] = {
        {"apple-iphone7-other-mm-gps.jpg", FabricantAutre},
        {"konica-qm100-kc-notread-ii.jpg", FabricantMinolta},
        {"ricoh-dc3z-rv-notread-mm-noeoi.jpg", FabricantRicoh},
        {"nomake-painttool-garbage-makernote-ii.jpg", 0},
        {"olympus-e420-newhdr-mm-xp.jpg", FabricantOlympus},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        const BlocExif bloc = lirePhoto(chemin(QString::fromLatin1(c.fichier)));
        // The Make text is still mapped to a maker code (Konica to Minolta, none to 0), but the
        // note stays undecoded, its type stays 0, and the raw MakerNote entry remains in the Exif
        // directory.
        EXPECT_EQ(bloc.fabricant, c.code);
        EXPECT_TRUE(bloc.noteFabricant.vide());
        EXPECT_EQ(bloc.typeNote, 0);
        EXPECT_NE(bloc.exif.trouver(TagMakerNote), nullptr);
    }
}

// The maker groups and the warnings of an exiftool dump.
bool cleDeNote(const QString& cle) {
    // The group is the text before the first colon. "Canon:SerialNumber" is kept, while
    // "Canon:PreviewImageStart" and any "…Offset" key are left out because they are file
    // positions; keys such as "ExifTool:Warning" belong to no listed group and are never compared.
    static const QStringList groupes{"Canon",   "Casio",   "FujiFilm",   "Nikon",       "Olympus", "Minolta",
                                     "Sanyo",   "Sigma",   "Sony",       "Panasonic",   "Pentax",  "Ricoh",
                                     "Kyocera", "PrintIM", "PreviewIFD", "CanonCustom", "Apple"};
    const QString groupe = cle.section(QLatin1Char(':'), 0, 0);
    // Positions in the file move with the segments.
    return groupes.contains(groupe) && !cle.endsWith(QLatin1String("Start")) &&
           !cle.endsWith(QLatin1String("Offset"));
}

QString avertissement(const QJsonObject& dump) {
    // A missing warning key becomes an empty string, which verifierScenario treats as "no
    // warning".
    return texteJson(dump.value(QStringLiteral("ExifTool:Warning")));
}

QByteArray contenuFichier(const QString& chemin) {
    QFile fichier(chemin);
    // An unreadable file gives an empty array, so any preview check against it then fails on size.
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

enum class Changement { Aucun, TexteAllonge };

// One way of writing the corpus back.
struct Scenario {
    const char* dossier;
    // TexteAllonge writes 300 characters into IFD0 before placing the segment, so the segment
    // grows ahead of the note.
    Changement changement;
    bool deplacerNote; // the writer may not keep the note at its place
    // Restricts the files to notesLues instead of the whole corpus.
    bool seulementNotesLues;
};
// The index of each scenario is the index of its Ecrits in Reecritures and the argument each TEST
// passes to verifierScenario.
constexpr Scenario scenarios[] = {
    {"inchange", Changement::Aucun, false, false},
    {"allonge", Changement::TexteAllonge, false, false},
    {"deplace", Changement::TexteAllonge, true, true},
};

struct Ecrits {
    // One line per file that could not be placed or written, or whose note moved against what the
    // scenario requires.
    QStringList erreurs;
    QMap<QString, QString> sources; // written file -> its source
};

// Every scenario written once, and exiftool run once over the sources and all written files: exiftool
// takes a second to start.
struct Reecritures {
    // Removed on destruction unless the MAKERNOTE_GARDER environment variable is set and
    // non-empty.
    QTemporaryDir dossier;
    Ecrits ecrits[std::size(scenarios)];
    QMap<QString, QJsonObject> dumps; // by file name for the sources, by "folder/name" for the rest
};

// For each file: read, optionally grow IFD0, place the EXIF segment with the scenario's placement,
// then write under the scenario folder. Files that fail are recorded in erreurs and left out of
// sources, so verifierScenario never looks them up.
void ecrireScenario(const Scenario& scenario, const QString& dossier, Ecrits& ecrits) {
    QStringList fichiers;
    if (scenario.seulementNotesLues) {
        for (const NoteAttendue& n : notesLues) {
            fichiers << QString::fromLatin1(n.fichier);
        }
    } else {
        fichiers = noms();
    }
    PlacementNoteFabricant placement = placementNoteFabricant();
    // The default placement is kept except for garderPosition, which is turned off only for the
    // scenario that forces the note to move.
    placement.garderPosition = !scenario.deplacerNote;
    QDir().mkpath(dossier);
    for (const QString& nom : fichiers) {
        FichierJpeg photo;
        BlocExif bloc = lirePhoto(chemin(nom), &photo);
        // Files without image data or without a MakerNote entry are skipped silently and appear in
        // no list.
        if (!photo.aDesDonneesImage() || bloc.exif.trouver(TagMakerNote) == nullptr) {
            continue;
        }
        // Position of the note before placing, compared afterwards with the value in bloc once
        // placerExif has run.
        const quint32 avant = bloc.positionNoteLue;
        if (scenario.changement == Changement::TexteAllonge) {
            definirTexteExif(bloc, SelecteurIfd0, 270, QString(300, QLatin1Char('x')));
        }
        QString erreur;
        const QString cible = dossier + QLatin1Char('/') + nom;
        // Writing happens only if placing succeeded; either failure records the message and skips
        // the file.
        if (!placerExif(photo, bloc, placement, &erreur) || !photo.ecrire(cible, &erreur)) {
            ecrits.erreurs << nom + QStringLiteral(": ") + erreur;
            continue;
        }
        // The position must change exactly when the scenario asks for a move: a move without
        // deplacerNote, or no move with it, is an error.
        if ((bloc.positionNoteLue != avant) != scenario.deplacerNote) {
            ecrits.erreurs << nom + QStringLiteral(": the note did not stay where expected");
        }
        // Keyed by the full written path, valued by the source's bare file name, which chemin
        // turns back into a path.
        ecrits.sources.insert(cible, nom);
    }
}

const Reecritures& reecritures() {
    // Built once and never freed, so all three tests share the same written files and the single
    // exiftool run. All scenarios are written before exiftool is called.
    static Reecritures* r = [] {
        auto* resultat = new Reecritures;
        resultat->dossier.setAutoRemove(qEnvironmentVariableIsEmpty("MAKERNOTE_GARDER"));
        QStringList tous;
        for (const QString& nom : noms()) {
            tous << chemin(nom);
        }
        for (size_t i = 0; i < std::size(scenarios); ++i) {
            ecrireScenario(scenarios[i], resultat->dossier.filePath(QLatin1String(scenarios[i].dossier)),
                           resultat->ecrits[i]);
            tous += resultat->ecrits[i].sources.keys();
        }
        // The list holds the full source paths plus every written path, and verifierScenario looks
        // dumps up by those same paths.
        resultat->dumps = exifToolParChemin(tous);
        return resultat;
    }();
    return *r;
}

// Compares exiftool's maker-note values and warnings of the files written by a scenario with those of
// their sources.
void verifierScenario(size_t index) {
    if (!exifToolPresent()) {
        // Returns from this helper; each TEST body calls it as its last statement, so the test
        // ends skipped.
        GTEST_SKIP() << "exiftool is not installed";
    }
    const Reecritures& r = reecritures();
    const Ecrits& ecrits = r.ecrits[index];
    // Placing errors are reported but do not stop the comparison of the files that were written.
    EXPECT_TRUE(ecrits.erreurs.isEmpty()) << ecrits.erreurs.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(ecrits.sources.isEmpty());
    for (auto it = ecrits.sources.begin(); it != ecrits.sources.end(); ++it) {
        const QJsonObject avant = r.dumps.value(chemin(it.value()));
        const QJsonObject apres = r.dumps.value(it.key());
        const QString& nom = it.value();
        SCOPED_TRACE(nom.toStdString());
        // Both dumps must exist; a missing one means the path was not passed to exiftool.
        ASSERT_FALSE(avant.isEmpty() || apres.isEmpty());
        // A file read without warning is written without one.
        if (avertissement(avant).isEmpty()) {
            EXPECT_EQ(avertissement(apres).toStdString(), "");
        }
        // Every note key of the source must keep exactly the same JSON value, except for the
        // excluded Canon file and the one Nikon value read past its note.
        for (auto v = avant.begin(); v != avant.end(); ++v) {
            if (cleDeNote(v.key()) && !exifToolLitHorsNote(nom) && !valeurApresNote(nom, v.key())) {
                EXPECT_EQ(apres.value(v.key()), v.value())
                    << v.key().toStdString() << ": " << texteJson(apres.value(v.key())).toStdString()
                    << " instead of " << texteJson(v.value()).toStdString();
            }
        }
        for (auto v = apres.begin(); v != apres.end(); ++v) {
            // Writing may not add a note key that the source lacked.
            EXPECT_TRUE(!cleDeNote(v.key()) || avant.contains(v.key()) || exifToolLitHorsNote(nom))
                << "new " << v.key().toStdString();
        }
        // The preview images the notes point to hold the same bytes (exiftool gives file offsets).
        for (auto v = avant.begin(); v != avant.end(); ++v) {
            if (!v.key().endsWith(QLatin1String(":PreviewImageStart")) || exifToolLitHorsNote(nom)) {
                continue;
            }
            // The length key is built from the same group: "Pentax:PreviewImageStart" pairs with
            // "Pentax:PreviewImageLength". A missing length reads as 0, and then both slices are
            // empty.
            const QString cleLongueur =
                v.key().section(QLatin1Char(':'), 0, 0) + QStringLiteral(":PreviewImageLength");
            const qint64 longueur = qint64(avant.value(cleLongueur).toDouble());
            // The bytes at the source's start offset, sliced to the source's length, are compared
            // with the bytes at the written file's own offset and length.
            const QByteArray source = contenuFichier(chemin(nom)).mid(qint64(v.value().toDouble()), longueur);
            const QByteArray ecrit = contenuFichier(it.key()).mid(
                qint64(apres.value(v.key()).toDouble()), qint64(apres.value(cleLongueur).toDouble()));
            EXPECT_EQ(ecrit.size(), longueur) << v.key().toStdString();
            EXPECT_TRUE(ecrit == source) << v.key().toStdString() << ": other bytes than the source's";
        }
    }
}

TEST(MakernoteCorpus, SavingUnchangedKeepsEveryNoteValue) {
    verifierScenario(0);
}

// The segment grows in front of the note, which stays where it was: every note, understood or not,
// keeps its offsets.
TEST(MakernoteCorpus, GrowingSegmentKeepsNotesInPlace) {
    verifierScenario(1);
}

// The note is made to move: the notes whose offsets count from the TIFF header are re-pointed, the
// others stay as they are and remain valid.
TEST(MakernoteCorpus, MovedNotesAreRepointed) {
    verifierScenario(2);
}

} // namespace
