// The album of a folder of photos made in one go, with web copies, in a child process, for the crash
// tests: the driver kills it with SIGKILL at chosen moments, as a power cut or a kill -9 would stop
// the program.
//
//   lumeno_album_enfant PHOTO_ROOT ALBUM_FOLDER PROGRAM_FOLDER
//       the album "Essai" of every .jpg of PHOTO_ROOT's sub-folders, in name order, written under
//       ALBUM_FOLDER (the templates from PROGRAM_FOLDER, or the built-in ones) as the HTML frame's "Album
//       HTML de la sélection" writes it with "Copier les photos dans l'album". Exit code 0 when the album was
//       made to its end.
#include "AlbumUnePasse.h"
#include "PhotoAlbum.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 4) {
        std::fprintf(stderr, "usage: lumeno_album_enfant PHOTO_ROOT ALBUM_FOLDER PROGRAM_FOLDER\n");
        return 2;
    }
    const QString racine = a.at(1);
    QList<AlbumUnePasse::Element> elements;
    for (const QString& dossier : QDir(racine).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        for (const QString& fichier :
             QDir(racine + '/' + dossier).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
            AlbumUnePasse::Element e;
            e.fiche.nom = fichier.chopped(4);
            e.fiche.rep = racine + '/' + dossier;
            e.fiche.type = QStringLiteral("jpg");
            e.fiche.mots = QStringLiteral("Plage-");
            e.fiche.annee = 2004;
            e.fiche.mois = 6;
            e.fiche.clef = QStringLiteral("200406") + e.fiche.nom;
            e.fiche.rab = int(racine.size());
            elements << e;
        }
    }
    ProjetHtml p;
    p.racine = racine;
    p.nom = QStringLiteral("Essai");
    p.dossierProgramme = a.at(3);
    p.dossierAlbum = a.at(2);
    p.option2 = false;
    p.copierPhotos = true;
    PhotoAlbum::Reglages r;
    r.racine = racine;
    r.racines = {racine};
    r.dossierProjet = p.dossierAlbum + QStringLiteral("/x-Lumeno/Projets/Essai");
    r.copier = true;
    std::atomic<bool> arret{false};
    const AlbumUnePasse::Issue issue =
        AlbumUnePasse(
            p, elements, [r](const FicheHtml& f) { return PhotoAlbum::preparer(r, f); }, 2)
            .executer(arret, [](const AlbumUnePasse::Avancement& a) {
                // One line an item, at once: the crash test kills the run after a chosen item.
                std::printf("fait %d\n", a.faits);
                std::fflush(stdout);
            });
    std::printf("faits: %d / %d\n", issue.faits, issue.total);
    if (!issue.demarre || issue.echecPage || !issue.fin.ok) {
        std::fprintf(stderr, "%s%s%s\n", qPrintable(issue.messageDemarrage), qPrintable(issue.messageEchec),
                     qPrintable(issue.fin.message));
        return 1;
    }
    return issue.faits == issue.total ? 0 : 1;
}
