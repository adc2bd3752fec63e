// The album generator's speed.
//
//   html_bench [--photos N] [--runs N]   generates the album of N photos (default 2000) through the
//                                        generator's own operations, and copies as many small files
//                                        as it writes pages, in the same run
//   html_bench --web [--photos N]       the album made in one go of N photos of 12 megapixels with
//                                        web copies and thumbnails, against ImageMagick's convert
//                                        -resize of the same photos run in parallel on every core
//   html_bench --program-folder DIR --out DIR
//                                        the album of DIR's whole catalogue, written under the
//                                        output root (the photos are reached through links), with
//                                        the thumbnails it needs: open OUT/Accueil.htm
#include "AlbumUnePasse.h"
#include "Catalogue.h"
#include "CurseurCatalogue.h"
#include "GenerateurHtml.h"
#include "LectureReglages.h"
#include "MiniatureHtml.h"
#include "PhotoAlbum.h"
#include "PhotosBanc.h"
#include "Sqlite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Mesure {
    double generateur = 0; // ms
    double copie = 0;      // ms
    int pages = 0;
};

Mesure mesurer(int photos) {
    QTemporaryDir d;
    const QString racine = d.filePath("racine");
    std::vector<FicheHtml> fiches;
    for (int i = 0; i < photos; ++i) {
        FicheHtml f;
        const QString dossier = QString("%1 Vacances").arg(2000 + i / 100);
        f.rep = racine + "/" + dossier;
        f.nom = QString("%1-06-%2-Plage-Nice").arg(2000 + i / 100).arg(i, 5, 10, QChar('0'));
        f.type = "jpg";
        f.mots = "Plage-Nice-Vacances-";
        f.annee = 2000 + i / 100;
        f.mois = 6;
        f.clef = QString::number(f.annee) + "06" + f.nom;
        f.rab = racine.size();
        QDir().mkpath(f.rep);
        QFile photo(f.rep + "/" + f.nom + ".jpg");
        photo.open(QIODevice::WriteOnly);
        photo.write(QByteArray(2000, 'x'));
        fiches.push_back(f);
    }
    Mesure m;
    QElapsedTimer t;
    t.start();
    GenerateurHtml g;
    ProjetHtml p;
    p.racine = racine;
    p.nom = "Banc";
    p.dossierProgramme = d.filePath("programme");
    p.option2 = false;
    if (!g.demarrer(p).ok)
        return m;
    for (const FicheHtml& f : fiches)
        g.photo(f, 12000, 9000);
    g.arreter();
    m.generateur = t.nsecsElapsed() / 1e6;
    m.pages = static_cast<int>(QDir(racine + "/x-Lumeno/Projets/Banc").entryList(QDir::Files).size());

    // The baseline: as many small files copied (of the size of a page) as the album has files.
    const QString source = d.filePath("copie-source");
    const QString cible = d.filePath("copie-cible");
    QDir().mkpath(source);
    QDir().mkpath(cible);
    for (int i = 0; i < m.pages; ++i) {
        QFile f(source + QString("/%1.htm").arg(i));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(1800, 'x'));
    }
    t.restart();
    // Copied as cp copies: read, write, no forced sync (QFile::copy syncs each file to the disk).
    for (int i = 0; i < m.pages; ++i) {
        QFile de(source + QString("/%1.htm").arg(i));
        QFile vers(cible + QString("/%1.htm").arg(i));
        if (de.open(QIODevice::ReadOnly) && vers.open(QIODevice::WriteOnly))
            vers.write(de.readAll());
    }
    m.copie = t.nsecsElapsed() / 1e6;
    return m;
}

int banc(int photos, int essais) {
    std::vector<Mesure> mesures;
    for (int i = 0; i < essais; ++i)
        mesures.push_back(mesurer(photos));
    const auto mediane = [&](double Mesure::*champ) {
        std::vector<double> v;
        for (const Mesure& m : mesures)
            v.push_back(m.*champ);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double gen = mediane(&Mesure::generateur);
    const double copie = mediane(&Mesure::copie);
    const int pages = mesures.front().pages;
    std::printf("album of %d photos: %d files written in %.1f ms (%.0f files/s, %.0f photos/s)\n", photos,
                pages, gen, pages / gen * 1000, photos / gen * 1000);
    std::printf("copy of %d small files (baseline): %.1f ms (%.0f files/s)\n", pages, copie,
                pages / copie * 1000);
    std::printf("ratio generator / copy: %.2f x (median of %d runs)\n", gen / copie, essais);
    return 0;
}

// Processor time (user + system) of this process, or of its finished children, in ms.
double processeur(int qui) {
    rusage u{};
    getrusage(qui, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// The album of N camera photos made in one go with its web copies, and convert -resize of the same
// files, one process a core at a time. The photos are a few distinct 12-megapixel pictures under N
// names (hard links): decoding costs the same, and the disk holds them.
int bancWeb(int photos) {
    QTemporaryDir d;
    const QString racine = d.filePath("racine");
    const QString dossier = racine + "/2015 Voyage";
    QDir().mkpath(dossier);
    const int distinctes = 6;
    QStringList sources;
    for (int i = 0; i < distinctes; ++i) {
        const QString f = d.filePath(QString("source%1.jpg").arg(i));
        QImageWriter w(f, "jpeg");
        w.setQuality(92);
        if (!w.write(PhotosBanc::photo(4000, 3000, i))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f));
            return 1;
        }
        sources << f;
    }
    QList<AlbumUnePasse::Element> elements;
    QByteArray liste;
    for (int i = 0; i < photos; ++i) {
        const QString nom = QString("2015-07-%1-Voyage").arg(i, 5, 10, QChar('0'));
        const QString fichier = dossier + "/" + nom + ".jpg";
        if (!QFile::exists(fichier) && ::link(QFile::encodeName(sources[i % distinctes]).constData(),
                                              QFile::encodeName(fichier).constData()) != 0) {
            std::fprintf(stderr, "cannot link %s\n", qPrintable(fichier));
            return 1;
        }
        liste += QFile::encodeName(fichier) + '\0';
        AlbumUnePasse::Element e;
        e.fiche.nom = nom;
        e.fiche.rep = dossier;
        e.fiche.type = "jpg";
        e.fiche.mots = "Voyage-";
        e.fiche.annee = 2015;
        e.fiche.mois = 7;
        e.fiche.clef = "201507" + nom;
        e.fiche.rab = racine.size();
        elements << e;
    }
    const int coeurs = std::max(1, QThread::idealThreadCount());

    // The baseline first: convert -resize, single-threaded processes, as many at once as cores.
    const QString sortie = d.filePath("convert");
    QDir().mkpath(sortie);
    QProcess xargs;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MAGICK_THREAD_LIMIT", "1");
    xargs.setProcessEnvironment(env);
    xargs.setWorkingDirectory(sortie);
    QElapsedTimer t;
    const double enfantsAvant = processeur(RUSAGE_CHILDREN);
    t.start();
    xargs.start("xargs",
                {"-0", "-P", QString::number(coeurs), "-I{}", "sh", "-c",
                 "exec /usr/bin/convert \"$1\" -resize '1600x1600>' -quality 85 \"$(basename \"$1\")\"",
                 "convert", "{}"});
    xargs.write(liste);
    xargs.closeWriteChannel();
    xargs.waitForFinished(-1);
    const double convert = t.nsecsElapsed() / 1e6;
    const double convertProcesseur = processeur(RUSAGE_CHILDREN) - enfantsAvant;
    const int convertis = int(QDir(sortie).entryList(QDir::Files).size());

    ProjetHtml p;
    p.racine = racine;
    p.nom = "Banc";
    p.dossierProgramme = d.filePath("programme");
    p.option2 = false;
    p.copierPhotos = true;
    PhotoAlbum::Reglages r;
    r.racine = racine;
    r.racines = {racine};
    r.dossierProjet = racine + "/x-Lumeno/Projets/Banc";
    r.copier = true;
    std::atomic<bool> arret{false};
    const double moiAvant = processeur(RUSAGE_SELF);
    t.restart();
    const AlbumUnePasse::Issue issue = AlbumUnePasse(p, elements, [r](const FicheHtml& f) {
                                           return PhotoAlbum::preparer(r, f);
                                       }).executer(arret, {});
    const double album = t.nsecsElapsed() / 1e6;
    const double albumProcesseur = processeur(RUSAGE_SELF) - moiAvant;
    const int copies = int(QDir(r.dossierProjet + "/Photos/2015 Voyage").entryList(QDir::Files).size());

    std::printf("%d photos of 4000 x 3000 (%d distinct pictures), %d cores\n", photos, distinctes, coeurs);
    std::printf(
        "convert -resize 1600x1600> -quality 85, %d at once (baseline): %.1f s (processor %.1f s), %d "
        "copies\n",
        coeurs, convert / 1000, convertProcesseur / 1000, convertis);
    std::printf("album in one go (pages, web copies, thumbnails, link check): %.1f s (processor %.1f s), %d "
                "copies, %d broken links\n",
                album / 1000, albumProcesseur / 1000, copies, issue.fin.liensCasses);
    std::printf("ratio album / convert: %.2f x (processor time: %.2f x)\n", album / convert,
                albumProcesseur / convertProcesseur);
    return issue.fin.ok && copies == photos ? 0 : 1;
}

// Every entry of the photo root but x-Lumeno, linked into the output root: the pages' relative paths
// reach the photos from there.
bool lier(const QString& racine, const QString& sortie) {
    QDir().mkpath(sortie);
    for (const QFileInfo& e : QDir(racine).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (e.fileName() == QLatin1String("x-Lumeno"))
            continue;
        const QString lien = sortie + "/" + e.fileName();
        if (!QFileInfo::exists(lien) && !QFile::link(e.absoluteFilePath(), lien))
            return false;
    }
    return true;
}

int album(const QString& programme, const QString& sortie) {
    const LectureReglages l = lireReglages(programme);
    QString racine = QDir::fromNativeSeparators(l.reglages.racines[0].chemin);
    while (racine.size() > 1 && racine.endsWith('/'))
        racine.chop(1);
    const QString dossierSortie = QDir(sortie).absolutePath();
    if (racine.isEmpty() || !lier(racine, dossierSortie)) {
        std::fprintf(stderr, "no first root in %s/Lumeno1.txt, or %s cannot hold its links\n",
                     qPrintable(programme), qPrintable(sortie));
        return 1;
    }
    SqliteDatabase base(programme + "/Lumeno1.mdb", SqliteDatabase::Mode::ReadOnly);
    CurseurCatalogue curseur(base);
    curseur.ouvrirOrdreClef();
    GenerateurHtml g;
    ProjetHtml p;
    p.racine = dossierSortie;
    p.dossierProgramme = programme;
    p.nom = "Catalogue";
    p.option2 = false;
    const GenerateurHtml::Resultat r = g.demarrer(p);
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(r.message));
        return 1;
    }
    QElapsedTimer t;
    t.start();
    int photos = 0;
    for (; !curseur.eof(); curseur.suivant()) {
        ActPhoto a;
        if (!curseur.BddLit(a).ok())
            continue;
        const QString type = a.Type.toLower();
        if (type != "jpg" && type != "jpeg" && type != "gif" && type != "bmp" && type != "png")
            continue;
        FicheHtml f;
        const QString relatif = a.Rep.mid(a.Rab.toInt() + 1);
        f.rep = relatif.isEmpty() ? dossierSortie : dossierSortie + "/" + relatif;
        f.nom = a.Nom;
        f.type = a.Type;
        f.mots = a.Mots;
        f.annee = a.Annee;
        f.mois = a.Mois;
        f.clef = a.Clef;
        f.rab = dossierSortie.size();
        const QString fichier = a.Rep + "/" + a.Nom + "." + a.Type;
        MiniatureHtml::assurer(dossierSortie, f.rep, f.nom, f.type, fichier);
        // The photo as the slideshow would show it in a 900 x 675 window, in twips.
        QSize taille = QImageReader(fichier).size();
        if (!taille.isValid())
            taille = QSize(4, 3);
        taille.scale(900, 675, Qt::KeepAspectRatio);
        g.photo(f, taille.width() * 15.0, taille.height() * 15.0);
        ++photos;
    }
    const GenerateurHtml::Fin fin = g.arreter();
    std::printf("%d photos in %.1f s; %s\n", photos, t.elapsed() / 1000.0,
                fin.ok ? qPrintable("open " + dossierSortie + "/Accueil.htm") : qPrintable(fin.message));
    return fin.ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    int photos = 2000;
    int essais = 1;
    QString programme;
    QString sortie;
    bool web = false;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--photos" && i + 1 < args.size())
            photos = args[++i].toInt();
        else if (args[i] == "--runs" && i + 1 < args.size())
            essais = std::max(1, args[++i].toInt());
        else if (args[i] == "--web")
            web = true;
        else if (args[i] == "--program-folder" && i + 1 < args.size())
            programme = args[++i];
        else if (args[i] == "--out" && i + 1 < args.size())
            sortie = args[++i];
        else {
            std::fprintf(
                stderr,
                "usage: %s [--photos N] [--runs N] | --web [--photos N] | --program-folder DIR --out DIR\n",
                argv[0]);
            return 2;
        }
    }
    if (!programme.isEmpty())
        return sortie.isEmpty() ? 2 : album(programme, sortie);
    if (web)
        return bancWeb(photos);
    return banc(photos, essais);
}
