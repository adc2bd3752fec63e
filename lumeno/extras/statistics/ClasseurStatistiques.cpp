#include "ClasseurStatistiques.h"

#include "Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <map>
#include <string>

namespace ClasseurStatistiques {

namespace {

constexpr int kColonnesExcel = 16384;
constexpr int kAnneesGrapheMaxi = 1000;

// The workbook being written; closed (and freed) whatever happens.
class Classeur {
public:
    explicit Classeur(const QByteArray& chemin) {
        lxw_workbook_options options{};
        // Rows go to disk as they are written: a large catalogue needs no memory for its cells.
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

const char* texteColonne(sqlite3_stmt* q, int colonne) {
    const unsigned char* t = sqlite3_column_text(q, colonne);
    return t ? reinterpret_cast<const char*>(t) : "";
}

// Writes the words of a Mots text from column 7 on.
void ecrireMots(lxw_worksheet* feuille, lxw_row_t ligne, const char* motsTexte, std::string& mot) {
    if (motsTexte[0] == '_' && motsTexte[1] == '\0')
        return;
    lxw_col_t colonne = 6;
    mot.clear();
    for (const char* p = motsTexte; *p; ++p) {
        if (*p != '-') {
            mot.push_back(*p);
            continue;
        }
        if (colonne >= kColonnesExcel)
            return;
        if (!mot.empty())
            worksheet_write_string(feuille, ligne, colonne, mot.c_str(), nullptr);
        ++colonne;
        mot.clear();
    }
}

void ecrireEntete(lxw_worksheet* feuille, qint64 nombre) {
    const char* premieres[] = {"Qte", "Annee", "Mois", "Dossier", "Nom", "Type"};
    for (lxw_col_t c = 0; c < 6; ++c)
        worksheet_write_string(feuille, 0, c, premieres[c], nullptr);
    for (int i = 1; i <= kMotsEntete; ++i)
        worksheet_write_string(feuille, 0, lxw_col_t(5 + i), ("Mots-" + std::to_string(i)).c_str(), nullptr);
    worksheet_write_string(feuille, 0, kColonneNombreLignes - 1, "Nbr lignes", nullptr);
    worksheet_write_number(feuille, 0, kColonneNombreLignes, double(nombre), nullptr);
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

qint64 nombreEnregistrements(SqliteDatabase& base) {
    SqliteStatement q(base, "SELECT COUNT(*) FROM Table1 ;");
    return q.step() ? q.integer(0) : 0;
}

QString messageErreur(lxw_error e) {
    return QStringLiteral("Le classeur n'a pas pu être écrit (%1).").arg(QString::fromUtf8(lxw_strerror(e)));
}

} // namespace

Resultat ecrire(SqliteDatabase& base, const QString& cheminClasseur, const Progression& progression) {
    Resultat r;
    const QFileInfo cible(cheminClasseur);
    QTemporaryFile temporaire(cible.absolutePath() + QStringLiteral("/.Statistiques-XXXXXX.xlsx"));
    temporaire.setAutoRemove(true);
    if (!temporaire.open()) {
        r.erreur = QStringLiteral("Le dossier %1 n'accepte pas l'écriture du classeur.")
                       .arg(QDir::toNativeSeparators(cible.absolutePath()));
        return r;
    }
    temporaire.close();
    const QByteArray chemin = QFile::encodeName(temporaire.fileName());

    Classeur classeur(chemin);
    if (!classeur.get()) {
        r.erreur = QStringLiteral("Le classeur n'a pas pu être créé.");
        return r;
    }
    lxw_worksheet* feuille = workbook_add_worksheet(classeur.get(), "Photos");
    const qint64 total = nombreEnregistrements(base);
    ecrireEntete(feuille, total);

    // Tri is the position in key order, and it is indexed.
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(base.handle(),
                           "SELECT Annee, Mois, Rep, Nom, Type, Mots FROM Table1 ORDER BY Tri ;", -1, &q,
                           nullptr) != SQLITE_OK) {
        r.erreur = QStringLiteral("Le catalogue n'a pas pu être lu.");
        return r;
    }
    std::map<qint64, qint64> parAnnee;
    std::string mot;
    qint64 k = 0;
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        ++k;
        const auto ligne = lxw_row_t(k);
        const qint64 annee = sqlite3_column_int64(q, 0);
        ++parAnnee[annee];
        worksheet_write_number(feuille, ligne, 0, 1, nullptr);
        worksheet_write_number(feuille, ligne, 1, double(annee), nullptr);
        worksheet_write_number(feuille, ligne, 2, double(sqlite3_column_int64(q, 1)), nullptr);
        worksheet_write_string(feuille, ligne, 3, texteColonne(q, 2), nullptr);
        worksheet_write_string(feuille, ligne, 4, texteColonne(q, 3), nullptr);
        worksheet_write_string(feuille, ligne, 5, texteColonne(q, 4), nullptr);
        ecrireMots(feuille, ligne, texteColonne(q, 5), mot);
        if (k % 100 == 0 && progression)
            progression(k);
    }
    sqlite3_finalize(q);
    if (rc != SQLITE_DONE) {
        r.erreur = QStringLiteral("Le catalogue n'a pas pu être lu.");
        return r;
    }
    r.lignes = k;
    r.anneesGraphe = ecrireGraphe(classeur.get(), parAnnee);
    if (const lxw_error e = classeur.fermer(); e != LXW_NO_ERROR) {
        r.erreur = messageErreur(e);
        return r;
    }
    // The finished file replaces the earlier workbook in one step.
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
