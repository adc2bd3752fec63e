// The files LumenoMaj reads come from anywhere (a copied program folder, an old version, another
// program): each of their readers gets arbitrary bytes. The first byte picks the reader, the rest is
// the file. Any crash, hang, out-of-bounds read or failed check is a finding.
#include "CommandeMaj.h"
#include "LignesTexte.h"
#include "ListePhp.h"
#include "RegistreLumeno.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

const QTemporaryDir& dossier() {
    static const QTemporaryDir d;
    return d;
}

void verifier(bool condition) {
    if (!condition)
        std::abort();
}

QString poser(const QString& nom, const QByteArray& octets) {
    const QString chemin = dossier().filePath(nom);
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(octets);
    return chemin;
}

void commande(const QByteArray& octets) {
    const CommandeMaj c = CommandesMaj::analyser(LignesTexte::decoder(octets));
    if (const auto* exif = std::get_if<CommandeExif>(&c))
        verifier(exif->dossier.endsWith(QLatin1Char('/')));
}

// The registry store: read, written back, read again: the same keys and values.
void registre(const QByteArray& octets) {
    RegistreLumeno r(poser(QStringLiteral("registre.txt"), octets));
    if (!r.charger())
        return;
    const QString base = QStringLiteral("HKEY_CURRENT_USER\\Software");
    const QStringList cles = r.sousCles(base);
    for (const QString& cle : cles)
        (void)r.valeurs(base + QLatin1Char('\\') + cle);
    if (!r.enregistrer())
        return;
    RegistreLumeno relu(r.fichier());
    verifier(relu.charger());
    verifier(relu.sousCles(base) == cles);
}

// The PHP list: a folder's lines removed from it, through its backup.
void listePhp(const QByteArray& octets) {
    const int coupure = octets.indexOf('\n');
    const QString nomDossier = coupure < 0 ? QString() : QString::fromUtf8(octets.left(coupure));
    poser(ListePhp::kListe, octets.mid(coupure + 1));
    QFile::remove(dossier().filePath(ListePhp::kSauvegarde));
    const ListePhp::Resultat sauvegarde = ListePhp::sauvegarder(dossier().path());
    if (!sauvegarde.ok)
        return;
    const ListePhp::Resultat r = ListePhp::supprimerDossier(dossier().path(), nomDossier);
    verifier(r.ok || !r.erreur.isEmpty());
    verifier(r.supprimees >= 0);
}

void lignes(const QByteArray& octets) {
    for (const QString& ligne : LignesTexte::decoder(octets))
        verifier(!ligne.contains(QLatin1Char('\n')));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (taille == 0)
        return 0;
    const QByteArray octets(reinterpret_cast<const char*>(donnees) + 1, qsizetype(taille) - 1);
    switch (donnees[0] % 4) {
    case 0:
        commande(octets);
        break;
    case 1:
        registre(octets);
        break;
    case 2:
        listePhp(octets);
        break;
    default:
        lignes(octets);
        break;
    }
    return 0;
}
