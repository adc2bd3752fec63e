/*
 * Tests DeclarationsBureau: how a program path is quoted for an Exec line, and how the desktop
 * launcher is created once.
 */
#include "DeclarationsBureau.h"
#include "DossierTest.h"
#include "OutilsBureau.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(LumenomajBureau, ExecArgumentsAreQuotedAndEscaped) {
    EXPECT_EQ(DeclarationsBureau::argumentExec("/opt/Lumeno"), "\"/opt/Lumeno\"");
    // Traced: a double quote becomes \", $ becomes \$, a backtick becomes \`, a backslash becomes
    // \\, % becomes %%, and the whole is wrapped in double quotes.
    EXPECT_EQ(DeclarationsBureau::argumentExec("/a b/\"q\"/$x/`c`/\\/100%"),
              "\"/a b/\\\"q\\\"/\\$x/\\`c\\`/\\\\/100%%\"");
}

TEST(LumenomajBureau, ShortcutIsALauncherOnTheDesktopMadeOnce) {
    DossierTest d;
    // A folder name with a space and "$1", so the launcher's Path and Icon lines carry characters
    // that need care.
    const QString prog = d.dossier("Mes Programmes/Lumeno $1");
    // A missing desktop folder gives an error text and is not created.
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
    // Validation runs only where the tool is installed.
    if (outilPresent("desktop-file-validate")) {
        EXPECT_EQ(refusDesktopFileValidate(lanceur), QString());
    }
    // A second call finds the launcher and reports it instead of writing it again.
    EXPECT_EQ(DeclarationsBureau::creerRaccourci(prog, bureau),
              "Un raccourci est déjà installé sur le bureau personnel dans " + bureau);
}
