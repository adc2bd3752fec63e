// Runs the built LumenoMaj in a temporary program folder holding a stand-in Lumeno that notes the
// folder it was started in.
#include "DossierTest.h"
#include "LignesTexte.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct DossierProgramme {
    DossierTest dossier;

    DossierProgramme() {
        const QString lumeno = dossier.fichier("Lumeno", "#!/bin/sh\npwd > lance.txt\n");
        QFile::setPermissions(lumeno, QFile::permissions(lumeno) | QFileDevice::ExeOwner);
    }

    // Runs LumenoMaj there and waits for it to end.
    int lancerLumenoMaj(const QString& config = {}) {
        QProcess p;
        p.setWorkingDirectory(dossier.chemin());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        if (!config.isEmpty())
            env.insert("XDG_CONFIG_HOME", config);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(LUMENOMAJ_PROGRAMME), {});
        if (!p.waitForFinished(20000))
            return -1;
        return p.exitCode();
    }

    // Runs LumenoMaj there; true when it is still running (a window waiting for the user) after
    // a while. It is then closed.
    bool resteOuvert() {
        QProcess p;
        p.setWorkingDirectory(dossier.chemin());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(LUMENOMAJ_PROGRAMME), {});
        if (!p.waitForStarted(10000))
            return false;
        const bool fini = p.waitForFinished(1500);
        if (!fini) {
            p.kill();
            p.waitForFinished(5000);
        }
        return !fini;
    }

    // The folder the stand-in Lumeno was started in, once it has written it.
    QString lumenoLanceDans() {
        const QString note = dossier.chemin("lance.txt");
        QDeadlineTimer limite(10000);
        while (!limite.hasExpired()) {
            const LignesTexte::Lecture lecture = LignesTexte::lire(note);
            if (lecture.ok && !lecture.lignes.isEmpty())
                return lecture.lignes.first();
            QThread::msleep(20);
        }
        return {};
    }

    QStringList journal() { return LignesTexte::lire(dossier.chemin("Lumeno.Log")).lignes; }
};

} // namespace

TEST(LumenomajHandoffProgramme, WithoutCommandItStartsLumenoInTheProgramFolder) {
    DossierProgramme programme;
    ASSERT_EQ(programme.lancerLumenoMaj(), 0);
    EXPECT_EQ(programme.lumenoLanceDans(), programme.dossier.chemin());
    EXPECT_FALSE(QFile::exists(programme.dossier.chemin("Lumeno.Log")));
}

// A save killed in the middle left its temporary beside its file: the next start removes those of
// the program folder, of the screen saver's folder and of the configuration folder, and nothing else.
TEST(LumenomajHandoffProgramme, AStartRemovesTheTemporariesOfAKilledSave) {
    DossierProgramme programme;
    DossierTest& d = programme.dossier;
    const QStringList restes{d.fichier(".lumenomaj-ab12cd34.tmp", "moitié de journal"),
                             d.fichier("config/lumeno/.lumenomaj-0z9y8x7w.tmp", "moitié de registre"),
                             d.fichier("config/.lumenomaj-k2l3m4n5.tmp", "moitié de mimeapps.list")};
    const QStringList gardes{d.fichier(".lumeno-ab12cd.tmp", "celui de Lumeno"),
                             d.fichier("config/.lumenomaj-notes.txt", "à garder")};
    ASSERT_EQ(programme.lancerLumenoMaj(d.chemin("config")), 0);
    for (const QString& r : restes)
        EXPECT_FALSE(QFile::exists(r)) << r.toStdString();
    for (const QString& g : gardes)
        EXPECT_TRUE(QFile::exists(g)) << g.toStdString();
}

// A job with a window of its own (the metadata window, the PHP list utility) stays open for the
// user: LumenoMaj does not end and does not start Lumeno while it waits.
TEST(LumenomajHandoffProgramme, AnExifCommandOpensTheMetadataWindowAndWaits) {
    DossierProgramme programme;
    const QString photos = programme.dossier.dossier("photos") + "/";
    programme.dossier.fichier("LumenoMaj.ini", "Exif\r\nLecturePhoto\r\n" + photos.toUtf8() +
                                                   "\r\n2004-06-Mer.jpg\r\nAAAA-MM\r\n");
    EXPECT_TRUE(programme.resteOuvert());
    // The metadata job logs in a file of its own; the update log is left to the update phases.
    EXPECT_FALSE(QFile::exists(programme.dossier.chemin("Lumeno.Log")));
    EXPECT_EQ(LignesTexte::lire(programme.dossier.chemin("LumenoMaj-Exif.Log")).lignes.value(0),
              "Commande Exif : " + photos + "2004-06-Mer.jpg");
    EXPECT_FALSE(QFile::exists(programme.dossier.chemin("lance.txt")));
    EXPECT_TRUE(QFile::exists(programme.dossier.chemin("LumenoMaj.ini")));
}

TEST(LumenomajHandoffProgramme, APhpCommandIsDeletedAfterReading) {
    DossierProgramme programme;
    programme.dossier.fichier("LumenoMaj.ini", "MajPHP-/srv/photos\r\n");
    EXPECT_TRUE(programme.resteOuvert());
    EXPECT_FALSE(QFile::exists(programme.dossier.chemin("LumenoMaj.ini")));
    EXPECT_FALSE(QFile::exists(programme.dossier.chemin("Lumeno.Log")));
}
