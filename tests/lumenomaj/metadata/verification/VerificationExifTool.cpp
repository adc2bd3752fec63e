/*
 * Runs exiftool as a separate process to judge the files the program writes. avertissements parses
 * the validation warnings of each file. avertissementsNouveaux compares each written file's
 * warnings with those of its source. valeursMwg reads three values reconciled under the MWG rules
 * as JSON, and liste flattens a JSON value into texts. Each query is a single exiftool run over
 * every path given. Without exiftool, or with no path, the maps come back empty.
 */
#include "VerificationExifTool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

namespace VerificationExifTool {

namespace {

QByteArray lancer(const QStringList& arguments) {
    QProcess processus;
    processus.start(QStandardPaths::findExecutable(QStringLiteral("exiftool")), arguments);
    // Waits up to two minutes and returns whatever standard output is there by then. Standard
    // error is not read.
    processus.waitForFinished(120000);
    return processus.readAllStandardOutput();
}

} // namespace

bool present() {
    return !QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty();
}

QMap<QString, QStringList> avertissements(const QStringList& chemins) {
    QMap<QString, QStringList> resultat;
    if (!present() || chemins.isEmpty())
        return resultat;
    // One "======== path" line before the lines of each file ("-s -s": "Warning: text").
    const QString sortie = QString::fromUtf8(
        lancer(QStringList{QStringLiteral("-validate"), QStringLiteral("-warning"), QStringLiteral("-a"),
                           QStringLiteral("-s"), QStringLiteral("-s")} +
               chemins));
    // With a single path no header line is looked for, so its warnings go to that path from the
    // start. With several paths, any lines before the first header are dropped.
    QString courant = chemins.size() == 1 ? chemins.first() : QString();
    for (const QString& ligne : sortie.split(QLatin1Char('\n'))) {
        if (ligne.startsWith(QLatin1String("======== "))) {
            courant = ligne.mid(9);
            // Touching the entry records a file that has no warning as an empty list, so every
            // listed file gets a key.
            resultat[courant];
        } else if (ligne.startsWith(QLatin1String("Warning: ")) && !courant.isEmpty()) {
            // mid(9) removes the "Warning: " prefix, which is nine characters long.
            resultat[courant] << ligne.mid(9).trimmed();
        }
    }
    return resultat;
}

QStringList avertissementsNouveaux(const QMap<QString, QString>& sourceDe) {
    // The sources are added to the written paths without duplicates, so one exiftool run covers
    // both sides of every pair.
    QStringList chemins = sourceDe.keys();
    for (const QString& source : sourceDe)
        if (!chemins.contains(source))
            chemins << source;
    const QMap<QString, QStringList> tous = avertissements(chemins);
    QStringList nouveaux;
    for (auto it = sourceDe.begin(); it != sourceDe.end(); ++it) {
        const QStringList avant = tous.value(it.value());
        // A warning counts as new only if its exact text is absent from the source's list. A path
        // missing from the output gives an empty list, so if the source is absent every warning of
        // its copy counts as new.
        for (const QString& a : tous.value(it.key()))
            if (!avant.contains(a))
                nouveaux << it.key() + QStringLiteral(": ") + a;
    }
    return nouveaux;
}

QMap<QString, QJsonObject> valeursMwg(const QStringList& chemins) {
    QMap<QString, QJsonObject> resultat;
    if (!present() || chemins.isEmpty())
        return resultat;
    const QByteArray sortie =
        lancer(QStringList{QStringLiteral("-j"), QStringLiteral("-charset"), QStringLiteral("utf8"),
                           QStringLiteral("-use"), QStringLiteral("MWG"), QStringLiteral("-Keywords"),
                           QStringLiteral("-Description"), QStringLiteral("-Creator")} +
               chemins);
    for (const QJsonValue& v : QJsonDocument::fromJson(sortie).array())
        resultat.insert(v.toObject().value(QStringLiteral("SourceFile")).toString(), v.toObject());
    return resultat;
}

QStringList liste(const QJsonValue& valeur) {
    QStringList resultat;
    if (valeur.isArray()) {
        for (const QJsonValue& e : valeur.toArray())
            resultat << e.toVariant().toString();
    } else if (!valeur.isUndefined() && !valeur.isNull()) {
        resultat << valeur.toVariant().toString();
    }
    return resultat;
}

} // namespace VerificationExifTool
