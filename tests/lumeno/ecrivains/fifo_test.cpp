// Each reader of a file that may come from anywhere, before a FIFO under the name it reads: the
// reader returns at once (a FIFO without a writer would block open() or read() for ever) and says
// the file was not read.
#include "ChargeurPhoto.h"
#include "CommentairePhoto.h"
#include "DossierTest.h"
#include "FabriqueMiniature.h"
#include "FichierContextes.h"
#include "FichierVeille.h"
#include "GrilleContextes.h"
#include "LectureReglages.h"
#include "MiniatureHtml.h"
#include "RotationImage.h"
#include "RotationJpeg.h"
#include "TexteFichier.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

namespace {

struct Lecteur {
    const char* nom;
    QString fichier;                                                        // the FIFO, in the test folder
    std::function<bool(const QString& dossier, const QString& chemin)> lit; // true when it read the file
};

} // namespace

TEST(LecteursFifo, EveryReaderSkipsAFifoAtOnce) {
    const Lecteur lecteurs[] = {
        {"commentaire", "Plage.TXR",
         [](const QString&, const QString& c) { return CommentairePhoto::lire(c).existe; }},
        {"rotation JPEG", "Plage.jpg",
         [](const QString&, const QString& c) {
             return RotationJpeg::tournerFichier(c, RotationJpeg::Sens::Gauche).issue !=
                    RotationJpeg::Issue::Echec;
         }},
        {"rotation BMP", "Carte.bmp",
         [](const QString&, const QString& c) {
             QString erreur;
             return RotationImage::tourner(c, false, &erreur);
         }},
        {"photo du diaporama", "Plage.jpg",
         [](const QString&, const QString& c) {
             return ChargeurPhoto::charger(c, ChargeurPhoto::Cadre{}).etat == ChargeurPhoto::Etat::Affichable;
         }},
        {"miniature", "Plage.jpg",
         [](const QString& d, const QString& c) {
             return FabriqueMiniature::creer(c, d + QStringLiteral("/m.jpg"));
         }},
        {"miniature de l'album HTML", "Plage.jpg",
         [](const QString& d, const QString& c) {
             return MiniatureHtml::assurer(d, d + QLatin1Char('/'), QStringLiteral("Plage"),
                                           QStringLiteral("jpg"), c);
         }},
        {"playlist et listes", "Vacances.m3u",
         [](const QString&, const QString& c) { return TexteFichier::lire(c).ok; }},
        {"réglages", "Lumeno1.txt",
         [](const QString& d, const QString&) { return lireReglages(d).lignesLues > 0; }},
        {"copie de l'économiseur", "Lumeno3.txt",
         [](const QString& d, const QString&) { return lireFichierVeille(d).present; }},
        {"contextes", "Lumeno2.txt",
         [](const QString& d, const QString&) {
             GrilleContextes grille;
             return FichierContextes::ChargemenContexte(grille, d, 2026, 1800);
         }},
    };
    for (const Lecteur& l : lecteurs) {
        SCOPED_TRACE(l.nom);
        DossierTest d;
        const QString chemin = d.chemin(l.fichier);
        ASSERT_EQ(::mkfifo(QFile::encodeName(chemin).constData(), 0644), 0);
        QElapsedTimer montre;
        montre.start();
        EXPECT_FALSE(l.lit(d.chemin(), chemin));
        EXPECT_LT(montre.elapsed(), 2000);
        EXPECT_TRUE(QFileInfo(chemin).exists()); // left where it is, untouched
    }
}
