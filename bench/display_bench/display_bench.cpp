// Prints: the time to load and fit a photo with the display's loader against a full-size decode
// of the same files in the same run, and the tick-to-screen time with the next photo decoded ahead.

#include "AffichagePhoto.h"
#include "ChargeurPhoto.h"
#include "CurseurDiaporama.h"
#include "ImagePhoto.h"
#include "MoteurDiaporama.h"
#include "Twips.h"
#include "VueDiaporamaFenetre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLargeur = 6000, kHauteur = 4000; // 24 megapixels
constexpr int kPhotos = 4;
constexpr int kTours = 3;

// A gradient with noise: a JPEG as heavy to decode as a camera's.
QImage photo(int graine) {
    QImage image(kLargeur, kHauteur, QImage::Format_RGB32);
    quint32 x = 2463534242u + graine;
    for (int y = 0; y < kHauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int i = 0; i < kLargeur; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            const int bruit = int(x & 7) - 4;
            ligne[i] = qRgb(std::clamp(i * 255 / kLargeur + bruit, 0, 255),
                            std::clamp(y * 255 / kHauteur + bruit, 0, 255),
                            std::clamp((i + y + graine * 400) % 256 + bruit, 0, 255));
        }
    }
    return image;
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A selection that loops over the generated files.
class CurseurBanc : public CurseurDiaporama {
public:
    explicit CurseurBanc(QString dossier) : dossier_(std::move(dossier)) {}
    ElementVisu enregistrementCourant() const override {
        ElementVisu e;
        e.VisuPhotoRep = dossier_;
        e.VisuPhotoNom = QString("photo%1").arg(position_ % kPhotos);
        e.VisuPhotoType = "jpg";
        return e;
    }
    void RechercheSelection() override { ++position_; }
    void TirageAleatoire() override {}
    bool BddEOF() const override { return false; }
    bool DernierRetenu() const override { return true; }
    bool NouvelAccepte() const override { return false; }
    void effacerNouvelAccepte() override {}
    int HistoEcriture() const override { return 1; }
    int HistoLecture() const override { return 1; }
    void fixerHistoLecture(int) override {}
    SlotHistorique Historique(int) const override { return {}; }
    void prendreHistorique(int) override {}
    bool ModeCatalogue() const override { return true; }
    void fixerModeCatalogue(bool) override {}
    bool ModeExplorateur() const override { return false; }
    bool ModeAleatoire() const override { return false; }
    bool VeilleActive() const override { return false; }
    void fixerVeilleActive(bool) override {}
    bool VeilleAleatoire() const override { return false; }
    void fixerVeilleAleatoire(bool) override {}
    bool VeilleTrouve() const override { return false; }
    void finModesParticuliers() override {}
    void relancerDepuis(const QString&, const QString&) override {}
    void relancerVeille() override {}

private:
    QString dossier_;
    int position_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    QStringList fichiers;
    std::printf("Generating %d JPEGs of %d x %d (quality 90)...\n", kPhotos, kLargeur, kHauteur);
    for (int i = 0; i < kPhotos; ++i) {
        const QString f = dossier.filePath(QString("photo%1.jpg").arg(i));
        if (!photo(i).save(f, "JPG", 90)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f));
            return 1;
        }
        fichiers << f;
    }

    // (a) Load and fit for a 1920 x 1080 full screen, against a full-size decode.
    ChargeurPhoto::Cadre cadre;
    cadre.dpi = 96;
    cadre.fenetre = {double(Twips::depuisPixels(1920)), double(Twips::depuisPixels(1080)), true};
    std::vector<double> complet, ajuste;
    QSize tailleAffichee;
    for (int tour = 0; tour < kTours; ++tour) {
        for (const QString& f : fichiers) {
            QElapsedTimer t;
            t.start();
            QImageReader lecteur(f);
            const QImage image = lecteur.read();
            complet.push_back(t.nsecsElapsed() / 1e6);
            if (image.isNull())
                return 1;
            t.restart();
            const ChargeurPhoto::Photo p = ChargeurPhoto::charger(f, cadre);
            ajuste.push_back(t.nsecsElapsed() / 1e6);
            if (p.etat != ChargeurPhoto::Etat::Affichable)
                return 1;
            tailleAffichee = p.image.size();
        }
    }
    const double mComplet = mediane(complet), mAjuste = mediane(ajuste);
    std::printf("(a) full-size decode            : %8.1f ms (median of %zu)\n", mComplet, complet.size());
    std::printf("    load and fit to 1920 x 1080 : %8.1f ms (shown %d x %d)\n", mAjuste,
                tailleAffichee.width(), tailleAffichee.height());
    std::printf("    ratio                       : %8.2f x (goal 0.35, floor about 0.6)\n",
                mAjuste / mComplet);

    // (b) Tick to screen with the next photo decoded ahead, through the slideshow itself.
    QWidget fenetre;
    fenetre.setWindowState(Qt::WindowFullScreen);
    fenetre.resize(1920, 1080);
    auto* image = new ImagePhoto(&fenetre);
    auto* message = new QLabel(&fenetre);
    auto* messageBas = new QLabel(&fenetre);
    fenetre.show();
    // The window must be exposed for a repaint to draw anything.
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    VuePhoto vp;
    vp.fenetre = &fenetre;
    vp.Image1 = image;
    vp.Message = message;
    vp.MessageBas = messageBas;
    vp.pleinEcran = [] { return true; };
    AffichagePhoto affichage(vp);
    ControlesDiaporama cd;
    cd.fenetre = &fenetre;
    cd.Message = message;
    cd.MessageBas = messageBas;
    cd.pleinEcran = [] { return true; };
    VueDiaporamaFenetre vd(cd, affichage);
    CurseurBanc curseur(dossier.path());
    MoteurDiaporama moteur(vd, curseur);
    moteur.AffichageDiaporama(); // the first photo, decoded on the spot; the next one starts ahead
    std::vector<double> ticks, dessins;
    for (int i = 0; i < kTours * kPhotos; ++i) {
        // The photo stays on screen for a while: the worker finishes the next one meanwhile.
        QThread::msleep(1500);
        QElapsedTimer t;
        t.start();
        moteur.Timer1_Timer();
        const double tick = t.nsecsElapsed() / 1e6;
        fenetre.repaint();
        QApplication::processEvents();
        ticks.push_back(t.nsecsElapsed() / 1e6);
        dessins.push_back(ticks.back() - tick);
    }
    std::printf("(b) tick to screen, decoded ahead: %6.1f ms (median of %zu, worst %.1f ms; goal < 16 ms)\n",
                mediane(ticks), ticks.size(), *std::max_element(ticks.begin(), ticks.end()));
    std::printf("    of which drawing the window      : %6.1f ms\n", mediane(dessins));
    std::printf("    ratio to the full-size decode: %6.3f x\n", mediane(ticks) / mComplet);
    return 0;
}
