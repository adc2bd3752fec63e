// The update as a user meets it, run by the real programs: an installed program folder holding an
// older version, a folder holding a newer one (the same build with other version texts), Lumeno
// asked for the update from that folder, and the programs left to restart each other headless.
#include "DossierTest.h"
#include "InstanceUnique.h"
#include "ServeurBoucle.h"
#include "TexteFichier.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <sqlite3.h>

namespace {

const QString kVersionLumeno = QStringLiteral(" Lumeno V5.2  - 27 juin 2005 ");
const QString kNouvelleVersionLumeno = QStringLiteral(" Lumeno V6.0  - 27 juin 2005 ");
const QString kVersionMaj = QStringLiteral("Version V5.5 - 30 mai 2010 pour Vista et Seven");
const QString kNouvelleVersionMaj = QStringLiteral("Version V6.0 - 30 mai 2010 pour Vista et Seven");

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray utf16(const QString& texte) {
    return QByteArray(reinterpret_cast<const char*>(texte.utf16()), texte.size() * 2);
}

// A copy of a program whose version text is replaced by another of the same length.
void copierAvecVersion(const QString& source, const QString& cible, const QString& ancienne,
                       const QString& nouvelle) {
    QByteArray octets = lire(source);
    ASSERT_FALSE(octets.isEmpty()) << source.toStdString();
    const QByteArray a = utf16(ancienne);
    ASSERT_TRUE(octets.contains(a)) << "version text not found in " << source.toStdString();
    octets.replace(a, utf16(nouvelle));
    QFile f(cible);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    QFile::setPermissions(cible, QFile::permissions(source));
}

void copier(const QString& source, const QString& cible) {
    ASSERT_TRUE(QFile::copy(source, cible)) << source.toStdString();
    QFile::setPermissions(cible, QFile::permissions(source) | QFileDevice::WriteOwner);
}

int lignesCatalogue(const QString& chemin) {
    sqlite3* base = nullptr;
    int lignes = -1;
    if (sqlite3_open_v2(chemin.toUtf8().constData(), &base, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* requete = nullptr;
        if (sqlite3_prepare_v2(base, "SELECT COUNT(*) FROM Table1", -1, &requete, nullptr) == SQLITE_OK &&
            sqlite3_step(requete) == SQLITE_ROW)
            lignes = sqlite3_column_int(requete, 0);
        sqlite3_finalize(requete);
    }
    sqlite3_close(base);
    return lignes;
}

// The installed program folder, the newer version beside it, a photo folder and a home of its own.
struct Installation {
    DossierTest d;
    QString prog = d.dossier("programme");
    QString source = d.dossier("nouvelle");
    QString photos = d.dossier("Photos");
    QString config = d.dossier("config");
    QString temoin = d.chemin("arret.txt");
    QString bureau = d.dossier("home/Desktop");
    QHash<QString, QByteArray> empreintes; // the photos' sha256, which no update step may change

    Installation() {
        copier(LUMENO_PROGRAMME, P("Lumeno"));
        copier(LUMENOMAJ_PROGRAMME, P("LumenoMaj"));
        copier(LUMENO_MODELE_CATALOGUE, P("Lumeno2.mdb"));
        copierAvecVersion(LUMENO_PROGRAMME, S("Lumeno"), kVersionLumeno, kNouvelleVersionLumeno);
        copierAvecVersion(LUMENOMAJ_PROGRAMME, S("LumenoMaj"), kVersionMaj, kNouvelleVersionMaj);
        copier(LUMENO_MODELE_CATALOGUE, S("Lumeno2.mdb"));
        for (const char* nom : {"2004-06-00001-Plage.jpg", "2005-07-00002-Montagne.jpg"}) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            EXPECT_TRUE(image.save(photos + "/" + nom, "JPEG"));
            empreintes.insert(nom,
                              QCryptographicHash::hash(lire(photos + "/" + nom), QCryptographicHash::Sha256));
        }
        QProcess prep;
        prep.start("bash", {QStringLiteral(LUMENO_SOURCES) + "/scripts/demo-prepare", prog, photos});
        EXPECT_TRUE(prep.waitForFinished(20000));
        EXPECT_EQ(prep.exitCode(), 0) << prep.readAllStandardError().toStdString();
        // This installation has no catalogue to rebuild yet.
        QFile::remove(P("LumenoLog4.tmp"));
    }

    ~Installation() { fermerLumeno(); }

    QString P(const QString& nom) const { return prog + "/" + nom; }
    QString S(const QString& nom) const { return source + "/" + nom; }

    QProcessEnvironment environnement(int arret = -1, const QString& programme = "LumenoMaj") const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", d.chemin("home"));
        env.insert("XDG_CONFIG_HOME", config);
        env.insert("XDG_DATA_HOME", d.chemin("data"));
        env.insert("XDG_CACHE_HOME", d.chemin("cache"));
        env.insert("LUMENO_AUTOMATIQUE", "1");
        env.insert("LUMENOMAJ_AUTOMATIQUE", "1");
        env.insert("LUMENOMAJ_PAS_MAJ_MS", "20");
        if (arret >= 0 && programme == "LumenoMaj") {
            env.insert("LUMENOMAJ_ARRET_ETAPE", QString::number(arret));
            env.insert("LUMENOMAJ_ARRET_TEMOIN", temoin);
        } else if (arret >= 0) {
            env.insert("LUMENO_ARRET_DIFFERE", QString::number(arret));
            env.insert("LUMENO_ARRET_TEMOIN", temoin);
        }
        return env;
    }

    // Starts a program of the program folder there, as the other program would, and waits for it.
    int lancer(const QString& programme, const QProcessEnvironment& env) {
        QProcess p;
        p.setWorkingDirectory(prog);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(P(programme), {});
        // The test's own events (a web server) go on while the program runs.
        QDeadlineTimer limite(60000);
        while (p.state() != QProcess::NotRunning && !limite.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            p.waitForFinished(50);
        }
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
            return -1;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    }

    QStringList journal() const { return TexteFichier::lire(P("Lumeno.Log")).lignes; }

    bool termine() const {
        return !QFile::exists(P("LumenoLog1.tmp")) && !QFile::exists(P("LumenoLog4.tmp")) &&
               journal().contains("Fin de la mise à jour grâce au logiciel de Mise à jour : " +
                                  kNouvelleVersionMaj) &&
               lignesCatalogue(P("Lumeno1.mdb")) > 0 &&
               InstanceUnique::instanceEnCours(InstanceUnique::nomPour(prog), 200);
    }

    // What is still missing, for a failure message.
    std::string etat() const {
        QStringList e;
        for (const char* m : {"LumenoLog1.tmp", "LumenoLog2.tmp", "LumenoLog3.tmp", "LumenoLog4.tmp"})
            if (QFile::exists(P(m)))
                e << QString(m) + " présent";
        e << "catalogue : " + QString::number(lignesCatalogue(P("Lumeno1.mdb"))) + " lignes";
        e << (InstanceUnique::instanceEnCours(InstanceUnique::nomPour(prog), 200) ? "Lumeno en marche"
                                                                                  : "Lumeno arrêté");
        return (e.join(", ") + "\n" + journal().join("\n")).toStdString();
    }

    // Waits for the last start of Lumeno to have shown the log and rebuilt the catalogue.
    bool attendreFin(int ms = 120000) const {
        QDeadlineTimer limite(ms);
        while (!limite.hasExpired()) {
            if (termine())
                return true;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
            QThread::msleep(50);
        }
        return false;
    }

    bool attendreTemoin(int ms = 60000) const {
        QDeadlineTimer limite(ms);
        while (!limite.hasExpired()) {
            if (QFile::exists(temoin))
                return true;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
            QThread::msleep(50);
        }
        return false;
    }

    void fermerLumeno() {
        const QString nom = InstanceUnique::nomPour(prog);
        if (!InstanceUnique::instanceEnCours(nom, 200))
            return;
        InstanceUnique fermeture(nom);
        fermeture.prendreLaPlace(5000);
    }

    // The new programs in place with their modes, no marker left, no phase-1 log.
    void verifierInstallation() const {
        EXPECT_EQ(lire(P("Lumeno")), lire(S("Lumeno")));
        EXPECT_EQ(lire(P("LumenoMaj")), lire(S("LumenoMaj")));
        for (const char* programme : {"Lumeno", "LumenoMaj"})
            EXPECT_TRUE(QFile::permissions(P(programme)) & QFileDevice::ExeOwner) << programme;
        for (const char* reste : {"LumenoLog1.tmp", "LumenoLog2.tmp", "LumenoLog3.tmp", "LumenoLog4.tmp",
                                  "LumenoMajExe.tmp", "Lumeno1.Log"})
            EXPECT_FALSE(QFile::exists(P(reste))) << reste;
        EXPECT_EQ(lignesCatalogue(P("Lumeno1.mdb")), 2);
        // No temporary of either program's safe write, of the scan or of the update is left, in the
        // program folder, the screen saver's folder or the cache.
        const QRegularExpression temporaire(
            R"(^(\.lumeno-[a-z0-9]{6}\.tmp|\.lumenomaj-[a-z0-9]{8}\.tmp|Lumeno1\.mdb\.[A-Za-z0-9]{6}|)"
            R"(LumenoDates\.db\.[A-Za-z0-9]{6}|.*\.maj-copie|.*\.nouveau|Lumeno1\.mdb\.copie)$)");
        for (const QString& dossier : {prog, config + "/lumeno"})
            for (const QString& f : QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System))
                EXPECT_FALSE(temporaire.match(f).hasMatch())
                    << dossier.toStdString() << "/" << f.toStdString();
        EXPECT_TRUE(QDir(d.chemin("cache/lumeno"))
                        .entryList({"Lumeno-maj-*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)
                        .isEmpty());
        for (auto it = empreintes.cbegin(); it != empreintes.cend(); ++it)
            EXPECT_EQ(QCryptographicHash::hash(lire(photos + "/" + it.key()), QCryptographicHash::Sha256),
                      it.value())
                << it.key().toStdString();
        // The log tells the update's end, as the user is shown it.
        EXPECT_TRUE(journal().contains("Fin de la mise à jour grâce au logiciel de Mise à jour : " +
                                       kNouvelleVersionMaj))
            << journal().join("\n").toStdString();
    }
};

} // namespace

TEST(LumenomajCycle, LumenoAsksLumenoMajRunsBothPhasesAndLumenoShowsTheLog) {
    Installation inst;
    QProcessEnvironment env = inst.environnement();
    env.insert("LUMENO_ESSAI_MISE_A_JOUR", inst.source);
    // The first Lumeno quits by itself once it has started LumenoMaj.
    ASSERT_EQ(inst.lancer("Lumeno", env), 0);
    ASSERT_TRUE(inst.attendreFin()) << inst.etat();
    inst.fermerLumeno();
    inst.verifierInstallation();
    const QStringList log = inst.journal();
    const qsizetype debut =
        log.indexOf("Début de la mise à jour grâce au logiciel de Mise à jour : " + kVersionMaj);
    const qsizetype source = log.indexOf("La source est : " + inst.source);
    const qsizetype application = log.indexOf("Copie de " + inst.S("Lumeno") + " vers " + inst.P("Lumeno"));
    const qsizetype intermediaire =
        log.indexOf("Copie de " + inst.P("Lumeno.Log") + " vers " + inst.P("Lumeno1.Log") +
                    " et lancement de Lumeno en phase intermédiaire.");
    const qsizetype fin =
        log.indexOf("Fin de la mise à jour grâce au logiciel de Mise à jour : " + kNouvelleVersionMaj);
    EXPECT_GE(debut, 0);
    EXPECT_GT(source, debut);
    EXPECT_GT(application, source);
    EXPECT_GT(intermediaire, application);
    EXPECT_GT(fin, intermediaire);
    for (const QString& ligne : log)
        EXPECT_FALSE(ligne.startsWith("ERREUR")) << ligne.toStdString();
    EXPECT_TRUE(log.contains("Création d'un raccourci dans " + inst.bureau));
    EXPECT_TRUE(log.contains("Lumeno.exe était déclaré."));
    EXPECT_TRUE(log.contains("Lumeno est dans la Liste : Ouvrir avec Liste"));
    EXPECT_TRUE(QFile::exists(inst.d.chemin("data/applications/lumeno.desktop")));
    // Lumeno comes after the JPEG viewers the desktop already has.
    const QByteArray mimeapps = lire(inst.config + "/mimeapps.list");
    EXPECT_TRUE(mimeapps.contains("image/jpeg=") && mimeapps.contains("lumeno.desktop;\n"))
        << mimeapps.toStdString();
    EXPECT_TRUE(QFile::exists(inst.bureau + "/Lumeno.desktop"));
    // The screen saver was installed into the configuration folder.
    EXPECT_EQ(lire(inst.config + "/lumeno/Lumeno.scr"), lire(inst.S("Lumeno")));
}

// The web update: the archive served on the loopback holds the new version and its complements;
// phase 2 copies the complements from the unpacked folder and removes that folder and the archive.
TEST(LumenomajCycle, WebUpdateFetchesUnpacksAndCleansUp) {
    Installation inst;
    inst.d.fichier("nouvelle/Lumeno2.dfi", "Aide de la nouvelle version\r\n");
    inst.d.fichier("nouvelle/LisezMoi.htm", "<p>nouveau</p>");
    QProcess zip;
    zip.setWorkingDirectory(inst.source);
    zip.start("/usr/bin/python3", {"-c",
                                   "import os, sys, zipfile\n"
                                   "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                                   "    for n in sorted(os.listdir('.')):\n"
                                   "        z.write(n, 'Lumeno-6.0/' + n)\n",
                                   inst.d.chemin("Lumeno00.zip")});
    ASSERT_TRUE(zip.waitForFinished(30000));
    ASSERT_EQ(zip.exitCode(), 0);
    const QByteArray archive = lire(inst.d.chemin("Lumeno00.zip"));
    ServeurBoucle serveur("/Telechar/Lumeno00.zip", archive);
    serveur.ajouter("/Telechar/Lumeno00.zip.sha256",
                    QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex() +
                        "  Lumeno00.zip\n");
    ASSERT_TRUE(serveur.ecoute());
    // The request as Lumeno writes it from the web site of its settings (its own tests check that).
    inst.d.fichier("programme/LumenoLog1.tmp", QByteArray("Mise \xe0 jour via Web\r\n") +
                                                   serveur.adresse().toLatin1() + "/Telechar/\r\n");
    ASSERT_EQ(inst.lancer("LumenoMaj", inst.environnement()), 0) << inst.etat();
    ASSERT_TRUE(inst.attendreFin()) << inst.etat();
    inst.fermerLumeno();
    inst.verifierInstallation();
    EXPECT_EQ(lire(inst.P("Lumeno2.dfi")), "Aide de la nouvelle version\r\n");
    EXPECT_EQ(lire(inst.P("LisezMoi.htm")), "<p>nouveau</p>");
    EXPECT_FALSE(QFile::exists(inst.d.chemin("home/Downloads/Lumeno00.zip")));
    EXPECT_EQ(serveur.demandes, (QStringList{"GET /Telechar/Lumeno00.zip.sha256 HTTP/1.1",
                                             "GET /Telechar/Lumeno00.zip HTTP/1.1"}));
    EXPECT_TRUE(inst.journal().contains("L'archive " + inst.d.chemin("home/Downloads/Lumeno00.zip") +
                                        " correspond à sa somme de contrôle publiée (SHA-256)."))
        << inst.etat();
    EXPECT_EQ(QDir(inst.d.chemin("cache/lumeno")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_FALSE(QFile::exists(inst.P("LumenoLog5.tmp")));
    const QStringList log = inst.journal();
    EXPECT_TRUE(log.contains("Fin normale de destruction des fichiers temporaires.")) << inst.etat();
    for (const QString& ligne : log)
        EXPECT_FALSE(ligne.startsWith("ERREUR")) << ligne.toStdString();
}

// A marker that is a folder, beside the request: LumenoMaj stops the update once, with an error in
// the log, and the two programs never start each other again on it.
TEST(LumenomajCycle, AnOddMarkerEndsTheUpdateWithoutARelaunchLoop) {
    Installation inst;
    inst.d.fichier("programme/LumenoLog1.tmp", (inst.source + "\r\n").toUtf8());
    inst.d.dossier("programme/LumenoLog3.tmp");
    EXPECT_EQ(inst.lancer("LumenoMaj", inst.environnement()), 0);
    // Lumeno, started once, runs normally; nothing else is started for some seconds.
    QDeadlineTimer limite(20000);
    while (!limite.hasExpired() && !InstanceUnique::instanceEnCours(InstanceUnique::nomPour(inst.prog), 200))
        QThread::msleep(100);
    ASSERT_TRUE(InstanceUnique::instanceEnCours(InstanceUnique::nomPour(inst.prog), 200)) << inst.etat();
    QThread::msleep(4000);
    const QStringList log = inst.journal();
    EXPECT_EQ(log.filter("ERREUR : La mise à jour est arrêtée : " + inst.P("LumenoLog3.tmp")).size(), 1)
        << inst.etat();
    EXPECT_FALSE(QFile::exists(inst.P("LumenoLog1.tmp")));
    EXPECT_EQ(lire(inst.P("Lumeno")), lire(LUMENO_PROGRAMME)) << "nothing was installed";
    inst.fermerLumeno();
}

namespace {

struct Arret {
    const char* programme; // the program that stops dead
    int compte;            // after this step count of LumenoMaj, or this deferred action of Lumeno
    const char* nom;
    bool suiteLancee; // the step had already started the next program: nothing to start again
};

class ArretApresEtape : public ::testing::TestWithParam<Arret> {};

} // namespace

// A crash after any step leaves an installation that finishes the update at the user's next start of
// Lumeno (whichever program stopped): no program file is ever half written, the update is never
// reported as done before it is, and no temporary copy is left.
TEST_P(ArretApresEtape, LeavesAnInstallationThatFinishesTheUpdate) {
    const Arret arret = GetParam();
    Installation inst;
    const QByteArray ancienLumeno = lire(inst.P("Lumeno"));
    const QByteArray ancienMaj = lire(inst.P("LumenoMaj"));
    QProcessEnvironment env = inst.environnement(arret.compte, arret.programme);
    env.insert("LUMENO_ESSAI_MISE_A_JOUR", inst.source);
    // Stopping after Lumeno's hand-over (state 5) already stops the first Lumeno, once LumenoMaj runs.
    const int fin = inst.lancer("Lumeno", env);
    EXPECT_TRUE(fin == 0 || (QString(arret.programme) == "Lumeno" && arret.compte == 5 && fin == 3)) << fin;
    ASSERT_TRUE(inst.attendreTemoin()) << arret.programme << " never reached step " << arret.compte << "\n"
                                       << inst.etat();
    for (const char* programme : {"Lumeno", "LumenoMaj"}) {
        const QByteArray present = lire(inst.P(programme));
        EXPECT_TRUE(present == lire(inst.S(programme)) ||
                    present == (QString(programme) == "Lumeno" ? ancienLumeno : ancienMaj))
            << programme << " is neither the old nor the new version after step " << arret.compte;
    }
    if (!arret.suiteLancee) {
        // The user starts Lumeno, which takes the update up again where it stood.
        EXPECT_EQ(inst.lancer("Lumeno", inst.environnement()), 0);
    }
    ASSERT_TRUE(inst.attendreFin()) << inst.etat();
    inst.fermerLumeno();
    inst.verifierInstallation();
    std::printf("update: %s stopped dead after %s, the update finished by the next start, %lld photos "
                "compared by SHA-256\n",
                arret.programme, arret.nom, static_cast<long long>(inst.empreintes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cycle, ArretApresEtape,
    ::testing::Values(
        Arret{"LumenoMaj", 0, "00_fenetre", false}, Arret{"LumenoMaj", 1, "01_application", false},
        Arret{"LumenoMaj", 2, "02_veille", false}, Arret{"LumenoMaj", 3, "03_saut", false},
        Arret{"LumenoMaj", 6, "06_declaration", false}, Arret{"LumenoMaj", 8, "08_association", false},
        Arret{"LumenoMaj", 9, "09_saut", false}, Arret{"LumenoMaj", 11, "11_raccourci", false},
        Arret{"LumenoMaj", 12, "12_fin_phase1", true}, Arret{"LumenoMaj", 14, "14_source_phase2", false},
        Arret{"LumenoMaj", 15, "15_complements1", false}, Arret{"LumenoMaj", 17, "17_complements2", false},
        Arret{"LumenoMaj", 19, "19_nettoyage", false}, Arret{"LumenoMaj", 20, "20_fin_phase2", true},
        Arret{"Lumeno", 6, "lumeno_6_utilitaire", false}, Arret{"Lumeno", 7, "lumeno_7_temporaire", false},
        Arret{"Lumeno", 5, "lumeno_5_lancement", true}),
    [](const ::testing::TestParamInfo<Arret>& info) { return std::string(info.param.nom); });
