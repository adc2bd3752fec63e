// Each writer of the program, run as on a full disk against a file that holds older bytes: the old
// file stays byte for byte, nothing is left beside it, and the failure is reported with its reason.
#include "BoiteEnregistreuse.h"
#include "CheminMiniature.h"
#include "CommandesLumenoMaj.h"
#include "CommentairePhoto.h"
#include "DisquePlein.h"
#include "DossierTest.h"
#include "EcritureReglages.h"
#include "FichierContextes.h"
#include "FichierVeille.h"
#include "GrilleContextes.h"
#include "LanceurEnregistreur.h"
#include "MiniatureHtml.h"
#include "Playlist.h"
#include "RotationImage.h"
#include "RotationJpeg.h"
#include "TexteFichier.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Builds a gradient picture of the given size and encodes it in the given format in memory, so
// each writer starts from real image bytes.
QByteArray image(const char* format, int largeur = 64, int hauteur = 48) {
    QImage i(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            i.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    QByteArray octets;
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    i.save(&b, format);
    return octets;
}

// One writer under test: a trace name, the file it writes, its older bytes, and a call that runs
// it and returns its error text.
struct Ecrivain {
    const char* nom;
    QString fichier;   // relative to the test folder
    QByteArray ancien; // what the file holds before
    // Gets the test folder and the file's full path; the text returned must name the full disk.
    std::function<QString(const QString& dossier, const QString& chemin)> ecrire; // the reason
};

} // namespace

TEST(EcrivainsDisquePlein, EveryWriterKeepsTheOldFileAndSaysWhy) {
    const Ecrivain ecrivains[] = {
        {"commentaire", "Photos/Plage.TXR", QByteArray(50, 'c'),
         [](const QString&, const QString& chemin) {
             QString erreur;
             // The comment's current form is read first and given back to ecrire; the 400
             // characters outnumber the 50 old bytes.
             CommentairePhoto::Contenu forme = CommentairePhoto::lire(chemin);
             EXPECT_FALSE(CommentairePhoto::ecrire(chemin, QString(400, QLatin1Char('n')), forme, &erreur));
             return erreur;
         }},
        {"rotation JPEG", "Photos/Plage.jpg", image("JPG", 160, 120),
         [](const QString&, const QString& chemin) {
             const RotationJpeg::Resultat r =
                 RotationJpeg::tournerFichier(chemin, RotationJpeg::Sens::Droite);
             // The rotation must end in Echec, with the reason in detail.
             EXPECT_EQ(r.issue, RotationJpeg::Issue::Echec);
             return r.detail;
         }},
        {"rotation BMP", "Photos/Carte.bmp", image("BMP"),
         [](const QString&, const QString& chemin) {
             QString erreur;
             EXPECT_FALSE(RotationImage::tourner(chemin, true, &erreur));
             return erreur;
         }},
        {"réglages", "Lumeno1.txt", "ancien\r\n",
         [](const QString& dossier, const QString&) {
             QString erreur;
             // Default scan results and settings, written to the folder's settings file, must
             // fail.
             EXPECT_FALSE(ecrireReglages(dossier, ResultatsScan{}, ReglagesLumeno{}, &erreur));
             return erreur;
         }},
        {"copie de l'économiseur", "Lumeno3.txt", "ancien\r\n",
         [](const QString& dossier, const QString&) {
             QString erreur;
             EXPECT_FALSE(ecrireFichierVeille(FichierVeille{}, dossier, &erreur));
             return erreur;
         }},
        {"contextes", "Lumeno2.txt", "ancien\r\n",
         [](const QString& dossier, const QString&) {
             GrilleContextes grille;
             // The grid is filled from the default contents so the save has a full file to write.
             FichierContextes::remplirGrille(grille, FichierContextes::contenuParDefaut(), 2026, 1800);
             const FichierContextes::ResultatEnregistrement r =
                 FichierContextes::enregistrer(grille, dossier);
             EXPECT_FALSE(r.ok);
             return r.erreur;
         }},
        {"playlist", "Vacances.m3u", "#EXTM3U\r\n",
         [](const QString&, const QString& chemin) {
             Playlist p;
             // Twenty entries make the playlist longer than its one old line.
             for (int i = 0; i < 20; ++i)
                 p.ajouter(QStringLiteral("/musique/Chanson %1.mp3").arg(i));
             QString erreur;
             EXPECT_FALSE(TexteFichier::ecrire(chemin, p.lignesM3U(), &erreur));
             return erreur;
         }},
        {"fichier de commande", "LumenoMaj.ini", "Regedit\r\n",
         [](const QString& dossier, const QString&) {
             // Both Portee objects stand in for the message box and the launcher while in scope,
             // so the test can read their records.
             BoiteEnregistreuse::Portee boite;
             LanceurEnregistreur::Portee lanceur;
             EXPECT_EQ(CommandesLumenoMaj::lancerExif(dossier, CommandesLumenoMaj::ModeExif::EcrireDossier,
                                                      dossier + QStringLiteral("/Photos/"),
                                                      QStringLiteral("Plage"), QStringLiteral("AAAA-MM")),
                       CommandesLumenoMaj::Resultat::EchecEcriture);
             // A command file that failed to write must launch nothing.
             EXPECT_TRUE(lanceur->demarrages.isEmpty());
             // value(0) yields an empty text when no message was shown, so the check below fails
             // rather than crashing.
             return boite->messages.value(0).texte;
         }},
    };
    for (const Ecrivain& e : ecrivains) {
        SCOPED_TRACE(e.nom);
        // A fresh folder for each writer, with "Photos" made since some files live there.
        DossierTest d;
        d.dossier(QStringLiteral("Photos"));
        const QString chemin = d.fichier(e.fichier, e.ancien);
        QString raison;
        // The helper gets the file and the write to run; raison is captured by reference to keep
        // the writer's error.
        EXPECT_TRUE(ancienIntactSurDisquePlein(chemin, [&] { raison = e.ecrire(d.chemin(), chemin); }));
        EXPECT_TRUE(raison.contains(QStringLiteral("disque plein"))) << raison.toStdString();
    }
}

TEST(EcrivainsDisquePlein, AnHtmlThumbnailCutShortIsNeverLeftUnderItsName) {
    DossierTest d;
    const QString photo = d.fichier(QStringLiteral("Photos/Plage.jpg"), image("JPG", 640, 480));
    const QString racine = d.chemin(QStringLiteral("Photos"));
    const QString miniature = CheminMiniature::chemin(racine, racine + QLatin1Char('/'),
                                                      QStringLiteral("Plage"), QStringLiteral("jpg"));
    {
        // The size limit stays in force only within this block, so the second call below writes
        // freely.
        LimiteTailleFichiers disquePlein(64);
        EXPECT_FALSE(MiniatureHtml::assurer(racine, racine + QLatin1Char('/'), QStringLiteral("Plage"),
                                            QStringLiteral("jpg"), photo));
    }
    // A thumbnail cut short must not remain under its final name.
    EXPECT_FALSE(QFileInfo::exists(miniature));
    // An empty one left by an earlier version is made again, as a missing one is.
    QFile(miniature).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFileInfo::exists(miniature));
    EXPECT_TRUE(MiniatureHtml::assurer(racine, racine + QLatin1Char('/'), QStringLiteral("Plage"),
                                       QStringLiteral("jpg"), photo));
    EXPECT_GT(QFileInfo(miniature).size(), 0);
    // No ".lumeno-" temporary may be left beside the thumbnail.
    EXPECT_EQ(QDir(QFileInfo(miniature).absolutePath())
                  .entryList(QDir::Files | QDir::Hidden)
                  .filter(QStringLiteral(".lumeno-")),
              QStringList());
}
