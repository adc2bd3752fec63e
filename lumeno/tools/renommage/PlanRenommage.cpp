#include "PlanRenommage.h"

#include "DeuxMoities.h"
#include "IndexNoms.h"
#include "MarcheRenommage.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Below this many renames, the names are worked on one thread: a second costs more to start than it
// saves.
constexpr qsizetype kRenommagesEnParallele = 4096;

QString nomFichier(const QString& chemin) {
    return chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
}

// A name a line-based file or the journal cannot hold as it is.
bool nomDelicat(QStringView nom) {
    for (const QChar c : nom)
        if (c == QLatin1Char('\\') || c.unicode() < 32 || c.unicode() == 127)
            return true;
    return false;
}

} // namespace

// The renames grouped by the folder of their old path: each folder's names are then looked up among
// themselves, in one small table a folder, instead of every whole path in a table of the whole walk.
// Everything that depends on the names alone is worked out in the same pass, folder by folder, while
// the folder's names are at hand: the check then reads no name again.
struct PlanRenommage::Groupes {
    // Why a rename is refused: the names alone tell the first four, the files on disk the last two.
    enum class Motif : char { Aucun, Delicat, Invalide, Long, Double, Existe, Conflit };
    std::vector<qsizetype> ordre;   // rename indices, folder after folder, in plan order within each
    std::vector<qsizetype> debuts;  // where each folder begins in ordre, and the end
    std::vector<qsizetype> nomDe;   // where the name begins in each old path (after its last '/')
    std::vector<qsizetype> cibleDe; // each rename whose new path has the old one's folder: the rename
                                    // whose old path it is, or -1; -2 for a new path in another folder
    std::vector<Motif> noms;        // what the names of each rename refuse, if anything
    std::vector<qsizetype> premier; // a new name claimed twice: the first rename of the plan that claims it
    std::vector<std::size_t> hashCible; // the new name's hash, for the look-up among the folder's files
};

const PlanRenommage::Groupes& PlanRenommage::groupes() const {
    if (groupes_)
        return *groupes_;
    const QList<Renommage>& r = renommages_;
    const qsizetype n = r.size();
    auto resultat = std::make_shared<Groupes>();
    Groupes& g = *resultat;
    g.nomDe.resize(std::size_t(n));
    g.cibleDe.assign(std::size_t(n), -1);
    g.noms.assign(std::size_t(n), Groupes::Motif::Aucun);
    g.premier.assign(std::size_t(n), -1);
    g.hashCible.assign(std::size_t(n), 0);
    std::vector<int> groupe(static_cast<std::size_t>(n));
    std::vector<qsizetype> tailles;
    // The renames of a folder follow one another: a folder is looked up when it changes.
    QHash<QStringView, int> index;
    QStringView dernier;
    int courant = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype k = debutNom(r[i].ancien);
        g.nomDe[std::size_t(i)] = k;
        const QStringView dossier = QStringView(r[i].ancien).left(k);
        if (courant < 0 || dossier != dernier) {
            auto it = index.constFind(dossier);
            if (it == index.constEnd()) {
                it = index.insert(dossier, int(tailles.size()));
                tailles.push_back(0);
            }
            courant = *it;
            dernier = dossier;
        }
        groupe[std::size_t(i)] = courant;
        ++tailles[std::size_t(courant)];
    }
    g.debuts.assign(tailles.size() + 1, 0);
    for (std::size_t d = 0; d < tailles.size(); ++d)
        g.debuts[d + 1] = g.debuts[d] + tailles[d];
    std::vector<qsizetype> pos(g.debuts.begin(), g.debuts.end() - 1);
    g.ordre.resize(std::size_t(n));
    for (qsizetype i = 0; i < n; ++i)
        g.ordre[std::size_t(pos[std::size_t(groupe[std::size_t(i)])]++)] = i;

    // The old names of a folder, and the new names claimed in it, in tables reused from folder to
    // folder: a name planned twice is found as its first rename. Each folder writes only its own
    // renames' entries: a large plan works its two halves of folders on two threads.
    const auto traiter = [&](std::size_t premierDossier, std::size_t finDossiers) {
        IndexNoms sources;
        IndexNoms prises;
        for (std::size_t d = premierDossier; d < finDossiers; ++d) {
            sources.vider(g.debuts[d + 1] - g.debuts[d]);
            prises.vider(g.debuts[d + 1] - g.debuts[d]);
            for (qsizetype o = g.debuts[d]; o < g.debuts[d + 1]; ++o) {
                const qsizetype i = g.ordre[std::size_t(o)];
                sources.ajouter(QStringView(r[i].ancien).mid(g.nomDe[std::size_t(i)]), i);
            }
            for (qsizetype o = g.debuts[d]; o < g.debuts[d + 1]; ++o) {
                const qsizetype i = g.ordre[std::size_t(o)];
                const std::size_t x = std::size_t(i);
                const QString& cible = r[i].nouveau;
                const qsizetype k = g.nomDe[x];
                const bool memeDossier =
                    debutNom(cible) == k && QStringView(cible).left(k) == QStringView(r[i].ancien).left(k);
                const QStringView nom = QStringView(cible).mid(k);
                std::size_t h = 0;
                if (memeDossier) {
                    h = IndexNoms::hash(nom);
                    g.cibleDe[x] = sources.valeur(nom, h);
                } else {
                    g.cibleDe[x] = -2;
                }
                // A name that cannot be written or read back is refused first, then a name claimed twice.
                if (nomDelicat(QStringView(r[i].ancien).mid(k))) {
                    g.noms[x] = Groupes::Motif::Delicat;
                } else if (!memeDossier || !RenommageSur::nomFichierValide(nom)) {
                    g.noms[x] = memeDossier && nom.toUtf8().size() > 255 ? Groupes::Motif::Long
                                                                         : Groupes::Motif::Invalide;
                } else if (const qsizetype p = prises.ajouter(nom, h, i); p >= 0) {
                    g.noms[x] = Groupes::Motif::Double;
                    g.premier[x] = p;
                } else {
                    g.hashCible[x] = h;
                }
            }
        }
    };
    const std::size_t dossiers = g.debuts.size() - 1;
    if (DeuxMoities::utile(n, kRenommagesEnParallele)) {
        // The folder where the second half of the renames begins.
        std::size_t milieu = 0;
        while (milieu < dossiers && g.debuts[milieu] < n / 2)
            ++milieu;
        DeuxMoities::executer([&] { traiter(0, milieu); }, [&] { traiter(milieu, dossiers); });
    } else {
        traiter(0, dossiers);
    }
    groupes_ = std::move(resultat);
    return *groupes_;
}

void PlanRenommage::ajouter(const QString& ancien, const QString& nouveau) {
    if (ancien == nouveau)
        return;
    // Renames added by ajouterUnique() enter the table on the next look-up.
    for (; sourcesVues_ < renommages_.size(); ++sourcesVues_)
        sources_.insert(renommages_[sourcesVues_].ancien);
    // One look-up: a source already planned leaves the set as it was.
    const qsizetype avant = sources_.size();
    sources_.insert(ancien);
    if (sources_.size() == avant)
        return;
    groupes_.reset();
    renommages_.append({ancien, nouveau});
    ++sourcesVues_;
}

bool PlanRenommage::existe(const QString& chemin, QStringView nom, std::size_t hash,
                           const IndexNoms* presents) const {
    if (presents)
        return presents->valeur(nom, hash) >= 0;
    return QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink();
}

QList<RenommageRefuse> PlanRenommage::verifier() const {
    const qsizetype n = renommages_.size();
    const Groupes& g = groupes();
    using Motif = Groupes::Motif;
    // The refusals the names alone decide come first; the files on disk add the rest.
    std::vector<Motif> motifs = g.noms;
    std::vector<qsizetype> preneur(std::size_t(n), -1); // the rename that claims this one's old name
    for (std::size_t d = 0; d + 1 < g.debuts.size(); ++d) {
        if (g.debuts[d + 1] == g.debuts[d])
            continue;
        const IndexNoms* presents = nullptr;
        if (avecPresents_) {
            const qsizetype premiere = g.ordre[std::size_t(g.debuts[d])];
            const QString& chemin = renommages_[premiere].ancien;
            const qsizetype k = g.nomDe[std::size_t(premiere)];
            const QStringView dossier = k <= 1 ? QStringView(u"/") : QStringView(chemin).left(k - 1);
            // A view on the path itself: the look-up copies nothing.
            const auto it = presents_.constFind(QString::fromRawData(dossier.data(), dossier.size()));
            if (it != presents_.constEnd() && *it)
                presents = &(*it)->index;
        }
        for (qsizetype o = g.debuts[d]; o < g.debuts[d + 1]; ++o) {
            const qsizetype i = g.ordre[std::size_t(o)];
            const std::size_t x = std::size_t(i);
            if (motifs[x] != Motif::Aucun)
                continue;
            if (const qsizetype source = g.cibleDe[x]; source >= 0)
                preneur[std::size_t(source)] = i;
            else if (existe(renommages_[i].nouveau, QStringView(renommages_[i].nouveau).mid(g.nomDe[x]),
                            g.hashCible[x], presents))
                motifs[x] = Motif::Existe;
        }
    }

    QList<RenommageRefuse> refus;
    std::vector<qsizetype> aVoir; // refused renames: their files keep their names
    for (qsizetype i = 0; i < n; ++i) {
        const Renommage& r = renommages_[i];
        switch (motifs[std::size_t(i)]) {
        case Motif::Aucun:
        case Motif::Conflit:
            continue;
        case Motif::Delicat:
            refus.append(
                {r, RenommageSur::Issue::NomInvalide,
                 QStringLiteral("nom actuel avec un saut de ligne, une tabulation ou une barre \\")});
            break;
        case Motif::Invalide:
            refus.append(
                {r, RenommageSur::Issue::NomInvalide, RenommageSur::texte(RenommageSur::Issue::NomInvalide)});
            break;
        case Motif::Long:
            refus.append({r, RenommageSur::Issue::NomInvalide, QStringLiteral("nouveau nom trop long")});
            break;
        case Motif::Double:
            refus.append({r, RenommageSur::Issue::CibleExiste,
                          QStringLiteral("même nouveau nom que ") +
                              nomFichier(renommages_[g.premier[std::size_t(i)]].ancien)});
            break;
        case Motif::Existe:
            refus.append(
                {r, RenommageSur::Issue::CibleExiste, RenommageSur::texte(RenommageSur::Issue::CibleExiste)});
            break;
        }
        aVoir.push_back(i);
    }
    // A refused rename keeps its file in place: a rename that wanted that name is refused in turn.
    for (std::size_t v = 0; v < aVoir.size(); ++v) {
        const qsizetype reste = aVoir[v];
        const qsizetype k = preneur[std::size_t(reste)];
        if (k < 0 || motifs[std::size_t(k)] != Motif::Aucun)
            continue;
        motifs[std::size_t(k)] = Motif::Conflit;
        refus.append({renommages_[k], RenommageSur::Issue::CibleExiste,
                      QStringLiteral("le fichier ") + nomFichier(renommages_[reste].ancien) +
                          QStringLiteral(" garde ce nom (conflit)")});
        aVoir.push_back(k);
    }
    return refus;
}

PlanRenommage PlanRenommage::sans(const QList<RenommageRefuse>& refus) const {
    QSet<QString> retires;
    for (const RenommageRefuse& r : refus)
        retires.insert(r.renommage.ancien);
    PlanRenommage p;
    p.renommages_.reserve(renommages_.size());
    for (const Renommage& r : renommages_)
        if (retires.isEmpty() || !retires.contains(r.ancien))
            p.renommages_.append(r);
    p.presents_ = presents_;
    p.avecPresents_ = avecPresents_;
    return p;
}

BilanRenommage PlanRenommage::executer(SiEchec siEchec, const QString& cheminJournal, const QString& outil,
                                       QString* erreurJournal) const {
    return MarcheRenommage::executer(renommages_, groupes().cibleDe, siEchec, {cheminJournal, outil},
                                     erreurJournal);
}

QString resumeRefus(const QList<RenommageRefuse>& refus, int maxi) {
    QString t;
    for (qsizetype i = 0; i < refus.size() && i < maxi; ++i) {
        const RenommageRefuse& r = refus[i];
        t += QStringLiteral("\r\n") + QDir::toNativeSeparators(r.renommage.ancien) + QStringLiteral(" -> ") +
             nomFichier(r.renommage.nouveau) + QStringLiteral(" : ") + r.detail;
    }
    if (refus.size() > maxi)
        t +=
            QStringLiteral("\r\n… et ") + QString::number(refus.size() - maxi) + QStringLiteral(" autre(s).");
    return t;
}
