#include "MarcheCatalogue.h"

#include "CheminMedia.h"
#include "DeuxMoities.h"
#include "ErreursSysteme.h"
#include "GenresFichiers.h"
#include "IndexNoms.h"
#include "Sqlite.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <initializer_list>
#include <sys/stat.h>

namespace {

// Below this many records, the catalogue is read on one thread: a second costs more to start than it
// saves.
constexpr qsizetype kFichesEnParallele = 4096;

// Texts end to end, in one allocation: a walk builds two paths a file.
QString joindre(std::initializer_list<QStringView> morceaux) {
    qsizetype n = 0;
    for (const QStringView m : morceaux)
        n += m.size();
    QString t(n, Qt::Uninitialized);
    QChar* p = t.data();
    for (const QStringView m : morceaux) {
        std::memcpy(static_cast<void*>(p), m.data(), std::size_t(m.size()) * sizeof(QChar));
        p += m.size();
    }
    return t;
}

// One folder of the walk: its files listed once, and what the walk plans in it. Names only: the
// full paths are built once, for the renames themselves.
struct Dossier {
    QString rep;
    QString prefixe; // rep with its final separator: a full path is one concatenation
    // The full path of a name of the folder, in one allocation (a concatenation of two texts copies
    // the first, then grows it).
    QString chemin(QStringView nom) const { return joindre({prefixe, nom}); }
    QString texte;                 // the folder's file names end to end, decoded in one go
    std::vector<QStringView> noms; // each name, in texte
    IndexNoms index;               // their places in noms, by name
    std::vector<char> prevus;      // a name already planned to leave (a file two records name)
    std::vector<char> catalogue;   // a name some record of the catalogue names (told apart for comments)
    QHash<QString, qsizetype> parMinuscules;             // built when an exact name misses
    QHash<QString, std::vector<qsizetype>> commentaires; // base name -> comment files (.txt, .TXR…)
    qsizetype fichiers = 0;                              // files of the catalogue found here
    QSet<QString> reserves;                              // new names already given (for the fallback)
    QSet<QString> partants;                              // files planned to leave their name (same)

    qsizetype indice(QStringView nom) const { return index.valeur(nom); }
};

bool extensionCommentaire(QStringView ext) {
    return ext.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0 ||
           ext.compare(QLatin1String("txr"), Qt::CaseInsensitive) == 0;
}

// The regular files of the folder, hidden ones included; names the file system gives without their
// type are asked for it. Much cheaper than a listing that reads every file's details. octets is a
// buffer kept from one folder to the next.
void lister(Dossier& d, QByteArray& octets) {
    const QByteArray chemin = QFile::encodeName(d.rep);
    DIR* dir = ::opendir(chemin.constData());
    if (!dir)
        return;
    octets.resize(0);
    while (const dirent* e = ::readdir(dir)) {
        bool fichier = e->d_type == DT_REG;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat s {};
            const QByteArray complet = chemin + '/' + e->d_name;
            fichier = ::stat(complet.constData(), &s) == 0 && S_ISREG(s.st_mode);
        }
        // Each name followed by a '/', which no name holds.
        if (fichier) {
            const auto n = qsizetype(std::strlen(e->d_name));
            const qsizetype fin = octets.size();
            if (octets.capacity() < fin + n + 1)
                octets.reserve(2 * (fin + n + 1));
            octets.resize(fin + n + 1);
            std::memcpy(octets.data() + fin, e->d_name, std::size_t(n));
            octets.data()[fin + n] = '/';
        }
    }
    ::closedir(dir);
    // UTF-8, as QFile::decodeName reads names on Linux, by the direct converter: the whole listing at
    // once (a '/' is never part of a character, so each name decodes as it would alone).
    d.texte = QString::fromUtf8(octets);
    for (qsizetype debut = 0, fin; (fin = d.texte.indexOf(QLatin1Char('/'), debut)) >= 0; debut = fin + 1)
        d.noms.push_back(QStringView(d.texte).mid(debut, fin - debut));
    const qsizetype n = qsizetype(d.noms.size());
    d.index.vider(n);
    d.prevus.assign(std::size_t(n), 0);
    for (qsizetype i = 0; i < n; ++i) {
        const QStringView nom = d.noms[std::size_t(i)];
        d.index.ajouter(nom, i);
        const qsizetype point = nom.size() - 4;
        if (point > 0 && nom.at(point) == QLatin1Char('.') &&
            extensionCommentaire(QStringView(nom).mid(point + 1)))
            d.commentaires[nom.left(point).toString()].push_back(i);
    }
    if (!d.commentaires.isEmpty())
        d.catalogue.assign(std::size_t(n), 0);
}

// base followed by what comes after the first longueurBase characters of nom (its extension).
QString avecSuite(QStringView base, QStringView nom, qsizetype longueurBase) {
    return joindre({base, nom.mid(longueurBase)});
}

// The name on disk of a record's file (its place in noms); -1 when it is not there. exact is a buffer
// kept from one record to the next.
qsizetype nomSurDisque(Dossier& d, const QString& nom, const QString& type, QString& exact) {
    // Written in place: the buffer keeps its room from one record to the next.
    exact.resize(nom.size() + 1 + type.size());
    QChar* p = exact.data();
    std::memcpy(static_cast<void*>(p), nom.constData(), std::size_t(nom.size()) * sizeof(QChar));
    p[nom.size()] = QLatin1Char('.');
    std::memcpy(static_cast<void*>(p + nom.size() + 1), type.constData(),
                std::size_t(type.size()) * sizeof(QChar));
    if (const qsizetype i = d.indice(exact); i >= 0)
        return i;
    if (d.parMinuscules.isEmpty())
        for (std::size_t i = 0; i < d.noms.size(); ++i)
            d.parMinuscules.insert(d.noms[i].toString().toLower(), qsizetype(i));
    if (const auto i = d.parMinuscules.constFind(exact.toLower()); i != d.parMinuscules.constEnd())
        return *i;
    if (type == QLatin1String("m99"))
        if (const auto i = d.parMinuscules.constFind((nom + QStringLiteral(".mpeg")).toLower());
            i != d.parMinuscules.constEnd())
            return *i;
    return -1;
}

QString prefixeDe(const QString& rep) {
    return rep.endsWith(QLatin1Char('/')) ? rep : rep + QLatin1Char('/');
}

QString sansEspacesFinales(QString t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == QLatin1Char(' '))
        --n;
    t.truncate(n);
    return t;
}

// The engine's comparison of texts without case: ASCII letters folded, bytes compared, then lengths.
int comparerSansCasse(QByteArrayView a, QByteArrayView b) {
    const auto plie = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
    };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (const int x = int(plie(a[i])), y = int(plie(b[i])); x != y)
            return x < y ? -1 : 1;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The first and last keys of rows read in parts, to check the order where the parts meet.
struct Bornes {
    bool lignes = false; // any row read (an empty key is a key)
    QByteArray premiere;
    QByteArray derniere;
};

// Reads the rows of the query into fiches; its fields Rep, Nom, Type and Valide start at column c.
// With c > 0 the first column is the key: false as soon as a key is not text or not after the one
// before (the rows are then not in key order as read). The key's type is asked of the engine for the
// row as it stands, without an expression the query would work out for every row. bornes, when
// given, gets the first and last keys read.
bool lireLignes(SqliteStatement& requete, int c, std::vector<FicheCatalogue>& fiches,
                Bornes* bornes = nullptr) {
    QString rep;
    QString type;
    QByteArray repLu;
    QByteArray typeLu;
    QByteArray clef;
    bool premier = true;
    // A missing field (null) and an empty one read back differently.
    const auto change = [](QByteArrayView lu, const QByteArray& avant) {
        return lu.isNull() != avant.isNull() || lu != avant;
    };
    while (requete.step()) {
        if (c > 0) {
            if (!requete.isText(0))
                return false;
            const QByteArrayView k = requete.utf8View(0);
            if (k.contains('\0') || (!premier && comparerSansCasse(clef, k) >= 0))
                return false;
            if (premier && bornes) {
                bornes->lignes = true;
                bornes->premiere = k.toByteArray();
            }
            // The key kept in one buffer: no allocation a row.
            clef.resize(k.size());
            if (!k.isEmpty())
                std::memcpy(clef.data(), k.data(), std::size_t(k.size()));
        }
        // Rows of one folder share its text, and rows of one type theirs: converted when the stored
        // text changes.
        if (const QByteArrayView r = requete.utf8View(c); premier || change(r, repLu)) {
            repLu = r.toByteArray();
            rep = sansEspacesFinales(requete.textUtf8(c));
        }
        if (const QByteArrayView t = requete.utf8View(c + 2); premier || change(t, typeLu)) {
            typeLu = t.toByteArray();
            type = requete.textUtf8(c + 2);
        }
        premier = false;
        fiches.push_back(
            {rep, sansEspacesFinales(requete.textUtf8(c + 1)), type, int(requete.integer(c + 3))});
    }
    if (bornes)
        bornes->derniere = clef;
    return true;
}

std::int64_t entier(SqliteDatabase& base, const char* requete) {
    SqliteStatement q(base, requete);
    return q.step() ? q.integer(0) : 0;
}

// The rows as stored, in two halves of their numbers read on two threads, each through its own
// connection; false when the keys are not in order, within a half or where the halves meet.
bool lireEnDeux(SqliteDatabase& base, const QString& cheminCatalogue, std::vector<FicheCatalogue>& fiches) {
    const std::int64_t premier = entier(base, "SELECT min(rowid) FROM Table1");
    const std::int64_t coupe = premier + (entier(base, "SELECT max(rowid) FROM Table1") - premier) / 2;
    const char* const requetes[2] = {"SELECT Clef, Rep, Nom, Type, Valide FROM Table1 WHERE rowid <= ?",
                                     "SELECT Clef, Rep, Nom, Type, Valide FROM Table1 WHERE rowid > ?"};
    std::vector<FicheCatalogue> seconde;
    seconde.reserve((fiches.capacity() - fiches.size()) / 2 + 1);
    Bornes bornes[2];
    bool enOrdre[2] = {false, false};
    DeuxMoities::executer(
        [&] {
            SqliteStatement q(base, requetes[0]);
            q.bind(1, coupe);
            enOrdre[0] = lireLignes(q, 1, fiches, &bornes[0]);
        },
        [&] {
            SqliteDatabase autre(cheminCatalogue, SqliteDatabase::Mode::ReadOnly);
            SqliteStatement q(autre, requetes[1]);
            q.bind(1, coupe);
            enOrdre[1] = lireLignes(q, 1, seconde, &bornes[1]);
        });
    if (!enOrdre[0] || !enOrdre[1])
        return false;
    if (bornes[0].lignes && bornes[1].lignes &&
        comparerSansCasse(bornes[0].derniere, bornes[1].premiere) >= 0)
        return false;
    fiches.insert(fiches.end(), std::make_move_iterator(seconde.begin()),
                  std::make_move_iterator(seconde.end()));
    return true;
}

} // namespace

namespace MarcheCatalogue {

bool lireFiches(const QString& cheminCatalogue, std::vector<FicheCatalogue>& fiches, QString* erreur) {
    try {
        SqliteDatabase base(cheminCatalogue, SqliteDatabase::Mode::ReadOnly);
        // The four fields the tools use, in key order: stored names read back without trailing spaces.
        // The numbering pass leaves the rows in key order: they are read as stored, each key checked
        // against the one before as the engine sorts them (text, letters of any case alike), and only
        // when one is out of order, or not text, does the engine sort them all.
        const std::size_t debut = fiches.size();
        // Counted first (the engine counts a table's rows without reading them): the records are then
        // read into room made once.
        const std::int64_t lignes = std::max<std::int64_t>(0, entier(base, "SELECT count(*) FROM Table1"));
        fiches.reserve(debut + std::size_t(lignes));
        // A large catalogue is read in two halves on two threads.
        if (DeuxMoities::utile(lignes, kFichesEnParallele)) {
            if (lireEnDeux(base, cheminCatalogue, fiches))
                return true;
        } else {
            SqliteStatement requete(base, "SELECT Clef, Rep, Nom, Type, Valide FROM Table1");
            if (lireLignes(requete, 1, fiches))
                return true;
        }
        fiches.resize(debut);
        SqliteStatement requete(base, "SELECT Rep, Nom, Type, Valide FROM Table1 ORDER BY Clef");
        lireLignes(requete, 0, fiches);
        return true;
    } catch (const SqliteError& e) {
        if (erreur)
            *erreur = ErreursSysteme::depuisSqlite(e.code());
        return false;
    }
}

Planification planifier(const std::vector<FicheCatalogue>& fiches, const Regle& regle,
                        const Secours& secours) {
    Planification p;
    std::vector<Dossier> dossiers;
    // By the folder's path with its separator: two spellings of one folder are one folder.
    QHash<QString, int> indexDossiers;
    struct Fichier {
        const FicheCatalogue* fiche;
        int dossier;
        qsizetype surDisque; // place of its file in the folder's names
        QString reel;        // the base name with its real final space, when the record marks it
        // The base name as on disk: the record's own, not copied, nearly always.
        const QString& nom() const { return reel.isNull() ? fiche->nom : reel; }
    };
    std::vector<Fichier> fichiers;
    fichiers.reserve(fiches.size());
    // The records of a folder mostly follow one another: its index is looked up once for them.
    int dernier = -1;
    QString exact;
    QByteArray octets;
    for (const FicheCatalogue& f : fiches) {
        if (dernier < 0 || f.rep != dossiers[std::size_t(dernier)].rep) {
            const QString prefixe = prefixeDe(f.rep);
            auto it = indexDossiers.constFind(prefixe);
            if (it == indexDossiers.constEnd()) {
                it = indexDossiers.insert(prefixe, int(dossiers.size()));
                dossiers.push_back({});
                dossiers.back().rep = f.rep;
                dossiers.back().prefixe = prefixe;
                lister(dossiers.back(), octets);
            }
            dernier = *it;
        }
        Dossier& d = dossiers[std::size_t(dernier)];
        QString reel = !f.nom.isEmpty() && f.nom.back() == QChar(2) ? CheminMedia::nomReel(f.nom) : QString();
        const qsizetype disque = nomSurDisque(d, reel.isNull() ? f.nom : reel, f.type, exact);
        if (disque < 0) {
            ++p.introuvables;
            continue;
        }
        ++d.fichiers;
        // Only a comment that is not itself in the catalogue follows its photo.
        if (!d.catalogue.empty())
            d.catalogue[std::size_t(disque)] = 1;
        fichiers.push_back({&f, dernier, disque, std::move(reel)});
    }

    // One new name per base name and folder, so a photo and its comment stay together: the first
    // record of a name leads the others.
    std::vector<qsizetype> meneur(fichiers.size());
    {
        // The files folder after folder, in record order within each.
        std::vector<qsizetype> debuts(dossiers.size() + 1, 0);
        for (const Fichier& f : fichiers)
            ++debuts[std::size_t(f.dossier) + 1];
        for (std::size_t k = 1; k < debuts.size(); ++k)
            debuts[k] += debuts[k - 1];
        std::vector<qsizetype> place(debuts.begin(), debuts.end() - 1);
        std::vector<qsizetype> ordre(fichiers.size());
        for (std::size_t i = 0; i < fichiers.size(); ++i)
            ordre[std::size_t(place[std::size_t(fichiers[i].dossier)]++)] = qsizetype(i);
        IndexNoms bases;
        for (std::size_t k = 0; k + 1 < debuts.size(); ++k) {
            bases.vider(debuts[k + 1] - debuts[k]);
            for (qsizetype o = debuts[k]; o < debuts[k + 1]; ++o) {
                const qsizetype i = ordre[std::size_t(o)];
                const qsizetype premier = bases.ajouter(fichiers[std::size_t(i)].nom(), i);
                meneur[std::size_t(i)] = premier >= 0 ? premier : i;
            }
        }
    }

    const auto planifierFichier = [&](Dossier& d, qsizetype indice, qsizetype longueurBase,
                                      const QString& nouveauBase) {
        const QStringView surDisque = d.noms[std::size_t(indice)];
        // The name keeps what follows its base (the extension): it changes when its base does.
        if (QStringView(nouveauBase) == surDisque.left(longueurBase))
            return;
        const QStringView suite = surDisque.mid(longueurBase);
        // A name given twice is planned all the same: the check refuses it before any rename. A file
        // met twice (two records for it) keeps its first new name.
        if (!d.prevus[std::size_t(indice)]) {
            d.prevus[std::size_t(indice)] = 1;
            p.plan.ajouterUnique(d.chemin(surDisque), joindre({d.prefixe, nouveauBase, suite}));
        }
        // Only the fallback asks whether a name is taken or left on the way.
        if (secours) {
            d.partants.insert(surDisque.toString());
            d.reserves.insert(avecSuite(nouveauBase, surDisque, longueurBase));
        }
    };

    p.plan.reserver(qsizetype(fichiers.size()));
    if (secours)
        for (Dossier& d : dossiers) {
            d.reserves.reserve(d.fichiers);
            d.partants.reserve(d.fichiers);
        }
    std::vector<std::optional<QString>> nouveaux(fichiers.size());
    int compte = 0;
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        const Fichier& f = fichiers[i];
        const QString& nom = f.nom();
        Dossier& d = dossiers[std::size_t(f.dossier)];
        const QStringView surDisque = d.noms[std::size_t(f.surDisque)];
        if (meneur[i] == qsizetype(i)) {
            std::optional<QString> n = regle(*f.fiche, nom);
            if (n && *n != nom && secours) {
                const QString cible = avecSuite(*n, surDisque, nom.size());
                // Free: no other file has the name, or it leaves it earlier in the walk. A file that
                // keeps its name (an undated photo "Bal.jpg" beside "2004-06-12-235730-Bal.jpg") takes
                // the fallback name, as the walk would meet that file in place.
                const bool libre = !n->isEmpty() && !d.reserves.contains(cible) &&
                                   (d.indice(cible) < 0 || d.partants.contains(cible));
                if (!libre)
                    n = secours(*f.fiche, nom, compte);
            }
            if (n && *n != nom)
                ++compte;
            nouveaux[i] = std::move(n);
        }
        const std::optional<QString>& nouveau = nouveaux[std::size_t(meneur[i])];
        if (!nouveau || *nouveau == nom)
            continue;
        planifierFichier(d, f.surDisque, nom.size(), *nouveau);
        // Comments the catalogue does not hold (text files when their option is off) follow their photo.
        if (!d.commentaires.isEmpty() && !estTypeCommentaire(f.fiche->type)) {
            const auto c = d.commentaires.constFind(surDisque.left(nom.size()).toString());
            if (c != d.commentaires.constEnd())
                for (const qsizetype k : *c)
                    if (!d.catalogue[std::size_t(k)])
                        planifierFichier(d, k, nom.size(), *nouveau);
        }
    }

    // The check looks the targets up by the folder of their path.
    QHash<QString, std::shared_ptr<const FichiersDossier>> presents;
    presents.reserve(qsizetype(dossiers.size()));
    for (Dossier& d : dossiers)
        presents.insert(
            d.prefixe.size() > 1 ? d.prefixe.chopped(1) : d.prefixe,
            std::make_shared<const FichiersDossier>(FichiersDossier{std::move(d.texte), std::move(d.index)}));
    p.plan.fichiersPresents(std::move(presents));
    return p;
}

} // namespace MarcheCatalogue
