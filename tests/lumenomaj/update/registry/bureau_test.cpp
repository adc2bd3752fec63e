#include "DeclarationsBureau.h"
#include "DossierTest.h"
#include "OutilsBureau.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

TEST(LumenomajBureau, ExecArgumentsAreQuotedAndEscaped) {
    EXPECT_EQ(DeclarationsBureau::argumentExec("/opt/Lumeno"), "\"/opt/Lumeno\"");
    EXPECT_EQ(DeclarationsBureau::argumentExec("/a b/\"q\"/$x/`c`/\\/100%"),
              "\"/a b/\\\"q\\\"/\\$x/\\`c\\`/\\\\/100%%\"");
}

TEST(LumenomajBureau, ShortcutIsALauncherOnTheDesktopMadeOnce) {
    DossierTest d;
    const QString prog = d.dossier("Mes Programmes/Lumeno $1");
    EXPECT_EQ(DeclarationsBureau::creerRaccourci(prog, d.chemin("Bureau absent")),
              "ERREUR en déclaration Raccourci. Il n'y a pas de dossier Bureau (" +
                  d.chemin("Bureau absent") + ") : le raccourci n'est pas créé.");
    EXPECT_FALSE(QDir(d.chemin("Bureau absent")).exists());
    const QString bureau = d.dossier("Bureau");
    EXPECT_EQ(DeclarationsBureau::creerRaccourci(prog, bureau), "Création d'un raccourci dans " + bureau);
    const QString lanceur = bureau + "/Lumeno.desktop";
    ASSERT_TRUE(QFile::exists(lanceur));
    EXPECT_TRUE(QFile::permissions(lanceur) & QFileDevice::ExeOwner);
    QFile f(lanceur);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texte = f.readAll();
    EXPECT_TRUE(texte.contains("Path=" + prog.toUtf8() + "\n"));
    EXPECT_TRUE(texte.contains("Comment=Recherche de Photos\n"));
    // The launcher shows the icon that the installation lays out in the program folder.
    EXPECT_TRUE(texte.contains("Icon=" + prog.toUtf8() + "/share/icons/hicolor/scalable/apps/lumeno.svg\n"));
    if (outilPresent("desktop-file-validate")) {
        EXPECT_EQ(refusDesktopFileValidate(lanceur), QString());
    }
    EXPECT_EQ(DeclarationsBureau::creerRaccourci(prog, bureau),
              "Un raccourci est déjà installé sur le bureau personnel dans " + bureau);
}

namespace {

// A desktop program's answer, run with the test's folders as the user's and the system's.
QString bureauRepond(const QString& programme, const QStringList& arguments, const DossierTest& d) {
    QProcess p;
    QProcessEnvironment env;
    env.insert("PATH", "/usr/bin:/bin");
    env.insert("HOME", d.chemin("home"));
    env.insert("XDG_CONFIG_HOME", d.chemin("config"));
    env.insert("XDG_CONFIG_DIRS", d.chemin("aucun"));
    env.insert("XDG_DATA_HOME", d.chemin("donnees"));
    env.insert("XDG_DATA_DIRS", d.chemin("systeme"));
    p.setProcessEnvironment(env);
    p.start(programme, arguments);
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The "Open with" entry goes after the JPEG viewers the desktop already has: neither GIO (which
// takes the first added association as the default when none is set) nor xdg-mime makes Lumeno the
// default viewer, and Lumeno is still offered.
TEST(LumenomajBureau, TheJpegEntryGoesAfterTheViewersAlreadyThere) {
    DossierTest d;
    d.fichier("systeme/applications/visionneuse.desktop",
              "[Desktop Entry]\nType=Application\nName=Visionneuse\nExec=true %f\nMimeType=image/jpeg;\n");
    d.fichier("systeme/applications/mimeinfo.cache", "[MIME Cache]\nimage/jpeg=visionneuse.desktop;\n");
    d.dossier("config");
    const QString prog = d.dossier("programme");
    // The desktop lists only the applications whose program is there.
    const QString lumeno = d.fichier("programme/Lumeno", "#!/bin/sh\n");
    QFile::setPermissions(lumeno, QFile::permissions(lumeno) | QFileDevice::ExeOwner);
    ASSERT_TRUE(DeclarationsBureau::declarerApplication(prog, d.chemin("donnees")).ok);
    const QStringList donnees{d.chemin("donnees"), d.chemin("systeme")};
    EXPECT_EQ(DeclarationsBureau::visionneusesJpeg(donnees), QStringList{"visionneuse.desktop"});
    ASSERT_TRUE(DeclarationsBureau::ajouterOuvrirAvec(d.chemin("config"), donnees).ok);
    QFile f(d.chemin("config/mimeapps.list"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "[Added Associations]\nimage/jpeg=visionneuse.desktop;lumeno.desktop;\n");
    if (outilPresent("gio")) {
        const QString gio = bureauRepond("gio", {"mime", "image/jpeg"}, d);
        EXPECT_TRUE(gio.section('\n', 0, 0).endsWith(": visionneuse.desktop")) << gio.toStdString();
        EXPECT_TRUE(gio.contains("\tlumeno.desktop")) << gio.toStdString();
    }
    if (outilPresent("xdg-mime")) {
        EXPECT_EQ(bureauRepond("xdg-mime", {"query", "default", "image/jpeg"}, d).trimmed(),
                  "visionneuse.desktop");
    }
}
