/*
 * Decides a file's kind from its extension through three tables, each built once on first use.
 * They are a catalogue normalisation, a kind lookup keyed by the normalised Type, and a separate
 * normalisation for the command line. A scan normalises the extension with typeCatalogue. It then
 * passes the Type through genreAccepte, which applies the options, and through genreDuFichier,
 * which also weighs a text comment's size and name. Written forms missing from the tables stay as
 * read and get no kind.
 */
#include "GenresFichiers.h"

#include <QHash>

namespace {

using Table = QHash<QString, QString>;

// Inverts the rows so that each written form maps to its stored form. A form listed under two rows
// keeps the later one, since QHash::insert replaces the earlier entry.
Table tableNormalisation(std::initializer_list<std::pair<QString, QStringList>> lignes) {
    Table t;
    for (const auto& [stocke, formes] : lignes) {
        for (const QString& forme : formes)
            t.insert(forme, stocke);
    }
    return t;
}

const Table& normalisationCatalogue() {
    // Forms not listed, such as "JPG" or "jpg", come back unchanged from typeCatalogue, so they
    // need no row.
    static const Table t = tableNormalisation({
        {QStringLiteral("jpg"), {"JpG", "jpG"}},
        {QStringLiteral("asx"), {"ASX", "asX", "Asx", "ASx"}},
        {QStringLiteral("asf"), {"ASF", "asF", "Asf", "ASf"}},
        {QStringLiteral("mp2"), {"Mp2", "MP2", "mP2"}},
        {QStringLiteral("rmi"), {"RMI", "rmI", "Rmi"}},
        {QStringLiteral("wma"), {"WMA", "Wma"}},
        {QStringLiteral("mpe"), {"MPE", "mPe", "Mpe"}},
        {QStringLiteral("wmv"), {"WMV", "wMv", "Wmv"}},
        {QStringLiteral("MOV"), {"mov", "Mov"}},
        {QStringLiteral("m99"), {"MPEG", "MPeg", "Mpeg", "MPEg", "mpeg"}},
    });
    return t;
}

// Keyed by stored Types, so the normalised forms appear here. "mov" is stored as "MOV" and found
// as VideoQuickTime; "MPEG" is stored as "m99" and found as Video.
const QHash<QString, GenreFichier>& genres() {
    static const QHash<QString, GenreFichier> t = [] {
        QHash<QString, GenreFichier> h;
        const auto ajouter = [&h](GenreFichier g, const QStringList& types) {
            for (const QString& type : types)
                h.insert(type, g);
        };
        ajouter(GenreFichier::Photo, {"JPG", "jpg", "Jpg", "GIF", "gif", "Gif", "BMP", "bmp", "Bmp"});
        // What phones and cameras make today, each in its usual written forms.
        ajouter(GenreFichier::Photo, kTypesPhotosActuels);
        ajouter(GenreFichier::Playlist, {"M3U", "m3u", "M3u"});
        ajouter(GenreFichier::Commentaire, {"TXT", "txt", "Txt"});
        ajouter(GenreFichier::CommentaireSpecial, {"TXR", "txr", "Txr"});
        ajouter(GenreFichier::Son, {"WAV", "wav", "Wav"});
        // The lowercase forms wma, rmi, mp2 and asf are the ones normalisation produces from WMA,
        // RMI, MP2 and ASF.
        ajouter(GenreFichier::Musique, {"Mp3", "MP3", "mp3", "wma", "rmi", "mp2", "asf"});
        ajouter(GenreFichier::Musique, kTypesMusiquesActuelles);
        ajouter(GenreFichier::Video, {"AVI", "avi", "Avi", "MPG", "mpg", "Mpg", "mpe", "wmv", "m99", "asx"});
        ajouter(GenreFichier::Video, kTypesVideosActuelles);
        // Only MOV is listed, because mov and Mov are normalised into it.
        ajouter(GenreFichier::VideoQuickTime, {"MOV"});
        return h;
    }();
    return t;
}

// Some rows map a form to itself (avi, mpeg), which leaves that form unchanged.
const Table& normalisationLigneCommande() {
    static const Table t = tableNormalisation({
        {QStringLiteral("mpg"), {"Mpg", "MPG", "mPg"}},
        {QStringLiteral("wma"), {"Wma", "WMA", "wMa"}},
        {QStringLiteral("rmi"), {"Rmi", "RMI", "rMi"}},
        {QStringLiteral("mpeg"), {"MPeg", "MPEG", "Mpeg", "MPEg", "mpeg"}},
        {QStringLiteral("avi"), {"avi", "AVI", "Avi"}},
        {QStringLiteral("asx"), {"aSx", "ASX", "Asx"}},
        {QStringLiteral("asf"), {"aSf", "ASF", "Asf"}},
        {QStringLiteral("mpe"), {"mPe", "MPE", "Mpe"}},
        {QStringLiteral("wmv"), {"wMv", "WMV", "Wmv"}},
    });
    return t;
}

} // namespace

const QStringList kTypesPhotosActuels{"JPEG", "jpeg", "Jpeg", "PNG",  "png", "Png",
                                      "WEBP", "webp", "HEIC", "heic", "Heic"};
const QStringList kTypesVideosActuelles{"MP4",  "mp4",  "Mp4", "M4V", "m4v", "MKV", "mkv",
                                        "WEBM", "webm", "3GP", "3gp", "MTS", "mts"};
const QStringList kTypesMusiquesActuelles{"M4A", "m4a", "OGG", "ogg", "FLAC", "flac", "OPUS", "opus"};

bool estTypeJpeg(const QString& type) {
    static const QStringList jpeg{"JPG", "jpg", "Jpg", "JPEG", "jpeg", "Jpeg"};
    return jpeg.contains(type);
}

bool estTypeHeic(const QString& type) {
    return type == QLatin1String("HEIC") || type == QLatin1String("heic") || type == QLatin1String("Heic");
}

// The extension itself is the default value, so an unlisted form such as "Png" passes through as
// read.
QString typeCatalogue(const QString& extension) {
    return normalisationCatalogue().value(extension, extension);
}

GenreFichier genreDuType(const QString& type) {
    return genres().value(type, GenreFichier::Aucun);
}

// Photo, Son, CommentaireSpecial, Playlist and Aucun fall to the default branch and pass whatever
// the options.
GenreFichier genreAccepte(const QString& type, const OptionsGenres& options) {
    const GenreFichier g = genreDuType(type);
    switch (g) {
    case GenreFichier::Commentaire:
        return options.texte ? g : GenreFichier::Aucun;
    case GenreFichier::Musique:
        return options.musique ? g : GenreFichier::Aucun;
    case GenreFichier::Video:
        return options.video ? g : GenreFichier::Aucun;
    case GenreFichier::VideoQuickTime:
        return options.quickTime ? g : GenreFichier::Aucun;
    default:
        return g;
    }
}

GenreFichier genreDuFichier(const QString& type, qint64 taille, const QString& nomFichier,
                            const OptionsGenres& options) {
    return genreDuFichier(genreAccepte(type, options), taille, nomFichier);
}

// The size limit is exclusive: 55999 bytes is kept and 56000 is dropped. The name is compared
// letter for letter, so "lisezmoi.txt" stays a comment.
GenreFichier genreDuFichier(GenreFichier g, qint64 taille, const QString& nomFichier) {
    if (g == GenreFichier::Commentaire &&
        (taille >= kTailleMaxiCommentaire || nomFichier == QLatin1String("LisezMoi.txt")))
        return GenreFichier::Aucun;
    return g;
}

// The options are not consulted, so a TXT counts here even with the text option off.
bool estTypeCommentaire(const QString& type) {
    const GenreFichier g = genreDuType(type);
    return g == GenreFichier::Commentaire || g == GenreFichier::CommentaireSpecial;
}

QString extensionLigneCommande(const QString& extension) {
    return normalisationLigneCommande().value(extension, extension);
}

// Any extension in neither list, "wav" or "jpg" alike, falls to Photo. "MPEG" is first normalised
// to "mpeg" and so is found as Video.
GenreLigneCommande genreLigneCommande(const QString& extension) {
    static const QStringList musique{"MP3", "Mp3", "mp3", "mp2", "wma", "rmi"};
    static const QStringList video{"avi", "mpg", "mpeg", "asx", "mpe", "wmv", "asf"};
    const QString e = extensionLigneCommande(extension);
    if (musique.contains(e))
        return GenreLigneCommande::Musique;
    if (video.contains(e))
        return GenreLigneCommande::Video;
    return GenreLigneCommande::Photo;
}
