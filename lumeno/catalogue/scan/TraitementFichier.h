#pragma once

#include "ActPhoto.h"
#include "CacheDates.h"
#include "Catalogue.h"
#include "Datation.h"
#include "FormatDeclare.h"
#include "GenresFichiers.h"
#include "ListeDossier.h"
#include "MotsNom.h"
#include "ReserveOctets.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

// What one file gives the scan, worked out from its name, its folder and the options alone: no
// shared state, so the files of many folders can be worked out at the same time. The scan then
// takes the results in walk order for everything that depends on order (first appearances, limits).

struct OptionsTraitement {
    OptionsGenres genres;
    FormatDeclare format;
    bool triAlpha = false;                  // ConfigCheckTri
    int AnneeMaxi = 0;                      // the newest year a photo can carry, read once for the whole scan
    bool dateAppareil = true;               // date undated photos by a camera name or their EXIF date
    const CacheDates* cacheDates = nullptr; // the EXIF dates of the previous scan
    // Each photo's size and time looked at before its date is taken from the cache. Otherwise the
    // date is taken at once and the photo looked at later (verifierDateDuCache()), while the
    // scan's own thread writes the catalogue: a second scan then costs hardly more than one by names.
    bool regarderAvantCache = false;
};

// A folder met by the walk, with its root.
struct DossierParcouru {
    QString chemin;  // as the directory list gives it
    QString relatif; // below the root and its separator, empty for the root itself
    int longueurRacine = 0;
    QString rab; // the root length as signed number text
    QStringList fichiers;
    // The files as the walk read them, put in order into fichiers by the thread that takes the
    // folder: the walk itself only reads names.
    NomsLus fichiersLus;
};

// What an extension means, worked out once for each extension met (a collection holds few), then
// found by comparing one number.
struct TypeConnu {
    quint64 extension = 0;                      // its UTF-16 units packed: extensions have 3 or 4
    QString type;                               // typeCatalogue()
    GenreFichier genre = GenreFichier::Aucun;   // genreDuType()
    GenreFichier accepte = GenreFichier::Aucun; // genreAccepte() under the scan's options
    bool jpeg = false;
    bool listeMusique = false;
    QByteArray stocke; // the stored Type as UTF-8, converted for its first row
};
struct TypesConnus {
    std::vector<TypeConnu> liste;
    TypeConnu autre; // an extension too long to pack, worked out each time
};

// What every file of a folder shares, worked out once per folder by the thread that takes it.
struct ContexteDossier {
    DatationDossier datation; // daterDossier() of the folder
    QByteArray rep;           // Rep and Rab as stored
    QByteArray rab;
    MotsConnus mots; // its files' words, made once each where they repeat
    // The dates of its photos kept by the previous scan, and the folder opened once for the photos
    // whose dates are looked for (each file then found without walking its whole path again).
    const CacheDates::Dossier* cacheDates = nullptr;
    qsizetype indiceCache = 0; // where the last look-up in cacheDates ended
    int descripteur = -1;
    bool ouvert = false;
    // The extensions already met by the thread that works out this folder, when it keeps them.
    TypesConnus* typesPartages = nullptr;
    // Where its rows' keys and names are kept, when the caller keeps them beside the results (the
    // scan does, for the whole folder); otherwise each text has its own memory.
    ReserveOctets* reserve = nullptr;

    ContexteDossier() = default;
    ContexteDossier(ContexteDossier&& autre) noexcept;
    ContexteDossier& operator=(ContexteDossier&&) = delete;
    ~ContexteDossier();

    TypeConnu& typeDe(QStringView extension, const OptionsGenres& options);
    // The folder opened once, for the files looked at more closely (each then found without
    // walking its whole path again); negative when it cannot be opened.
    int ouvrir(const QString& chemin);
    // A file's size in bytes (a link counts as the file it points to), -1 when it is gone.
    qint64 taille(const QString& chemin, const QString& nomFichier);

private:
    TypesConnus types_;
};

// types: the extensions met in the folders this thread worked out before, kept for the next ones
// (a scan's options stay the same); without it, each folder works its own out.
ContexteDossier preparerDossier(const OptionsTraitement& options, const DossierParcouru& dossier,
                                TypesConnus* types = nullptr);

struct FichierTraite {
    bool playlist = false;                    // a playlist: only its path counts
    bool listeMusique = false;                // a music type listed in the music list file
    const DossierParcouru* dossier = nullptr; // its folder
    QString nomFichier;                       // the real file name
    LigneCatalogue ligne; // the row, writer's limits applied, Mots as if the file gets its words
    // The row's key with its ASCII capitals lowered, made while the files are shared among the
    // cores: plain byte order of these is the catalogue order, so the sort compares bytes only.
    QByteArray clefRepliee;
    int cleAnnee = 0; // the year and month keys for the found lists
    int cleMois = 0;
    QStringList mots; // the file's words, in slot order
    // A photo whose EXIF date was looked for: what the date cache keeps of it.
    bool dateCherchee = false;
    bool dateLueDuFichier = false; // read from the photo, not found in the cache
    bool dateAVerifier = false;    // taken from the cache before the photo was looked at
    CacheDates::Entree date;

    // Full path of the real file.
    QString chemin() const;
};

// Nothing for a file the catalogue ignores (unknown or gated kind, a comment too big or gone).
std::optional<FichierTraite> traiterFichier(const OptionsTraitement& options, const DossierParcouru& dossier,
                                            ContexteDossier& contexte, const QString& nomFichier);
// The same into f, a new FichierTraite where it is kept (no moving it around for every file);
// false for a file the catalogue ignores, f then left in any state.
bool traiterFichier(const OptionsTraitement& options, const DossierParcouru& dossier,
                    ContexteDossier& contexte, const QString& nomFichier, FichierTraite& f);

// What became of a photo whose date was taken from the cache before it was looked at.
enum class EtatDateDuCache {
    Inchangee, // the size and time the cache knew
    Relue,     // edited in place, its date the same: f now holds its new size and time
    Changee,   // another date, gone or no longer a file: its row no longer holds
};
// Looks at the photo f in the folder opened as the descriptor dossier.
EtatDateDuCache verifierDateDuCache(int dossier, FichierTraite& f, int AnneeMaxi);
