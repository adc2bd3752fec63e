/*
 * Exercises HTML album generation. GenerateurHtml is fed photo by photo, and AlbumUnePasse runs a
 * whole selection with progress, stop and resume. VerificationLiens reads and checks the links of
 * the written pages, and ExifAlbum keeps a date and caption in a web copy. DeuxRacines lays out
 * photos under two catalogue roots plus a program folder, and builds the project. Each test starts
 * a generator or a pass, feeds it photos, stops it, then reads the written files. contenu compares
 * whole trees, to show that a stop or a resume leaves exactly the expected files.
 */
#include "AlbumUnePasse.h"
#include "CheminMiniature.h"
#include "DossierTest.h"
#include "ExifAlbum.h"
#include "GenerateurHtml.h"
#include "PagesHtml.h"
#include "VerificationLiens.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened.
QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Photos under two catalogue roots, each with its file and its catalogue thumbnail.
class DeuxRacines {
public:
    DeuxRacines() {
        racine = d.dossier("Photos");
        autre = d.dossier("Disque2/Voyages");
        programme = d.dossier("programme");
    }

    // Creates the photo file and its thumbnail under the test folder and returns the card pointing
    // to them. The folder below the root may be empty.
    FicheHtml photo(const QString& racinePhoto, const QString& dossier, const QString& nom, int annee) {
        FicheHtml f;
        f.rep = dossier.isEmpty() ? racinePhoto : racinePhoto + "/" + dossier;
        f.nom = nom;
        f.type = "jpg";
        f.mots = nom + "-";
        f.annee = annee;
        f.mois = 6;
        f.clef = QString::number(annee) + "06" + nom;
        // rab holds the length of the photo's own root path.
        f.rab = racinePhoto.size();
        d.fichier(QDir(d.chemin()).relativeFilePath(f.rep + "/" + nom + ".jpg"), "jpeg");
        // The thumbnail path is always built from the first root, even for a photo under the other
        // root.
        d.fichier(QDir(d.chemin()).relativeFilePath(CheminMiniature::chemin(racine, f.rep, nom, "jpg")),
                  "mini");
        return f;
    }

    ProjetHtml projet(const QString& nom = "Voyage") const {
        ProjetHtml p;
        p.racine = racine;
        p.dossierProgramme = programme;
        p.nom = nom;
        p.option2 = false;
        return p;
    }

    DossierTest d;
    QString racine;
    QString autre;
    QString programme;
};

// Every file under a folder with its bytes, by relative path.
QMap<QString, QByteArray> contenu(const QString& dossier) {
    QMap<QString, QByteArray> m;
    QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // Keys are paths relative to the folder, so two trees in different places compare equal
        // when their files match.
        m.insert(QDir(dossier).relativeFilePath(f), lire(f));
    }
    return m;
}

TEST(AlbumHtml, PhotosOfEveryRootAreReachedAndEveryLinkIsChecked) {
    DeuxRacines a;
    GenerateurHtml g;
    ASSERT_TRUE(g.demarrer(a.projet()).ok);
    ASSERT_TRUE(g.photo(a.photo(a.racine, "2015 Rome", "Colisee", 2015), 4000, 3000).ok);
    ASSERT_TRUE(g.photo(a.photo(a.autre, "Rome", "2015-03-00001-Forum", 2015), 4000, 3000).ok);
    ASSERT_TRUE(g.photo(a.photo(a.autre, "", "Port", 2016), 3000, 4000).ok);
    const GenerateurHtml::Fin fin = g.arreter();
    ASSERT_TRUE(fin.ok) << fin.message.toStdString();
    EXPECT_EQ(fin.liensCasses, 0) << fin.exemplesLiens.join("\n").toStdString();
    EXPECT_EQ(GenerateurHtml::messageFin(fin, "Fin de Génération de Pages Html !"),
              "Fin de Génération de Pages Html !");

    // From this project folder, four "../" reach the test folder, and Disque2/Voyages is reached
    // from there.
    const QString projet = a.racine + "/x-Lumeno/Projets/Voyage/";
    // The second root's photo is reached from the project folder, not under the first root.
    EXPECT_TRUE(lire(projet + "P10002.htm")
                    .contains("SRC=\"../../../../Disque2/Voyages/Rome/2015-03-00001-Forum.jpg\""))
        << lire(projet + "P10002.htm").toStdString();
    // The list file sits two levels under the test folder, hence the two "../".
    EXPECT_TRUE(lire(a.racine + "/x-Lumeno/Lumeno-Irfan1.txt").contains("../../Disque2/Voyages/Port.jpg"));
    // The PHP list keeps the folder below the photo's own root.
    EXPECT_TRUE(lire(projet + "Lumeno-Php-MyBase.txt").contains(",Rome,2015,"));

    // A photo gone since: the album is finished, and the end message counts the broken link.
    QFile::remove(a.autre + "/Port.jpg");
    const VerificationLiens::Resultat r = VerificationLiens::verifier(projet);
    // One picture on each of its 4 pages and on the copy of its first page under its own name.
    EXPECT_EQ(r.casses, 5) << r.exemples.join("\n").toStdString();
    EXPECT_GT(r.liens, 50);
    // A Fin filled by hand checks that messageFin reports the broken link count.
    GenerateurHtml::Fin casse;
    casse.liensCasses = r.casses;
    casse.exemplesLiens = r.exemples;
    EXPECT_TRUE(GenerateurHtml::messageFin(casse, "Fin.").contains("5 lien(s)"));
}

TEST(AlbumHtml, LinksAreReadFromEveryKindOfAttribute) {
    struct Cas {
        const char* page;
        QStringList attendus;
    };
    // Several forms are read: quoted and unquoted values, values with no space before the next
    // attribute, a refresh URL and option values. The INPUT value and the script expression are
    // left out.
    const QList<Cas> cas = {
        {R"(<IMG SRC="Flag.gif"width=48><A HREF='P10002.htm'>)", {"Flag.gif", "P10002.htm"}},
        {R"(<META HTTP-EQUIV="Refresh" CONTENT="0;URL=x-Lumeno/Projets/A/Lumeno-Accueil.htm">)",
         {"x-Lumeno/Projets/A/Lumeno-Accueil.htm"}},
        {R"(document.write('<option value="P10001.htm">Plage'); <INPUT VALUE="Recherche">)", {"P10001.htm"}},
        {R"(<select onchange="location.href=this.value"><frame src=Lumeno-Titre.htm>)", {"Lumeno-Titre.htm"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(VerificationLiens::liens(c.page), c.attendus) << c.page;
}

// The register counts every occurrence of a link and reads a page of the file system's root folder
// as any other.
TEST(AlbumHtml, RegisterCountsEachLinkOfEveryPage) {
    VerificationLiens::Registre r;
    // Both pages sit in the root folder; only the two image links are expected to be broken.
    r.page("/lumeno-absent-P1.htm", "<IMG SRC=\"lumeno-absent.jpg\"><a href='tmp'>");
    r.page("/lumeno-absent-P2.htm", "<img src=lumeno-absent.jpg>");
    const VerificationLiens::Resultat v = r.verifier();
    EXPECT_EQ(v.pages, 2);
    EXPECT_EQ(v.liens, 3);
    EXPECT_EQ(v.casses, 2);
    // The missing image occurs twice, but only its first occurrence is given as an example. The
    // page is named there without its leading slash.
    EXPECT_EQ(v.exemples, QStringList{"lumeno-absent-P1.htm : lumeno-absent.jpg"});
}

TEST(AlbumHtml, AStopWithoutPhotoLeavesThePreviousAlbumAsItWas) {
    DeuxRacines a;
    GenerateurHtml g;
    ASSERT_TRUE(g.demarrer(a.projet()).ok);
    ASSERT_TRUE(g.photo(a.photo(a.racine, "2015 Rome", "Colisee", 2015), 4000, 3000).ok);
    ASSERT_TRUE(g.arreter().ok);
    // A snapshot of the whole root after a finished album, used to show that the empty runs below
    // change nothing.
    const QMap<QString, QByteArray> avant = contenu(a.racine);

    // The same project started again, and another one, both stopped before any photo.
    for (const char* nom : {"Voyage", "Vide"}) {
        GenerateurHtml h;
        ASSERT_TRUE(h.demarrer(a.projet(nom)).ok);
        const GenerateurHtml::Fin fin = h.arreter();
        // A run stopped before any photo is reported empty and not ok.
        EXPECT_TRUE(fin.vide);
        EXPECT_FALSE(fin.ok);
        EXPECT_TRUE(fin.message.startsWith("Aucune photo n'a été ajoutée à l'album"));
    }
    // Only the new project's template files are dropped before comparing. erase returns the next
    // iterator, so the loop stays valid.
    QMap<QString, QByteArray> apres = contenu(a.racine);
    // The second project's folder has its template files, nothing else changed.
    for (auto it = apres.begin(); it != apres.end();)
        it = it.key().startsWith("x-Lumeno/Projets/Vide/") ? apres.erase(it) : std::next(it);
    EXPECT_EQ(apres, avant);
}

TEST(AlbumHtml, ThumbnailPagesHoldTwoHundredAndTheSearchGoesYearByYear) {
    DeuxRacines a;
    GenerateurHtml g;
    ASSERT_TRUE(g.demarrer(a.projet()).ok);
    // Photos 0 to 299 are dated 2004. The last 150 have year 0 and end up under "Sans date".
    for (int i = 0; i < 450; ++i)
        ASSERT_TRUE(g.photo(a.photo(a.racine, "Annees", QString("Photo%1").arg(i, 3, 10, QChar('0')),
                                    i < 300 ? 2004 : 0),
                            4000, 3000)
                        .ok);
    const GenerateurHtml::Fin fin = g.arreter();
    ASSERT_TRUE(fin.ok);
    EXPECT_EQ(fin.liensCasses, 0) << fin.exemplesLiens.join("\n").toStdString();
    const QString projet = a.racine + "/x-Lumeno/Projets/Voyage/";
    const QStringList pages = {"Lumeno-miniatures.htm", "Lumeno-miniatures-2.htm", "Lumeno-miniatures-3.htm"};
    // 450 photos at 200 per page give pages of 200, 200 and 50.
    const QList<int> cellules = {200, 200, 50};
    for (int i = 0; i < 3; ++i) {
        const QByteArray page = lire(projet + pages[i]);
        EXPECT_EQ(page.count("<td align=\"center\">"), cellules[i]) << pages[i].toStdString();
        EXPECT_EQ(page.count("loading=\"lazy\""), cellules[i]);
        EXPECT_TRUE(page.contains("name=\"viewport\""));
        // Each thumbnail page links to the two others but not to itself.
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(page.contains(("href=\"" + pages[j] + "\"").toUtf8()), i != j);
    }
    // Three pages are enough for 450 photos, so no fourth page is written.
    EXPECT_FALSE(QFileInfo::exists(projet + "Lumeno-miniatures-4.htm"));
    // A photo page's thumbnail flag leads to the page that holds its thumbnail.
    EXPECT_TRUE(
        lire(projet + "P10201.htm").contains("<A HREF=\"Lumeno-miniatures-2.htm\"><IMG SRC=\"Flag2.gif\""));

    // One search page a year, each listing its own photos; the undated ones have theirs.
    const QByteArray an2004 = lire(projet + "Lumeno-Recherche-2004.htm");
    const QByteArray sansDate = lire(projet + "Lumeno-Recherche-0000.htm");
    EXPECT_EQ(an2004.count("<option value=\"P1"), 300);
    EXPECT_EQ(sansDate.count("<option value=\"P1"), 150);
    EXPECT_TRUE(sansDate.contains("<option value=\"Lumeno-Recherche-0000.htm\" selected>Sans date"));
    EXPECT_TRUE(sansDate.contains("<option value=\"Lumeno-Recherche-2004.htm\">2004"));
    // The search frame opens on the first year in the list, which is 2004 here.
    EXPECT_EQ(lire(projet + "Lumeno-Recherche.htm"), an2004) << "the frame opens the first year of the list";
    EXPECT_LT(an2004.indexOf(">2004"), an2004.indexOf(">Sans date")) << "the undated photos come last";
}

// The pictures of the album made ready without any image work: the shown size from the name.
AlbumUnePasse::Preparation preparationFixe(const FicheHtml& f) {
    // Builds the preparation without reading any image. Names starting with "Illisible" fail, and
    // the width is 4000 for a name of odd length and 3000 for even.
    AlbumUnePasse::Preparation p;
    p.ok = !f.nom.startsWith("Illisible");
    p.largeurTwips = f.nom.size() % 2 ? 4000 : 3000;
    p.hauteurTwips = 3000;
    return p;
}

TEST(AlbumHtml, AnAlbumStoppedAtTenThenMadeAgainIsTheUninterruptedAlbum) {
    // Builds the same 30 elements for any layout. Two in three go under the first root (i % 3
    // non-zero) and every third under the other. Element 4 is a text entry with its comment.
    const auto selection = [](DeuxRacines& a) {
        QList<AlbumUnePasse::Element> l;
        for (int i = 0; i < 30; ++i) {
            AlbumUnePasse::Element e;
            e.fiche = a.photo(i % 3 ? a.racine : a.autre, "Ete",
                              QString("2004-07-%1-Ete").arg(i, 5, 10, QChar('0')), 2004);
            if (i == 4) {
                e.genre = AlbumUnePasse::Genre::Texte;
                e.commentaire = "Un beau jour";
            }
            l << e;
        }
        return l;
    };
    DeuxRacines entier;
    // This flag is never set, so the first pass runs to the end and serves as the reference album.
    std::atomic<bool> jamais{false};
    const AlbumUnePasse::Issue complet =
        AlbumUnePasse(entier.projet(), selection(entier), preparationFixe, 3).executer(jamais, {});
    ASSERT_TRUE(complet.fin.ok);
    EXPECT_FALSE(complet.interrompu);
    EXPECT_EQ(complet.faits, 30);

    DeuxRacines coupe;
    std::atomic<bool> arret{false};
    QList<int> faits;
    const AlbumUnePasse::Issue premier = AlbumUnePasse(coupe.projet(), selection(coupe), preparationFixe, 3)
                                             .executer(arret, [&](const AlbumUnePasse::Avancement& a) {
                                                 faits << a.faits;
                                                 EXPECT_EQ(a.total, 30);
                                                 // The flag is raised on the tenth progress call, so
                                                 // the pass stops after ten elements and the callback
                                                 // runs ten times.
                                                 if (a.faits == 10)
                                                     arret = true;
                                             });
    EXPECT_TRUE(premier.interrompu);
    EXPECT_EQ(premier.faits, 10);
    ASSERT_TRUE(premier.fin.ok) << "a stopped album is closed with what was done";
    EXPECT_EQ(premier.fin.liensCasses, 0) << premier.fin.exemplesLiens.join("\n").toStdString();
    EXPECT_TRUE(lire(coupe.racine + "/Accueil.htm").contains("Voyage/Lumeno-Accueil.htm"));
    EXPECT_EQ(faits.size(), 10);

    arret = false;
    // The page's time is saved to show that the resumed pass does not write it again.
    const QDateTime datePage = QFileInfo(coupe.racine + "/x-Lumeno/Projets/Voyage/P10002.htm").lastModified();
    const AlbumUnePasse::Issue reprise =
        AlbumUnePasse(coupe.projet(), selection(coupe), preparationFixe, 3).executer(arret, {});
    ASSERT_TRUE(reprise.fin.ok);
    // The resumed album must match the uninterrupted one file for file.
    EXPECT_EQ(contenu(coupe.racine + "/x-Lumeno"), contenu(entier.racine + "/x-Lumeno"));
    EXPECT_EQ(lire(coupe.racine + "/Accueil.htm"), lire(entier.racine + "/Accueil.htm"));
    EXPECT_EQ(QFileInfo(coupe.racine + "/x-Lumeno/Projets/Voyage/P10002.htm").lastModified(), datePage)
        << "an unchanged page is not written again";
}

TEST(AlbumHtml, AnUnreadablePhotoIsLeftOutAndCounted) {
    DeuxRacines a;
    QList<AlbumUnePasse::Element> l;
    for (const char* nom : {"Plage", "Illisible", "Dune"}) {
        AlbumUnePasse::Element e;
        e.fiche = a.photo(a.racine, "Ete", nom, 2004);
        l << e;
    }
    std::atomic<bool> arret{false};
    const AlbumUnePasse::Issue issue = AlbumUnePasse(a.projet(), l, preparationFixe).executer(arret, {});
    EXPECT_EQ(issue.illisibles, 1);
    EXPECT_TRUE(issue.fin.ok);
    // Dune is third in the list but gets the second page, because the unreadable photo takes no
    // page number.
    EXPECT_TRUE(lire(a.racine + "/x-Lumeno/Projets/Voyage/P10002.htm").contains("Dune"));
}

TEST(AlbumHtml, TheTimeLeftIsSaidInWords) {
    struct Cas {
        AlbumUnePasse::Avancement a;
        const char* texte;
    };
    // The third field is the time left in milliseconds, and -1 means no estimate. 80000 ms is
    // shown as 1 min 20 s. 7300000 ms is 2 h 1 min 40 s, shown without the seconds. 400 ms rounds
    // up to 1 s.
    for (const Cas& c : {Cas{{0, 30, -1}, "0 / 30 éléments"},
                         Cas{{12, 30, 80000}, "12 / 30 éléments — reste environ 1 min 20 s"},
                         Cas{{1, 20000, 7300000}, "1 / 20000 éléments — reste environ 2 h 1 min"},
                         Cas{{29, 30, 400}, "29 / 30 éléments — reste environ 1 s"}})
        EXPECT_EQ(AlbumUnePasse::texteAvancement(c.a), QString::fromUtf8(c.texte));
    // 10000 ms for 10 done is 1000 ms each, and 1000 times the 20 left gives 20000. With nothing
    // done there is no estimate, so the result is -1.
    EXPECT_EQ(AlbumUnePasse::resteEstime(10000, 10, 30), 20000);
    EXPECT_EQ(AlbumUnePasse::resteEstime(0, 0, 30), -1);
}

TEST(AlbumHtml, AWebCopyKeepsOnlyItsDateAndCaption) {
    const QByteArray jfif(
        "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xDA\x00\x02\xFF\xD9", 26);
    ExifAlbum::Gardees g;
    g.date = "2004:06:12 14:03:59";
    g.legende = QStringLiteral("Plage de Nice, l'été");
    // The segment carries the date, the caption and a 1600 by 1200 size, and is inserted into the
    // small JPEG above.
    const QByteArray photo = ExifAlbum::inserer(jfif, ExifAlbum::segment(g, 1600, 1200));
    EXPECT_TRUE(photo.startsWith(jfif.left(20))) << "after the JFIF header";
    const ExifAlbum::Gardees relues = ExifAlbum::lire(photo);
    EXPECT_EQ(relues.date, g.date);
    EXPECT_EQ(relues.legende, g.legende);
    // Nothing to keep: no EXIF segment at all.
    EXPECT_EQ(ExifAlbum::inserer(jfif, ExifAlbum::segment({}, 10, 10)), jfif);
    EXPECT_TRUE(ExifAlbum::lire(jfif).vide());
}

} // namespace
