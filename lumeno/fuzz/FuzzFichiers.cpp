// The files Lumeno reads come from anywhere (a copied program folder, a stick, a download): each of
// their readers gets arbitrary bytes. The first byte picks the reader, the rest is the file. Any
// crash, hang, out-of-bounds read or failed check is a finding.
#include "AnatomieNom.h"
#include "ChargementContextes.h"
#include "CommentairePhoto.h"
#include "Datation.h"
#include "DecodageHuitieme.h"
#include "FichierContextes.h"
#include "FichierVeille.h"
#include "FormatDeclare.h"
#include "GrilleContextes.h"
#include "LectureReglages.h"
#include "LignesContexte.h"
#include "ListeMusiques.h"
#include "MotsNom.h"
#include "Playlist.h"
#include "TexteFichier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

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

void reglages(const QByteArray& octets) {
    poser(QStringLiteral("Lumeno1.txt"), octets);
    const LectureReglages lecture = lireReglages(dossier().path());
    verifier(lecture.lignesLues >= 0);
}

void veille(const QByteArray& octets) {
    poser(QStringLiteral("Lumeno3.txt"), octets);
    const LectureVeille lecture = lireFichierVeille(dossier().path());
    const FichierVeille valeurs = saisieVeille(lecture);
    verifier(lignesFichierVeille(valeurs).size() == 22);
}

void contextes(const QByteArray& octets) {
    GrilleContextes grille;
    FichierContextes::remplirGrille(grille, TexteFichier::decoder(octets), 2026, 1800);
    (void)FichierContextes::lignesAEcrire(grille);
    std::optional<QString> demarrage;
    LignesContexte lignes;
    for (const QString& nom : nomsContextes(grille))
        (void)ChargeLignesContexte(grille, nom, demarrage, lignes);
}

void playlist(const QByteArray& octets) {
    Playlist p;
    p.lireM3U(Playlist::lignes(QString::fromUtf8(octets)), QStringLiteral("/musique/"));
    verifier(p.nombre() <= 199);
    (void)p.lignesM3U();
    (void)Playlist::nomFichier(QString::fromUtf8(octets.left(300)));
}

void musiques(const QByteArray& octets) {
    ListeMusiques liste;
    liste.charger(TexteFichier::decoder(octets), 1000);
    for (int i = 0; i <= liste.NombreMusiques() + 1; ++i) {
        (void)liste.ligne(i);
        (void)liste.MusiqueAmbianceOK(i);
    }
}

void commentaire(const QByteArray& octets) {
    const QString chemin = poser(QStringLiteral("Plage.TXR"), octets);
    const CommentairePhoto::Contenu c = CommentairePhoto::lire(chemin);
    verifier(c.existe);
    // What was read is written back without losing a character.
    const QByteArray reecrit = CommentairePhoto::encoder(c.texte, c);
    const QString relu = CommentairePhoto::lire(poser(QStringLiteral("Relu.TXR"), reecrit)).texte;
    verifier(relu == c.texte || c.texte.contains(QLatin1Char('\r')));
}

// The naming rules: a declared pattern (first line) and a file name in a folder (the rest).
void nommage(const QByteArray& octets) {
    const QStringList parties = QString::fromUtf8(octets).split(QLatin1Char('\n'));
    const FormatDeclare format = analyserFormat(parties.value(0));
    const QString nom = parties.value(1);
    const QString rep = parties.value(2);
    const AnatomieNom a = decouperNom(nom);
    const int racine = longueurRacine(rep.left(rep.size() / 2));
    const Datation d = dater(a.baseMarquee, int(a.baseMarquee.size()), rep, racine, format);
    QString texte = nom;
    (void)chercherMotMois(texte);
    (void)extraireMots(d.texteMotsDossier, d.baseBourree);
}

void lignes(const QByteArray& octets) {
    const QStringList l = TexteFichier::decoder(octets);
    for (const QString& ligne : l)
        verifier(!ligne.contains(QLatin1Char('\n')));
}

// A photo read at 1/8 of its size from its block means: whatever its headers claim, the decode
// stays inside the picture it announced.
void huitieme(const QByteArray& octets) {
    DecodageHuitieme d(octets);
    if (!d.lisible())
        return;
    const QSize t = d.taille();
    verifier(t.width() >= 1 && t.height() >= 1);
    // The decoder refuses a picture larger than its data can fill; the destination is the caller's.
    if (qint64(t.width()) * t.height() > (qint64(1) << 22))
        return;
    const qsizetype ligne = qsizetype(t.width()) * (d.gris() ? 1 : 4);
    std::vector<unsigned char> image(size_t(ligne) * size_t(t.height()));
    (void)d.decoder(image.data(), ligne);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (taille == 0)
        return 0;
    const QByteArray octets(reinterpret_cast<const char*>(donnees) + 1, qsizetype(taille) - 1);
    switch (donnees[0] % 9) {
    case 0:
        reglages(octets);
        break;
    case 1:
        veille(octets);
        break;
    case 2:
        contextes(octets);
        break;
    case 3:
        playlist(octets);
        break;
    case 4:
        musiques(octets);
        break;
    case 5:
        commentaire(octets);
        break;
    case 6:
        nommage(octets);
        break;
    case 8:
        huitieme(octets);
        break;
    default:
        lignes(octets);
        break;
    }
    return 0;
}
