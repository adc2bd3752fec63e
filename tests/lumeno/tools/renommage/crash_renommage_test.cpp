// A 5 000-file walk killed with SIGKILL at 20 points, in a child process; after each kill, a start
// finishes the walk and, on a second run killed at the same point, another undoes it. Every file is
// then where the choice puts it, with its own bytes, and no temporary name is left.
#include "DossierTest.h"
#include "JournalRenommage.h"
#include "ProcessusEnfant.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kDossiers = 50;
constexpr int kParDossier = 100;

struct Arbre {
    QHash<QString, QByteArray> empreintes;   // relative path before the walk -> sha256
    QList<std::pair<QString, QString>> plan; // relative old -> new
    qsizetype mouvements = 0;                // moves of the walk, temporary ones included
};

// 50 folders of 100 photos; in each folder ten triples swap their names in a ring (a -> b -> c -> a,
// through temporary names), the other 70 photos get a dated name.
Arbre construire(const QString& racine) {
    Arbre a;
    for (int d = 0; d < kDossiers; ++d) {
        const QString dossier = QStringLiteral("D%1").arg(d, 2, 10, QLatin1Char('0'));
        QDir(racine).mkpath(dossier);
        for (int i = 0; i < kParDossier; ++i) {
            const QString rel = dossier + QStringLiteral("/P%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
            const QByteArray contenu = "photo " + rel.toUtf8() + ' ' + QByteArray::number(d * 7919 + i * 31);
            const int fd =
                ::open(QFile::encodeName(racine + '/' + rel).constData(), O_WRONLY | O_CREAT, 0644);
            EXPECT_EQ(::write(fd, contenu.constData(), std::size_t(contenu.size())), contenu.size());
            ::close(fd);
            a.empreintes.insert(rel, QCryptographicHash::hash(contenu, QCryptographicHash::Sha256));
        }
        for (int i = 0; i < kParDossier; ++i) {
            const auto nom = [&](int k) {
                return dossier + QStringLiteral("/P%1.jpg").arg(k, 4, 10, QLatin1Char('0'));
            };
            if (i % 10 < 3) {
                const int base = i - i % 10;
                a.plan.append({nom(i), nom(base + (i % 10 + 1) % 3)});
                ++a.mouvements; // set aside first: every name of the ring is wanted by another
            } else {
                a.plan.append(
                    {nom(i), dossier + QStringLiteral("/2004-06-P%1.jpg").arg(i, 4, 10, QLatin1Char('0'))});
            }
            ++a.mouvements;
        }
    }
    return a;
}

QHash<QString, QByteArray> disque(const QString& racine, QStringList* temporaires) {
    QHash<QString, QByteArray> l;
    QDirIterator it(racine, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        if (JournalRenommage::estTemporaire(it.fileName()))
            temporaires->append(chemin);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        l.insert(QDir(racine).relativeFilePath(chemin),
                 QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return l;
}

} // namespace

// The files of a folder tree linked into another (same bytes, names of their own): the state a kill
// left is taken up twice, once finished and once undone.
void lierArbre(const QString& de, const QString& vers) {
    QDir().mkpath(vers);
    QDirIterator it(de, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString cible = vers + '/' + QDir(de).relativeFilePath(chemin);
        if (it.fileInfo().isDir())
            QDir().mkpath(cible);
        else
            ASSERT_EQ(::link(QFile::encodeName(chemin).constData(), QFile::encodeName(cible).constData()), 0);
    }
}

void remplacerArbre(const QString& de, const QString& vers) {
    QDir(vers).removeRecursively();
    ASSERT_TRUE(QDir().rename(de, vers));
}

TEST(CrashRenommage, TueEnVingtPointsPuisTermineOuDefait) {
    // The kernel keeps what a killed process wrote: a memory file system is as good as a disk here,
    // and much faster for 5 000 files.
    QTemporaryDir base(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                           ? QStringLiteral("/dev/shm/lumeno-XXXXXX")
                           : QString());
    ASSERT_TRUE(base.isValid());
    int comparaisons = 0;
    const QString racine = base.filePath("Photos");
    // Built once: each point ends with the walk undone, which gives the tree back as it was.
    const Arbre a = construire(racine);
    for (int point = 0; point < 20; ++point) {
        QByteArray plan;
        for (const auto& [ancien, nouveau] : a.plan)
            plan += (racine + '/' + ancien).toUtf8() + '\t' + (racine + '/' + nouveau).toUtf8() + '\n';
        const QString fichierPlan = base.filePath("plan.txt");
        {
            QFile f(fichierPlan);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(plan);
        }
        const QString journal = base.filePath("LumenoRenommage.journal");
        QFile::remove(journal);
        const qsizetype numero = qsizetype(point) * (a.mouvements - 1) / 19;
        QStringList args{"--journal", journal, "--plan", fichierPlan, "--tuer", QString::number(numero)};
        // Half the points fall between a move and the line that records it.
        if (point % 2 == 1)
            args << "--apres";
        const ProcessusEnfant::Fin fin = ProcessusEnfant::executer(ENFANT_RENOMMAGE, args);
        ASSERT_TRUE(fin.tue && fin.signal == SIGKILL) << "point " << point << " code " << fin.code;
        // The same state, kept aside for the second choice.
        lierArbre(racine, base.filePath("Copie"));
        QFile::remove(journal + ".copie");
        ASSERT_TRUE(QFile::copy(journal, journal + ".copie"));

        for (const bool terminer : {true, false}) {
            if (!terminer) {
                remplacerArbre(base.filePath("Copie"), racine);
                QFile::remove(journal);
                ASSERT_TRUE(QFile::rename(journal + ".copie", journal));
            }
            const ProcessusEnfant::Fin reprise = ProcessusEnfant::executer(
                ENFANT_RENOMMAGE, {"--journal", journal, "--reprendre", terminer ? "terminer" : "defaire"});
            ASSERT_EQ(reprise.code, 0) << "point " << point;

            QStringList temporaires;
            const QHash<QString, QByteArray> apres = disque(racine, &temporaires);
            EXPECT_TRUE(temporaires.isEmpty())
                << "point " << point << ": " << temporaires.join(' ').toStdString();
            ASSERT_EQ(apres.size(), a.empreintes.size()) << "point " << point;
            for (const auto& [ancien, nouveau] : a.plan) {
                const QString ici = terminer ? nouveau : ancien;
                ASSERT_TRUE(apres.contains(ici)) << "point " << point << ": " << ici.toStdString();
                EXPECT_EQ(apres.value(ici), a.empreintes.value(ancien))
                    << "point " << point << ": " << ici.toStdString();
                ++comparaisons;
            }
            // The journal is closed: a second start finds nothing to take up.
            if (point == 0) {
                const ProcessusEnfant::Fin encore = ProcessusEnfant::executer(
                    ENFANT_RENOMMAGE, {"--journal", journal, "--reprendre", "terminer"});
                EXPECT_EQ(encore.code, 0);
                EXPECT_EQ(disque(racine, &temporaires), apres);
            }
        }
    }
    EXPECT_EQ(comparaisons, 20 * 2 * kDossiers * kParDossier);
    std::printf("rename: 20 points killed, each finished and undone, %d files compared by SHA-256\n",
                comparaisons);
}

TEST(CrashRenommage, SansJournalPossibleRienNeBouge) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes in a read-only folder";
    DossierTest d;
    const QString a = d.fichier("Photos/a.jpg", "A");
    const QString pf = d.dossier("programme");
    ASSERT_EQ(::chmod(QFile::encodeName(pf).constData(), 0555), 0);
    QByteArray plan = a.toUtf8() + '\t' + d.chemin("Photos/b.jpg").toUtf8() + '\n';
    const ProcessusEnfant::Fin fin =
        ProcessusEnfant::executer(ENFANT_RENOMMAGE, {"--journal", pf + "/LumenoRenommage.journal", "--plan",
                                                     d.fichier("plan.txt", plan)});
    ::chmod(QFile::encodeName(pf).constData(), 0755);
    EXPECT_EQ(fin.code, 1);
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(d.chemin("Photos/b.jpg")));
}
