// Draws the program's own companions, frame by frame, into a characters folder: one folder a
// character with its personnage.ini and a PNG a frame of each animation. Run at build time.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// Frames are 128 pixels square, 8 per animation and 110 ms apart. These stay within the 512-pixel,
// 64-frame and 10 ms bounds that FenetreCompagnon checks.
constexpr int kCote = 128;
constexpr int kImages = 8;
constexpr int kIntervalle = 110;

// How the character stands in one frame.
struct Pose {
    double dy = 0;      // upward jump, pixels
    double penche = 0;  // tilt, degrees
    double echelle = 1; // size
    double bras = 20;   // right arm, degrees above the horizontal
    double brasG = -30; // left arm
    int bouche = 1;     // 1 smile, 0 straight, -1 frown, 2 open
    bool yeuxFermes = false;
    // Applied to the whole frame, decor included; Hide lowers it to fade out.
    double opacite = 1;
};

using Corps = std::function<void(QPainter&, const Pose&)>;

// The arm runs from the shoulder at angle degrees counterclockwise from the right. The sine is
// negated because image y grows downward. At 90 degrees and length 22 the hand is 22 pixels
// straight above.
void bras(QPainter& p, QPointF epaule, double angle, double longueur, const QColor& couleur) {
    const double r = qDegreesToRadians(angle);
    const QPointF main = epaule + QPointF(std::cos(r) * longueur, -std::sin(r) * longueur);
    p.setPen(QPen(couleur, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(epaule, main);
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    p.drawEllipse(main, 5, 5);
}

// Draws two eyes ecart either side of centre, either open (white, with a pupil set down and right)
// or shut as lines. The mouth goes 2.4 eye sizes below: for Lumi's size 7 that is 16.8 pixels.
void visage(QPainter& p, QPointF centre, double ecart, double tailleOeil, const Pose& pose) {
    for (int c : {-1, 1}) {
        const QPointF o = centre + QPointF(c * ecart, 0);
        if (pose.yeuxFermes) {
            p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(o - QPointF(tailleOeil, 0), o + QPointF(tailleOeil, 0));
            continue;
        }
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(o, tailleOeil, tailleOeil * 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(o + QPointF(1.5, 1), tailleOeil * 0.45, tailleOeil * 0.55);
    }
    const QPointF b = centre + QPointF(0, tailleOeil * 2.4);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF r(b.x() - 10, b.y() - 6, 20, 12);
    // Qt arc angles are sixteenths of a degree, counterclockwise from three o'clock. 200 to 340
    // degrees is the lower part of the ellipse, a smile; the frown takes 20 to 160, moved down 8.
    if (pose.bouche == 1)
        p.drawArc(r, 200 * 16, 140 * 16);
    else if (pose.bouche == -1)
        p.drawArc(r.translated(0, 8), 20 * 16, 140 * 16);
    else if (pose.bouche == 0)
        p.drawLine(b + QPointF(-8, 2), b + QPointF(8, 2));
    else {
        // Value 2, and any value not handled above, opens the mouth.
        p.setBrush(QColor(120, 20, 20));
        p.drawEllipse(b + QPointF(0, 2), 5, 6);
    }
}

// Lumi: a little sun with rays.
void lumi(QPainter& p, const Pose& pose) {
    // Drawn around (0, 0): dessiner() has already moved the origin to the body's place.
    const QPointF c(0, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 150, 30));
    for (int i = 0; i < 10; ++i) {
        // Ten rays 36 degrees apart, turned 3 degrees for each pixel of jump so they spin as the
        // sun bounces.
        const double a = qDegreesToRadians(i * 36.0 + pose.dy * 3);
        QPolygonF rayon;
        // Each ray is a triangle from radius 30 to a tip at 46, its base 0.18 radians either side.
        rayon << c + QPointF(std::cos(a - 0.18) * 30, std::sin(a - 0.18) * 30)
              << c + QPointF(std::cos(a) * 46, std::sin(a) * 46)
              << c + QPointF(std::cos(a + 0.18) * 30, std::sin(a + 0.18) * 30);
        p.drawPolygon(rayon);
    }
    QRadialGradient g(c + QPointF(-8, -10), 40);
    g.setColorAt(0, QColor(255, 250, 170));
    g.setColorAt(1, QColor(250, 205, 40));
    p.setBrush(g);
    p.setPen(QPen(QColor(210, 130, 20), 2));
    p.drawEllipse(c, 32, 32);
    bras(p, c + QPointF(28, 6), pose.bras, 22, QColor(210, 130, 20));
    // The left arm mirrors the right: brasG -30 gives 210 degrees, hanging down-left 30 degrees
    // below the horizontal.
    bras(p, c + QPointF(-28, 6), 180 - pose.brasG, 22, QColor(210, 130, 20));
    visage(p, c + QPointF(0, -6), 11, 7, pose);
}

// Pixel: a small camera on legs, its lens for a face.
void pixel(QPainter& p, const Pose& pose) {
    const QColor bleu(40, 110, 200);
    p.setPen(QPen(QColor(20, 50, 110), 2));
    p.setBrush(QColor(70, 70, 80));
    // Legs, flash, antenna and body come first so the lens and arms are painted over them.
    p.drawLine(QPointF(-12, 26), QPointF(-16, 44));
    p.drawLine(QPointF(12, 26), QPointF(16, 44));
    p.drawRoundedRect(QRectF(-14, -42, 12, 10), 3, 3); // flash
    p.setBrush(QColor(255, 240, 150));
    p.drawRect(QRectF(-12, -40, 8, 5));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(QPointF(14, -30), QPointF(18, -44)); // antenna
    p.setBrush(QColor(230, 40, 40));
    p.drawEllipse(QPointF(18, -46), 4, 4);
    QLinearGradient g(0, -32, 0, 30);
    g.setColorAt(0, bleu.lighter(140));
    g.setColorAt(1, bleu);
    p.setBrush(g);
    p.setPen(QPen(QColor(20, 50, 110), 2));
    p.drawRoundedRect(QRectF(-34, -32, 68, 60), 10, 10);
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(QPointF(0, 2), 20, 20);
    p.setBrush(QColor(30, 30, 40));
    p.drawEllipse(QPointF(0, 2), 13, 13);
    p.setBrush(QColor(255, 255, 255, 180));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(-5, -3), 4, 3);
    bras(p, QPointF(32, 4), pose.bras, 20, QColor(20, 50, 110));
    bras(p, QPointF(-32, 4), 180 - pose.brasG, 20, QColor(20, 50, 110));
    // Eyes above the lens.
    Pose visagePose = pose;
    // The face is shrunk to 0.6 and lifted above the lens. save and restore hand the caller back
    // its transform.
    p.save();
    p.translate(0, -22);
    p.scale(0.6, 0.6);
    visage(p, QPointF(0, -4), 14, 6, visagePose);
    p.restore();
}

void signe(QPainter& p, const QString& texte, QPointF ou, const QColor& couleur, double taille) {
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(int(taille));
    p.setFont(f);
    p.setPen(QPen(couleur));
    // Text is centred in a square of twice the size around the point.
    p.drawText(QRectF(ou.x() - taille, ou.y() - taille, 2 * taille, 2 * taille), Qt::AlignCenter, texte);
}

void etoile(QPainter& p, QPointF c, double r, const QColor& couleur) {
    QPolygonF e;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate full and 0.45 radius, starting at -90 degrees so the first points
        // up.
        const double a = qDegreesToRadians(i * 36.0 - 90);
        const double rr = i % 2 ? r * 0.45 : r;
        e << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    p.drawPolygon(e);
}

void engrenage(QPainter& p, QPointF c, double r, double angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(QPen(QColor(80, 80, 90), 1));
    p.setBrush(QColor(150, 150, 165));
    // Eight teeth, one each 45 degrees of the turned painter.
    for (int i = 0; i < 8; ++i) {
        p.rotate(45);
        p.drawRect(QRectF(-2.5, -r - 4, 5, 6));
    }
    p.drawEllipse(QPointF(0, 0), r, r);
    p.setBrush(QColor(230, 230, 235));
    p.drawEllipse(QPointF(0, 0), r * 0.35, r * 0.35);
    p.restore();
}

// The pose and the things around the character for frame i of an animation.
void animation(const QString& nom, int i, Pose& pose, std::function<void(QPainter&)>& decor) {
    // t runs 0, 0.125 ... 0.875 over the 8 frames, and onde is one full sine wave: frame 2 gives
    // 1, frame 6 gives -1.
    const double t = double(i) / kImages;
    const double onde = std::sin(t * 2 * M_PI);
    if (nom == "Greet" || nom == "wave") {
        pose.bras = 60 + 35 * onde;
        // Frames 0, 1, 4 and 5 open the mouth (2); the others leave it straight (0).
        pose.bouche = 2 * (i % 4 < 2);
        pose.dy = nom == "Greet" ? 4 * std::abs(onde) : 0;
    } else if (nom == "surprised" || nom == "announce" || nom == "GetAttention") {
        pose.dy = 10 * std::abs(onde);
        pose.bouche = 2;
        // Surprised holds both arms at 70; the others flap the right arm between 0 and 80 on
        // alternate frames.
        pose.bras = nom == "surprised" ? 70 : 80 * (i % 2);
        pose.brasG = nom == "surprised" ? 70 : -20;
        // decor draws in frame coordinates, after the body's transform is undone. It captures by
        // value because it runs once this function has returned.
        decor = [i](QPainter& p) { signe(p, "!", {100, 22}, QColor(220, 30, 30), 22 + 4 * (i % 2)); };
    } else if (nom == "pleased" || nom == "congratulate") {
        pose.dy = 8 * std::abs(onde);
        // Eyes shut on frames 1 and 5.
        pose.yeuxFermes = i % 4 == 1;
        pose.bras = pose.brasG = 60;
        decor = [t](QPainter& p) {
            for (int k = 0; k < 4; ++k) {
                // Four stars a quarter turn apart circle (64, 60) once over the animation.
                const double a = (t + k / 4.0) * 2 * M_PI;
                etoile(p, {64 + std::cos(a) * 52, 60 + std::sin(a) * 46}, 7,
                       QColor(255, 200 - 40 * k, 40 * k));
            }
        };
    } else if (nom == "Think" || nom == "Uncertain" || nom == "Confused" || nom == "dontrecognise") {
        // Confused tilts up to 12 degrees either way, the others 6.
        pose.penche = (nom == "Confused" ? 12 : 6) * onde;
        pose.bouche = nom == "dontrecognise" ? -1 : 0;
        pose.bras = 100;
        decor = [i, nom](QPainter& p) {
            signe(p, nom == "Confused" ? "??" : "?", {104.0, 20.0 - 2 * (i % 3)}, QColor(60, 60, 200), 22);
        };
    } else if (nom == "Explain" || nom == "Suggest") {
        pose.bras = 10 + 20 * onde;
        pose.bouche = 2 * (i % 2);
        if (nom == "Suggest")
            decor = [i](QPainter& p) {
                p.setPen(QPen(QColor(120, 120, 120), 2));
                // The bulb's alpha alternates 150 and 250, so it blinks.
                p.setBrush(QColor(255, 240, 80, 150 + 100 * (i % 2)));
                p.drawEllipse(QPointF(104, 20), 11, 11);
                p.drawRect(QRectF(99, 31, 10, 6));
            };
    } else if (nom == "Write") {
        pose.bras = -20 + 10 * onde;
        pose.bouche = 0;
        decor = [i](QPainter& p) {
            p.setPen(QPen(QColor(120, 120, 120), 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(84, 90, 36, 30));
            p.setPen(QPen(QColor(40, 40, 160), 2));
            for (int k = 0; k <= i / 2; ++k)
                p.drawLine(QPointF(88, 96 + 6 * k),
                           QPointF(88 + std::min(28, 7 * (i + 1) - 7 * k), 96 + 6 * k));
            p.setPen(QPen(QColor(230, 170, 20), 4));
            const double x = 88 + (i % 4) * 7;
            // The pencil steps 7 pixels right each frame, back every four, and down 3 pixels every
            // two.
            p.drawLine(QPointF(x, 94 + 3 * (i / 2)), QPointF(x + 10, 78 + 3 * (i / 2)));
        };
    } else if (nom == "Sad") {
        // A negative jump lowers the body 4 pixels.
        pose.dy = -4;
        pose.bouche = -1;
        pose.bras = -50;
        pose.brasG = -50;
        decor = [i](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(80, 150, 255));
            // The tear falls 5 pixels a frame, from 62 to 97.
            p.drawEllipse(QPointF(52, 62 + 5 * i), 3, 4);
        };
    } else if (nom == "Search") {
        pose.bras = 30;
        decor = [onde](QPainter& p) {
            // The glass swings 40 pixels either side of x 64.
            const QPointF c(64 + 40 * onde, 100);
            p.setPen(QPen(QColor(90, 60, 30), 4));
            p.drawLine(c + QPointF(8, 8), c + QPointF(18, 18));
            p.setPen(QPen(QColor(60, 60, 60), 3));
            p.setBrush(QColor(200, 230, 255, 150));
            p.drawEllipse(c, 10, 10);
        };
    } else if (nom == "Read") {
        pose.bras = pose.brasG = -10;
        pose.penche = 3 * onde;
        pose.bouche = 0;
        decor = [i](QPainter& p) {
            p.setPen(QPen(QColor(90, 40, 10), 2));
            p.setBrush(QColor(170, 60, 30));
            p.drawRect(QRectF(38, 92, 52, 30));
            p.setBrush(QColor(250, 245, 225));
            p.drawRect(QRectF(42, 94, 21, 26));
            p.drawRect(QRectF(65, 94, 21, 26));
            p.setPen(QPen(QColor(100, 100, 100), 1));
            for (int k = 0; k < 5; ++k) {
                p.drawLine(QPointF(45, 99 + 4 * k), QPointF(60, 99 + 4 * k));
                p.drawLine(QPointF(68, 99 + 4 * k), QPointF(83, 99 + 4 * k));
            }
            if (i % 4 == 3) { // a page turns
                p.setPen(QPen(QColor(90, 90, 90), 1));
                p.setBrush(QColor(255, 255, 240));
                p.drawRect(QRectF(63, 92, 8, 28));
            }
        };
    } else if (nom == "process") {
        pose.bras = 40 * onde;
        pose.bouche = 0;
        decor = [t](QPainter& p) {
            // The gears turn opposite ways, the small one one and a half times as fast.
            engrenage(p, {100, 22}, 12, t * 360);
            engrenage(p, {118, 40}, 8, -t * 540 + 20);
        };
    } else if (nom == "DoMagic1" || nom == "DoMagic2") {
        const bool premier = nom == "DoMagic1";
        // DoMagic1 raises the arm from 30 to 86 degrees (30 + 8 × 7) and DoMagic2 holds it at 86,
        // so the two play as one movement.
        pose.bras = premier ? 30 + 8 * i : 86;
        pose.bouche = 2;
        decor = [t, premier, i](QPainter& p) {
            // The wand takes the arm's angle from a fixed point in frame coordinates. It is black
            // from 16 to 34 pixels out, with a white 3-pixel tip.
            const double r = qDegreesToRadians(premier ? 30 + 8 * i : 86.0);
            const QPointF epaule(96, 70);
            const QPointF bout = epaule + QPointF(std::cos(r) * 34, -std::sin(r) * 34);
            p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(epaule + QPointF(std::cos(r) * 16, -std::sin(r) * 16), bout);
            p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(bout, bout + QPointF(std::cos(r) * 3, -std::sin(r) * 3));
            const QColor couleurs[4] = {QColor(255, 80, 200), QColor(120, 220, 255), QColor(255, 230, 60),
                                        QColor(160, 255, 120)};
            // DoMagic1 adds a star every two frames, 1 to 4, close to the tip. DoMagic2 throws ten
            // that spread out to 8 + 70t pixels and shrink.
            const int nombre = premier ? 1 + i / 2 : 10;
            for (int k = 0; k < nombre; ++k) {
                const double a = k * 2.4 + t * 3;
                const double d = premier ? 6 + 3 * k : 8 + 70 * t;
                etoile(p, bout + QPointF(std::cos(a) * d, std::sin(a) * d), premier ? 4 : 5 + 3 * (1 - t),
                       couleurs[k % 4]);
            }
        };
    } else if (nom == "Hide") {
        // Hide shrinks and fades in straight steps, down to 0.125 on the last frame.
        pose.echelle = 1 - t;
        pose.opacite = 1 - t;
        pose.yeuxFermes = true;
    }
}

// Writes every frame as animation-n.png, with n counted from 1 as FenetreCompagnon reads them.
// Then it writes personnage.ini with the Images and Intervalle keys its loader checks. Returns
// false at the first file that cannot be written.
bool dessiner(const QString& dossier, const QString& nom, const Corps& corps) {
    QDir().mkpath(dossier + "/" + nom);
    // The same 21 names as Compagnon::animations(), which the character files must hold.
    const QStringList animations = {
        "Greet",        "surprised", "pleased", "wave",    "dontrecognise", "congratulate", "announce",
        "Explain",      "Suggest",   "Write",   "Sad",     "Think",         "Uncertain",    "Confused",
        "GetAttention", "Search",    "Read",    "process", "DoMagic1",      "DoMagic2",     "Hide"};
    for (const QString& a : animations) {
        for (int i = 0; i < kImages; ++i) {
            Pose pose;
            std::function<void(QPainter&)> decor;
            animation(a, i, pose, decor);
            // Starting fully transparent leaves alpha 0 outside the drawing, which the window's
            // mask is made from.
            QImage image(kCote, kCote, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setOpacity(pose.opacite);
            p.save();
            // The body is centred at (64, 72); a positive dy lifts it.
            p.translate(64, 72 - pose.dy);
            p.rotate(pose.penche);
            p.scale(pose.echelle * 0.95, pose.echelle * 0.95);
            corps(p, pose);
            p.restore();
            if (decor)
                decor(p);
            p.end();
            if (!image.save(QString("%1/%2/%3-%4.png").arg(dossier, nom, a).arg(i + 1), "PNG"))
                return false;
        }
    }
    QFile ini(dossier + "/" + nom + "/personnage.ini");
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    // Each line ends in CR LF. valeur() trims values, so a CR left on a line does not reach the
    // number.
    ini.write(QString("Nom=%1\r\nImages=%2\r\nIntervalle=%3\r\n")
                  .arg(nom)
                  .arg(kImages)
                  .arg(kIntervalle)
                  .toLatin1());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication exists, so frames can be drawn with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QPainter's text in signe() needs a GUI application for its fonts.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: lumeno_dessin_compagnons DOSSIER\n");
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    // If Lumi fails, Pixel is not drawn.
    if (!dessiner(dossier, "Lumi", lumi) || !dessiner(dossier, "Pixel", pixel)) {
        std::fprintf(stderr, "the characters could not be written into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
