/*
 * Tests RegistreLumeno, a text file holding registry-style keys and typed values, and the
 * DeclarationRegistre and AssociationRegistre procedures that work on it. executer drives a
 * procedure as its timer would: depart, then tick while enCours, up to 50 ticks, keeping the code
 * and text handed to Sorties::retour. The codes seen are 1 for done or already done, 2 for a
 * command of another program left in place, and 3 for a store or file that cannot be read as text.
 * Each test reloads the store from disk to check what was really written.
 */
#include "DossierTest.h"
#include "OutilsBureau.h"
#include "ProceduresRegistre.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Returns "<absent>" when the file cannot be opened, so a missing file is told apart from an empty
// one.
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// A procedure run to its end, tick by tick, as its timer would.
struct Issue {
    int code = -1;
    QString texte;
    int ticks = 0;
};

// The 50-tick cap keeps a procedure that never ends from hanging the test; code stays -1 when
// retour is never called.
template <class P, class... A> Issue executer(RegistreLumeno& r, const QString& prog, A... a) {
    Issue issue;
    ProcedureRegistre::Sorties s;
    // Captures issue by reference; p lives only inside this function, so the callback never
    // outlives issue.
    s.retour = [&](int code, const QString& texte) {
        issue.code = code;
        issue.texte = texte;
    };
    P p(r, s, a...);
    p.depart(1, prog);
    while (p.enCours() && issue.ticks < 50) {
        p.tick();
        ++issue.ticks;
    }
    return issue;
}

const QString kCommande = "HKEY_CLASSES_ROOT\\Applications\\Lumeno.exe\\shell\\open\\command";
const QString kListe =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.jpg\\"
    "OpenWithList";

} // namespace

TEST(LumenomajRegistre, StoreKeepsKeysAndValuesAcrossAWrite) {
    DossierTest d;
    RegistreLumeno r(d.chemin("Registre.txt"));
    ASSERT_TRUE(r.charger());
    // Data with a line break, a backslash, '=', ':' and an accented letter, and a value name
    // holding '=', check that escaping survives a write and a reload.
    r.ecrireValeur("HKEY_CURRENT_USER\\A\\B", {}, {"REG_SZ", "ligne 1\nligne \\ 2 = : é"});
    r.ecrireValeur("HKEY_CURRENT_USER\\A\\B", "nom=deux", {"REG_EXPAND_SZ", "x"});
    r.creerCle("HKEY_CURRENT_USER\\A\\Vide");
    ASSERT_TRUE(r.enregistrer());
    RegistreLumeno relu(d.chemin("Registre.txt"));
    ASSERT_TRUE(relu.charger());
    // Only direct children are listed, including the key Vide, which holds no value and is kept
    // because it was created.
    EXPECT_EQ(relu.sousCles("HKEY_CURRENT_USER\\A"), (QStringList{"B", "Vide"}));
    RegistreLumeno::Valeur v;
    ASSERT_TRUE(relu.lireValeur("HKEY_CURRENT_USER\\A\\B", {}, &v));
    EXPECT_EQ(v.donnee, "ligne 1\nligne \\ 2 = : é");
    EXPECT_TRUE(relu.existe("HKEY_CURRENT_USER\\A"));
    // Deleting a key also removes its subkeys.
    relu.supprimerCle("HKEY_CURRENT_USER\\A");
    EXPECT_FALSE(relu.existe("HKEY_CURRENT_USER\\A\\B"));
}

TEST(LumenomajRegistre, ATruncatedStoreKeepsItsWholeValuesAndABinaryOneIsLeftAlone) {
    DossierTest d;
    // The last line is cut in the middle of its type, so only the whole value before it is kept.
    d.fichier("tronque.txt", "[HKEY_CURRENT_USER\\A]\n\"gardee\"=REG_SZ:oui\nautre=REG_S");
    RegistreLumeno t(d.chemin("tronque.txt"));
    ASSERT_TRUE(t.charger());
    EXPECT_EQ(t.valeurs("HKEY_CURRENT_USER\\A").size(), 1);

    // A file that is not text: charger fails and names the reason, enregistrer refuses to write,
    // and the bytes stay as they were.
    const QByteArray binaire("\x00\x01\xff\xfe registre", 14);
    d.fichier("binaire.txt", binaire);
    RegistreLumeno r(d.chemin("binaire.txt"));
    QString erreur;
    EXPECT_FALSE(r.charger(&erreur));
    EXPECT_TRUE(erreur.contains("n'est pas un fichier texte"));
    r.creerCle("HKEY_CURRENT_USER\\X");
    EXPECT_FALSE(r.enregistrer());
    EXPECT_EQ(contenu(d.chemin("binaire.txt")), binaire);
    // The declaration then reports the store instead of writing.
    const Issue i = executer<DeclarationRegistre>(r, d.chemin(), d.chemin("donnees"));
    EXPECT_EQ(i.code, 3);
    EXPECT_TRUE(i.texte.contains("binaire.txt"));
    EXPECT_EQ(contenu(d.chemin("binaire.txt")), binaire);
}

TEST(LumenomajRegistre, DeclarationCreatesTheFourKeysAndTheDesktopEntry) {
    DossierTest d;
    // A program folder holding a double quote, to check quoting in both the command and the Exec
    // line.
    const QString prog = d.dossier("Mes Programmes/Lu\"meno");
    RegistreLumeno r(d.chemin("Registre.txt"));
    Issue i = executer<DeclarationRegistre>(r, prog, d.chemin("donnees"));
    EXPECT_EQ(i.code, 1);
    EXPECT_EQ(i.texte, "Enregistrement application en mode Création.");
    RegistreLumeno relu(d.chemin("Registre.txt"));
    ASSERT_TRUE(relu.charger());
    EXPECT_EQ(relu.sousCles("HKEY_CLASSES_ROOT\\Applications\\Lumeno.exe"), QStringList{"shell"});
    RegistreLumeno::Valeur v;
    ASSERT_TRUE(relu.lireValeur(kCommande, {}, &v));
    EXPECT_EQ(v.donnee, "\"" + prog + "/Lumeno\" \"%1\"");
    const QString entree = d.chemin("donnees/applications/lumeno.desktop");
    const QByteArray texte = contenu(entree);
    EXPECT_TRUE(texte.contains("MimeType=image/jpeg;"));
    // Exec quoting turns the quote into \", and the desktop file's own string escaping then
    // doubles that backslash.
    const QString exec = QString(prog + "/Lumeno").replace("\"", "\\\\\"");
    EXPECT_TRUE(texte.contains("Exec=\"" + exec.toUtf8() + "\" %f")) << texte.toStdString();
    if (outilPresent("desktop-file-validate")) {
        EXPECT_EQ(refusDesktopFileValidate(entree), QString());
    }

    // Again: already declared, nothing changes.
    i = executer<DeclarationRegistre>(relu, prog, d.chemin("donnees"));
    EXPECT_EQ(i.code, 1);
    EXPECT_EQ(i.texte, "L'application était déjà enregistrée.");
}

TEST(LumenomajRegistre, ACommandOfAnotherProgramIsReportedAndKept) {
    DossierTest d;
    RegistreLumeno r(d.chemin("Registre.txt"));
    // A command already pointing to another program: code 2, the text is that command, the store
    // is unchanged and no desktop entry is written.
    r.ecrireValeur(kCommande, {}, {"REG_SZ", "/ailleurs/Lumeno \"%1\""});
    ASSERT_TRUE(r.enregistrer());
    const Issue i = executer<DeclarationRegistre>(r, d.chemin("prog"), d.chemin("donnees"));
    EXPECT_EQ(i.code, 2);
    EXPECT_EQ(i.texte, "/ailleurs/Lumeno \"%1\"");
    RegistreLumeno relu(d.chemin("Registre.txt"));
    ASSERT_TRUE(relu.charger());
    RegistreLumeno::Valeur v;
    ASSERT_TRUE(relu.lireValeur(kCommande, {}, &v));
    EXPECT_EQ(v.donnee, "/ailleurs/Lumeno \"%1\"");
    EXPECT_FALSE(QFile::exists(d.chemin("donnees/applications/lumeno.desktop")));
}

// Slots a to d of OpenWithList: Lumeno.exe takes the first empty one, changes nothing if it is
// already listed, and replaces c when all four are taken.
TEST(LumenomajRegistre, AssociationTakesAFreeSlotOrC) {
    struct Cas {
        const char* nom;
        QStringList avant; // a, b, c, d ("" for none)
        QStringList apres;
    };
    const QList<Cas> cas = {
        {"vide", {"", "", "", ""}, {"Lumeno.exe", "", "", ""}},
        {"déjà là", {"gimp.exe", "", "Lumeno.exe", ""}, {"gimp.exe", "", "Lumeno.exe", ""}},
        {"b libre", {"gimp.exe", "", "eog.exe", ""}, {"gimp.exe", "Lumeno.exe", "eog.exe", ""}},
        {"pleine", {"a.exe", "b.exe", "c.exe", "d.exe"}, {"a.exe", "b.exe", "Lumeno.exe", "d.exe"}},
    };
    for (const Cas& c : cas) {
        DossierTest d;
        RegistreLumeno r(d.chemin("Registre.txt"));
        const QStringList noms{"a", "b", "c", "d"};
        // Only non-empty entries are written, so "" stands for a value that does not exist.
        for (int k = 0; k < 4; ++k)
            if (!c.avant[k].isEmpty())
                r.ecrireValeur(kListe, noms[k], {"REG_SZ", c.avant[k]});
        ASSERT_TRUE(r.enregistrer());
        const Issue i = executer<AssociationRegistre>(r, d.chemin("prog"), d.chemin("config"));
        EXPECT_EQ(i.code, 1) << c.nom;
        RegistreLumeno relu(d.chemin("Registre.txt"));
        ASSERT_TRUE(relu.charger());
        for (int k = 0; k < 4; ++k) {
            RegistreLumeno::Valeur v;
            // The return is ignored: an absent value leaves v's donnee empty, which matches "".
            relu.lireValeur(kListe, noms[k], &v);
            EXPECT_EQ(v.donnee, c.apres[k]) << c.nom << " " << k;
        }
    }
}

// The "Open with" list gains Lumeno; the default viewer of JPEG photos stays what it was.
TEST(LumenomajRegistre, AssociationAddsToOpenWithAndNeverChangesTheDefault) {
    DossierTest d;
    const QByteArray avant = "[Default Applications]\nimage/jpeg=eog.desktop\n\n[Added Associations]\n"
                             "image/jpeg=gimp.desktop;\ntext/plain=gedit.desktop;\n";
    d.fichier("config/mimeapps.list", avant);
    // xdg-mime runs with the test's own config and data folders and a generic desktop, so only
    // this mimeapps.list decides the default.
    auto requeteDefaut = [&] {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", d.chemin("config"));
        env.insert("XDG_DATA_HOME", d.chemin("donnees"));
        env.insert("XDG_CURRENT_DESKTOP", "X-Generic");
        p.setProcessEnvironment(env);
        p.start("xdg-mime", {"query", "default", "image/jpeg"});
        p.waitForFinished(10000);
        return p.readAllStandardOutput();
    };
    // Without xdg-mime the default check is skipped.
    const QByteArray defautAvant = outilPresent("xdg-mime") ? requeteDefaut() : QByteArray();
    RegistreLumeno r(d.chemin("Registre.txt"));
    Issue i = executer<AssociationRegistre>(r, d.chemin("prog"), d.chemin("config"));
    EXPECT_EQ(i.code, 1);
    const QByteArray apres = contenu(d.chemin("config/mimeapps.list"));
    EXPECT_EQ(apres, "[Default Applications]\nimage/jpeg=eog.desktop\n\n[Added Associations]\n"
                     "image/jpeg=gimp.desktop;lumeno.desktop;\ntext/plain=gedit.desktop;\n");
    if (outilPresent("xdg-mime")) {
        EXPECT_EQ(requeteDefaut(), defautAvant);
    }
    // Twice: nothing added twice.
    i = executer<AssociationRegistre>(r, d.chemin("prog"), d.chemin("config"));
    EXPECT_EQ(contenu(d.chemin("config/mimeapps.list")), apres);
    // A binary mimeapps.list is left as it is and reported.
    d.fichier("binaire/mimeapps.list", QByteArray("\x00\x01", 2));
    // The folder given as configuration holds a binary mimeapps.list: code 3.
    i = executer<AssociationRegistre>(r, d.chemin("prog"), d.chemin("binaire"));
    EXPECT_EQ(i.code, 3);
    EXPECT_EQ(contenu(d.chemin("binaire/mimeapps.list")), QByteArray("\x00\x01", 2));
}
