// The album generator's speed.
//
//   html_bench [--photos N] [--runs N]   generates the album of N photos (default 2000) through the
//                                        generator's own operations, and copies as many small files
//                                        as it writes pages, in the same run
//   html_bench --program-folder DIR --out DIR
//                                        the album of DIR's whole catalogue, written under the
//                                        output root (the photos are reached through links), with
//                                        the thumbnails it needs: open OUT/Accueil.htm
#include "Catalogue.h"
#include "CurseurCatalogue.h"
#include "GenerateurHtml.h"
#include "LectureReglages.h"
#include "MiniatureHtml.h"
#include "Sqlite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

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
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--photos" && i + 1 < args.size())
            photos = args[++i].toInt();
        else if (args[i] == "--runs" && i + 1 < args.size())
            essais = std::max(1, args[++i].toInt());
        else if (args[i] == "--program-folder" && i + 1 < args.size())
            programme = args[++i];
        else if (args[i] == "--out" && i + 1 < args.size())
            sortie = args[++i];
        else {
            std::fprintf(stderr, "usage: %s [--photos N] [--runs N] | --program-folder DIR --out DIR\n",
                         argv[0]);
            return 2;
        }
    }
    if (!programme.isEmpty())
        return sortie.isEmpty() ? 2 : album(programme, sortie);
    return banc(photos, essais);
}
