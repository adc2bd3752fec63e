// Every camera file of the corpus written back unchanged, as the program writes photos and as the
// metadata bench's round trip does: exiftool reads the same values in the copy, the bytes of every
// preview and thumbnail included, and finds no warning the source did not have.
#include "OutilsCorpus.h"
#include "VerificationExifTool.h"

#include <ExifAvecNote.h>
#include <FichierJpeg.h>

#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Where a block stands in the segment: it may move, its bytes are compared instead.
bool estUnePlace(const QString& cle) {
    static const QSet<QString> places{"ThumbnailOffset", "PreviewImageStart", "JpgFromRawStart",
                                      "OtherImageStart", "StripOffsets"};
    return places.contains(cle.section(QLatin1Char(':'), -1));
}

// What belongs to the file and to exiftool itself, not to the photo's metadata. exiftool's warnings
// are compared on their own, as a set.
bool horsMetadonnees(const QString& cle) {
    return cle == QLatin1String("SourceFile") || cle.startsWith(QLatin1String("System:")) ||
           cle.startsWith(QLatin1String("File:")) || cle.startsWith(QLatin1String("ExifTool:"));
}

} // namespace

TEST(ReecritureCorpus, EveryValueAndPreviewOfTheCorpusSurvivesARewrite) {
    if (!OutilsCorpus::exifToolPresent())
        GTEST_SKIP() << "exiftool is not installed";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QStringList chemins;
    QMap<QString, QString> sourceDe;
    for (const QString& nom : OutilsCorpus::noms()) {
        const QString source = OutilsCorpus::chemin(nom);
        const QString copie = dossier.filePath(nom);
        QString erreur;
        if (!reecrireExif(source, copie, &erreur)) {
            // Only a file without image data is refused (and never written).
            FichierJpeg photo;
            EXPECT_TRUE(!photo.lire(source) || !photo.aDesDonneesImage())
                << qPrintable(nom) << ": " << qPrintable(erreur);
            continue;
        }
        chemins << source << copie;
        sourceDe.insert(copie, source);
    }
    ASSERT_GT(sourceDe.size(), 30);

    const QMap<QString, QJsonObject> valeurs = OutilsCorpus::exifToolParChemin(chemins);
    for (auto it = sourceDe.constBegin(); it != sourceDe.constEnd(); ++it) {
        const QJsonObject avant = valeurs.value(it.value());
        const QJsonObject apres = valeurs.value(it.key());
        ASSERT_FALSE(avant.isEmpty()) << qPrintable(it.value());
        ASSERT_FALSE(apres.isEmpty()) << qPrintable(it.key());
        QStringList cles = avant.keys() + apres.keys();
        cles.removeDuplicates();
        for (const QString& cle : cles) {
            if (horsMetadonnees(cle) || estUnePlace(cle))
                continue;
            EXPECT_EQ(avant.value(cle), apres.value(cle))
                << qPrintable(it.key().section(QLatin1Char('/'), -1)) << " " << qPrintable(cle) << ": "
                << qPrintable(avant.value(cle).toVariant().toString().left(60)) << " => "
                << qPrintable(apres.value(cle).toVariant().toString().left(60));
        }
    }
    EXPECT_EQ(VerificationExifTool::avertissementsNouveaux(sourceDe), QStringList());
}
