#include "PlanRenommage.h"

#include "MarcheRenommage.h"

#include <QDir>
#include <QFileInfo>

namespace {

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

void PlanRenommage::ajouter(const QString& ancien, const QString& nouveau) {
    if (ancien == nouveau)
        return;
    // One look-up: a source already planned leaves the set as it was.
    const qsizetype avant = sources_.size();
    sources_.insert(ancien);
    if (sources_.size() == avant)
        return;
    renommages_.append({ancien, nouveau});
}

bool PlanRenommage::existe(const QString& chemin, DernierDossier& dernier) const {
    if (avecPresents_) {
        const qsizetype i = chemin.lastIndexOf(QLatin1Char('/'));
        // The renames of a folder follow one another: its entry is looked up once for them.
        const QStringView dossier = i <= 0 ? QStringView(u"/") : QStringView(chemin).left(i);
        if (!dernier.valide || dossier != dernier.dossier) {
            // Views on the path itself: the look-ups copy nothing.
            dernier.entree = presents_.constFind(QString::fromRawData(dossier.data(), dossier.size()));
            dernier.dossier = dossier;
            dernier.valide = true;
        }
        if (dernier.entree != presents_.constEnd())
            return dernier.entree->contains(
                QString::fromRawData(chemin.constData() + i + 1, chemin.size() - i - 1));
    }
    return QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink();
}

QList<RenommageRefuse> PlanRenommage::verifier() const {
    QList<RenommageRefuse> refus;
    QHash<QString, qsizetype> cibles; // target -> 1 + index of the rename that claims it
    cibles.reserve(renommages_.size());
    DernierDossier dernier;
    QSet<QString> restent; // sources of refused renames: their files keep their names
    for (qsizetype i = 0; i < renommages_.size(); ++i) {
        const Renommage& r = renommages_[i];
        const auto refuser = [&](RenommageSur::Issue issue, const QString& detail) {
            refus.append({r, issue, detail});
            restent.insert(r.ancien);
        };
        // Same folder, compared in place; a valid last component.
        const qsizetype fa = r.ancien.lastIndexOf(QLatin1Char('/'));
        const qsizetype fn = r.nouveau.lastIndexOf(QLatin1Char('/'));
        const bool memeDossier =
            fa == fn && QStringView(r.ancien).left(fa) == QStringView(r.nouveau).left(fn);
        if (nomDelicat(QStringView(r.ancien).mid(fa + 1))) {
            refuser(RenommageSur::Issue::NomInvalide,
                    QStringLiteral("nom actuel avec un saut de ligne, une tabulation ou une barre \\"));
            continue;
        }
        if (!memeDossier || !RenommageSur::nomFichierValide(QStringView(r.nouveau).mid(fn + 1))) {
            const bool long_ = memeDossier && QStringView(r.nouveau).mid(fn + 1).toUtf8().size() > 255;
            refuser(RenommageSur::Issue::NomInvalide,
                    long_ ? QStringLiteral("nouveau nom trop long")
                          : RenommageSur::texte(RenommageSur::Issue::NomInvalide));
            continue;
        }
        // One look-up: a new target gets 0 and takes its index; a claimed one keeps the first.
        qsizetype& premier = cibles[r.nouveau];
        if (premier != 0) {
            refuser(RenommageSur::Issue::CibleExiste,
                    QStringLiteral("même nouveau nom que ") + nomFichier(renommages_[premier - 1].ancien));
            continue;
        }
        premier = i + 1;
        if (!sources_.contains(r.nouveau) && existe(r.nouveau, dernier))
            refuser(RenommageSur::Issue::CibleExiste, RenommageSur::texte(RenommageSur::Issue::CibleExiste));
    }
    // A refused rename keeps its file in place: a rename that wanted that name is refused in turn.
    QList<QString> aVoir(restent.cbegin(), restent.cend());
    QSet<QString> refuses;
    for (const RenommageRefuse& rr : std::as_const(refus))
        refuses.insert(rr.renommage.ancien);
    while (!aVoir.isEmpty()) {
        const QString reste = aVoir.takeLast();
        const qsizetype k = cibles.value(reste, 0) - 1;
        if (k < 0)
            continue;
        const Renommage& r = renommages_[k];
        if (refuses.contains(r.ancien))
            continue;
        refus.append(
            {r, RenommageSur::Issue::CibleExiste,
             QStringLiteral("le fichier ") + nomFichier(reste) + QStringLiteral(" garde ce nom (conflit)")});
        refuses.insert(r.ancien);
        aVoir.append(r.ancien);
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
        if (!retires.contains(r.ancien))
            p.ajouter(r.ancien, r.nouveau);
    p.presents_ = presents_;
    p.avecPresents_ = avecPresents_;
    return p;
}

BilanRenommage PlanRenommage::executer(SiEchec siEchec, const QString& cheminJournal, const QString& outil,
                                       QString* erreurJournal) const {
    return MarcheRenommage::executer(renommages_, sources_, siEchec, {cheminJournal, outil}, erreurJournal);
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
