/*
 * Drives the background music. ChargeListeMusiques fills the ListeMusiques from the catalogue file
 * and mirrors its names into the list widget. AmbianceMP3Recherche draws a line from it, and
 * JoueMusique hands that path to LecteurMusique. The shared DrapeauxLecture flags carry state
 * between calls: MusiqueLibre is cleared when a draw starts and set again by
 * AmbianceMP3Liberation. verifierAmbiance draws only while MusiqueLibre is set and ambiance is
 * wanted.
 */
#include "ControleurMusique.h"

#include "Hasard.h"
#include "LecteurMusique.h"
#include "NomsMusique.h"
#include "TexteFichier.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

ControleurMusique::ControleurMusique(DrapeauxLecture& drapeaux, LecteurMusique& lecteur,
                                     QListWidget* musiques, LiensMusique liens, QObject* parent)
    : QObject(parent), d_(drapeaux), lecteur_(lecteur), musiques_(musiques), liens_(std::move(liens)) {
    // A null list widget only drops the click wiring; the draw and playback still work.
    if (musiques_) {
        connect(musiques_, &QListWidget::itemClicked, this, [this] { MusiquesListeMP3_Click(); });
        connect(musiques_, &QListWidget::itemDoubleClicked, this, [this] { MusiquesListeMP3_DblClick(); });
    }
}

void ControleurMusique::message(const QString& texte) {
    if (liens_.MessageBas)
        liens_.MessageBas->setText(texte);
}

void ControleurMusique::ChargeListeMusiques(int nombre) {
    // Without a folder link the path read is "/Lumeno4.ini".
    const QString dossier = liens_.dossierProgramme ? liens_.dossierProgramme() : QString();
    const TexteFichier::Lecture lecture =
        TexteFichier::lire(dossier + QLatin1Char('/') + NomsMusique::listeMusiques);
    liste_.charger(lecture.lignes, nombre);
    if (!musiques_)
        return;
    musiques_->clear();
    musiques_->addItems(liste_.noms());
    if (musiques_->count() > 0)
        musiques_->setCurrentRow(liste_.indexInitial());
}

void ControleurMusique::AmbianceMP3Recherche() {
    // MusiqueLibre is cleared before the draw so verifierAmbiance does not start a second music;
    // it stays cleared even when the draw fails.
    d_.MusiqueLibre = false;
    bool horsListe = false;
    const int b = liste_.tirageAmbiance(Hasard::rnd(), &horsListe);
    // A result of 0 means the list is empty or no line is marked "1".
    if (b == 0) {
        message(QStringLiteral("Plantage en recherche MP3."));
        return;
    }
    JoueMusique(liste_.ligne(b));
    // A draw that ran past the end still plays the first eligible line; the message only reports
    // it.
    if (horsListe)
        message(QStringLiteral("Plantage recherche MP3 d'ambiance"));
}

void ControleurMusique::verifierAmbiance() {
    if (d_.MP3AmbianceDemande && d_.MusiqueLibre)
        AmbianceMP3Recherche();
}

void ControleurMusique::JoueMusique(const QString& CheminMusique) {
    message(QString());
    const QString chemin = ListeMusiques::chemin(CheminMusique);
    // A missing file is reported both in the bottom message and in the player bar, and whatever is
    // already playing is left running.
    if (!QFileInfo(chemin).isFile()) {
        const QString inexistant = QStringLiteral(" < = inexistant");
        message(chemin + inexistant);
        // The bar is narrow: the file's name is enough there.
        lecteur_.MusiqueAbsente(QFileInfo(chemin).fileName() + inexistant);
        return;
    }
    // The main window's own sound player is stopped before the music starts.
    if (liens_.arreterSon)
        liens_.arreterSon();
    // For example "/m/Aria.mp3" gives "mp3", without the dot.
    const QString extension = chemin.right(3);
    const QString nom = QFileInfo(chemin).completeBaseName();
    // Clearing the direct-start flags marks this as a list or ambiance music. Setting
    // MP3AmbianceActivable lets apresFin chain another ambiance draw after it when ambiance is
    // wanted.
    d_.DirectDemarrageAvi = false;
    d_.DirectDemarrageMp3 = false;
    d_.MP3AmbianceActivable = true;
    lecteur_.CommenceVideoAVI(chemin, nom, extension, 0);
}

void ControleurMusique::AmbianceMP3Liberation() {
    d_.MusiqueLibre = true;
    // While the search screen is visible only MusiqueLibre is set; the start flags stay, so
    // nothing new begins.
    if (liens_.ecranRecherche && liens_.ecranRecherche->isVisible())
        return;
    d_.MusiqueListeDepart = false;
    d_.PlaylistDepart = false;
    // A music started from the command line is followed by a single ambiance draw, then its flag
    // is dropped.
    if (d_.DirectDemarrageMp3) {
        AmbianceMP3Recherche();
        d_.DirectDemarrageMp3 = false;
    }
}

void ControleurMusique::AmbianceMP32_Click() {
    if (liens_.quitterVeille)
        liens_.quitterVeille();
    d_.MP3AmbianceDemande = true;
    AmbianceMP3Recherche();
}

void ControleurMusique::ArretMP32_Click() {
    if (liens_.quitterVeille)
        liens_.quitterVeille();
    d_.MP3AmbianceDemande = false;
    lecteur_.WavDemandeArretMP3();
}

void ControleurMusique::MusiquesListeMP3_Click() {
    if (liens_.LabelImage2)
        liens_.LabelImage2->setText(QStringLiteral("Musique type : MP3"));
    if (liens_.Image2)
        liens_.Image2->clear();
    if (liens_.choisie)
        liens_.choisie();
}

void ControleurMusique::MusiquesListeMP3_DblClick() {
    if (!musiques_ || musiques_->currentRow() < 0)
        return;
    // With MusiqueListeDepart set, etatFenetreSon leaves the bar window's state unchanged.
    d_.MusiqueListeDepart = true;
    if (liens_.retourDiaporama)
        liens_.retourDiaporama();
    JoueMusique(liste_.ligne(musiques_->currentRow() + 1));
    if (liens_.reprise)
        liens_.reprise();
}
