/*
 * Tests the startup helpers that clear up after an interrupted update. Each test builds files in a
 * scratch folder with DossierTest, writes marker files with TexteFichier, calls one
 * MarqueursMiseAJour function, and then checks which paths still exist or what state is returned.
 * The cases are tables run in a loop. In the download test one folder is reused, and each round
 * rewrites the marker before the call.
 */
#include "DossierTest.h"
#include "MarqueursMiseAJour.h"
#include "TexteFichier.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// If the file cannot be opened, readAll returns an empty array, so a comparison against "ancien"
// or "nouveau" fails instead of passing by chance.
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(StartupMarqueurs, DownloadMarkerDeletesOnlyTheUpdateArchive) {
    DossierTest d;
    d.dossier("prog");
    const QString archive = d.fichier("Telechargements/Lumeno00.exe", "zip");
    const QString photo = d.fichier("Photos/Plage.jpg", "jpeg");
    struct Cas {
        QString nomme;
        QString attendu; // the file that must be gone, or empty
        QString garde;   // a file that must stay
    };
    // Each case puts a path in the marker's first line. attendu is a path expected to be gone
    // afterwards and garde a path expected to survive; an empty field skips that check. For
    // example, naming Photos/Plage.jpg must leave the photo in place.
    const Cas cas[] = {
        {photo, {}, photo},                           // not the archive: kept
        {d.chemin("Photos"), {}, d.chemin("Photos")}, // a folder: kept
        {d.chemin("absent/Lumeno00.exe"), {}, {}},    // missing: nothing
        {archive, archive, {}},
    };
    for (const Cas& c : cas) {
        // The marker is rewritten every round because the call is expected to delete it each time,
        // whatever the first line named. Its second line is the downloads folder.
        ASSERT_TRUE(
            TexteFichier::ecrire(d.chemin("prog/LumenoLog5.tmp"), {c.nomme, d.chemin("Telechargements")}));
        MarqueursMiseAJour::nettoyerTelechargement(d.chemin("prog"));
        EXPECT_FALSE(QFileInfo::exists(d.chemin("prog/LumenoLog5.tmp"))) << c.nomme.toStdString();
        if (!c.attendu.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(c.attendu));
        }
        if (!c.garde.isEmpty()) {
            EXPECT_TRUE(QFileInfo::exists(c.garde)) << c.garde.toStdString();
        }
    }
}

TEST(StartupMarqueurs, NewUtilityReplacesTheOldOneThroughATemporaryName) {
    DossierTest d;
    d.fichier("LumenoMaj", "ancien");
    // With only the old utility present and no LumenoMajExe.tmp, the call must report Manquant and
    // leave the old content as it was.
    EXPECT_EQ(MarqueursMiseAJour::remplacerUtilitaire(d.chemin()),
              MarqueursMiseAJour::Remplacement::Manquant);
    EXPECT_EQ(contenu(d.chemin("LumenoMaj")), "ancien");

    d.fichier("LumenoMajExe.tmp", "nouveau");
    EXPECT_EQ(MarqueursMiseAJour::remplacerUtilitaire(d.chemin()), MarqueursMiseAJour::Remplacement::Fait);
    EXPECT_EQ(contenu(d.chemin("LumenoMaj")), "nouveau");
    EXPECT_TRUE(QFileInfo(d.chemin("LumenoMaj")).isExecutable());
    // The source stays until the next state deletes it; no temporary file is left.
    EXPECT_TRUE(QFileInfo::exists(d.chemin("LumenoMajExe.tmp")));
    // LumenoMaj.nouveau is the temporary name, and it must not remain after a successful
    // replacement.
    EXPECT_FALSE(QFileInfo::exists(d.chemin("LumenoMaj.nouveau")));
}

// Where a cut update stood, from its markers and its log; a log older than the request is an earlier
// update's and says nothing of this one.
TEST(StartupMarqueurs, TheSituationOfAnUpdateComesFromItsMarkersAndItsLog) {
    using MarqueursMiseAJour::Etat;
    const QString debut = "Début de la mise à jour grâce au logiciel de Mise à jour : V5.5";
    const QString fin1 = "Copie de a vers b et lancement de Lumeno en phase intermédiaire.";
    const QString fin2 = "Fin de la mise à jour grâce au logiciel de Mise à jour : V6.0";
    struct Cas {
        const char* nom;
        bool demande;
        QStringList journal;
        bool journalAncien;
        Etat attendu;
    };
    // The request marker alone, or a log older than it, gives Phase1Interrompue. fin1 without fin2
    // counts as Terminee, and a phase 2 source line after fin1 gives Phase2Interrompue. Trailing
    // lines after fin2 ("---" and " ") leave Terminee unchanged.
    const Cas cas[] = {
        {"rien", false, {debut, fin1, fin2}, false, Etat::Aucune},
        {"demande sans journal", true, {}, false, Etat::Phase1Interrompue},
        {"journal d'une mise à jour précédente", true, {debut, fin1, fin2}, true, Etat::Phase1Interrompue},
        {"phase 1 commencée", true, {debut, "La source est : /s"}, false, Etat::Phase1Interrompue},
        {"phase 1 finie sans relais", true, {debut, fin1}, false, Etat::Terminee},
        {"phase 2 commencée",
         true,
         {debut, fin1, "La source en phase 2 est : /x"},
         false,
         Etat::Phase2Interrompue},
        {"phase 2 finie", true, {debut, fin1, fin2, "---", " "}, false, Etat::Terminee},
    };
    for (const Cas& c : cas) {
        DossierTest d;
        const QString prog = d.dossier("prog");
        // The request comes first, then LumenoMaj's log.
        if (c.demande)
            d.fichier("prog/LumenoLog1.tmp", "/s\r\n");
        if (!c.journal.isEmpty()) {
            ASSERT_TRUE(TexteFichier::ecrire(prog + "/Lumeno.Log", c.journal));
        }
        // The log's modification time is moved to 60 seconds before now, so it predates the
        // request file written just above.
        if (c.journalAncien) {
            QFile f(prog + "/Lumeno.Log");
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
        }
        EXPECT_EQ(MarqueursMiseAJour::situation(prog).etat, c.attendu) << c.nom;
    }
    // Any marker that is not a regular file, while an update is in progress.
    for (const char* nom : {"LumenoLog1.tmp", "LumenoLog2.tmp", "LumenoLog3.tmp", "LumenoLog4.tmp",
                            "LumenoLog5.tmp", "LumenoMajExe.tmp"}) {
        DossierTest d;
        const QString prog = d.dossier("prog");
        // LumenoLog1.tmp is the request itself. For every other name a request is written first so
        // that an update is in progress. The marker is then made a folder, and the reported marker
        // must be that exact path.
        if (QString(nom) != "LumenoLog1.tmp")
            d.fichier("prog/LumenoLog1.tmp", "/s\r\n");
        d.dossier(QString("prog/") + nom);
        const MarqueursMiseAJour::Situation s = MarqueursMiseAJour::situation(prog);
        EXPECT_EQ(s.etat, Etat::MarqueurInvalide) << nom;
        EXPECT_EQ(s.marqueur, prog + "/" + nom);
    }
}

// Only the update's own leftovers go, by their names in their places.
TEST(StartupMarqueurs, LeftoversOfACutUpdateAreRemovedByName) {
    DossierTest d;
    const QStringList restes = {
        d.fichier("prog/Lumeno.maj-copie", "x"),
        d.fichier("prog/LumenoMaj.nouveau", "x"),
        d.fichier("prog/Lumeno1.mdb.copie", "x"),
        d.fichier("config/Lumeno.scr.maj-copie", "x"),
        d.fichier("Telechargements/Lumeno00.zip.part", "x"),
        d.dossier("cache/Lumeno-maj-a1b2c3"),
    };
    // This makes the matching cache folder non-empty. cache/autre/Lumeno in gardes shows that only
    // the update's own folder name is removed.
    d.fichier("cache/Lumeno-maj-a1b2c3/Lumeno", "x");
    // These names sit close to the leftovers but must stay: the .mdb without .copie, a .copie file
    // not named Lumeno, and the finished .zip without .part.
    const QStringList gardes = {
        d.fichier("prog/Lumeno1.mdb", "x"),
        d.fichier("prog/notes.copie", "x"),
        d.fichier("Telechargements/Lumeno00.zip", "x"),
        d.fichier("cache/autre/Lumeno", "x"),
    };
    // The four roots are the program, configuration, cache and downloads folders. Only the
    // returned list's size is compared with restes, not its entries.
    const QStringList enleves = MarqueursMiseAJour::nettoyerRestes(
        d.chemin("prog"), d.chemin("config"), d.chemin("cache"), d.chemin("Telechargements"));
    EXPECT_EQ(enleves.size(), restes.size()) << enleves.join(", ").toStdString();
    for (const QString& r : restes)
        EXPECT_FALSE(QFileInfo::exists(r)) << r.toStdString();
    for (const QString& g : gardes)
        EXPECT_TRUE(QFileInfo::exists(g)) << g.toStdString();
}

} // namespace
