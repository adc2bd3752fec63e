#include "ModelesHtml.h"

#include "Chemins.h"
#include "EcritureSure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ModelesHtml {

QStringList fichiersProjet() {
    return {QStringLiteral("Fond.jpg"), QStringLiteral("Flag.gif"), QStringLiteral("Flag2.gif"),
            QStringLiteral("Flag4.gif"), QStringLiteral("Flag5.gif"), QStringLiteral("Flag6.gif"),
            QStringLiteral("Fleche1.gif"), QStringLiteral("Fleche2.gif"),
            // The scrolling title of the home pages, once a Java applet that no browser runs today.
            QStringLiteral("LineScroller.js"), QStringLiteral("Lumeno-page.htm"),
            QStringLiteral("Lumeno-Titre.htm"), QStringLiteral("Lumeno-Logo.jpg"),
            QStringLiteral("Lumeno-Attente.gif"), QStringLiteral("Lumeno-Accueil.htm"),
            QStringLiteral("Lumeno-Accueil-Miniatures.htm"),
            // Root/Miniatures.htm names the thumbnail page with a capital M: on a case-sensitive
            // medium this page sends the browser on to the generated Lumeno-miniatures.htm.
            QStringLiteral("Lumeno-Miniatures.htm")};
}

QList<FichierRacine> fichiersRacine(bool projetCd) {
    QList<FichierRacine> l;
    l << FichierRacine{QStringLiteral("LisezMoi.htm"), QStringLiteral("LisezMoi.htm")};
    // No program is started from a CD on this system: the autorun file only names the entry page.
    if (projetCd)
        l << FichierRacine{QStringLiteral("autorun.inf"), QStringLiteral("autorun.inf")};
    l << FichierRacine{QStringLiteral("autostart.ini"), QStringLiteral("autostart.ini")};
    l << FichierRacine{QStringLiteral("LisezMoi-CD.txt"), QStringLiteral("LisezMoi.txt")};
    return l;
}

bool copier(const QString& source, const QString& cible) {
    // The templates are small: one from the resources is read whole.
    if (source.startsWith(QLatin1Char(':'))) {
        QFile f(source);
        return f.open(QIODevice::ReadOnly) &&
               EcritureSure::ecrire(cible, f.readAll(), nullptr, EcritureSure::Donnees::Programme);
    }
    if (!EcritureSure::copier(source, cible, nullptr, EcritureSure::Donnees::Programme))
        return false;
    QFile::setPermissions(cible,
                          QFile::permissions(cible) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return true;
}

QString copieInterne(const QString& nom) {
    const QString chemin = QStringLiteral(":/modeles/") + nom;
    return QFileInfo::exists(chemin) ? chemin : QString();
}

QStringList copierProjet(const QString& racine, const QString& dossierProgramme,
                         const QString& dossierProjet) {
    QStringList manques;
    const QString html = Chemins::joindre(racine, QStringLiteral("x-Lumeno/Lumeno/Html"));
    for (const QString& nom : fichiersProjet()) {
        const QString cible = Chemins::joindre(dossierProjet, nom);
        if (QFileInfo::exists(cible))
            continue;
        QString source = Chemins::joindre(html, nom);
        if (!QFileInfo::exists(source))
            source = Chemins::joindre(dossierProgramme, nom);
        if (!QFileInfo::exists(source))
            source = copieInterne(nom);
        if (!source.isEmpty() && !copier(source, cible))
            manques << nom;
    }
    return manques;
}

QStringList copierRacine(const QString& racine, const QString& dossierProgramme, bool projetCd) {
    QStringList manques;
    for (const FichierRacine& f : fichiersRacine(projetCd)) {
        const QString cible = Chemins::joindre(racine, f.cible);
        if (QFileInfo::exists(cible))
            continue;
        QString source = Chemins::joindre(dossierProgramme, f.source);
        if (!QFileInfo::exists(source))
            source = copieInterne(f.source);
        if (!source.isEmpty() && !copier(source, cible))
            manques << f.cible;
    }
    return manques;
}

} // namespace ModelesHtml
