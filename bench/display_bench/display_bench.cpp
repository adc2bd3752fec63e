// Prints: the time to load and fit a photo with the display's loader against a full-size decode
// of the same files in the same run, and the tick-to-screen time with the next photo decoded ahead.

#include "AffichagePhoto.h"
#include "ChargeurPhoto.h"
#include "CurseurDiaporama.h"
#include "ImagePhoto.h"
#include "MoteurDiaporama.h"
#include "OrientationExif.h"
#include "Twips.h"
#include "VueDiaporamaFenetre.h"

#include "PhotosBanc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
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

QImage photo(int graine) {
    return PhotosBanc::photo(kLargeur, kHauteur, graine);
}

using PhotosBanc::mediane;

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
    void reprendreDebut() override { position_ = 0; }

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

    // (a') The same photos marked as turned by the camera (EXIF orientation 6, a portrait stored on
    // its side): fitted as portraits and turned after the scaled decode, they should cost what the
    // upright ones cost. Upright and turned files are timed in turn so that the machine's load hits
    // both alike.
    QStringList tournees;
    for (int i = 0; i < kPhotos; ++i) {
        QFile source(fichiers[i]);
        const QString f = dossier.filePath(QString("tournee%1.jpg").arg(i));
        QFile cible(f);
        if (!source.open(QIODevice::ReadOnly) || !cible.open(QIODevice::WriteOnly) ||
            cible.write(OrientationExif::ecrire(source.readAll(), 6)) < 0)
            return 1;
        tournees << f;
    }
    std::vector<double> completDroit, ajusteDroit, completTourne, ajusteTourne;
    QSize tailleTournee;
    for (int tour = 0; tour < kTours; ++tour) {
        for (int i = 0; i < kPhotos; ++i) {
            for (const bool tourne : {false, true}) {
                const QString f = tourne ? tournees[i] : fichiers[i];
                QElapsedTimer t;
                t.start();
                QImageReader lecteur(f);
                lecteur.setAutoTransform(false);
                if (lecteur.read().isNull())
                    return 1;
                (tourne ? completTourne : completDroit).push_back(t.nsecsElapsed() / 1e6);
                t.restart();
                const ChargeurPhoto::Photo p = ChargeurPhoto::charger(f, cadre);
                (tourne ? ajusteTourne : ajusteDroit).push_back(t.nsecsElapsed() / 1e6);
                if (p.etat != ChargeurPhoto::Etat::Affichable)
                    return 1;
                if (tourne)
                    tailleTournee = p.image.size();
            }
        }
    }
    const double rDroit = mediane(ajusteDroit) / mediane(completDroit);
    const double rTourne = mediane(ajusteTourne) / mediane(completTourne);
    std::printf(
        "(a') orientation 6 (shown %d x %d): load and fit %8.1f ms, full decode %8.1f ms, ratio %.2f x\n",
        tailleTournee.width(), tailleTournee.height(), mediane(ajusteTourne), mediane(completTourne),
        rTourne);
    std::printf(
        "     upright, same run          : load and fit %8.1f ms, full decode %8.1f ms, ratio %.2f x\n",
        mediane(ajusteDroit), mediane(completDroit), rDroit);
    std::printf("     turned against upright     : %+.1f %% (goal within 10 %%)\n",
                (rTourne / rDroit - 1) * 100);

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
