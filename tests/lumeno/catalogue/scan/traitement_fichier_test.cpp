#include "TraitementFichier.h"

#include "AnatomieNom.h"
#include "ClefTri.h"
#include "Datation.h"
#include "EcritureEnregistrement.h"
#include "GenresFichiers.h"
#include "MotsNom.h"
#include "Nombres.h"
#include "OrdreClef.h"

#include <gtest/gtest.h>

namespace {

// The row of a file made the long way: the record as the program holds it, the writer's limits,
// then the conversion to the file's encoding. The scan makes it straight in UTF-8; both must agree.
struct Attendu {
    LigneCatalogue ligne;
    QStringList mots;
};

Attendu ligneParLeRecord(const OptionsTraitement& options, const DossierParcouru& dossier,
                         const QString& nomFichier) {
    const AnatomieNom a = decouperNom(nomFichier);
    const int n = int(a.baseMarquee.size());
    const Datation date =
        dater(a.baseMarquee, n, daterDossier(dossier.chemin, dossier.longueurRacine, options.AnneeMaxi),
              options.format, options.AnneeMaxi);
    const QString type = typeCatalogue(a.extension);
    ClefTri::Entree e;
    e.code = date.code;
    e.annee = date.annee;
    e.mois = date.mois;
    e.relatif = dossier.relatif;
    e.baseBourree = date.baseBourree;
    e.n = n;
    e.type = type;
    e.triAlpha = options.triAlpha;
    e.jourEnSeptieme = options.format.positionJour == 7;
    ActPhoto act;
    act.Clef = ClefTri::construire(e);
    act.Nom = date.baseBourree;
    act.Rep = dossier.chemin;
    act.Annee = date.annee;
    act.Mois = date.mois;
    act.Type = type;
    act.Valide = date.code;
    act.Rab = dossier.rab;
    const QStringList mots = extraireMots(date.texteMotsDossier, date.baseBourree);
    act.Mots = texteMots(mots);
    return {LigneCatalogue::depuis(EcritureEnregistrement::preparer(act)), mots};
}

DossierParcouru dossier(const QString& racine, const QString& relatif, const QStringList& fichiers) {
    DossierParcouru d;
    d.chemin = relatif.isEmpty() ? racine : racine + '/' + relatif;
    d.relatif = relatif;
    d.longueurRacine = longueurRacine(racine);
    d.rab = Nombres::texteSigne(d.longueurRacine);
    d.fichiers = fichiers;
    return d;
}

} // namespace

// Names that take every turn of the row's making: accents and Latin-1 letters, the euro sign, a
// character outside the basic plane, spaces (a final one is marked), dots, digits of a dated name,
// names and folders too long for their fields, and names whose key is cut in the middle of a
// character pair. The files of a folder go through one context, as in a scan, so that the words and
// types kept from one file to the next are used too.
TEST(TraitementFichierTest, RowsMadeStraightInUtf8MatchTheRecordPath) {
    const QString longue(200, QLatin1Char('n'));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\x8A"); // two UTF-16 units
    const QStringList noms = {
        "Plage.jpg",
        "Plage .jpg",
        "Noël à Nîmes.JPG",
        "Fête_des_Mères-2004.jpg",
        "Straße ÉTÉ Île.jpeg",
        "Prix 5€ @Marché.gif",
        "caf\u00e9 cr\u00e8me \u00ff\u00e6.bmp",
        "Vague " + emoji + " bleue.jpg",
        "a.b.c.jpg",
        "....jpg",
        "x.jpg",
        "2004-06-10-Plage-Nice.jpg",
        "2004-06-2-Plage.JPG",
        "2004-06-12345.jpg",
        "200406Plage.jpg",
        "IMG_1234.jpg",
        "PlageNice PLAGE plage.jpg",
        "Un_a_de_Oui deux trois quatre cinq six sept huit neuf dix onze douze treize quatorze quinze "
        "seize dixsept dixhuit dixneuf vingt vingtun.jpg",
        longue + ".jpg",
        QString(140, QLatin1Char('e')) + emoji + QString(20, QLatin1Char('f')) + ".jpg",
        "Commentaire.txt",
        "Chanson.mp3",
        "Film.avi",
    };
    const QString racine = "/photos";
    const QList<DossierParcouru> dossiers = {
        dossier(racine, "", noms),
        dossier(racine, "Été 2003 à Nîmes", noms),
        dossier(racine, "2004 Vacances/Juin", noms),
        dossier(racine, QString(120, QLatin1Char('r')) + emoji + QString(110, QLatin1Char('s')), noms),
        dossier(racine, QString(245, QLatin1Char('d')), noms),
    };
    for (const bool triAlpha : {false, true}) {
        OptionsTraitement options;
        options.genres.texte = options.genres.musique = options.genres.video = true;
        options.dateAppareil = false;
        options.AnneeMaxi = 2027;
        options.triAlpha = triAlpha;
        TypesConnus types; // shared by the folders, as one thread of the scan keeps them
        for (const DossierParcouru& d : dossiers) {
            ContexteDossier contexte = preparerDossier(options, d, &types);
            for (const QString& nom : d.fichiers) {
                const std::optional<FichierTraite> f = traiterFichier(options, d, contexte, nom);
                const QString lieu = d.relatif + " | " + nom;
                if (nom.endsWith(".txt")) {
                    EXPECT_FALSE(f) << lieu.toStdString(); // gone: the comment's size cannot be read
                    continue;
                }
                ASSERT_TRUE(f) << lieu.toStdString();
                const Attendu attendu = ligneParLeRecord(options, d, nom);
                const LigneCatalogue& attendue = attendu.ligne;
                EXPECT_EQ(f->ligne.Clef, attendue.Clef) << lieu.toStdString();
                EXPECT_EQ(f->clefRepliee, OrdreClef::formeRepliee(attendue.Clef)) << lieu.toStdString();
                EXPECT_EQ(f->ligne.Nom, attendue.Nom) << lieu.toStdString();
                EXPECT_EQ(f->ligne.Rep, attendue.Rep) << lieu.toStdString();
                EXPECT_EQ(f->ligne.Annee, attendue.Annee) << lieu.toStdString();
                EXPECT_EQ(f->ligne.Mois, attendue.Mois) << lieu.toStdString();
                EXPECT_EQ(f->ligne.Type, attendue.Type) << lieu.toStdString();
                EXPECT_EQ(f->ligne.Valide, attendue.Valide) << lieu.toStdString();
                EXPECT_EQ(f->ligne.Rab, attendue.Rab) << lieu.toStdString();
                EXPECT_EQ(f->ligne.Mots, attendue.Mots) << lieu.toStdString();
                EXPECT_EQ(f->mots, attendu.mots) << lieu.toStdString();
            }
        }
    }
}
