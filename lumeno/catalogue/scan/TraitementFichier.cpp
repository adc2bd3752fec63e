#include "TraitementFichier.h"

#include "AnatomieNom.h"
#include "Chemins.h"
#include "ClefTri.h"
#include "Datation.h"
#include "DateAppareil.h"
#include "DatePriseVue.h"
#include "EcritureEnregistrement.h"
#include "ListeDossier.h"
#include "MotsNom.h"

#include <QFile>
#include <QVarLengthArray>

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool estTypeListeMusique(const QString& type) {
    return type == QLatin1String("Mp3") || type == QLatin1String("MP3") || type == QLatin1String("mp3") ||
           type == QLatin1String("mp2") || type == QLatin1String("rmi") || type == QLatin1String("wma") ||
           kTypesMusiquesActuelles.contains(type);
}

// A file name's bytes on disk (UTF-8, as the listing read them), made without taking memory for
// the names of a camera, which are ASCII: a second scan looks at every photo's size and time.
class NomSurDisque {
public:
    explicit NomSurDisque(const QString& nom) {
        octets_.resize(nom.size() + 1);
        qsizetype i = 0;
        for (const QChar c : nom) {
            if (c.unicode() >= 0x80) {
                const QByteArray utf8 = nom.toUtf8();
                octets_.resize(utf8.size() + 1);
                std::memcpy(octets_.data(), utf8.constData(), size_t(utf8.size()) + 1);
                return;
            }
            octets_[i++] = char(c.unicode());
        }
        octets_[i] = '\0';
    }
    const char* constData() const { return octets_.constData(); }
    operator QByteArrayView() const { return QByteArrayView(octets_.constData(), octets_.size() - 1); }

private:
    QVarLengthArray<char, 256> octets_;
};

// A photo's size and time as the date cache keeps them; false when it is gone or no regular file
// (a link counts as the file it points to).
bool regarder(int dossier, const char* nom, CacheDates::Entree& e) {
    struct stat st;
    if (::fstatat(dossier, nom, &st, 0) != 0 || !S_ISREG(st.st_mode))
        return false;
    e.taille = st.st_size;
    e.modification = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

// The EXIF date of a JPEG, from the cache while the file keeps its size and time, else read.
void chercherDateExif(const OptionsTraitement& options, ContexteDossier& contexte, FichierTraite& f) {
    const NomSurDisque nom(f.nomFichier);
    // Looking at the photo (the system finding it in its folder) costs half as much as working out
    // its whole row: on a second scan it is left for later, to a core otherwise idle while the
    // scan's own thread writes the catalogue.
    if (contexte.cacheDates && !options.regarderAvantCache) {
        if (const CacheDates::Entree* e = contexte.cacheDates->trouver(nom, &contexte.indiceCache)) {
            f.dateCherchee = true;
            f.dateAVerifier = true;
            f.date = *e;
            return;
        }
    }
    if (contexte.ouvrir(f.dossier->chemin) < 0 || !regarder(contexte.descripteur, nom.constData(), f.date))
        return;
    f.dateCherchee = true;
    if (contexte.cacheDates && options.regarderAvantCache) {
        const CacheDates::Entree* e = contexte.cacheDates->trouver(nom, &contexte.indiceCache);
        if (e && e->taille == f.date.taille && e->modification == f.date.modification) {
            f.date.annee = e->annee;
            f.date.mois = e->mois;
            return;
        }
    }
    const DatePriseVue d = lireDatePriseVue(contexte.descripteur, nom.constData(), options.AnneeMaxi);
    f.dateLueDuFichier = true;
    f.date.annee = d.annee;
    f.date.mois = d.mois;
}

// The placeholders of the writer, in the file's encoding, converted once.
const QByteArray& motsVides() {
    static const QByteArray texte = EcritureEnregistrement::MotsVides.toUtf8();
    return texte;
}

// Most names are ASCII: their characters are their bytes, copied in one pass that also tells
// whether the usual conversion is needed.
bool copierAscii(const QString& nom, char* o) {
    const auto* c = reinterpret_cast<const char16_t*>(nom.constData());
    char16_t tous = 0;
    for (qsizetype i = 0; i < nom.size(); ++i) {
        tous |= c[i];
        o[i] = char(c[i]);
    }
    return tous < 0x80;
}

// reserve: where the name is kept, or none for a text of its own.
QByteArray nomStocke(const QString& nom, ReserveOctets* reserve) {
    static const QByteArray vide = EcritureEnregistrement::NomVide.toUtf8();
    static const QByteArray tropLong = EcritureEnregistrement::NomTropLong.toUtf8();
    if (nom.isEmpty())
        return vide;
    if (nom.size() > EcritureEnregistrement::LongueurMaxiNom)
        return tropLong;
    if (reserve) {
        char* o = reserve->prendre(nom.size());
        return copierAscii(nom, o) ? ReserveOctets::texte(o, nom.size()) : reserve->garder(nom.toUtf8());
    }
    QByteArray octets(nom.size(), Qt::Uninitialized);
    return copierAscii(nom, octets.data()) ? octets : nom.toUtf8();
}

} // namespace

ContexteDossier preparerDossier(const OptionsTraitement& options, const DossierParcouru& dossier,
                                TypesConnus* types) {
    ContexteDossier c;
    c.typesPartages = types;
    c.datation = daterDossier(dossier.chemin, dossier.longueurRacine, options.AnneeMaxi);
    c.rep = EcritureEnregistrement::repStocke(dossier.chemin).toUtf8();
    c.rab = EcritureEnregistrement::rabStocke(dossier.rab).toUtf8();
    if (options.dateAppareil && options.cacheDates)
        c.cacheDates = options.cacheDates->dossier(dossier.chemin);
    return c;
}

ContexteDossier::ContexteDossier(ContexteDossier&& autre) noexcept
    : datation(std::move(autre.datation)), rep(std::move(autre.rep)), rab(std::move(autre.rab)),
      mots(std::move(autre.mots)), cacheDates(autre.cacheDates), indiceCache(autre.indiceCache),
      descripteur(autre.descripteur), ouvert(autre.ouvert), typesPartages(autre.typesPartages),
      reserve(autre.reserve), types_(std::move(autre.types_)) {
    autre.descripteur = -1;
}

int ContexteDossier::ouvrir(const QString& chemin) {
    if (!ouvert) {
        ouvert = true;
        descripteur = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    return descripteur;
}

qint64 ContexteDossier::taille(const QString& chemin, const QString& nomFichier) {
    if (ouvrir(chemin) < 0)
        return tailleFichier(Chemins::joindre(chemin, nomFichier));
    struct stat st;
    if (::fstatat(descripteur, QFile::encodeName(nomFichier).constData(), &st, 0) != 0)
        return -1;
    return st.st_size;
}

ContexteDossier::~ContexteDossier() {
    if (descripteur >= 0)
        ::close(descripteur);
}

TypeConnu& ContexteDossier::typeDe(QStringView extension, const OptionsGenres& options) {
    TypesConnus& types = typesPartages ? *typesPartages : types_;
    const bool court = extension.size() <= 4;
    quint64 cle = 0;
    if (court) {
        for (const QChar c : extension)
            cle = cle << 16 | c.unicode();
        for (TypeConnu& t : types.liste) {
            if (t.extension == cle)
                return t;
        }
    }
    TypeConnu t;
    t.extension = cle;
    t.type = typeCatalogue(extension.toString());
    t.genre = genreDuType(t.type);
    t.accepte = genreAccepte(t.type, options);
    t.jpeg = estTypeJpeg(t.type);
    t.listeMusique = estTypeListeMusique(t.type);
    t.stocke = (t.type.isEmpty() ? EcritureEnregistrement::TypeVide : t.type).toUtf8();
    if (!court) {
        types.autre = std::move(t);
        return types.autre;
    }
    types.liste.push_back(std::move(t));
    return types.liste.back();
}

std::optional<FichierTraite> traiterFichier(const OptionsTraitement& options, const DossierParcouru& dossier,
                                            ContexteDossier& contexte, const QString& nomFichier) {
    FichierTraite f;
    if (!traiterFichier(options, dossier, contexte, nomFichier, f))
        return std::nullopt;
    return f;
}

bool traiterFichier(const OptionsTraitement& options, const DossierParcouru& dossier,
                    ContexteDossier& contexte, const QString& nomFichier, FichierTraite& f) {
    // The kind first, from the extension alone: a file the catalogue does not want costs no more.
    const QStringView extension = extensionMedia(nomFichier);
    if (extension.isEmpty())
        return false;
    TypeConnu& genre = contexte.typeDe(extension, options.genres);
    if (genre.genre != GenreFichier::Playlist && genre.accepte == GenreFichier::Aucun)
        return false;
    f.dossier = &dossier;
    f.nomFichier = nomFichier;
    if (genre.genre == GenreFichier::Playlist) {
        f.playlist = true;
        return true;
    }
    qint64 taille = 0;
    if (genre.accepte == GenreFichier::Commentaire) {
        taille = contexte.taille(dossier.chemin, nomFichier);
        if (taille < 0)
            return false; // gone since the folder was listed
    }
    if (genreDuFichier(genre.accepte, taille, nomFichier) == GenreFichier::Aucun)
        return false;
    const QString& type = genre.type;
    // The base name with a final space marked, as decouperNom() gives it.
    const QString baseMarquee =
        marquerEspaceFinal(nomFichier.first(nomFichier.size() - extension.size() - 1));

    const int n = int(baseMarquee.size());
    Datation date = dater(baseMarquee, n, contexte.datation, options.format, options.AnneeMaxi);
    // The name the words come from: a camera's date and prefix carry none.
    QString baseMots = date.baseBourree;
    if (date.code == SansDate && options.dateAppareil) {
        DateNomAppareil nomAppareil;
        if (lireDateNomAppareil(date.baseBourree, options.AnneeMaxi, &nomAppareil)) {
            date.code = DateAppareil;
            date.annee = nomAppareil.annee;
            date.mois = nomAppareil.mois;
            baseMots = nomAppareil.baseMots;
        } else if (genre.jpeg) {
            chercherDateExif(options, contexte, f);
            if (f.date.annee > 0) {
                date.code = DateAppareil;
                date.annee = f.date.annee;
                date.mois = f.date.mois;
                baseMots = sansPrefixeAppareil(date.baseBourree);
            }
        }
    }

    ClefTri::Entree entree;
    entree.code = date.code;
    entree.annee = date.annee;
    entree.mois = date.mois;
    entree.relatif = dossier.relatif;
    entree.baseBourree = date.baseBourree;
    entree.n = n;
    entree.type = type;
    entree.triAlpha = options.triAlpha;
    entree.jourEnSeptieme = options.format.positionJour == 7;
    entree.commentaire =
        genre.genre == GenreFichier::Commentaire || genre.genre == GenreFichier::CommentaireSpecial;

    f.cleAnnee = ClefTri::cleAnnee(date.annee);
    f.cleMois = ClefTri::cleMois(date.mois);
    MotsFichier mots = extraireMotsEtTexte(date.texteMotsDossier, baseMots, contexte.mots);
    f.mots = std::move(mots.mots);

    // The row as the writer stores it (EcritureEnregistrement::preparer()), made straight in the
    // file's encoding: the folder's fields and the type are the same for all its files.
    ClefTri::Utf8 clef =
        contexte.reserve
            ? ClefTri::construireUtf8(entree, EcritureEnregistrement::LongueurMaxiClef, *contexte.reserve)
            : ClefTri::construireUtf8(entree, EcritureEnregistrement::LongueurMaxiClef);
    f.ligne.Clef = std::move(clef.clef);
    f.clefRepliee = std::move(clef.repliee);
    f.ligne.Nom = nomStocke(date.baseBourree, contexte.reserve);
    f.ligne.Rep = contexte.rep;
    f.ligne.Annee = date.annee;
    f.ligne.Mois = date.mois > 12 || date.mois < 0 ? 0 : date.mois;
    f.ligne.Type = genre.stocke;
    f.ligne.Valide = date.code;
    f.ligne.Rab = contexte.rab;
    f.ligne.Mots = mots.texte.isEmpty() ? motsVides() : std::move(mots.texte);
    f.listeMusique = genre.listeMusique;
    return true;
}

EtatDateDuCache verifierDateDuCache(int dossier, FichierTraite& f, int AnneeMaxi) {
    const NomSurDisque nom(f.nomFichier);
    CacheDates::Entree vue;
    if (!regarder(dossier, nom.constData(), vue))
        return EtatDateDuCache::Changee;
    if (vue.taille == f.date.taille && vue.modification == f.date.modification)
        return EtatDateDuCache::Inchangee;
    // Turned or commented in place, a photo most often keeps its date, and so its row.
    const DatePriseVue d = lireDatePriseVue(dossier, nom.constData(), AnneeMaxi);
    if (d.annee != f.date.annee || d.mois != f.date.mois)
        return EtatDateDuCache::Changee;
    f.date.taille = vue.taille;
    f.date.modification = vue.modification;
    f.dateLueDuFichier = true;
    return EtatDateDuCache::Relue;
}

QString FichierTraite::chemin() const {
    const QString& d = dossier->chemin;
    return d.endsWith(QLatin1Char('/')) ? d + nomFichier : d + QLatin1Char('/') + nomFichier;
}
