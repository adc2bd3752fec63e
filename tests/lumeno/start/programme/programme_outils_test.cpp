/*
 * Drives the Lumeno program end to end through its ProgrammeLumeno harness. Each test builds a
 * catalogue on disk and starts the main window, then picks menu entries or clicks named widgets.
 * It then checks the files on disk, the catalogue database and the message boxes the harness
 * records. Most renaming tools take the same path: the menu entry, questions answered from
 * SaisieEnregistreuse's queued replies, the plan window accepted with a button, then a scan. The
 * order matters: demarrer comes before any menu choice, the plan is accepted before files are
 * checked, and the scan must end before the database is read.
 */
#include "ActionsPhotoAffichee.h"
#include "CheminMiniature.h"
#include "EcranAide.h"
#include "EcranConfig.h"
#include "EcritureReglages.h"
#include "FabriqueMiniature.h"
#include "FenetrePrincipale.h"
#include "JournalRenommage.h"
#include "ListeDossiers.h"
#include "MarcheCatalogue.h"
#include "ProgrammeLumeno.h"
#include "RaccordFenetre.h"
#include "SaisieEnregistreuse.h"
#include "Sqlite.h"
#include "TexteAide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Lists regular files only, sorted by name, so results compare directly with ordered QStringList
// literals. Subfolders are left out: "Photos/Anciens" lists "café.jpg" but not "Été".
QStringList fichiers(ProgrammeLumeno& p, const QString& dossier = "Photos/Vacances") {
    return QDir(p.chemin(dossier)).entryList(QDir::Files, QDir::Name);
}

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    // A file that cannot be opened reads as "<absent>", so a content check against it fails with a
    // visible value instead of an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Matches by substring over every recorded box, so "sont renommé(es)" also matches a summary left
// over from an earlier tool unless the messages were cleared first.
bool boite(ProgrammeLumeno& p, const QString& morceau) {
    for (const Boite::Message& m : p.boites().messages)
        if (m.texte.contains(morceau))
            return true;
    return false;
}

ElementVisu affiche(ProgrammeLumeno& p) {
    // The findChild result is used without a null check, so this needs the main window to hold a
    // RaccordFenetre child.
    return p.fenetre().findChild<RaccordFenetre*>()->moteur().visu;
}

// The plan window of a bulk renaming, waiting for its answer.
QWidget* fenetrePlan(ProgrammeLumeno& p) {
    QWidget* w = p.trouver("FenetrePlan");
    // A plan window that exists but is hidden counts as absent, so once a button closes it the
    // helper gives null again.
    return w && w->isVisible() ? w : nullptr;
}

// The plan shown, then accepted with one of its buttons.
bool accepterPlan(ProgrammeLumeno& p, const QString& bouton = "PlanRenommer") {
    // The && stops at a timed-out wait, so no click is made on a plan that never showed. Passing
    // "PlanAnnuler" cancels instead of accepting.
    return ProgrammeLumeno::attendre([&] { return fenetrePlan(p) != nullptr; }) && p.cliquer(bouton);
}

// Started on its catalogue, the first photo on screen.
void demarrerSurUnePhoto(ProgrammeLumeno& p) {
    p.demarrer();
    // One tick moves the slideshow on. The wait then holds until a photo name is displayed, so
    // later reads of affiche(p) see a photo. An ASSERT failing here returns from this helper only,
    // not from the calling test.
    p.tick();
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return !affiche(p).VisuPhotoNom.isEmpty(); }));
}

} // namespace

TEST(ProgrammeOutils, CommentaireEcritRelouEtSupprime) {
    ProgrammeLumeno p;
    p.catalogue();
    demarrerSurUnePhoto(p);
    const ElementVisu v = affiche(p);
    // The comment file sits beside its photo, with the same base name and the extension ".TXR",
    // for example ".../Vacances/Plage.TXR".
    const QString commentaire = v.VisuPhotoRep + "/" + v.VisuPhotoNom + ".TXR";

    ASSERT_TRUE(p.choisirMenu("DebutAjoutTexte"));
    ASSERT_TRUE(p.trouver("Frame4")->isVisible());
    EXPECT_TRUE(p.trouver<QLabel>("AjoutTexteMessage2")->text().contains("Création"));
    EXPECT_FALSE(p.fenetre().controles().Timer1->isActive()) << "the slideshow pauses";
    // The text mixes a comma, double quotes, an accented letter, a character outside the basic
    // plane and a bare \n line break.
    p.trouver<QPlainTextEdit>("AjoutTexte")->setPlainText(QString::fromUtf8("Plage, vagues\n\"Cité\" 🌊"));
    ASSERT_TRUE(p.cliquer("AjoutTexteValider"));
    EXPECT_FALSE(p.trouver("Frame4")->isVisible());
    // The expected bytes show a UTF-8 byte order mark first and every line, the last one included,
    // ending in \r\n.
    EXPECT_EQ(lire(commentaire),
              QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Plage, vagues\r\n\"Cité\" 🌊\r\n").toUtf8());

    // Opened again: the same lines, commas and quotes kept.
    ASSERT_TRUE(p.choisirMenu("DebutAjoutTexte"));
    // Read back, the \r\n become \n again and the final line end is dropped, so the editor shows
    // exactly what was typed.
    EXPECT_EQ(p.trouver<QPlainTextEdit>("AjoutTexte")->toPlainText(),
              QString::fromUtf8("Plage, vagues\n\"Cité\" 🌊"));
    EXPECT_TRUE(p.trouver<QLabel>("AjoutTexteMessage2")->text().contains("Modification"));
    ASSERT_TRUE(p.cliquer("AjoutTexteAnnuler"));
    // Cancelling the editor leaves the file on disk as it was.
    EXPECT_TRUE(QFile::exists(commentaire));

    ASSERT_TRUE(p.choisirMenu("DebutAjoutTexte"));
    // Deleting from the editor removes the file, and the status message confirms it.
    ASSERT_TRUE(p.cliquer("AjoutTexteSupprimer"));
    EXPECT_FALSE(QFile::exists(commentaire));
    EXPECT_EQ(p.message(), "Commentaire supprimé.");
}

TEST(ProgrammeOutils, CommentaireVuCommeDiapositiveTexteApresLeScan) {
    ProgrammeLumeno p;
    p.catalogue({{"Plage", 2010, 7, Qt::blue}});
    // The comment file has the photo's base name, so the scan links it to Plage.jpg.
    p.fichier("Photos/Vacances/Plage.TXR", "Une belle plage\r\n");
    // The catalogue as a scan finds the tree: the comment before its photo.
    p.demarrer();
    p.fenetre().crochets().scanCatalogue();
    // The wait accepts either an "Activation" message or a running slideshow timer, for up to
    // 10000 ms, since either means the scan has ended.
    ASSERT_TRUE(ProgrammeLumeno::attendre(
        [&] { return p.message().contains("Activation") || p.fenetre().controles().Timer1->isActive(); },
        10000));
    QLabel* texte = p.fenetre().controles().MessageTexte;
    bool vu = false;
    // The text slide need not be the first shown, so the loop ticks up to six times and stops at
    // the first tick that shows the comment.
    for (int i = 0; i < 6 && !vu; ++i) {
        p.tick();
        vu = texte->isVisible() && texte->text().contains("Une belle plage");
    }
    ASSERT_TRUE(vu) << "the comment is shown as a text slide";
    // A click on the text slide opens the editor on the comment itself.
    QTest::mouseClick(texte, Qt::LeftButton);
    ASSERT_TRUE(p.trouver("Frame4")->isVisible());
    // The editor holds the comment without the trailing \r\n of the file.
    EXPECT_EQ(p.trouver<QPlainTextEdit>("AjoutTexte")->toPlainText(), "Une belle plage");
}

TEST(ProgrammeOutils, EnleverUnMotRenommeEtRescanne) {
    ProgrammeLumeno p;
    p.catalogue();
    // This .txt file shares Plage.jpg's base name but is not in the catalogue.
    p.fichier("Photos/Vacances/Plage.txt", "commentaire\r\n");
    p.demarrer();
    SaisieEnregistreuse::Portee saisies;
    // The replies answer the two questions in order: the word to remove, "Pla", then its
    // replacement, "Mer". So "Plage" becomes "Merge".
    saisies->reponses = {QString("Pla"), QString("Mer")};
    ASSERT_TRUE(p.choisirMenu("RenommerEnleverMot"));
    ASSERT_EQ(saisies->demandes.size(), 2);
    EXPECT_EQ(saisies->demandes[0].titre, "Choix du Mot à Enlever");
    ASSERT_TRUE(accepterPlan(p));
    // The comment that the catalogue does not hold follows its photo.
    EXPECT_EQ(fichiers(p), QStringList({"Dune.jpg", "Merge.jpg", "Merge.txt", "Neige.jpg"}));
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return boite(p, "sont renommé(es)"); }, 10000));
    // The count is 2 because both files with Plage's base name were renamed: the photo and its
    // .txt.
    EXPECT_TRUE(boite(p, "2 photo(s) sont renommé(es) et, la base de données a été mise à jour."));
}

// Two new names already taken: the plan shows them first with their reason; "Renommer" waits for
// a plan without clash, "Renommer sans les conflits" renames all the others.
TEST(ProgrammeOutils, PlanAvecDeuxConflitsRenommeLesAutres) {
    ProgrammeLumeno p;
    p.catalogue();
    // These two files already hold the names that removing "e" gives Plage and Dune, so both
    // renamings clash.
    p.fichier("Photos/Vacances/Plag.jpg", "deja la");
    p.fichier("Photos/Vacances/Dun.jpg", "aussi");
    p.demarrer();
    SaisieEnregistreuse::Portee saisies;
    // An empty replacement removes the word. Only the first "e" goes: Neige becomes Nige, not Nig.
    saisies->reponses = {QString("e"), QString()};
    ASSERT_TRUE(p.choisirMenu("RenommerEnleverMot"));
    QWidget* plan = nullptr;
    // The assignment inside the lambda keeps the window, so the test can later check that the
    // button hid it.
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return (plan = fenetrePlan(p)) != nullptr; }));
    EXPECT_TRUE(
        p.trouver<QLabel>("PlanCompte")->text().startsWith("3 fichier(s) à renommer, dont 2 en conflit"));
    EXPECT_TRUE(p.trouver<QLabel>("PlanTitre")->text().contains("dans le dossier racine"));
    auto* liste = p.trouver<QTreeView>("PlanListe");
    // One row per file to rename: two clashes plus Neige.
    ASSERT_EQ(liste->model()->rowCount(), 3);
    // The clashes first, with their reason.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(liste->model()->index(i, 3).data().toString(), "un autre fichier porte déjà ce nom");
    EXPECT_EQ(liste->model()->index(2, 1).data().toString(), "Neige.jpg");
    // Columns 1 and 2 hold the old name and the new name.
    EXPECT_EQ(liste->model()->index(2, 2).data().toString(), "Nige.jpg");
    // The plain rename stays disabled while any row clashes.
    EXPECT_FALSE(p.trouver<QPushButton>("PlanRenommer")->isEnabled());
    ASSERT_TRUE(p.cliquer("PlanRenommerSansConflits"));
    EXPECT_FALSE(plan->isVisible());
    // Only Neige was renamed. The two files in the way keep their names and, as the next line
    // checks, their content.
    EXPECT_EQ(fichiers(p), QStringList({"Dun.jpg", "Dune.jpg", "Nige.jpg", "Plag.jpg", "Plage.jpg"}));
    EXPECT_EQ(lire(p.chemin("Photos/Vacances/Plag.jpg")), "deja la");
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return boite(p, "sont renommé(es)"); }, 10000));
    EXPECT_TRUE(boite(p, "1 photo(s) sont renommé(es)"));

    // Cancelled in the plan window: nothing renamed, no scan.
    p.boites().messages.clear();
    // The queued events run for a while before the next tool starts, so the earlier scan does not
    // overlap it.
    ProgrammeLumeno::laisserTourner(200);
    // "ige" replaced by "eige" would turn Nige back into Neige, but the plan is then cancelled.
    saisies->reponses = {QString("ige"), QString("eige")};
    ASSERT_TRUE(p.choisirMenu("RenommerEnleverMot"));
    ASSERT_TRUE(accepterPlan(p, "PlanAnnuler"));
    ProgrammeLumeno::laisserTourner(200);
    EXPECT_TRUE(QFile::exists(p.chemin("Photos/Vacances/Nige.jpg")));
    EXPECT_FALSE(boite(p, "sont renommé(es)"));

    // Cancel at the first question renames nothing.
    saisies->reponses = {std::nullopt};
    ASSERT_TRUE(p.choisirMenu("RenommerEnleverMot"));
    EXPECT_TRUE(p.boites().messages.isEmpty());
    EXPECT_EQ(fenetrePlan(p), nullptr);
}

TEST(ProgrammeOutils, FormatDeclareAllerEtRetour) {
    ProgrammeLumeno p;
    p.catalogue({{"2004-06-Plage", 2004, 6, Qt::blue}, {"2004-07-Port", 2004, 7, Qt::red}});
    // The declared pattern of the configuration.
    ReglagesLumeno r = ReglagesLumeno::parDefaut();
    // The settings are written before demarrer so that the program reads them at start. They hold
    // the test root and the pattern "AAAAMMxxxx", with the scan dated today.
    r.racines[0] = {p.racine(), true, true};
    r.formatPhotos1 = "AAAAMMxxxx";
    ResultatsScan s;
    s.dateScan = ProgrammeLumeno::maintenant().date();
    ASSERT_TRUE(ecrireReglages(p.dossierProgramme(), s, r));
    p.demarrer();
    ASSERT_TRUE(p.choisirMenu("RenommerNomLumenoVersSpecial"));
    EXPECT_TRUE(
        boite(p, "Ce module va renommer des photos au Format AAAA-MM dans le format déclaré : AAAAMMxxxx"));
    ASSERT_TRUE(accepterPlan(p));
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return boite(p, "sont renommé(es)"); }, 10000));
    // The scan dated them by the pattern (code 2): the tool into the dated scheme finds them.
    auto* config = p.trouver<EcranConfig>("Frame1");
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return !config->scanEnCours(); }, 10000));
    ProgrammeLumeno::laisserTourner(100);
    // The dash between year and month is dropped, so "2004-06-Plage" became "200406-Plage".
    EXPECT_EQ(fichiers(p), QStringList({"200406-Plage.jpg", "200407-Port.jpg"}));
    p.boites().messages.clear();
    // The reverse tool turns the declared pattern back into the dated scheme. It finds these files
    // only because the scan dated them by the pattern.
    ASSERT_TRUE(p.choisirMenu("RenommerNomSpecialVersLumeno"));
    ASSERT_TRUE(accepterPlan(p));
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return boite(p, "sont renommé(es)"); }, 10000));
    EXPECT_TRUE(boite(p, "2 photo(s) sont renommé(es)"));
    EXPECT_EQ(fichiers(p), QStringList({"2004-06-Plage.jpg", "2004-07-Port.jpg"}));
}

TEST(ProgrammeOutils, SynchroDeLHeure) {
    ProgrammeLumeno p;
    p.catalogue({{"2004-06-12-101500-Mariage", 2004, 6, Qt::blue}});
    // Bal was taken at 23:57:30 on the same day as Mariage. Photo.jpg carries no date in its name.
    p.fichier("Photos/Vacances/2004-06-12-235730-Bal.jpg", "x");
    p.fichier("Photos/Vacances/Photo.jpg", "x");
    demarrerSurUnePhoto(p);
    ASSERT_TRUE(p.choisirMenu("HeureRenommerDebut2"));
    ASSERT_TRUE(p.trouver("FrameHeure")->isVisible());
    auto* heure = p.trouver<QLineEdit>("ModifHeureNew");
    // The field starts with the displayed photo's time, written as HHMMSS.
    EXPECT_EQ(heure->text(), "101500");
    EXPECT_TRUE(p.trouver<QLabel>("ModifHeureLabel")->text().contains("2004-06-12-101500-Mariage"));

    // An impossible time is refused. The frame stays open and no file changes.
    heure->setText("25:61:00");
    ASSERT_TRUE(p.cliquer("ModifHeureValider"));
    EXPECT_TRUE(boite(p, "n'est pas une heure valable"));
    EXPECT_TRUE(p.trouver("FrameHeure")->isVisible());
    EXPECT_EQ(fichiers(p),
              QStringList({"2004-06-12-101500-Mariage.jpg", "2004-06-12-235730-Bal.jpg", "Photo.jpg"}));

    // The new time, 10:20:00, is five minutes after 10:15:00, and every dated file moves by that
    // shift. So Bal goes from 23:57:30 to 00:02:30 the next day, which is why its name changes to
    // 2004-06-13.
    heure->setText("102000");
    ASSERT_TRUE(p.cliquer("ModifHeureValider"));
    ASSERT_TRUE(accepterPlan(p));
    EXPECT_FALSE(p.trouver("FrameHeure")->isVisible());
    EXPECT_EQ(fichiers(p),
              QStringList({"2004-06-12-102000-Mariage.jpg", "2004-06-13-000230-Bal.jpg", "Photo.jpg"}));
    // The undated Photo.jpg counts in the total of 3 but is not modified.
    EXPECT_TRUE(boite(p, "Nombre de photos modifiées : 2 sur un total de 3"));
}

TEST(ProgrammeOutils, RenommerLaPhotoAffichee) {
    ProgrammeLumeno p;
    p.catalogue({{"Plage", 2010, 7, Qt::blue}});
    demarrerSurUnePhoto(p);
    ASSERT_TRUE(p.choisirMenu("RenommerPhoto2"));
    auto* nom = p.trouver<QLineEdit>("RenommerNom");
    // The field starts with the base name, without its extension.
    EXPECT_EQ(nom->text(), "Plage");
    nom->setText("2010-07-Plage");
    ASSERT_TRUE(p.cliquer("RenommerValider"));
    // Right after validation both names are on disk. The old one goes only at the next deferred
    // tick, as the last line shows.
    EXPECT_EQ(fichiers(p), QStringList({"2010-07-Plage.jpg", "Plage.jpg"}));
    // The bottom message asks for a catalogue update, because the rename alone does not change the
    // database.
    EXPECT_EQ(p.messageBas(), "Mise à jour BdD obligatoire : Aller dans Config");
    p.tickDiffere();
    EXPECT_EQ(fichiers(p), QStringList({"2010-07-Plage.jpg"}));
}

TEST(ProgrammeOutils, RotationSansPerteEtReaffichage) {
    ProgrammeLumeno p;
    p.catalogue({{"Plage", 2010, 7, Qt::blue}});
    demarrerSurUnePhoto(p);
    const QString photo = p.chemin("Photos/Vacances/Plage.jpg");
    const QSize avant = QImage(photo).size();
    ASSERT_TRUE(p.choisirMenu("IrfanviewRotationR"));
    EXPECT_EQ(p.message(), "Rotation de la photo.");
    p.tickDiffere(); // the turn
    p.tickDiffere(); // the redisplay
    // A quarter turn swaps width and height.
    EXPECT_EQ(QImage(photo).size(), avant.transposed());
    EXPECT_EQ(p.message(), "Enregistrement de la photo.");
    ASSERT_TRUE(p.choisirMenu("IrfanviewRotationL"));
    p.tickDiffere();
    p.tickDiffere();
    // Turning left undoes the right turn, giving back the starting size.
    EXPECT_EQ(QImage(photo).size(), avant);

    // A file that is not a JPEG whatever its name is left as it was.
    QFile::remove(photo);
    // The name ends in .jpg, but the content is not an image.
    p.fichier("Photos/Vacances/Plage.jpg", "pas une photo");
    ASSERT_TRUE(p.choisirMenu("IrfanviewRotationR"));
    p.tickDiffere();
    // The file's bytes are untouched, and a box says the photo was not turned.
    EXPECT_EQ(lire(photo), "pas une photo");
    EXPECT_TRUE(boite(p, "n'a pas été tournée"));
}

TEST(ProgrammeOutils, SupprimerLaPhotoApresConfirmation) {
    ProgrammeLumeno p;
    p.catalogue({{"Plage", 2010, 7, Qt::blue}});
    demarrerSurUnePhoto(p);
    // The queued reply cancels the first confirmation, so the photo stays. The second time the
    // queue is empty, and the deletion goes ahead, as the empty folder shows.
    p.boites().reponses = {Boite::Reponse::Annuler};
    ASSERT_TRUE(p.choisirMenu("Supprimer2"));
    EXPECT_EQ(fichiers(p), QStringList({"Plage.jpg"}));
    ASSERT_TRUE(p.choisirMenu("Supprimer2"));
    EXPECT_TRUE(boite(p, "Confirmer la suppression de la Photo : Plage"));
    EXPECT_TRUE(fichiers(p).isEmpty());
    EXPECT_EQ(p.message(), "La Photo est Supprimée.");
}

TEST(ProgrammeOutils, MiniatureLaOuLAlbumLaCherche) {
    ProgrammeLumeno p;
    p.catalogue({{"Plage", 2010, 7, Qt::blue}});
    demarrerSurUnePhoto(p);
    RaccordFenetre* r = p.fenetre().findChild<RaccordFenetre*>();
    // The thumbnail hook must be set. The test then calls it directly with the displayed element.
    ASSERT_TRUE(r->moteur().crochets.miniatures.creerMiniature);
    r->moteur().crochets.miniatures.creerMiniature(affiche(p));
    // Thumbnails are made in the background, so the test waits for that work before reading the
    // file.
    FabriqueMiniature::attendre();
    const QString m = CheminMiniature::chemin(p.racine(), p.chemin("Photos/Vacances"), "Plage", "jpg");
    // The thumbnail path is derived from the root, the folder, the base name and the extension.
    // The thumbnail comes out 100 pixels wide.
    EXPECT_EQ(QImage(m).width(), 100);
}

TEST(ProgrammeOutils, NomsPourLeWeb) {
    ProgrammeLumeno p;
    p.catalogue({{"Plage", 2010, 7, Qt::blue}});
    // Both the folder name and the file name hold accents, and the file name has spaces.
    p.fichier("Photos/Noël/Noël à Paris.jpg", "x");
    p.demarrer();
    ASSERT_TRUE(p.choisirMenu("Php_AccentConfig"));
    ASSERT_TRUE(p.trouver("Frame5_Php")->isVisible());
    ASSERT_TRUE(p.cliquer("Php_Valider"));
    ASSERT_TRUE(accepterPlan(p));
    // Accents are dropped and spaces become underscores: "Noël à Paris" becomes "Noel_a_Paris".
    // The folder keeps its name, since the listing still finds it as "Photos/Noël".
    EXPECT_EQ(fichiers(p, "Photos/Noël"), QStringList({"Noel_a_Paris.jpg"}));
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return boite(p, "1 photo(s) sont renommé(es)"); }, 10000));
}

TEST(ProgrammeOutils, ImpressionEtTravauxConfiesALumenoMaj) {
    ProgrammeLumeno p;
    p.catalogue({{"Plage", 2010, 7, Qt::blue}});
    demarrerSurUnePhoto(p);
    auto* actions = p.fenetre().findChild<ActionsPhotoAffichee*>();
    ASSERT_NE(actions, nullptr);
    const QString pdf = p.chemin("photo.pdf");
    // The printer choice is replaced: output goes to a PDF file and the print callback runs at
    // once, so no dialog opens.
    actions->choisirImprimante = [&](QPrinter& imprimante, std::function<void()> imprimer) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(pdf);
        imprimer();
    };
    ASSERT_TRUE(p.choisirMenu("ImpressionWord2"));
    EXPECT_TRUE(lire(pdf).startsWith("%PDF"));
    EXPECT_EQ(p.messageBas(), "Photo envoyée à l'impression.");

    ASSERT_TRUE(p.choisirMenu("Proprietes2"));
    // Properties starts the external LumenoMaj program through the recording launcher. It also
    // writes LumenoMaj.ini asking for "LecturePhoto".
    ASSERT_FALSE(p.lanceur().demarrages.isEmpty());
    EXPECT_TRUE(p.lanceur().demarrages.last().programme.endsWith("LumenoMaj"));
    EXPECT_TRUE(lire(p.dossierProgramme() + "/LumenoMaj.ini").contains("LecturePhoto"));
    ASSERT_TRUE(p.choisirMenu("DebutIptc22"));
    // The IPTC entry rewrites the same ini file with "EcrireDossier".
    EXPECT_TRUE(lire(p.dossierProgramme() + "/LumenoMaj.ini").contains("EcrireDossier"));
}

// A camera's files dated by their modification time, renamed from the help screen in its renaming
// mode: the folder is the one of the explorer panel, the word is typed in the word box.
TEST(ProgrammeOutils, RenommerSuivantLaDateDesFichiersSurLEcranAide) {
    ProgrammeLumeno p;
    p.catalogue();
    const QString appareil = p.chemin("Photos/Appareil");
    // An ASSERT failing in this lambda returns from the lambda only. The file is opened read-write
    // because setFileTime needs an open file.
    const auto dater = [](const QString& chemin, const QDateTime& quand) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(quand, QFileDevice::FileModificationTime));
    };
    dater(p.fichier("Photos/Appareil/IMG_1140.jpg", "photo"),
          QDateTime(QDate(2004, 6, 25), QTime(14, 5, 33)));
    dater(p.fichier("Photos/Appareil/MVI_0002.avi", "video"), QDateTime(QDate(2004, 6, 25), QTime(14, 7, 0)));
    // Started as a desktop launcher starts it: from the home folder, documents beside it.
    const QString maison = QFileInfo(p.fichier("Maison/Lettre.odt", "lettre")).absolutePath();
    // Members are set before the constructor body runs, so the old current folder and HOME are
    // saved before they change. The destructor restores both when the test ends, even after a
    // failed ASSERT.
    struct DepuisLaMaison {
        QString courant = QDir::currentPath();
        QByteArray home = qgetenv("HOME");
        explicit DepuisLaMaison(const QString& m) {
            qputenv("HOME", QFile::encodeName(m));
            QDir::setCurrent(m);
        }
        ~DepuisLaMaison() {
            qputenv("HOME", home);
            QDir::setCurrent(courant);
        }
    } depuisLaMaison(maison);
    p.demarrer();
    auto* aide = p.trouver<EcranAide>("Frame6");
    ASSERT_NE(aide, nullptr);
    // Explorer closed: the first root, never the folder the program runs from.
    ASSERT_TRUE(p.choisirMenu("RenommerDateCreation"));
    // With the explorer closed, the folder list starts at the first root.
    EXPECT_EQ(aide->findChild<ListeDossiers*>("Dir5")->chemin(), p.racine());
    EXPECT_NE(aide->findChild<ListeDossiers*>("Dir5")->chemin(), maison);
    ASSERT_TRUE(p.cliquer("AideAnnuler"));
    // The explorer open on the camera's folder: that folder.
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    // pointerExplorateur opens the explorer panel on the camera's folder, which the tool then
    // uses.
    p.fenetre().crochets().pointerExplorateur(appareil);
    ASSERT_TRUE(p.trouver("File4")->isVisible());
    // A missing child counts as hidden.
    const auto visible = [aide](const char* nom) {
        auto* w = aide->findChild<QWidget*>(nom);
        return w && w->isVisible();
    };

    // Cancelled first: nothing is renamed.
    ASSERT_TRUE(p.choisirMenu("RenommerDateCreation"));
    ASSERT_TRUE(aide->isVisible());
    EXPECT_EQ(aide->mode(), ModeAide::RenommerDateCreation);
    EXPECT_EQ(aide->title(), "Renommer tous les fichiers d'un dossier suivant la Date du fichier");
    EXPECT_TRUE(aide->Aide->toPlainText().startsWith(
        "Le but de cette partie est de renommer tous les fichiers d'un SEUL dossier suivant la date"));
    EXPECT_TRUE(aide->Aide->toPlainText().contains(
        "Pour des raisons de sécurité (pour ne pas renommer toute une arborescence), cette fonctionalité est "
        "limitée à un seul dossier à la fois.\n\n"));
    EXPECT_EQ(aide->findChild<ListeDossiers*>("Dir5")->chemin(), appareil);
    // Both the photo and the video are listed, so the tool handles more than images.
    EXPECT_EQ(aide->findChild<QListWidget*>("File5")->count(), 2);
    // In this mode the word box and its label show, and the counter controls stay hidden.
    for (const char* nom : {"Dir5", "File5", "AideAjoutTexte", "AideLabel2", "AideValider", "AideAnnuler"})
        EXPECT_TRUE(visible(nom)) << nom;
    for (const char* nom :
         {"AideCompteurCheck", "AideAjoutCompteurDebut", "AideAjoutCompteurPas", "LabelAideCompteur2"})
        EXPECT_FALSE(visible(nom)) << nom;
    EXPECT_EQ(aide->AideLabel2->text(), "Mot");
    ASSERT_TRUE(p.cliquer("AideAnnuler"));
    EXPECT_FALSE(aide->isVisible());
    EXPECT_EQ(fichiers(p, "Photos/Appareil"), QStringList({"IMG_1140.jpg", "MVI_0002.avi"}));
    EXPECT_TRUE(p.boites().messages.isEmpty());

    ASSERT_TRUE(p.choisirMenu("RenommerDateCreation"));
    aide->findChild<QLineEdit*>("AideAjoutTexte")->setText("Plage");
    // The status line is set to "avant" so the test can check below that the tool clears it.
    p.fenetre().controles().Message->setText("avant");
    ASSERT_TRUE(p.cliquer("AideValider"));
    ASSERT_TRUE(accepterPlan(p));
    EXPECT_FALSE(aide->isVisible());
    EXPECT_EQ(aide->mode(), ModeAide::Aucun);
    EXPECT_EQ(fichiers(p, "Photos/Appareil"),
              QStringList({"2004-06-25-140533-Plage-IMG_1140.jpg", "2004-06-25-140700-Plage-MVI_0002.avi"}));
    // Nothing is written in the home folder, which is also the current folder.
    EXPECT_EQ(QDir(maison).entryList(QDir::Files), QStringList({"Lettre.odt"}));
    ASSERT_EQ(p.boites().messages.size(), 1);
    EXPECT_EQ(p.boites().messages[0].titre, "Content ?");
    // A single box, titled "Content ?", sums up: 2 files seen, 2 renamed.
    EXPECT_TRUE(p.boites().messages[0].texte.startsWith("Traitement de 2 photos et vidéos (2 renommé(e)s)."));
    EXPECT_TRUE(p.message().isEmpty());
    EXPECT_TRUE(p.messageBas().isEmpty());

    // A folder gone since it was chosen: said, nothing renamed.
    const QString parti = p.fichier("Photos/Parti/IMG_2000.jpg", "photo");
    p.fenetre().crochets().pointerExplorateur(QFileInfo(parti).absolutePath());
    ASSERT_TRUE(p.choisirMenu("RenommerDateCreation"));
    // The folder is removed after the screen opened but before validation.
    QDir(QFileInfo(parti).absolutePath()).removeRecursively();
    ASSERT_TRUE(p.cliquer("AideValider"));
    EXPECT_FALSE(aide->isVisible());
    EXPECT_EQ(p.boites().messages.last().texte,
              "Le dossier " + QFileInfo(parti).absolutePath() + " n'existe pas : rien n'est renommé.");

    // Once dated, the folder is left alone.
    p.fenetre().crochets().pointerExplorateur(appareil);
    ASSERT_TRUE(p.choisirMenu("RenommerDateCreation"));
    ASSERT_TRUE(p.cliquer("AideValider"));
    // Names that already start with their date are kept. The summary counts 2 files seen and 0
    // renamed.
    EXPECT_EQ(fichiers(p, "Photos/Appareil"),
              QStringList({"2004-06-25-140533-Plage-IMG_1140.jpg", "2004-06-25-140700-Plage-MVI_0002.avi"}));
    EXPECT_TRUE(
        p.boites().messages.last().texte.startsWith("Traitement de 2 photos et vidéos (0 renommé(e)s)."));
}

namespace {

// The scan a tool started has ended: the configuration screen is gone and the slideshow runs again.
bool scanFini(ProgrammeLumeno& p) {
    return ProgrammeLumeno::attendre(
        [&] {
            auto* config = p.trouver<EcranConfig>("Frame1");
            // Waits for both a renaming summary and the configuration screen having ended its
            // scan, for up to 10 s. Callers clear the boxes first so that an older summary does
            // not match.
            return boite(p, "sont renommé(es)") && config && !config->scanEnCours();
        },
        10000);
}

// The base names the catalogue holds, in name order.
QStringList nomsCatalogue(ProgrammeLumeno& p) {
    std::vector<FicheCatalogue> fiches;
    // Reads the program's catalogue file straight from disk. A failed read is reported without
    // stopping the test.
    EXPECT_TRUE(MarcheCatalogue::lireFiches(p.dossierProgramme() + "/Lumeno1.mdb", fiches));
    QStringList l;
    for (const FicheCatalogue& f : fiches)
        l << f.nom + "." + f.type;
    l.sort();
    return l;
}

} // namespace

// The last walk given back from its journal; refused, saying why, once a file has moved since.
TEST(ProgrammeOutils, AnnulerLeDernierRenommage) {
    ProgrammeLumeno p;
    p.catalogue();
    p.demarrer();
    SaisieEnregistreuse::Portee saisies;
    saisies->reponses = {QString("Pla"), QString("Mer")};
    ASSERT_TRUE(p.choisirMenu("RenommerEnleverMot"));
    ASSERT_TRUE(accepterPlan(p));
    ASSERT_TRUE(scanFini(p));
    EXPECT_EQ(fichiers(p), QStringList({"Dune.jpg", "Merge.jpg", "Neige.jpg"}));

    p.boites().messages.clear();
    // Undo shows a plan like any renaming. Its title names the tool being undone.
    ASSERT_TRUE(p.choisirMenu("AnnulerDernierRenommage"));
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return fenetrePlan(p) != nullptr; }));
    EXPECT_TRUE(
        p.trouver<QLabel>("PlanTitre")
            ->text()
            .startsWith("Annuler le dernier renommage (Renommer en enlevant/changer une partie du Nom)"));
    ASSERT_TRUE(p.cliquer("PlanRenommer"));
    // The files are back on disk as soon as the plan is accepted. The scan that follows brings the
    // catalogue back in line.
    EXPECT_EQ(fichiers(p), QStringList({"Dune.jpg", "Neige.jpg", "Plage.jpg"}));
    ASSERT_TRUE(scanFini(p));
    EXPECT_EQ(nomsCatalogue(p), QStringList({"Dune.jpg", "Neige.jpg", "Plage.jpg"}));

    // Renamed again, then the file moved elsewhere: the undo renames nothing and says which file.
    saisies->reponses = {QString("Pla"), QString("Mer")};
    p.boites().messages.clear();
    ASSERT_TRUE(p.choisirMenu("RenommerEnleverMot"));
    ASSERT_TRUE(accepterPlan(p));
    ASSERT_TRUE(scanFini(p));
    QDir().mkpath(p.chemin("Photos/Ailleurs"));
    // Merge.jpg leaves the folder after the rename, so the journal no longer matches the disk.
    ASSERT_TRUE(QFile::rename(p.chemin("Photos/Vacances/Merge.jpg"), p.chemin("Photos/Ailleurs/Merge.jpg")));
    p.boites().messages.clear();
    ASSERT_TRUE(p.choisirMenu("AnnulerDernierRenommage"));
    EXPECT_TRUE(boite(p, "ne peut pas être annulé"));
    EXPECT_TRUE(boite(p, "le fichier a été déplacé ou supprimé depuis"));
    EXPECT_EQ(fenetrePlan(p), nullptr);
    // The undo renamed nothing. Merge.jpg is simply gone from this folder.
    EXPECT_EQ(fichiers(p), QStringList({"Dune.jpg", "Neige.jpg"}));
}

// "Enlever la date" beside an undated twin: the dated photo takes the numbered name, the others go on.
TEST(ProgrammeOutils, EnleverLaDateAcoteDUnJumeauNonDate) {
    ProgrammeLumeno p;
    // Catalogued as dated, then scanned: the scan gives "Bal" its true code, undated.
    p.catalogue({{"2004-06-12-235730-Bal", 2004, 6}, {"Bal", 2004, 6}, {"2004-06-13-101010-Mer", 2004, 6}});
    p.demarrer();
    ASSERT_TRUE(p.scanner());
    p.boites().messages.clear();
    ASSERT_TRUE(p.choisirMenu("EnleverDateLumeno"));
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return fenetrePlan(p) != nullptr; }));
    // The plan reports no conflict, yet the dated photo still gets a numbered name. So the clash
    // is handled when the names are made.
    EXPECT_TRUE(p.trouver<QLabel>("PlanCompte")->text().contains("aucun conflit"));
    ASSERT_TRUE(p.cliquer("PlanRenommer"));
    const QStringList apres = fichiers(p);
    ASSERT_EQ(apres.size(), 3);
    EXPECT_TRUE(apres.contains("Bal.jpg"));
    EXPECT_TRUE(apres.contains("Mer.jpg"));
    // Exactly one file matches "Bal-", a space, digits and ".jpg". The number is not fixed, so
    // only the shape is checked.
    EXPECT_TRUE(apres.filter(QRegularExpression("^Bal- \\d+\\.jpg$")).size() == 1)
        << apres.join(", ").toStdString();
    ASSERT_TRUE(scanFini(p));
    EXPECT_TRUE(boite(p, "2 photo(s) sont renommé(es)"));
}

// The explorer open on another folder: the time shift corrects that folder, not the displayed photo's.
TEST(ProgrammeOutils, SynchroDeLHeureDansLeDossierDeLExplorateur) {
    ProgrammeLumeno p;
    p.catalogue({{"2004-06-12-101500-Mariage", 2004, 6, Qt::blue}});
    // Gateau was taken at 10:10:00, in a folder other than the displayed Mariage's.
    p.fichier("Photos/Appareil2/2004-06-12-101000-Gateau.jpg", "x");
    demarrerSurUnePhoto(p);
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    p.fenetre().crochets().pointerExplorateur(p.chemin("Photos/Appareil2"));
    ASSERT_TRUE(p.trouver("File4")->isVisible());
    ASSERT_TRUE(p.choisirMenu("HeureRenommerDebut2"));
    EXPECT_TRUE(p.trouver<QLabel>("ModifHeureLabel")
                    ->text()
                    .contains("Dans le cas actuel le dossier est : " + p.chemin("Photos/Appareil2")));
    // The shift is taken from the displayed photo, 10:15:00 to 10:20:00, which is five minutes. It
    // applies to the explorer's folder, so Gateau moves from 10:10:00 to 10:15:00 and Mariage
    // keeps its name.
    p.trouver<QLineEdit>("ModifHeureNew")->setText("102000");
    ASSERT_TRUE(p.cliquer("ModifHeureValider"));
    ASSERT_TRUE(accepterPlan(p));
    EXPECT_EQ(fichiers(p, "Photos/Appareil2"), QStringList({"2004-06-12-101500-Gateau.jpg"}));
    EXPECT_EQ(fichiers(p), QStringList({"2004-06-12-101500-Mariage.jpg"}));
}

// A rotation asked within a second of a rename: one file stays, under the new name, turned.
TEST(ProgrammeOutils, RenommerPuisTournerDansLaSeconde) {
    ProgrammeLumeno p;
    p.catalogue({{"Plage", 2010, 7, Qt::blue}});
    demarrerSurUnePhoto(p);
    const QSize avant = QImage(p.chemin("Photos/Vacances/Plage.jpg")).size();
    ASSERT_TRUE(p.choisirMenu("RenommerPhoto2"));
    p.trouver<QLineEdit>("RenommerNom")->setText("2010-07-Plage");
    ASSERT_TRUE(p.cliquer("RenommerValider"));
    ASSERT_TRUE(p.choisirMenu("IrfanviewRotationR"));
    // The turn is asked right after the rename. It lands on the new name, and no copy under the
    // old name is left.
    p.tickDiffere(); // the turn
    p.tickDiffere(); // the redisplay
    ProgrammeLumeno::laisserTourner(100);
    EXPECT_EQ(fichiers(p), QStringList({"2010-07-Plage.jpg"}));
    EXPECT_EQ(QImage(p.chemin("Photos/Vacances/2010-07-Plage.jpg")).size(), avant.transposed());
}

// A walk the program was killed in the middle of: the next start says so, finishes it or undoes it
// as the user chooses, leaves no temporary name, and scans so that the catalogue matches the disk.
TEST(ProgrammeOutils, RenommageInterrompuRepriseAuDemarrage) {
    // Each pass starts from the same interrupted journal: true answers Oui to finish the walk,
    // false answers Non to undo it.
    for (const bool terminer : {true, false}) {
        ProgrammeLumeno p;
        p.catalogue();
        const QString v = p.chemin("Photos/Vacances");
        {
            // The journal as a killed walk leaves it: whole plan, the first move made and written.
            JournalRenommage j;
            ASSERT_TRUE(j.commencer(
                JournalRenommage::chemin(p.dossierProgramme()), "a1b2c3", "Essai",
                {{v + "/Plage.jpg", v + "/2010-07-Plage.jpg"}, {v + "/Dune.jpg", v + "/2010-08-Dune.jpg"}}));
            ASSERT_TRUE(QFile::rename(v + "/Plage.jpg", v + "/2010-07-Plage.jpg"));
            j.noter(JournalRenommage::Etat::Fait, 0);
        }
        p.boites().reponses = {terminer ? Boite::Reponse::Oui : Boite::Reponse::Non};
        p.demarrer();
        ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return boite(p, "a été interrompu"); }));
        EXPECT_TRUE(boite(p, "Le renommage « Essai » a été interrompu"));
        // The box counts the recorded move as done and the other as remaining.
        EXPECT_TRUE(boite(p, "1 fichier(s) renommé(s), 1 restant(s)"));
        const QStringList attendus = terminer
                                         ? QStringList({"2010-07-Plage.jpg", "2010-08-Dune.jpg", "Neige.jpg"})
                                         : QStringList({"Dune.jpg", "Neige.jpg", "Plage.jpg"});
        // Hidden files are listed too, so a temporary name left behind would show up and fail the
        // comparison.
        EXPECT_EQ(QDir(v).entryList(QDir::Files | QDir::Hidden, QDir::Name), attendus);
        ASSERT_TRUE(scanFini(p));
        // After the scan the catalogue holds the same names as the disk, in both passes.
        EXPECT_EQ(nomsCatalogue(p), attendus);
    }
}

// Names in Windows-1252 bytes, as an old disk or a zip holds them: the scan tells them, the web
// names tool reads them in that code page, and the next scan catalogues them.
TEST(ProgrammeOutils, NomsIllisiblesRelusParLOutilWeb) {
    ProgrammeLumeno p;
    p.catalogue({{"Plage", 2010, 7, Qt::blue}});
    p.fichier("Photos/Anciens/Gateau.jpg", "x");
    p.fichier("Photos/Anciens/Autre/Photo.jpg", "x");
    const QByteArray anciens = QFile::encodeName(p.chemin("Photos/Anciens"));
    // The C library rename takes the raw bytes, skipping Qt's name encoding. The names on disk are
    // then not valid UTF-8.
    ASSERT_EQ(::rename((anciens + "/Gateau.jpg").constData(), (anciens + "/caf\xe9.jpg").constData()), 0);
    ASSERT_EQ(::rename((anciens + "/Autre").constData(), (anciens + "/\xc9t\xe9").constData()), 0);
    p.demarrer();
    ASSERT_TRUE(p.scanner());
    // The scan reports both unreadable names, the folder included, with their bad bytes written as
    // \x escapes.
    ASSERT_TRUE(boite(p, "2 noms illisibles : ")) << p.boites().messages.last().texte.toStdString();
    EXPECT_TRUE(boite(p, "/Anciens/caf\\xe9.jpg"));
    EXPECT_TRUE(boite(p, "/Anciens/\\xc9t\\xe9"));

    ASSERT_TRUE(p.choisirMenu("Php_AccentConfig"));
    ASSERT_TRUE(p.cliquer("Php_Valider"));
    // Nothing else to make web-safe: no plan to show.
    EXPECT_EQ(fenetrePlan(p), nullptr);
    EXPECT_EQ(fichiers(p, "Photos/Anciens"), QStringList({"café.jpg"}));
    // The folder took its readable name, and its photo is found inside it.
    EXPECT_EQ(fichiers(p, "Photos/Anciens/Été"), QStringList({"Photo.jpg"}));
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return boite(p, "2 photo(s) sont renommé(es)"); }, 10000));
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return p.fenetre().controles().Timer1->isActive(); }, 10000));

    SqliteDatabase base(p.dossierProgramme() + "/Lumeno1.mdb", SqliteDatabase::Mode::ReadOnly);
    SqliteStatement r(base, "SELECT Rep, Nom FROM Table1 ORDER BY Nom");
    QStringList noms;
    // Each row's folder and trimmed name are joined and cleaned, then the root prefix is cut off.
    // Entries can then be compared as "/Anciens/café".
    while (r.step())
        noms << QDir::cleanPath(r.text(0) + "/" + r.text(1).trimmed()).mid(p.racine().size());
    EXPECT_TRUE(noms.contains("/Anciens/café")) << noms.join(", ").toStdString();
    EXPECT_TRUE(noms.contains("/Anciens/Été/Photo")) << noms.join(", ").toStdString();
}
