#include "DossierTest.h"
#include "JournalRenommage.h"
#include "MarcheRenommage.h"
#include "PlanRenommage.h"
#include "TexteAscii.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

QStringList contenu(const QString& dossier) {
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(RenommageSur, NeRemplaceJamais) {
    DossierTest d;
    const QString a = d.fichier("a.jpg", "A");
    const QString b = d.fichier("b.jpg", "B");
    EXPECT_EQ(RenommageSur::renommer(a, b), RenommageSur::Issue::CibleExiste);
    EXPECT_EQ(lire(a), "A");
    EXPECT_EQ(lire(b), "B");
    EXPECT_EQ(RenommageSur::copier(a, b), RenommageSur::Issue::CibleExiste);
    EXPECT_EQ(lire(b), "B");
    EXPECT_EQ(RenommageSur::renommer(d.chemin("absent.jpg"), d.chemin("c.jpg")),
              RenommageSur::Issue::SourceAbsente);
}

TEST(RenommageSur, NomsRefuses) {
    DossierTest d;
    const QString a = d.fichier("a.jpg", "A");
    for (const QString& nom : {QString(""), QString(".."), QString("x\\y.jpg"), QString("x\ny.jpg"),
                               QString(256, QLatin1Char('n')), QString(128, QChar(0xE9))})
        EXPECT_EQ(RenommageSur::renommer(a, d.chemin("") + "/" + nom), RenommageSur::Issue::NomInvalide)
            << nom.toStdString();
    // 255 bytes is the limit itself: accepted.
    EXPECT_EQ(RenommageSur::renommer(a, d.chemin(QString(251, QLatin1Char('n')) + ".jpg")),
              RenommageSur::Issue::Fait);
    // A look-alike of the separator is an ordinary character.
    const QString b = d.fichier("b.jpg", "B");
    EXPECT_EQ(RenommageSur::renommer(b, d.chemin(QString::fromUtf8("Paris\u2215Nice.jpg"))),
              RenommageSur::Issue::Fait);
}

TEST(RenommageSur, CopieGardeLaDate) {
    DossierTest d;
    const QString a = d.fichier("a.jpg", QByteArray(3 << 20, 'x'));
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDateTime date(QDate(2004, 6, 25), QTime(14, 5, 33));
    ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
    f.close();
    ASSERT_EQ(RenommageSur::copier(a, d.chemin("b.jpg")), RenommageSur::Issue::Fait);
    EXPECT_EQ(lire(d.chemin("b.jpg")), lire(a));
    EXPECT_EQ(QFileInfo(d.chemin("b.jpg")).lastModified(), date);
}

TEST(PlanRenommage, VerifieToutAvantDeCommencer) {
    DossierTest d;
    const QString a = d.fichier("a.jpg"), b = d.fichier("b.jpg"), c = d.fichier("c.jpg");
    d.fichier("pris.jpg");
    PlanRenommage p;
    p.ajouter(a, d.chemin("x.jpg"));
    p.ajouter(b, d.chemin("x.jpg"));    // the same target twice
    p.ajouter(c, d.chemin("pris.jpg")); // taken by a file that stays
    const auto refus = p.verifier();
    ASSERT_EQ(refus.size(), 2);
    EXPECT_EQ(refus[0].renommage.ancien, b);
    EXPECT_EQ(refus[1].renommage.ancien, c);
    EXPECT_FALSE(resumeRefus(refus).isEmpty());
}

TEST(PlanRenommage, ChainesEtEchanges) {
    DossierTest d;
    const QString a = d.fichier("a.jpg", "A"), b = d.fichier("b.jpg", "B"), c = d.fichier("c.jpg", "C");
    PlanRenommage p;
    // a -> b, b -> c, c -> a: each target is the source of another rename.
    p.ajouter(a, b);
    p.ajouter(b, c);
    p.ajouter(c, a);
    ASSERT_TRUE(p.verifier().isEmpty());
    const BilanRenommage bilan = p.executer(PlanRenommage::SiEchec::Annuler);
    EXPECT_EQ(bilan.nombreFaits(), 3);
    EXPECT_EQ(lire(b), "A");
    EXPECT_EQ(lire(c), "B");
    EXPECT_EQ(lire(a), "C");
    EXPECT_EQ(contenu(d.chemin()), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
}

TEST(PlanRenommage, EchecEnRouteAnnuleOuCompteJuste) {
    for (const auto mode : {PlanRenommage::SiEchec::Annuler, PlanRenommage::SiEchec::Continuer}) {
        DossierTest d;
        const QString a = d.fichier("a.jpg", "A"), b = d.fichier("b.jpg", "B"), c = d.fichier("c.jpg", "C");
        PlanRenommage p;
        p.ajouter(a, d.chemin("a2.jpg"));
        p.ajouter(b, d.chemin("b2.jpg"));
        p.ajouter(c, d.chemin("c2.jpg"));
        ASSERT_TRUE(p.verifier().isEmpty());
        // The file disappears while the walk runs.
        QFile::remove(b);
        const BilanRenommage bilan = p.executer(mode);
        ASSERT_EQ(bilan.refuses.size(), 1);
        EXPECT_EQ(bilan.refuses[0].issue, RenommageSur::Issue::SourceAbsente);
        if (mode == PlanRenommage::SiEchec::Annuler) {
            EXPECT_TRUE(bilan.annule);
            EXPECT_EQ(bilan.nombreFaits(), 0);
            EXPECT_EQ(contenu(d.chemin()), QStringList({"a.jpg", "c.jpg"}));
        } else {
            EXPECT_EQ(bilan.nombreFaits(), 2);
            EXPECT_EQ(contenu(d.chemin()), QStringList({"a2.jpg", "c2.jpg"}));
        }
    }
}

TEST(PlanRenommage, DossierEnLectureSeule) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    DossierTest d;
    const QString a = d.fichier("ro/a.jpg", "A");
    ASSERT_EQ(::chmod(QFile::encodeName(d.chemin("ro")).constData(), 0555), 0);
    PlanRenommage p;
    p.ajouter(a, d.chemin("ro/b.jpg"));
    ASSERT_TRUE(p.verifier().isEmpty());
    const BilanRenommage bilan = p.executer(PlanRenommage::SiEchec::Continuer);
    EXPECT_EQ(bilan.nombreFaits(), 0);
    ASSERT_EQ(bilan.refuses.size(), 1);
    EXPECT_EQ(bilan.refuses[0].detail, QString::fromUtf8("dossier protégé en écriture"));
    ::chmod(QFile::encodeName(d.chemin("ro")).constData(), 0755);
    EXPECT_EQ(lire(a), "A");
}

// Names the walk cannot hold are refused one by one, with their reason, never the whole walk; a
// rename whose target stays taken because of a refusal is refused in turn.
TEST(PlanRenommage, NomsImpossiblesRefusesUnParUn) {
    DossierTest d;
    const QString saut = d.fichier("Vacances\nEte.jpg", "S");
    const QString tab = d.fichier("a\tb.jpg", "T");
    const QString barre = d.fichier("a\\b.jpg", "B");
    const QString court = d.fichier("c.jpg", "C");
    const QString autre = d.fichier("e.jpg", "E");
    const QString bon = d.fichier("ok.jpg", "O");
    PlanRenommage p;
    p.ajouter(saut, d.chemin("x1.jpg"));
    p.ajouter(tab, d.chemin("x2.jpg"));
    p.ajouter(barre, d.chemin("x3.jpg"));
    p.ajouter(court, d.chemin(QString(300, QLatin1Char('n')) + ".jpg")); // too long
    p.ajouter(autre, court); // wants c.jpg, which stays where it is
    p.ajouter(bon, d.chemin("2004-06-ok.jpg"));
    const QList<RenommageRefuse> refus = p.verifier();
    ASSERT_EQ(refus.size(), 5);
    QHash<QString, QString> raisons;
    for (const RenommageRefuse& r : refus)
        raisons.insert(QFileInfo(r.renommage.ancien).fileName(), r.detail);
    EXPECT_EQ(raisons.value("Vacances\nEte.jpg"),
              "nom actuel avec un saut de ligne, une tabulation ou une barre \\");
    EXPECT_EQ(raisons.value("a\tb.jpg"), raisons.value("Vacances\nEte.jpg"));
    EXPECT_EQ(raisons.value("a\\b.jpg"), raisons.value("Vacances\nEte.jpg"));
    EXPECT_EQ(raisons.value("c.jpg"), "nouveau nom trop long");
    EXPECT_EQ(raisons.value("e.jpg"), "le fichier c.jpg garde ce nom (conflit)");
    const BilanRenommage b =
        p.sans(refus).executer(PlanRenommage::SiEchec::Continuer, d.chemin("j.journal"), "t");
    EXPECT_EQ(b.nombreFaits(), 1);
    EXPECT_EQ(lire(d.chemin("2004-06-ok.jpg")), "O");
    EXPECT_EQ(lire(saut), "S");
    EXPECT_EQ(lire(court), "C");
}

// The journal of a walk with a ring of names gives back, once closed, the renames that undo it; the
// temporary names are short, fixed and never made from the photo's name.
TEST(PlanRenommage, JournalDUnAnneauEtSonAnnulation) {
    DossierTest d;
    const QString longNom = QString(200, QLatin1Char('p')) + ".jpg";
    const QString a = d.fichier(longNom, "A"), b = d.fichier("b d.jpg", "B"), c = d.fichier("c.jpg", "C");
    PlanRenommage p;
    p.ajouter(a, b);
    p.ajouter(b, c);
    p.ajouter(c, a);
    const QString journal = d.chemin("LumenoRenommage.journal");
    ASSERT_TRUE(p.verifier().isEmpty());
    ASSERT_EQ(p.executer(PlanRenommage::SiEchec::Continuer, journal, "Anneau").nombreFaits(), 3);
    const JournalRenommage::Lu lu = JournalRenommage::lire(journal);
    ASSERT_TRUE(lu.clos);
    EXPECT_EQ(lu.outil, "Anneau");
    ASSERT_EQ(lu.mouvements.size(), 6);
    for (qsizetype i = 0; i < 3; ++i) {
        const QString tmp = QFileInfo(lu.mouvements[i].vers).fileName();
        EXPECT_TRUE(JournalRenommage::estTemporaire(tmp)) << tmp.toStdString();
        EXPECT_LE(tmp.size(), 20);
    }
    EXPECT_EQ(lu.mouvements[3].de.left(d.chemin().size()), d.chemin());
    const auto annulation = MarcheRenommage::annulationDerniere(journal);
    ASSERT_TRUE(annulation);
    ASSERT_EQ(annulation->renommages.size(), 3);
    PlanRenommage retour;
    for (const Renommage& r : annulation->renommages)
        retour.ajouter(r.ancien, r.nouveau);
    ASSERT_TRUE(retour.verifier().isEmpty());
    ASSERT_EQ(retour.executer(PlanRenommage::SiEchec::Annuler, journal, "Retour").nombreFaits(), 3);
    EXPECT_EQ(lire(a), "A");
    EXPECT_EQ(lire(b), "B");
    EXPECT_EQ(lire(c), "C");
    EXPECT_EQ(contenu(d.chemin()), QStringList({"LumenoRenommage.journal", "b d.jpg", "c.jpg", longNom}));
}

// The journal gives back every path exactly as the walk planned it: plain names, accents and other
// scripts, and folders whose names hold the characters the journal escapes.
TEST(PlanRenommage, JournalGardeChaqueCheminTelQuel) {
    DossierTest d;
    const QString r = d.chemin();
    const QList<Mouvement> mouvements = {
        {r + "/Photos/200406-Plage.jpg", r + "/Photos/2004-06-Plage.jpg"},
        {r + "/Photos/Été à Nice.jpg", r + "/Photos/2004-06-Été à Nice.jpg"},
        {r + "/Photos/海 🌊.jpg", r + "/Photos/2004-06-海 🌊.jpg"},
        {r + "/dos\\sier/a.jpg", r + "/dos\\sier/b.jpg"},
        {r + "/tab\tet\nligne\r/a.jpg", r + "/tab\tet\nligne\r/b \\ c.jpg"},
        {r + QStringLiteral("/ctrl\x01/a.jpg"), r + QStringLiteral("/ctrl\x01/b.jpg")},
        {r + "/Photos/plain.jpg", r + "/Photos/plain2.jpg"},
    };
    const QString chemin = d.chemin("LumenoRenommage.journal");
    {
        JournalRenommage j;
        ASSERT_TRUE(j.commencer(chemin, "abc123", "Outil « été »", mouvements));
        j.fermer();
    }
    const JournalRenommage::Lu lu = JournalRenommage::lire(chemin);
    ASSERT_TRUE(lu.complet);
    EXPECT_EQ(lu.outil, "Outil « été »");
    ASSERT_EQ(lu.mouvements.size(), mouvements.size());
    for (qsizetype i = 0; i < mouvements.size(); ++i) {
        EXPECT_EQ(lu.mouvements[i].de, mouvements[i].de) << i;
        EXPECT_EQ(lu.mouvements[i].vers, mouvements[i].vers) << i;
    }
}

// A machine stopped in the middle of a ring of names may lose the journal's last lines: two files were
// set aside under their temporary names but the journal does not say so. A start finishes the walk,
// or undoes it, all the same, and leaves no file under a temporary name.
TEST(PlanRenommage, AnneauDontLesLignesSontPerduesRepris) {
    for (const auto reprise : {MarcheRenommage::Reprise::Terminer, MarcheRenommage::Reprise::Defaire}) {
        SCOPED_TRACE(reprise == MarcheRenommage::Reprise::Terminer ? "terminer" : "défaire");
        DossierTest d;
        const QString a = d.fichier("a.jpg", "A"), b = d.fichier("b.jpg", "B"), c = d.fichier("c.jpg", "C");
        const QString id = "abc123";
        const auto tmp = [&](int n) { return JournalRenommage::nomTemporaire(d.chemin(), id, n); };
        // The walk a -> b, b -> c, c -> a: the three set aside first, then each to its new name.
        const QList<Mouvement> mouvements = {{b, tmp(1)}, {c, tmp(2)}, {a, tmp(3)},
                                             {tmp(3), b}, {tmp(1), c}, {tmp(2), a}};
        const QString journal = d.chemin("LumenoRenommage.journal");
        {
            JournalRenommage j;
            ASSERT_TRUE(j.commencer(journal, id, "Anneau", mouvements));
        }
        ASSERT_TRUE(QFile::rename(b, tmp(1)));
        ASSERT_TRUE(QFile::rename(c, tmp(2)));
        ASSERT_TRUE(MarcheRenommage::interrompu(journal));

        const MarcheRenommage::BilanReprise bilan = MarcheRenommage::reprendre(journal, reprise);
        EXPECT_TRUE(bilan.fait);
        EXPECT_TRUE(bilan.nonRepris.isEmpty());
        const bool fini = reprise == MarcheRenommage::Reprise::Terminer;
        EXPECT_EQ(lire(a), fini ? "C" : "A");
        EXPECT_EQ(lire(b), fini ? "A" : "B");
        EXPECT_EQ(lire(c), fini ? "B" : "C");
        EXPECT_EQ(contenu(d.chemin()), QStringList({"LumenoRenommage.journal", "a.jpg", "b.jpg", "c.jpg"}));
        EXPECT_FALSE(MarcheRenommage::interrompu(journal));
    }
}

// A kill loses the journal lines the walk still held in memory: the count the next start shows is
// taken from the disk, as the recovery reads it, not from the journal alone.
TEST(PlanRenommage, UnRenommageInterrompuSeCompteSurLeDisque) {
    DossierTest d;
    const QString a = d.fichier("Photos/a.jpg", "A");
    const QString b = d.fichier("Photos/b.jpg", "B");
    const QString journal = d.chemin("LumenoRenommage.journal");
    {
        JournalRenommage j;
        ASSERT_TRUE(j.commencer(journal, "a1b2c3", "Essai",
                                {{a, d.chemin("Photos/2004-a.jpg")}, {b, d.chemin("Photos/2004-b.jpg")}}));
        // The first move is made, its line never reached the journal.
        ASSERT_TRUE(QFile::rename(a, d.chemin("Photos/2004-a.jpg")));
    }
    const auto i = MarcheRenommage::interrompu(journal);
    ASSERT_TRUE(i.has_value());
    EXPECT_EQ(i->faits, 1);
    EXPECT_EQ(i->restants, 1);
}

// The renames of several folders mixed in one plan: each chain is found in its own folder, a name of
// one folder never frees or takes the same name in another, and a refusal passes along its chain.
TEST(PlanRenommage, DossiersMelesEtRefusEnChaine) {
    DossierTest d;
    const QString a = d.chemin("A"), b = d.chemin("B");
    for (const char* f : {"A/1.jpg", "A/2.jpg", "B/1.jpg", "B/3.jpg", "B/4.jpg", "B/5.jpg", "B/pris.jpg"})
        d.fichier(f, QByteArray(f));
    PlanRenommage p;
    p.ajouter(a + "/1.jpg", a + "/2.jpg"); // waits for A/2, which leaves later in the plan
    p.ajouter(b + "/1.jpg", b + "/2.jpg"); // B/2 is free: A/2 leaving is no matter here
    p.ajouter(a + "/2.jpg", a + "/3.jpg");
    p.ajouter(b + "/3.jpg", b + "/pris.jpg"); // taken by a file that stays: refused,
    p.ajouter(b + "/4.jpg", b + "/3.jpg");    // so B/3 stays, and this one is refused in turn,
    p.ajouter(b + "/5.jpg", b + "/4.jpg");    // and this one
    p.ajouter(a + "/2.jpg", a + "/9.jpg");    // a source planned twice keeps its first target
    const QList<RenommageRefuse> refus = p.verifier();
    ASSERT_EQ(refus.size(), 3);
    EXPECT_EQ(refus[0].renommage.ancien, b + "/3.jpg");
    EXPECT_EQ(refus[0].detail, RenommageSur::texte(RenommageSur::Issue::CibleExiste));
    EXPECT_EQ(refus[1].renommage.ancien, b + "/4.jpg");
    EXPECT_EQ(refus[1].detail, "le fichier 3.jpg garde ce nom (conflit)");
    EXPECT_EQ(refus[2].renommage.ancien, b + "/5.jpg");
    EXPECT_EQ(refus[2].detail, "le fichier 4.jpg garde ce nom (conflit)");
    const BilanRenommage bilan = p.sans(refus).executer(PlanRenommage::SiEchec::Annuler, d.chemin("j"), "t");
    EXPECT_EQ(bilan.nombreFaits(), 3);
    EXPECT_EQ(contenu(a), QStringList({"2.jpg", "3.jpg"}));
    EXPECT_EQ(lire(a + "/2.jpg"), "A/1.jpg");
    EXPECT_EQ(lire(a + "/3.jpg"), "A/2.jpg");
    EXPECT_EQ(contenu(b), QStringList({"2.jpg", "3.jpg", "4.jpg", "5.jpg", "pris.jpg"}));
}

// A walk large enough for its names to be checked and its moves made on two threads, with clashes
// in the second half and failures on the way in both halves and in a chain: what the check refuses,
// and what each mode leaves on the disk and tells, is what a walk on one thread would.
TEST(PlanRenommage, GrandeMarcheAvecEchecsDesDeuxCotes) {
    for (const auto mode : {PlanRenommage::SiEchec::Continuer, PlanRenommage::SiEchec::Annuler}) {
        SCOPED_TRACE(mode == PlanRenommage::SiEchec::Continuer ? "continuer" : "annuler");
        DossierTest d;
        const QString d0 = d.dossier("D0");
        PlanRenommage p;
        // A chain in the first folder: c2 is set aside first, then c1 takes its name.
        d.fichier("D0/c1.jpg", "c1");
        d.fichier("D0/c2.jpg", "c2");
        p.ajouter(d0 + "/c1.jpg", d0 + "/c2.jpg");
        p.ajouter(d0 + "/c2.jpg", d0 + "/c3.jpg");
        QHash<QString, QByteArray> avant; // path -> content, for every file of the walk
        for (int k = 0; k < 6; ++k)
            for (int i = 0; i < 700; ++i) {
                const QString nom = QStringLiteral("D%1/f%2.jpg").arg(k).arg(i, 3, 10, QLatin1Char('0'));
                const QString f = d.fichier(nom, nom.toUtf8());
                avant.insert(f, nom.toUtf8());
                p.ajouter(f, d.chemin(QStringLiteral("D%1/n%2.jpg").arg(k).arg(i, 3, 10, QLatin1Char('0'))));
            }
        // Two clashes the check finds, late in the plan: a new name claimed twice, a name taken.
        const QString x = d.fichier("D4/x.jpg", "x"), y = d.fichier("D5/y.jpg", "y");
        d.fichier("D5/pris.jpg", "pris");
        p.ajouter(x, d.chemin("D4/n005.jpg"));
        p.ajouter(y, d.chemin("D5/pris.jpg"));
        const QList<RenommageRefuse> refus = p.verifier();
        ASSERT_EQ(refus.size(), 2);
        EXPECT_EQ(refus[0].renommage.ancien, x);
        EXPECT_EQ(refus[0].detail, "même nouveau nom que f005.jpg");
        EXPECT_EQ(refus[1].renommage.ancien, y);
        EXPECT_EQ(refus[1].issue, RenommageSur::Issue::CibleExiste);
        // Once the plan is checked: a file of each half vanishes, and the chain's last name is taken.
        ASSERT_TRUE(QFile::remove(d.chemin("D1/f010.jpg")));
        ASSERT_TRUE(QFile::remove(d.chemin("D5/f200.jpg")));
        d.fichier("D0/c3.jpg", "bloque");
        const BilanRenommage bilan =
            p.sans(refus).executer(mode, d.chemin("LumenoRenommage.journal"), "Essai");

        EXPECT_EQ(lire(x), "x");
        EXPECT_EQ(lire(y), "y");
        for (int k = 0; k < 6; ++k) {
            for (const QString& n : contenu(d.chemin(QStringLiteral("D%1").arg(k))))
                EXPECT_FALSE(JournalRenommage::estTemporaire(n)) << n.toStdString();
        }
        EXPECT_FALSE(MarcheRenommage::interrompu(d.chemin("LumenoRenommage.journal")).has_value());
        EXPECT_EQ(lire(d.chemin("D0/c3.jpg")), "bloque");
        if (mode == PlanRenommage::SiEchec::Annuler) {
            EXPECT_TRUE(bilan.annule);
            EXPECT_EQ(bilan.nombreFaits(), 0);
            ASSERT_EQ(bilan.refuses.size(), 1);
            EXPECT_TRUE(bilan.nonAnnules.isEmpty());
            // Every file has its old name back.
            EXPECT_EQ(lire(d.chemin("D0/c1.jpg")), "c1");
            EXPECT_EQ(lire(d.chemin("D0/c2.jpg")), "c2");
            for (auto it = avant.cbegin(); it != avant.cend(); ++it) {
                if (!it.key().endsWith("D1/f010.jpg") && !it.key().endsWith("D5/f200.jpg")) {
                    EXPECT_EQ(lire(it.key()), it.value());
                }
            }
            continue;
        }
        EXPECT_FALSE(bilan.annule);
        EXPECT_EQ(bilan.nombreFaits(), 4202 - 3);
        // The failures in plan order, each named by the file's old path.
        ASSERT_EQ(bilan.refuses.size(), 3);
        EXPECT_EQ(bilan.refuses[0].renommage.ancien, d0 + "/c2.jpg");
        EXPECT_EQ(bilan.refuses[0].issue, RenommageSur::Issue::CibleExiste);
        EXPECT_EQ(bilan.refuses[1].renommage.ancien, d.chemin("D1/f010.jpg"));
        EXPECT_EQ(bilan.refuses[1].issue, RenommageSur::Issue::SourceAbsente);
        EXPECT_EQ(bilan.refuses[2].renommage.ancien, d.chemin("D5/f200.jpg"));
        // The file set aside can neither reach its name nor take its old one back: it gets a free
        // name beside it, never a hidden one.
        ASSERT_EQ(bilan.nonAnnules.size(), 1);
        EXPECT_EQ(bilan.nonAnnules[0].nouveau, d0 + "/c2 (2).jpg");
        EXPECT_EQ(lire(d0 + "/c2 (2).jpg"), "c2");
        EXPECT_EQ(lire(d0 + "/c2.jpg"), "c1");
        for (auto it = avant.cbegin(); it != avant.cend(); ++it) {
            if (it.key().endsWith("D1/f010.jpg") || it.key().endsWith("D5/f200.jpg"))
                continue;
            QString nouveau = it.key();
            nouveau.replace(nouveau.lastIndexOf("/f") + 1, 1, "n");
            EXPECT_EQ(lire(nouveau), it.value());
        }
    }
}

// The name of a path is found four characters at a time: the separator in every place of a group,
// characters that only look like it, no separator at all.
TEST(PlanRenommage, DebutDuNom) {
    const struct {
        QString chemin;
        qsizetype debut;
    } cas[] = {
        {"", 0},
        {"a", 0},
        {"/", 1},
        {"/a", 1},
        {"abcd/", 5},
        {"ab/cdefghij", 3},
        {"abc/defghij", 4},
        {"abcd/efghij", 5},
        {"abcde/fghij", 6},
        {"/photos/2004/2004-06-Plage.jpg", 13},
        {QString::fromUtf8("dossier/Été\u2215Nice\u012F\u2F2F.jpg"), 8},
        {QString::fromUtf8("sans\u2215barre\u012Fni\u2F00s\u00E9parateur"), 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(debutNom(c.chemin), c.debut) << c.chemin.toStdString();
}

// Names are narrowed eight, then four characters at a time: a character that stops the copy is found in every
// place of a group and in the tail, and characters beside the limits pass.
TEST(PlanRenommage, NomsAsciiCopiesOuRefuses) {
    const auto attendu = [](QStringView t, bool echappes) {
        for (const QChar c : t)
            if (c.unicode() >= 0x80 || (echappes && (c.unicode() < 0x20 || c == QLatin1Char('\\'))))
                return false;
        return true;
    };
    // Characters at the edges of each test: refused ones, and their neighbours that pass.
    const char16_t signes[] = {u'é', 0x80, 0x100, 0xFF20, 0x5C00, u'\\', u'\t', 0x1F,
                               0x00, 0x20, 0x7F,  u'[',   u']',   u'~',  u'A'};
    for (const char16_t s : signes)
        for (int longueur = 1; longueur <= 13; ++longueur)
            for (int place = 0; place < longueur; ++place) {
                QString t(longueur, QLatin1Char('x'));
                t[place] = QChar(s);
                for (const bool echappes : {false, true}) {
                    QByteArray sortie(longueur, '?');
                    const bool copie =
                        echappes
                            ? TexteAscii::copier<TexteAscii::Refus::HorsAsciiEtEchappes>(sortie.data(), t)
                            : TexteAscii::copier<TexteAscii::Refus::HorsAscii>(sortie.data(), t);
                    EXPECT_EQ(copie, attendu(t, echappes))
                        << "caractère " << int(s) << " en " << place << " sur " << longueur;
                    if (copie) {
                        EXPECT_EQ(sortie, t.toLatin1());
                    }
                }
            }
}
