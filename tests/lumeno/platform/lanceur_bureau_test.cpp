#include "Environnement.h"
#include "LanceurBureau.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The desktop's opener replaced by a script on the PATH that ends with the given code, as xdg-open
// ends with 3 when no program is set for the document.
struct OuvreurFactice {
    explicit OuvreurFactice(int code)
        : chemin(dossier.path().toUtf8() + ":" + qgetenv("PATH")), path("PATH", chemin) {
        QFile script(dossier.filePath("xdg-open"));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/ouvert\"\nexit " +
                     QByteArray::number(code) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QTemporaryDir dossier;
    QByteArray chemin;
    Environnement path;
};

TEST(LanceurBureau, AFollowedOpeningSaysWhenNoProgramOpensTheDocument) {
    const struct {
        int code;
        bool echec;
        const char* raison;
    } cas[] = {{0, false, ""},
               {3, true, "aucun programme n'ouvre ce genre de document."},
               {4, true, "le programme qui l'ouvre a échoué (code 4)."}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        OuvreurFactice ouvreur(c.code);
        LanceurBureau lanceur;
        QString raison;
        bool echoue = false;
        ASSERT_TRUE(lanceur.ouvrirSuivi("/tmp/Statistiques_Photos.xlsx", [&](const QString& r) {
            echoue = true;
            raison = r;
        }));
        // The end of the opener is read on the event loop; a success says nothing.
        QDeadlineTimer limite(5000);
        while (!QFile::exists(ouvreur.dossier.filePath("ouvert")) && !limite.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(QFile::exists(ouvreur.dossier.filePath("ouvert")));
        // The script has run; its end reaches the event loop a moment later.
        QDeadlineTimer fin(c.echec ? 5000 : 500);
        while (!echoue && !fin.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(echoue, c.echec);
        EXPECT_EQ(raison, QString::fromUtf8(c.raison));
    }
}

TEST(LanceurBureau, NoOpenerOnThePathIsAFailureAtOnce) {
    QTemporaryDir vide;
    Environnement path("PATH", vide.path().toUtf8());
    LanceurBureau lanceur;
    EXPECT_FALSE(lanceur.ouvrirSuivi("/tmp/Statistiques_Photos.xlsx", {}));
}

} // namespace
