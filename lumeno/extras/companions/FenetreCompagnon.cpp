/*
 * Carries out agent requests in a frameless window. charger() reads personnage.ini, checks the
 * frame count and interval, and sizes the window from the first Greet frame. Frames are read from
 * PNG files on first use and cached per animation. montrer(), masquer() and jouer() append to one
 * queue, and suivante() takes requests off it: it shows the window at once or starts the timer for
 * an animation. avancer() steps one frame a tick, hides after Hide, starts the next request and
 * emits animationFinie.
 */
#include "FenetreCompagnon.h"

#include "Nombres.h"
#include "TexteFichier.h"

#include <QBitmap>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTimer>

namespace {

// These bound what one animation can read: 64 frames of at most 512 by 512 pixels.
constexpr int kImagesMaxi = 64;
// Requests of the queue that are not animations.
const QString kMontrer = QStringLiteral("\x01montrer");
const QString kMasquer = QStringLiteral("\x01masquer");
constexpr int kCoteMaxi = 512;

// Returns the value of the first line that starts with the key and '=', trimmed: "Images= 8 "
// gives "8". Returns empty when no line has the key.
QString valeur(const QStringList& lignes, const QString& cle) {
    for (const QString& l : lignes)
        if (l.startsWith(cle + QLatin1Char('=')))
            return l.mid(cle.size() + 1).trimmed();
    return {};
}

} // namespace

FenetreCompagnon::FenetreCompagnon(const QString& dossierPersonnages, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      dossier_(dossierPersonnages) {
    setObjectName(QStringLiteral("Compagnon"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    horloge_ = new QTimer(this);
    connect(horloge_, &QTimer::timeout, this, &FenetreCompagnon::avancer);
}

QStringList FenetreCompagnon::personnages() const {
    QStringList noms;
    const QDir d(dossier_);
    for (const QString& nom : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFileInfo(d.filePath(nom + QStringLiteral("/personnage.ini"))).isFile())
            noms << nom;
    return noms;
}

bool FenetreCompagnon::charger(const QString& fichier) {
    decharger();
    // Accepts only a plain name directly under the characters folder, so "a/b", ".." and ".x" are
    // refused.
    if (fichier.isEmpty() || fichier.contains(QLatin1Char('/')) || fichier.startsWith(QLatin1Char('.')))
        return false;
    const TexteFichier::Lecture l =
        TexteFichier::lire(dossier_ + QLatin1Char('/') + fichier + QStringLiteral("/personnage.ini"));
    if (!l.ok)
        return false;
    const int nombre = Nombres::valeurEntier(valeur(l.lignes, QStringLiteral("Images")));
    const int intervalle = Nombres::valeurEntier(valeur(l.lignes, QStringLiteral("Intervalle")));
    if (nombre < 1 || nombre > kImagesMaxi || intervalle < 10)
        return false;
    // Set before images(), which builds each frame's path from it.
    personnage_ = fichier;
    nombreImages_ = nombre;
    horloge_->setInterval(intervalle);
    QList<QImage> accueil;
    if (!images(QStringLiteral("Greet"), accueil)) {
        decharger();
        return false;
    }
    resize(accueil.first().size());
    affichee_ = accueil.first();
    return true;
}

void FenetreCompagnon::decharger() {
    horloge_->stop();
    hide();
    personnage_.clear();
    animations_.clear();
    file_.clear();
    courante_.clear();
    masquageEnCours_ = false;
    affichee_ = QImage();
}

// Reads frames 1 to nombreImages_ as name-n.png. Each size is checked from the header before
// decoding. Any missing frame, or one larger than 512, fails the whole animation, which is then
// not cached.
bool FenetreCompagnon::images(const QString& animation, QList<QImage>& sortie) {
    if (const auto it = animations_.constFind(animation); it != animations_.constEnd()) {
        sortie = *it;
        return true;
    }
    QList<QImage> liste;
    for (int i = 1; i <= nombreImages_; ++i) {
        QImageReader lecteur(QStringLiteral("%1/%2/%3-%4.png").arg(dossier_, personnage_, animation).arg(i),
                             "png");
        const QSize taille = lecteur.size();
        if (!taille.isValid() || taille.width() > kCoteMaxi || taille.height() > kCoteMaxi)
            return false;
        QImage image = lecteur.read();
        if (image.isNull())
            return false;
        liste << image;
    }
    animations_.insert(animation, liste);
    sortie = liste;
    return true;
}

bool FenetreCompagnon::demander(const QString& requete) {
    if (personnage_.isEmpty())
        return false;
    file_ << requete;
    if (courante_.isEmpty())
        suivante();
    return true;
}

bool FenetreCompagnon::montrer() {
    return demander(kMontrer);
}

bool FenetreCompagnon::masquer() {
    return demander(kMasquer);
}

bool FenetreCompagnon::arreter() {
    if (personnage_.isEmpty())
        return false;
    file_.clear();
    horloge_->stop();
    courante_.clear();
    // A stopped Hide would otherwise leave the window up.
    if (masquageEnCours_) {
        masquageEnCours_ = false;
        hide();
    }
    return true;
}

bool FenetreCompagnon::deplacer(const QPoint& p) {
    if (personnage_.isEmpty())
        return false;
    move(p);
    return true;
}

QPoint FenetreCompagnon::position() const {
    return pos();
}

bool FenetreCompagnon::jouer(const QString& animation) {
    QList<QImage> liste;
    // Loading the frames here makes an unknown animation fail at the call, and suivante() can then
    // take them from the cache.
    if (personnage_.isEmpty() || !images(animation, liste))
        return false;
    return demander(animation);
}

void FenetreCompagnon::suivante() {
    courante_.clear();
    // Show requests take no time, so the loop goes on to the next request in the same call.
    while (!file_.isEmpty()) {
        const QString requete = file_.takeFirst();
        if (requete == kMontrer) {
            show();
            continue;
        }
        QList<QImage> liste;
        if (requete == kMasquer) {
            // The hide animation plays, then the window goes.
            if (!isVisible() || !images(QStringLiteral("Hide"), liste)) {
                hide();
                continue;
            }
            masquageEnCours_ = true;
            courante_ = QStringLiteral("Hide");
        } else {
            // Playing shows the character.
            show();
            courante_ = requete;
            liste = animations_.value(courante_);
        }
        // Frame 0 shows at once; the timer brings the rest.
        image_ = 0;
        affichee_ = liste.value(0);
        update();
        horloge_->start();
        return;
    }
    horloge_->stop();
}

void FenetreCompagnon::avancer() {
    if (courante_.isEmpty())
        return;
    const QList<QImage> liste = animations_.value(courante_);
    // With 8 frames, the tick after frame 7 makes image_ 8 and the animation ends.
    if (++image_ < liste.size()) {
        affichee_ = liste[image_];
        update();
        return;
    }
    // Copied because suivante() clears courante_ before the signal.
    const QString finie = courante_;
    if (masquageEnCours_) {
        masquageEnCours_ = false;
        hide();
    }
    suivante();
    emit animationFinie(finie);
}

void FenetreCompagnon::paintEvent(QPaintEvent*) {
    if (affichee_.isNull())
        return;
    // Without a compositing desktop the translucent background shows black: the window takes the
    // character's outline.
    setMask(QBitmap::fromImage(affichee_.createAlphaMask()));
    QPainter p(this);
    // Source mode clears the window to transparent; SourceOver then blends the frame in.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(0, 0, affichee_);
}
