#include "ClasseurStatistiques.h"

#include "ChaineTampons.h"
#include "EcritureSure.h"
#include "FeuilleLignes.h"
#include "LectureZip.h"
#include "Sqlite.h"
#include "ZipEcriture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace ClasseurStatistiques {

namespace {

constexpr int kAnneesGrapheMaxi = 1000;
// libxlsxwriter names a sheet's part after its place: "Photos" is the first sheet.
const QByteArray kPartiePhotos = QByteArrayLiteral("xl/worksheets/sheet1.xml");

// The workbook being written; closed (and freed) whatever happens.
class Classeur {
public:
    explicit Classeur(const QByteArray& chemin) {
        lxw_workbook_options options{};
        // Texts go inline, as in the rows sheet: the workbook has no shared string table.
        options.constant_memory = LXW_TRUE;
        classeur_ = workbook_new_opt(chemin.constData(), &options);
    }
    ~Classeur() {
        if (classeur_)
            workbook_close(classeur_);
    }
    lxw_workbook* get() const { return classeur_; }
    lxw_error fermer() {
        lxw_workbook* c = classeur_;
        classeur_ = nullptr;
        return workbook_close(c);
    }

private:
    lxw_workbook* classeur_ = nullptr;
};

std::string_view texteColonne(sqlite3_stmt* q, int colonne) {
    const unsigned char* t = sqlite3_column_text(q, colonne);
    return t ? std::string_view(reinterpret_cast<const char*>(t),
                                std::size_t(sqlite3_column_bytes(q, colonne)))
             : std::string_view();
}

// The words of a Mots text, one a column from column 7 on; each "-" ends a word.
void ecrireMots(FeuilleLignes& feuille, std::string_view mots) {
    if (mots == "_")
        return;
    int colonne = 6;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < mots.size() && colonne < FeuilleLignes::kColonnesMaxi; ++i) {
        if (mots[i] == '-') {
            feuille.texte(colonne++, mots.substr(debut, i - debut));
            debut = i + 1;
        }
    }
}

void ecrireEntete(FeuilleLignes& feuille, qint64 nombre) {
    feuille.ligne();
    const char* premieres[] = {"Qte", "Annee", "Mois", "Dossier", "Nom", "Type"};
    for (int c = 0; c < 6; ++c)
        feuille.texte(c, premieres[c]);
    for (int i = 1; i <= kMotsEntete; ++i)
        feuille.texte(5 + i, "Mots-" + std::to_string(i));
    feuille.texte(kColonneNombreLignes - 1, "Nbr lignes");
    feuille.nombre(kColonneNombreLignes, nombre);
}

// The chart's data: the undated records when there are any, then every year from the smallest
// to the largest found (years without photos show as 0).
int ecrireGraphe(lxw_workbook* classeur, const std::map<qint64, qint64>& parAnnee) {
    lxw_worksheet* feuille = workbook_add_worksheet(classeur, "Graphe");
    worksheet_write_string(feuille, 0, 0, "Annee", nullptr);
    worksheet_write_string(feuille, 0, 1, "Photos", nullptr);
    std::vector<std::pair<std::string, qint64>> lignes;
    if (auto it = parAnnee.find(0); it != parAnnee.end())
        lignes.emplace_back("0000", it->second);
    std::map<qint64, qint64> datees(parAnnee.upper_bound(0), parAnnee.end());
    if (!datees.empty()) {
        const qint64 premiere = datees.begin()->first;
        const qint64 derniere = datees.rbegin()->first;
        if (derniere - premiere < kAnneesGrapheMaxi) {
            for (qint64 a = premiere; a <= derniere; ++a) {
                const auto it = datees.find(a);
                lignes.emplace_back(std::to_string(a), it == datees.end() ? 0 : it->second);
            }
        } else {
            for (const auto& [a, n] : datees)
                lignes.emplace_back(std::to_string(a), n);
        }
    }
    // Negative years, which no scan gives, are left out of the chart.
    lxw_row_t r = 1;
    for (const auto& [libelle, nombre] : lignes) {
        worksheet_write_string(feuille, r, 0, libelle.c_str(), nullptr);
        worksheet_write_number(feuille, r, 1, double(nombre), nullptr);
        ++r;
    }
    if (lignes.empty())
        return 0;
    lxw_chart* graphe = workbook_add_chart(classeur, LXW_CHART_COLUMN);
    lxw_chart_series* serie = chart_add_series(graphe, nullptr, nullptr);
    chart_series_set_categories(serie, "Graphe", 1, 0, lxw_row_t(lignes.size()), 0);
    chart_series_set_values(serie, "Graphe", 1, 1, lxw_row_t(lignes.size()), 1);
    chart_series_set_name(serie, "Statistiques Lumeno");
    chart_title_set_name(graphe, "Statistiques Lumeno");
    chart_legend_set_position(graphe, LXW_CHART_LEGEND_NONE);
    lxw_chart_options place{};
    place.x_scale = 2.5;
    place.y_scale = 1.8;
    worksheet_insert_chart_opt(feuille, 1, 3, graphe, &place);
    return int(lignes.size());
}

std::map<qint64, qint64> compterAnnees(SqliteDatabase& base) {
    std::map<qint64, qint64> parAnnee;
    SqliteStatement q(base, "SELECT Annee, COUNT(*) FROM Table1 GROUP BY Annee ;");
    while (q.step())
        parAnnee[q.integer(0)] = q.integer(1);
    return parAnnee;
}

enum class Echec { Aucun, Lecture, Ecriture };

// The workbook without its rows, as libxlsxwriter zips it: the sheet "Photos" left empty, the sheet
// "Graphe" and its chart.
std::optional<QList<EntreeZip>> ecrireSquelette(const QString& chemin,
                                                const std::map<qint64, qint64>& parAnnee, int& anneesGraphe) {
    {
        Classeur classeur(QFile::encodeName(chemin));
        if (!classeur.get())
            return std::nullopt;
        workbook_add_worksheet(classeur.get(), "Photos");
        anneesGraphe = ecrireGraphe(classeur.get(), parAnnee);
        if (classeur.fermer() != LXW_NO_ERROR)
            return std::nullopt;
    }
    QFile lu(chemin);
    auto entrees = lu.open(QIODevice::ReadOnly) ? LectureZip::lire(lu.readAll()) : std::nullopt;
    if (entrees && std::none_of(entrees->begin(), entrees->end(),
                                [](const EntreeZip& e) { return e.nom == kPartiePhotos; }))
        return std::nullopt;
    return entrees;
}

// The rows sheet, one row a record in key order: formatted here while a second thread deflates
// and writes what is ready.
Echec ecrireFeuille(ZipEcriture& zip, SqliteDatabase& base, qint64 total, const Progression& progression,
                    qint64& k) {
    sqlite3_stmt* q = nullptr;
    // Tri is the position in key order, and it is indexed.
    if (sqlite3_prepare_v2(base.handle(),
                           "SELECT Annee, Mois, Rep, Nom, Type, Mots FROM Table1 ORDER BY Tri ;", -1, &q,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(q);
        return Echec::Lecture;
    }
    int rc = SQLITE_DONE;
    bool ecrit = false;
    std::string teteFinale;
    {
        ChaineTampons chaine([&zip](std::string_view d) { return zip.ajouter(d); });
        FeuilleLignes feuille([&chaine](std::string& t) { chaine.passer(t); });
        if (!zip.commencer(kPartiePhotos, feuille.tete())) {
            sqlite3_finalize(q);
            return Echec::Ecriture;
        }
        ecrireEntete(feuille, total);
        k = 0;
        while ((rc = sqlite3_step(q)) == SQLITE_ROW && feuille.ligne()) {
            ++k;
            feuille.nombre(0, 1);
            feuille.nombre(1, sqlite3_column_int64(q, 0));
            feuille.nombre(2, sqlite3_column_int64(q, 1));
            feuille.texte(3, texteColonne(q, 2));
            feuille.texte(4, texteColonne(q, 3));
            feuille.texte(5, texteColonne(q, 4));
            ecrireMots(feuille, texteColonne(q, 5));
            if (k % 100 == 0) {
                if (progression)
                    progression(k);
                // A full disk stops the reading too.
                if (chaine.enEchec())
                    break;
            }
        }
        feuille.terminer();
        ecrit = chaine.finir();
        teteFinale = feuille.tete();
    }
    sqlite3_finalize(q);
    if (!ecrit)
        return Echec::Ecriture;
    if (rc != SQLITE_DONE)
        return Echec::Lecture;
    return zip.terminer(teteFinale) ? Echec::Aucun : Echec::Ecriture;
}

// The workbook: the skeleton's entries in their order, the rows sheet in the place of its empty one.
Echec assembler(const QString& chemin, const QList<EntreeZip>& squelette, SqliteDatabase& base, qint64 total,
                const Progression& progression, qint64& lignes) {
    ZipEcriture zip(chemin);
    Echec echec = zip.ok() ? Echec::Aucun : Echec::Ecriture;
    for (const EntreeZip& e : squelette) {
        if (echec != Echec::Aucun)
            return echec;
        if (e.nom == kPartiePhotos)
            echec = ecrireFeuille(zip, base, total, progression, lignes);
        else if (!zip.copier(e))
            echec = Echec::Ecriture;
    }
    if (echec == Echec::Aucun && !zip.fermer())
        echec = Echec::Ecriture;
    return echec;
}

QString messageEcriture(const QFileInfo& cible) {
    return QStringLiteral("Le classeur n'a pas pu être écrit dans %1 : disque plein ou écriture refusée.")
        .arg(QDir::toNativeSeparators(cible.absolutePath()));
}

const QString kLectureImpossible = QStringLiteral("Le catalogue n'a pas pu être lu.");

// The temporary file is made readable by its owner only; the workbook takes the rights of the one it
// replaces, or those any new file of the user gets (the process's umask, read without changing it).
QFileDevice::Permissions droitsClasseur(const QFileInfo& cible) {
    if (cible.exists())
        return QFile::permissions(cible.absoluteFilePath());
    unsigned masque = 022;
    QFile etat(QStringLiteral("/proc/self/status"));
    if (etat.open(QIODevice::ReadOnly)) {
        for (const QByteArray& ligne : etat.readAll().split('\n'))
            if (ligne.startsWith("Umask:"))
                masque = ligne.mid(6).trimmed().toUInt(nullptr, 8);
    }
    QFileDevice::Permissions d;
    const std::pair<unsigned, QFileDevice::Permissions> bits[] = {
        {0400, QFileDevice::ReadOwner | QFileDevice::ReadUser},
        {0200, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {040, QFileDevice::ReadGroup},
        {020, QFileDevice::WriteGroup},
        {04, QFileDevice::ReadOther},
        {02, QFileDevice::WriteOther}};
    for (const auto& [bit, droit] : bits)
        if (!(masque & bit))
            d |= droit;
    return d;
}

} // namespace

Resultat ecrire(SqliteDatabase& base, const QString& cheminClasseur, const Progression& progression) {
    Resultat r;
    const QFileInfo cible(cheminClasseur);
    // The temporaries have the program's one fixed form, and a workbook killed in the middle left
    // its own: they go before this one is written.
    EcritureSure::nettoyer(cible.absolutePath());
    const QString modele = cible.absolutePath() + QStringLiteral("/.lumeno-XXXXXX.tmp");
    QTemporaryFile temporaire(modele);
    QTemporaryFile squelette(modele);
    temporaire.setAutoRemove(true);
    if (!temporaire.open() || !squelette.open()) {
        r.erreur = QStringLiteral("Le dossier %1 n'accepte pas l'écriture du classeur.")
                       .arg(QDir::toNativeSeparators(cible.absolutePath()));
        return r;
    }
    temporaire.close();
    squelette.close();
    const QByteArray chemin = QFile::encodeName(temporaire.fileName());

    try {
        // One snapshot for the counts and the rows, whatever another connection does meanwhile.
        SqliteTransaction lecture(base);
        const std::map<qint64, qint64> parAnnee = compterAnnees(base);
        qint64 total = 0;
        for (const auto& [annee, nombre] : parAnnee)
            total += nombre;
        if (total >= FeuilleLignes::kLignesMaxi) {
            r.erreur = QStringLiteral("Le catalogue compte %1 enregistrements : une feuille de classeur n'en "
                                      "tient que %2.")
                           .arg(total)
                           .arg(FeuilleLignes::kLignesMaxi - 1);
            return r;
        }
        const auto entrees = ecrireSquelette(squelette.fileName(), parAnnee, r.anneesGraphe);
        const Echec echec =
            entrees ? assembler(temporaire.fileName(), *entrees, base, total, progression, r.lignes)
                    : Echec::Ecriture;
        if (echec != Echec::Aucun) {
            r.erreur = echec == Echec::Lecture ? kLectureImpossible : messageEcriture(cible);
            return r;
        }
    } catch (const SqliteError&) {
        r.erreur = kLectureImpossible;
        return r;
    } catch (const std::exception&) {
        // No memory or no thread left.
        r.erreur = messageEcriture(cible);
        return r;
    }
    // The finished file replaces the earlier workbook in one step.
    QFile::setPermissions(temporaire.fileName(), droitsClasseur(cible));
    if (std::rename(chemin.constData(), QFile::encodeName(cible.absoluteFilePath()).constData()) != 0) {
        r.erreur = QStringLiteral("Le classeur %1 n'a pas pu être remplacé.")
                       .arg(QDir::toNativeSeparators(cible.absoluteFilePath()));
        return r;
    }
    temporaire.setAutoRemove(false);
    r.reussi = true;
    return r;
}

} // namespace ClasseurStatistiques
