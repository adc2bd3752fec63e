/*
 * Builds the hidden voice window, then keeps two worker threads: one for speech synthesis and one
 * for phrase recognition. Parole passes the shown item to memoire_, shows its trace and hands the
 * phrase to dire. The phrase is synthesised on filSynthese_; back on the window's thread the WAV
 * is written into the temporary folder and queued. jouerSuivant plays the queue one file at a
 * time, and the player's end or error starts the next. ecouter opens the microphone through
 * Micro::courant and feeds each chunk to the recogniser on filEcoute_; its phrases come back to
 * DirectSR1_Phrase on the window's thread.
 */
#include "Form10.h"

#include "Micro.h"
#include "ReconnaissancePhrases.h"
#include "SyntheseVocale.h"

#include <QAudioOutput>
#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace {

// The recogniser of the listening thread, made there on the first sound.
class Ecoute : public QObject {
public:
    // Made on the listening thread by the first chunk, so it is built and used only there; it goes
    // with its Ecoute when that thread finishes.
    std::unique_ptr<ReconnaissancePhrases> reconnaissance;
};

} // namespace

Form10::Form10(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Lumeno"));
    auto* l = new QVBoxLayout(this);
    // Each label is word-wrapped, named as given, and stacked in the order of the calls below.
    auto label = [this, l](const char* nom) {
        auto* w = new QLabel(this);
        w->setObjectName(QLatin1String(nom));
        w->setWordWrap(true);
        l->addWidget(w);
        return w;
    };
    Label1_ = label("Label1");
    Label2_ = label("Label2");
    Label3_ = label("Label3");
    Label4_ = label("Label4");
    Label5_ = label("Label5");
    Quitter_ = new QPushButton(QStringLiteral("Quitter"), this);
    Quitter_->setObjectName(QStringLiteral("Quitter"));
    l->addWidget(Quitter_);
    connect(Quitter_, &QPushButton::clicked, this, &Form10::Quitter_Click);

    filSynthese_ = new QThread(this);
    // No parent, so it can move to the thread; deleteLater on finished frees it when the
    // destructor quits that thread.
    synthese_ = new QObject;
    synthese_->moveToThread(filSynthese_);
    connect(filSynthese_, &QThread::finished, synthese_, &QObject::deleteLater);
    filSynthese_->start();

    lecteur_ = new QMediaPlayer(this);
    sortie_ = new QAudioOutput(this);
    lecteur_->setAudioOutput(sortie_);
    connect(lecteur_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        // An unreadable file ends like a finished one, so one bad file does not stall the queue.
        if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) {
            joue_ = false;
            jouerSuivant();
        }
    });
    // No audio device: the sound is dropped and the next one goes.
    connect(lecteur_, &QMediaPlayer::errorOccurred, this, [this] {
        joue_ = false;
        jouerSuivant();
    });
}

Form10::~Form10() {
    // Listening stops first so no more chunks are posted to the listening thread; each quit and
    // wait then lets the thread's objects be deleted before the window goes.
    arreterReconnaissance();
    filSynthese_->quit();
    filSynthese_->wait();
    if (filEcoute_) {
        filEcoute_->quit();
        filEcoute_->wait();
    }
}

void Form10::Parole(const QString& F1VisuPhotoNom, const QString& F1VisuPhotoType, int F1ActPhotoValide,
                    int F1VisuPhotoAnnee, int F1VisuPhotoMois) {
    const SortieParole s =
        memoire_.Parole(F1VisuPhotoNom, F1VisuPhotoType, F1ActPhotoValide, F1VisuPhotoAnnee, F1VisuPhotoMois);
    Label1_->setText(s.Label1);
    // Only a JPEG item changes the other labels; Label1 always shows what came in.
    if (!s.traitee)
        return;
    Label2_->setText(s.Label2);
    Label3_->setText(s.Label3);
    Label4_->setText(s.Label4);
    if (!s.Phrase.trimmed().isEmpty())
        dire(s.Phrase);
}

void Form10::dire(const QString& texte) {
    // The outer lambda runs on synthese_'s thread; the inner one posts the result back to the
    // window's thread, so wavRecu and the signal run there.
    QMetaObject::invokeMethod(synthese_, [this, texte] {
        const SyntheseVocale::Resultat r = SyntheseVocale::synthetiser(texte);
        QMetaObject::invokeMethod(this, [this, r] {
            if (r.reussi)
                wavRecu(r.wav);
            else
                emit syntheseEchouee(r.erreur);
        });
    });
}

void Form10::wavRecu(const QByteArray& wav) {
    // The number is taken before the checks, so each sound gets a new name (parole-1.wav,
    // parole-2.wav …) even if a write fails; a failed write drops the sound silently.
    QFile f(dossierSons_.filePath(QStringLiteral("parole-%1.wav").arg(++numeroSon_)));
    if (!dossierSons_.isValid() || !f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size())
        return;
    f.close();
    aJouer_ << f.fileName();
    emit wavPret(f.fileName());
    jouerSuivant();
}

void Form10::jouerSuivant() {
    // joue_ keeps one file playing at a time; it is cleared by the player's status or error
    // handlers.
    if (joue_ || aJouer_.isEmpty())
        return;
    const QString chemin = aJouer_.takeFirst();
    joue_ = true;
    lecteur_->setSource(QUrl::fromLocalFile(chemin));
    lecteur_->play();
}

void Form10::DirectSR1_Phrase(const QString& phrase) {
    ++compteurPhrases_;
    // With a third phrase "bonjour", Label5 shows "--3--bonjour--".
    Label5_->setText(QStringLiteral("--%1--%2--").arg(compteurPhrases_).arg(phrase));
}

void Form10::Quitter_Click() {
    // The window is only hidden; the microphone is closed so it does not keep listening unseen.
    ecouter(false);
    hide();
}

bool Form10::ecouter(bool oui) {
    // The signal is emitted only on a real change; if the microphone cannot open, ecoute() stays
    // false, no signal goes and false is returned.
    if (oui == ecoute())
        return oui;
    if (oui)
        activerReconnaissance();
    else
        arreterReconnaissance();
    if (ecoute() == oui)
        emit ecouteChangee(oui);
    return ecoute();
}

bool Form10::activerReconnaissance() {
    micro_ = Micro::courant().ouvrir(ReconnaissancePhrases::kFrequence);
    if (!micro_)
        return false;
    // The thread and its Ecoute are made once and kept across listening sessions, so the
    // recogniser is kept too.
    if (!filEcoute_) {
        filEcoute_ = new QThread(this);
        auto* ecoute = new Ecoute;
        ecoute_ = ecoute;
        ecoute->moveToThread(filEcoute_);
        connect(filEcoute_, &QThread::finished, ecoute, &QObject::deleteLater);
        filEcoute_->start();
    }
    auto* ecoute = static_cast<Ecoute*>(ecoute_);
    connect(micro_, &QIODevice::readyRead, this, [this, ecoute] {
        // The chunk is copied into the lambda; with 16-bit samples, 3200 bytes give 1600 samples.
        const QByteArray son = micro_->readAll();
        QMetaObject::invokeMethod(ecoute, [this, ecoute, son] {
            if (!ecoute->reconnaissance)
                ecoute->reconnaissance = std::make_unique<ReconnaissancePhrases>();
            const QStringList phrases = ecoute->reconnaissance->alimenter(
                reinterpret_cast<const std::int16_t*>(son.constData()), size_t(son.size() / 2));
            for (const QString& p : phrases)
                QMetaObject::invokeMethod(this, [this, p] { DirectSR1_Phrase(p); });
        });
    });
    return true;
}

void Form10::arreterReconnaissance() {
    if (!micro_)
        return;
    // Disconnecting before the device is closed stops readyRead reaching a device the microphone
    // no longer holds; ecoute() becomes false.
    disconnect(micro_, nullptr, this, nullptr);
    micro_ = nullptr;
    Micro::courant().fermer();
}
