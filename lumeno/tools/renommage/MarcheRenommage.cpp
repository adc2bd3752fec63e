#include "MarcheRenommage.h"

#include "DeuxMoities.h"
#include "TexteAscii.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

MarcheRenommage::CrochetEssai gCrochet = nullptr;

// Below this many moves to final names a walk makes them on one thread: a second costs more to start
// than it saves.
constexpr qsizetype kMouvementsEnParallele = 512;

using Etat = JournalRenommage::Etat;

QString dossierDe(const QString& chemin) {
    const qsizetype i = chemin.lastIndexOf(QLatin1Char('/'));
    return i <= 0 ? QStringLiteral("/") : chemin.left(i);
}

QStringView nomDe(const QString& chemin) {
    return QStringView(chemin).mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
}

bool present(const QString& chemin) {
    struct stat s {};
    return ::lstat(QFile::encodeName(chemin).constData(), &s) == 0;
}

bool temporaire(const QString& chemin) {
    return JournalRenommage::estTemporaire(nomDe(chemin));
}

// A free name beside the old one, for a file that can neither reach its new name nor get its old
// one back: "Plage (2).jpg", never a hidden temporary name.
QString nomLibre(const QString& voulu) {
    const qsizetype barre = voulu.lastIndexOf(QLatin1Char('/'));
    qsizetype point = voulu.lastIndexOf(QLatin1Char('.'));
    if (point <= barre + 1)
        point = voulu.size();
    for (int n = 2; n < 1000; ++n) {
        const QString essai = voulu.left(point) + QStringLiteral(" (") + QString::number(n) +
                              QLatin1Char(')') + voulu.mid(point);
        if (!present(essai))
            return essai;
    }
    return {};
}

// The folder the moves are made in, held open while the walk is in it: the moves of a folder follow
// one another, and each rename is then made from the folder instead of from the root.
class DossierOuvert {
public:
    DossierOuvert() = default;
    ~DossierOuvert() { fermer(); }
    DossierOuvert(const DossierOuvert&) = delete;
    DossierOuvert& operator=(const DossierOuvert&) = delete;

    RenommageSur::Issue renommer(const QString& de, const QString& vers, QString* detail) {
        const qsizetype i = debutNom(de) - 1;
        const qsizetype j = debutNom(vers) - 1;
        const QStringView dossier = QStringView(de).left(i);
        if (i <= 0 || i != j || dossier != QStringView(vers).left(j))
            return RenommageSur::renommerVerifie(de, vers, detail);
        if (fd_ < 0 || dossier != chemin_) {
            fermer();
            chemin_ = dossier.toString();
            fd_ = ::open(chemin_.toUtf8().constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        // A folder that cannot be opened gives its reason through the rename itself.
        if (fd_ < 0)
            return RenommageSur::renommerVerifie(de, vers, detail);
        encoder(de_, QStringView(de).mid(i + 1));
        encoder(vers_, QStringView(vers).mid(j + 1));
        return RenommageSur::renommerDans(fd_, de_, vers_, detail);
    }

private:
    void fermer() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    // A name in UTF-8, as QFile::encodeName makes it on Linux, into a buffer kept from one move to the
    // next: plain ASCII names, nearly all of them, are copied as they are.
    static void encoder(QByteArray& sortie, QStringView nom) {
        sortie.resize(nom.size());
        if (!TexteAscii::copier<TexteAscii::Refus::HorsAscii>(sortie.data(), nom))
            sortie = nom.toUtf8();
    }

    int fd_ = -1;
    QString chemin_;
    QByteArray de_;
    QByteArray vers_;
};

// The moves of one walk and what became of each, with the journal that records them.
class Marche {
public:
    QList<Mouvement> mouvements;
    QList<Etat> etats;
    QList<qsizetype> ordreFaits;
    qsizetype prevus = 0;
    QList<qsizetype> dependance; // the move that brought the file to the place a move starts from
    qsizetype ecartes = 0;       // the first moves, that set files aside under a temporary name
    JournalRenommage journal;
    QList<RenommageRefuse> refuses;
    QList<Renommage> nonRepris;
    DossierOuvert dossier;

    void calculerDependances() {
        dependance.fill(-1, mouvements.size());
        ecartes = 0;
        while (ecartes < prevus && temporaire(mouvements[ecartes].vers))
            ++ecartes;
        QHash<QString, qsizetype> arrivees;
        // Only moves that start from a temporary name depend on another.
        for (qsizetype i = 0; i < mouvements.size(); ++i) {
            if (i >= ecartes && i < prevus && arrivees.isEmpty())
                continue;
            if (temporaire(mouvements[i].de))
                dependance[i] = arrivees.value(mouvements[i].de, -1);
            if (temporaire(mouvements[i].vers))
                arrivees.insert(mouvements[i].vers, i);
        }
    }

    // The file's path before the walk.
    QString origine(qsizetype i) const {
        qsizetype k = i;
        while (dependance[k] >= 0)
            k = dependance[k];
        return mouvements[k].de;
    }

    RenommageSur::Issue bouger(qsizetype i, const QString& de, const QString& vers, QString* detail) {
        return bougerDans(dossier, i, de, vers, detail);
    }

    static RenommageSur::Issue bougerDans(DossierOuvert& ouvert, qsizetype i, const QString& de,
                                          const QString& vers, QString* detail) {
        if (gCrochet)
            gCrochet(i, false);
        const RenommageSur::Issue issue = ouvert.renommer(de, vers, detail);
        if (gCrochet && issue == RenommageSur::Issue::Fait)
            gCrochet(i, true);
        return issue;
    }

    void noter(qsizetype i, Etat e) {
        etats[i] = e;
        if (e == Etat::Fait)
            ordreFaits.append(i);
        // A planned move to a final name, once the files are set aside: its outcome can be read on
        // the disk (its old place empty, its new one taken), so its line may wait a moment.
        journal.noter(e, i, e == Etat::Fait && i >= ecartes && i < prevus);
    }

    // A move decided on the way (a file sent back from its temporary name): written and synced first.
    bool mouvementAjoute(const QString& de, const QString& vers) {
        mouvements.append({de, vers});
        etats.append(Etat::Attente);
        dependance.append(-1);
        const qsizetype i = mouvements.size() - 1;
        if (journal.actif() && !journal.ajouter(mouvements[i])) {
            noter(i, Etat::Saute);
            return false;
        }
        if (bouger(i, de, vers, nullptr) == RenommageSur::Issue::Fait) {
            noter(i, Etat::Fait);
            return true;
        }
        noter(i, Etat::Echoue);
        return false;
    }

    // A file left under a temporary name goes back to its old name, else to a free name beside it.
    void rendre(const QString& tmp, const QString& ancien) {
        if (mouvementAjoute(tmp, ancien))
            return;
        const QString libre = nomLibre(ancien);
        if (libre.isEmpty() || !mouvementAjoute(tmp, libre))
            nonRepris.append({tmp, ancien});
        else
            nonRepris.append({ancien, libre});
    }

    // The planned moves not made yet, in order. False when a failure asked for the walk's undo.
    bool avancer(PlanRenommage::SiEchec siEchec) {
        ordreFaits.reserve(ordreFaits.size() + prevus);
        // The moves that set files aside come first, one after the other: the moves from their
        // temporary names wait for them.
        for (qsizetype i = 0; i < ecartes; ++i)
            if (!avancerUn(i, siEchec))
                return false;
        if (DeuxMoities::utile(prevus - ecartes, kMouvementsEnParallele))
            return avancerEnParallele(ecartes, prevus, siEchec);
        for (qsizetype i = ecartes; i < prevus; ++i)
            if (!avancerUn(i, siEchec))
                return false;
        return true;
    }

    // What trying planned move i gives, before the journal hears of it: Attente when it is not to be
    // made (its outcome is known already), Saute when the move it hangs on was not made, else Fait or
    // Echoue, with the system's answer in issue and detail. It only reads the lists, so the threads
    // of a walk share it.
    Etat tenter(DossierOuvert& ouvert, qsizetype i, RenommageSur::Issue& issue, QString& detail) const {
        if (etats[i] != Etat::Attente)
            return Etat::Attente;
        const qsizetype d = dependance[i];
        if (d >= 0 && etats[d] != Etat::Fait)
            return Etat::Saute;
        const Mouvement& m = mouvements[i];
        issue = bougerDans(ouvert, i, m.de, m.vers, &detail);
        return issue == RenommageSur::Issue::Fait ? Etat::Fait : Etat::Echoue;
    }

    bool avancerUn(qsizetype i, PlanRenommage::SiEchec siEchec) {
        RenommageSur::Issue issue = RenommageSur::Issue::Fait;
        QString detail;
        const Etat e = tenter(dossier, i, issue, detail);
        if (e == Etat::Attente)
            return true;
        if (e != Etat::Echoue) {
            noter(i, e);
            return true;
        }
        return echouer(i, issue, detail, siEchec);
    }

    // A move that failed: named to the user, and its file sent back from a temporary name. False
    // when the failure asks for the walk's undo.
    bool echouer(qsizetype i, RenommageSur::Issue issue, const QString& detail,
                 PlanRenommage::SiEchec siEchec) {
        // Copied: a file sent back below adds moves to the list.
        const Mouvement m = mouvements[i];
        noter(i, Etat::Echoue);
        if (!temporaire(m.vers))
            refuses.append({{origine(i), m.vers}, issue, detail});
        else
            for (qsizetype k = i + 1; k < prevus; ++k)
                if (mouvements[k].de == m.vers)
                    refuses.append({{m.de, mouvements[k].vers}, issue, detail});
        if (siEchec == PlanRenommage::SiEchec::Annuler)
            return false;
        if (temporaire(m.de))
            rendre(m.de, origine(i));
        return true;
    }

    // Once the files are set aside, a move to a final name hangs on no other move but the one that
    // set its file aside, already made: a large walk makes them on two threads, each with its own
    // folders, as renames in two folders take two locks of the kernel, not one. The threads only
    // move and write down what each move gave; the walk's own thread then tells the journal, in plan
    // order. A start that finds those lines missing reads the moves' outcome on the disk, as it does
    // for the lines a walk keeps in memory.
    bool avancerEnParallele(qsizetype debut, qsizetype fin, PlanRenommage::SiEchec siEchec) {
        struct Echec {
            qsizetype i;
            RenommageSur::Issue issue;
            QString detail;
        };
        struct Part {
            qsizetype debut;
            qsizetype fin;
            std::vector<Echec> echecs;
        };
        const qsizetype milieu = coupure(debut, fin);
        Part parts[2] = {{debut, milieu, {}}, {milieu, fin, {}}};
        std::vector<Etat> issues(std::size_t(fin - debut), Etat::Attente);
        std::atomic<bool> arret{false};
        const bool arreterSurEchec = siEchec == PlanRenommage::SiEchec::Annuler;
        // Nothing is written in the lists before both threads are done.
        const auto tenterPart = [&](Part& part, DossierOuvert& ouvert) {
            for (qsizetype i = part.debut; i < part.fin && !arret.load(std::memory_order_relaxed); ++i) {
                RenommageSur::Issue r = RenommageSur::Issue::Fait;
                QString detail;
                const Etat e = tenter(ouvert, i, r, detail);
                issues[std::size_t(i - debut)] = e;
                if (e != Etat::Echoue)
                    continue;
                part.echecs.push_back({i, r, detail});
                if (arreterSurEchec)
                    arret = true;
            }
        };
        DeuxMoities::executer([&] { tenterPart(parts[0], dossier); },
                              [&] {
                                  DossierOuvert ouvert;
                                  tenterPart(parts[1], ouvert);
                              });
        bool annule = false;
        for (const Part& part : parts) {
            auto echec = part.echecs.cbegin();
            for (qsizetype i = part.debut; i < part.fin; ++i) {
                const Etat issue = issues[std::size_t(i - debut)];
                if (issue == Etat::Attente)
                    continue;
                if (issue != Etat::Echoue) {
                    noter(i, issue);
                    continue;
                }
                // After the failure that undoes the walk, the others are only recorded.
                if (annule)
                    noter(i, Etat::Echoue);
                else
                    annule = !echouer(i, echec->issue, echec->detail, siEchec);
                ++echec;
            }
        }
        return !annule;
    }

    // Where the second thread starts: about halfway, at the start of a folder when one starts near
    // there, so that a folder is worked by one thread.
    qsizetype coupure(qsizetype debut, qsizetype fin) const {
        const qsizetype milieu = debut + (fin - debut) / 2;
        const auto dossierDu = [&](qsizetype i) {
            const QString& c = mouvements[i].de;
            return QStringView(c).left(debutNom(c));
        };
        const QStringView avant = dossierDu(milieu - 1);
        for (qsizetype i = milieu; i < fin && i < milieu + 4096; ++i)
            if (dossierDu(i) != avant)
                return i;
        return milieu;
    }

    // Every move made, taken back in the opposite order.
    void defaire() {
        journal.annulation();
        for (qsizetype j = ordreFaits.size() - 1; j >= 0; --j) {
            const qsizetype i = ordreFaits[j];
            if (etats[i] != Etat::Fait)
                continue;
            const Mouvement m = mouvements[i];
            if (bouger(i, m.vers, m.de, nullptr) == RenommageSur::Issue::Fait) {
                noter(i, Etat::Defait);
                continue;
            }
            // Left where it is; a temporary name is never kept.
            if (temporaire(m.vers)) {
                const QString libre = nomLibre(m.de);
                if (!libre.isEmpty() && mouvementAjoute(m.vers, libre)) {
                    nonRepris.append({m.de, libre});
                    continue;
                }
            }
            nonRepris.append({m.vers, m.de});
        }
    }

    // The last word of a start that takes up a walk: a temporary name of the walk still on the disk
    // (its lines lost with the machine) gives its file back, never left hidden.
    void rendreRestes() {
        for (qsizetype k = 0; k < ecartes; ++k)
            if (present(mouvements[k].vers))
                rendre(mouvements[k].vers, mouvements[k].de);
    }

    // Files still under a temporary name once the walk is over go back.
    void rendreTemporaires() {
        // Only the first moves set files aside.
        if (ecartes == 0)
            return;
        QSet<QString> occupes;
        QHash<QString, qsizetype> ou;
        for (const qsizetype i : std::as_const(ordreFaits)) {
            if (etats[i] != Etat::Fait)
                continue;
            const Mouvement& m = mouvements[i];
            occupes.remove(m.de);
            if (temporaire(m.vers)) {
                occupes.insert(m.vers);
                ou.insert(m.vers, i);
            }
        }
        for (const QString& tmp : std::as_const(occupes))
            if (present(tmp))
                rendre(tmp, origine(ou.value(tmp)));
    }

    qsizetype faits() const {
        qsizetype n = 0;
        for (const Etat e : etats)
            n += e == Etat::Fait;
        return n;
    }

    // The renames that reached their new name, as (path before the walk, path now).
    QList<Renommage> arrivees() const {
        QList<Renommage> l;
        l.reserve(prevus - ecartes);
        for (qsizetype i = ecartes; i < prevus; ++i)
            if (etats[i] == Etat::Fait)
                l.append({dependance[i] >= 0 ? origine(i) : mouvements[i].de, mouvements[i].vers});
        return l;
    }
};

// The move the program may have made just before it was stopped, without writing it: the journal
// records each move right after it, so only the next one can be in doubt. The disk settles it.
void trancherSuspens(Marche& m, const JournalRenommage::Lu& lu) {
    if (lu.annulation) {
        for (qsizetype j = m.ordreFaits.size() - 1; j >= 0; --j) {
            const qsizetype i = m.ordreFaits[j];
            if (m.etats[i] != Etat::Fait)
                continue;
            if (present(m.mouvements[i].de) && !present(m.mouvements[i].vers))
                m.etats[i] = Etat::Defait;
            return;
        }
        return;
    }
    const auto fait = [&](qsizetype i) {
        if (m.etats[i] == Etat::Attente && !present(m.mouvements[i].de) && present(m.mouvements[i].vers)) {
            m.etats[i] = Etat::Fait;
            m.ordreFaits.append(i);
        }
    };
    // While files were set aside, each move was written before the next one began: after a kill only
    // the next one can be in doubt. The lines are not synced one by one, so a machine that stopped may
    // have lost several: a temporary name of the walk found on the disk proves its move, as no other
    // move makes that name. While one of them stays in doubt, no move to a final name had begun.
    bool ecartEnDoute = false;
    for (qsizetype k = 0; k < m.ecartes; ++k) {
        if (m.etats[k] != Etat::Attente)
            continue;
        if (present(m.mouvements[k].vers)) {
            m.etats[k] = Etat::Fait;
            m.ordreFaits.append(k);
        } else {
            ecartEnDoute = true;
        }
    }
    if (ecartEnDoute)
        return;
    if (lu.ajoutEnSuspens >= 0)
        fait(lu.ajoutEnSuspens);
    // Then every move to a final name speaks for itself: nothing but it empties its old place and
    // fills its new one.
    for (qsizetype k = m.ecartes; k < m.prevus; ++k)
        fait(k);
}

void charger(Marche& m, const JournalRenommage::Lu& lu) {
    m.mouvements = lu.mouvements;
    m.etats = lu.etats;
    m.ordreFaits = lu.ordreFaits;
    m.prevus = lu.prevus;
    m.calculerDependances();
}

} // namespace

namespace MarcheRenommage {

void installerCrochetEssai(CrochetEssai crochet) {
    gCrochet = crochet;
}

BilanRenommage executer(const QList<Renommage>& renommages, const std::vector<qsizetype>& attendues,
                        PlanRenommage::SiEchec siEchec, const Journal& journal, QString* erreurJournal) {
    BilanRenommage bilan;
    Marche m;
    const QString id = JournalRenommage::nouvelIdentifiant();
    // The sources whose name another rename wants move aside first, under a temporary name.
    std::vector<qsizetype> ecarte(attendues.size(), -1); // the move that sets the file aside
    qsizetype ecartes = 0;
    for (const qsizetype j : attendues) {
        if (j < 0 || ecarte[std::size_t(j)] >= 0)
            continue;
        const QString& source = renommages[j].ancien;
        ecarte[std::size_t(j)] = m.mouvements.size();
        m.mouvements.append({source, JournalRenommage::nomTemporaire(dossierDe(source), id, ++ecartes)});
    }
    m.mouvements.reserve(m.mouvements.size() + renommages.size());
    for (qsizetype i = 0; i < renommages.size(); ++i) {
        const qsizetype e = ecarte[std::size_t(i)];
        const QString de = e >= 0 ? m.mouvements[e].vers : renommages[i].ancien;
        m.mouvements.append({de, renommages[i].nouveau});
    }
    m.prevus = m.mouvements.size();
    m.etats.fill(Etat::Attente, m.prevus);
    m.calculerDependances();

    if (!journal.chemin.isEmpty() &&
        !m.journal.commencer(journal.chemin, id, journal.outil, m.mouvements, erreurJournal)) {
        // Nothing is moved without its journal on the disk.
        bilan.sansJournal = true;
        return bilan;
    }
    if (!m.avancer(siEchec)) {
        m.defaire();
        bilan.annule = true;
    } else {
        m.rendreTemporaires();
    }
    m.journal.fermer();
    if (!bilan.annule)
        bilan.faits = m.arrivees();
    bilan.refuses = m.refuses;
    bilan.nonAnnules = m.nonRepris;
    return bilan;
}

std::optional<Interrompu> interrompu(const QString& cheminJournal) {
    const JournalRenommage::Lu lu = JournalRenommage::lire(cheminJournal);
    if (!lu.existe || lu.clos)
        return std::nullopt;
    Interrompu i;
    i.outil = lu.outil;
    i.annulation = lu.annulation;
    // The walk keeps its last lines in memory for a while: a kill loses them. The disk tells which
    // of those moves were made, as the recovery reads it, so that the count the user is shown is
    // true.
    Marche m;
    charger(m, lu);
    trancherSuspens(m, lu);
    for (qsizetype k = 0; k < m.prevus; ++k) {
        i.faits += m.etats[k] == Etat::Fait;
        i.restants += m.etats[k] == Etat::Attente;
    }
    return i;
}

BilanReprise reprendre(const QString& cheminJournal, Reprise reprise) {
    BilanReprise b;
    const JournalRenommage::Lu lu = JournalRenommage::lire(cheminJournal);
    if (!lu.existe || lu.clos) {
        b.fait = lu.existe;
        return b;
    }
    Marche m;
    charger(m, lu);
    trancherSuspens(m, lu);
    if (!m.journal.reprendre(cheminJournal, &b.erreur))
        return b;
    if (lu.annulation || reprise == Reprise::Defaire) {
        m.defaire();
        for (const qsizetype i : std::as_const(m.ordreFaits))
            b.renommes += m.etats[i] == Etat::Defait && i < m.prevus && !temporaire(m.mouvements[i].vers);
    } else {
        m.avancer(PlanRenommage::SiEchec::Continuer);
        m.rendreTemporaires();
        b.renommes = m.arrivees().size();
    }
    m.rendreRestes();
    b.nonRepris = m.nonRepris;
    b.fait = m.journal.fermer();
    return b;
}

std::optional<Annulation> annulationDerniere(const QString& cheminJournal) {
    const JournalRenommage::Lu lu = JournalRenommage::lire(cheminJournal);
    if (!lu.existe || !lu.clos)
        return std::nullopt;
    // Where each file of the walk came from, following its moves in the order they were made.
    QHash<QString, QString> origines; // path now -> path before the walk
    for (const qsizetype i : lu.ordreFaits) {
        if (lu.etats[i] != Etat::Fait)
            continue;
        const Mouvement& mv = lu.mouvements[i];
        const QString avant = origines.take(mv.de);
        origines.insert(mv.vers, avant.isEmpty() ? mv.de : avant);
    }
    Annulation a;
    a.outil = lu.outil;
    for (auto it = origines.constBegin(); it != origines.constEnd(); ++it)
        if (it.key() != it.value())
            a.renommages.append({it.key(), it.value()});
    std::sort(a.renommages.begin(), a.renommages.end(),
              [](const Renommage& x, const Renommage& y) { return x.nouveau < y.nouveau; });
    return a;
}

} // namespace MarcheRenommage
