#include "MarcheCatalogue.h"

#include "CheminMedia.h"
#include "GenresFichiers.h"
#include "Sqlite.h"

#include <QFile>
#include <QHash>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// One folder of the walk: its files listed once, and what the walk plans in it. Names only: the
// full paths are built once, for the renames themselves.
struct Dossier {
    QString rep;
    QString prefixe; // rep with its final separator: a full path is one concatenation
    QSet<QString> noms;
    QHash<QString, QString> parMinuscules;           // built when an exact name misses
    QHash<QString, QStringList> commentaires;        // base name -> comment files (.txt, .TXR…)
    QSet<QString> sources;                           // files of the catalogue found here
    QSet<QString> reserves;                          // new names already given
    QHash<QString, std::optional<QString>> nouveaux; // base name -> new base name
};

bool extensionCommentaire(QStringView ext) {
    return ext.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0 ||
           ext.compare(QLatin1String("txr"), Qt::CaseInsensitive) == 0;
}

// The regular files of the folder, hidden ones included; names the file system gives without their
// type are asked for it. Much cheaper than a listing that reads every file's details.
void lister(Dossier& d) {
    const QByteArray chemin = QFile::encodeName(d.rep);
    DIR* dir = ::opendir(chemin.constData());
    if (!dir)
        return;
    while (const dirent* e = ::readdir(dir)) {
        bool fichier = e->d_type == DT_REG;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat s {};
            const QByteArray complet = chemin + '/' + e->d_name;
            fichier = ::stat(complet.constData(), &s) == 0 && S_ISREG(s.st_mode);
        }
        if (!fichier)
            continue;
        const QString nom = QFile::decodeName(e->d_name);
        d.noms.insert(nom);
        const qsizetype point = nom.size() - 4;
        if (point > 0 && nom.at(point) == QLatin1Char('.') &&
            extensionCommentaire(QStringView(nom).mid(point + 1)))
            d.commentaires[nom.left(point)].append(nom);
    }
    ::closedir(dir);
}

// base followed by what comes after the first longueurBase characters of nom (its extension).
QString avecSuite(const QString& base, const QString& nom, qsizetype longueurBase) {
    QString t;
    t.reserve(base.size() + nom.size() - longueurBase);
    t.append(base).append(QStringView(nom).mid(longueurBase));
    return t;
}

// The name on disk of a record's file; empty when it is not there.
QString nomSurDisque(Dossier& d, const QString& nom, const QString& type) {
    QString exact;
    exact.reserve(nom.size() + 1 + type.size());
    exact.append(nom).append(QLatin1Char('.')).append(type);
    if (d.noms.contains(exact))
        return exact;
    if (d.parMinuscules.isEmpty())
        for (const QString& n : std::as_const(d.noms))
            d.parMinuscules.insert(n.toLower(), n);
    if (const auto i = d.parMinuscules.constFind(exact.toLower()); i != d.parMinuscules.constEnd())
        return *i;
    if (type == QLatin1String("m99"))
        if (const auto i = d.parMinuscules.constFind((nom + QStringLiteral(".mpeg")).toLower());
            i != d.parMinuscules.constEnd())
            return *i;
    return {};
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

} // namespace

namespace MarcheCatalogue {

bool lireFiches(const QString& cheminCatalogue, std::vector<FicheCatalogue>& fiches, QString* erreur) {
    try {
        SqliteDatabase base(cheminCatalogue, SqliteDatabase::Mode::ReadOnly);
        // The four fields the tools use, in key order: stored names read back without trailing spaces.
        // The engine's own UTF-8 text converts faster than the UTF-16 it would build for us.
        SqliteStatement requete(base, "SELECT Rep, Nom, Type, Valide FROM Table1 ORDER BY Clef");
        QString rep;
        QString type;
        while (requete.step()) {
            // Rows of one folder share its text, and rows of one type theirs.
            QString r = sansEspacesFinales(requete.textUtf8(0));
            if (r != rep)
                rep = std::move(r);
            QString t = requete.textUtf8(2);
            if (t != type)
                type = std::move(t);
            fiches.push_back({rep, sansEspacesFinales(requete.textUtf8(1)), type, int(requete.integer(3))});
        }
        return true;
    } catch (const SqliteError& e) {
        if (erreur)
            *erreur = QString::fromStdString(e.what());
        return false;
    }
}

Planification planifier(const std::vector<FicheCatalogue>& fiches, const Regle& regle,
                        const Secours& secours) {
    Planification p;
    std::vector<Dossier> dossiers;
    QHash<QString, int> indexDossiers;
    struct Fichier {
        const FicheCatalogue* fiche;
        int dossier;
        QString nom; // base name with its real final space
        QString surDisque;
    };
    std::vector<Fichier> fichiers;
    fichiers.reserve(fiches.size());
    // The records of a folder mostly follow one another: its index is looked up once for them.
    int dernier = -1;
    for (const FicheCatalogue& f : fiches) {
        if (dernier < 0 || f.rep != dossiers[dernier].rep) {
            auto it = indexDossiers.constFind(f.rep);
            if (it == indexDossiers.constEnd()) {
                it = indexDossiers.insert(f.rep, int(dossiers.size()));
                dossiers.push_back({});
                dossiers.back().rep = f.rep;
                dossiers.back().prefixe = prefixeDe(f.rep);
                lister(dossiers.back());
            }
            dernier = *it;
        }
        Dossier& d = dossiers[dernier];
        QString nom = CheminMedia::nomReel(f.nom);
        QString disque = nomSurDisque(d, nom, f.type);
        if (disque.isEmpty()) {
            ++p.introuvables;
            continue;
        }
        d.sources.insert(disque);
        fichiers.push_back({&f, dernier, std::move(nom), std::move(disque)});
    }

    const auto planifierFichier = [&](Dossier& d, const QString& surDisque, qsizetype longueurBase,
                                      const QString& nouveauBase) {
        QString nouveau = avecSuite(nouveauBase, surDisque, longueurBase);
        if (nouveau == surDisque)
            return;
        // A name given twice is planned all the same: the check refuses it before any rename.
        p.plan.ajouter(d.prefixe + surDisque, d.prefixe + nouveau);
        d.reserves.insert(std::move(nouveau));
    };

    // One new name per base name and folder, so a photo and its comment stay together.
    int compte = 0;
    for (const Fichier& f : fichiers) {
        Dossier& d = dossiers[f.dossier];
        // One look-up: a base name seen for the first time enters the table empty.
        const qsizetype connus = d.nouveaux.size();
        std::optional<QString>& nouveau = d.nouveaux[f.nom];
        if (d.nouveaux.size() != connus) {
            std::optional<QString> n = regle(*f.fiche, f.nom);
            if (n && *n != f.nom && secours) {
                const QString cible = avecSuite(*n, f.surDisque, f.nom.size());
                const bool libre = !n->isEmpty() && !d.reserves.contains(cible) &&
                                   (!d.noms.contains(cible) || d.sources.contains(cible));
                if (!libre)
                    n = secours(*f.fiche, f.nom, compte);
            }
            if (n && *n != f.nom)
                ++compte;
            nouveau = std::move(n);
        }
        if (!nouveau || *nouveau == f.nom)
            continue;
        planifierFichier(d, f.surDisque, f.nom.size(), *nouveau);
        // Comments the catalogue does not hold (text files when their option is off) follow their photo.
        if (!d.commentaires.isEmpty() && !estTypeCommentaire(f.fiche->type)) {
            const QString base = f.surDisque.left(f.nom.size());
            for (const QString& c : d.commentaires.value(base))
                if (!d.sources.contains(c))
                    planifierFichier(d, c, base.size(), *nouveau);
        }
    }

    QHash<QString, QSet<QString>> presents;
    presents.reserve(qsizetype(dossiers.size()));
    for (Dossier& d : dossiers)
        presents.insert(d.rep, std::move(d.noms));
    p.plan.fichiersPresents(std::move(presents));
    return p;
}

} // namespace MarcheCatalogue
