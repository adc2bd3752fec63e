/*
 * Builds the French texts the scan shows: progress lines, and the titles and bodies of its message
 * boxes for errors and information. Each function returns a new QString; those with arguments
 * splice numbers, paths or error details into fixed text, and baseVide adds the shared Contact
 * sentence.
 */
#include "MessagesScan.h"

namespace MessagesScan {

namespace {
// The spaces at both ends let this sentence sit between two others without joining their words.
const QString Contact =
    QStringLiteral(" Si le problème persiste, merci de le signaler à l'éditeur du logiciel. ");
}

QString aucuneRacine() {
    return QStringLiteral("Il faut valider au moins la première de ces trois cases pour définir les photos à "
                          "utiliser dans la base de données.");
}

QString lecture() {
    return QStringLiteral(" Lecture de toutes les photos dans tous les dossiers.");
}

QString tri() {
    return QStringLiteral("Tri de la Base de Données.");
}

// With limite 5000 and nombre 5200 this gives " La limite de la taille de la BdD : 5000 est
// dépassée :5200".
QString limiteDepassee(int limite, int nombre) {
    return QStringLiteral(" La limite de la taille de la BdD : ") + QString::number(limite) +
           QStringLiteral(" est dépassée :") + QString::number(nombre);
}

QString sauvegarde() {
    return QStringLiteral("Sauvegegarde de la Configuration.");
}

QString classementMots() {
    return QStringLiteral(" Classement des mots trouvés dans les noms des photos.");
}

QString activation() {
    return QStringLiteral(" Activation de la nouvelle Configuration.");
}

// The first arg fills %1 and the second %2, so faits comes before total.
QString lectureDates(int faits, int total) {
    return QStringLiteral("Lecture des dates des photos : %1 / %2").arg(faits).arg(total);
}

QString titreNomsIllisibles() {
    return QStringLiteral("Information");
}

// At most ten paths are listed. For 12 paths the text starts "12 noms illisibles : ", lists the
// first ten joined by ", " and ends them with ", …". Any count below 2, zero included, takes the
// singular form.
QString nomsIllisibles(const QStringList& chemins) {
    constexpr int Montres = 10;
    const int n = int(chemins.size());
    QString t = QString::number(n) +
                (n > 1 ? QStringLiteral(" noms illisibles : ") : QStringLiteral(" nom illisible : "));
    t += QStringList(chemins.mid(0, Montres)).join(QStringLiteral(", "));
    if (n > Montres)
        t += QStringLiteral(", …");
    t += QStringLiteral(
        ". Ces noms ne sont pas en UTF-8 (ils viennent souvent d'un ancien disque ou d'une archive zip) et "
        "ne "
        "sont pas dans la base de données. Le menu « Renommer noms au format Html (format PHP et Unix) » les "
        "renomme, puis une nouvelle analyse les ajoute.");
    return t;
}

QString titreModeleAbsent() {
    return QStringLiteral("et oui c'est dur !");
}

QString modeleAbsent(const QString& dossierProgramme) {
    return QStringLiteral("L'installation de Lumeno est incomplète. Il manque le fichier Lumeno2.mdb dans le "
                          "répertoire courant ") +
           dossierProgramme +
           QStringLiteral(" Pour installer le logiciel, lancer le Setup.exe du répertoire x-Lumeno du CD ou "
                          "recopier le fichier demandé qui est dans le répertoire x-Lumeno également.");
}

QString titreBaseVide() {
    return QStringLiteral("Debug : Liste des mots vide avant tri");
}

// The space ending Contact keeps it apart from "Ou".
QString baseVide(const QString& dossier) {
    return QStringLiteral(" La Base de donnée est vide.") + Contact +
           QStringLiteral("Ou, le Dossier était vide : ") + dossier;
}

QString titreRenommage() {
    return QStringLiteral("Information");
}

// The count comes first, as a bare number, before the fixed sentence.
QString renommage(int nombreRenommes) {
    return QString::number(nombreRenommes) +
           QStringLiteral(" photo(s) sont renommé(es) et, la base de données a été mise à jour.");
}

QString titreRacineIndisponible() {
    return QStringLiteral("Dossier indisponible");
}

QString racineIndisponible(const QString& racine) {
    return QStringLiteral("Le dossier ") + racine +
           QStringLiteral(" n'est pas disponible. La base de données et la configuration précédentes sont "
                          "conservées.");
}

QString titreErreurEcriture() {
    return QStringLiteral("Erreur d'écriture");
}

// detail is shown in parentheses inside the sentence; the closing part says the previous database
// and configuration are kept.
QString erreurBase(const QString& detail) {
    return QStringLiteral("Erreur : la Base de Données n'a pas pu être écrite (") + detail +
           QStringLiteral("). La base de données et la configuration précédentes sont conservées.");
}

// The path is followed by detail in parentheses, then the same sentence about keeping the previous
// data as erreurBase.
QString erreurReglages(const QString& chemin, const QString& detail) {
    return QStringLiteral("Erreur : la configuration n'a pas pu être enregistrée dans ") + chemin +
           QStringLiteral(" (") + detail +
           QStringLiteral("). La base de données et la configuration précédentes sont conservées.");
}

// Unlike erreurBase and erreurReglages, this text says nothing about the previous data being kept.
QString erreurListe(const QString& chemin, const QString& detail) {
    return QStringLiteral("Erreur : le fichier ") + chemin + QStringLiteral(" n'a pas pu être écrit (") +
           detail + QStringLiteral(").");
}

} // namespace MessagesScan
