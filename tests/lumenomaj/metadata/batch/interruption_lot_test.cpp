// The folder fill killed at ten points of its run (before its first write, while its new photos wait
// in their temporaries, as a group replaces its photos, in the second group), each run the next start
// after the kill before it: after each kill every photo is byte for byte its old or its new version,
// each start removes what the killed run left, and the last run fills every photo and leaves nothing.
#include "CommandesLumenoMaj.h"
#include "OutilsLot.h"
#include "TexteFichier.h"

#include "DossierTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <signal.h>
#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

using namespace OutilsLot;

namespace {

constexpr int kPhotos = 36; // more than one group of the filler (32), so that a group commits mid-run

QByteArray empreinte(const QString& chemin) {
    return QCryptographicHash::hash(lire(chemin), QCryptographicHash::Sha256);
}

struct Dossier {
    DossierTest programme;
    QString photos;
    QStringList noms;

    Dossier() {
        const QString lumeno = programme.fichier("Lumeno", "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(lumeno, QFile::permissions(lumeno) | QFileDevice::ExeOwner);
        photos = programme.dossier("Photos");
        for (int i = 1; i <= kPhotos; ++i) {
            noms << QStringLiteral("2004-06-Plage-%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
            copier("canon-powershot-s330-mm.jpg", photos, noms.last());
        }
    }

    QStringList temporaires() const {
        return QDir(photos).entryList({QStringLiteral(".lumenomaj-*")}, QDir::Files | QDir::Hidden);
    }

    // Runs the fill; arreter, polled while it runs, says when to kill it. True when it was killed;
    // *copies: how many temporaries it was seen to make.
    bool lancer(const std::function<bool(const QSet<QString>& vus)>& arreter, qsizetype* copies = nullptr) {
        const QStringList lignes = CommandesLumenoMaj::lignesExif(
            CommandesLumenoMaj::ModeExif::EcrireDossier, photos, QString(), QStringLiteral("AAAA-MM"));
        EXPECT_TRUE(TexteFichier::ecrire(programme.chemin("LumenoMaj.ini"), lignes));
        // The temporaries an earlier killed run left are not this run's copies: counted, they would
        // have the run killed before it could remove them.
        const QStringList laisses = temporaires();
        QProcess p;
        p.setWorkingDirectory(programme.chemin());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LUMENOMAJ_AUTOMATIQUE", "1");
        env.insert("LUMENOMAJ_PAS_LOT_MS", "0");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(LUMENOMAJ_PROGRAMME), {});
        EXPECT_TRUE(p.waitForStarted());
        QSet<QString> vus;
        QElapsedTimer montre;
        montre.start();
        bool tue = false;
        while (p.state() != QProcess::NotRunning && montre.elapsed() < 60000) {
            for (const QString& t : temporaires())
                if (!laisses.contains(t))
                    vus.insert(t);
            if (arreter(vus)) {
                ::kill(pid_t(p.processId()), SIGKILL);
                tue = true;
                break;
            }
            p.waitForFinished(0);
        }
        p.waitForFinished(60000);
        if (copies)
            *copies = vus.size();
        return tue;
    }
};

} // namespace

TEST(LumenomajLotInterruption, AKilledFillLeavesEachPhotoOldOrNewAndTheNextRunCleansUp) {
    // The new version of each photo, from a run that was not killed.
    Dossier reference;
    const QByteArray avant = empreinte(reference.photos + "/" + reference.noms[0]);
    ASSERT_FALSE(reference.lancer([](const QSet<QString>&) { return false; }));
    QHash<QString, QByteArray> apres;
    for (const QString& nom : reference.noms)
        apres.insert(nom, empreinte(reference.photos + "/" + nom));
    ASSERT_NE(apres.value(reference.noms[0]), avant);
    ASSERT_TRUE(reference.temporaires().isEmpty());

    struct Point {
        const char* nom;
        std::function<bool(const Dossier&, const QSet<QString>&)> atteint;
    };
    // A replaced photo is a new file: the first photo's inode changes when its group commits.
    quint64 inodeAuDepart = 0;
    const auto inode = [](const Dossier& d) {
        struct stat etat {};
        ::stat(QFile::encodeName(d.photos + "/" + d.noms[0]).constData(), &etat);
        return quint64(etat.st_ino);
    };
    const auto premierRemplace = [&](const Dossier& d, const QSet<QString>&) {
        return inode(d) != inodeAuDepart;
    };
    const Point points[] = {
        {"au départ", [](const Dossier&, const QSet<QString>&) { return true; }},
        {"1 copie", [](const Dossier&, const QSet<QString>& v) { return v.size() >= 1; }},
        {"4 copies", [](const Dossier&, const QSet<QString>& v) { return v.size() >= 4; }},
        {"12 copies", [](const Dossier&, const QSet<QString>& v) { return v.size() >= 12; }},
        {"24 copies", [](const Dossier&, const QSet<QString>& v) { return v.size() >= 24; }},
        {"31 copies", [](const Dossier&, const QSet<QString>& v) { return v.size() >= 31; }},
        {"premier remplacement", premierRemplace},
        {"33 copies", [](const Dossier&, const QSet<QString>& v) { return v.size() >= 33; }},
        {"35 copies", [](const Dossier&, const QSet<QString>& v) { return v.size() >= 35; }},
        {"36 copies", [](const Dossier&, const QSet<QString>& v) { return v.size() >= 36; }},
    };
    // One folder through every point: each run is also the next start after the one killed before.
    Dossier d;
    int comparees = 0;
    int tues = 0;
    QStringList laisses;
    for (const Point& point : points) {
        SCOPED_TRACE(point.nom);
        inodeAuDepart = inode(d);
        qsizetype copies = 0;
        tues += d.lancer([&](const QSet<QString>& vus) { return point.atteint(d, vus); }, &copies);
        // What the run before left is gone: a run that got as far as its first copy started by
        // removing it.
        if (copies > 0) {
            for (const QString& t : laisses)
                EXPECT_FALSE(QFileInfo::exists(d.photos + "/" + t)) << t.toStdString();
        } else {
            laisses += d.temporaires();
        }
        if (copies > 0)
            laisses = d.temporaires();
        for (const QString& nom : d.noms) {
            const QByteArray e = empreinte(d.photos + "/" + nom);
            EXPECT_TRUE(e == avant || e == apres.value(nom)) << nom.toStdString();
            ++comparees;
        }
    }
    // The last start removes what the last kill left, and fills every photo.
    EXPECT_FALSE(d.lancer([](const QSet<QString>&) { return false; }));
    EXPECT_EQ(d.temporaires(), QStringList());
    for (const QString& nom : d.noms) {
        EXPECT_EQ(empreinte(d.photos + "/" + nom), apres.value(nom)) << nom.toStdString();
        ++comparees;
    }
    EXPECT_GE(tues, 8); // a run may end before the last points are met on a fast machine
    std::printf("%d runs killed, %d photos compared by SHA-256\n", tues, comparees);
}
