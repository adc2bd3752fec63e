/*
 * Tests the naming and copying side of photo export. NomExport turns a start and a step given as
 * text into a four-digit counter, and builds target names from an element's date code, words,
 * counter and extra word. ExportDocuments copies files into a chosen folder under those names. The
 * copy tests call demarrer first, then copier once per file, and read derniereCible and actif
 * afterwards. They assert that an existing file is never written over, that the modification time
 * is kept, and that a failed copy ends the export.
 */
#include "DossierTest.h"
#include "ExportDocuments.h"
#include "LimiteTailleFichiers.h"
#include "NomExport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Reads a whole file, or returns an empty array when the file cannot be opened, so a missing file
// fails any comparison with non-empty expected content.
QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(NomExport, CounterStartsStepsAndWraps) {
    struct Cas {
        const char* premier;
        const char* pas;
        QList<int> numeros;
    };
    // The expectations cover several cases. A start of 9950 restarts at the step (1 or 2). A zero
    // step from 6 gives 7 then 8. A step of 150 behaves as 1. The text "2,6" steps by 3 (6 then
    // 9).
    const Cas cas[] = {
        {"6", "2", {6, 8, 10}}, {"9950", "1", {1, 2}}, {"9950", "2", {2, 4}},
        {"6", "0", {7, 8}},     {"6", "150", {6, 7}},  {"6", "2,6", {6, 9}},
    };
    for (const Cas& c : cas) {
        NomExport::Compteur k = NomExport::depart(c.premier, c.pas);
        // Each number comes back as "-" plus four digits, so 6 becomes "-0006".
        for (int n : c.numeros)
            EXPECT_EQ(NomExport::suivant(k), "-" + QString::number(n).rightJustified(4, '0'))
                << c.premier << " " << c.pas;
    }
    // Built directly, the counter adds its step before returning. 9994 gives 9996, the next value
    // wraps to 0001, and the step of 2 is kept, giving 0003.
    NomExport::Compteur k{9994, 2};
    EXPECT_EQ(NomExport::suivant(k), "-9996");
    EXPECT_EQ(NomExport::suivant(k), "-0001");
    EXPECT_EQ(NomExport::suivant(k), "-0003");
}

TEST(NomExport, TargetNamesFollowTheDateCode) {
    NomExport::Element charentes;
    charentes.nom = "Fancois";
    charentes.type = "jpg";
    charentes.clef = "2003-06Vacances";
    charentes.mots = "Vacances-Charentes-Fancois-";
    charentes.annee = 2003;
    charentes.mois = 6;
    charentes.valide = 3;
    // date1 keeps the 2003 key yet expects a 2004-06 prefix, so with code 1 the date is read from
    // the name. An extra word is glued to that date unless it starts with "-".
    NomExport::Element date1 = charentes;
    date1.nom = "2004-06-00012-Plage";
    date1.mots = "Plage-";
    date1.valide = 1;
    // With code 2 the year and month fields are written unpadded, so month 6 yields "2004-6".
    NomExport::Element date2 = charentes;
    date2.annee = 2004;
    date2.valide = 2;
    NomExport::Element date5 = date1;
    date5.nom = "20040612Plage";
    date5.valide = 5;
    // With code 4 no date is used: the words come first, then the extra word, then the counter at
    // the end.
    NomExport::Element sansDate = charentes;
    sansDate.valide = 4;
    // With neither words nor an extra word, the name falls back to the counter alone, or to the
    // element's own name when there is no counter.
    NomExport::Element rien = sansDate;
    rien.mots.clear();

    struct Cas {
        const NomExport::Element* e;
        const char* compteur;
        const char* mot;
        const char* attendu;
    };
    const Cas cas[] = {
        {&charentes, "", "", "2003-06-Vacances-Charentes-Fancois.jpg"},
        {&charentes, "-0006", "Mariage", "2003-06-0006-Mariage-Vacances-Charentes-Fancois.jpg"},
        {&date1, "", "Mariage", "2004-06Mariage-Plage.jpg"},
        {&date1, "", "-Mariage", "2004-06-Mariage-Plage.jpg"},
        {&date2, "", "", "2004-6-Vacances-Charentes-Fancois.jpg"},
        {&date5, "-0006", "", "2004-06-0006-Plage.jpg"},
        {&sansDate, "-0006", "Mariage", "Vacances-Charentes-Fancois-Mariage-0006.jpg"},
        {&rien, "-0006", "", "0006.jpg"},
        {&rien, "", "", "Fancois.jpg"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NomExport::nomCible(*c.e, c.compteur, c.mot), c.attendu) << c.attendu;
}

TEST(ExportDocuments, CopiesNeverReplaceAFileAndKeepTheirDate) {
    DossierTest d;
    const QString source = d.fichier("photos/2004 Vacances/Plage.jpg", "photo");
    // The date is set 400 days back so that a kept modification time can be told apart from the
    // time of the copy itself.
    const QDateTime date = QDateTime::currentDateTime().addDays(-400);
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(date, QFileDevice::FileModificationTime);
    }
    // A file already holding the plain target name forces the first copy onto the "-2" suffix.
    d.fichier("export/2004-06-Plage.jpg", "déjà là");
    ExportDocuments x;
    // refusDossier gives a non-empty reason for a folder that does not exist and an empty one for
    // a usable folder.
    EXPECT_FALSE(x.refusDossier(d.chemin("nulle part")).isEmpty());
    ASSERT_TRUE(x.refusDossier(d.chemin("export")).isEmpty());
    ExportDocuments::Reglages r;
    r.dossier = d.dossier("export");
    r.avecCompteur = false;
    x.demarrer(r);
    NomExport::Element e;
    e.nom = "Plage";
    e.type = "jpg";
    e.clef = "2004-06Plage";
    e.mots = "Plage-";
    e.valide = 3;
    const ExportDocuments::Copie c1 = x.copier(e, source);
    // Copying the same element twice gives "-2" then "-3", because each copy takes the next free
    // name.
    const ExportDocuments::Copie c2 = x.copier(e, source);
    ASSERT_TRUE(c1.reussie && c2.reussie) << c1.raison.toStdString();
    EXPECT_EQ(c1.cible, d.chemin("export/2004-06-Plage-2.jpg"));
    EXPECT_EQ(c2.cible, d.chemin("export/2004-06-Plage-3.jpg"));
    EXPECT_EQ(lire(d.chemin("export/2004-06-Plage.jpg")), "déjà là");
    EXPECT_EQ(lire(c2.cible), "photo");
    // The times are compared in whole seconds only.
    EXPECT_EQ(QFileInfo(c1.cible).lastModified().toSecsSinceEpoch(), date.toSecsSinceEpoch());
    EXPECT_EQ(x.derniereCible(), c2.cible);
}

TEST(ExportDocuments, TheOwnFolderGetsANewNameAndAFailureEndsTheExport) {
    DossierTest d;
    const QString source = d.fichier("photos/Plage.jpg", "photo");
    ExportDocuments x;
    ExportDocuments::Reglages r;
    // The export folder is the source's own folder, so the copy must take a new name instead of
    // writing over its source.
    r.dossier = d.chemin("photos");
    r.avecCompteur = false;
    x.demarrer(r);
    NomExport::Element e;
    e.nom = "Plage";
    e.type = "jpg";
    e.valide = 4;
    const ExportDocuments::Copie c = x.copier(e, source);
    ASSERT_TRUE(c.reussie);
    EXPECT_EQ(c.cible, d.chemin("photos/Plage-2.jpg"));
    EXPECT_EQ(lire(source), "photo");

    // The destination removed while the export runs.
    QDir(d.chemin("photos")).removeRecursively();
    const QString autre = d.fichier("ailleurs/Dune.jpg", "dune");
    e.nom = "Dune";
    // The destination folder is gone, so this copy fails and the export stops, as actif shows.
    const ExportDocuments::Copie echec = x.copier(e, autre);
    EXPECT_FALSE(echec.reussie);
    EXPECT_FALSE(x.actif());
}

// A full disk ends the export on the copy it cut: no half photo is left under the copy's name, and the
// reason is the disk's, in French.
TEST(ExportDocuments, AFullDiskLeavesNoHalfCopy) {
    DossierTest d;
    const QString source = d.fichier("photos/Plage.jpg", QByteArray(64 * 1024, 'p'));
    ExportDocuments x;
    ExportDocuments::Reglages r;
    r.dossier = d.dossier("export");
    r.avecCompteur = false;
    x.demarrer(r);
    NomExport::Element e;
    e.nom = "Plage";
    e.type = "jpg";
    e.valide = 4;
    ExportDocuments::Copie c;
    {
        // The size limit holds only inside this block, so the checks below run without it.
        LimiteTailleFichiers disquePlein(8);
        c = x.copier(e, source);
    }
    EXPECT_FALSE(c.reussie);
    EXPECT_TRUE(c.raison.contains(QStringLiteral("disque plein"))) << c.raison.toStdString();
    // Hidden files are listed too, so a leftover partial or temporary file would also be caught.
    EXPECT_TRUE(QDir(d.chemin("export")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
