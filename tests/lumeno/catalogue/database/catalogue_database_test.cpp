/*
 * Tests the SQLite catalogue. The areas covered are the four tables of a new file and the limits
 * and placeholders that BddEcrit applies, plus reading back through CurseurCatalogue in key order,
 * from a position and by name. Also covered are numbering with numeroter, the sorted word, year
 * and month lists, and whether the in-memory key order from OrdreClef matches the database order.
 * The last three tests write each record twice into one Table1, once by BddEcrit or ecrireLigne
 * and once by a bulk writer. They then require each pair of rows to be equal, field for field. The
 * helpers build a standard ActPhoto, list a table's columns and dump Table1 as text, and the
 * fixture creates a fresh catalogue per test.
 */
#include "Catalogue.h"
#include "CurseurCatalogue.h"
#include "EcritureEnregistrement.h"
#include "OrdreClef.h"

#include "DossierTest.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Defaults that the writer tests start from: year 2004, month 6, type jpg, Valide 1, Rab " 2" and
// Mots "Plage-". The folder is "/p" unless one is given.
ActPhoto enregistrement(const QString& clef, const QString& nom, const QString& rep = QStringLiteral("/p")) {
    ActPhoto a;
    a.Clef = clef;
    a.Nom = nom;
    a.Rep = rep;
    a.Annee = 2004;
    a.Mois = 6;
    a.Type = QStringLiteral("jpg");
    a.Valide = 1;
    a.Rab = QStringLiteral(" 2");
    a.Mots = QStringLiteral("Plage-");
    return a;
}

QStringList colonnes(SqliteDatabase& base, const char* table) {
    SqliteStatement r(base, (QByteArray("PRAGMA table_info(") + table + ")").constData());
    QStringList noms;
    while (r.step())
        noms << r.text(1);
    return noms;
}

// Every row of Table1 in number order, each field but the number as text ("<null>" for none).
std::vector<QStringList> lignesTable1(SqliteDatabase& base) {
    // The pairing tests below read rows 2i and 2i+1, or i and n+i, as the two writes of one
    // record. This relies on N° following the write order.
    SqliteStatement r(base, "SELECT * FROM Table1 ORDER BY \"N°\"");
    std::vector<QStringList> lignes;
    while (r.step()) {
        QStringList champs;
        // Column 0, the number, is skipped because it always differs between the two writes of the
        // same record.
        for (int c = 1; c < r.columnCount(); ++c)
            champs << (r.isNull(c) ? QStringLiteral("<null>") : r.text(c));
        lignes.push_back(champs);
    }
    return lignes;
}

// The pointers point into lignes, so that vector must not grow or be destroyed while they are
// used.
std::vector<const LigneCatalogue*> pointeursVers(const std::vector<LigneCatalogue>& lignes) {
    std::vector<const LigneCatalogue*> pointeurs;
    for (const LigneCatalogue& l : lignes)
        pointeurs.push_back(&l);
    return pointeurs;
}

// Walks the whole catalogue in key order. Each failed read is reported but the walk goes on.
QStringList nomsEnOrdreClef(Catalogue& c) {
    CurseurCatalogue curseur(c.base());
    curseur.ouvrirOrdreClef();
    QStringList noms;
    ActPhoto a;
    for (; !curseur.eof(); curseur.suivant()) {
        EXPECT_TRUE(curseur.BddLit(a).ok());
        noms << a.Nom;
    }
    return noms;
}

class CatalogueTest : public ::testing::Test {
protected:
    // The file is created first and then opened, because creer throws on an existing path.
    void SetUp() override {
        chemin = dossier.chemin(QStringLiteral("Lumeno1.mdb"));
        Catalogue::creer(chemin);
        catalogue = std::make_unique<Catalogue>(chemin);
    }
    DossierTest dossier;
    QString chemin;
    std::unique_ptr<Catalogue> catalogue;
};

} // namespace

TEST_F(CatalogueTest, EmptyCatalogueHasTheFourTablesAndPassesTheTemplateSizeCheck) {
    // A new, empty catalogue must already reach the template's minimum size.
    EXPECT_GE(QFileInfo(chemin).size(), Catalogue::TailleMiniModele);
    EXPECT_EQ(colonnes(catalogue->base(), "Table1"),
              QStringList({"N°", "Clef", "Nom", "Rep", "Annee", "Mois", "Type", "Valide", "Rab", "Tri",
                           "Mots", "Complement", "Futur", "Information"}));
    EXPECT_EQ(colonnes(catalogue->base(), "Table2"), QStringList{"MotsTrouves"});
    EXPECT_EQ(colonnes(catalogue->base(), "Table3"), QStringList{"AnneesTrouvees"});
    EXPECT_EQ(colonnes(catalogue->base(), "Table4"), QStringList{"MoisTrouves"});
    EXPECT_EQ(catalogue->nombreEnregistrements(), 0);
    EXPECT_THROW(Catalogue::creer(chemin), SqliteError) << "an existing file is never replaced";
}

// Each case starts from one base record twice, changes the input with one lambda and the expected
// record with another. Traced: Rab " 100" has 4 characters and is stored as "100", while " 9" is
// kept. A 300-character key is cut to 254. A 240-character folder is kept and 241 is replaced by
// RepTropLong. A 149-character name is kept and 150 is replaced by NomTropLong. Months 13 and -1
// become 0.
TEST_F(CatalogueTest, WriterAppliesEveryLimitAndPlaceholder) {
    struct Cas {
        const char* quoi;
        ActPhoto entree;
        ActPhoto attendu;
    };
    // Nom carries ten trailing spaces, so every case also checks that the reader drops them.
    auto base = enregistrement(QStringLiteral("2004-06x5"), QStringLiteral("Plage          "));
    std::vector<Cas> cas;
    auto ajoute = [&](const char* quoi, auto modifier, auto attendre) {
        ActPhoto e = base, a = base;
        modifier(e);
        attendre(a);
        cas.push_back({quoi, e, a});
    };
    ajoute(
        "4-character Rab loses its first character", [](ActPhoto& a) { a.Rab = " 100"; },
        [](ActPhoto& a) { a.Rab = "100"; });
    ajoute(
        "shorter Rab kept", [](ActPhoto& a) { a.Rab = " 9"; }, [](ActPhoto& a) { a.Rab = " 9"; });
    ajoute(
        "empty fields get placeholders",
        [](ActPhoto& a) {
            a.Rep.clear();
            a.Nom.clear();
            a.Type.clear();
            a.Mots.clear();
        },
        [](ActPhoto& a) {
            a.Rep = "Rep vide ?";
            a.Nom = "Photo sans nom ?";
            a.Type = "bof";
            a.Mots = "_";
        });
    ajoute(
        "key cut to 254", [](ActPhoto& a) { a.Clef = QString(300, 'k'); },
        [](ActPhoto& a) { a.Clef = QString(254, 'k'); });
    ajoute(
        "folder of 240 kept", [](ActPhoto& a) { a.Rep = QString(240, 'r'); },
        [](ActPhoto& a) { a.Rep = QString(240, 'r'); });
    ajoute(
        "folder of 241 replaced", [](ActPhoto& a) { a.Rep = QString(241, 'r'); },
        [](ActPhoto& a) { a.Rep = EcritureEnregistrement::RepTropLong.trimmed(); });
    ajoute(
        "name of 149 kept", [](ActPhoto& a) { a.Nom = QString(149, 'n'); },
        [](ActPhoto& a) { a.Nom = QString(149, 'n'); });
    ajoute(
        "name of 150 replaced", [](ActPhoto& a) { a.Nom = QString(150, 'n'); },
        [](ActPhoto& a) { a.Nom = EcritureEnregistrement::NomTropLong.trimmed(); });
    ajoute(
        "month 13 becomes 0", [](ActPhoto& a) { a.Mois = 13; }, [](ActPhoto& a) { a.Mois = 0; });
    ajoute(
        "month -1 becomes 0", [](ActPhoto& a) { a.Mois = -1; }, [](ActPhoto& a) { a.Mois = 0; });
    ajoute(
        "name with quote, comma and other scripts",
        [](ActPhoto& a) { a.Nom = QString::fromUtf8("Il a dit \"oui\", l'été 東京"); },
        [](ActPhoto& a) { a.Nom = QString::fromUtf8("Il a dit \"oui\", l'été 東京"); });

    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Each case gets its own catalogue so that the only row read back is that case's.
        DossierTest d;
        const QString p = d.chemin("c.mdb");
        Catalogue::creer(p);
        Catalogue cat(p);
        ASSERT_TRUE(cat.BddEcrit(c.entree));
        CurseurCatalogue curseur(cat.base());
        curseur.ouvrirOrdreClef();
        ActPhoto lu;
        ASSERT_TRUE(curseur.BddLit(lu).ok());
        EXPECT_EQ(lu.Clef, c.attendu.Clef);
        // The reader drops trailing spaces of Nom and Rep.
        EXPECT_EQ(lu.Nom, c.attendu.Nom.trimmed());
        EXPECT_EQ(lu.Rep, c.attendu.Rep.trimmed());
        EXPECT_EQ(lu.Rab, c.attendu.Rab);
        EXPECT_EQ(lu.Type, c.attendu.Type);
        EXPECT_EQ(lu.Mots, c.attendu.Mots);
        EXPECT_EQ(lu.Mois, c.attendu.Mois);
        EXPECT_EQ(lu.Annee, 2004);
        EXPECT_EQ(lu.Valide, 1);
        // Fields the writer is never given come back as "...", "." and ".". Tri stays 0 because
        // numeroter is not called.
        EXPECT_EQ(lu.Complement, "...");
        EXPECT_EQ(lu.Futur, ".");
        EXPECT_EQ(lu.Information, ".");
        EXPECT_EQ(lu.Tri, 0);
        EXPECT_GT(lu.Numero, 0);
    }
}

TEST_F(CatalogueTest, ReaderKeepsTheTrailingSpaceMarkerAndDropsFiller) {
    // Nom is "Plage", a character of code 2 and ten spaces. Only the spaces after that character
    // are dropped on reading.
    ActPhoto a = enregistrement("k5", QStringLiteral("Plage") + QChar(2) + QString(10, ' '));
    ASSERT_TRUE(catalogue->BddEcrit(a));
    CurseurCatalogue curseur(catalogue->base());
    curseur.ouvrirOrdreClef();
    ActPhoto lu;
    ASSERT_TRUE(curseur.BddLit(lu).ok());
    EXPECT_EQ(lu.Nom, QStringLiteral("Plage") + QChar(2));
}

TEST_F(CatalogueTest, NumberingGivesPositionsInKeyOrderAndPositionLookUpFindsThem) {
    // Written out of order; equal keys keep their writing order.
    for (const auto& [clef, nom] : std::vector<std::pair<QString, QString>>{{"2005-01c5", "c"},
                                                                            {"2004-06a5", "a1"},
                                                                            {"9999-00z5", "z"},
                                                                            {"2004-06a5", "a2"},
                                                                            {"2004-07b5", "b"}})
        ASSERT_TRUE(catalogue->BddEcrit(enregistrement(clef, nom)));
    // After numbering, Tri runs from 1 to 5 in key order. The two equal "2004-06a5" keys stay in
    // writing order, a1 before a2.
    catalogue->numeroter();

    EXPECT_EQ(nomsEnOrdreClef(*catalogue), QStringList({"a1", "a2", "b", "c", "z"}));
    CurseurCatalogue curseur(catalogue->base());
    ActPhoto lu;
    for (int tri = 1; tri <= 5; ++tri) {
        // Each position selects exactly one row, the one whose Tri is that position.
        curseur.ouvrirPosition(tri);
        ASSERT_TRUE(curseur.BddLit(lu).ok());
        EXPECT_EQ(lu.Tri, tri);
        EXPECT_EQ(lu.Nom, QStringList({"a1", "a2", "b", "c", "z"})[tri - 1]);
        curseur.suivant();
        EXPECT_TRUE(curseur.eof()) << "one row a position";
    }
    // There is no sixth row, so the cursor starts at eof and a read reports PasDeLigneCourante.
    curseur.ouvrirPosition(6);
    EXPECT_TRUE(curseur.eof());
    EXPECT_EQ(curseur.BddLit(lu).erreur, LectureBdd::PasDeLigneCourante);

    // Starting from position 3 gives the rest in key order: b, c, then z.
    curseur.ouvrirOrdreClefDepuis(3);
    QStringList suite;
    for (; !curseur.eof(); curseur.suivant()) {
        curseur.BddLit(lu);
        suite << lu.Nom;
    }
    EXPECT_EQ(suite, QStringList({"b", "c", "z"}));
}

TEST_F(CatalogueTest, NameQueryBindsTheNameSoQuotesFindTheirRows) {
    // The name is full of double quotes. The lookup must return only the rows with exactly this
    // name, and "autre" must not come back.
    const QString piege = QStringLiteral("x\" OR \"1\"=\"1");
    ASSERT_TRUE(catalogue->BddEcrit(enregistrement("b5", piege)));
    ASSERT_TRUE(catalogue->BddEcrit(enregistrement("a5", "autre")));
    ASSERT_TRUE(catalogue->BddEcrit(enregistrement("c5", piege, "/q")));
    catalogue->numeroter();
    CurseurCatalogue curseur(catalogue->base());
    curseur.ouvrirNom(piege);
    QStringList reps;
    ActPhoto lu;
    for (; !curseur.eof(); curseur.suivant()) {
        ASSERT_TRUE(curseur.BddLit(lu).ok());
        EXPECT_EQ(lu.Nom, piege);
        reps << lu.Rep;
    }
    // The two matches come back in key order, b5 (folder /p) before c5 (folder /q).
    EXPECT_EQ(reps, QStringList({"/p", "/q"}));

    // A short name is stored with its filler and looked for as listed, without it.
    ASSERT_TRUE(catalogue->BddEcrit(enregistrement("d5", "Nice" + QString(10, ' '))));
    // The name was stored with ten trailing spaces and after numeroter ran, yet looking for "Nice"
    // still finds it.
    curseur.ouvrirNom("Nice");
    ASSERT_FALSE(curseur.eof());
    ASSERT_TRUE(curseur.BddLit(lu).ok());
    EXPECT_EQ(lu.Nom, "Nice");
}

TEST_F(CatalogueTest, EmptyCatalogueReadReportsNoCurrentRowWithItsMessages) {
    CurseurCatalogue curseur(catalogue->base());
    curseur.ouvrirOrdreClef();
    EXPECT_TRUE(curseur.eof());
    ActPhoto a;
    a.Nom = "Plage";
    a.Type = "jpg";
    // With no current row the read fails and leaves the buffer's Nom and Type as they were. The
    // message below is built from them.
    const LectureBdd l = curseur.BddLit(a);
    EXPECT_EQ(l.erreur, 3021);
    EXPECT_EQ(a.Nom, "Plage") << "the buffer keeps what it held";
    // The message is the code, a fixed label, the buffer's Nom and its Type, joined by dashes.
    EXPECT_EQ(MessagesLectureBdd::message(l.erreur, a), "Erreur 3021-ActPhotoRep-Plage-jpg-");
    EXPECT_EQ(MessagesLectureBdd::messageBas(),
              QString::fromUtf8("Erreur de lecture de La Base de Données. Il faut aller dans Config."));
}

// Each list is filled out of order and must come back sorted as text. The months are two-digit
// texts, so "00" < "06" < "12".
TEST_F(CatalogueTest, WordYearAndMonthListsComeBackSorted) {
    for (const char* m : {"Plage", "Ecole", "Nice"})
        catalogue->ajouterMotTrouve(m);
    for (const char* a : {"2004", "9999", "1999"})
        catalogue->ajouterAnneeTrouvee(a);
    for (const char* m : {"06", "00", "12"})
        catalogue->ajouterMoisTrouve(m);
    EXPECT_EQ(catalogue->motsTrouves(), QStringList({"Ecole", "Nice", "Plage"}));
    EXPECT_EQ(catalogue->anneesTrouvees(), QStringList({"1999", "2004", "9999"}));
    EXPECT_EQ(catalogue->moisTrouves(), QStringList({"00", "06", "12"}));
}

// The scan sorts keys in memory and stores Tri at insert time: that only holds when the memory
// order is exactly the database's order for Clef.
TEST_F(CatalogueTest, MemoryKeyOrderMatchesTheDatabaseOrder) {
    // The keys differ in case, accents (precomposed and with a combining mark), CJK, an emoji
    // outside the basic plane, fullwidth and private-use characters, the ASCII signs around the
    // letters, and trailing digits. Each record's name is its index, so the database order can be
    // read back as indices.
    const QStringList clefs = {"2004-06Vacances/plage5",
                               "2004-06vacances/Plage5",
                               "2004-06Vacances_x5",
                               "2004-06Vacances5",
                               "2004-06VacancesZ5",
                               "2004-06Vacances[5",
                               "2004-06Été5",
                               "2004-06Ete5",
                               "2004-06東京5",
                               "2004-06e\u0301te5",
                               "2004-06Vacances00",
                               "2004-06Vacances",
                               "9999-00 a5",
                               "9999-00a5",
                               "9999-00A5",
                               "2004-06\U0001F600x5",
                               "2004-06\uFF21x5",
                               "2004-06\uE000x5",
                               "2004-06@ZAZAZAZAZ5",
                               "2004-06`zazazazaz5",
                               "2004-06{ZAZAZAZAZ5",
                               "2004-06[zazazazaz5"};
    for (int i = 0; i < clefs.size(); ++i)
        ASSERT_TRUE(catalogue->BddEcrit(enregistrement(clefs[i], QString::number(i))));
    catalogue->numeroter();

    std::vector<int> ordre(clefs.size());
    for (int i = 0; i < clefs.size(); ++i)
        ordre[i] = i;
    // A stable sort keeps equal keys in index order, as the database keeps equal keys in writing
    // order.
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        return OrdreClef::avant(OrdreClef::forme(clefs[a]), OrdreClef::forme(clefs[b]));
    });
    QStringList attendu;
    for (int i : ordre)
        attendu << QString::number(i);
    // The database's key order must equal the in-memory order exactly, because the scan stores Tri
    // from the in-memory order.
    EXPECT_EQ(nomsEnOrdreClef(*catalogue), attendu);

    // The comparison on the texts themselves gives the same order.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int a, int b) { return OrdreClef::avant(clefs[a], clefs[b]); });
    QStringList surTextes;
    for (int i : ordre)
        surTextes << QString::number(i);
    EXPECT_EQ(surTextes, attendu);

    // And so does plain byte order on the lowered forms.
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        // A third way to order: plain < on OrdreClef::formeRepliee of each key. It must give the
        // same index order.
        return OrdreClef::formeRepliee(clefs[a]) < OrdreClef::formeRepliee(OrdreClef::forme(clefs[b]));
    });
    QStringList surFormesRepliees;
    for (int i : ordre)
        surFormesRepliees << QString::number(i);
    EXPECT_EQ(surFormesRepliees, attendu);
}

// The bulk writer takes rows already prepared and converted on other threads; what it stores is
// what the record writer stores for the same record, field for field.
TEST_F(CatalogueTest, PreparedRowsAreStoredAsTheRecordWriterStoresThem) {
    // Four records cover accents with a character of code 2, empty fields with a four-character
    // Rab, overlong key, name and folder with month 14, and CJK with an emoji and both quote
    // kinds.
    std::vector<ActPhoto> cas;
    cas.push_back(enregistrement(QStringLiteral("2004-06Été/Noël5"), QStringLiteral("Noël à Paris\x02")));
    ActPhoto vide = enregistrement(QStringLiteral("9999-005"), QString(), QString());
    vide.Type.clear();
    vide.Mots.clear();
    vide.Rab = QStringLiteral(" 100");
    cas.push_back(vide);
    ActPhoto long_ = enregistrement(QString(300, QLatin1Char('k')), QString(150, QLatin1Char('n')),
                                    QStringLiteral("/") + QString(240, QLatin1Char('r')));
    long_.Mois = 14;
    cas.push_back(long_);
    cas.push_back(enregistrement(QStringLiteral("2004-06東京\U0001F600x5"), QStringLiteral("東京 'quote\""),
                                 QStringLiteral("/p/l'été")));

    {
        // All writes share one transaction, which is committed only after the loop.
        SqliteTransaction transaction(catalogue->base());
        int tri = 0;
        for (const ActPhoto& a : cas) {
            ++tri;
            // BddEcrit writes record i with position tri, then ecrireLigne writes the prepared row
            // with the same position. This makes rows 2i and 2i+1 a pair.
            ASSERT_TRUE(catalogue->BddEcrit(a, tri));
            // preparer applies the same limits and placeholders that BddEcrit does, before the
            // record is turned into a byte row.
            const ActPhoto prepare = EcritureEnregistrement::preparer(a);
            LigneCatalogue ligne = LigneCatalogue::depuis(prepare);
            // The scan gives each file its folder's stored fields.
            ligne.Rep = EcritureEnregistrement::repStocke(a.Rep).toUtf8();
            ligne.Rab = EcritureEnregistrement::rabStocke(a.Rab).toUtf8();
            catalogue->ecrireLigne(ligne, tri);
        }
        transaction.commit();
    }

    const std::vector<QStringList> lignes = lignesTable1(catalogue->base());
    // Two rows per record, in write order.
    ASSERT_EQ(lignes.size(), 2 * cas.size());
    // Each bulk row must equal its BddEcrit twin. Tri is compared too, since only N° is left out
    // of the dump.
    for (size_t i = 0; i < cas.size(); ++i)
        EXPECT_EQ(lignes[2 * i + 1], lignes[2 * i]) << cas[i].Clef.left(20).toStdString();
}

// Rows written in batches keep their order and their positions, the last short batch included.
TEST_F(CatalogueTest, RowsWrittenInBatchesMatchRowsWrittenOneByOne) {
    // Seventy records with varied folders, months from 0 to 12 and Valide from 1 to 5. All are
    // prepared first, because ecrirePrepare takes prepared records.
    std::vector<ActPhoto> cas;
    for (int i = 0; i < 70; ++i) {
        ActPhoto a = enregistrement(QStringLiteral("2004-06Lot%1-5").arg(i),
                                    QStringLiteral("Nom été %1").arg(i), QStringLiteral("/p/%1").arg(i % 7));
        a.Mois = i % 13;
        a.Valide = 1 + i % 5;
        cas.push_back(EcritureEnregistrement::preparer(a));
    }
    std::vector<LigneCatalogue> lignes;
    for (const ActPhoto& a : cas)
        lignes.push_back(LigneCatalogue::depuis(a));
    const std::vector<const LigneCatalogue*> pointeurs = pointeursVers(lignes);
    {
        SqliteTransaction transaction(catalogue->base());
        // The first 70 rows are written one by one with positions 1 to 70.
        for (size_t i = 0; i < cas.size(); ++i)
            ASSERT_TRUE(catalogue->ecrirePrepare(cas[i], int(i) + 1));
        // All 70 rows are then written in one call. Since Tri is compared, this call must number
        // its rows 1 to 70, starting from the 1 given.
        catalogue->ecrireLignes(pointeurs, 1);
        transaction.commit();
    }
    const std::vector<QStringList> lues = lignesTable1(catalogue->base());
    ASSERT_EQ(lues.size(), 2 * cas.size());
    // Row n+i is the batch copy of row i.
    for (size_t i = 0; i < cas.size(); ++i)
        EXPECT_EQ(lues[cas.size() + i], lues[i]) << i;
}

// A scan's rows share their folder's Rep, Rab and Type bytes and often their year and month with
// the rows around them: runs of every length, a folder coming back after another, batches cut in
// the middle of a run. Each row is stored whole, as when written one by one.
TEST_F(CatalogueTest, RowsSharingTheirFolderFieldsAreStoredWhole) {
    // One folder's shared byte fields, which are reused by reference across many rows.
    struct Dossier {
        QByteArray rep, rab, type;
    };
    const std::vector<Dossier> dossiers = {
        {"/p/A", "2", "jpg"}, {"/p/B", "2", "JPG"}, {"/p/Été", "10", "jpg"}, {"/p/A", "2", "gif"}};
    // 247 rows in all. Folder 0 comes back three times, and year 0 marks one run.
    const int runs[][3] = {// folder, rows, year
                           {0, 5, 2004},  {1, 40, 2004}, {0, 33, 2005}, {2, 1, 2005},
                           {3, 64, 1999}, {1, 31, 0},    {0, 3, 2004},  {2, 70, 2004}};
    std::vector<LigneCatalogue> lignes;
    for (const auto& run : runs) {
        const Dossier& d = dossiers[size_t(run[0])];
        for (int k = 0; k < run[1]; ++k) {
            LigneCatalogue l;
            // The running row count makes every key unique.
            l.Clef = "2004-06" + QByteArray::number(int(lignes.size())) + "5";
            l.Nom = "Nom " + QByteArray::number(k);
            l.Rep = d.rep; // shared bytes, as the scan shares a folder's
            l.Rab = d.rab;
            l.Type = d.type;
            l.Annee = run[2];
            // Every third row has month 6, and the others follow k % 13. Runs of equal months
            // therefore form and break inside a folder.
            l.Mois = k % 3 == 0 ? 6 : k % 13;
            // Rows of the year-0 run get Valide 4, and all the others get 1.
            l.Valide = run[2] ? 1 : 4;
            l.Mots = k % 2 ? QByteArray("Plage-") : QByteArray("_");
            lignes.push_back(l);
        }
    }
    const std::vector<const LigneCatalogue*> pointeurs = pointeursVers(lignes);
    {
        SqliteTransaction transaction(catalogue->base());
        // Written one by one with positions 1 to n, then all at once from position 1. The second
        // half must match the first row for row.
        for (size_t i = 0; i < lignes.size(); ++i)
            catalogue->ecrireLigne(lignes[i], int(i) + 1);
        catalogue->ecrireLignes(pointeurs, 1);
        transaction.commit();
    }
    const std::vector<QStringList> lues = lignesTable1(catalogue->base());
    ASSERT_EQ(lues.size(), 2 * lignes.size());
    for (size_t i = 0; i < lignes.size(); ++i)
        EXPECT_EQ(lues[lignes.size() + i], lues[i]) << i;
}
