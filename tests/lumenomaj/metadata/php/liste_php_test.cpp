/*
 * Tests of the PHP list window and of its list editing. A fixture fills a test folder that may
 * hold Lumeno-Php-MyBase.txt, opens a MajPHP window on it with two counters standing for its two
 * exits, and drives a removal the way a user does, through the folder field and the validation
 * button. The tests check the window's size, layout and dark palette, the fourth-field parser,
 * which lines a removal drops, the Lumeno-Php-MyBase-Old.txt backup, the messages caught by the
 * box recorder and the hand-back to Lumeno. The last test calls ListePhp::supprimerDossier on its
 * own, on a list that starts with a UTF-8 byte order mark.
 */
#include "ApparenceMaj.h"
#include "BoiteMaj.h"
#include "ListePhp.h"
#include "MajPHP.h"

#include "DossierTest.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Entries 1 and 5 carry exactly Vacances as their fourth field, one with a fifth field and one
// without. "Vacances 2" and the lowercase "vacances" do not match exactly, and "Vacances,Vacances"
// has only two fields. So removing Vacances must drop two entries and keep the other four byte for
// byte. The last entry has no line end, so dropping it also checks what ends the written file.
const QByteArray kListe = "1,photo1.jpg,2004,Vacances,x\r\n"
                          "2,photo2.jpg,2004,Noel\r\n"
                          "3,photo3.jpg,2004,Vacances 2\r\n"
                          "Vacances,Vacances\r\n"
                          "4,photo4.jpg,2005,vacances,y\r\n"
                          "5,photo5.jpg,2005,Vacances"; // last line without line end

// Gives an empty array when the file can't be opened, so a missing list compares unequal to any
// list with content.
QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The window over a folder holding the list, with the recorder and the hand-back counted.
struct FenetrePhp {
    DossierTest dossier;
    // For as long as this scope lives, the messages the window shows are recorded, and the tests
    // read them from boite->messages.
    BoiteMajEnregistreuse::Portee boite;
    // Counted by the first exit of MajPHP::Sorties, the hand-back to Lumeno; termine is counted by
    // the second.
    int lumenoLance = 0;
    int termine = 0;
    std::unique_ptr<MajPHP> fenetre;

    // A null array writes no list, so the window opens on a folder without one. An empty but
    // non-null array would write an empty file instead.
    explicit FenetrePhp(const QByteArray& liste) {
        if (!liste.isNull())
            dossier.fichier("Lumeno-Php-MyBase.txt", liste);
        ouvrir();
    }
    void ouvrir() {
        // Assigning a new window destroys the previous one. This lets ouvrir be called again to
        // reopen on the same folder, as the two-removals test does.
        fenetre = std::make_unique<MajPHP>(MajPHP::Sorties{[this] { ++lumenoLance; }, [this] { ++termine; }});
        fenetre->Depart(dossier.chemin());
    }
    void supprimer(const QString& nom) {
        // The name goes through the field and the click, so the window's own trimming and checks
        // run as they do for a user.
        fenetre->findChild<QLineEdit*>("Dossier_Supprimer")->setText(nom);
        QTest::mouseClick(fenetre->findChild<QPushButton*>("Valider_Nom_Dossier"), Qt::LeftButton);
    }
    QString liste() const { return dossier.chemin("Lumeno-Php-MyBase.txt"); }
    QString sauvegarde() const { return dossier.chemin("Lumeno-Php-MyBase-Old.txt"); }
};

} // namespace

// The window as the user meets it, with the list there or missing, on a folder of a long name: a
// size of its own, every caption whole, nothing over anything else, on the screen, and the dark look
// of the program's windows.
TEST(LumenomajPhpFenetre, OpensAtASizeThatShowsEveryCaptionWholeOnTheScreen) {
    ApparenceMaj::appliquer(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    // Label2's text differs between the two cases (see the missing-list test), so the layout is
    // checked with each caption.
    for (const bool listePresente : {true, false}) {
        SCOPED_TRACE(listePresente ? "liste présente" : "liste absente");
        DossierTest d;
        const QString dossier =
            d.dossier("Site web de la famille/Albums publiés en 2024 pour les grands-parents");
        if (listePresente)
            QFile(dossier + "/Lumeno-Php-MyBase.txt").open(QIODevice::WriteOnly);
        BoiteMajEnregistreuse::Portee boite;
        MajPHP fenetre(MajPHP::Sorties{[] {}, [] {}});
        fenetre.Depart(dossier);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));

        EXPECT_GE(fenetre.width(), 480);
        EXPECT_TRUE(fenetre.screen()->availableGeometry().contains(fenetre.frameGeometry()))
            << fenetre.frameGeometry().x() << "," << fenetre.frameGeometry().y() << " "
            << fenetre.frameGeometry().width() << "x" << fenetre.frameGeometry().height();
        // These six controls must each be visible and inside the window, must not overlap one
        // another, and must each be wide or tall enough for their text.
        const QList<QWidget*> controles{fenetre.findChild<QWidget*>("Label5"),
                                        fenetre.findChild<QWidget*>("Label2"),
                                        fenetre.findChild<QWidget*>("Label4"),
                                        fenetre.findChild<QWidget*>("Dossier_Supprimer"),
                                        fenetre.findChild<QWidget*>("Valider_Nom_Dossier"),
                                        fenetre.findChild<QWidget*>("Quitter_Maj_PHP")};
        for (QWidget* w : controles) {
            ASSERT_NE(w, nullptr);
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(fenetre.rect().contains(w->geometry()));
            // A wrapping label is judged by the height its text needs at its current width. Every
            // other control is judged by its preferred width.
            if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap()) {
                EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
            } else {
                EXPECT_GE(w->width(), w->sizeHint().width());
            }
            for (QWidget* autre : controles) {
                if (autre != w) {
                    EXPECT_FALSE(w->geometry().intersects(autre->geometry()))
                        << autre->objectName().toStdString();
                }
            }
        }
        // Light text on a dark ground, as in Lumeno.
        EXPECT_LT(fenetre.palette().color(QPalette::Window).lightness(), 80);
        EXPECT_GT(fenetre.palette().color(QPalette::WindowText).lightness(), 180);
        fenetre.close();
    }
}

TEST(LumenomajPhpListe, FourthField) {
    const struct {
        const char* ligne;
        bool present;
        const char* champ;
    } cas[] = {
        {"1,a,b,Dossier,c", true, "Dossier"},
        {"1,a,b,Dossier", true, "Dossier"},
        {"1,a,b,", true, ""},
        {"1,a,b", false, ""},
        {"", false, ""},
        {",,,", true, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        // The "x" is preset, so the table also proves the out parameter is set to the expected
        // text even when the result is false.
        QString champ = "x";
        EXPECT_EQ(ListePhp::quatriemeChamp(c.ligne, &champ), c.present);
        EXPECT_EQ(champ, c.champ);
    }
}

TEST(LumenomajPhpListe, RemovesExactlyTheFolderLinesKeepingTheOthersByteForByte) {
    FenetrePhp t(kListe);
    // The backup already holds the list as soon as the window has opened, before any removal.
    EXPECT_EQ(lire(t.sauvegarde()), kListe);
    EXPECT_TRUE(t.fenetre->findChild<QLabel*>("Label2")->text().contains(
        "Modification du fichier Lumeno-Php-MyBase.txt"));

    // The spaces around the name are trimmed, but the match stays exact and case-sensitive.
    // Entries 1 and 5 go, and with entry 5 gone the file ends on entry 4's CRLF.
    t.supprimer("  Vacances  ");
    EXPECT_EQ(lire(t.liste()), QByteArray("2,photo2.jpg,2004,Noel\r\n"
                                          "3,photo3.jpg,2004,Vacances 2\r\n"
                                          "Vacances,Vacances\r\n"
                                          "4,photo4.jpg,2005,vacances,y\r\n"));
    EXPECT_EQ(lire(t.sauvegarde()), kListe);
    ASSERT_EQ(t.boite->messages.size(), 1);
    EXPECT_EQ(t.boite->messages[0].titre, "Information");
    EXPECT_TRUE(t.boite->messages[0].texte.startsWith(
        "2 lignes contenant le nom de dossier Vacances ont été supprimées"));
    // A successful removal hides the window and hands back to Lumeno once.
    EXPECT_EQ(t.lumenoLance, 1);
    EXPECT_TRUE(t.fenetre->isHidden());
}

TEST(LumenomajPhpListe, TwoRemovalsInARowTheBackupHoldsTheListBeforeTheSecond) {
    FenetrePhp t(kListe);
    t.supprimer("Vacances");
    const QByteArray apresPremiere = lire(t.liste());
    // Reopening writes the backup again from the current list, so the second removal leaves a
    // backup holding the list as it was after the first.
    t.ouvrir();
    t.supprimer("Noel");
    EXPECT_EQ(lire(t.sauvegarde()), apresPremiere);
    EXPECT_FALSE(lire(t.liste()).contains("Noel"));
    EXPECT_TRUE(lire(t.liste()).contains("Vacances 2"));
    EXPECT_EQ(t.lumenoLance, 2);
}

TEST(LumenomajPhpListe, AMissingListIsToldAndNothingIsWritten) {
    FenetrePhp t(QByteArray{});
    EXPECT_TRUE(t.fenetre->findChild<QLabel*>("Label2")->text().contains("n'existe pas dans le dossier"));
    t.supprimer("Vacances");
    ASSERT_EQ(t.boite->messages.size(), 1);
    EXPECT_EQ(t.boite->messages[0].titre, "Petit Problème");
    // With no list, a removal attempt takes the second exit and never the hand-back. Neither the
    // list nor the backup is created.
    EXPECT_EQ(t.termine, 1);
    EXPECT_EQ(t.lumenoLance, 0);
    EXPECT_FALSE(QFile::exists(t.liste()));
    EXPECT_FALSE(QFile::exists(t.sauvegarde()));
}

TEST(LumenomajPhpListe, AReadErrorLeavesTheListAsItWasAndIsShown) {
    FenetrePhp t(kListe);
    // Without the backup the removal fails. An Erreur message says no line was removed, the list
    // keeps its bytes, and the window still hands back to Lumeno once.
    QFile::remove(t.sauvegarde()); // the backup vanished after the window opened
    t.supprimer("Vacances");
    EXPECT_EQ(lire(t.liste()), kListe);
    ASSERT_EQ(t.boite->messages.size(), 1);
    EXPECT_EQ(t.boite->messages[0].titre, "Erreur");
    EXPECT_TRUE(t.boite->messages[0].texte.contains("Aucune ligne n'a été supprimée"));
    EXPECT_EQ(t.lumenoLance, 1);
}

TEST(LumenomajPhpListe, AnEmptyNameRemovesNothingAndClosingHandsBackToLumeno) {
    FenetrePhp t(kListe);
    // A name made only of spaces trims to empty: one message, no change, and the window stays
    // open. Closing the window is what hands back to Lumeno.
    t.supprimer("   ");
    EXPECT_EQ(lire(t.liste()), kListe);
    EXPECT_EQ(t.boite->messages.size(), 1);
    EXPECT_FALSE(t.fenetre->isHidden());
    t.fenetre->close();
    EXPECT_EQ(t.lumenoLance, 1);
}

TEST(LumenomajPhpListe, AUtf8ListKeepsItsMarkWhenItsFirstLineGoes) {
    DossierTest d;
    const QByteArray liste = "\xEF\xBB\xBF"
                             "1,a,b,Été\r\n2,a,b,Hiver\r\n";
    // Both files are written by hand because no window is opened here to write the backup.
    d.fichier("Lumeno-Php-MyBase-Old.txt", liste);
    d.fichier("Lumeno-Php-MyBase.txt", liste);
    const ListePhp::Resultat r = ListePhp::supprimerDossier(d.chemin(), "Été");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.supprimees, 1);
    EXPECT_EQ(lire(d.chemin("Lumeno-Php-MyBase.txt")), QByteArray("\xEF\xBB\xBF"
                                                                  "2,a,b,Hiver\r\n"));
}
