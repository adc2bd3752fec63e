/*
 * Checks a downloaded archive against the SHA-256 in a file beside it. The expected digest is
 * parsed from that file and the archive is hashed as a stream. Any absence, malformed digest, read
 * failure or mismatch yields a refusal in French.
 */
#include "ControleArchive.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ControleArchive {

QString fichierSomme(const QString& archive) {
    return archive + QStringLiteral(".sha256");
}

Resultat verifier(const QString& archive) {
    Resultat r;
    const QString somme = fichierSomme(archive);
    const QFileInfo info(somme);
    QFile f(somme);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
        r.erreur = QStringLiteral("Le fichier de contrôle ") + info.fileName() +
                   QStringLiteral(" est absent : l'archive ") + archive +
                   QStringLiteral(" ne peut pas être vérifiée, elle est refusée.");
        return r;
    }
    // At most 4096 bytes are read; the first whitespace-separated field is lowercased, so "ABC…
    // Lumeno00.zip" yields the digits alone.
    const QString texte = QString::fromLatin1(f.read(4096)).trimmed();
    const QString attendue = texte.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0).toLower();
    if (!QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(attendue).hasMatch()) {
        r.erreur = QStringLiteral("Le fichier de contrôle ") + info.fileName() +
                   QStringLiteral(" ne contient pas de somme SHA-256 : l'archive ") + archive +
                   QStringLiteral(" est refusée.");
        return r;
    }
    QFile a(archive);
    QCryptographicHash hachage(QCryptographicHash::Sha256);
    // addData reads the archive from the device piece by piece.
    if (!a.open(QIODevice::ReadOnly) || !hachage.addData(&a)) {
        r.erreur = QStringLiteral("L'archive ") + archive + QStringLiteral(" ne peut pas être lue.");
        return r;
    }
    // toHex gives lowercase digits, matching the lowercased expected value.
    if (QString::fromLatin1(hachage.result().toHex()) != attendue) {
        r.erreur = QStringLiteral("L'archive ") + archive +
                   QStringLiteral(" ne correspond pas à sa somme de contrôle publiée (") + info.fileName() +
                   QStringLiteral(") : elle est abîmée ou n'est pas celle du site. Elle est refusée.");
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace ControleArchive
