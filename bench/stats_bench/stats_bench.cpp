// Times the statistics of a 100 000-record generated catalogue: the count of each year and the
// workbook of every record with its chart. The baseline, measured in the same run, is the engine's
// own "SELECT COUNT(*) … GROUP BY Annee" plus a plain CSV write of the same rows.
//
// stats_bench --program-folder DIR --out FILE.xlsx writes the workbook of a real program folder.

#include "Catalogue.h"
#include "ClasseurStatistiques.h"
#include "ComptageAnnees.h"
#include "Sqlite.h"
#include "TempsBanc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

// The size of the generated catalogue, and the count that the baseline, the year count and the
// workbook are each checked against after every round.
constexpr int kEnregistrements = 100000;
constexpr int kTours = 5; // best of: the machine is shared

void remplir(Catalogue& catalogue) {
    // Every insert of the fill runs inside this one transaction, and all of them are committed
    // together at the end.
    SqliteTransaction transaction(catalogue.base());
    for (int i = 1; i <= kEnregistrements; ++i) {
        ActPhoto act;
        // Every seventeenth record is undated (year 0), and the rest spread over 1990 to 2025 in
        // order of i: i = 1 gives 1990 + 0, i = 50000 gives 1990 + 17 = 2007, and i = 100000 gives
        // 1990 + 35 = 2025.
        const int annee = i % 17 == 0 ? 0 : 1990 + (i * 35) / kEnregistrements;
        const int mois = 1 + i % 12;
        // The year is padded to four digits here and not in the name or folder, so an undated key
        // starts with "0000" and every key keeps the same width.
        act.Clef = QString("%1%2 Vacances Bretagne %3")
                       .arg(annee, 4, 10, QLatin1Char('0'))
                       .arg(mois, 2, 10, QLatin1Char('0'))
                       .arg(i, 6, 10, QLatin1Char('0'));
        act.Nom = QString("%1-%2-%3-Plage-Nice-Promenade").arg(annee).arg(mois).arg(i);
        act.Rep =
            QString("/home/utilisateur/Images/Photos/%1 Vacances Bretagne/Jour %2").arg(annee).arg(i % 31);
        act.Annee = annee;
        act.Mois = mois;
        act.Type = "jpg";
        // Undated records get Valide 4 and dated ones get 1, so the catalogue holds both values.
        act.Valide = annee ? 1 : 4;
        act.Mots = "Plage-Nice-Promenade-Vacances-Bretagne-";
        catalogue.BddEcrit(act, i);
    }
    transaction.commit();
}

// The same rows as the workbook, as comma-separated text.
qint64 ecrireCsv(SqliteDatabase& base, const QString& chemin) {
    // A file that cannot be opened returns -1, which never equals kEnregistrements, so the
    // baseline's check reports it.
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return -1;
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(base.handle(), "SELECT Annee, Mois, Rep, Nom, Type, Mots FROM Table1 ORDER BY Tri ;",
                       -1, &q, nullptr);
    QByteArray ligne;
    qint64 n = 0;
    while (sqlite3_step(q) == SQLITE_ROW) {
        // Each line starts with a constant first field, then year and month unquoted, then the
        // four text columns Rep, Nom, Type and Mots in double quotes.
        ligne = "1,";
        ligne += QByteArray::number(sqlite3_column_int64(q, 0)) + ',';
        ligne += QByteArray::number(sqlite3_column_int64(q, 1));
        for (int c = 2; c <= 5; ++c) {
            ligne += ",\"";
            ligne += reinterpret_cast<const char*>(sqlite3_column_text(q, c));
            ligne += '"';
        }
        ligne += '\n';
        f.write(ligne);
        // n counts the rows stepped and written, so a full catalogue returns kEnregistrements.
        ++n;
    }
    sqlite3_finalize(q);
    return n;
}

// The per-year counts of GROUP BY are summed, so whatever the spread of years the total equals the
// number of rows, 100000 here.
qint64 compterMoteur(SqliteDatabase& base) {
    SqliteStatement q(base, "SELECT COUNT(*) FROM Table1 GROUP BY Annee ;");
    qint64 n = 0;
    while (q.step())
        n += q.integer(0);
    return n;
}

// Opens the real catalogue read-only, times only the workbook writing, and returns 1 with the
// error text when it fails.
int classeurReel(const QString& dossier, const QString& sortie) {
    SqliteDatabase base(dossier + "/Lumeno1.mdb", SqliteDatabase::Mode::ReadOnly);
    QElapsedTimer chrono;
    chrono.start();
    const auto r = ClasseurStatistiques::ecrire(base, sortie);
    if (!r.reussi) {
        std::fprintf(stderr, "%s\n", qPrintable(r.erreur));
        return 1;
    }
    std::printf("workbook of %lld records (%d chart rows) in %.1f ms: %s\n", r.lignes, r.anneesGraphe,
                chrono.nsecsElapsed() / 1e6, qPrintable(QFileInfo(sortie).absoluteFilePath()));
    return 0;
}

} // namespace

using TempsBanc::meilleurTemps;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // indexOf gives -1 when a flag is absent; index 0 is the program itself, so a value above 0
    // means the flag was given.
    const int iDossier = int(args.indexOf("--program-folder"));
    const int iSortie = int(args.indexOf("--out"));
    if (iDossier > 0 || iSortie > 0) {
        // Both flags are needed, each followed by a value; otherwise the usage line is printed and
        // the exit code is 2.
        if (iDossier < 0 || iSortie < 0 || iDossier + 1 >= args.size() || iSortie + 1 >= args.size()) {
            std::fprintf(stderr, "usage: stats_bench [--program-folder DIR --out FILE.xlsx]\n");
            return 2;
        }
        return classeurReel(args[iDossier + 1], args[iSortie + 1]);
    }

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Lumeno1.mdb");
    Catalogue::creer(chemin);
    {
        Catalogue catalogue(chemin);
        remplir(catalogue);
    }
    SqliteDatabase base(chemin, SqliteDatabase::Mode::ReadOnly);

    const double reference = meilleurTemps(kTours, [&] {
        const qint64 n = compterMoteur(base);
        const qint64 lignes = ecrireCsv(base, dossier.filePath("lignes.csv"));
        if (n != kEnregistrements || lignes != kEnregistrements)
            std::fprintf(stderr, "baseline counted %lld and wrote %lld rows\n", n, lignes);
    });
    // The count with bounds 1990 to 2025 plus the workbook, checked for a total and a row count of
    // kEnregistrements.
    const double statistiques = meilleurTemps(kTours, [&] {
        const auto c = ComptageAnnees::compter(base, BornesAnnees{1990, 2025});
        const auto r = ClasseurStatistiques::ecrire(base, dossier.filePath("Statistiques_Photos.xlsx"));
        if (!c || c->total != kEnregistrements || !r.reussi || r.lignes != kEnregistrements)
            std::fprintf(stderr, "statistics counted or wrote the wrong number of rows\n");
    });
    // The count alone is timed apart to show its share of the statistics time.
    const double comptage = meilleurTemps(kTours, [&] {
        ComptageAnnees::compter(base, BornesAnnees{1990, 2025});
    });
    std::printf("records: %d\n", kEnregistrements);
    std::printf("baseline (GROUP BY Annee + CSV write): %.1f ms\n", reference);
    std::printf("count of the years:                    %.1f ms\n", comptage);
    std::printf("count + workbook with its chart:       %.1f ms\n", statistiques);
    // The goal is only printed: main returns 0 whether or not the ratio stays under 3.
    std::printf("ratio to the baseline:                 %.2f (goal: at most 3)\n", statistiques / reference);
    return 0;
}
