#include "RenommageDossiers.h"

#include "ReglesRenommage.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr qsizetype kLongueurWeb = 70;

bool extensionWeb(const QString& ext) {
    static const QStringList acceptees = {QStringLiteral("jpg"), QStringLiteral("JPG"), QStringLiteral("Jpg"),
                                          QStringLiteral("gif"), QStringLiteral("GIF"), QStringLiteral("Gif"),
                                          QStringLiteral("bmp"), QStringLiteral("BMP"), QStringLiteral("Bmp"),
                                          QStringLiteral("txt"), QStringLiteral("TXT"), QStringLiteral("Txt"),
                                          QStringLiteral("TXR")};
    return acceptees.contains(ext);
}

QStringList fichiers(const QString& dossier) {
    return QDir(dossier).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

namespace RenommageDossiers {

QStringList sousDossiers(const QString& racine) {
    QStringList l;
    for (const QString& n : QDir(racine).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        l << QDir(racine).filePath(n);
    return l;
}

PlanWeb planWeb(const QString& racine) {
    PlanWeb p;
    for (const QString& dossier : sousDossiers(racine)) {
        for (const QString& nom : fichiers(dossier)) {
            if (nom.size() < 5)
                continue;
            QString ext = nom.right(3);
            if (!extensionWeb(ext))
                continue;
            const QString base = nom.left(nom.size() - 4);
            if (base.size() > kLongueurWeb)
                p.tropLongs << base;
            // A special comment becomes a plain text comment.
            if (ext == QLatin1String("TXR"))
                ext = QStringLiteral("txt");
            const QString nouveau = ReglesRenommage::nomWeb(base) + QLatin1Char('.') + ext;
            if (nouveau != nom)
                p.plan.ajouter(dossier + QLatin1Char('/') + nom, dossier + QLatin1Char('/') + nouveau);
        }
    }
    return p;
}

PlanDate planDate(const QString& dossier, const QString& mot) {
    PlanDate p;
    const QStringList noms = fichiers(dossier);
    p.fichiers = int(noms.size());
    for (const QString& nom : noms) {
        const QString chemin = dossier + QLatin1Char('/') + nom;
        bool dejaDate = false;
        const auto nouveau =
            ReglesRenommage::nomSuivantDate(nom, QFileInfo(chemin).lastModified(), mot, &dejaDate);
        // A file that already carries its date: the folder was done before.
        if (dejaDate)
            break;
        if (nouveau)
            p.plan.ajouter(chemin, dossier + QLatin1Char('/') + *nouveau);
    }
    return p;
}

} // namespace RenommageDossiers
