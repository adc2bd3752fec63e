/*
 * Drives LotMetadonnees jobs in both modes against JPEG copies in a temporary folder, ticking them
 * by hand through the LotTeste harness, which records each displayed line, log line, end message
 * and stop in its own fields. The filling tests check what the job writes into EXIF, XP and IPTC
 * fields from each file name. They also check how a written photo waits in a temporary file until
 * its group is committed, and how it survives a failed write or sync, a stop, a job destroyed
 * mid-group and a concurrent reader. One test checks the result with exiftool when it is present.
 * The renaming tests check EXIF-date names that never overwrite an existing file, and the last
 * test checks that each JournalMetadonnees starts a fresh log.
 */
#include "JournalMetadonnees.h"
#include "LotMetadonnees.h"
#include "OutilsLot.h"
#include "VerificationExifTool.h"

#include "DossierTest.h"

#include <LimiteTailleFichiers.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QSet>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include <gtest/gtest.h>

using namespace OutilsLot;

namespace {

// A batch run by hand, tick after tick, with what it said.
struct LotTeste {
    // Folder the job processes; the tests create their photos in it and entrees() lists it back.
    DossierTest dossier;
    DossierTest programme; // holds the renamer's journal
    // Every text sent to the display output, in order; tests look for single lines with contains()
    // or last().
    QStringList affiches;
    // Every log line; the tests expect no entry or exactly one, for the photo that failed or was
    // refused.
    QStringList journal;
    // Title and text of the end message; both stay empty when a stop ends the job instead of a
    // normal end.
    QString titreFin;
    QString texteFin;
    // Set only by the stop output, so true means the job reported a stop.
    bool arrete = false;
    std::function<void()> auJournal; // called as each line is logged
    // Held through a pointer so a test can destroy the job with reset() while the folder still
    // exists, and then check what was left in it.
    std::unique_ptr<LotMetadonnees> lot;

    explicit LotTeste(LotMetadonnees::Mode mode) {
        SortiesLot s;
        s.afficher = [this](const QString& t) { affiches.append(t); };
        // The line is appended before the hook runs, so an auJournal hook already sees it in
        // journal.
        s.journal = [this](const QString& t) {
            journal.append(t);
            // The hook is optional; an empty std::function is skipped rather than called.
            if (auJournal)
                auJournal();
        };
        s.fin = [this](const QString& titre, const QString& texte) {
            titreFin = titre;
            texteFin = texte;
        };
        s.arrete = [this] { arrete = true; };
        lot = std::make_unique<LotMetadonnees>(mode, dossier.chemin(), s);
        lot->definirAnneeMaxi(2027);
        // The renamer's journal goes into the separate programme folder, so it never shows up
        // among the files entrees() lists.
        lot->definirJournalRenommage(cheminJournal());
    }

    // Full path of the journal inside programme, under the file name JournalRenommageExif gives.
    QString cheminJournal() const { return programme.chemin(JournalRenommageExif::nomFichier()); }

    // Ticks until the job ends (or a bound of ticks).
    void jusquAuBout(const OptionsEquilibre& options = {}) {
        lot->demarrer(options);
        // The 400-tick bound keeps a job that never ends from hanging the run; the test then fails
        // on its expectations instead.
        for (int i = 0; i < 400 && lot->enCours(); ++i)
            lot->tic();
    }

    // Every file of the folder, hidden ones included.
    QStringList entrees() const {
        // Sorted by name so tests can compare with fixed lists; Hidden and System make any hidden
        // leftover count too.
        return QDir(dossier.chemin()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

// A disk whose sync fails for the new version of any photo named "...Deux...".
int disqueCasseSurDeux(int fd) {
    // Resolves the descriptor through /proc/self/fd to the path it was opened on; a path
    // containing Deux fails like a broken disk, and any other is synced for real.
    if (QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd))
            .symLinkTarget()
            .contains(QStringLiteral("Deux"))) {
        // Same failure shape as fdatasync itself: -1 with errno set.
        errno = EIO;
        return -1;
    }
    return ::fdatasync(fd);
}

} // namespace

// Only a text file, so the job finds no photo: the end text stops at photo 0 and the last display
// is the end title with a trailing space.
TEST(LumenomajLotRemplissage, AFolderWithoutPhotosEndsAtOnce) {
    LotTeste t(LotMetadonnees::Mode::Remplissage);
    t.dossier.fichier("notes.txt", "rien");
    t.jusquAuBout();
    EXPECT_EQ(t.titreFin, "Fin du traitement du dossier");
    EXPECT_EQ(t.texteFin, " Fin du traitement du dossier à la Photo N° 0");
    EXPECT_EQ(t.affiches.last(), "Fin du traitement du dossier ");
}

// The names cover a full date and time, a year-month name with an upper-case extension, and a file
// that cannot be read as a photo. The unreadable one is logged, counted and left byte for byte.
// The others get their fields from their names.
TEST(LumenomajLotRemplissage, FillsEveryPhotoAnyCaseSkipsTheUnreadableOne) {
    LotTeste t(LotMetadonnees::Mode::Remplissage);
    const QString a =
        copier("canon-powershot-s330-mm.jpg", t.dossier.chemin(), "2004-06-15-143000-Plage.jpg");
    const QString b = copier("iptc-only-no-app1.jpg", t.dossier.chemin(), "2004-06-Vacances-Mer.JPG");
    const QByteArray casse("\xFF\xD8 pas de segments");
    const QString c = t.dossier.fichier("2005-01-Casse.jpg", casse);
    // Image data is taken before the job so the test can prove that only metadata changed.
    const QByteArray imageA = donneesImage(a);
    OptionsEquilibre o;
    o.auteur = "Marie";
    t.jusquAuBout(o);

    EXPECT_EQ(t.titreFin, "Fin du traitement du dossier");
    // The counter reaches 3 although only two photos are written, so the unreadable file is
    // counted too.
    EXPECT_TRUE(t.texteFin.startsWith(" Fin du traitement du dossier à la Photo N° 3"));
    EXPECT_TRUE(t.texteFin.contains("1 photo(s) n'ont pas pu être lues"));
    ASSERT_EQ(t.journal.size(), 1);
    EXPECT_TRUE(t.journal[0].contains("2005-01-Casse.jpg"));
    EXPECT_EQ(lire(c), casse);

    const PhotoMetadonnees pa = ChargementPhoto::charger(a);
    EXPECT_EQ(pa.champs.xpTitre, "2004-06-15-143000-Plage");
    EXPECT_EQ(pa.champs.xpAuteur, "Marie");
    // A name with date and time gives the same value to both EXIF dates.
    EXPECT_EQ(pa.champs.dateOrigine, "2004:06:15 14:30:00");
    EXPECT_EQ(pa.champs.dateHeure, "2004:06:15 14:30:00");
    EXPECT_EQ(pa.iptc.textes(55), QStringList{"20040615"});
    // After the date and time, the one remaining word of the name is the only entry of dataset 25.
    EXPECT_EQ(pa.iptc.textes(25), QStringList{"Plage"});
    EXPECT_EQ(donneesImage(a), imageA);

    const PhotoMetadonnees pb = ChargementPhoto::charger(b);
    // With only a year and a month, the words after them become XP keywords joined by spaces with
    // a trailing one, and the date falls on the first of the month at midnight.
    EXPECT_EQ(pb.champs.xpMotsCles, "Vacances Mer ");
    EXPECT_EQ(pb.champs.dateOrigine, "2004:06:01 00:00:00");
    EXPECT_EQ(pb.iptc.textes(25), (QStringList{"Vacances", "Mer"}));
    // The author option also lands in dataset 80.
    EXPECT_EQ(pb.iptc.textes(80), QStringList{"Marie"});
    EXPECT_EQ(pb.iptc.textes(55), QStringList{"20040601"});
}

// The stop is requested after the first tick, while the first photo is still in progress; that
// photo must still be saved, and the second must be left as it was.
TEST(LumenomajLotRemplissage, AStopTakesEffectAfterTheCurrentPhotoIsSaved) {
    LotTeste t(LotMetadonnees::Mode::Remplissage);
    const QString a = copier("casio-exz3-qvc-mm.jpg", t.dossier.chemin(), "2004-06-Un-Essai.jpg");
    const QString b = copier("casio-exz3-qvc-mm.jpg", t.dossier.chemin(), "2004-07-Deux-Essai.jpg");
    const QByteArray avantB = lire(b);
    t.lot->demarrer({});
    t.lot->tic(); // read the first photo in name order
    EXPECT_EQ(t.lot->etapeLot(), 2);
    t.lot->demanderArret();
    // No tick bound here: once a stop is requested, the job must end by itself.
    while (t.lot->enCours())
        t.lot->tic();
    EXPECT_TRUE(t.arrete);
    // An empty end title shows that the stop path replaced the normal end message.
    EXPECT_TRUE(t.titreFin.isEmpty());
    EXPECT_EQ(ChargementPhoto::charger(a).champs.xpTitre, "2004-06-Un-Essai");
    EXPECT_EQ(lire(b), avantB);
    EXPECT_EQ(t.lot->photosEnregistrees(), 1);
    EXPECT_EQ(t.entrees(), (QStringList{"2004-06-Un-Essai.jpg", "2004-07-Deux-Essai.jpg"}))
        << "the pending photo is in place and no temporary file is left";
}

// A written photo waits beside its file, untouched, until its group is committed, and counts as saved
// only then; a group holds at most kTailleGroupe photos.
TEST(LumenomajLotRemplissage, PhotosReplaceTheirFilesOnlyWhenTheirGroupIsCommitted) {
    LotTeste t(LotMetadonnees::Mode::Remplissage);
    // Two photos past one group, so a second, partly filled group must also be committed at the
    // end.
    const int nombre = int(LotMetadonnees::kTailleGroupe) + 2;
    QStringList photos;
    for (int i = 0; i < nombre; ++i)
        photos << copier("casio-exz3-qvc-mm.jpg", t.dossier.chemin(),
                         QStringLiteral("2004-06-%1-Essai.jpg").arg(i, 2, 10, QLatin1Char('0')));
    const QByteArray avant = lire(photos[0]);
    t.lot->demarrer({});
    t.lot->tic(); // read
    t.lot->tic(); // fill
    t.lot->tic(); // write
    EXPECT_EQ(lire(photos[0]), avant);
    EXPECT_EQ(t.entrees().size(), nombre + 1) << "the new version waits in a temporary file";
    EXPECT_EQ(LotMetadonnees::photosDuDossier(t.dossier.chemin()).size(), nombre)
        << "the temporary is never taken for a photo";
    EXPECT_EQ(t.lot->photosEnregistrees(), 0);

    // Ticks until kTailleGroupe photos are counted; by then the first group is committed while the
    // last photo is still untouched.
    while (t.lot->enCours() && t.lot->compteurPhoto() < LotMetadonnees::kTailleGroupe)
        t.lot->tic();
    EXPECT_EQ(t.lot->photosEnregistrees(), LotMetadonnees::kTailleGroupe);
    EXPECT_EQ(ChargementPhoto::charger(photos[0]).champs.xpTitre, "2004-06-00-Essai");
    EXPECT_EQ(lire(photos.last()), avant);

    while (t.lot->enCours())
        t.lot->tic();
    EXPECT_EQ(t.lot->photosEnregistrees(), nombre);
    EXPECT_EQ(t.lot->echecs(), 0);
    EXPECT_EQ(t.entrees().size(), nombre) << "no temporary file is left";
    EXPECT_EQ(ChargementPhoto::charger(photos.last()).champs.xpTitre,
              QFileInfo(photos.last()).completeBaseName());
}

// One photo whose new version cannot be written (a full disk: here a size limit, for root as well) or
// made durable keeps its old version and its failure is logged in French, after the photos before it
// are in place; the others of the group are saved.
TEST(LumenomajLotRemplissage, AFailedWriteOrSyncSparesThatPhotoAndTheOthersAreSaved) {
    // Each case makes one photo fail, either at the write through a file size limit or only at the
    // sync through disqueCasseSurDeux; raison is the expected end of the logged message.
    struct Cas {
        const char* nom;
        bool parLaTaille;
        const char* raison;
    };
    for (const Cas& c :
         {Cas{"ecriture", true, "l'écriture de "}, Cas{"synchronisation", false, "la mise sur disque de "}}) {
        SCOPED_TRACE(c.nom);
        LotTeste t(LotMetadonnees::Mode::Remplissage);
        const QString a = copier("casio-exz3-qvc-mm.jpg", t.dossier.chemin(), "2004-06-Un.jpg");
        // A photo far larger than the others: the only one stopped by the size limit.
        const QString b = copier("nikon-e950-type1-ii.jpg", t.dossier.chemin(), "2004-07-Deux.jpg");
        const QString c3 = copier("casio-exz3-qvc-mm.jpg", t.dossier.chemin(), "2004-08-Trois.jpg");
        ASSERT_TRUE(ChargementPhoto::charger(b).lue);
        const QByteArray avantA = lire(a);
        const QByteArray avantB = lire(b);
        bool aEnPlaceAuJournal = false;
        // Records at logging time whether the first photo had already changed, which proves the
        // photos before the failing one were committed before its failure was logged.
        t.auJournal = [&] { aEnPlaceAuJournal = lire(a) != avantA; };
        if (!c.parLaTaille)
            t.lot->groupe().definirSynchronisation(disqueCasseSurDeux);
        {
            // The limit lives only inside this block, so the reads and checks after the job are
            // not bound by it.
            std::optional<LimiteTailleFichiers> limite;
            if (c.parLaTaille)
                limite.emplace(64 * 1024);
            t.jusquAuBout();
        }
        ASSERT_EQ(t.journal.size(), 1);
        // The message names the photo twice: once in the prefix and once in the reason sentence.
        const QString attendu = QStringLiteral("Erreur d'écriture de la photo ") + b +
                                QStringLiteral(" : La photo ") + b +
                                QStringLiteral(" n'est pas enregistrée : ") + c.raison;
        EXPECT_TRUE(t.journal[0].startsWith(attendu)) << t.journal[0].toStdString();
        EXPECT_TRUE(aEnPlaceAuJournal);
        EXPECT_TRUE(t.texteFin.contains("1 photo(s) n'ont pas pu être lues ou écrites"))
            << t.texteFin.toStdString();
        EXPECT_EQ(lire(b), avantB);
        EXPECT_EQ(ChargementPhoto::charger(a).champs.xpTitre, "2004-06-Un");
        EXPECT_EQ(ChargementPhoto::charger(c3).champs.xpTitre, "2004-08-Trois");
        // Two of three are saved; the failing photo is neither saved nor counted.
        EXPECT_EQ(t.lot->photosEnregistrees(), 2);
        // No temporary file is left beside the failed photo either.
        EXPECT_EQ(t.entrees(), (QStringList{"2004-06-Un.jpg", "2004-07-Deux.jpg", "2004-08-Trois.jpg"}));
    }
}

// The window closed in the middle of a group: what was written still takes its place.
TEST(LumenomajLotRemplissage, AJobClosedWithPhotosPendingPutsThemInPlace) {
    LotTeste t(LotMetadonnees::Mode::Remplissage);
    const QString a = copier("casio-exz3-qvc-mm.jpg", t.dossier.chemin(), "2004-06-Un.jpg");
    copier("casio-exz3-qvc-mm.jpg", t.dossier.chemin(), "2004-07-Deux.jpg");
    t.lot->demarrer({});
    // Three ticks take the first photo through read, fill and write, leaving it pending.
    for (int i = 0; i < 3; ++i)
        t.lot->tic();
    // Commits what is pending without ending the job, so one photo now counts as saved.
    t.lot->validerEnAttente();
    EXPECT_EQ(t.lot->photosEnregistrees(), 1);
    for (int i = 0; i < 3; ++i)
        t.lot->tic();
    // The second photo is pending now: two photos plus its temporary file.
    EXPECT_EQ(t.entrees().size(), 3);
    // Destroying the job must put the pending photo in place and remove its temporary file.
    t.lot.reset();
    EXPECT_EQ(t.entrees(), (QStringList{"2004-06-Un.jpg", "2004-07-Deux.jpg"}));
    EXPECT_EQ(ChargementPhoto::charger(a).champs.xpTitre, "2004-06-Un");
    EXPECT_EQ(ChargementPhoto::charger(t.dossier.chemin("2004-07-Deux.jpg")).champs.xpTitre, "2004-07-Deux");
}

// Another program reading the folder while the filler runs finds each photo whole: its old version or
// its new one, never a file cut short.
TEST(LumenomajLotRemplissage, AReaderDuringTheJobSeesEachPhotoOldOrNewNeverCut) {
    LotTeste t(LotMetadonnees::Mode::Remplissage);
    const char* sources[] = {"canon-eos1dmk3-ii-gps.jpg",    "nikon-d1x-type2hdr-ii-gps-iptc.jpg",
                             "sony-dsc-f828-ii.jpg",         "olympus-e420-newhdr-mm-xp.jpg",
                             "xp-iptc-exif-then-xmp-ii.jpg", "fuji-finepix40i-mm.jpg"};
    QStringList photos;
    // Twelve copies cycling through six sources, so the reader overlaps many replacements of
    // varied sizes.
    for (int i = 0; i < 12; ++i)
        photos << copier(sources[i % 6], t.dossier.chemin(), QStringLiteral("2004-06-%1-Essai.jpg").arg(i));
    // SHA-1 digests let each read be compared with the old and new versions without keeping whole
    // files.
    auto empreinte = [](const QByteArray& octets) {
        return QCryptographicHash::hash(octets, QCryptographicHash::Sha1);
    };
    QList<QByteArray> avant;
    for (const QString& p : photos)
        avant << empreinte(lire(p));
    // One set per photo, holding every digest the reader saw for it.
    QList<QSet<QByteArray>> vues(photos.size());
    std::atomic<bool> fini{false};
    int tours = 0;
    // Loops over all photos until the job ends; only this thread writes vues and tours until join,
    // so no lock is needed.
    std::thread lecteur([&] {
        while (!fini) {
            for (qsizetype i = 0; i < photos.size(); ++i)
                vues[i].insert(empreinte(lire(photos[i])));
            ++tours;
        }
    });
    OptionsEquilibre o;
    o.auteur = "Marie";
    t.jusquAuBout(o);
    fini = true;
    lecteur.join();

    // More than one pass, so the reader really ran alongside the job.
    EXPECT_GT(tours, 1);
    EXPECT_EQ(t.lot->photosEnregistrees(), photos.size());
    for (qsizetype i = 0; i < photos.size(); ++i) {
        SCOPED_TRACE(photos[i].toStdString());
        const QSet<QByteArray> permises{avant[i], empreinte(lire(photos[i]))};
        // Each photo must have changed, so its old and new digests differ.
        EXPECT_NE(avant[i], empreinte(lire(photos[i])));
        // Removing the old and new digests must leave nothing; any other digest would be a cut or
        // mixed file.
        EXPECT_TRUE(vues[i].subtract(permises).isEmpty());
    }
}

namespace {

// True only when the program ends normally with exit code 0 within 60 s; a program that cannot
// start makes waitForFinished return false.
bool lancer(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A photo made by ImageMagick: no EXIF, no IPTC, no XMP, only the JFIF header.
bool photoFraiche(const QString& chemin) {
    // Produces a 320 by 240 gradient at quality 80 through ImageMagick's convert; returns false if
    // the tool is missing or fails.
    return lancer(QStringLiteral("convert"),
                  {QStringLiteral("-size"), QStringLiteral("320x240"), QStringLiteral("gradient:blue-yellow"),
                   QStringLiteral("-quality"), QStringLiteral("80"), chemin});
}

} // namespace

// The filler over cameras of several makers in both byte orders, photos with IPTC, XMP and a digest,
// photos made by ImageMagick (one with bytes after its end), and one whose EXIF exiftool cut across
// two segments: every photo written is as valid for exiftool as before, keeps its image data, and
// shows the written keywords, description and author under the Metadata Working Group rules that
// reconcile EXIF, IPTC and XMP. The cut photo is not touched and is counted.
TEST(LumenomajLotRemplissage, WrittenPhotosStayValidAndEveryReaderShowsTheWrittenValues) {
    // Skipped without exiftool, since every check below reads the photos through it.
    if (!VerificationExifTool::present())
        GTEST_SKIP() << "exiftool absent";
    LotTeste t(LotMetadonnees::Mode::Remplissage);
    // Untouched copies, each mapped in sourceDe from its written path, so exiftool warnings after
    // the job can be compared with those of the same photo before it.
    DossierTest originaux;
    const struct {
        const char* source;
        const char* nom;
    } cas[] = {
        {"canon-eos1dmk3-ii-gps.jpg", "2004-06-15-143000-Plage-Canon.jpg"},
        {"casio-exz3-qvc-mm.jpg", "2004-06-Casio.jpg"},
        {"sony-dsc-f828-ii.jpg", "2004-07-Montagne.jpg"},
        {"nikon-d2hs-type2hdr-mm-gps.jpg", "2005-01-Neige.jpg"},
        {"nikon-e5000-type2-nohdr-ii-noeoi.jpg", "2005-02-Riviere.jpg"},
        {"pentax-k10d-aoc-mm.jpg", "2005-03-Foret.jpg"},
        {"olympus-c2040z-ii-noeoi.jpg", "2005-04-Lac.jpg"},
        {"fuji-finepix40i-mm.jpg", "2005-05-Jardin.jpg"},
        {"xp-all5-xmp-then-exif-mm-iptc-not-first.jpg", "2006-03-Carnaval-Nice.jpg"},
        {"xp-iptc-exif-then-xmp-ii.jpg", "2006-04-Paques.jpg"},
        {"iptc-only-no-app1.jpg", "2006-05-Muguet.jpg"},
        {"xmp-only-app1.jpg", "2006-06-Ete.jpg"},
        {"no-app-segments.jpg", "2006-07-Vacances.jpg"},
    };
    QMap<QString, QString> sourceDe;
    auto ajouter = [&](const QString& ecrit, const QString& nom) {
        const QString original = originaux.chemin(nom);
        // The copy is taken before the job runs, so it keeps the original bytes.
        QFile::copy(ecrit, original);
        sourceDe.insert(ecrit, original);
    };
    for (const auto& c : cas)
        ajouter(copier(c.source, t.dossier.chemin(), c.nom), c.nom);
    const QString fraiche = t.dossier.chemin("2007-08-Fraiche.jpg");
    const QString remorque = t.dossier.chemin("2007-09-Remorque.jpg");
    ASSERT_TRUE(photoFraiche(fraiche) && photoFraiche(remorque));
    QFile queue(remorque);
    // Appending text after the image leaves the second generated photo with bytes after its end.
    ASSERT_TRUE(queue.open(QIODevice::Append));
    queue.write("octets apres la fin de l'image");
    queue.close();
    ajouter(fraiche, "2007-08-Fraiche.jpg");
    ajouter(remorque, "2007-09-Remorque.jpg");
    // exiftool cuts an EXIF block above 64 KB across two APP1 segments.
    const QString morceaux = copier("canon-eos1d-mm-iptc.jpg", t.dossier.chemin(), "2007-10-Morceaux.jpg");
    // exiftool rewrites the copy in place with a 58000-character comment, so its EXIF is split and
    // the filler must refuse the photo.
    ASSERT_TRUE(lancer(QStringLiteral("exiftool"),
                       {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                        QStringLiteral("-UserComment=") + QString(58000, 'x'), morceaux}));
    const QByteArray avantMorceaux = lire(morceaux);
    // The split photo never went through ajouter, so only the photos expected to be written have
    // their image data compared.
    QMap<QString, QByteArray> images;
    for (const QString& ecrit : sourceDe.keys())
        images.insert(ecrit, donneesImage(ecrit));

    OptionsEquilibre o;
    o.auteur = "Marie Curie";
    t.jusquAuBout(o);

    EXPECT_TRUE(t.texteFin.contains("1 photo(s) n'ont pas pu être lues ou écrites"))
        << t.texteFin.toStdString();
    ASSERT_EQ(t.journal.size(), 1);
    EXPECT_TRUE(t.journal[0].contains("2007-10-Morceaux.jpg a été lue avec des anomalies"))
        << t.journal[0].toStdString();
    EXPECT_EQ(lire(morceaux), avantMorceaux);

    // Only warnings new after the job count; warnings the original already had are allowed.
    const QStringList nouveaux = VerificationExifTool::avertissementsNouveaux(sourceDe);
    EXPECT_TRUE(nouveaux.isEmpty()) << nouveaux.join('\n').toStdString();
    const QMap<QString, QJsonObject> mwg = VerificationExifTool::valeursMwg(sourceDe.keys());
    for (const QString& ecrit : sourceDe.keys()) {
        SCOPED_TRACE(ecrit.toStdString());
        EXPECT_EQ(donneesImage(ecrit), images.value(ecrit));
        const QString nom = AnalyseNom::nomBase(QFileInfo(ecrit).fileName());
        const QJsonObject valeurs = mwg.value(ecrit);
        // Expected keywords are recomputed from the base name by AnalyseNom, with no extra word.
        EXPECT_EQ(VerificationExifTool::liste(valeurs.value("Keywords")), AnalyseNom::analyser(nom, {}).mots);
        EXPECT_EQ(valeurs.value("Description").toString(), nom);
        // A reader takes the EXIF artist first, and the filler never writes that field.
        if (ChargementPhoto::charger(sourceDe.value(ecrit)).champs.artiste.isEmpty()) {
            EXPECT_EQ(VerificationExifTool::liste(valeurs.value("Creator")), QStringList{"Marie Curie"});
        }
    }
}

TEST(LumenomajLotRenommage, RenamesUndatedPhotosNeverOverAnExistingFile) {
    LotTeste t(LotMetadonnees::Mode::Renommage);
    copier("canon-powershot-s330-mm.jpg", t.dossier.chemin(), "Img_0012.JPG");         // 2002:11:16 15:27:01
    copier("canon-powershot-s330-mm.jpg", t.dossier.chemin(), "2003-12-Img_0013.jpg"); // already dated
    copier("casio-exz3-qvc-mm.jpg", t.dossier.chemin(), "Img_0014.jpg");               // 2003:06:18 16:54:37
    // A file already holding the EXIF-date name of Img_0014, so that rename must be refused and
    // logged.
    const QString occupant = t.dossier.fichier("2003-06-18-165437-Img_0014.jpg", "déjà là");
    copier("iptc-only-no-app1.jpg", t.dossier.chemin(), "Scan.jpg"); // no EXIF
    t.jusquAuBout();

    const QStringList fichiers = QDir(t.dossier.chemin()).entryList(QDir::Files, QDir::Name);
    // Only Img_0012 is renamed, and its extension is lower-cased; the others keep their names for
    // three different reasons.
    EXPECT_EQ(fichiers, (QStringList{"2002-11-16-152701-Img_0012.jpg", "2003-06-18-165437-Img_0014.jpg",
                                     "2003-12-Img_0013.jpg", "Img_0014.jpg", "Scan.jpg"}));
    EXPECT_EQ(lire(occupant), "déjà là");
    // Renaming leaves the bytes of the photo as they were.
    EXPECT_EQ(lire(t.dossier.chemin("2002-11-16-152701-Img_0012.jpg")),
              lire(photoTest("canon-powershot-s330-mm.jpg")));
    EXPECT_TRUE(t.affiches.contains("Img_0012 est renommée : 2002-11-16-152701-Img_0012"));
    EXPECT_TRUE(t.affiches.contains("La photo " + t.dossier.chemin("Scan.jpg") +
                                    " n'est pas renommée : pas de date Exif"));
    EXPECT_TRUE(t.affiches.contains("La photo " + t.dossier.chemin("2003-12-Img_0013.jpg") +
                                    " n'est pas renommée : déjà renommée"));
    ASSERT_EQ(t.journal.size(), 1);
    EXPECT_TRUE(t.journal[0].contains("2003-06-18-165437-Img_0014.jpg existe déjà"));
    EXPECT_EQ(t.titreFin, "Fin du traitement des dates Exif");
    EXPECT_TRUE(t.texteFin.contains("Nombre de Photos Traitées : 5"));
    EXPECT_TRUE(t.texteFin.contains("Nombre de Photos Renommées : 1"));
    EXPECT_TRUE(t.texteFin.contains("le nouveau nom existe déjà : 1"));
}

// The compact format drops the dashes inside the date and keeps the one before the time.
TEST(LumenomajLotRenommage, CompactFormatPrefix) {
    LotTeste t(LotMetadonnees::Mode::Renommage);
    copier("casio-exz3-qvc-mm.jpg", t.dossier.chemin(), "Photo.jpg");
    OptionsEquilibre o;
    o.format.compact = true;
    t.jusquAuBout(o);
    EXPECT_EQ(QDir(t.dossier.chemin()).entryList(QDir::Files), QStringList{"20030618-165437-Photo.jpg"});
}

// Each job starts its log afresh: it never grows past one job, and the update log is not touched.
TEST(LumenomajLotJournal, EachJobStartsItsOwnLog) {
    // The first log is written and closed in its own scope before the second is opened on the same
    // folder.
    DossierTest programme;
    {
        JournalMetadonnees premier(programme.chemin());
        premier.ecrire("La photo Łódź.jpg n'a pas pu être lue");
    }
    JournalMetadonnees second(programme.chemin());
    second.ecrire("Fin du traitement");
    // The second log holds only its own line, after the three leading bytes and with a CRLF end,
    // so nothing of the first job remains.
    EXPECT_EQ(lire(second.chemin()), QByteArray("\xEF\xBB\xBF") + "Fin du traitement\r\n");
    EXPECT_FALSE(QFile::exists(programme.chemin("Lumeno.Log")));
}
