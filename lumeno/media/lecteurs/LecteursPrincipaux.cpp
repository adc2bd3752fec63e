/*
 * Sends each play request of the main window to a player. Videos and music go to FenetreLecteur,
 * clips of the other video kind go to FenetreAvi, and wav sounds go to this object's own player.
 * Each entry pauses or clears what the main window shows and checks that the file exists. It
 * clears the DrapeauxLecture flags before a video, and hides the main window only when a video
 * really starts. A missing file writes a message instead, and resumes the slideshow where the
 * entry paused it. The windows are held by reference and must outlive this object.
 */
#include "LecteursPrincipaux.h"

#include "FenetreAvi.h"
#include "FenetreLecteur.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QLabel>
#include <QMediaPlayer>
#include <QUrl>
#include <QWidget>

namespace {

// Shown in Message when a video cannot start; JoueVideoLecteur also puts it in MessageBas.
const QString kPlantageVideo = QStringLiteral("Plantage au lancement d'une vidéo.");

} // namespace

LecteursPrincipaux::LecteursPrincipaux(DrapeauxLecture& drapeaux, FenetreLecteur& lecteur, FenetreAvi& avi,
                                       LiensPrincipaux liens, QObject* parent)
    : QObject(parent), d_(drapeaux), lecteur_(lecteur), avi_(avi), liens_(std::move(liens)),
      son_(new QMediaPlayer(this)), sortieSon_(new QAudioOutput(this)) {
    son_->setObjectName(QStringLiteral("MMControl1"));
    son_->setAudioOutput(sortieSon_);
    // The clip window stops this object's wav player before each clip; the lambda keeps this, so
    // avi_ must not start a clip after this object is gone.
    avi_.arreterSon = [this] { son_->stop(); };
}

// Links left empty are skipped, so any of them may be unset.
void LecteursPrincipaux::appeler(const std::function<void()>& f) {
    if (f)
        f();
}

// A null label is skipped the same way.
void LecteursPrincipaux::ecrire(QLabel* l, const QString& texte) {
    if (l)
        l->setText(texte);
}

// A video that cannot start: the main window back, the slideshow goes on with the item fetched.
void LecteursPrincipaux::echecVideo(const QString& messageBas) {
    if (liens_.principale)
        liens_.principale->show();
    ecrire(liens_.Message, kPlantageVideo);
    ecrire(liens_.MessageBas, messageBas);
    appeler(liens_.reprise);
}

void LecteursPrincipaux::JoueVideoLecteur(const ElementLecture& e, const QString& chemin) {
    son_->stop();
    // Only "m99" is renamed, to "mpeg", before the player picks its mode from the type; any other
    // type is passed as it is.
    const QString type = e.type == QLatin1String("m99") ? QStringLiteral("mpeg") : e.type;
    appeler(liens_.pause);
    appeler(liens_.effacerPhoto);
    ecrire(liens_.MessageBas, QStringLiteral("..."));
    ecrire(liens_.Message, QString());
    appeler(liens_.rechercheSelection);
    // Checked before the main window is hidden: a missing file leaves it shown, and echecVideo
    // resumes the slideshow.
    if (!QFileInfo(chemin).isFile()) {
        echecVideo(kPlantageVideo);
        return;
    }
    if (liens_.principale)
        liens_.principale->hide();
    d_.MusiqueLibre = false;
    d_.DirectDemarrageAvi = false;
    d_.MusiqueListeDepart = false;
    d_.PlaylistDepart = false;
    d_.MP3AmbianceActivable = false;
    // repriseAttendue is left at its default of false for a video.
    lecteur_.CommenceVideoAVI(chemin, e.nom, type, e.annee);
}

void LecteursPrincipaux::JoueQuickTime(const ElementLecture& e, const QString& chemin) {
    // Takes exactly the path of JoueVideoLecteur.
    JoueVideoLecteur(e, chemin);
}

void LecteursPrincipaux::JoueVideoMci(const ElementLecture& e, const QString& chemin) {
    d_.MusiqueLibre = false;
    son_->stop();
    appeler(liens_.pause);
    appeler(liens_.effacerPhoto);
    ecrire(liens_.Message, QString());
    ecrire(liens_.MessageBas, QString());
    appeler(liens_.rechercheSelection);
    // Only MusiqueLibre was cleared for this kind of video; the other start flags keep their
    // values.
    if (!QFileInfo(chemin).isFile()) {
        avi_.hide();
        echecVideo(QStringLiteral("Plantage au lancement d'une vidéo dans : AffichageVideoAVI5."));
        return;
    }
    avi_.show();
    if (liens_.principale)
        liens_.principale->hide();
    avi_.CommenceVideoAVI(chemin, e.nom);
}

// Nothing plays and the slideshow is neither paused nor resumed; only the messages and the
// selection search run.
void LecteursPrincipaux::VideoSansLecteur() {
    ecrire(liens_.MessageBas, QStringLiteral("Il manque WMP pour lire une Vidéo MPG."));
    ecrire(liens_.Message,
           QStringLiteral("Il faut valider WindowsMediaPlayer dans Config pour une Vidéo MPG."));
    appeler(liens_.rechercheSelection);
}

void LecteursPrincipaux::JoueMusiqueElement(const ElementLecture& e, const QString& chemin) {
    d_.MusiqueLibre = false;
    son_->stop();
    // An undated music is listened to for itself: the slideshow waits for its end.
    const bool pause = e.annee < 1800;
    if (pause)
        appeler(liens_.pause);
    appeler(liens_.rechercheSelection);
    d_.DirectDemarrageAvi = false;
    d_.MP3AmbianceActivable = false;
    if (!QFileInfo(chemin).isFile()) {
        ecrire(liens_.Message, QStringLiteral("Plantage au lancement d'un MP3."));
        ecrire(liens_.MessageBas, QStringLiteral("Plantage au lancement d'un MP3."));
        // The slideshow is resumed only if this call paused it.
        if (pause)
            appeler(liens_.reprise);
        return;
    }
    lecteur_.CommenceVideoAVI(chemin, e.nom, e.type, e.annee, pause);
}

void LecteursPrincipaux::JoueSonWav(const QString& chemin) {
    // Any music is stopped first with no follow-up, then the wav plays on son_, apart from the
    // player window.
    lecteur_.WavDemandeArretMP3();
    if (liens_.delaiAmbiance)
        liens_.delaiAmbiance(30);
    son_->stop();
    if (QFileInfo(chemin).isFile()) {
        son_->setSource(QUrl::fromLocalFile(chemin));
        son_->play();
    } else {
        ecrire(liens_.Message, QStringLiteral("Plantage au lancement d'un son Wav."));
        ecrire(liens_.MessageBas, QString());
    }
    appeler(liens_.rechercheSelection);
}

// A file named on the command line: it plays alone, nothing follows it but what its flag says.
void LecteursPrincipaux::departDirect(bool video) {
    // Exactly one of DirectDemarrageAvi and DirectDemarrageMp3 ends up true.
    d_.MusiqueLibre = false;
    d_.MusiqueListeDepart = false;
    d_.PlaylistDepart = false;
    d_.MP3AmbianceActivable = false;
    d_.DirectDemarrageAvi = video;
    d_.DirectDemarrageMp3 = !video;
}

void LecteursPrincipaux::JoueVideoDirecte(const QString& fichier) {
    // The flags are set even when the file is missing.
    departDirect(true);
    const QFileInfo info(fichier);
    if (!info.isFile()) {
        ecrire(liens_.MessageBas, QStringLiteral("Plantage au lancement de la vidéo."));
        return;
    }
    // The suffix chooses the mode, and the year is 0: "clip.v1.avi" plays as "clip.v1" in mode
    // "avi".
    lecteur_.CommenceVideoAVI(fichier, info.completeBaseName(), info.suffix(), 0);
}

void LecteursPrincipaux::JoueMusiqueDirecte(const QString& fichier) {
    departDirect(false);
    const QFileInfo info(fichier);
    if (!info.isFile()) {
        // Cleared only when the file is missing.
        d_.MP3AmbianceDemande = false;
        ecrire(liens_.MessageBas, QStringLiteral("Plantage au lancement de la musique."));
        return;
    }
    lecteur_.CommenceVideoAVI(fichier, info.completeBaseName(), info.suffix(), 0);
}
