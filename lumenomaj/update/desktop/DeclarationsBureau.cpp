/*
 * Writes the desktop-entry files that make the main program known to the desktop: a launcher on
 * the user's desktop, an application entry under the data folder, and an image/jpeg association in
 * mimeapps.list. lanceur builds the lines both entries share, with argumentExec and valeur
 * escaping what goes into them. The local ecrire stores lines through QSaveFile, so a target is
 * replaced only on commit. Each step reports back as text or as an Issue whose dejaFait marks a
 * file already in the wanted state, leaving the logging to the caller.
 */
#include "DeclarationsBureau.h"

#include "FichiersEchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The .desktop files are UTF-8 with LF line ends, as the desktop reads them.
bool ecrire(const QString& chemin, const QStringList& lignes, QString* erreur,
            QFileDevice::Permissions permissions = {}) {
    // QSaveFile writes to a temporary beside the target and renames it over the target only in
    // commit(), so a failed write leaves the old file.
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) {
        *erreur = f.errorString();
        return false;
    }
    // Lines joined by LF with a final LF; declarerApplication builds the same bytes to tell
    // whether its file is already current.
    f.write((lignes.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    if (!f.commit()) {
        *erreur = f.errorString();
        return false;
    }
    // Set after commit, on the file now under the target's name.
    if (permissions)
        QFile::setPermissions(chemin, permissions);
    return true;
}

// A value of a .desktop file: a backslash is written "\\", a line break "\n".
QString valeur(QString texte) {
    // Backslashes are doubled before the line breaks are replaced; in the other order the
    // backslash just written for a break would be doubled as well.
    texte.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    texte.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    texte.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return texte;
}

} // namespace

namespace DeclarationsBureau {

QString argumentExec(const QString& argument) {
    QString q;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            q += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            q += QLatin1Char('%');
        q += c;
    }
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QStringList lanceur(const QString& dossierProgramme, const QString& description, bool avecFichier) {
    const QString programme = FichiersEchange::chemin(dossierProgramme, FichiersEchange::programmeLumeno());
    QString exec = argumentExec(programme);
    // %f lets the desktop hand one file to the program; only the application entry asks for it,
    // together with the JPEG type.
    if (avecFichier)
        exec += QStringLiteral(" %f");
    QStringList l{QStringLiteral("[Desktop Entry]"),
                  QStringLiteral("Type=Application"),
                  QStringLiteral("Name=Lumeno"),
                  QStringLiteral("Comment=") + valeur(description),
                  QStringLiteral("Exec=") + valeur(exec),
                  QStringLiteral("Path=") + valeur(dossierProgramme),
                  QStringLiteral("Icon=") + valeur(QDir(dossierProgramme).filePath(kIcone)),
                  QStringLiteral("Terminal=false"),
                  QStringLiteral("Categories=Graphics;Viewer;")};
    if (avecFichier)
        l << QStringLiteral("MimeType=image/jpeg;") << QStringLiteral("NoDisplay=false");
    return l;
}

QString dossierBureau() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString creerRaccourci(const QString& dossierProgramme, const QString& bureau) {
    const QFileInfo info(bureau);
    if (bureau.isEmpty() || !info.isDir())
        return QStringLiteral("ERREUR en déclaration Raccourci. Il n'y a pas de dossier Bureau (") + bureau +
               QStringLiteral(") : le raccourci n'est pas créé.");
    const QString chemin = QDir(bureau).filePath(kNomLanceur);
    // QFileInfo::exists follows a link, so a link pointing nowhere is caught by isSymLink; either
    // way an existing launcher is left untouched.
    if (QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink())
        return QStringLiteral("Un raccourci est déjà installé sur le bureau personnel dans ") + bureau;
    QString erreur;
    // The desktop starts only the launchers its user may run.
    if (!ecrire(chemin, lanceur(dossierProgramme, QStringLiteral("Recherche de Photos"), false), &erreur,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                    QFileDevice::ExeOther))
        return QStringLiteral("ERREUR en déclaration Raccourci. (") + erreur + QStringLiteral(")");
    return QStringLiteral("Création d'un raccourci dans ") + bureau;
}

Issue declarerApplication(const QString& dossierProgramme, const QString& dossierDonnees) {
    Issue r;
    const QString dossier = dossierDonnees + QStringLiteral("/applications");
    if (!QDir().mkpath(dossier)) {
        r.texte = QStringLiteral("le dossier ") + dossier + QStringLiteral(" ne peut pas être créé");
        return r;
    }
    const QString chemin = QDir(dossier).filePath(kNomApplication);
    const QStringList lignes = lanceur(dossierProgramme, QStringLiteral("Recherche de Photos"), true);
    QFile existant(chemin);
    // The comparison is byte for byte with what ecrire would write; an absent or unreadable file
    // simply leads to a rewrite.
    if (existant.open(QIODevice::ReadOnly) &&
        existant.readAll() == (lignes.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) {
        r.ok = r.dejaFait = true;
        r.texte = chemin;
        return r;
    }
    // On failure r.texte holds the QSaveFile error text.
    r.ok = ecrire(chemin, lignes, &r.texte);
    if (r.ok)
        r.texte = chemin;
    return r;
}

Issue ajouterOuvrirAvec(const QString& dossierConfiguration) {
    Issue r;
    const QString chemin = QDir(dossierConfiguration).filePath(QStringLiteral("mimeapps.list"));
    QStringList lignes;
    QFile f(chemin);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) {
            r.texte = chemin + QStringLiteral(" ne peut pas être lu");
            return r;
        }
        const QByteArray octets = f.readAll();
        // A NUL byte marks a file that is not text; rewriting it line by line would alter it, so
        // nothing is written.
        if (octets.contains('\0')) {
            r.texte = chemin + QStringLiteral(" n'est pas un fichier texte : il est laissé tel quel");
            return r;
        }
        lignes = QString::fromUtf8(octets).split(QLatin1Char('\n'));
        if (!lignes.isEmpty() && lignes.last().isEmpty())
            lignes.removeLast();
        for (QString& l : lignes)
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
    }
    const QString section = QStringLiteral("[Added Associations]");
    const QString cle = QStringLiteral("image/jpeg=");
    // The section is found only as an exact whole line; a header with spaces around it counts as
    // absent and a new one is appended.
    qsizetype debut = lignes.indexOf(section);
    if (debut < 0) {
        // A blank line separates the new section from the last one, unless the file is empty or
        // already ends with a blank.
        if (!lignes.isEmpty() && !lignes.last().isEmpty())
            lignes << QString();
        lignes << section;
        debut = lignes.size() - 1;
    }
    // fin stops at the next line starting with "[", the next section's header, or at the end.
    qsizetype fin = debut + 1;
    while (fin < lignes.size() && !lignes[fin].startsWith(QLatin1Char('[')))
        ++fin;
    qsizetype ligne = -1;
    // When the key appears twice in the section, the last occurrence is the one used.
    for (qsizetype i = debut + 1; i < fin; ++i)
        if (lignes[i].startsWith(cle))
            ligne = i;
    if (ligne >= 0) {
        const QStringList applis = lignes[ligne].mid(cle.size()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (applis.contains(kNomApplication)) {
            r.ok = r.dejaFait = true;
            r.texte = chemin;
            return r;
        }
        // Rejoining drops empty entries: "image/jpeg=a.desktop;;b.desktop" becomes
        // "image/jpeg=a.desktop;b.desktop;lumeno.desktop;".
        lignes[ligne] =
            cle + (applis + QStringList{kNomApplication}).join(QLatin1Char(';')) + QLatin1Char(';');
    } else {
        // Inserted after the last line of the section that holds something.
        qsizetype position = fin;
        // Example: the section is at 3, "x=y" at 4, a blank at 5 and the next header at 6. fin is
        // 6, position backs up to 5, and the new line goes before the blank, which still separates
        // the sections.
        while (position > debut + 1 && lignes[position - 1].trimmed().isEmpty())
            --position;
        lignes.insert(position, cle + kNomApplication + QLatin1Char(';'));
    }
    // The folder is made only here, just before writing, since an absent file reaches this point
    // with no lines read.
    if (!QDir().mkpath(dossierConfiguration)) {
        r.texte =
            QStringLiteral("le dossier ") + dossierConfiguration + QStringLiteral(" ne peut pas être créé");
        return r;
    }
    // The whole file is rewritten with LF line ends, so lines read with CR LF lose their CR.
    r.ok = ecrire(chemin, lignes, &r.texte);
    if (r.ok)
        r.texte = chemin;
    return r;
}

} // namespace DeclarationsBureau
