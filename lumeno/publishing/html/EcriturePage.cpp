#include "EcriturePage.h"

#include "EchappementWeb.h"
#include "Windows1252.h"

#include <QFile>
#include <QSaveFile>

namespace EcriturePage {

QByteArray encoder(const QStringList& lignes) {
    qsizetype taille = 0;
    for (const QString& l : lignes)
        taille += l.size() + 2;
    QString texte;
    texte.reserve(taille);
    for (const QString& l : lignes) {
        texte += l;
        texte += QLatin1String("\r\n");
    }
    return Windows1252::encode(EchappementWeb::references(texte));
}

bool ecrire(const QString& chemin, const QByteArray& contenu, QString* erreur) {
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size() || !f.commit()) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    return true;
}

bool ecrire(const QString& chemin, const QStringList& lignes, QString* erreur) {
    return ecrire(chemin, encoder(lignes), erreur);
}

bool creerVide(const QString& chemin, QString* erreur) {
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    return true;
}

} // namespace EcriturePage
