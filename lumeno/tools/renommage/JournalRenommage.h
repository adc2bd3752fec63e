#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstring>

// One move of a walk: a file goes from one full path to another of the same folder.
struct Mouvement {
    QString de;
    QString vers;
};

// Where the name of a path begins: after its last separator (0 without one). A walk asks it for
// every path it handles: scanned from the end four characters at a time (a lane of the word is zero
// where the character is '/'), inline.
inline qsizetype debutNom(QStringView chemin) {
    const char16_t* c = chemin.utf16();
    qsizetype i = chemin.size();
    constexpr quint64 barres = 0x002F002F002F002FULL;
    constexpr quint64 uns = 0x0001000100010001ULL;
    constexpr quint64 hauts = 0x8000800080008000ULL;
    while (i >= 4) {
        quint64 mot;
        std::memcpy(&mot, c + i - 4, sizeof mot);
        const quint64 x = mot ^ barres;
        if (((x - uns) & ~x & hauts) != 0)
            break;
        i -= 4;
    }
    while (i > 0 && c[i - 1] != u'/')
        --i;
    return i;
}

// The journal of a renaming walk, in the program folder. The whole list of moves is on the disk
// (synced) before the first one is made; each move is then recorded as done, failed or skipped, so
// that a walk cut by a crash can be finished or undone at the next start. The journal of the last
// walk stays, closed, until the next walk replaces it: it is what "undo the last renaming" replays.
//
// One line an event, UTF-8, fields escaped (\\, \t, \n, \r):
//   LUMENO-RENOMMAGE 1 / I <walk id> / O <tool>      header
//   D <folder>                                       the folder of the moves that follow
//   M <from name>\t<to name>                         a planned move in that folder, numbered from 0
//   P <count>                                        the plan is whole
//   F <n> / E <n> / S <n>                            move n done / failed / skipped
//   X <from>\t<to>                                   a move added on the way (next number)
//   A                                                the walk is being undone
//   U <n>                                            move n undone
//   C                                                the walk ended
class JournalRenommage {
public:
    enum class Etat : char { Attente = 0, Fait = 'F', Echoue = 'E', Saute = 'S', Defait = 'U' };

    // A journal as read from the disk.
    struct Lu {
        bool existe = false;
        bool complet = false; // the plan was written whole: moves may have been made
        bool clos = false;
        bool annulation = false; // the walk was being undone
        QString identifiant;
        QString outil;
        qsizetype prevus = 0; // planned moves; those after are added ones
        QList<Mouvement> mouvements;
        QList<Etat> etats;
        QList<qsizetype> ordreFaits;   // moves done, in the order they were made
        qsizetype ajoutEnSuspens = -1; // an added move written but with no outcome yet
    };

    static QString chemin(const QString& dossierProgramme);
    static Lu lire(const QString& chemin);
    // The short, fixed-form temporary name of the walk: hidden, and never built from the file's name.
    static QString nomTemporaire(const QString& dossier, const QString& identifiant, qsizetype numero);
    static bool estTemporaire(QStringView nomFichier);
    static QString nouvelIdentifiant();

    JournalRenommage() = default;
    ~JournalRenommage();
    JournalRenommage(const JournalRenommage&) = delete;
    JournalRenommage& operator=(const JournalRenommage&) = delete;

    // A new journal replaces the old one: written beside it, synced, then renamed over it.
    bool commencer(const QString& chemin, const QString& identifiant, const QString& outil,
                   const QList<Mouvement>& mouvements, QString* erreur = nullptr);
    // An existing journal opened to go on with it.
    bool reprendre(const QString& chemin, QString* erreur = nullptr);
    bool actif() const { return fd_ >= 0; }

    // A move's outcome. Moves done that no other move depends on (set with differer) are kept in memory
    // a moment and written together: a start that finds them missing reads the disk instead.
    void noter(Etat etat, qsizetype numero, bool differer = false);
    // A move decided on the way; synced before it is made.
    bool ajouter(const Mouvement& m);
    void annulation();
    bool fermer();

private:
    void ecrire(const QByteArray& ligne);
    void vider();
    int fd_ = -1;
    QByteArray enAttente_;
};
