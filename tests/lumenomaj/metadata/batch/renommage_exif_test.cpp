/*
 * Tests the batch that renames photos by their EXIF date. A `Renommeur` runs `LotMetadonnees` in
 * rename mode over a temporary folder and records what the batch reports: the plan it shows, the
 * title of its end message and whether it stopped. The tests compare sha256 fingerprints of the
 * folder to prove which files moved and that their bytes stayed the same. The first test checks
 * that the plan comes before any move and lists why each name is refused. The second checks that a
 * refused date or a cancelled plan moves nothing. The third stops the batch after N moves and then
 * finishes or undoes the work from the journal at the next start.
 */
#include "BoiteMaj.h"
#include "JournalRenommageExif.h"
#include "LotMetadonnees.h"
#include "OutilsLot.h"
#include "PlanExif.h"

#include "DossierTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace OutilsLot;

namespace {

// Every file of a folder (hidden ones too) with the sha256 of its bytes.
QMap<QString, QByteArray> empreintes(const QString& dossier) {
    // Keyed by file name, so two maps compare equal only when they hold the same names with the
    // same bytes.
    QMap<QString, QByteArray> m;
    const QDir d(dossier);
    // Hidden and System are included so that no leftover file, dotfiles included, can escape the
    // comparison.
    for (const QString& nom : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        m.insert(nom, QCryptographicHash::hash(lire(d.filePath(nom)), QCryptographicHash::Sha256));
    return m;
}

// A renamer over a temporary folder, its journal in a temporary program folder.
struct Renommeur {
    DossierTest dossier;
    DossierTest programme;
    // Set only when the batch calls the plan output, so it stays empty when no plan is shown.
    std::optional<PlanExif> planMontre;
    QString titreFin;
    bool arrete = false;
    std::unique_ptr<LotMetadonnees> lot;

    // When `choix` is empty, `s.plan` is left unset. Otherwise the plan is kept and `choix`'s
    // answer is passed to `suite`: true goes on, false cancels.
    explicit Renommeur(std::function<bool(const PlanExif&)> choix = {}) {
        SortiesLot s;
        // The callbacks capture `this`, so the lot's outputs write into this object for as long as
        // the lot lives.
        s.fin = [this](const QString& titre, const QString&) { titreFin = titre; };
        s.arrete = [this] { arrete = true; };
        if (choix)
            s.plan = [this, choix](const PlanExif& plan, std::function<void(bool)> suite) {
                planMontre = plan;
                suite(choix(plan));
            };
        lot = std::make_unique<LotMetadonnees>(LotMetadonnees::Mode::Renommage, dossier.chemin(), s);
        // With 2027 as the latest plausible year, the corpus photos from 2002 and 2003 pass the
        // date check.
        lot->definirAnneeMaxi(2027);
        // The journal lives in the program folder, not the photo folder, so it never shows up in
        // the photo folder's fingerprints.
        lot->definirJournalRenommage(journal());
    }
    // Built from `JournalRenommageExif::nomFichier()` inside `programme`, which is the folder that
    // `reprendreAuDemarrage` is given below.
    QString journal() const { return programme.chemin(JournalRenommageExif::nomFichier()); }
    void jusquAuBout() {
        // At most 200 ticks, so a batch that never ends cannot hang the test. Callers then check
        // `enCours()` or the journal themselves.
        lot->demarrer({});
        for (int i = 0; i < 200 && lot->enCours(); ++i)
            lot->tic();
    }
};

// Returns the reason of the first plan entry with that old name. An empty reason means the file is
// renamed, and "(absente)" makes a missing entry fail differently from an empty reason.
QString raisonDe(const PlanExif& plan, const QString& ancien) {
    for (const EntreePlanExif& e : plan.entrees)
        if (e.ancien == ancien)
            return e.raison;
    return QStringLiteral("(absente)");
}

} // namespace

// The plan is shown before any move; "Renommer sans les conflits" renames every photo but the clash
// and the refused names, each listed with its reason.
TEST(LumenomajRenommageExif, PlanShownFirstThenEverythingButTheClashesRenamed) {
    QMap<QString, QByteArray> avantPlan;
    // The snapshot is taken inside the plan callback, before it answers true, so it shows the
    // folder exactly as it was while the plan was on screen.
    Renommeur r([&](const PlanExif&) {
        avantPlan = empreintes(r.dossier.chemin());
        return true;
    });
    const QString d = r.dossier.chemin();
    // Traced: the date 2002:11:16 15:27:01 gives the prefix "2002-11-16-152701-", and the ".JPG"
    // extension comes out lower-case, as the check at the end expects.
    copier("canon-powershot-s330-mm.jpg", d, "Img_0012.JPG"); // 2002:11:16 15:27:01
    copier("casio-exz3-qvc-mm.jpg", d, "Img_0014.jpg");       // 2003:06:18 16:54:37, its name is taken
    // Takes the dated name in advance, so Img_0014 clashes with an existing file.
    r.dossier.fichier("2003-06-18-165437-Img_0014.jpg", "déjà là");
    copier("canon-powershot-s330-mm.jpg", d, "Avec\ttabulation.jpg");
    copier("canon-powershot-s330-mm.jpg", d, "Avec\nsaut.jpg");
    copier("canon-powershot-s330-mm.jpg", d, "Avec\\barre.jpg");
    // 240 'x' plus ".jpg" is 244 bytes. Adding the 18-byte date prefix gives 262, which is over
    // 255.
    const QString long_ = QString(240, QLatin1Char('x')) + ".jpg"; // its dated name passes 255 bytes
    copier("canon-powershot-s330-mm.jpg", d, long_);
    auto avant = empreintes(d);
    r.jusquAuBout();

    ASSERT_TRUE(r.planMontre);
    EXPECT_EQ(avantPlan, avant); // nothing moved before the answer
    const PlanExif& plan = *r.planMontre;
    // Only Img_0012 is to be renamed, and only the existing-name clash counts as a conflict. The
    // bad-character names and the long name are refused without being counted there.
    EXPECT_EQ(plan.aRenommer(), 1);
    EXPECT_EQ(plan.conflits(), 1);
    const struct {
        QString ancien;
        QString raison;
    } cas[] = {
        {"Img_0012.JPG", ""},
        {"Img_0014.jpg", "le nouveau nom existe déjà"},
        {"Avec\ttabulation.jpg", "nom avec une tabulation"},
        {"Avec\nsaut.jpg", "nom avec un saut de ligne"},
        {"Avec\\barre.jpg", "nom avec une barre oblique inverse"},
        {long_, "nouveau nom de plus de 255 octets"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(raisonDe(plan, c.ancien), c.raison) << c.ancien.toStdString();

    // `take` drops the new name and returns its hash, which must be the old bytes. The rest must
    // then match `avant` exactly, so no other file was created, removed or changed, the "déjà là"
    // file included.
    auto apres = empreintes(d);
    EXPECT_EQ(apres.take("2002-11-16-152701-Img_0012.jpg"), avant.value("Img_0012.JPG"));
    avant.remove("Img_0012.JPG");
    EXPECT_EQ(apres, avant); // every other file as it was
    EXPECT_EQ(r.titreFin, "Fin du traitement des dates Exif");
    // A journal that ends with "FIN\n" and is not read as unfinished is a closed journal, so
    // nothing is left to resume.
    EXPECT_TRUE(lire(r.journal()).endsWith("FIN\n"));
    EXPECT_FALSE(RepriseRenommageExif::lire(r.journal()).inacheve);
}

TEST(LumenomajRenommageExif, ImplausibleDateAndCancelMoveNothing) {
    DossierTest dossier;
    copier("canon-powershot-s330-mm.jpg", dossier.chemin(), "Img.jpg"); // taken in 2002
    // The plan is built directly with 2000 as the latest year, so the 2002 date is refused and its
    // raw EXIF text appears in the reason.
    const PlanExif plan =
        PlanRenommageExif::construire(dossier.chemin(), {"Img.jpg"}, {}, /*anneeMaxi=*/2000);
    EXPECT_EQ(raisonDe(plan, "Img.jpg"), "date Exif pas plausible (2002:11:16 15:27:01)");

    // Answering false stops the batch, leaves the single photo under its old name and writes no
    // journal at all.
    Renommeur r([](const PlanExif&) { return false; });
    copier("canon-powershot-s330-mm.jpg", r.dossier.chemin(), "Img.jpg");
    r.jusquAuBout();
    EXPECT_TRUE(r.arrete);
    EXPECT_EQ(QDir(r.dossier.chemin()).entryList(QDir::Files), QStringList{"Img.jpg"});
    EXPECT_FALSE(QFile::exists(r.journal()));
}

// A walk stopped dead after move N (as a kill leaves it): the next start finishes it or undoes it,
// and every photo is found by its bytes under the name it should have, no other file left.
TEST(LumenomajRenommageExif, WalkKilledMidWayIsFinishedOrUndoneAtNextStart) {
    constexpr int kPhotos = 12;
    // Three stop points times two answers gives six runs, each with a fresh `Renommeur` and
    // folder.
    for (const int arret : {1, 6, kPhotos}) {
        for (const bool finir : {true, false}) {
            SCOPED_TRACE(
                QString("arrêt après %1, %2").arg(arret).arg(finir ? "terminer" : "annuler").toStdString());
            Renommeur r;
            QMap<QString, QByteArray> attendu;
            QMap<QString, QByteArray> avant;
            for (int i = 0; i < kPhotos; ++i) {
                // `arg(i, 2, 10, '0')` gives Photo00 to Photo11.
                const QString nom = QString("Photo%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
                const QString chemin = copier("canon-powershot-s330-mm.jpg", r.dossier.chemin(), nom);
                QFile f(chemin);
                ASSERT_TRUE(f.open(QIODevice::Append));
                // Without this byte the twelve copies would be identical, and a photo landing
                // under another photo's name would go unseen.
                f.write(QByteArray::number(i)); // each photo its own bytes
                f.close();
            }
            avant = empreintes(r.dossier.chemin());
            for (auto it = avant.begin(); it != avant.end(); ++it)
                attendu.insert(finir ? "2002-11-16-152701-" + it.key() : it.key(), it.value());
            // The hook returns false once `n` reaches `arret`, and the checks below expect that
            // stop to leave the journal unfinished. This holds even for `arret` = 12, after every
            // move is done.
            r.lot->definirApresDeplacement([arret](int n) { return n < arret; });
            r.jusquAuBout();
            ASSERT_FALSE(r.lot->enCours());
            const auto etat = RepriseRenommageExif::lire(r.journal());
            ASSERT_TRUE(etat.inacheve);
            EXPECT_EQ(etat.faits, arret);
            // The journal lists every planned move, not only the moves already made.
            EXPECT_EQ(etat.deplacements.size(), kPhotos);

            BoiteMajEnregistreuse::Portee boite;
            // The queued answer stands in for the user: Oui finishes the walk and Non undoes it.
            boite->reponses = {finir ? BoiteMaj::Reponse::Oui : BoiteMaj::Reponse::Non};
            RepriseRenommageExif::reprendreAuDemarrage(r.programme.chemin());
            // Exactly one question is asked, and its text counts the moves made, for example "6
            // photo(s) sur 12".
            ASSERT_EQ(boite->messages.size(), 1);
            EXPECT_TRUE(
                boite->messages[0].texte.contains(QString("%1 photo(s) sur %2").arg(arret).arg(kPhotos)));
            // The names are compared first so that a failure shows the misplaced names before the
            // full byte comparison.
            EXPECT_EQ(empreintes(r.dossier.chemin()).keys(), attendu.keys());
            EXPECT_EQ(empreintes(r.dossier.chemin()), attendu);
            EXPECT_FALSE(RepriseRenommageExif::lire(r.journal()).inacheve);
            // A closed journal asks nothing at the following start.
            RepriseRenommageExif::reprendreAuDemarrage(r.programme.chemin());
            EXPECT_EQ(boite->messages.size(), 1);
        }
    }
}
