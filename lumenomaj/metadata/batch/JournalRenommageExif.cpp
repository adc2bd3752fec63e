/*
 * Keeps a renaming walk recoverable after a crash. ouvrir writes a plan of percent-encoded "P old
 * new" lines under a header and syncs it before any move is made. noterFait appends an "F index"
 * line after each move, and fermer appends "FIN". At start, lire treats a headed journal without
 * "FIN" as unfinished and works out the done moves from the files on disk, not from the "F" lines.
 * rejouer then makes the remaining moves or undoes the done ones, and closes the journal.
 */
#include "JournalRenommageExif.h"

#include <BoiteMaj.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

namespace {

// lire compares the first line to this header; a file that begins any other way counts as no
// journal.
const QByteArray kEntete = "LumenoMaj renommage 1\n";
const QByteArray kFin = "FIN\n";

// Percent encoding keeps tabs and newlines in a path from breaking the tab and line split that
// lire relies on.
QByteArray coder(const QString& t) {
    return QUrl::toPercentEncoding(t);
}

QString decoder(const QByteArray& t) {
    return QUrl::fromPercentEncoding(t);
}

// A dangling symlink fails exists() but still takes the name, so it counts as present.
bool existe(const QString& chemin) {
    const QFileInfo f(chemin);
    return f.exists() || f.isSymLink();
}

// Never over an existing file.
bool deplacer(const QString& de, const QString& vers) {
    // False when the target is taken or the source is gone, so a replay never overwrites a file.
    if (existe(vers) || !existe(de))
        return false;
    return QFile::rename(de, vers);
}

// The folder's entry of a file just renamed in it kept after a crash of the machine.
void synchroniserDossier(const QString& chemin) {
    // Failure to open the folder is ignored: the rename has been made, only its durability is
    // lost.
    const int fd = ::open(QFile::encodeName(QFileInfo(chemin).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// Closing without "FIN" leaves the journal unfinished, so the next start offers to finish or undo
// the walk.
JournalRenommageExif::~JournalRenommageExif() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool JournalRenommageExif::ouvrir(const QList<std::pair<QString, QString>>& deplacements, QString* raison) {
    QByteArray texte = kEntete;
    for (const auto& [de, vers] : deplacements)
        texte += "P\t" + coder(de) + '\t' + coder(vers) + '\n';
    // The plan is written beside the journal and renamed over it once synced: a program killed while
    // writing it leaves no journal with half a plan, which a start would take for a walk to finish.
    const QByteArray nouveau = QFile::encodeName(chemin_ + QStringLiteral(".nouveau"));
    // O_TRUNC overwrites a ".nouveau" left by an earlier failed attempt.
    fd_ = ::open(nouveau.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // fd_ stays open after the rename and now refers to the journal itself, so noterFait and
    // fermer append to it.
    if (fd_ < 0 || !ajouter(texte) ||
        ::rename(nouveau.constData(), QFile::encodeName(chemin_).constData()) != 0) {
        if (fd_ >= 0) {
            ::close(fd_);
            ::unlink(nouveau.constData());
        }
        // With fd_ at -1, noterFait and fermer both return false.
        fd_ = -1;
        if (raison)
            *raison = QStringLiteral("Le journal du renommage ") + chemin_ +
                      QStringLiteral(" n'a pas pu être écrit : aucune photo n'est renommée.");
        return false;
    }
    synchroniserDossier(chemin_);
    return true;
}

// Loops because write may store only part of the buffer. The fdatasync puts each line on disk
// before the caller makes its next move.
bool JournalRenommageExif::ajouter(const QByteArray& ligne) {
    qsizetype ecrit = 0;
    while (ecrit < ligne.size()) {
        const ssize_t n = ::write(fd_, ligne.constData() + ecrit, static_cast<size_t>(ligne.size() - ecrit));
        if (n <= 0)
            return false;
        ecrit += n;
    }
    return ::fdatasync(fd_) == 0;
}

bool JournalRenommageExif::noterFait(int index) {
    return fd_ >= 0 && ajouter("F\t" + QByteArray::number(index) + '\n');
}

// Closes even when writing "FIN" fails; the result tells whether the journal was really closed.
bool JournalRenommageExif::fermer() {
    const bool ok = fd_ >= 0 && ajouter(kFin);
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    return ok;
}

namespace RepriseRenommageExif {

// A missing or unreadable file gives an empty Etat with inacheve false, so reprendreAuDemarrage
// does nothing.
Etat lire(const QString& chemin) {
    Etat etat;
    QFile f(chemin);
    if (!QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly))
        return etat;
    const QList<QByteArray> lignes = f.readAll().split('\n');
    if (lignes.isEmpty() || lignes.first() + '\n' != kEntete)
        return etat;
    // Unfinished until a "FIN" line is seen anywhere in the file.
    etat.inacheve = true;
    for (const QByteArray& ligne : lignes) {
        if (ligne + '\n' == kFin)
            etat.inacheve = false;
        const QList<QByteArray> champs = ligne.split('\t');
        // "F" lines have only two fields and are skipped here; only the plan lines are kept.
        if (champs.size() == 3 && champs[0] == "P")
            etat.deplacements.append({decoder(champs[1]), decoder(champs[2])});
    }
    // Example: a plan of 3 moves where the first 2 were made and only 1 was recorded before a kill
    // gives faits = 2, because old names are gone and new ones exist.
    for (const auto& [de, vers] : etat.deplacements)
        etat.faits += !existe(de) && existe(vers);
    return etat;
}

namespace {

// Forward moves each old name to its new one; backward moves each new name back to its old one.
QStringList rejouer(const QString& chemin, bool enAvant) {
    const Etat etat = lire(chemin);
    QStringList echecs;
    for (const auto& [de, vers] : etat.deplacements) {
        const QString source = enAvant ? de : vers;
        const QString cible = enAvant ? vers : de;
        if (existe(cible) && !existe(source))
            continue; // already there
        if (!deplacer(source, cible))
            echecs.append(source + QStringLiteral(" n'a pas pu être renommée en ") + cible);
    }
    // "FIN" is appended even when some moves failed, so the same journal is not offered again at
    // the next start; the failures are returned instead.
    QFile f(chemin);
    if (f.open(QIODevice::Append)) {
        f.write(kFin);
        f.flush();
        ::fdatasync(f.handle());
    }
    return echecs;
}

} // namespace

QStringList terminer(const QString& chemin) {
    return rejouer(chemin, true);
}

QStringList annuler(const QString& chemin) {
    return rejouer(chemin, false);
}

void reprendreAuDemarrage(const QString& dossierProgramme) {
    const QString chemin = dossierProgramme + QLatin1Char('/') + JournalRenommageExif::nomFichier();
    const Etat etat = lire(chemin);
    if (!etat.inacheve)
        return;
    const QString texte =
        QStringLiteral("Un renommage des photos suivant leur date Exif a été interrompu : ") +
        QString::number(etat.faits) + QStringLiteral(" photo(s) sur ") +
        QString::number(etat.deplacements.size()) +
        QStringLiteral(" ont été renommées.\r\n\r\nOui : terminer le renommage.\r\nNon : l'annuler et "
                       "rendre aux photos leur ancien nom.");
    // Any answer other than "Non" finishes the walk.
    const bool finir = BoiteMaj::afficher({BoiteMaj::Icone::Question, QStringLiteral("Renommage interrompu"),
                                           texte, BoiteMaj::Boutons::OuiNon}) != BoiteMaj::Reponse::Non;
    const QStringList echecs = finir ? terminer(chemin) : annuler(chemin);
    // Only the first 20 failures are listed in the box.
    if (!echecs.isEmpty())
        BoiteMaj::afficher({BoiteMaj::Icone::Avertissement, QStringLiteral("Renommage interrompu"),
                            QStringLiteral("Ces photos n'ont pas pu être renommées (un fichier porte déjà "
                                           "le nom) :\r\n") +
                                echecs.mid(0, 20).join(QStringLiteral("\r\n")),
                            BoiteMaj::Boutons::Ok});
}

} // namespace RepriseRenommageExif
