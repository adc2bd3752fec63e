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
    if (ancien == nouveau || sources_.contains(ancien))
        return;
    renommages_.append({ancien, nouveau});
    sources_.insert(ancien);
}

bool PlanRenommage::existe(const QString& chemin) const {
    if (avecPresents_) {
        const qsizetype i = chemin.lastIndexOf(QLatin1Char('/'));
        const auto d = presents_.constFind(i <= 0 ? QStringLiteral("/") : chemin.left(i));
        if (d != presents_.constEnd())
            return d->contains(chemin.mid(i + 1));
    }
    return QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink();
}

QList<RenommageRefuse> PlanRenommage::verifier() const {
    QList<RenommageRefuse> refus;
    QHash<QString, qsizetype> cibles;
    cibles.reserve(renommages_.size());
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
        if (auto deja = cibles.constFind(r.nouveau); deja != cibles.constEnd()) {
            refus.append({r, RenommageSur::Issue::CibleExiste,
                          QStringLiteral("même nouveau nom que ") + nomFichier(renommages_[*deja].ancien)});
            continue;
        }
        cibles.insert(r.nouveau, i);
        if (!sources_.contains(r.nouveau) && existe(r.nouveau))
            refus.append(
                {r, RenommageSur::Issue::CibleExiste, RenommageSur::texte(RenommageSur::Issue::CibleExiste)});
    }
    return refus;
}

BilanRenommage PlanRenommage::executer(SiEchec siEchec) const {
    BilanRenommage bilan;
    // Every move actually made, in order, for an undo.
    QList<Renommage> journal;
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
