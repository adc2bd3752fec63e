// The album made in one go with web copies, killed with SIGKILL at ten points spread over its run
// (after every ninth item, the last one as it writes its entry pages and checks its links), in a
// child process. After each kill no page, copy or thumbnail is left half written under its
// name; the album made again (as the user does after a crash) removes what the killed run left and
// is the same, file for file and byte for byte, as an album made without a kill. No photo ever
// changes.
#include "DossierTest.h"
#include "EcritureSure.h"

#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

constexpr int kDossiers = 3;
constexpr int kParDossier = 30;
constexpr int kPoints = 10;

using Arbre = QHash<QString, QByteArray>; // relative path -> bytes

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Arbre arbre(const QString& dossier, QStringList* temporaires = nullptr) {
    Arbre a;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString rel = QDir(dossier).relativeFilePath(it.filePath());
        if (EcritureSure::estTemporaire(it.fileName()) ||
            it.fileName().startsWith(QLatin1String("qt_temp."))) {
            if (temporaires)
                temporaires->append(rel);
            continue;
        }
        a.insert(rel, lire(it.filePath()));
    }
    return a;
}

// A page or a picture is whole when the album made without a kill has it so, or when it ends as its
// kind ends (a page made before its neighbours differs from the final one by its links only).
bool entier(const QString& rel, const QByteArray& octets, const Arbre& reference) {
    if (reference.value(rel) == octets)
        return true;
    const QString bas = rel.toLower();
    if (bas.endsWith(QLatin1String(".htm")) || bas.endsWith(QLatin1String(".html")))
        return octets.trimmed().toLower().endsWith("</html>");
    if (bas.endsWith(QLatin1String(".jpg")))
        return octets.endsWith("\xff\xd9");
    return false;
}

// Runs the album in its child and kills it with SIGKILL once it has told this many items done (-1:
// never). 1 when it was killed, 0 when it ran to its end, -1 when it failed.
int lancer(const QStringList& args, int apres = -1) {
    QProcess p;
    p.start(QStringLiteral(ENFANT_ALBUM), args);
    if (!p.waitForStarted())
        return -1;
    QByteArray sortie;
    QElapsedTimer montre;
    montre.start();
    while (p.state() != QProcess::NotRunning && montre.elapsed() < 240000) {
        p.waitForReadyRead(20);
        sortie += p.readAllStandardOutput();
        if (apres >= 0 && sortie.count("fait ") >= apres) {
            ::kill(pid_t(p.processId()), SIGKILL);
            p.waitForFinished();
            return 1;
        }
    }
    p.waitForFinished();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? 0 : -1;
}

void photos(const QString& racine, QHash<QString, QByteArray>& empreintes) {
    for (int d = 0; d < kDossiers; ++d) {
        const QString dossier = QStringLiteral("%1 Vacances").arg(2004 + d);
        QDir().mkpath(racine + '/' + dossier);
        for (int i = 0; i < kParDossier; ++i) {
            QImage image(1200, 900, QImage::Format_RGB32);
            image.fill(QColor::fromHsv((d * 97 + i * 23) % 360, 120, 200));
            QPainter peintre(&image);
            peintre.fillRect(100 + i * 20, 80 + d * 100, 400, 300, QColor::fromHsv((i * 41) % 360, 200, 120));
            peintre.end();
            const QString rel =
                dossier + QStringLiteral("/2004-06-%1-Plage.jpg").arg(i, 3, 10, QLatin1Char('0'));
            ASSERT_TRUE(image.save(racine + '/' + rel, "JPEG", 90));
            empreintes.insert(rel,
                              QCryptographicHash::hash(lire(racine + '/' + rel), QCryptographicHash::Sha256));
        }
    }
}

} // namespace

TEST(CrashAlbum, KilledAtTenPointsNothingIsHalfWrittenAndTheAlbumMadeAgainIsWhole) {
    DossierTest d;
    const QString racine = d.dossier("Photos");
    const QString album = d.chemin("Album");
    const QString programme = d.dossier("programme");
    QHash<QString, QByteArray> originaux;
    photos(racine, originaux);
    const QStringList args{racine, album, programme};

    // The album made without a kill.
    ASSERT_EQ(lancer(args), 0);
    QStringList temporaires;
    const Arbre reference = arbre(album, &temporaires);
    ASSERT_TRUE(temporaires.isEmpty()) << temporaires.join(", ").toStdString();
    ASSERT_GT(reference.size(), kDossiers * kParDossier * 2);

    int tues = 0;
    int comparees = 0;
    QStringList constats;
    for (int point = 0; point < kPoints; ++point) {
        SCOPED_TRACE("point " + std::to_string(point));
        QDir(album).removeRecursively();
        const int fin = lancer(args, (point + 1) * kDossiers * kParDossier / kPoints);
        ASSERT_GE(fin, 0);
        tues += fin;
        const Arbre tue = arbre(album);
        for (auto it = tue.cbegin(); it != tue.cend(); ++it) {
            ++comparees;
            if (!entier(it.key(), it.value(), reference)) {
                constats << QStringLiteral("point %1 : %2 coupé (%3 octets)")
                                .arg(point)
                                .arg(it.key())
                                .arg(it.value().size());
                ADD_FAILURE() << it.key().toStdString() << " is cut: " << it.value().size() << " bytes";
            }
        }

        // Made again: what the killed run left goes, and the album is the one made without a kill.
        ASSERT_EQ(lancer(args), 0);
        temporaires.clear();
        const Arbre refait = arbre(album, &temporaires);
        EXPECT_TRUE(temporaires.isEmpty()) << temporaires.join(", ").toStdString();
        if (!temporaires.isEmpty())
            constats << QStringLiteral("point %1 : restes %2").arg(point).arg(temporaires.join(", "));
        EXPECT_EQ(QStringList(refait.keys()).size(), reference.size());
        for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
            ++comparees;
            if (refait.value(it.key()) != it.value()) {
                constats << QStringLiteral("point %1 : %2 différent").arg(point).arg(it.key());
                ADD_FAILURE() << it.key().toStdString() << " differs from the album made without a kill";
            }
        }
    }
    for (auto it = originaux.cbegin(); it != originaux.cend(); ++it) {
        EXPECT_EQ(QCryptographicHash::hash(lire(racine + '/' + it.key()), QCryptographicHash::Sha256),
                  it.value())
            << it.key().toStdString();
        ++comparees;
    }
    EXPECT_GE(tues, kPoints - 1) << "the album ended before its points";
    std::printf(
        "album: %d points killed of %d, %d files compared (%lld photos by SHA-256), %lld findings%s%s\n",
        tues, kPoints, comparees, static_cast<long long>(originaux.size()),
        static_cast<long long>(constats.size()), constats.isEmpty() ? "" : ": ",
        qPrintable(constats.join(QStringLiteral("; "))));
}
