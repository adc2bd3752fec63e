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

// The name on disk of a record's file; empty when it is not there.
QString nomSurDisque(Dossier& d, const QString& nom, const QString& type) {
    QString exact = nom + QLatin1Char('.') + type;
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

QString joindre(const QString& rep, const QString& nom) {
    return rep.endsWith(QLatin1Char('/')) ? rep + nom : rep + QLatin1Char('/') + nom;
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
        SqliteStatement requete(base, "SELECT Rep, Nom, Type, Valide FROM Table1 ORDER BY Clef");
        QString rep;
        while (requete.step()) {
            // Rows of one folder share its text.
            QString r = sansEspacesFinales(requete.text(0));
            if (r != rep)
                rep = std::move(r);
            fiches.push_back(
                {rep, sansEspacesFinales(requete.text(1)), requete.text(2), int(requete.integer(3))});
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
    for (const FicheCatalogue& f : fiches) {
        auto it = indexDossiers.constFind(f.rep);
        if (it == indexDossiers.constEnd()) {
            it = indexDossiers.insert(f.rep, int(dossiers.size()));
            dossiers.push_back({});
            dossiers.back().rep = f.rep;
            lister(dossiers.back());
        }
        Dossier& d = dossiers[*it];
        QString nom = CheminMedia::nomReel(f.nom);
        QString disque = nomSurDisque(d, nom, f.type);
        if (disque.isEmpty()) {
            ++p.introuvables;
            continue;
        }
        d.sources.insert(disque);
        fichiers.push_back({&f, *it, std::move(nom), std::move(disque)});
    }

    const auto planifierFichier = [&](Dossier& d, const QString& surDisque, qsizetype longueurBase,
                                      const QString& nouveauBase) {
        const QString nouveau = nouveauBase + surDisque.mid(longueurBase);
        if (nouveau == surDisque)
            return;
        // A name given twice is planned all the same: the check refuses it before any rename.
        p.plan.ajouter(joindre(d.rep, surDisque), joindre(d.rep, nouveau));
        d.reserves.insert(nouveau);
    };

    // One new name per base name and folder, so a photo and its comment stay together.
    int compte = 0;
    for (const Fichier& f : fichiers) {
        Dossier& d = dossiers[f.dossier];
        auto it = d.nouveaux.find(f.nom);
        if (it == d.nouveaux.end()) {
            std::optional<QString> n = regle(*f.fiche, f.nom);
            if (n && *n != f.nom && secours) {
                const QString cible = *n + f.surDisque.mid(f.nom.size());
                const bool libre = !n->isEmpty() && !d.reserves.contains(cible) &&
                                   (!d.noms.contains(cible) || d.sources.contains(cible));
                if (!libre)
                    n = secours(*f.fiche, f.nom, compte);
            }
            if (n && *n != f.nom)
                ++compte;
            it = d.nouveaux.insert(f.nom, std::move(n));
        }
        if (!*it || **it == f.nom)
            continue;
        planifierFichier(d, f.surDisque, f.nom.size(), **it);
        // Comments the catalogue does not hold (text files when their option is off) follow their photo.
        if (!d.commentaires.isEmpty() && !estTypeCommentaire(f.fiche->type)) {
            const QString base = f.surDisque.left(f.nom.size());
            for (const QString& c : d.commentaires.value(base))
                if (!d.sources.contains(c))
                    planifierFichier(d, c, base.size(), **it);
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
