#include "MarcheCatalogue.h"

#include "CheminMedia.h"
#include "CurseurCatalogue.h"
#include "GenresFichiers.h"
#include "Sqlite.h"

#include <QDir>
#include <QHash>

namespace {

// The files of one folder, listed once.
struct Dossier {
    QSet<QString> noms;
    QHash<QString, QString> parMinuscules; // lower-case name -> name on disk
};

Dossier lister(const QString& rep) {
    Dossier d;
    const QStringList noms =
        QDir(rep).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    d.noms.reserve(noms.size());
    for (const QString& n : noms) {
        d.noms.insert(n);
        d.parMinuscules.insert(n.toLower(), n);
    }
    return d;
}

// The name on disk of a record's file; empty when it is not there.
QString nomSurDisque(const Dossier& d, const QString& nom, const QString& type) {
    const QString exact = nom + QLatin1Char('.') + type;
    if (d.noms.contains(exact))
        return exact;
    if (const auto i = d.parMinuscules.constFind(exact.toLower()); i != d.parMinuscules.constEnd())
        return *i;
    if (type == QLatin1String("m99"))
        if (const auto i = d.parMinuscules.constFind((nom + QStringLiteral(".mpeg")).toLower());
            i != d.parMinuscules.constEnd())
            return *i;
    return {};
}

bool estCommentaire(const QString& nomFichier, qsizetype longueurBase) {
    if (nomFichier.size() != longueurBase + 4 || nomFichier.at(longueurBase) != QLatin1Char('.'))
        return false;
    const QString ext = nomFichier.mid(longueurBase + 1).toLower();
    return ext == QLatin1String("txt") || ext == QLatin1String("txr");
}

QString joindre(const QString& rep, const QString& nom) {
    return rep.endsWith(QLatin1Char('/')) ? rep + nom : rep + QLatin1Char('/') + nom;
}

} // namespace

namespace MarcheCatalogue {

bool lireFiches(const QString& cheminCatalogue, std::vector<FicheCatalogue>& fiches, QString* erreur) {
    try {
        SqliteDatabase base(cheminCatalogue, SqliteDatabase::Mode::ReadOnly);
        CurseurCatalogue curseur(base);
        curseur.ouvrirOrdreClef();
        ActPhoto act;
        for (; !curseur.eof(); curseur.suivant()) {
            if (!curseur.BddLit(act).ok())
                continue;
            fiches.push_back({act.Rep, act.Nom, act.Type, act.Valide});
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
    QHash<QString, Dossier> dossiers;
    struct Fichier {
        const FicheCatalogue* fiche;
        QString nom; // base name with its real final space
        QString surDisque;
    };
    std::vector<Fichier> fichiers;
    fichiers.reserve(fiches.size());
    QSet<QString> sources;
    sources.reserve(qsizetype(fiches.size()));
    for (const FicheCatalogue& f : fiches) {
        auto it = dossiers.find(f.rep);
        if (it == dossiers.end())
            it = dossiers.insert(f.rep, lister(f.rep));
        const QString nom = CheminMedia::nomReel(f.nom);
        QString disque = nomSurDisque(*it, nom, f.type);
        if (disque.isEmpty()) {
            ++p.introuvables;
            continue;
        }
        sources.insert(joindre(f.rep, disque));
        fichiers.push_back({&f, nom, std::move(disque)});
    }

    // One new name per base name and folder, so a photo and its comment stay together.
    QHash<QString, std::optional<QString>> nouveaux; // folder + "/" + base -> new base
    QSet<QString> reserves;
    int compte = 0;
    const auto libre = [&](const QString& chemin) {
        if (reserves.contains(chemin))
            return false;
        const qsizetype i = chemin.lastIndexOf(QLatin1Char('/'));
        const Dossier& d = dossiers[i <= 0 ? QStringLiteral("/") : chemin.left(i)];
        return !d.noms.contains(chemin.mid(i + 1)) || sources.contains(chemin);
    };
    const auto planifierFichier = [&](const QString& rep, const QString& surDisque, qsizetype longueurBase,
                                      const QString& nouveauBase) {
        const QString ancien = joindre(rep, surDisque);
        const QString nouveau = joindre(rep, nouveauBase + surDisque.mid(longueurBase));
        if (ancien == nouveau || p.plan.contientSource(ancien))
            return;
        p.plan.ajouter(ancien, nouveau);
        reserves.insert(nouveau);
    };

    for (const Fichier& f : fichiers) {
        const QString cle = joindre(f.fiche->rep, f.nom);
        auto it = nouveaux.find(cle);
        if (it == nouveaux.end()) {
            std::optional<QString> n = regle(*f.fiche, f.nom);
            if (n && *n != f.nom && secours) {
                const QString cible = joindre(f.fiche->rep, *n + f.surDisque.mid(f.nom.size()));
                if (!libre(cible) || n->isEmpty())
                    n = secours(*f.fiche, f.nom, compte);
            }
            if (n && *n != f.nom)
                ++compte;
            it = nouveaux.insert(cle, n);
        }
        if (!*it || **it == f.nom)
            continue;
        planifierFichier(f.fiche->rep, f.surDisque, f.nom.size(), **it);
    }

    // Comments the catalogue does not hold (text files when their option is off) follow their photo.
    for (const Fichier& f : fichiers) {
        const std::optional<QString>& n = nouveaux.value(joindre(f.fiche->rep, f.nom));
        if (!n || *n == f.nom || estTypeCommentaire(f.fiche->type))
            continue;
        const Dossier& d = dossiers[f.fiche->rep];
        const QString base = f.surDisque.left(f.nom.size());
        for (const QString& ext : {QStringLiteral("txt"), QStringLiteral("TXR"), QStringLiteral("TXT"),
                                   QStringLiteral("txr"), QStringLiteral("Txt"), QStringLiteral("Txr")}) {
            const QString commentaire = base + QLatin1Char('.') + ext;
            if (d.noms.contains(commentaire) && estCommentaire(commentaire, base.size()))
                planifierFichier(f.fiche->rep, commentaire, base.size(), *n);
        }
    }

    QSet<QString> presents;
    for (auto it = dossiers.cbegin(); it != dossiers.cend(); ++it)
        for (const QString& n : it->noms)
            presents.insert(joindre(it.key(), n));
    p.plan.fichiersPresents(std::move(presents));
    return p;
}

} // namespace MarcheCatalogue
