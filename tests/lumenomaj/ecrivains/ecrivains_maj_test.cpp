// Each writer of the utility run as on a full disk against a file that holds older bytes (the old
// file stays byte for byte, nothing is left beside it, the failure is said), and each reader of a
// file that may come from anywhere before a FIFO under its name (it returns at once, unread).
#include "Aiguillage.h"
#include "DeclarationsBureau.h"
#include "DisquePlein.h"
#include "DossierTest.h"
#include "FichierJpeg.h"
#include "LignesTexte.h"
#include "ListePhp.h"
#include "RegistreLumeno.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Two CRLF-ended lines of five comma fields. The second names the folder "Noel", which the
// PHP-list writer is asked to remove, so that writer has a change to make.
const QByteArray kListePhp = "1,2004,06,Vacances,Plage.jpg\r\n2,2005,01,Noel,Sapin.jpg\r\n";

// Returns an empty array when the test JPEG cannot be opened; the loop's check on ancien then
// stops that case instead of running it against an empty old file.
QByteArray photo() {
    QFile f(QStringLiteral(LUMENO_TESTDATA_DIR "/jpeg/canon-powershot-s330-mm.jpg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Ecrivain {
    const char* nom;
    QString fichier;
    QByteArray ancien;
    // Gets the test folder and the path of the file made from fichier, and uses whichever its
    // writer takes. The text it returns must contain "disque plein".
    std::function<QString(const QString& dossier, const QString& chemin)> ecrire; // the reason said
    QString copie = {}; // a copy of the old bytes laid beside it first (a backup the writer reads)
};

struct Lecteur {
    const char* nom;
    QString fichier;
    // Gets the folder and the FIFO's path, and must return false.
    std::function<bool(const QString& dossier, const QString& chemin)> lit;
};

} // namespace

TEST(EcrivainsMajDisquePlein, EveryWriterKeepsTheOldFileAndSaysWhy) {
    const Ecrivain ecrivains[] = {
        {"registre", "registre.txt", "[HKEY_CURRENT_USER\\Software]\n",
         [](const QString&, const QString& chemin) {
             RegistreLumeno r(chemin);
             // The old text must load first; the added 300-character value then leaves the save
             // more bytes to write than the old file holds.
             EXPECT_TRUE(r.charger());
             r.ecrireValeur(QStringLiteral("HKEY_CURRENT_USER\\Software\\Lumeno"), QStringLiteral("Dossier"),
                            {QStringLiteral("REG_SZ"), QString(300, QLatin1Char('x'))});
             QString erreur;
             EXPECT_FALSE(r.enregistrer(&erreur));
             return erreur;
         }},
        {"mimeapps.list", "mimeapps.list", "[Default Applications]\nimage/png=gimp.desktop\n",
         [](const QString& dossier, const QString&) {
             const DeclarationsBureau::Issue r = DeclarationsBureau::ajouterOuvrirAvec(dossier);
             EXPECT_FALSE(r.ok);
             return r.texte;
         }},
        {"déclaration de l'application", "applications/lumeno.desktop", "[Desktop Entry]\n",
         [](const QString& dossier, const QString&) {
             const DeclarationsBureau::Issue r = DeclarationsBureau::declarerApplication(dossier, dossier);
             EXPECT_FALSE(r.ok);
             return r.texte;
         }},
        {"liste PHP", ListePhp::kListe, kListePhp,
         [](const QString& dossier, const QString&) {
             const ListePhp::Resultat r = ListePhp::supprimerDossier(dossier, QStringLiteral("Noel"));
             EXPECT_FALSE(r.ok);
             return r.erreur;
         },
         ListePhp::kSauvegarde},
        {"marqueur de mise à jour", "LumenoLog1.tmp", "/source\r\n",
         [](const QString&, const QString& chemin) {
             QString erreur;
             // A single line of 200 slashes, longer than the old "/source" line.
             EXPECT_FALSE(LignesTexte::ecrire(chemin, {QString(200, QLatin1Char('/'))}, &erreur));
             return erreur;
         }},
        {"photo", "2004-06-Plage.jpg", photo(),
         [](const QString&, const QString& chemin) {
             FichierJpeg p;
             // The old JPEG is read first and written back to the same path, so the write replaces
             // the file it came from.
             EXPECT_TRUE(p.lire(chemin));
             QString erreur;
             EXPECT_FALSE(p.ecrire(chemin, &erreur));
             return erreur;
         }},
    };
    for (const Ecrivain& e : ecrivains) {
        SCOPED_TRACE(e.nom);
        DossierTest d;
        ASSERT_FALSE(e.ancien.isEmpty());
        // Writes the old bytes under the entry's relative name, such as
        // "applications/lumeno.desktop", and returns that path.
        const QString chemin = d.fichier(e.fichier, e.ancien);
        if (!e.copie.isEmpty())
            d.fichier(e.copie, e.ancien);
        QString raison;
        // The writer runs inside the closure so that ancienIntactSurDisquePlein runs it under its
        // full-disk conditions. It returns true when the old file held up.
        EXPECT_TRUE(ancienIntactSurDisquePlein(chemin, [&] { raison = e.ecrire(d.chemin(), chemin); }));
        EXPECT_TRUE(raison.contains(QStringLiteral("disque plein"))) << raison.toStdString();
    }
}

TEST(LecteursMajFifo, EveryReaderSkipsAFifoAtOnce) {
    const Lecteur lecteurs[] = {
        {"fichier de commande", "LumenoMaj.ini",
         [](const QString& dossier, const QString&) {
             // The command-file reader must leave at least one remark and must not choose a
             // command job.
             const Travail t = Aiguillage::choisir(dossier);
             EXPECT_FALSE(t.remarques.isEmpty());
             return t.genre == Travail::Genre::Commande;
         }},
        {"registre", "registre.txt",
         [](const QString&, const QString& c) { return RegistreLumeno(c).charger(); }},
        {"mimeapps.list", "mimeapps.list",
         [](const QString& dossier, const QString&) {
             return DeclarationsBureau::ajouterOuvrirAvec(dossier).ok;
         }},
        {"liste PHP", ListePhp::kListe,
         [](const QString& dossier, const QString&) { return ListePhp::sauvegarder(dossier).ok; }},
        {"photo", "2004-06-Plage.jpg",
         [](const QString&, const QString& c) { return FichierJpeg().lire(c); }},
    };
    for (const Lecteur& l : lecteurs) {
        SCOPED_TRACE(l.nom);
        DossierTest d;
        const QString chemin = d.chemin(l.fichier);
        // mkfifo returns 0 on success. No process writes to this FIFO, so a reader that opened it
        // for reading would wait for a writer.
        ASSERT_EQ(::mkfifo(QFile::encodeName(chemin).constData(), 0644), 0);
        QElapsedTimer montre;
        montre.start();
        EXPECT_FALSE(l.lit(d.chemin(), chemin));
        // 2000 ms is the bound on "at once".
        EXPECT_LT(montre.elapsed(), 2000);
        // The FIFO must still exist after the read; the reader did not remove it.
        EXPECT_TRUE(QFileInfo(chemin).exists());
    }
}
