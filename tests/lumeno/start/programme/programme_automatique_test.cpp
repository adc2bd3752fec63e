// The real program run unattended (LUMENO_AUTOMATIQUE set, as the end-to-end tests of the update
// run it): its messages go to the error output and are answered, never shown in a box that nobody
// will close.
#include "DossierTest.h"

#include <QLockFile>
#include <QProcess>

#include <gtest/gtest.h>

TEST(ProgrammeAutomatique, AStartThatEndsOnAMessageSaysItAndEnds) {
    DossierTest d;
    const QString programme = d.dossier("programme");
    // An update is running: its request marker is there and LumenoMaj (this test) holds its lock.
    d.fichier("programme/LumenoLog1.tmp", "V6.0\r\n");
    QLockFile verrou(programme + "/LumenoMaj.verrou");
    ASSERT_TRUE(verrou.tryLock(0));

    QProcess lumeno;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", d.dossier("home"));
    env.insert("XDG_CONFIG_HOME", d.dossier("home/.config"));
    env.insert("LUMENO_AUTOMATIQUE", "1");
    lumeno.setProcessEnvironment(env);
    lumeno.setWorkingDirectory(programme);
    lumeno.start(QStringLiteral(LUMENO_PROGRAMME), {});
    ASSERT_TRUE(lumeno.waitForStarted(5000));
    const bool fini = lumeno.waitForFinished(20000);
    if (!fini) {
        lumeno.kill();
        lumeno.waitForFinished(2000);
    }
    const QString erreurs = QString::fromUtf8(lumeno.readAllStandardError());
    EXPECT_TRUE(fini) << "the program waits on a box:\n" << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains("Lumeno message « Lumeno » : Une mise à jour de Lumeno est en cours"))
        << erreurs.toStdString();
    EXPECT_EQ(lumeno.exitStatus(), QProcess::NormalExit);
}
