#include "CacheDates.h"
#include "Catalogue.h"
#include "CurseurCatalogue.h"
#include "DatePriseVue.h"
#include "Horloge.h"
#include "ListeDossier.h"
#include "RestesTemporaires.h"
#include "Scan.h"
#include "Sqlite.h"
#include "TraitementFichier.h"

#include "BoiteEnregistreuse.h"
#include "DossierTest.h"
#include "ImpressionQString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

// Today is fixed: the newest year a photo can carry is 2027.
class DateAppareilTest : public ::testing::Test {
protected:
    void SetUp() override {
        Horloge::fixer([] { return QDateTime(QDate(2026, 12, 11), QTime(10, 0)); });
        programme = dossier.dossier("programme");
        racine = dossier.dossier("Photos");
        Catalogue::creer(programme + "/Lumeno2.mdb");
        reglages.racines[0] = {racine, true, true};
        reglages.ConfigCheck6 = true;
        reglages.ConfigCheck8 = true;
    }
    void TearDown() override { Horloge::fixer({}); }

    ResultatScan lancer() {
        ParametresScan p;
        p.dossierProgramme = programme;
        p.reglages = reglages;
        RetourMessages retour(messagesBas);
        Scan scan(p, retour);
        // Small slices, as a screen runs it, so that the progress is told.
        while (scan.etape(0)) {
        }
        return scan.resultat();
    }

    // name.type -> the row
    QMap<QString, ActPhoto> lignes() {
        Catalogue c(programme + "/Lumeno1.mdb");
        CurseurCatalogue curseur(c.base());
        curseur.ouvrirOrdreClef();
        QMap<QString, ActPhoto> l;
        ActPhoto a;
        for (; !curseur.eof(); curseur.suivant()) {
            EXPECT_TRUE(curseur.BddLit(a).ok());
            l.insert(a.Nom.trimmed() + "." + a.Type, a);
        }
        return l;
    }

    class RetourMessages : public RetourScan {
    public:
        explicit RetourMessages(QStringList& bas) : bas_(bas) {}
        void messageBas(const QString& t) override { bas_ << t; }

    private:
        QStringList& bas_;
    };

    DossierTest dossier;
    QString programme, racine;
    ReglagesLumeno reglages;
    QStringList messagesBas;
    BoiteEnregistreuse::Portee boites;
};

// A JPEG of a few bytes whose EXIF block holds the given dates (empty: left out).
QByteArray jpegAvecDates(const QByteArray& originale, const QByteArray& creation, bool intel = true) {
    auto mot = [intel](QByteArray& o, int v) {
        if (intel)
            o += char(v & 0xFF), o += char(v >> 8 & 0xFF);
        else
            o += char(v >> 8 & 0xFF), o += char(v & 0xFF);
    };
    auto longMot = [&](QByteArray& o, quint32 v) {
        if (intel)
            mot(o, int(v & 0xFFFF)), mot(o, int(v >> 16));
        else
            mot(o, int(v >> 16)), mot(o, int(v & 0xFFFF));
    };
    QList<QPair<int, QByteArray>> dates;
    if (!originale.isEmpty())
        dates.append({0x9003, originale + '\0'});
    if (!creation.isEmpty())
        dates.append({0x9004, creation + '\0'});
    QByteArray tiff = intel ? QByteArray("II") : QByteArray("MM");
    mot(tiff, 42);
    longMot(tiff, 8);
    // IFD0: one entry, the EXIF pointer.
    mot(tiff, 1);
    mot(tiff, 0x8769), mot(tiff, 4), longMot(tiff, 1), longMot(tiff, 8 + 2 + 12 + 4);
    longMot(tiff, 0);
    // The EXIF IFD, its values after it.
    const int debutIfd = int(tiff.size());
    quint32 valeurs = quint32(debutIfd + 2 + 12 * dates.size() + 4);
    mot(tiff, int(dates.size()));
    for (const auto& [tag, texte] : dates) {
        mot(tiff, tag), mot(tiff, 2), longMot(tiff, quint32(texte.size())), longMot(tiff, valeurs);
        valeurs += quint32(texte.size());
    }
    longMot(tiff, 0);
    for (const auto& d : dates)
        tiff += d.second;
    QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray j("\xFF\xD8", 2);
    // A JFIF segment first, as most cameras write.
    j += QByteArray("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    j += "\xFF\xE1";
    j += char((app1.size() + 2) >> 8), j += char((app1.size() + 2) & 0xFF);
    j += app1;
    j += QByteArray("\xFF\xDA\x00\x02\xFF\xD9", 6);
    return j;
}

struct CasNom {
    const char* nom;
    int code, annee, mois;
    const char* mots;
};

} // namespace

// The names phones and cameras give, and names that look like them but carry no real date.
TEST_F(DateAppareilTest, CameraAndPhoneNamesGiveCodeSixWithoutTheirPrefixAsWords) {
    const CasNom cas[] = {
        {"IMG_20230714_101112.jpg", 6, 2023, 7, "_"},
        {"PXL_20230714_101112345.jpg", 6, 2023, 7, "_"},
        {"VID_20230714_101112.mp4", 6, 2023, 7, "_"},
        {"Screenshot_20230714-101112.png", 6, 2023, 7, "_"},
        {"WhatsApp Image 2023-07-14 at 10.11.12.jpeg", 6, 2023, 7, "_"},
        {"IMG-20230714-WA0003.jpg", 6, 2023, 7, "_"},
        {"IMG_20230714_101112_Plage.jpg", 6, 2023, 7, "Plage-"},
        {"PANO_20191231_235959.jpg", 6, 2019, 12, "_"},
        // Already dated by the older rules, which keep their priority: code 5.
        {"20230714_101112.jpg", 5, 2023, 7, "_"},
        // Near misses: no month 13, a year of the future, a year alone, no 29 February in 2023.
        {"IMG_20231345_101112.jpg", 4, 0, 0, "Img-"},
        {"IMG_20290714_101112.jpg", 4, 0, 0, "Img-"},
        {"DSC_2023.JPG", 4, 0, 0, "Dsc-"},
        {"IMG_20230229_101112.jpg", 4, 0, 0, "Img-"},
        {"Plage 123456789.jpg", 4, 0, 0, "Plage-"},
        // A counter only (the date is in EXIF, and this one has none).
        {"DSC_0042.JPG", 4, 0, 0, "Dsc-"},
        {"IMG_1234.JPG", 4, 0, 0, "Img-"},
        {"P1010123.JPG", 4, 0, 0, "_"},
    };
    OptionsTraitement options;
    options.genres.video = true;
    options.AnneeMaxi = 2027;
    DossierParcouru d;
    d.chemin = racine;
    d.longueurRacine = longueurRacine(racine);
    for (const CasNom& c : cas) {
        dossier.fichier(QString("Photos/") + c.nom, "pas une photo");
        ContexteDossier contexte = preparerDossier(options, d);
        const std::optional<FichierTraite> f = traiterFichier(options, d, contexte, QString::fromUtf8(c.nom));
        ASSERT_TRUE(f.has_value()) << c.nom;
        EXPECT_EQ(f->ligne.Valide, c.code) << c.nom;
        EXPECT_EQ(f->ligne.Annee, c.annee) << c.nom;
        EXPECT_EQ(f->ligne.Mois, c.mois) << c.nom;
        EXPECT_EQ(f->ligne.Mots.toStdString(), std::string(c.mots)) << c.nom;
    }

    // With the option off, a camera name stays undated and keeps its words.
    options.dateAppareil = false;
    ContexteDossier contexte = preparerDossier(options, d);
    const auto f = traiterFichier(options, d, contexte, QStringLiteral("IMG_20230714_101112.jpg"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->ligne.Valide, 4);
    EXPECT_EQ(f->ligne.Mots.toStdString(), "Img-");
}

TEST_F(DateAppareilTest, TheExifReaderTakesTheOriginalDateThenTheCreationDate) {
    struct Cas {
        QByteArray octets;
        int annee, mois;
    };
    const Cas cas[] = {
        {jpegAvecDates("2021:03:04 05:06:07", "2020:01:01 00:00:00"), 2021, 3},
        {jpegAvecDates("2021:03:04 05:06:07", "", false), 2021, 3},
        {jpegAvecDates("", "2019:11:30 12:00:00"), 2019, 11},
        {jpegAvecDates("0000:00:00 00:00:00", "2019:11:30 12:00:00"), 2019, 11},
        {jpegAvecDates("    :  :     :  :  ", ""), 0, 0},
        {jpegAvecDates("2031:01:01 00:00:00", ""), 0, 0}, // after the newest year
        {jpegAvecDates("2021:13:04 05:06:07", ""), 0, 0},
        {jpegAvecDates("2021:03:04 05:06:07", "").left(40), 0, 0}, // cut inside the block
        {QByteArray("\xFF\xD8\xFF\xDA", 4), 0, 0},
        {QByteArray("pas un jpeg"), 0, 0},
    };
    for (const Cas& c : cas) {
        const DatePriseVue d = datePriseVueJpeg(c.octets, 2027);
        EXPECT_EQ(d.annee, c.annee) << c.octets.toHex().toStdString();
        EXPECT_EQ(d.mois, c.mois) << c.octets.toHex().toStdString();
    }
}

// Real camera files: each dated as exiftool reads its EXIF DateTimeOriginal (else CreateDate).
TEST_F(DateAppareilTest, CameraFilesAreDatedAsExiftoolReadsThem) {
    const QDir jpeg(QStringLiteral(LUMENO_TESTDATA_DIR "/jpeg"));
    const QStringList fichiers = jpeg.entryList({"*.jpg"}, QDir::Files, QDir::Name);
    ASSERT_GT(fichiers.size(), 20);
    for (const QString& nom : fichiers)
        ASSERT_TRUE(QFile::copy(jpeg.filePath(nom), racine + "/" + nom));

    const ResultatScan r = lancer();
    ASSERT_EQ(r.fin, FinScan::Terminee) << r.erreur.toStdString();
    const QMap<QString, ActPhoto> l = lignes();
    int dates = 0;
    for (const QString& nom : fichiers) {
        QFile json(jpeg.filePath("oracle/" + nom + ".json"));
        ASSERT_TRUE(json.open(QIODevice::ReadOnly)) << nom.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(json.readAll()).array().at(0).toObject();
        QString date = o.value("ExifIFD:DateTimeOriginal").toString();
        if (date.isEmpty())
            date = o.value("ExifIFD:CreateDate").toString();
        ASSERT_TRUE(l.contains(nom)) << nom.toStdString();
        const ActPhoto& a = l[nom];
        if (date.size() >= 7 && date.left(4).toInt() > 1799) {
            ++dates;
            EXPECT_EQ(a.Valide, 6) << nom.toStdString();
            EXPECT_EQ(a.Annee, date.left(4).toInt()) << nom.toStdString();
            EXPECT_EQ(a.Mois, date.mid(5, 2).toInt()) << nom.toStdString();
        } else {
            EXPECT_EQ(a.Valide, 4) << nom.toStdString();
            EXPECT_EQ(a.Annee, 0) << nom.toStdString();
        }
    }
    EXPECT_GT(dates, 20);
    EXPECT_EQ(r.datesLuesDesPhotos, fichiers.size());
    EXPECT_TRUE(messagesBas.filter("Lecture des dates des photos : ").size() > 0)
        << messagesBas.join('\n').toStdString();
}

// The second scan opens no photo, whatever the order and the letters of their names; a changed
// photo is read again.
TEST_F(DateAppareilTest, TheDateCacheSparesTheSecondScan) {
    // Byte order is not the listing's order here ("dsc" after "Plage" in bytes, before it in a
    // listing that ignores case), and one name is not ASCII.
    const QString a = dossier.fichier("Photos/DSC_0001.JPG", jpegAvecDates("2018:05:06 07:08:09", ""));
    dossier.fichier("Photos/dsc_0002.JPG", jpegAvecDates("2017:02:03 04:05:06", ""));
    dossier.fichier("Photos/Été_0003.JPG", jpegAvecDates("2015:08:01 10:00:00", ""));
    dossier.fichier("Photos/Plage_0005.JPG", jpegAvecDates("2014:09:01 10:00:00", ""));
    dossier.fichier("Photos/Noël/DSC_0004.JPG", "sans date");

    ResultatScan r = lancer();
    ASSERT_EQ(r.fin, FinScan::Terminee);
    EXPECT_EQ(r.datesLuesDesPhotos, 5);
    ASSERT_TRUE(QFile::exists(CacheDates::chemin(programme)));
    EXPECT_EQ(CacheDates::lire(programme).taille(), 5);

    r = lancer();
    EXPECT_EQ(r.datesLuesDesPhotos, 0);
    QMap<QString, ActPhoto> l = lignes();
    EXPECT_EQ(l["DSC_0001.JPG"].Annee, 2018);
    EXPECT_EQ(l["dsc_0002.JPG"].Annee, 2017);
    EXPECT_EQ(l["Été_0003.JPG"].Mois, 8);
    EXPECT_EQ(l["Plage_0005.JPG"].Annee, 2014);
    EXPECT_EQ(l["DSC_0004.JPG"].Valide, 4);

    // The same size, a new time: read again, the others still from the cache.
    {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jpegAvecDates("2016:05:06 07:08:09", ""));
    }
    utimbuf temps{1000000000, 1000000000};
    ASSERT_EQ(::utime(QFile::encodeName(a).constData(), &temps), 0);
    r = lancer();
    EXPECT_EQ(r.datesLuesDesPhotos, 1);
    EXPECT_EQ(lignes()["DSC_0001.JPG"].Annee, 2016);
    EXPECT_EQ(lancer().datesLuesDesPhotos, 0);

    // A photo gone: the cache forgets it.
    ASSERT_TRUE(QFile::remove(a));
    ASSERT_EQ(lancer().fin, FinScan::Terminee);
    EXPECT_EQ(CacheDates::lire(programme).taille(), 4);
}

// A phone keeps its photos in one folder: the first scan tells how far it is within it, whichever
// thread reads them, and ends on the whole count.
TEST_F(DateAppareilTest, OneFolderOfManyPhotosShowsTheProgressOfItsDates) {
    const int n = 1000;
    for (int i = 0; i < n; ++i)
        dossier.fichier(QString("Photos/Camera/IMG_%1.JPG").arg(i, 4, 10, QChar('0')),
                        jpegAvecDates("2021:03:04 05:06:07", ""));
    ASSERT_EQ(lancer().fin, FinScan::Terminee);
    const QStringList progression = messagesBas.filter("Lecture des dates des photos : ");
    ASSERT_FALSE(progression.isEmpty());
    EXPECT_EQ(progression.last(), QString("Lecture des dates des photos : %1 / %1").arg(n));
    EXPECT_NE(progression.first(), progression.last()) << progression.join('\n').toStdString();
}

// Cancelled while it reads the dates of such a folder, the scan stops there, whichever thread
// reads them, and keeps nothing.
TEST_F(DateAppareilTest, ACancelWhileReadingDatesStopsWithinTheFolder) {
    const int n = 3000;
    for (int i = 0; i < n; ++i)
        dossier.fichier(QString("Photos/Camera/IMG_%1.JPG").arg(i, 4, 10, QChar('0')),
                        jpegAvecDates("2021:03:04 05:06:07", ""));
    class RetourAnnulant : public RetourScan {
    public:
        Scan* scan = nullptr;
        void messageBas(const QString& t) override {
            if (t.startsWith("Lecture des dates des photos : "))
                scan->annuler();
        }
    } retour;
    ParametresScan p;
    p.dossierProgramme = programme;
    p.reglages = reglages;
    Scan scan(p, retour);
    retour.scan = &scan;
    while (scan.etape(0)) {
    }
    EXPECT_EQ(scan.resultat().fin, FinScan::Annulee);
    EXPECT_LT(scan.resultat().datesLuesDesPhotos, n / 2);
    EXPECT_FALSE(QFile::exists(programme + "/Lumeno1.mdb"));
    EXPECT_FALSE(QFile::exists(CacheDates::chemin(programme)));
}

// The second scan takes the dates from the cache before it looks at the photos: one edited in place
// since still ends as a scan without the cache would leave it, whether it kept its date (a turned
// photo) or not, with nothing counted twice in the lists and the settings.
TEST_F(DateAppareilTest, APhotoEditedInPlaceEndsAsAScanWithoutTheCacheWouldLeaveIt) {
    // Enough photos for the looks to be shared, in several folders, with a music and a playlist.
    for (int d = 0; d < 3; ++d) {
        for (int i = 0; i < 300; ++i)
            dossier.fichier(
                QString("Photos/%1CANON/IMG_%2.JPG").arg(100 + d).arg(d * 1000 + i, 4, 10, QChar('0')),
                jpegAvecDates(QString("%1:%2:01 10:00:00")
                                  .arg(2010 + (d * 300 + i) % 12)
                                  .arg(1 + i % 12, 2, 10, QChar('0'))
                                  .toLatin1(),
                              ""));
    }
    dossier.fichier("Photos/Musique/Chanson.mp3", "x");
    dossier.fichier("Photos/Musique/Soiree.m3u", "x");
    const QString photo = racine + "/101CANON/IMG_1123.JPG";

    // What the scan leaves: every row, the counts, the settings and the lists.
    const auto etat = [this](const ResultatScan& r) {
        QStringList e;
        for (const ActPhoto& a : lignes())
            e << QStringList{a.Clef,
                             a.Nom,
                             a.Rep,
                             QString::number(a.Annee),
                             QString::number(a.Mois),
                             a.Type,
                             QString::number(a.Valide),
                             a.Rab,
                             QString::number(a.Tri),
                             a.Mots}
                     .join('|');
        e << QString("%1 %2 %3 %4 %5 %6 %7 %8")
                 .arg(r.fichiersAcceptes)
                 .arg(r.enregistrements)
                 .arg(r.AnneeMini)
                 .arg(r.AnneeMaxi)
                 .arg(r.nombreMusiques)
                 .arg(r.indexMots)
                 .arg(r.indexAnnees)
                 .arg(r.indexMois);
        for (const char* f : {"Lumeno1.txt", "Lumeno4.ini", "Lumeno7.ini"}) {
            QFile fichier(programme + "/" + f);
            EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << f;
            e << QString::fromUtf8(fichier.readAll());
        }
        return e;
    };

    struct Cas {
        const char* nom;
        QByteArray octets;
        int annee, mois;
    };
    const Cas cas[] = {
        {"turned in place, its date kept", jpegAvecDates("2011:02:01 10:00:00", "") + "tourne", 2011, 2},
        {"its date rewritten", jpegAvecDates("2003:09:01 10:00:00", ""), 2003, 9},
        {"its date taken away", jpegAvecDates("", ""), 0, 0},
    };
    ASSERT_EQ(lancer().fin, FinScan::Terminee);
    int photos = 900;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new photo too, read in the same scan.
        dossier.fichier(QString("Photos/102CANON/IMG_%1.JPG").arg(9000 + photos),
                        jpegAvecDates("2020:06:01 10:00:00", ""));
        ++photos;
        {
            QFile f(photo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.octets);
        }
        utimbuf temps{1000000000, 1000000000};
        ASSERT_EQ(::utime(QFile::encodeName(photo).constData(), &temps), 0);

        const ResultatScan r = lancer();
        ASSERT_EQ(r.fin, FinScan::Terminee);
        EXPECT_EQ(r.datesLuesDesPhotos, 2);
        const QStringList apres = etat(r);
        const ActPhoto a = lignes()["IMG_1123.JPG"];
        EXPECT_EQ(a.Annee, c.annee);
        EXPECT_EQ(a.Mois, c.mois);
        EXPECT_EQ(a.Valide, c.annee > 0 ? 6 : 4);
        EXPECT_EQ(lancer().datesLuesDesPhotos, 0); // the cache knows the photo as it is now

        ASSERT_TRUE(QFile::remove(CacheDates::chemin(programme)));
        const ResultatScan sansCache = lancer();
        EXPECT_EQ(sansCache.datesLuesDesPhotos, photos);
        EXPECT_EQ(apres, etat(sansCache));
    }
}

// Whatever became of the cache file, the scan reads every photo again, tells nothing and writes a
// good cache.
TEST_F(DateAppareilTest, ADamagedDateCacheIsRebuiltSilently) {
    dossier.fichier("Photos/DSC_0001.JPG", jpegAvecDates("2018:05:06 07:08:09", ""));
    dossier.fichier("Photos/DSC_0002.JPG", jpegAvecDates("2017:02:03 04:05:06", ""));
    dossier.fichier("Photos/DSC_0003.JPG", "sans date");

    const auto sql = [this](const char* requete) {
        SqliteDatabase base(CacheDates::chemin(programme), SqliteDatabase::Mode::ReadWriteCreate);
        base.execute(requete);
    };
    const auto remplacer = [this](const QByteArray& octets) {
        QFile f(CacheDates::chemin(programme));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    };
    struct Cas {
        const char* nom;
        std::function<void()> abimer;
    };
    const Cas cas[] = {
        {"garbage", [&] { remplacer(QByteArray(4096, 'z')); }},
        {"empty file", [&] { remplacer({}); }},
        {"older layout, a row per photo",
         [&] {
             ASSERT_TRUE(QFile::remove(CacheDates::chemin(programme)));
             sql("CREATE TABLE Dates (Dossier TEXT, Nom TEXT, Taille INTEGER, Modification INTEGER, "
                 "Annee INTEGER, Mois INTEGER, PRIMARY KEY (Dossier, Nom)) WITHOUT ROWID");
         }},
        {"a folder's value cut short",
         [&] { sql("UPDATE DatesDossiers SET Photos = substr(Photos, 1, 30)"); }},
        {"a name's length past the end", [&] { sql("UPDATE DatesDossiers SET Photos = x'FFFF41'"); }},
        {"a folder's value not bytes", [&] { sql("UPDATE DatesDossiers SET Photos = 12"); }},
    };
    ASSERT_EQ(lancer().fin, FinScan::Terminee);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.abimer();
        ResultatScan r = lancer();
        ASSERT_EQ(r.fin, FinScan::Terminee);
        EXPECT_TRUE(boites->messages.isEmpty());
        EXPECT_EQ(r.datesLuesDesPhotos, 3);
        EXPECT_EQ(lignes()["DSC_0002.JPG"].Annee, 2017);
        EXPECT_EQ(CacheDates::lire(programme).taille(), 3);
        EXPECT_EQ(lancer().datesLuesDesPhotos, 0);
    }
}

// Today's kinds through the scan, each under its family's option; case-exact as the older ones.
TEST_F(DateAppareilTest, TodaysKindsAreCataloguedUnderTheirOptions) {
    const QStringList photos{"a.JPEG", "b.jpeg", "c.Jpeg", "d.PNG",  "e.png", "f.Png",
                             "g.WEBP", "h.webp", "i.HEIC", "j.heic", "k.Heic"};
    const QStringList videos{"a.MP4",  "b.mp4",  "c.Mp4", "d.M4V", "e.m4v", "f.MKV", "g.mkv",
                             "h.WEBM", "i.webm", "j.3GP", "k.3gp", "l.MTS", "m.mts"};
    const QStringList musiques{"a.M4A", "b.m4a", "c.OGG", "d.ogg", "e.FLAC", "f.flac", "g.OPUS", "h.opus"};
    const QStringList jamais{"x.jPEG", "y.pNg", "z.hEIC", "w.mP4", "v.Flac"};
    for (const QString& n : photos)
        dossier.fichier("Photos/Photos/" + n, "x");
    for (const QString& n : videos)
        dossier.fichier("Photos/Videos/" + n, "x");
    for (const QString& n : musiques)
        dossier.fichier("Photos/Musiques/" + n, "x");
    for (const QString& n : jamais)
        dossier.fichier("Photos/Autres/" + n, "x");

    struct Cas {
        bool video, musique;
        qsizetype attendus;
    };
    for (const Cas& c :
         {Cas{false, true, photos.size() + musiques.size()}, Cas{true, false, photos.size() + videos.size()},
          Cas{true, true, photos.size() + videos.size() + musiques.size()}}) {
        reglages.ConfigCheck6 = c.video;
        reglages.ConfigCheck8 = c.musique;
        ASSERT_EQ(lancer().fin, FinScan::Terminee);
        const QMap<QString, ActPhoto> l = lignes();
        EXPECT_EQ(l.size(), c.attendus);
        for (const QString& n : photos)
            EXPECT_TRUE(l.contains(n)) << n.toStdString();
        for (const QString& n : videos)
            EXPECT_EQ(l.contains(n), c.video) << n.toStdString();
        for (const QString& n : musiques)
            EXPECT_EQ(l.contains(n), c.musique) << n.toStdString();
    }
    // Stored as read: the music list file has the new music too.
    const QString lumeno4 = QString::fromUtf8([&] {
        QFile f(programme + "/Lumeno4.ini");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }());
    EXPECT_TRUE(lumeno4.contains("Musiques/e.FLAC")) << lumeno4.toStdString();
}

// A name in Windows-1252 bytes is neither catalogued under a broken name nor lost: it is told.
TEST_F(DateAppareilTest, NamesThatAreNotUtf8AreListedEscaped) {
    dossier.fichier("Photos/Plage.jpg", "x");
    const QByteArray r = QFile::encodeName(racine);
    for (const QByteArray& nom : {QByteArray("/caf\xe9.jpg"), QByteArray("/No\xebl.JPG")}) {
        FILE* fichier = std::fopen((r + nom).constData(), "w");
        ASSERT_NE(fichier, nullptr);
        std::fclose(fichier);
    }
    ASSERT_EQ(::mkdir((r + "/Dossier-\xe9t\xe9").constData(), 0755), 0);

    const ResultatScan s = lancer();
    ASSERT_EQ(s.fin, FinScan::Terminee);
    EXPECT_EQ(lignes().keys(), QStringList{"Plage.jpg"});
    EXPECT_EQ(s.nomsIllisibles.size(), 3);
    EXPECT_TRUE(s.nomsIllisibles.contains(racine + "/caf\\xe9.jpg"))
        << s.nomsIllisibles.join(", ").toStdString();
    EXPECT_TRUE(s.nomsIllisibles.contains(racine + "/Dossier-\\xe9t\\xe9"))
        << s.nomsIllisibles.join(", ").toStdString();
    ASSERT_EQ(boites->messages.size(), 1);
    EXPECT_TRUE(boites->messages[0].texte.startsWith("3 noms illisibles : "))
        << boites->messages[0].texte.toStdString();
    EXPECT_TRUE(boites->messages[0].texte.contains(racine + "/caf\\xe9.jpg"));

    // The temporary folder's own clean-up reads names as UTF-8: these go by their bytes.
    ::unlink((r + "/caf\xe9.jpg").constData());
    ::unlink((r + "/No\xebl.JPG").constData());
    ::rmdir((r + "/Dossier-\xe9t\xe9").constData());
}

// A comment or a turned photo whose save was killed left its temporary in the photo's folder: the
// scan, which walks every folder, removes it, and leaves every other hidden name alone.
TEST_F(DateAppareilTest, TheScanRemovesTheTemporariesOfAKilledSave) {
    dossier.fichier("Photos/Plage.jpg", "x");
    const QStringList restes{dossier.fichier("Photos/.lumeno-ab12cd.tmp", "moitié de commentaire"),
                             dossier.fichier("Photos/2004/.lumeno-0z9y8x.tmp", "moitié de photo")};
    const QStringList gardes{dossier.fichier("Photos/.lumeno-notes.txt", "à garder"),
                             dossier.fichier("Photos/2004/.lumenomaj-ab12cd34.tmp", "pas à nous")};
    ASSERT_EQ(lancer().fin, FinScan::Terminee);
    EXPECT_EQ(lignes().keys(), QStringList{"Plage.jpg"});
    for (const QString& r : restes)
        EXPECT_FALSE(QFileInfo::exists(r)) << r.toStdString();
    for (const QString& g : gardes)
        EXPECT_TRUE(QFileInfo::exists(g)) << g.toStdString();
}

TEST(ListeDossierUtf8, ValidAndInvalidBytes) {
    EXPECT_TRUE(estUtf8("Plage.jpg"));
    EXPECT_TRUE(estUtf8("caf\xc3\xa9.jpg"));
    EXPECT_TRUE(estUtf8("\xe6\x97\xa5\xe6\x9c\xac.jpg"));
    EXPECT_FALSE(estUtf8("caf\xe9.jpg"));
    EXPECT_FALSE(estUtf8("\xc3"));
    EXPECT_FALSE(estUtf8("\xc0\xaf"));         // an overlong slash
    EXPECT_FALSE(estUtf8("\xed\xa0\x80.jpg")); // a lone surrogate
    EXPECT_EQ(nomEchappe("caf\xe9.jpg"), QStringLiteral("caf\\xe9.jpg"));
}

// A scan killed before its end leaves its temporary catalogue; the next start takes it away.
TEST(RestesTemporaires, OnlyTheScansFixedFormLeftoversGo) {
    DossierTest d;
    const QStringList restes{"Lumeno1.mdb.aB3xY9", "LumenoDates.db.Q1w2E3"};
    const QStringList gardes{"Lumeno1.mdb",         "Lumeno2.mdb",        "LumenoDates.db", "Lumeno1.mdb.old",
                             "Lumeno1.mdb.abcdefg", "Lumeno1.mdb.ab-def", "Lumeno1.txt"};
    for (const QString& n : restes + gardes)
        d.fichier(n, "x");
    // A folder of that form is not a leftover of ours.
    d.dossier("Lumeno1.mdb.Dossie");
    EXPECT_EQ(RestesTemporaires::enleverRestesScan(d.chemin()), 2);
    for (const QString& n : restes)
        EXPECT_FALSE(QFile::exists(d.chemin(n))) << n.toStdString();
    for (const QString& n : gardes)
        EXPECT_TRUE(QFile::exists(d.chemin(n))) << n.toStdString();
    EXPECT_TRUE(QFileInfo(d.chemin("Lumeno1.mdb.Dossie")).isDir());
}
