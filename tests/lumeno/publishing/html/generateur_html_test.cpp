/*
 * Drives GenerateurHtml through whole album runs on a small catalogue built by Album, then checks
 * what lands on disk. A run is demarrer, then texte, photo and media calls in slideshow order,
 * then arreter; comparerAuxReferences compares every page written, line by line, with golden
 * copies kept for each case. Other tests cover template copying, removal of temporaries left by a
 * killed run, thumbnail row width, page numbers past four digits, refused project names, and
 * failures during set-up or writing. After any failure, the stop that follows must be silent and
 * the root's Accueil.htm must keep its old text.
 */
#include "DossierTest.h"
#include "GenerateurHtml.h"
#include "ModelesHtml.h"
#include "PagesHtml.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A tiny catalogue under a root: a comment and its photo, a portrait photo with a difficult name and
// six words, a video, a Greek and Japanese name at the root itself, a name with a comma.
class Album {
public:
    Album() {
        racine = d.dossier("racine");
        vacances = d.dossier("racine/2004 Vacances");
        d.fichier("racine/2004 Vacances/2004-06-00012-Plage-Nice.JPG", "jpeg");
        d.fichier("racine/2004 Vacances/2004-06-00012-Plage-Nice.txt", "Un beau jour");
        d.fichier(QStringLiteral("racine/2004 Vacances/l'été & \"nous\" <2>.jpg"), "jpeg");
        d.fichier(QStringLiteral("racine/Ελλάδα 東京.jpg"), "jpeg");
        programme = d.dossier("programme");
    }

    // Builds a record as the slideshow would send it; the key joins year, two-digit month and
    // name, so 2004, 6, "Plage" gives "200406Plage", and month 0 gives "201000…" for the root
    // photo.
    FicheHtml fiche(const QString& nom, const QString& type, const QString& mots, int annee, int mois,
                    bool aLaRacine = false) const {
        FicheHtml f;
        f.nom = nom;
        f.rep = aLaRacine ? racine : vacances;
        f.type = type;
        f.mots = mots;
        f.annee = annee;
        f.mois = mois;
        f.clef = QString::number(annee) + QString::number(mois).rightJustified(2, QLatin1Char('0')) + nom;
        // rab is always the length of the root path, whatever folder the record names.
        f.rab = racine.size();
        return f;
    }

    // Only the name varies between tests; the text colour and the two folders stay fixed, and the
    // options keep whatever ProjetHtml gives them unless a test sets them.
    ProjetHtml projet(const QString& nom = QStringLiteral("Vacances")) const {
        ProjetHtml p;
        p.racine = racine;
        p.dossierProgramme = programme;
        p.nom = nom;
        p.couleurTexteHtml = QStringLiteral("Bleu");
        return p;
    }

    // Plays the catalogue through the generator as the slideshow would show it.
    void jouer(GenerateurHtml& g) {
        // The comment text comes before its photo with the same name; the CRLF, ampersand and
        // angle brackets in it give the golden pages something to escape.
        g.texte(fiche("2004-06-00012-Plage-Nice", "txt", "Plage-Nice-", 2004, 6), 4000, 3000,
                QStringLiteral("Un beau jour\r\nà Nice & <ailleurs>"));
        EXPECT_TRUE(g.photo(fiche("2004-06-00012-Plage-Nice", "jpg", "Plage-Nice-", 2004, 6), 4000, 3000).ok);
        EXPECT_TRUE(g.photo(fiche(QStringLiteral("l'été & \"nous\" <2>"), "jpg",
                                  QStringLiteral("Vacances-Plage-Nice-Sable-Mer-Ete-"), 2004, 7),
                            2100, 4200)
                        .ok);
        // The video goes through media, whose result is not checked.
        g.media(fiche("Film", "avi", "Film-", 2004, 7));
        // aLaRacine puts this record in the root folder itself rather than in "2004 Vacances", and
        // its month is 0.
        EXPECT_TRUE(g.photo(fiche(QStringLiteral("Ελλάδα 東京"), "jpg", QStringLiteral("Ελλάδα-東京-"), 2010,
                                  0, true),
                            3000, 3000)
                        .ok);
        EXPECT_TRUE(g.photo(fiche(QStringLiteral("Nice, la mer"), "jpg", "Nice-", 2004, 7), 4000, 3000).ok);
    }

    DossierTest d;
    QString racine;
    QString vacances;
    QString programme;
};

// Every file the run wrote (the template files aside) against the golden copy of the case.
// LUMENO_GOLDEN_UPDATE=1 writes the golden copies instead (then read them line by line).
void comparerAuxReferences(const Album& a, const QString& projet, const QString& cas) {
    // The project folder sits under x-Lumeno/Projets in the root, where the generator writes the
    // pages of kinds P1 to P3.
    const QString dossierProjet = a.racine + "/x-Lumeno/Projets/" + projet;
    const QStringList modeles = ModelesHtml::fichiersProjet();
    QStringList fichiers;
    // Template files are copied rather than generated, so they are left out; only the pages the
    // run wrote are compared.
    for (const QString& f : QDir(dossierProjet).entryList(QDir::Files, QDir::Name))
        if (!modeles.contains(f))
            fichiers << "projet/" + f;
    // Files at the root, and the viewer lists under x-Lumeno, are always compared, even when the
    // project wrote nothing new to them.
    for (const char* f :
         {"Accueil.htm", "Miniatures.htm", "x-Lumeno/Lumeno-Irfan1.txt", "x-Lumeno/Lumeno-Irfan2.txt"})
        fichiers << QString("racine/") + f;
    // LUMENO_GOLDEN_DIR is a macro given at build time; each case has its own subfolder there.
    const QString golden = QStringLiteral(LUMENO_GOLDEN_DIR) + QLatin1Char('/') + cas;
    const bool miseAJour = qEnvironmentVariableIntValue("LUMENO_GOLDEN_UPDATE") == 1;
    // Only when comparing, the set of files must match the golden folder exactly, so a page that
    // is missing or extra fails here even when every shared page matches.
    if (!miseAJour) {
        QStringList attendus;
        QDirIterator it(golden, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            attendus << QDir(golden).relativeFilePath(it.next());
        attendus.sort();
        QStringList triés = fichiers;
        triés.sort();
        EXPECT_EQ(triés, attendus) << cas.toStdString();
    }
    for (const QString& f : fichiers) {
        // "projet" and "racine" both have six letters, so mid(6) keeps the leading slash:
        // "projet/P10001.htm" becomes dossierProjet + "/P10001.htm".
        const QString ecrit = f.startsWith("projet/") ? dossierProjet + f.mid(6) : a.racine + f.mid(6);
        const QString reference = golden + QLatin1Char('/') + f;
        // In update mode the written file becomes the reference as it stands, and nothing is
        // checked.
        if (miseAJour) {
            QDir().mkpath(QFileInfo(reference).absolutePath());
            QFile out(reference);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(lire(ecrit));
            continue;
        }
        // Lines are split on LF only, so each keeps its CR. ASSERT stops at the first line that
        // differs and names the file and line; a side that runs short shows "<absent>".
        const QList<QByteArray> attendu = lire(reference).split('\n');
        const QList<QByteArray> obtenu = lire(ecrit).split('\n');
        for (int i = 0; i < std::max(attendu.size(), obtenu.size()); ++i)
            ASSERT_EQ(i < obtenu.size() ? obtenu[i] : QByteArray("<absent>"),
                      i < attendu.size() ? attendu[i] : QByteArray("<absent>"))
                << f.toStdString() << " ligne " << i + 1;
    }
}

TEST(GenerateurHtml, AlbumPagesMatchTheirGoldenCopies) {
    struct Cas {
        const char* nom;
        bool option1;
        bool option3;
    };
    // Each case builds a fresh Album in its own temporary folder, so pages from one option setting
    // cannot reach the next comparison.
    for (const Cas& c :
         {Cas{"complet", false, false}, Cas{"option1", true, false}, Cas{"option3", false, true}}) {
        Album a;
        GenerateurHtml g;
        ProjetHtml p = a.projet();
        p.option1 = c.option1;
        p.option3 = c.option3;
        ASSERT_TRUE(g.demarrer(p).ok);
        a.jouer(g);
        const GenerateurHtml::Fin fin = g.arreter();
        ASSERT_TRUE(fin.ok) << fin.message.toStdString();
        EXPECT_EQ(fin.exclusPhp, 1);
        comparerAuxReferences(a, "Vacances", c.nom);
    }
}

TEST(GenerateurHtml, TemplatesAreCopiedOnceAndNeverOverwritten) {
    Album a;
    // These three files exist before the start and must come through it unchanged.
    a.d.fichier("racine/x-Lumeno/Projets/Vacances/Lumeno-page.htm", "la page de l'utilisateur");
    a.d.fichier("racine/x-Lumeno/Lumeno/Html/Fond.jpg", "fond du site");
    a.d.fichier("racine/LisezMoi.htm", "mon lisez-moi");
    GenerateurHtml g;
    ASSERT_TRUE(g.demarrer(a.projet()).ok);
    const QString projet = a.racine + "/x-Lumeno/Projets/Vacances/";
    EXPECT_EQ(lire(projet + "Lumeno-page.htm"), "la page de l'utilisateur");
    // The background is taken from the root's x-Lumeno/Lumeno/Html, because the program folder of
    // Album is empty.
    EXPECT_EQ(lire(projet + "Fond.jpg"), "fond du site");
    for (const QString& f : ModelesHtml::fichiersProjet())
        EXPECT_TRUE(QFileInfo::exists(projet + f)) << f.toStdString();
    EXPECT_EQ(lire(a.racine + "/LisezMoi.htm"), "mon lisez-moi");
    for (const char* f :
         {"autorun.inf", "autostart.ini", "LisezMoi.txt", "x-Lumeno/LisezMoi_fichiers/LisezMoi.htm"})
        EXPECT_TRUE(QFileInfo::exists(a.racine + "/" + f)) << f;
    // The checks above and below show that autostart.ini is written at the root but Autostart.exe
    // is not.
    EXPECT_FALSE(QFileInfo::exists(a.racine + "/Autostart.exe"));
    EXPECT_TRUE(lire(projet + "Lumeno-Accueil.htm").contains("LineScroller.js"));

    // A project named Projet1 gets no template files; a project that is not a CD, no autorun file.
    Album b;
    // Named Projet1, the project gets no Fond.jpg and no root LisezMoi.htm.
    ProjetHtml p = b.projet("Projet1");
    GenerateurHtml g1;
    ASSERT_TRUE(g1.demarrer(p).ok);
    EXPECT_FALSE(QFileInfo::exists(b.racine + "/x-Lumeno/Projets/Projet1/Fond.jpg"));
    EXPECT_FALSE(QFileInfo::exists(b.racine + "/LisezMoi.htm"));
    // Its entry page for thumbnails still resolves on a case-sensitive disk.
    ASSERT_TRUE(g1.photo(b.fiche("2004-06-00012-Plage-Nice", "jpg", "Plage-", 2004, 6), 4000, 3000).ok);
    ASSERT_TRUE(g1.arreter().ok);
    // The thumbnail entry page redirects to the lower-case name, which is the file the generator
    // writes.
    EXPECT_TRUE(lire(b.racine + "/x-Lumeno/Projets/Projet1/Lumeno-Miniatures.htm")
                    .contains("URL=Lumeno-miniatures.htm"));
    Album c;
    p = c.projet();
    // With option2 off, autorun.inf is absent but autostart.ini is still written.
    p.option2 = false;
    GenerateurHtml g2;
    ASSERT_TRUE(g2.demarrer(p).ok);
    EXPECT_FALSE(QFileInfo::exists(c.racine + "/autorun.inf"));
    EXPECT_TRUE(QFileInfo::exists(c.racine + "/autostart.ini"));
}

// An album killed in the middle left the temporaries of what it was writing; the album made again
// removes them (and nothing else) before it writes.
TEST(GenerateurHtml, TheLeftoversOfAKilledAlbumGoAtTheNextStart) {
    Album a;
    const QString projet = "racine/x-Lumeno/Projets/Vacances/";
    // Temporaries sit at the root, in the project folder and two levels down under Photos, so
    // removal reaches nested folders.
    const QStringList restes{a.d.fichier("racine/.lumeno-ab12cd.tmp", "moitié"),
                             a.d.fichier(projet + ".lumeno-0z9y8x.tmp", "moitié de page"),
                             a.d.fichier(projet + "Photos/2004/.lumeno-k2l3m4.tmp", "moitié de copie")};
    // This file shares the ".lumeno-" start but is not a .tmp file, which shows that removal does
    // not go by the start of the name alone.
    const QString garde = a.d.fichier(projet + "Photos/2004/.lumeno-notes.txt", "à garder");
    GenerateurHtml g;
    ASSERT_TRUE(g.demarrer(a.projet()).ok);
    for (const QString& r : restes)
        EXPECT_FALSE(QFileInfo::exists(r)) << r.toStdString();
    EXPECT_TRUE(QFileInfo::exists(garde));
}

TEST(GenerateurHtml, ThumbnailRowsHoldEightCells) {
    Album a;
    GenerateurHtml g;
    ASSERT_TRUE(g.demarrer(a.projet()).ok);
    // Nine photos fill one full row of eight and leave one cell over.
    for (int i = 1; i <= 9; ++i)
        g.photo(a.fiche(QString("Photo%1").arg(i), "jpg", "Mot-", 2004, 6), 4000, 3000);
    ASSERT_TRUE(g.arreter().ok);
    const QList<QByteArray> lignes =
        lire(a.racine + "/x-Lumeno/Projets/Vacances/Lumeno-miniatures.htm").split('\n');
    int cellules = 0;
    int rangees = 0;
    for (const QByteArray& l : lignes) {
        if (l.startsWith("<td align"))
            ++cellules;
        // Because lines are split on LF, the row opener is matched with its trailing CR. Nine
        // cells must give exactly one such line, met once eight cells have been counted.
        if (l == "    <tr>\r") {
            EXPECT_EQ(cellules, 8);
            ++rangees;
        }
    }
    EXPECT_EQ(cellules, 9);
    EXPECT_EQ(rangees, 1);
}

TEST(GenerateurHtml, PageNumbersPastNineThousandNineHundredNinetyNineKeepAllTheirDigits) {
    // The name is "P", the page kind, then the number padded to at least four digits; past 9999
    // the number is not cut, so 10000 gives "P110000.htm".
    EXPECT_EQ(PagesHtml::nomPage(1, 1), "P10001.htm");
    EXPECT_EQ(PagesHtml::nomPage(4, 9999), "P49999.htm");
    EXPECT_EQ(PagesHtml::nomPage(1, 10000), "P110000.htm");
    EXPECT_EQ(PagesHtml::nomPage(3, 12345), "P312345.htm");

    Album a;
    GenerateurHtml g;
    ASSERT_TRUE(g.demarrer(a.projet()).ok);
    ASSERT_TRUE(g.photo(a.fiche("Premiere", "jpg", "Mot-", 2004, 6), 4000, 3000).ok);
    const QString projet = a.racine + "/x-Lumeno/Projets/Vacances/";
    const QByteArray premiere = lire(projet + "P10001.htm");
    // The first photo took number 1; after this call the next photo is numbered 9999 and the one
    // after it 10000, which crosses the width of four digits.
    g.reprendreCompteur(9998);
    ASSERT_TRUE(g.photo(a.fiche("Avant", "jpg", "Mot-", 2004, 6), 4000, 3000).ok);
    ASSERT_TRUE(g.photo(a.fiche("Apres", "jpg", "Mot-", 2004, 6), 4000, 3000).ok);
    ASSERT_TRUE(g.arreter().ok);
    // Photos written before the counter moved keep their pages unchanged.
    EXPECT_EQ(lire(projet + "P10001.htm"), premiere);
    // Page 9999 of kind 1 links forward to the five-digit page, and that page links back to it.
    EXPECT_TRUE(lire(projet + "P19999.htm").contains("<A HREF=\"P110000.htm\"><IMG SRC=\"Fleche2.gif\""));
    EXPECT_TRUE(lire(projet + "P110000.htm").contains("<A HREF=\"P19999.htm\"><IMG SRC=\"Fleche1.gif\""));
    // The closing pages follow the last photo.
    EXPECT_TRUE(lire(projet + "P110001.htm").contains("URL=Lumeno-page.htm"));
    EXPECT_TRUE(lire(projet + "P310001.htm").contains("URL=Lumeno-page.htm"));
}

TEST(GenerateurHtml, BadProjectNamesAreRefusedWithAMessage) {
    // Refused names: empty, blanks only, a slash or backslash, the two dot names, a tab, and 300
    // characters.
    for (const QString& nom :
         {QString(), QStringLiteral("  "), QStringLiteral("a/b"), QStringLiteral(".."), QStringLiteral("."),
          QStringLiteral("a\\b"), QStringLiteral("a\tb"), QString(300, 'x')}) {
        Album a;
        a.d.fichier("racine/Accueil.htm", "bon accueil");
        GenerateurHtml g;
        const GenerateurHtml::Resultat r = g.demarrer(a.projet(nom));
        EXPECT_FALSE(r.ok) << nom.toStdString();
        EXPECT_FALSE(r.message.isEmpty());
        EXPECT_FALSE(g.actif());
        EXPECT_FALSE(QFileInfo::exists(a.racine + "/x-Lumeno/Projets/" + nom + "/Lumeno-miniatures.htm"));
        // The stop that follows a failed set-up is silent and writes nothing.
        const GenerateurHtml::Fin fin = g.arreter();
        EXPECT_TRUE(fin.silencieux);
        EXPECT_EQ(lire(a.racine + "/Accueil.htm"), "bon accueil");
    }
    // Quotes and accents are fine in a folder name; the entry page escapes them.
    Album a;
    GenerateurHtml g;
    // Quotes and accents pass, and the root redirect percent-encodes them: ' as %27, é as %C3%A9,
    // " as %22, space as %20.
    ASSERT_TRUE(g.demarrer(a.projet(QStringLiteral("L'été \"2004\""))).ok);
    ASSERT_TRUE(g.photo(a.fiche("2004-06-00012-Plage-Nice", "jpg", "Plage-", 2004, 6), 4000, 3000).ok);
    ASSERT_TRUE(g.arreter().ok);
    EXPECT_TRUE(lire(a.racine + "/Accueil.htm")
                    .contains("URL=x-Lumeno/Projets/L%27%C3%A9t%C3%A9%20%222004%22/Lumeno-Accueil.htm"));
}

TEST(GenerateurHtml, AReadOnlyRootStopsTheSetUpAndKeepsTheEntryPage) {
    Album a;
    a.d.fichier("racine/Accueil.htm", "bon accueil");
    QFile::setPermissions(a.racine, QFile::ReadOwner | QFile::ExeOwner);
    GenerateurHtml g;
    const GenerateurHtml::Resultat r = g.demarrer(a.projet());
    // Permissions are restored before any assertion can return, so the temporary folder can still
    // be removed after the test.
    QFile::setPermissions(a.racine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // If x-Lumeno was made despite the read-only root, permissions are not enforced here, and the
    // test is skipped.
    if (QFileInfo::exists(a.racine + "/x-Lumeno"))
        GTEST_SKIP() << "the permissions are not enforced here (root user)";
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Erreur à la création des fichiers de base de l'html")));
    EXPECT_TRUE(g.arreter().silencieux);
    EXPECT_EQ(lire(a.racine + "/Accueil.htm"), "bon accueil");
}

TEST(GenerateurHtml, AProjectFolderThatCannotBeMadeStopsTheSetUp) {
    Album a;
    a.d.fichier("racine/Accueil.htm", "bon accueil");
    // A file where the technical folder should be: nothing can be created below it.
    a.d.fichier("racine/x-Lumeno", "un fichier");
    GenerateurHtml g;
    const GenerateurHtml::Resultat r = g.demarrer(a.projet());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Erreur à la création des fichiers de base de l'html")));
    EXPECT_TRUE(g.arreter().silencieux);
    EXPECT_EQ(lire(a.racine + "/Accueil.htm"), "bon accueil");
    EXPECT_FALSE(QFileInfo::exists(a.racine + "/LisezMoi.htm"));
}

TEST(GenerateurHtml, AFileThatCannotBeOpenedNamesItself) {
    Album a;
    // A folder where the viewer list should be: the run file cannot be created.
    a.d.dossier("racine/x-Lumeno/Lumeno-Irfan2.txt");
    a.d.fichier("racine/Accueil.htm", "bon accueil");
    GenerateurHtml g;
    const GenerateurHtml::Resultat r = g.demarrer(a.projet());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.endsWith(QStringLiteral("Il faut détruire le fichier : ") + a.racine +
                                   "/x-Lumeno/Lumeno-Irfan2.txt"))
        << r.message.toStdString();
    EXPECT_TRUE(g.arreter().silencieux);
    EXPECT_EQ(lire(a.racine + "/Accueil.htm"), "bon accueil");
}

TEST(GenerateurHtml, APageThatCannotBeWrittenEndsTheRunAndKeepsTheOldPage) {
    Album a;
    a.d.fichier("racine/Accueil.htm", "bon accueil");
    GenerateurHtml g;
    ASSERT_TRUE(g.demarrer(a.projet()).ok);
    // The kind-2 page of the first photo is in the way (a folder): the write fails.
    a.d.dossier("racine/x-Lumeno/Projets/Vacances/P20001.htm");
    const GenerateurHtml::Resultat r = g.photo(a.fiche("Plage", "jpg", "Mot-", 2004, 6), 4000, 3000);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("P20001.htm"));
    // A failed write ends the run: the generator is no longer active and the stop that follows is
    // silent.
    EXPECT_FALSE(g.actif());
    EXPECT_TRUE(g.arreter().silencieux);
    EXPECT_EQ(lire(a.racine + "/Accueil.htm"), "bon accueil");
}

TEST(GenerateurHtml, StoppingWithoutStartingSaysSo) {
    GenerateurHtml g;
    // With no start before it, the stop is not silent and reports that generation must first be
    // turned on.
    const GenerateurHtml::Fin fin = g.arreter();
    EXPECT_FALSE(fin.ok);
    EXPECT_FALSE(fin.silencieux);
    EXPECT_TRUE(fin.message.startsWith(QStringLiteral("Il faut activer la génération de pages html")));
}

} // namespace
