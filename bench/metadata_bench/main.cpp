// metadata_bench read DIR            parses the metadata of every JPEG of DIR many times, ours against
//                                    libexiv2 over the same files, and prints files per second.
// metadata_bench roundtrip DIR OUT   reads each JPEG of DIR and writes it back unchanged into OUT.
// metadata_bench fill DIR            the folder filler (fields from the names, step timer at 0) over
//                                    a copy of DIR, against one exiftool process setting the same
//                                    fields over another copy; and what a sync of each save on its
//                                    own would cost (the filler syncs its photos in groups).
#include <DictionnaireExif.h>
#include <ExifAvecNote.h>
#include <FichierJpeg.h>
#include <LecteurExif.h>
#include <PhotoExif.h>
#ifdef METADATA_BENCH_IPTC
#include <BlocIptc.h>
#endif

#include <Equilibre.h>
#include <LotMetadonnees.h>

#include <exiv2/exiv2.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QStringList photos(const QString& dossier) {
    QStringList chemins;
    const QDir d(dossier);
    const QStringList filtres{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")};
    for (const QFileInfo& info : d.entryInfoList(filtres, QDir::Files, QDir::Name)) {
        chemins << info.absoluteFilePath();
    }
    return chemins;
}

// Reads everything: segments, every EXIF directory, the IPTC datasets; touches every value so that
// nothing is skipped by the optimiser.
qint64 lireNous(const QString& chemin) {
    FichierJpeg photo;
    if (!photo.lire(chemin)) {
        return 0;
    }
    const BlocExif bloc = lireExif(photo);
    qint64 somme = bloc.miniature.size();
    for (const Ifd* ifd : {&bloc.ifd0, &bloc.ifd1, &bloc.exif, &bloc.gps, &bloc.interop}) {
        for (const EntreeIfd& entree : ifd->entrees) {
            somme += entree.donnees.size() + entree.tag;
        }
    }
#ifdef METADATA_BENCH_IPTC
    if (!photo.chargesApp13().isEmpty()) {
        const BlocIptc iptc = BlocIptc::lireCharges(photo.chargesApp13());
        for (const DonneeIptc& donnee : iptc.donnees()) {
            somme += donnee.donnees.size();
        }
    }
#endif
    return somme;
}

qint64 lireExiv2(const QString& chemin) {
    try {
        auto image = Exiv2::ImageFactory::open(chemin.toStdString());
        image->readMetadata();
        qint64 somme = 0;
        for (const auto& donnee : image->exifData()) {
            somme += donnee.size() + donnee.tag();
        }
        for (const auto& donnee : image->iptcData()) {
            somme += donnee.size();
        }
        return somme;
    } catch (const Exiv2::AnyError&) {
        return 0;
    }
}

// Runs the reader over every file as many rounds as fit in about the given time; files per second.
template <typename Lecteur>
double debit(const QStringList& chemins, Lecteur lecteur, qint64 millisecondes, qint64* somme) {
    QElapsedTimer chrono;
    chrono.start();
    qint64 fichiers = 0;
    do {
        for (const QString& chemin : chemins) {
            *somme += lecteur(chemin);
        }
        fichiers += chemins.size();
    } while (chrono.elapsed() < millisecondes);
    return double(fichiers) * 1000.0 / double(qMax<qint64>(1, chrono.nsecsElapsed() / 1000000));
}

int lire(const QString& dossier) {
    const QStringList chemins = photos(dossier);
    if (chemins.isEmpty()) {
        std::fprintf(stderr, "Aucune photo JPEG dans %s\n", qPrintable(dossier));
        return 1;
    }
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    qint64 somme = 0;
    debit(chemins, lireNous, 200, &somme); // warm the file cache and both libraries
    debit(chemins, lireExiv2, 200, &somme);
    const double nous = debit(chemins, lireNous, 2000, &somme);
    const double exiv2 = debit(chemins, lireExiv2, 2000, &somme);
    std::printf("read %lld files of %s\n", static_cast<long long>(chemins.size()), qPrintable(dossier));
    std::printf("  ours     %10.0f files/s\n", nous);
    std::printf("  libexiv2 %10.0f files/s\n", exiv2);
    std::printf("  ratio    %10.2f x libexiv2 (checksum %lld)\n", nous / exiv2,
                static_cast<long long>(somme % 1000));
    return 0;
}

int allerRetour(const QString& dossier, const QString& sortie) {
    const QStringList chemins = photos(dossier);
    if (!QDir().mkpath(sortie)) {
        std::fprintf(stderr, "Impossible de créer %s\n", qPrintable(sortie));
        return 1;
    }
    QElapsedTimer chrono;
    chrono.start();
    int ecrits = 0;
    int refuses = 0;
    for (const QString& chemin : chemins) {
        // Written back as the program saves a photo, maker note and its previews included.
        const QString cible = QDir(sortie).filePath(QFileInfo(chemin).fileName());
        if (reecrireExif(chemin, cible, nullptr)) {
            ++ecrits;
        } else {
            ++refuses;
        }
    }
    const double secondes = double(chrono.nsecsElapsed()) / 1e9;
    std::printf("roundtrip %d files written, %d refused (no image data or unreadable), in %.3f s\n", ecrits,
                refuses, secondes);
    std::printf("  %10.0f files/s\n", double(ecrits + refuses) / secondes);
    return 0;
}

// Copies the photos of dossier into cible (which it creates).
bool copierPhotos(const QStringList& chemins, const QString& cible) {
    if (!QDir().mkpath(cible)) {
        return false;
    }
    for (const QString& chemin : chemins) {
        if (!QFile::copy(chemin, QDir(cible).filePath(QFileInfo(chemin).fileName()))) {
            return false;
        }
    }
    return true;
}

OptionsEquilibre optionsRemplissage() {
    OptionsEquilibre options;
    options.auteur = QStringLiteral("Marie Curie");
    return options;
}

// Our filler over the folder: the real job, each step run at once.
double remplirNous(const QString& dossier, int* echecs) {
    QString fin;
    SortiesLot sorties;
    sorties.fin = [&fin](const QString&, const QString& texte) { fin = texte; };
    sorties.journal = [echecs](const QString&) { ++*echecs; };
    LotMetadonnees lot(LotMetadonnees::Mode::Remplissage, dossier, sorties);
    lot.definirPas(0);
    QElapsedTimer chrono;
    chrono.start();
    lot.demarrer(optionsRemplissage());
    while (lot.enCours()) {
        lot.tic();
    }
    return double(chrono.nsecsElapsed()) / 1e9;
}

// The same fields set by exiftool, one process for the whole folder ("-@" argument file, one
// "-execute" a photo).
double remplirExifTool(const QString& dossier, int* echecs, double* secondesSansSync) {
    QTemporaryDir temp;
    QFile arguments(temp.filePath(QStringLiteral("arguments.txt")));
    if (!arguments.open(QIODevice::WriteOnly)) {
        return -1;
    }
    const OptionsEquilibre options = optionsRemplissage();
    for (const QString& chemin : photos(dossier)) {
        const QString nom = AnalyseNom::nomBase(QFileInfo(chemin).fileName());
        const NomAnalyse analyse = AnalyseNom::analyser(nom, options.format);
        ChampsPhoto c;
        Equilibre::equilibrer(c, nom, analyse, options);
        QStringList lignes{QStringLiteral("-overwrite_original"),
                           QStringLiteral("-XPTitle=") + c.xpTitre,
                           QStringLiteral("-XPComment=") + c.xpCommentaire,
                           QStringLiteral("-XPSubject=") + c.xpSujet,
                           QStringLiteral("-XPKeywords=") + c.xpMotsCles,
                           QStringLiteral("-XPAuthor=") + c.xpAuteur,
                           QStringLiteral("-ImageDescription=") + c.description,
                           QStringLiteral("-ModifyDate=") + c.dateHeure,
                           QStringLiteral("-DateTimeOriginal=") + c.dateOrigine,
                           QStringLiteral("-IPTC:Caption-Abstract=") + c.iptcSousTitre,
                           QStringLiteral("-IPTC:By-lineTitle=") + c.iptcTitreAuteur.left(32),
                           QStringLiteral("-IPTC:By-line=") + c.iptcAuteur,
                           QStringLiteral("-IPTC:CopyrightNotice=") + c.iptcCopyright,
                           QStringLiteral("-IPTC:DateCreated=") + c.iptcAnnee + c.iptcMois + c.iptcJour};
        for (const QString& mot : analyse.mots) {
            lignes << QStringLiteral("-IPTC:Keywords=") + mot;
        }
        lignes << chemin << QStringLiteral("-execute");
        arguments.write((lignes.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    arguments.close();
    QProcess exiftool;
    QElapsedTimer chrono;
    chrono.start();
    exiftool.start(QStringLiteral("exiftool"),
                   {QStringLiteral("-q"), QStringLiteral("-q"), QStringLiteral("-@"), arguments.fileName()});
    if (!exiftool.waitForFinished(-1) || exiftool.exitCode() != 0) {
        *echecs += 1;
    }
    *secondesSansSync = double(chrono.nsecsElapsed()) / 1e9;
    // exiftool leaves its files in the page cache; our saves are on the disk when they return. The
    // flush of its file system puts it on the same footing.
    QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), dossier});
    return double(chrono.nsecsElapsed()) / 1e9;
}

// Every photo rewritten unchanged through a temporary file and a rename, with or without the flush
// to the disk that our saves do: the difference is what the flushes cost.
double reecrire(const QStringList& chemins, bool vider) {
    QElapsedTimer chrono;
    chrono.start();
    for (const QString& chemin : chemins) {
        QFile source(chemin);
        if (!source.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray octets = source.readAll();
        source.close();
        if (vider) {
            QSaveFile sortie(chemin);
            if (sortie.open(QIODevice::WriteOnly) && sortie.write(octets) == octets.size()) {
                sortie.commit();
            }
        } else {
            const QString temporaire = chemin + QStringLiteral(".tmp");
            QFile sortie(temporaire);
            if (sortie.open(QIODevice::WriteOnly) && sortie.write(octets) == octets.size()) {
                sortie.close();
                QFile::remove(chemin);
                QFile::rename(temporaire, chemin);
            }
        }
    }
    return double(chrono.nsecsElapsed()) / 1e9;
}

int remplir(const QString& dossier) {
    const QStringList chemins = photos(dossier);
    if (chemins.isEmpty()) {
        std::fprintf(stderr, "Aucune photo JPEG dans %s\n", qPrintable(dossier));
        return 1;
    }
    // The working copies sit beside the folder, on the same disk.
    QTemporaryDir travail(QFileInfo(dossier).absoluteFilePath() + QStringLiteral("-fill-XXXXXX"));
    const QString nous = travail.filePath(QStringLiteral("ours"));
    const QString exiftool = travail.filePath(QStringLiteral("exiftool"));
    if (!travail.isValid() || !copierPhotos(chemins, nous) || !copierPhotos(chemins, exiftool)) {
        std::fprintf(stderr, "Impossible de copier les photos de %s\n", qPrintable(dossier));
        return 1;
    }
    // The copies are on the disk before the clock starts: their write-back would otherwise fall
    // inside whichever run comes first.
    QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), travail.path()});
    int echecsNous = 0;
    int echecsExifTool = 0;
    const double tNous = remplirNous(nous, &echecsNous);
    double tExifToolSansSync = 0;
    const double tExifToolSync = remplirExifTool(exiftool, &echecsExifTool, &tExifToolSansSync);
    const double tExifTool = tExifToolSansSync;
    const QStringList ecrits = photos(nous);
    const double tAvecFlush = reecrire(ecrits, true);
    const double tSansFlush = reecrire(ecrits, false);
    const double n = double(chemins.size());
    std::printf("fill %lld photos of %s\n", static_cast<long long>(chemins.size()), qPrintable(dossier));
    std::printf("  ours      %10.1f photos/s (%d not saved)\n", n / tNous, echecsNous);
    std::printf("  exiftool  %10.1f photos/s%s\n", n / tExifTool, echecsExifTool ? " (failed)" : "");
    std::printf("  ratio     %10.2f x exiftool\n", tExifTool / tNous);
    std::printf("  exiftool+sync %6.1f photos/s, ratio %.2f (its files flushed to the disk like ours)\n",
                n / tExifToolSync, tExifToolSync / tNous);
    std::printf("  ours      %10.1f ms a photo, durable on the disk when the job ends\n", tNous * 1000.0 / n);
    std::printf(
        "  flush     %10.1f ms a photo when each save syncs on its own (the filler syncs in groups)\n",
        (tAvecFlush - tSansFlush) * 1000.0 / n);
    std::printf("  rewrite   %10.1f ms a photo with the flush, %.1f ms without (the disk's floor)\n",
                tAvecFlush * 1000.0 / n, tSansFlush * 1000.0 / n);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("read")) {
        return lire(arguments[2]);
    }
    if (arguments.size() == 4 && arguments[1] == QLatin1String("roundtrip")) {
        return allerRetour(arguments[2], arguments[3]);
    }
    if (arguments.size() == 3 && arguments[1] == QLatin1String("fill")) {
        return remplir(arguments[2]);
    }
    std::fprintf(stderr, "usage: metadata_bench read DIR | roundtrip DIR OUT | fill DIR\n");
    return 2;
}
