/*
 * Drives the frmMain metadata window through its modes, on copies of test JPEGs in a temporary
 * folder. The Fenetre fixture builds the window with exits that collect journal lines and count
 * the end. It also keeps a separate folder for the renamer's journal and a message recorder, and
 * finds controls by object name. The tests cover reading a camera photo and an IPTC-only scan,
 * filling fields from the file name and saving, refusing unreadable or changed files, and editing
 * the in-memory EXIF record. They also step the folder filler tick by tick and run the date
 * renamer with its plan window and its stop button. When exiftool is installed, the saved photo is
 * also checked with it.
 */
#include "BoiteMaj.h"
#include "FenetrePlanExif.h"
#include "JournalRenommageExif.h"
#include "frmMain.h"

#include "DossierTest.h"
#include "VerificationExifTool.h"

#include <IptcJpeg.h>
#include <PhotoMetadonnees.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

QString photoTest(const QString& nom) {
    return QStringLiteral(LUMENO_TESTDATA_DIR) + QStringLiteral("/jpeg/") + nom;
}

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Fenetre {
    DossierTest dossier;
    // Kept apart from the photo folder, so the journal never appears in the folder listings the
    // renamer tests compare.
    DossierTest programme; // the renamer's journal
    BoiteMajEnregistreuse::Portee boite;
    QStringList journal;
    int termine = 0;
    std::unique_ptr<frmMain> f;

    Fenetre() {
        f = std::make_unique<frmMain>(frmMain::Sorties{[this](const QString& l) { journal.append(l); },
                                                       [this] { ++termine; }, true,
                                                       programme.chemin(JournalRenommageExif::nomFichier())});
    }
    QString copier(const QString& nomTest, const QString& nom) {
        const QString cible = dossier.chemin(nom);
        QFile::copy(photoTest(nomTest), cible);
        // QFile::copy keeps the source's permissions, which may be read-only. The owner write bit
        // is added so saves can replace the copy.
        QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner);
        return cible;
    }
    void ouvrir(ModeFenetre mode, const QString& nomFichier = {}) {
        // The folder is passed with a trailing "/", the form dossierChoisi is expected to return.
        f->DebutExif1({mode, dossier.chemin() + "/", nomFichier, {}});
        f->show();
    }
    template <typename T> T* w(const char* nom) {
        T* controle = f->findChild<T*>(QLatin1String(nom));
        // EXPECT rather than ASSERT, so a misnamed control is reported with its name inside a
        // helper that returns a value.
        EXPECT_NE(controle, nullptr) << nom;
        return controle;
    }
    QString texte(const char* nom) { return w<QLineEdit>(nom)->text(); }
    void cliquer(const char* nom) { QTest::mouseClick(w<QPushButton>(nom), Qt::LeftButton); }
    QStringList lignes(const char* nom) {
        QStringList l;
        auto* liste = w<QListWidget>(nom);
        for (int i = 0; i < liste->count(); ++i)
            l.append(liste->item(i)->text());
        return l;
    }
};

} // namespace

TEST(LumenomajFenetreMetadonnees, ReadModeShowsEveryPartOfACameraPhoto) {
    Fenetre t;
    t.copier("canon-powershot-s330-mm.jpg", "2004-06-Vacances-Mer.jpg");
    t.ouvrir(ModeFenetre::LecturePhoto, "2004-06-Vacances-Mer.jpg");
    EXPECT_TRUE(t.w<QWidget>("FrameInit")->isHidden());
    EXPECT_TRUE(t.w<QTabWidget>("SSTab1")->isVisible());
    EXPECT_TRUE(t.w<QPushButton>("Modification")->isVisible());
    EXPECT_TRUE(t.w<QPushButton>("Sauver")->isHidden());
    EXPECT_EQ(t.w<QPushButton>("Quitter3")->toolTip(), "Fin des propriétés");
    auto* image = t.w<QComboBox>("cbEXIFImage");
    EXPECT_FALSE(image->isEnabled());
    EXPECT_EQ(image->count(), 2);
    EXPECT_EQ(image->currentText(), "Image 0");
    EXPECT_EQ(t.texte("txtEXIFDateOrigine"), "2002:11:16 15:27:01");
    EXPECT_EQ(t.texte("txtEXIFDateTime"), "2002:11:18 22:46:09");
    EXPECT_TRUE(t.lignes("lstEXIFIFD").contains("Make : Canon"));
    EXPECT_FALSE(t.lignes("lstEXIFIFD1").isEmpty());
    EXPECT_FALSE(t.lignes("lstEXIFMakerNote").isEmpty());
    EXPECT_EQ(t.w<QComboBox>("cbEXIFIFD")->count(), 2);
    const QString dossier = QDir::toNativeSeparators(t.dossier.chemin() + "/");
    // The captions use native separators and CRLF line breaks, and give the photo's name without
    // its extension.
    EXPECT_EQ(t.w<QLabel>("LabelWindows")->text(),
              "Dossier : \r\n" + dossier + "\r\n\r\n\r\nPhoto : \r\n2004-06-Vacances-Mer");
    EXPECT_EQ(t.w<QLabel>("LabelAuto")->text(), dossier + "\r\n2004-06-Vacances-Mer");
}

TEST(LumenomajFenetreMetadonnees, AnIptcOnlyPhotoShowsItsKeywordsAndNoExif) {
    Fenetre t;
    t.copier("iptc-only-no-app1.jpg", "Scan.jpg");
    t.ouvrir(ModeFenetre::LecturePhoto, "Scan.jpg");
    EXPECT_EQ(t.w<QComboBox>("cbEXIFImage")->count(), 0);
    EXPECT_TRUE(t.lignes("lstEXIFIFD").isEmpty());
    EXPECT_TRUE(t.texte("txtEXIFTitle").isEmpty());
    EXPECT_EQ(t.w<QPlainTextEdit>("txtIPTCKeywords")->toPlainText(), "ExifTool\nTest\nIPTC\n");
    auto* lv = t.w<QTreeWidget>("lvIPTC");
    EXPECT_EQ(lv->headerItem()->text(0), "Nom");
    EXPECT_EQ(lv->headerItem()->text(1), "Valeur");
    int motsCles = 0;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        motsCles += QStringList{"ExifTool", "Test", "IPTC"}.contains(lv->topLevelItem(i)->text(1));
    EXPECT_EQ(motsCles, 3);
}

TEST(LumenomajFenetreMetadonnees, FillFromTheNameThenSave) {
    Fenetre t;
    // The four-letter extension is no part of the name the fields are filled from.
    const QString chemin = t.copier("casio-exz3-qvc-mm.jpg", "2004-06-Vacances-Mer.jpeg");
    DossierTest originaux;
    const QString original = originaux.chemin("original.jpg");
    // An untouched copy taken before the save, used as the source when exiftool's warnings are
    // compared.
    QFile::copy(chemin, original);
    t.ouvrir(ModeFenetre::LecturePhoto, "2004-06-Vacances-Mer.jpeg");
    t.cliquer("Modification");
    // The folder frame comes with its button, on the photo's folder.
    EXPECT_TRUE(t.w<QPushButton>("ChoixDossier")->isVisible());
    EXPECT_EQ(t.f->dossierChoisi(), t.dossier.chemin() + "/");
    EXPECT_TRUE(t.w<QPushButton>("Modification")->isHidden());
    EXPECT_TRUE(t.w<QPushButton>("Sauver")->isVisible());
    EXPECT_TRUE(t.w<QPushButton>("Equilibre1")->isVisible());
    EXPECT_TRUE(t.w<QGroupBox>("FrameChoix")->isVisible());
    t.w<QLineEdit>("ChoixAuteur")->setText("Marie");
    // Filling from "2004-06-Vacances-Mer" gives the whole name as title and the words after year
    // and month as keywords (space-separated, with a trailing space). The date becomes 2004-06-01,
    // and the author comes from ChoixAuteur.
    t.cliquer("Equilibre1");
    EXPECT_TRUE(t.w<QPushButton>("Equilibre1")->isHidden());
    EXPECT_EQ(t.texte("txtEXIFTitle"), "2004-06-Vacances-Mer");
    EXPECT_EQ(t.texte("txtEXIFKeywords"), "Vacances Mer ");
    EXPECT_EQ(t.texte("txtEXIFAuthor"), "Marie");
    EXPECT_EQ(t.texte("txtIPTCYear") + t.texte("txtIPTCMonth") + t.texte("txtIPTCDay"), "20040601");
    EXPECT_EQ(t.w<QPlainTextEdit>("txtIPTCKeywords")->toPlainText(), "Vacances\nMer\n");
    t.w<QLineEdit>("txtIPTCCity")->setText("Nice");
    t.w<QComboBox>("cbIPTCUrgence")->setCurrentIndex(0);
    t.cliquer("Sauver");
    // A successful save shows no message and brings back the read view's Modification button.
    EXPECT_TRUE(t.boite->messages.isEmpty());
    EXPECT_TRUE(t.w<QPushButton>("Modification")->isVisible());

    const PhotoMetadonnees p = ChargementPhoto::charger(chemin);
    EXPECT_EQ(p.champs.xpTitre, "2004-06-Vacances-Mer");
    EXPECT_EQ(p.champs.xpAuteur, "Marie");
    EXPECT_EQ(p.champs.dateOrigine, "2004:06:01 00:00:00");
    // IPTC datasets 25, 90 and 10 are Keywords, City and Urgency. The first urgency entry is saved
    // as "1".
    EXPECT_EQ(p.iptc.textes(25), (QStringList{"Vacances", "Mer"}));
    EXPECT_EQ(p.iptc.textes(90), QStringList{"Nice"});
    EXPECT_EQ(p.iptc.textes(10), QStringList{"1"});
    EXPECT_EQ(t.texte("txtIPTCCity"), "Nice");

    // exiftool finds the saved photo as valid as before and reads the values written.
    if (VerificationExifTool::present()) {
        // The saved file is compared with the untouched original, so only warnings brought in by
        // the save fail the test.
        const QStringList nouveaux = VerificationExifTool::avertissementsNouveaux({{chemin, original}});
        EXPECT_TRUE(nouveaux.isEmpty()) << nouveaux.join('\n').toStdString();
        const QJsonObject mwg = VerificationExifTool::valeursMwg({chemin}).value(chemin);
        EXPECT_EQ(VerificationExifTool::liste(mwg.value("Keywords")), (QStringList{"Vacances", "Mer"}));
        EXPECT_EQ(mwg.value("Description").toString(), "2004-06-Vacances-Mer");
        EXPECT_EQ(VerificationExifTool::liste(mwg.value("Creator")), QStringList{"Marie"});
    }
}

TEST(LumenomajFenetreMetadonnees, AnUnreadablePhotoCannotBeSaved) {
    Fenetre t;
    // Text that is not a JPEG: loading fails with one journal line, both editing buttons stay
    // disabled, and the file keeps its bytes.
    const QString chemin = t.dossier.fichier("Casse.jpg", "pas une photo");
    t.ouvrir(ModeFenetre::LecturePhoto, "Casse.jpg");
    EXPECT_FALSE(t.w<QPushButton>("Modification")->isEnabled());
    EXPECT_FALSE(t.w<QPushButton>("cmdValid")->isEnabled());
    EXPECT_EQ(t.journal.size(), 1);
    EXPECT_EQ(lire(chemin), "pas une photo");
}

TEST(LumenomajFenetreMetadonnees, ASaveErrorIsReportedAndTheFileKept) {
    Fenetre t;
    const QString chemin = t.copier("casio-exz3-qvc-mm.jpg", "2004-06-Mer-Bleue.jpg");
    t.ouvrir(ModeFenetre::LecturePhoto, "2004-06-Mer-Bleue.jpg");
    // The photo changes on disk after it was read: writing over it would mix two files.
    const QByteArray autre = lire(photoTest("canon-powershot-s330-mm.jpg"));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(autre);
    f.close();
    t.cliquer("Modification");
    t.cliquer("Equilibre1");
    t.cliquer("Sauver");
    ASSERT_EQ(t.boite->messages.size(), 1);
    EXPECT_EQ(t.boite->messages[0].titre, "Erreur");
    EXPECT_EQ(t.boite->messages[0].icone, BoiteMaj::Icone::Critique);
    // Nothing was written: the file still holds the other photo's bytes.
    EXPECT_EQ(lire(chemin), autre);
}

TEST(LumenomajFenetreMetadonnees, ExifEditingChangesTheRecordNotTheFile) {
    Fenetre t;
    const QString chemin = t.copier("canon-powershot-s330-mm.jpg", "Photo.jpg");
    const QByteArray avant = lire(chemin);
    t.ouvrir(ModeFenetre::LecturePhoto, "Photo.jpg");
    auto* ifd = t.w<QComboBox>("cbEXIFIFD");
    ifd->setCurrentIndex(0);
    // Setting the index alone does not emit activated, which Qt sends only on user action, so the
    // signal is emitted by hand to run the window's handler.
    emit ifd->activated(0);
    auto* tags = t.w<QComboBox>("cbEXIFTags");
    const int make = tags->findText("Make");
    ASSERT_GE(make, 0);
    tags->setCurrentIndex(make);
    emit tags->activated(make);
    EXPECT_EQ(t.texte("txtEXIFValue"), "Canon");
    t.w<QLineEdit>("txtEXIFValue")->setText("Autre");
    t.w<QLineEdit>("txtEXIFArtist")->setText("Marie");
    t.w<QLineEdit>("txtIPTCCity")->setText("Tapé");
    // cmdValid puts the edited tag and the artist into the record shown in the list. The file
    // bytes are checked unchanged below.
    t.cliquer("cmdValid");
    EXPECT_TRUE(t.lignes("lstEXIFIFD").contains("Make : Autre"));
    EXPECT_TRUE(t.lignes("lstEXIFIFD").contains("Artist : Marie"));
    EXPECT_EQ(t.texte("txtEXIFArtist"), "Marie");
    EXPECT_EQ(t.texte("txtIPTCCity"), "Tapé");
    EXPECT_EQ(lire(chemin), avant);
}

TEST(LumenomajFenetreMetadonnees, TheFillerRunsFromTheFolderFrame) {
    Fenetre t;
    t.copier("casio-exz3-qvc-mm.jpg", "2004-06-Vacances-Mer.JPG");
    // A file that is not a photo, which the folder list must leave out. The .JPG in upper case is
    // still listed.
    t.dossier.fichier("notes.txt", "rien");
    t.ouvrir(ModeFenetre::EcrireDossier);
    EXPECT_TRUE(t.w<QWidget>("FrameInit")->isVisible());
    EXPECT_TRUE(t.w<QGroupBox>("FrameChoix")->isVisible());
    EXPECT_TRUE(t.w<QTabWidget>("SSTab1")->isHidden());
    EXPECT_FALSE(t.w<QListWidget>("IptcFile1")->isEnabled());
    EXPECT_EQ(t.lignes("IptcFile1"), QStringList{"2004-06-Vacances-Mer.JPG"});
    // Step 0, then tic() called by hand until enCours() turns false, so the test runs the whole
    // walk itself.
    t.f->definirPasLot(0);
    t.cliquer("ChoixDossier");
    EXPECT_TRUE(t.w<QWidget>("FrameInit")->isHidden());
    EXPECT_TRUE(t.w<QTabWidget>("SSTab1")->isVisible());
    EXPECT_EQ(t.w<QLabel>("LabelAuto")->text(), "Début du traitement du dossier");
    while (t.f->lot()->enCours())
        t.f->lot()->tic();
    EXPECT_EQ(t.texte("txtEXIFTitle"), "2004-06-Vacances-Mer");
    ASSERT_EQ(t.boite->messages.size(), 1);
    EXPECT_EQ(t.boite->messages[0].titre, "Fin du traitement du dossier");
    EXPECT_EQ(t.boite->messages[0].texte, " Fin du traitement du dossier à la Photo N° 1");
    EXPECT_EQ(t.termine, 1);
}

// Closed while the filler holds written photos that are not yet in place: they take their place, and
// no temporary file is left in the folder.
TEST(LumenomajFenetreMetadonnees, ClosingDuringTheFillerPutsTheWrittenPhotosInPlace) {
    Fenetre t;
    const QString a = t.copier("casio-exz3-qvc-mm.jpg", "2004-06-Un.jpg");
    const QString b = t.copier("casio-exz3-qvc-mm.jpg", "2004-07-Deux.jpg");
    const QByteArray avant = lire(a);
    t.ouvrir(ModeFenetre::EcrireDossier);
    t.f->definirPasLot(0);
    t.cliquer("ChoixDossier");
    for (int i = 0; i < 3; ++i)
        t.f->lot()->tic(); // reads, fills and writes the first photo beside its file
    // After three ticks the first photo has been written beside its file, but the original has not
    // yet been replaced.
    EXPECT_EQ(lire(a), avant);
    t.f->close();
    EXPECT_EQ(t.termine, 1);
    EXPECT_EQ(t.w<QLabel>("LabelAuto")->text(), "Enregistrement sur le disque de 1 photo(s)");
    EXPECT_EQ(ChargementPhoto::charger(a).champs.xpTitre, "2004-06-Un");
    EXPECT_EQ(lire(b), avant);
    // No temporary file is left, hidden files included.
    EXPECT_EQ(QDir(t.dossier.chemin()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"2004-06-Un.jpg", "2004-07-Deux.jpg"}));
}

TEST(LumenomajFenetreMetadonnees, TheRenamerCanBeStoppedBetweenPhotos) {
    Fenetre t;
    t.copier("casio-exz3-qvc-mm.jpg", "A.jpg");
    t.copier("canon-powershot-s330-mm.jpg", "B.jpg");
    t.ouvrir(ModeFenetre::DateExif);
    // Date mode hides the choice frame, shows its own help, and gives Quitter3 a tooltip warning
    // that it stops the process.
    EXPECT_TRUE(t.w<QGroupBox>("FrameChoix")->isHidden());
    EXPECT_TRUE(t.w<QPlainTextEdit>("Aide")->toPlainText().startsWith("Toutes les photos numériques seront"));
    EXPECT_EQ(t.w<QPushButton>("Quitter3")->toolTip(), "ATTENTION : arrête d'un processus automatique !");
    t.cliquer("ChoixDossier");
    // Nothing moves before the plan is answered.
    ASSERT_TRUE(t.f->fenetrePlan() && t.f->fenetrePlan()->isVisible());
    EXPECT_EQ(QDir(t.dossier.chemin()).entryList(QDir::Files, QDir::Name), (QStringList{"A.jpg", "B.jpg"}));
    QTest::mouseClick(t.f->fenetrePlan()->findChild<QPushButton*>("PlanRenommer"), Qt::LeftButton);
    t.cliquer("Quitter3"); // the walk stops after the photo in work, A.jpg
    EXPECT_TRUE(t.w<QPushButton>("Quitter3")->isHidden());
    // Runs the rest of the walk, which ends after A.jpg because of the stop.
    while (t.f->lot()->enCours())
        t.f->lot()->tic();
    EXPECT_EQ(t.termine, 1);
    EXPECT_TRUE(t.boite->messages.isEmpty());
    EXPECT_EQ(QDir(t.dossier.chemin()).entryList(QDir::Files, QDir::Name),
              (QStringList{"2003-06-18-165437-A.jpg", "B.jpg"}));
    // The journal does not mark the run as unfinished, even though it was stopped early.
    EXPECT_FALSE(RepriseRenommageExif::lire(t.programme.chemin(JournalRenommageExif::nomFichier())).inacheve);
}
