#include "PlanRenommage.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString nomFichier(const QString& chemin) {
    return chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
}

QString dossierDe(const QString& chemin) {
    const qsizetype i = chemin.lastIndexOf(QLatin1Char('/'));
    return i <= 0 ? QStringLiteral("/") : chemin.left(i);
}

// A hidden name in the same folder: scans and folder tools skip names that begin with a dot.
QString nomTemporaire(const QString& chemin, int numero) {
    return dossierDe(chemin) + QStringLiteral("/.lumeno-renommage-") + QString::number(numero) +
           QLatin1Char('-') + nomFichier(chemin).left(120);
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
    for (qsizetype i = 0; i < renommages_.size(); ++i) {
        const Renommage& r = renommages_[i];
        // Same folder, compared in place; a valid last component.
        const qsizetype fa = r.ancien.lastIndexOf(QLatin1Char('/'));
        const qsizetype fn = r.nouveau.lastIndexOf(QLatin1Char('/'));
        const bool memeDossier =
            fa == fn && QStringView(r.ancien).left(fa) == QStringView(r.nouveau).left(fn);
        if (!memeDossier || !RenommageSur::nomFichierValide(QStringView(r.nouveau).mid(fn + 1))) {
            refus.append(
                {r, RenommageSur::Issue::NomInvalide, RenommageSur::texte(RenommageSur::Issue::NomInvalide)});
            continue;
        }
        // One look-up: a new target gets 0 and takes its index; a claimed one keeps the first.
        qsizetype& premier = cibles[r.nouveau];
        if (premier != 0) {
            refus.append(
                {r, RenommageSur::Issue::CibleExiste,
                 QStringLiteral("même nouveau nom que ") + nomFichier(renommages_[premier - 1].ancien)});
            continue;
        }
        premier = i + 1;
        if (!sources_.contains(r.nouveau) && existe(r.nouveau, dernier))
            refus.append(
                {r, RenommageSur::Issue::CibleExiste, RenommageSur::texte(RenommageSur::Issue::CibleExiste)});
    }
    return refus;
}

BilanRenommage PlanRenommage::executer(SiEchec siEchec) const {
    BilanRenommage bilan;
    // Every move actually made, in order, for an undo.
    QList<Renommage> journal;
    journal.reserve(renommages_.size());
    bilan.faits.reserve(renommages_.size());
    bool arret = false;

    const auto annuler = [&] {
        for (qsizetype i = journal.size() - 1; i >= 0; --i) {
            const Renommage& j = journal[i];
            if (RenommageSur::renommer(j.nouveau, j.ancien) != RenommageSur::Issue::Fait)
                bilan.nonAnnules.append(j);
        }
        bilan.annule = true;
    };

    // The sources whose name another rename of the walk wants move aside first.
    QHash<QString, QString> ecartes; // source -> temporary path
    int numero = 0;
    for (const Renommage& cible : renommages_) {
        if (!sources_.contains(cible.nouveau) || ecartes.contains(cible.nouveau))
            continue;
        const QString& source = cible.nouveau;
        const QString tmp = nomTemporaire(source, ++numero);
        QString detail;
        const RenommageSur::Issue issue = RenommageSur::renommerVerifie(source, tmp, &detail);
        if (issue == RenommageSur::Issue::Fait) {
            journal.append({source, tmp});
            ecartes.insert(source, tmp);
            continue;
        }
        for (const Renommage& r : renommages_)
            if (r.ancien == source)
                bilan.refuses.append({r, issue, detail});
        if (siEchec == SiEchec::Annuler) {
            arret = true;
            break;
        }
    }

    QSet<QString> echouesEcartes;
    for (const RenommageRefuse& rr : bilan.refuses)
        echouesEcartes.insert(rr.renommage.ancien);

    if (!arret) {
        for (const Renommage& r : renommages_) {
            if (echouesEcartes.contains(r.ancien))
                continue;
            const QString depuis = ecartes.value(r.ancien, r.ancien);
            QString detail;
            const RenommageSur::Issue issue = RenommageSur::renommerVerifie(depuis, r.nouveau, &detail);
            if (issue == RenommageSur::Issue::Fait) {
                journal.append({depuis, r.nouveau});
                bilan.faits.append(r);
                continue;
            }
            bilan.refuses.append({r, issue, detail});
            if (siEchec == SiEchec::Annuler) {
                arret = true;
                break;
            }
            // A source set aside and then refused goes back to its own name.
            if (depuis != r.ancien && RenommageSur::renommer(depuis, r.ancien) != RenommageSur::Issue::Fait)
                bilan.nonAnnules.append({r.ancien, depuis});
        }
    }
    if (arret) {
        annuler();
        bilan.faits.clear();
    }
    return bilan;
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
