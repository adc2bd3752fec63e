/*
 * Keeps a text journal of a rename walk that can be read back after a crash. commencer writes the
 * whole plan (header, identifier, tool, D folder lines, one M line per move, then P with the
 * count) to a side file, syncs it and renames it over the journal. Later events are appended as
 * one-letter lines: F, E, S or U with a move number, X for an added move with full paths, A for a
 * cancellation and C at the end. lire parses these lines, and reprendre reopens a journal to
 * append to it.
 */
#include "JournalRenommage.h"

#include "TexteAscii.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A file that does not begin with this exact line is read as no journal at all.
const QByteArray kEntete = QByteArrayLiteral("LUMENO-RENOMMAGE 1\n");
// A temporary name is this prefix, the walk's identifier, a dash and a number; estTemporaire
// recognises that form.
const QLatin1String kPrefixeTemporaire(".lumeno-");

// The slow way, byte by byte: names with a character outside ASCII or one to escape.
void echapperOctets(QByteArray& out, QStringView t) {
    const QByteArray u = t.toUtf8();
    // Works on the UTF-8 bytes: only backslash, tab, newline and carriage return are escaped, so a
    // line never breaks inside a name and desechapper can reverse it.
    for (const char c : u) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

// A walk writes tens of thousands of names into its journal before its first move: plain ASCII
// names, nearly all of them, are copied straight into the line.
void echapper(QByteArray& out, QStringView t) {
    const qsizetype debut = out.size();
    // The fast copy assumes one byte per character. When the copy refuses the name, the bytes
    // added are dropped and the slow way starts again from debut.
    out.resize(debut + t.size());
    if (!TexteAscii::copier<TexteAscii::Refus::HorsAsciiEtEchappes>(out.data() + debut, t)) {
        out.truncate(debut);
        echapperOctets(out, t);
    }
}

// Copies a name that needs no escape and moves p past it, and says so; else says not.
bool copierSimple(char*& p, QStringView t) {
    if (!TexteAscii::copier<TexteAscii::Refus::HorsAsciiEtEchappes>(p, t))
        return false;
    p += t.size();
    return true;
}

// A planned move's line, "M <from>\t<to>": one growth of the text for the whole line when both
// names are plain.
void ligneMouvementPrevu(QByteArray& out, QStringView de, QStringView vers) {
    const qsizetype debut = out.size();
    // Four more bytes for the M, its space, the tab and the newline: a.jpg to b.jpg takes 14
    // bytes.
    out.resize(debut + de.size() + vers.size() + 4);
    char* p = out.data() + debut;
    *p++ = 'M';
    *p++ = ' ';
    if (copierSimple(p, de)) {
        *p++ = '\t';
        if (copierSimple(p, vers)) {
            *p = '\n';
            return;
        }
    }
    // One of the names needs escaping: whatever the fast path wrote is dropped and the whole line
    // is written the slow way.
    out.truncate(debut);
    out += "M ";
    echapper(out, de);
    out += '\t';
    echapper(out, vers);
    out += '\n';
}

QString desechapper(QByteArrayView v) {
    QByteArray u;
    u.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        char c = v[i];
        // A backslash before t, n or r gives that control character, and before any other byte
        // gives the byte itself; a backslash that ends the text is kept.
        if (c == '\\' && i + 1 < v.size()) {
            const char s = v[++i];
            c = s == 't' ? '\t' : s == 'n' ? '\n' : s == 'r' ? '\r' : s;
        }
        u += c;
    }
    return QString::fromUtf8(u);
}

QByteArray ligneMouvement(char genre, const Mouvement& m) {
    QByteArray l;
    l.reserve(8 + 2 * (m.de.size() + m.vers.size()));
    l += genre;
    l += ' ';
    echapper(l, m.de);
    l += '\t';
    echapper(l, m.vers);
    l += '\n';
    return l;
}

bool toutEcrire(int fd, const QByteArray& donnees) {
    qsizetype fait = 0;
    while (fait < donnees.size()) {
        const ssize_t n = ::write(fd, donnees.constData() + fait, std::size_t(donnees.size() - fait));
        // A write cut by a signal is tried again. Any other error, or a write of zero bytes, fails
        // the whole text.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        fait += n;
    }
    return true;
}

// The folder's own entry synced, so that a file just created or renamed in it stays after a crash.
void synchroniserDossier(const QString& chemin) {
    const qsizetype i = chemin.lastIndexOf(QLatin1Char('/'));
    // The part before the last slash. A path with no slash, or with only a leading slash, syncs
    // the root.
    const QByteArray d = QFile::encodeName(i <= 0 ? QStringLiteral("/") : chemin.left(i));
    const int fd = ::open(d.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Reads errno, so it must run before any other system call can change it, as commencer calls it
// before close and unlink.
QString texteErreur(const QString& quoi) {
    return quoi + QStringLiteral(" : ") + QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString JournalRenommage::chemin(const QString& dossierProgramme) {
    return dossierProgramme + QStringLiteral("/LumenoRenommage.journal");
}

QString JournalRenommage::nomTemporaire(const QString& dossier, const QString& identifiant,
                                        qsizetype numero) {
    return dossier + QLatin1Char('/') + kPrefixeTemporaire + identifiant + QLatin1Char('-') +
           QString::number(numero);
}

bool JournalRenommage::estTemporaire(QStringView nomFichier) {
    if (!nomFichier.startsWith(kPrefixeTemporaire))
        return false;
    // ".lumeno-" 6 hex digits "-" digits
    const QStringView reste = nomFichier.mid(kPrefixeTemporaire.size());
    // For .lumeno-a1b2c3-42 the rest is a1b2c3-42: six lowercase hex digits, a dash at index 6,
    // then at least one decimal digit.
    if (reste.size() < 8 || reste[6] != QLatin1Char('-'))
        return false;
    for (qsizetype i = 0; i < reste.size(); ++i) {
        if (i == 6)
            continue;
        const QChar c = reste[i];
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                         (i < 6 && c >= QLatin1Char('a') && c <= QLatin1Char('f'));
        if (!hex)
            return false;
    }
    return true;
}

QString JournalRenommage::nouvelIdentifiant() {
    // A number from 0x100000 to 0xffffff, so exactly six lowercase hex digits, the form
    // estTemporaire expects.
    return QString::number(QRandomGenerator::global()->bounded(0x100000, 0x1000000), 16);
}

JournalRenommage::Lu JournalRenommage::lire(const QString& chemin) {
    Lu lu;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return lu;
    const QByteArray tout = f.readAll();
    if (!tout.startsWith(kEntete))
        return lu;
    lu.existe = true;
    qsizetype pos = kEntete.size();
    qsizetype ajoutAttendu = -1; // an added move whose outcome is not written yet
    QString dossier;             // the folder of the planned moves that follow
    while (pos < tout.size()) {
        const qsizetype fin = tout.indexOf('\n', pos);
        // A last line cut by a crash is not an event.
        if (fin < 0)
            break;
        const QByteArray l = QByteArray::fromRawData(tout.constData() + pos, fin - pos);
        pos = fin + 1;
        if (l.isEmpty())
            continue;
        const char genre = l[0];
        const QByteArray corps = l.size() > 2 ? l.mid(2) : QByteArray();
        const auto numero = [&]() -> qsizetype {
            bool ok = false;
            const qsizetype n = corps.toLongLong(&ok);
            // A number that does not parse, or that names no move read so far, gives -1, and the
            // event is ignored.
            return ok && n >= 0 && n < lu.etats.size() ? n : -1;
        };
        switch (genre) {
        case 'I':
            lu.identifiant = QString::fromLatin1(corps);
            break;
        case 'O':
            lu.outil = desechapper(corps);
            break;
        case 'D':
            dossier = desechapper(corps) + QLatin1Char('/');
            break;
        case 'M':
        case 'X': {
            const qsizetype t = corps.indexOf('\t');
            if (t < 0)
                break;
            // A planned move counts only before P closes the plan, and an added move only after a
            // whole plan, so a stray line on either side is dropped.
            if (genre == 'M' && lu.complet)
                break;
            if (genre == 'X' && !lu.complet)
                break;
            // Planned moves hold names relative to the last D line and get that folder back; added
            // moves carry full paths.
            if (genre == 'M')
                lu.mouvements.append(
                    {dossier + desechapper(corps.left(t)), dossier + desechapper(corps.mid(t + 1))});
            else
                lu.mouvements.append({desechapper(corps.left(t)), desechapper(corps.mid(t + 1))});
            lu.etats.append(Etat::Attente);
            if (genre == 'X')
                ajoutAttendu = lu.mouvements.size() - 1;
            break;
        }
        case 'P':
            // The plan is whole only when the count written matches the moves read so far; prevus
            // keeps that number of planned moves.
            lu.complet = corps.toLongLong() == lu.mouvements.size();
            lu.prevus = lu.mouvements.size();
            break;
        case 'F':
        case 'E':
        case 'S':
        case 'U':
            if (const qsizetype n = numero(); n >= 0) {
                // The letter itself becomes the state, and noter writes a state back as its
                // letter.
                lu.etats[n] = static_cast<Etat>(genre);
                if (genre == 'F')
                    lu.ordreFaits.append(n);
                if (n == ajoutAttendu)
                    ajoutAttendu = -1;
            }
            break;
        case 'A':
            lu.annulation = true;
            break;
        case 'C':
            lu.clos = true;
            break;
        default:
            break;
        }
    }
    // The index of the last X move with no outcome after it, or -1.
    lu.ajoutEnSuspens = ajoutAttendu;
    if (!lu.complet) {
        // Nothing was moved before the plan was whole.
        lu.mouvements.clear();
        lu.etats.clear();
        lu.ordreFaits.clear();
    }
    return lu;
}

JournalRenommage::~JournalRenommage() {
    vider();
    if (fd_ >= 0)
        ::close(fd_);
}

bool JournalRenommage::commencer(const QString& chemin, const QString& identifiant, const QString& outil,
                                 const QList<Mouvement>& mouvements, QString* erreur) {
    QByteArray tout = kEntete;
    tout += "I " + identifiant.toLatin1() + '\n';
    tout += "O ";
    echapper(tout, outil);
    tout += '\n';
    qsizetype taille = 0;
    for (const Mouvement& m : mouvements)
        taille += 8 + 2 * (m.de.size() + m.vers.size());
    tout.reserve(tout.size() + taille + 32);
    QStringView dossier;
    bool premier = true;
    for (const Mouvement& m : mouvements) {
        // i is the index just before the name in m.de. When the name starts at index 0, i is -1:
        // the folder is empty and mid(i + 1) keeps the whole name.
        const qsizetype i = debutNom(m.de) - 1;
        const QStringView d = QStringView(m.de).left(qMax<qsizetype>(i, 0));
        // A D line is written only when the folder changes, so consecutive moves of one folder
        // share a single line.
        if (premier || d != dossier) {
            premier = false;
            dossier = d;
            tout += "D ";
            echapper(tout, d);
            tout += '\n';
        }
        // Moves stay in their folder: both names are written without it.
        ligneMouvementPrevu(tout, QStringView(m.de).mid(i + 1), QStringView(m.vers).mid(debutNom(m.vers)));
    }
    tout += "P " + QByteArray::number(mouvements.size()) + '\n';

    // The plan goes to a side file first. The journal is replaced by rename only after the new
    // text is fully written and synced, so a crash leaves either the old journal or the new one
    // whole.
    const QByteArray temporaire = QFile::encodeName(chemin + QStringLiteral(".nouveau"));
    const int fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (erreur)
            *erreur = texteErreur(QStringLiteral("journal impossible à créer"));
        return false;
    }
    if (!toutEcrire(fd, tout) || ::fsync(fd) != 0 ||
        ::rename(temporaire.constData(), QFile::encodeName(chemin).constData()) != 0) {
        if (erreur)
            *erreur = texteErreur(QStringLiteral("journal impossible à écrire"));
        ::close(fd);
        ::unlink(temporaire.constData());
        return false;
    }
    // Syncs the rename itself, so the new journal's name survives a crash.
    synchroniserDossier(chemin);
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
    // Appends go to the end, whatever the offset says.
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_APPEND);
    return true;
}

bool JournalRenommage::reprendre(const QString& chemin, QString* erreur) {
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        if (erreur)
            *erreur = texteErreur(QStringLiteral("journal impossible à rouvrir"));
        return false;
    }
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
    // A line cut by the crash is ended, so that the next event starts a line of its own.
    ecrire(QByteArrayLiteral("\n"));
    return true;
}

void JournalRenommage::vider() {
    if (fd_ >= 0 && !enAttente_.isEmpty())
        toutEcrire(fd_, enAttente_);
    enAttente_.clear();
}

void JournalRenommage::ecrire(const QByteArray& ligne) {
    // Deferred lines go out first, so the file keeps the order in which the events were noted.
    vider();
    if (fd_ >= 0)
        toutEcrire(fd_, ligne);
}

void JournalRenommage::noter(Etat etat, qsizetype numero, bool differer) {
    // Written at once, the kernel keeps a line when the program is killed; a crash of the whole
    // machine, or lines still in memory, are met by the check of the disk at the next start.
    char ligne[32];
    ligne[0] = static_cast<char>(etat);
    ligne[1] = ' ';
    std::size_t n = 2;
    char chiffres[24];
    std::size_t k = 0;
    // Digits come out lowest first and are copied back reversed: state F with number 305 gives F
    // 305 and a newline.
    do {
        chiffres[k++] = char('0' + numero % 10);
        numero /= 10;
    } while (numero > 0);
    while (k > 0)
        ligne[n++] = chiffres[--k];
    ligne[n++] = '\n';
    if (fd_ < 0)
        return;
    if (!differer) {
        ecrire(QByteArray::fromRawData(ligne, qsizetype(n)));
        return;
    }
    enAttente_.append(ligne, qsizetype(n));
    // Deferred lines are flushed together once 16 KiB gather: one write for hundreds of lines.
    if (enAttente_.size() >= 16 * 1024)
        vider();
}

bool JournalRenommage::ajouter(const Mouvement& m) {
    ecrire(ligneMouvement('X', m));
    // True only when the journal is open and the X line was synced to disk.
    return fd_ >= 0 && ::fdatasync(fd_) == 0;
}

void JournalRenommage::annulation() {
    ecrire(QByteArrayLiteral("A\n"));
    if (fd_ >= 0)
        ::fdatasync(fd_);
}

bool JournalRenommage::fermer() {
    if (fd_ < 0)
        return false;
    ecrire(QByteArrayLiteral("C\n"));
    // The C line is synced before closing; the result says whether it reached the disk, and the
    // descriptor is closed either way.
    const bool ok = ::fdatasync(fd_) == 0;
    ::close(fd_);
    fd_ = -1;
    return ok;
}
