#include "Catalogue.h"
#include "DossierTest.h"
#include "MarcheCatalogue.h"
#include "ReglesRenommage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A catalogue of the files of a small tree, written as a scan would: comments before their photo.
class Arbre {
public:
    struct Fichier {
        QString rep; // relative folder
        QString nom; // base name
        QString type;
        int valide;
    };

    explicit Arbre(const QList<Fichier>& fichiers) {
        Catalogue::creer(catalogue());
        Catalogue c(catalogue());
        int i = 0;
        for (const Fichier& f : fichiers) {
            d.fichier(f.rep + "/" + f.nom + "." + f.type, f.nom.toUtf8());
            ActPhoto a;
            a.Clef = QString::number(1000 + i++);
            a.Nom = f.nom;
            a.Rep = d.chemin(f.rep);
            a.Type = f.type;
            a.Valide = f.valide;
            EXPECT_TRUE(c.BddEcrit(a));
        }
        c.numeroter();
    }

    QString catalogue() const { return d.chemin("Lumeno1.mdb"); }
    QStringList noms(const QString& rep) const {
        return QDir(d.chemin(rep)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    std::vector<FicheCatalogue> fiches() const {
        std::vector<FicheCatalogue> f;
        EXPECT_TRUE(MarcheCatalogue::lireFiches(catalogue(), f));
        return f;
    }

    DossierTest d;
};

BilanRenommage executer(const Arbre& a, const MarcheCatalogue::Regle& regle,
                        const MarcheCatalogue::Secours& secours = {}) {
    MarcheCatalogue::Planification p = MarcheCatalogue::planifier(a.fiches(), regle, secours);
    EXPECT_TRUE(p.plan.verifier().isEmpty());
    return p.plan.executer(PlanRenommage::SiEchec::Continuer);
}

} // namespace

TEST(MarcheCatalogue, AllerRetourRendLesNomsDOrigine) {
    Arbre a({{"Photos/Nice", "200406-Plage", "TXR", 2},
             {"Photos/Nice", "200406-Plage", "jpg", 2},
             {"Photos/Nice", "200407-Port", "JPG", 2},
             {"Photos/Paris", "200501-Neige", "gif", 2}});
    QFile::copy(a.d.chemin("Photos/Nice/200407-Port.JPG"), a.d.chemin("Photos/Nice/200407-Port.txt"));
    const QStringList nice = a.noms("Photos/Nice");
    const FormatDeclare f = analyserFormat("AAAAMMxxxx");
    const BilanRenommage aller = executer(a, [&](const FicheCatalogue& fiche, const QString& nom) {
        return fiche.valide == 2 ? ReglesRenommage::depuisFormatDeclare(nom, f) : std::nullopt;
    });
    // The .txt comment is not in the catalogue and follows its photo all the same.
    EXPECT_EQ(aller.nombreFaits(), 5);
    EXPECT_EQ(a.noms("Photos/Nice"), QStringList({"2004-06-Plage.TXR", "2004-06-Plage.jpg",
                                                  "2004-07-Port.JPG", "2004-07-Port.txt"}));

    // The catalogue as the scan would rebuild it: the names now dated (code 1).
    std::vector<FicheCatalogue> fiches = a.fiches();
    for (FicheCatalogue& fiche : fiches) {
        fiche.nom = ReglesRenommage::depuisFormatDeclare(fiche.nom, f).value_or(fiche.nom);
        fiche.valide = 1;
    }
    MarcheCatalogue::Planification p =
        MarcheCatalogue::planifier(fiches, [&](const FicheCatalogue& fiche, const QString& nom) {
            return fiche.valide == 1 ? ReglesRenommage::versFormatDeclare(nom, f, fiche.rep) : std::nullopt;
        });
    ASSERT_TRUE(p.plan.verifier().isEmpty());
    EXPECT_EQ(p.plan.executer(PlanRenommage::SiEchec::Continuer).nombreFaits(), 5);
    // "200406-Plage" went to "2004-06-Plage" and comes back with its dash.
    EXPECT_EQ(a.noms("Photos/Nice"), nice);
    EXPECT_EQ(a.noms("Photos/Paris"), QStringList({"200501-Neige.gif"}));
}

TEST(MarcheCatalogue, ConflitsRefusesAvantLePremierRenommage) {
    Arbre a({{"P", "Vacances-1", "jpg", 4}, {"P", "Vacances-2", "jpg", 4}, {"P", "Autre-1", "jpg", 4}});
    a.d.fichier("P/Autre.jpg", "reste");
    const QStringList avant = a.noms("P");
    MarcheCatalogue::Planification p =
        MarcheCatalogue::planifier(a.fiches(), [](const FicheCatalogue&, const QString& nom) {
            return ReglesRenommage::garderDebut(nom, nom.indexOf('-'), "");
        });
    const auto refus = p.plan.verifier();
    // Vacances-2 would take the name Vacances-1 takes; Autre-1 would replace Autre.jpg.
    ASSERT_EQ(refus.size(), 2);
    EXPECT_EQ(a.noms("P"), avant);
}

TEST(MarcheCatalogue, CompteurCommunAuCommentaireEtASaPhoto) {
    Arbre a({{"P", "2004-05-7-Bal", "TXR", 1},
             {"P", "2004-05-7-Bal", "jpg", 1},
             {"P", "2004-05-9-Mer", "jpg", 1},
             {"P", "Photo", "jpg", 4}});
    ReglesRenommage::CompteurNumerique c(1, 1, 3);
    const BilanRenommage b = executer(a, [&](const FicheCatalogue& f, const QString& nom) {
        return f.valide == 1 ? c.renommer(nom) : std::nullopt;
    });
    EXPECT_EQ(b.nombreFaits(), 3);
    EXPECT_EQ(a.noms("P"), QStringList({"2004-05-001-Bal.TXR", "2004-05-001-Bal.jpg", "2004-05-002-Mer.jpg",
                                        "Photo.jpg"}));
}

TEST(MarcheCatalogue, EnleverDateNumeroteLesNomsPris) {
    Arbre a({{"P", "2004-06-25-140533-Plage", "jpg", 1},
             {"P", "2004-06-26-101010-Plage", "jpg", 1},
             {"P", "2004-06-25-140533", "jpg", 1}});
    const BilanRenommage b = executer(
        a,
        [](const FicheCatalogue&, const QString& nom) {
            return std::optional(ReglesRenommage::enleverDate(nom));
        },
        [](const FicheCatalogue&, const QString& nom, int compte) {
            return std::optional(ReglesRenommage::enleverDateSecours(nom, compte));
        });
    EXPECT_EQ(b.nombreFaits(), 3);
    // A taken name gets the stripped name and the count; a name made only of the date keeps its rest.
    EXPECT_EQ(a.noms("P"), QStringList({"-25-140533- 2.jpg", "Plage- 1.jpg", "Plage.jpg"}));
}

TEST(MarcheCatalogue, EnleverDateAcoteDUnNonDate) {
    // The undated "Bal.jpg" keeps its name: the dated twin takes the numbered name, the walk goes on.
    Arbre a({{"P", "2004-06-12-235730-Bal", "jpg", 1},
             {"P", "Bal", "jpg", 4},
             {"P", "2004-06-13-Mer", "jpg", 1}});
    const BilanRenommage b = executer(
        a,
        [](const FicheCatalogue& f, const QString& nom) {
            return f.valide == 1 ? std::optional(ReglesRenommage::enleverDate(nom)) : std::nullopt;
        },
        [](const FicheCatalogue&, const QString& nom, int compte) {
            return std::optional(ReglesRenommage::enleverDateSecours(nom, compte));
        });
    EXPECT_TRUE(b.refuses.isEmpty());
    EXPECT_EQ(a.noms("P"), QStringList({"Bal- 0.jpg", "Bal.jpg", "Mer.jpg"}));
}

TEST(MarcheCatalogue, FichiersRetrouvesMalgreLaCasseEtLesAbsents) {
    Arbre a({{"P", "clip", "mpeg", 4}, {"P", "Absent", "jpg", 4}, {"P", "Mer", "JpG", 4}});
    QFile::remove(a.d.chemin("P/Absent.jpg"));
    std::vector<FicheCatalogue> fiches = a.fiches();
    // The scan stores normalised extensions, and a name's final space as a marker.
    fiches[0].type = "m99";
    fiches[2].type = "jpg";
    a.d.fichier("P/Plage .jpg");
    fiches.push_back({fiches[2].rep, QString("Plage") + QChar(2), "jpg", 4});
    MarcheCatalogue::Planification p = MarcheCatalogue::planifier(
        fiches, [](const FicheCatalogue&, const QString& nom) { return std::optional(nom + "-x"); });
    EXPECT_EQ(p.introuvables, 1);
    EXPECT_EQ(p.plan.executer(PlanRenommage::SiEchec::Continuer).nombreFaits(), 3);
    EXPECT_EQ(a.noms("P"), QStringList({"Mer-x.JpG", "Plage -x.jpg", "clip-x.mpeg"}));
}

TEST(MarcheCatalogue, FichesLuesDansLOrdreDesClefs) {
    // Rows as stored, and the key order the walk must follow: letters of any case alike, a key
    // missing sorted first; stored in key order or out of it.
    struct Cas {
        QStringList clefs; // in stored order; "" for a missing key
        QStringList ordre; // the names (the key, or "sans-clef") in key order
    };
    const QList<Cas> cas = {
        {{"a1", "B2", "c3"}, {"a1", "B2", "c3"}},
        {{"c3", "a1", "B2"}, {"a1", "B2", "c3"}},
        {{"b", "A", "C"}, {"A", "b", "C"}},
        {{"k2", "", "k1"}, {"sans-clef", "k1", "k2"}},
    };
    for (const Cas& c : cas) {
        DossierTest d;
        const QString chemin = d.chemin("Lumeno1.mdb");
        Catalogue::creer(chemin);
        {
            Catalogue cat(chemin);
            for (const QString& k : c.clefs) {
                ActPhoto a;
                if (!k.isEmpty())
                    a.Clef = k;
                a.Nom = k.isEmpty() ? QStringLiteral("sans-clef") : k;
                a.Rep = d.chemin("P");
                a.Type = "jpg";
                ASSERT_TRUE(cat.BddEcrit(a));
            }
        }
        std::vector<FicheCatalogue> fiches;
        ASSERT_TRUE(MarcheCatalogue::lireFiches(chemin, fiches));
        QStringList noms;
        for (const FicheCatalogue& f : fiches)
            noms << f.nom;
        EXPECT_EQ(noms, c.ordre) << c.clefs.join(',').toStdString();
        for (const FicheCatalogue& f : fiches)
            EXPECT_EQ(f.rep, d.chemin("P"));
    }
}

// A large catalogue is read in two halves of its rows on two threads: the keys are still checked
// in order within each half and where the halves meet, and any disorder sends the rows through the
// engine's sort.
TEST(MarcheCatalogue, GrandCatalogueLuEnDeuxMoities) {
    constexpr int n = 5000;
    // The two rows swapped, by their place in the table (from 0); none for the rows in order. An
    // empty key is a key, the least of all: first in the second half, it is out of order.
    struct Cas {
        int x, y;
        bool vide;
    };
    const QList<Cas> cas = {
        {-1, -1, false}, {n / 2 - 1, n / 2, false}, {4000, 4001, false}, {0, n - 1, false}, {-1, -1, true}};
    for (const auto& [x, y, vide] : cas) {
        SCOPED_TRACE(x);
        DossierTest d;
        const QString chemin = d.chemin("Lumeno1.mdb");
        Catalogue::creer(chemin);
        QStringList clefs;
        for (int i = 0; i < n; ++i)
            clefs << QStringLiteral("k%1").arg(i, 5, 10, QLatin1Char('0'));
        if (x >= 0)
            clefs.swapItemsAt(x, y);
        if (vide)
            clefs[n / 2] = QString("");
        {
            Catalogue cat(chemin);
            cat.base().execute("BEGIN");
            for (const QString& k : clefs) {
                ActPhoto a;
                a.Clef = k;
                a.Nom = k.isEmpty() ? QStringLiteral("vide") : k;
                a.Rep = d.chemin(k.left(3));
                a.Type = "jpg";
                ASSERT_TRUE(cat.BddEcrit(a));
            }
            cat.base().execute("COMMIT");
        }
        std::vector<FicheCatalogue> fiches;
        ASSERT_TRUE(MarcheCatalogue::lireFiches(chemin, fiches));
        ASSERT_EQ(fiches.size(), std::size_t(n));
        clefs.sort();
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(fiches[std::size_t(i)].nom, clefs[i].isEmpty() ? QStringLiteral("vide") : clefs[i])
                << i;
            ASSERT_EQ(fiches[std::size_t(i)].rep, d.chemin(clefs[i].left(3)));
        }
    }
}

// A file two records name (the same record twice, or its folder written with a final separator) is
// renamed once, to the name its first record gives.
TEST(MarcheCatalogue, FichierNommeDeuxFoisRenommeUneFois) {
    Arbre a({{"P", "Mer", "jpg", 4}, {"P", "Mer", "jpg", 4}, {"P", "Sable", "jpg", 4}});
    std::vector<FicheCatalogue> fiches = a.fiches();
    ASSERT_EQ(fiches.size(), 3u);
    fiches[2].rep += "/";
    fiches.push_back(fiches[2]);
    int appels = 0;
    MarcheCatalogue::Planification p =
        MarcheCatalogue::planifier(fiches, [&](const FicheCatalogue&, const QString& nom) {
            return std::optional(nom + "-" + QString::number(++appels));
        });
    EXPECT_EQ(p.plan.taille(), 2);
    ASSERT_TRUE(p.plan.verifier().isEmpty());
    EXPECT_EQ(p.plan.executer(PlanRenommage::SiEchec::Continuer).nombreFaits(), 2);
    EXPECT_EQ(a.noms("P"), QStringList({"Mer-1.jpg", "Sable-2.jpg"}));
}

// Names outside ASCII are found in the folder's listing as they are, beside a name that is not valid
// UTF-8 (left alone), and their comment follows them.
TEST(MarcheCatalogue, NomsAccentuesDansLeDossier) {
    Arbre a({{"P", "200406-Été à Nice", "jpg", 2}, {"P", "200407-海", "jpg", 2}});
    a.d.fichier("P/200406-Été à Nice.txt", "commentaire");
    const QByteArray invalide = QFile::encodeName(a.d.chemin("P")) + "/200408-\xff\xfe.jpg";
    const int fd = ::open(invalide.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const FormatDeclare format = analyserFormat("AAAAMMxxxx");
    const BilanRenommage b = executer(a, [&](const FicheCatalogue& fiche, const QString& nom) {
        return fiche.valide == 2 ? ReglesRenommage::depuisFormatDeclare(nom, format) : std::nullopt;
    });
    EXPECT_EQ(b.nombreFaits(), 3);
    QStringList noms = a.noms("P");
    noms.removeIf([](const QString& n) { return n.startsWith("200408-"); });
    EXPECT_EQ(noms, QStringList({"2004-06-Été à Nice.jpg", "2004-06-Été à Nice.txt", "2004-07-海.jpg"}));
    EXPECT_EQ(::access(invalide.constData(), F_OK), 0);
}
