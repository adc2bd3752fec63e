// The music bar under a real window manager (Xvfb and openbox): an ambiance music's bar comes up
// minimised, whether the window was never shown or was shown before (after a video). Headless, Qt
// alone keeps the state it was asked for.
#include "DossierTest.h"
#include "FichiersMedia.h"
#include "ServeurX.h"

#include <QProcess>

#include <gtest/gtest.h>

TEST(BarreMusique, TheAmbianceBarComesMinimisedUnderAWindowManager) {
    ServeurX x(true);
    if (!x.pret())
        GTEST_SKIP() << "no Xvfb and openbox";
    DossierTest d;
    const QString musique = d.chemin("air.mp3");
    ASSERT_TRUE(FichiersMedia::son(musique, 5));
    for (const char* avant : {"jamais", "montree"}) {
        SCOPED_TRACE(avant);
        QProcess enfant;
        enfant.setProcessEnvironment(x.environnement());
        enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        enfant.start(QStringLiteral(LUMENO_BARRE_ENFANT), {musique, QString::fromLatin1(avant)});
        ASSERT_TRUE(enfant.waitForStarted(5000));
        const bool fini = enfant.waitForFinished(30000);
        if (!fini)
            enfant.kill();
        ASSERT_TRUE(fini);
        const QByteArray sortie = enfant.readAllStandardOutput();
        EXPECT_EQ(enfant.exitCode(), 0) << sortie.constData();
    }
}
