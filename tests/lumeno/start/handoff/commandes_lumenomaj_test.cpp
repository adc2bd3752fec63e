/*
 * Checks the handoff to LumenoMaj. Each launcher writes LumenoMaj.ini in the given program folder
 * and then asks the recording launcher to start LumenoMaj there. Banc bundles a fresh test folder
 * with the launcher and message-box recording scopes, so each case starts with no recorded starts
 * or messages. The tests cover the exact command bytes, the silent or explained refusal of jobs
 * without a JPEG photo, write and launch failures, and names holding control characters that must
 * never reach the file.
 */
#include "BoiteEnregistreuse.h"
#include "CommandesLumenoMaj.h"
#include "DossierTest.h"
#include "LanceurEnregistreur.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace CommandesLumenoMaj;

namespace {

// Returns "(absent)" when the file cannot be opened, so a missing command file can be told apart
// from an empty one.
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

struct Banc {
    DossierTest dossier;
    LanceurEnregistreur::Portee lanceur;
    BoiteEnregistreuse::Portee boite;
    QByteArray commande() { return contenu(dossier.chemin("LumenoMaj.ini")); }
};

} // namespace

// These bytes are the ones LumenoMaj's own tests read back.
TEST(LumenoHandoffCommandes, EachCommandIsWrittenExactlyAndStartsLumenoMajInTheProgramFolder) {
    struct Cas {
        const char* nom;
        std::function<Resultat(const QString&)> ecrire;
        QByteArray attendu;
    };
    // Each case pairs a launcher call with the exact bytes expected in LumenoMaj.ini, using CRLF
    // line ends throughout.
    const Cas cas[] = {
        {"propriétés",
         [](const QString& p) {
             // The folder is passed without a final slash and the expected line adds one. An empty
             // format is written as AAAA-MM.
             return lancerExif(p, ModeExif::LecturePhoto, "/photos/2004 Été", "2004-06-Mer.JPG", "");
         },
         "Exif\r\nLecturePhoto\r\n/photos/2004 \xC9t\xE9/\r\n2004-06-Mer.JPG\r\nAAAA-MM\r\n"},
        {"renommage",
         [](const QString& p) {
             // A folder that already ends in a slash gets no second slash, and a given format such
             // as AAAAMMJJ is written as passed.
             return lancerExif(p, ModeExif::DateExif, "/photos/", "IMG_0001.jpeg", "AAAAMMJJ");
         },
         "Exif\r\nDateExif\r\n/photos/\r\nIMG_0001.jpeg\r\nAAAAMMJJ\r\n"},
        {"remplissage",
         [](const QString& p) {
             // EcrireDossier writes the photo name without its last extension:
             // 2004-06-Mer.Nice.jpg becomes 2004-06-Mer.Nice.
             return lancerExif(p, ModeExif::EcrireDossier, "/photos/2004", "2004-06-Mer.Nice.jpg", "AAAA-MM");
         },
         "Exif\r\nEcrireDossier\r\n/photos/2004/\r\n2004-06-Mer.Nice\r\nAAAA-MM\r\n"},
        {"remplissage sans photo affichée",
         [](const QString& p) { return lancerExif(p, ModeExif::EcrireDossier, "/photos/2004/", "", ""); },
         "Exif\r\nEcrireDossier\r\n/photos/2004/\r\n\r\nAAAA-MM\r\n"},
        {"nom hors Windows-1252",
         [](const QString& p) { return lancerExif(p, ModeExif::LecturePhoto, "/photos/東京", "夜.jpg", ""); },
         "\xEF\xBB\xBF" +
             QStringLiteral("Exif\r\nLecturePhoto\r\n/photos/東京/\r\n夜.jpg\r\nAAAA-MM\r\n").toUtf8()},
        {"liste PHP", [](const QString& p) { return lancerMajPhp(p, "/srv/www/photos"); },
         "MajPHP-/srv/www/photos\r\n"},
        {"liste PHP sans dossier", [](const QString& p) { return lancerMajPhp(p, ""); }, "MajPHP-\r\n"},
        {"registre", [](const QString& p) { return lancerRegedit(p); }, "Regedit\r\n"},
    };
    for (const Cas& c : cas) {
        Banc banc;
        // Seeding the file with an old command shows that the new command replaces the whole file
        // rather than being appended to it.
        banc.dossier.fichier("LumenoMaj.ini", "ancienne commande\r\n");
        EXPECT_EQ(c.ecrire(banc.dossier.chemin()), Resultat::Lance) << c.nom;
        EXPECT_EQ(banc.commande(), c.attendu) << c.nom;
        // A successful job starts the program LumenoMaj exactly once, with no arguments, in the
        // program folder.
        ASSERT_EQ(banc.lanceur->demarrages.size(), 1) << c.nom;
        EXPECT_EQ(banc.lanceur->demarrages[0].programme, banc.dossier.chemin("LumenoMaj")) << c.nom;
        EXPECT_TRUE(banc.lanceur->demarrages[0].arguments.isEmpty()) << c.nom;
        EXPECT_EQ(banc.lanceur->demarrages[0].dossierTravail, banc.dossier.chemin()) << c.nom;
        EXPECT_TRUE(banc.boite->messages.isEmpty()) << c.nom;
    }
}

// An empty photo name is refused without a message. A name that is not a JPEG is refused with one
// Information box titled Lumeno, and no command file is written and nothing is started.
TEST(LumenoHandoffCommandes, PhotoJobsNeedAJpegPhoto) {
    Banc banc;
    EXPECT_EQ(lancerExif(banc.dossier.chemin(), ModeExif::LecturePhoto, "/photos/", "", ""),
              Resultat::Refuse);
    EXPECT_EQ(lancerExif(banc.dossier.chemin(), ModeExif::DateExif, "/photos/", "", ""), Resultat::Refuse);
    EXPECT_TRUE(banc.boite->messages.isEmpty()); // no photo on display: nothing happens

    EXPECT_EQ(lancerExif(banc.dossier.chemin(), ModeExif::LecturePhoto, "/photos/", "Plage.png", ""),
              Resultat::Refuse);
    ASSERT_EQ(banc.boite->messages.size(), 1);
    EXPECT_EQ(banc.boite->messages[0].icone, Boite::Icone::Information);
    EXPECT_EQ(banc.boite->messages[0].titre, "Lumeno");
    EXPECT_TRUE(banc.boite->messages[0].texte.contains("Plage.png n'est pas une photo JPEG"));
    // "(absent)" proves that no command file was created for the refused job.
    EXPECT_EQ(banc.commande(), "(absent)");
    EXPECT_TRUE(banc.lanceur->demarrages.isEmpty());
}

TEST(LumenoHandoffCommandes, FailuresAreToldWithTheirMessages) {
    struct Cas {
        const char* nom;
        std::function<Resultat(const QString&)> lancer;
        bool ecritureImpossible;
        Resultat attendu;
        const char* titre;
        const char* texte;
    };
    const auto exif = [](const QString& p) {
        return lancerExif(p, ModeExif::LecturePhoto, "/p/", "a.jpg", "");
    };
    const auto php = [](const QString& p) { return lancerMajPhp(p, "/srv"); };
    const Cas cas[] = {
        {"Exif, lancement", exif, false, Resultat::EchecLancement, "Lumeno",
         "Le logiciel Exif IPTC LumenoMaj.exe n'est pas opérationnel."},
        {"PHP, lancement", php, false, Resultat::EchecLancement, "Lumeno",
         "Le logiciel de reboot (LumenoMaj.exe) n'est pas opérationnel."},
        {"PHP, écriture", php, true, Resultat::EchecEcriture, "Erreur",
         "Plantage au lancement de la modification du fichier PHP My Base ! Pourquoi ?"},
        {"Exif, écriture", exif, true, Resultat::EchecEcriture, "Erreur",
         "Plantage à l'écriture du fichier "},
    };
    for (const Cas& c : cas) {
        Banc banc;
        // Every case makes the launcher report failure, so the non-write cases reach the
        // launch-failure message.
        banc.lanceur->reussite = false;
        // Only the write-failure cases put a folder at the ini path. In the others the write
        // succeeds and the failed start decides the result.
        if (c.ecritureImpossible)
            banc.dossier.dossier("LumenoMaj.ini"); // a folder in the way of the file
        EXPECT_EQ(c.lancer(banc.dossier.chemin()), c.attendu) << c.nom;
        ASSERT_EQ(banc.boite->messages.size(), 1) << c.nom;
        EXPECT_EQ(banc.boite->messages[0].icone, Boite::Icone::Information) << c.nom;
        EXPECT_EQ(banc.boite->messages[0].titre, c.titre) << c.nom;
        // Only the start of the text is compared, so a message may carry more after the expected
        // prefix.
        EXPECT_TRUE(banc.boite->messages[0].texte.startsWith(QString::fromUtf8(c.texte))) << c.nom;
        // A command that could not be written never starts LumenoMaj.
        EXPECT_EQ(banc.lanceur->demarrages.size(), c.ecritureImpossible ? 0 : 1) << c.nom;
    }
    // The caller quits after a job was handed off, even if the start failed, but stays when the
    // command could not be written.
    EXPECT_TRUE(doitQuitter(Resultat::Lance));
    EXPECT_TRUE(doitQuitter(Resultat::EchecLancement));
    EXPECT_FALSE(doitQuitter(Resultat::EchecEcriture));
}

// A photo in "Vacances⏎Ete" would give a command whose folder line is ".../Vacances" and whose next
// line is "Ete/": LumenoMaj would fill the photos of the sibling folder. The job is refused before
// the command file is written, naming the folder.
TEST(LumenoHandoffCommandes, ANameWithALineBreakNeverReachesTheCommandFile) {
    struct Cas {
        const char* nom;
        std::function<Resultat(const QString&)> lancer;
        QString message;
    };
    const Cas cas[] = {
        {"dossier",
         [](const QString& p) {
             // The folder name holds a line feed, which would split the folder line of the command
             // in two.
             return lancerExif(p, ModeExif::EcrireDossier, "/photos/Vacances\nEte", "2004-06-Mer.jpg", "");
         },
         "Le traitement est refusé : nom de dossier avec un saut de ligne : /photos/Vacances⏎Ete. "
         "Renommez-le "
         "d'abord."},
        {"photo",
         [](const QString& p) {
             // A carriage return in the file name is refused the same way. The message shows the
             // break as ⏎.
             return lancerExif(p, ModeExif::LecturePhoto, "/photos/", "Plage\r.jpg", "");
         },
         "Le traitement est refusé : nom de fichier avec un saut de ligne : Plage⏎.jpg. Renommez-le "
         "d'abord."},
        {"tabulation", [](const QString& p) { return lancerMajPhp(p, "/srv/www/a\tb"); },
         "Le traitement est refusé : nom de dossier avec un caractère de contrôle : /srv/www/a␉b. "
         "Renommez-le "
         "d'abord."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc banc;
        // The file starts with a valid command, so a refused job must leave these exact bytes in
        // place.
        banc.dossier.fichier("LumenoMaj.ini", "Regedit\r\n");
        EXPECT_EQ(c.lancer(banc.dossier.chemin()), Resultat::Refuse);
        EXPECT_EQ(banc.commande(), "Regedit\r\n");
        EXPECT_TRUE(banc.lanceur->demarrages.isEmpty());
        ASSERT_EQ(banc.boite->messages.size(), 1);
        // A tab is reported as a control character and shown as ␉, and the text is compared in
        // full.
        EXPECT_EQ(banc.boite->messages[0].texte, c.message);
    }
}
