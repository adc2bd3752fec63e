// Prints: the time until every cell of an album page is drawn from 12-megapixel JPEGs, without
// thumbnails (cold) and from the thumbnails under x-Lumeno/Miniatures (warm), against a full-size
// decode of the same 15 files by Qt's reader on one core, timed just before each page, and the
// ratios (median of the rounds, and the best), with the machine's load average around them.
// Then the first page of a catalogue of 100 000 records drawn from the same photos, with the peak
// resident memory of opening the selection and drawing the page.
// With --program-folder DIR: the first page of that folder's catalogue, its drawn cells and time.

#include "ActPhoto.h"
#include "Catalogue.h"
#include "CheminMiniature.h"
#include "CriteresSelection.h"
#include "FabriqueMiniature.h"
#include "FenetreAlbum.h"
#include "ImageOrientee.h"
#include "LectureReglages.h"
#include "Selection.h"
#include "Sqlite.h"

#include "MemoireBanc.h"
#include "PhotosBanc.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLargeur = 4000, kHauteur = 3000; // 12 megapixels
constexpr int kModeles = 3;
constexpr int kTours = 7;
constexpr int kGrandCatalogue = 100000;

QImage photo(int graine) {
    return PhotosBanc::photo(kLargeur, kHauteur, graine);
}

using PhotosBanc::mediane;

int cellulesDessinees(const FenetreAlbum& album) {
    int n = 0;
    for (int k = 1; k <= PageAlbum::kCases; ++k)
        n += album.cellule(k)->image().isNull() ? 0 : 1;
    return n;
}

// Fills one page and waits until every placed cell is drawn; returns the milliseconds.
double remplir(FenetreAlbum& album) {
    QEventLoop boucle;
    bool fini = false;
    const auto c = QObject::connect(&album, &FenetreAlbum::pageDessinee, &boucle, [&] {
        fini = true;
        boucle.quit();
    });
    QElapsedTimer t;
    t.start();
    album.remplirPage();
    if (!fini && album.decodagesEnCours() > 0)
        boucle.exec();
    const double ms = t.nsecsElapsed() / 1e6;
    QObject::disconnect(c);
    return ms;
}

// The first page of a catalogue of kGrandCatalogue records, each one of the photos of the folder.
void grandCatalogue(const QTemporaryDir& dossier) {
    const QString chemin = dossier.filePath("Lumeno1.mdb");
    Catalogue::creer(chemin);
    {
        Catalogue catalogue(chemin);
        SqliteTransaction transaction(catalogue.base());
        for (int i = 1; i <= kGrandCatalogue; ++i) {
            ActPhoto act;
            act.Annee = 1990 + (i * 30) / kGrandCatalogue;
            act.Mois = 1 + i % 12;
            act.Nom = QString("p%1").arg(i % PageAlbum::kCases, 2, 10, QChar('0'));
            act.Clef =
                QString("%1%2 %3").arg(act.Annee).arg(act.Mois, 2, 10, QChar('0')).arg(i, 6, 10, QChar('0'));
            act.Rep = dossier.filePath("Album");
            act.Type = "jpg";
            act.Valide = 1;
            act.Rab = " 30";
            act.Mots = "Plage-Nice-";
            catalogue.BddEcrit(act, i);
        }
        transaction.commit();
    }
    const bool phase = MemoireBanc::nouveauPic();
    SqliteDatabase base(chemin, SqliteDatabase::Mode::ReadOnly);
    ActPhoto courant;
    CriteresSelection criteres;
    EtatSelection etat;
    criteres.Racines << dossier.path();
    Selection selection(base, courant, criteres, etat);
    LiensAlbum l;
    l.rechercheSelection = [&] { selection.RechercheSelection(); };
    FenetreAlbum album(l);
    album.resize(1280, 924);
    album.show();
    selection.installerMiniAlbum(&album);
    etat.ModeMiniAlbum = true;
    criteres.preparerMots();
    QElapsedTimer t;
    t.start();
    if (!selection.ouvrir()) {
        std::printf("the catalogue of %d records cannot be read\n", kGrandCatalogue);
        return;
    }
    const double ms = remplir(album);
    std::printf("first page of a %d-record catalogue, thumbnails made: %d cells drawn in %.1f ms (catalogue "
                "opened included: "
                "%.1f ms), peak resident memory %.1f MiB%s\n",
                kGrandCatalogue, cellulesDessinees(album), ms, t.nsecsElapsed() / 1e6, MemoireBanc::pic(),
                phase ? "" : " (whole run)");
}

// One page of the photos of rep, drawn with the thumbnails under racine when there are some; the
// milliseconds until every cell is drawn, and the cells drawn.
double page(const QString& racine, const QString& rep, const QStringList& fichiers, int* dessinees) {
    int position = 0;
    FenetreAlbum* a = nullptr;
    LiensAlbum l;
    l.rechercheSelection = [&] {
        int evite = 0;
        const bool fin = position + 1 >= fichiers.size();
        a->AffichageMignonnette(QString("p%1").arg(position, 2, 10, QChar('0')), rep, "jpg", fin,
                                kTailleMaxMiniAlbum, evite, racine);
        ++position;
    };
    FenetreAlbum album(l);
    a = &album;
    album.resize(1280, 924);
    album.show();
    const double ms = remplir(album);
    *dessinees = cellulesDessinees(album);
    return ms;
}

// The full-size decode of the files by Qt's reader, one after the other: the baseline.
double decodesComplets(const QStringList& fichiers) {
    QElapsedTimer t;
    t.start();
    for (const QString& f : fichiers) {
        QImageReader r(f);
        if (r.read().isNull())
            std::printf("unreadable %s\n", qPrintable(f));
    }
    return t.nsecsElapsed() / 1e6;
}

// The floor of a cold page: the same files decoded at a cell's size one after the other, on one
// core, without a window.
double decodesCellule(const QStringList& fichiers) {
    QElapsedTimer t;
    t.start();
    for (const QString& f : fichiers)
        if (ImageOrientee::decoder(f, {250, 188}).isNull())
            std::printf("unreadable %s\n", qPrintable(f));
    return t.nsecsElapsed() / 1e6;
}

QByteArray chargeMachine() {
    QFile f("/proc/loadavg");
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}

// Each round times the baseline and then the page right after it, so that a ratio compares two
// times taken under the same load of a shared machine: the median of the rounds' ratios. The best
// is the fastest page over the fastest baseline (a round's own ratio would flatter a page that
// followed a baseline slowed down by the rest of the machine).
struct Mesures {
    std::vector<double> ms, bases, ratios;
    void ajouter(double t, double base) {
        ms.push_back(t);
        bases.push_back(base);
        ratios.push_back(t / base);
    }
    void imprimer(const char* quoi, const char* but) const {
        std::printf("%s: %.1f ms  ratio %.3f (best %.3f)%s\n", quoi, mediane(ms), mediane(ratios),
                    *std::min_element(ms.begin(), ms.end()) / *std::min_element(bases.begin(), bases.end()),
                    but);
    }
};

int banc() {
    QTemporaryDir dossier;
    // The photos in a folder below the root, where the thumbnail maker mirrors them.
    const QString racine = dossier.path();
    const QString rep = dossier.filePath("Album");
    QDir().mkpath(rep);
    std::printf("making %d JPEGs of %dx%d...\n", kModeles, kLargeur, kHauteur);
    for (int i = 0; i < kModeles; ++i)
        photo(i).save(dossier.filePath(QString("modele%1.jpg").arg(i)), "JPG", 92);
    QStringList fichiers;
    for (int i = 0; i < PageAlbum::kCases; ++i) {
        const QString f = rep + QString("/p%1.jpg").arg(i, 2, 10, QChar('0'));
        QFile::copy(dossier.filePath(QString("modele%1.jpg").arg(i % kModeles)), f);
        fichiers << f;
    }
    std::printf("load average before: %s\n", chargeMachine().constData());

    std::vector<double> base;
    Mesures seules, froid, chaud;
    int dessinees = 0;
    for (int tour = 0; tour < kTours; ++tour) {
        base.push_back(decodesComplets(fichiers));
        seules.ajouter(decodesCellule(fichiers), base.back());
        froid.ajouter(page(racine, rep, fichiers, &dessinees), base.back());
    }
    const int dessineesFroid = dessinees;
    // Warm: the thumbnails the slideshow leaves under x-Lumeno/Miniatures are there.
    for (int i = 0; i < fichiers.size(); ++i)
        FabriqueMiniature::creer(
            fichiers[i],
            CheminMiniature::dansArborescence(racine, rep, QString("p%1").arg(i, 2, 10, QChar('0')), "jpg"));
    for (int tour = 0; tour < kTours; ++tour) {
        base.push_back(decodesComplets(fichiers));
        chaud.ajouter(page(racine, rep, fichiers, &dessinees), base.back());
    }
    std::printf("full-size decode of %d files by Qt's reader, one core (baseline): %.1f ms\n",
                int(fichiers.size()), mediane(base));
    seules.imprimer("decode at a cell's size, one core, no window", "");
    std::printf("album page, no thumbnails, all %d cells drawn\n", dessineesFroid);
    froid.imprimer("  cold page", " (goal <= 0.2)");
    std::printf("album page from thumbnails, all %d cells drawn\n", dessinees);
    chaud.imprimer("  warm page", " (goal <= 0.03)");
    std::printf("load average after: %s\n", chargeMachine().constData());
    grandCatalogue(dossier);
    return 0;
}

int dossierProgramme(const QString& dossier) {
    const LectureReglages reglages = lireReglages(dossier);
    SqliteDatabase base(dossier + "/Lumeno1.mdb", SqliteDatabase::Mode::ReadOnly);
    ActPhoto courant;
    CriteresSelection criteres;
    EtatSelection etat;
    for (const RacineCatalogue& r : reglages.reglages.racines)
        if (r.cochee && !r.chemin.isEmpty())
            criteres.Racines << QDir::fromNativeSeparators(r.chemin);
    Selection selection(base, courant, criteres, etat);
    LiensAlbum l;
    l.rechercheSelection = [&] { selection.RechercheSelection(); };
    FenetreAlbum album(l);
    album.resize(1280, 924);
    album.show();
    selection.installerMiniAlbum(&album);
    etat.ModeMiniAlbum = true;
    criteres.preparerMots();
    QElapsedTimer t;
    t.start();
    if (!selection.ouvrir()) {
        std::printf("the catalogue of %s cannot be read\n", qPrintable(dossier));
        return 1;
    }
    const double ms = remplir(album);
    std::printf(
        "first page of %s: %d cells drawn (page offset %d) in %.1f ms (catalogue opened included: %.1f ms)\n",
        qPrintable(dossier), cellulesDessinees(album), album.page().decalage, ms, t.nsecsElapsed() / 1e6);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int i = int(args.indexOf("--program-folder"));
    if (i > 0 && i + 1 < args.size())
        return dossierProgramme(args[i + 1]);
    return banc();
}
