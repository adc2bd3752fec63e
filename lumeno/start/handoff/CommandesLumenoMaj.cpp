/*
 * Hands work to the separate LumenoMaj program. Each job writes its command lines to LumenoMaj.ini
 * in the program folder, then starts LumenoMaj, named with .exe on Windows, from that folder. The
 * three jobs are Exif, the PHP update and Regedit. Each one refuses names with control characters
 * and shows its own message box when writing or launching fails. doitQuitter tells the caller
 * whether Lumeno should quit after that result.
 */
#include "CommandesLumenoMaj.h"

#include "Boite.h"
#include "Lanceur.h"
#include "TexteFichier.h"

#include <utility>

namespace {

const QString kTitre = QStringLiteral("Lumeno");
const QString kExifAbsent = QStringLiteral("Le logiciel Exif IPTC LumenoMaj.exe n'est pas opérationnel.");
const QString kRebootAbsent = QStringLiteral("Le logiciel de reboot (LumenoMaj.exe) n'est pas opérationnel.");

QString programme() {
#ifdef Q_OS_WIN
    return QStringLiteral("LumenoMaj.exe");
#else
    return QStringLiteral("LumenoMaj");
#endif
}

// Adds a slash only when the folder has none: "C:/Lumeno" and "C:/Lumeno/" both give
// "C:/Lumeno/LumenoMaj.ini".
QString dansDossier(const QString& dossier, const QString& nom) {
    return dossier.endsWith(QLatin1Char('/')) ? dossier + nom : dossier + QLatin1Char('/') + nom;
}

QString fichierCommande(const QString& dossierProgramme) {
    return dansDossier(dossierProgramme, QStringLiteral("LumenoMaj.ini"));
}

QString extension(const QString& nomFichier) {
    const qsizetype point = nomFichier.lastIndexOf(QLatin1Char('.'));
    // A dot at index 0 does not count, so ".jpg" has no extension. With no dot lastIndexOf gives
    // -1, which also gives an empty string. "a.b.JPG" gives "JPG".
    return point > 0 ? nomFichier.mid(point + 1) : QString();
}

QString motMode(CommandesLumenoMaj::ModeExif mode) {
    switch (mode) {
    case CommandesLumenoMaj::ModeExif::LecturePhoto:
        return QStringLiteral("LecturePhoto");
    case CommandesLumenoMaj::ModeExif::DateExif:
        return QStringLiteral("DateExif");
    case CommandesLumenoMaj::ModeExif::EcrireDossier:
        break;
    }
    // Reached for EcrireDossier, and for any value outside the enum.
    return QStringLiteral("EcrireDossier");
}

using CommandesLumenoMaj::Resultat;

// Writes the command, then starts LumenoMaj; the messages are the caller's.
Resultat ecrireEtDemarrer(const QString& dossierProgramme, const QStringList& lignes, QString* erreur) {
    if (!TexteFichier::ecrire(fichierCommande(dossierProgramme), lignes, erreur))
        return Resultat::EchecEcriture;
    return CommandesLumenoMaj::demarrerLumenoMaj(dossierProgramme) ? Resultat::Lance
                                                                   : Resultat::EchecLancement;
}

} // namespace

namespace CommandesLumenoMaj {

bool estNomJpeg(const QString& nomFichier) {
    // Case is ignored: "PLAGE.JPEG" passes, while "plage.png" and "plage" do not.
    const QString ext = extension(nomFichier).toLower();
    return ext == QLatin1String("jpg") || ext == QLatin1String("jpeg");
}

// Returns five lines: "Exif", the mode word, the folder with one trailing slash, the file name,
// and the name format, which is "AAAA-MM" when none is given. For example, LecturePhoto, "/photos"
// and "a.jpg" give Exif, LecturePhoto, /photos/, a.jpg, AAAA-MM.
QStringList lignesExif(ModeExif mode, const QString& dossier, const QString& nomFichier,
                       const QString& formatNoms) {
    QString nom = nomFichier;
    const QString ext = extension(nomFichier);
    // EcrireDossier sends the base name only: "plage.jpg" becomes "plage", and "plage" stays
    // "plage".
    if (mode == ModeExif::EcrireDossier && !ext.isEmpty())
        nom.chop(ext.size() + 1);
    return {QStringLiteral("Exif"), motMode(mode),
            dossier.endsWith(QLatin1Char('/')) ? dossier : dossier + QLatin1Char('/'), nom,
            formatNoms.isEmpty() ? QStringLiteral("AAAA-MM") : formatNoms};
}

Resultat lancerExif(const QString& dossierProgramme, ModeExif mode, const QString& dossier,
                    const QString& nomFichier, const QString& formatNoms) {
    // Only EcrireDossier may run without a file name. An empty folder is refused with no message.
    if (mode != ModeExif::EcrireDossier && nomFichier.isEmpty())
        return Resultat::Refuse;
    if (dossier.isEmpty())
        return Resultat::Refuse;
    // A line break in a name would cut the command file's line in two: the job would run on
    // another folder. Refused here, naming what is wrong.
    for (const auto& [nom, genre] : {std::pair{dossier, QStringLiteral("nom de dossier")},
                                     std::pair{nomFichier, QStringLiteral("nom de fichier")}}) {
        if (TexteFichier::aUnControle(nom)) {
            Boite::information(kTitre, QStringLiteral("Le traitement est refusé : ") +
                                           TexteFichier::refusNom(nom, genre) +
                                           QStringLiteral(". Renommez-le d'abord."));
            return Resultat::Refuse;
        }
    }
    // Only reading a photo needs a JPEG; DateExif and EcrireDossier do not check the extension.
    if (mode == ModeExif::LecturePhoto && !estNomJpeg(nomFichier)) {
        Boite::information(kTitre,
                           QStringLiteral("La photo ") + nomFichier +
                               QStringLiteral(" n'est pas une photo JPEG : ses champs Exif et IPTC ne "
                                              "peuvent pas être lus."));
        return Resultat::Refuse;
    }
    QString erreur;
    const Resultat r =
        ecrireEtDemarrer(dossierProgramme, lignesExif(mode, dossier, nomFichier, formatNoms), &erreur);
    if (r == Resultat::EchecEcriture)
        Boite::information(QStringLiteral("Erreur"), QStringLiteral("Plantage à l'écriture du fichier ") +
                                                         fichierCommande(dossierProgramme) +
                                                         QStringLiteral(" : ") + erreur);
    else if (r == Resultat::EchecLancement)
        Boite::information(kTitre, kExifAbsent);
    return r;
}

Resultat lancerMajPhp(const QString& dossierProgramme, const QString& dossier) {
    if (TexteFichier::aUnControle(dossier)) {
        Boite::information(kTitre, QStringLiteral("Le traitement est refusé : ") +
                                       TexteFichier::refusNom(dossier, QStringLiteral("nom de dossier")) +
                                       QStringLiteral(". Renommez-le d'abord."));
        return Resultat::Refuse;
    }
    // The whole job is one line, "MajPHP-" followed by the folder. No error text is asked for, so
    // its write-failure message gives no reason.
    const Resultat r = ecrireEtDemarrer(dossierProgramme, {QStringLiteral("MajPHP-") + dossier}, nullptr);
    if (r == Resultat::EchecEcriture)
        Boite::information(QStringLiteral("Erreur"),
                           QStringLiteral("Plantage au lancement de la modification du fichier PHP My Base ! "
                                          "Pourquoi ?"));
    else if (r == Resultat::EchecLancement)
        Boite::information(kTitre, kRebootAbsent);
    return r;
}

Resultat lancerRegedit(const QString& dossierProgramme) {
    QString erreur;
    const Resultat r = ecrireEtDemarrer(dossierProgramme, {QStringLiteral("Regedit")}, &erreur);
    if (r == Resultat::EchecEcriture)
        Boite::information(QStringLiteral("Erreur"), QStringLiteral("Plantage à l'écriture du fichier ") +
                                                         fichierCommande(dossierProgramme) +
                                                         QStringLiteral(" : ") + erreur);
    else if (r == Resultat::EchecLancement)
        Boite::information(kTitre, kRebootAbsent);
    return r;
}

bool demarrerLumenoMaj(const QString& dossierProgramme) {
    // The program folder is both where the executable is looked for and the folder it starts in.
    return Lanceur::courant().demarrer(dansDossier(dossierProgramme, programme()), {}, dossierProgramme);
}

bool doitQuitter(Resultat resultat) {
    // True when LumenoMaj was started, or when the command was written but the launch failed. A
    // refused request or a failed write lets Lumeno go on.
    return resultat == Resultat::Lance || resultat == Resultat::EchecLancement;
}

} // namespace CommandesLumenoMaj
