#include "InstantaneCatalogue.h"

#include "Sqlite.h"

#include <QHash>

#include <sqlite3.h>

#include <algorithm>

namespace {

QString sansEspacesFinaux(QString t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == QLatin1Char(' '))
        --n;
    t.truncate(n);
    return t;
}

// Folder paths, kinds and word lists repeat from row to row: one shared copy of each.
class Partage {
public:
    QString operator()(const QString& t) {
        auto it = textes_.constFind(t);
        if (it != textes_.constEnd())
            return *it;
        textes_.insert(t, t);
        return t;
    }

private:
    QHash<QString, QString> textes_;
};

} // namespace

InstantaneCatalogue::Version InstantaneCatalogue::versionDe(SqliteDatabase& base) {
    Version v;
    v.base = base.handle();
    v.changements = sqlite3_total_changes64(base.handle());
    SqliteStatement pragma(base, "PRAGMA data_version");
    if (pragma.step())
        v.dataVersion = pragma.integer(0);
    return v;
}

void InstantaneCatalogue::actualiser(SqliteDatabase& base) {
    const Version v = versionDe(base);
    if (v == version_)
        return;
    fiches_.clear();
    version_ = {};
    {
        // One allocation for every row: growing the table row by row would move it many times.
        SqliteStatement compte(base, "SELECT COUNT(*) FROM Table1");
        if (compte.step())
            fiches_.reserve(static_cast<std::size_t>(compte.integer(0)));
    }

    // The UTF-8 text of the engine converts faster than its UTF-16 text.
    SqliteStatement s(base, "SELECT \"N°\", Nom, Rep, Annee, Mois, Type, Rab, Tri, Mots FROM Table1 "
                            "ORDER BY Clef, \"N°\"");
    Partage partage;
    triCroissant_ = true;
    int triPrecedent = 0;
    try {
        while (s.step()) {
            ActPhoto& f = fiches_.emplace_back();
            f.Numero = static_cast<int>(s.integer(0));
            f.Nom = sansEspacesFinaux(s.textUtf8(1));
            f.Rep = partage(sansEspacesFinaux(s.textUtf8(2)));
            f.Annee = static_cast<int>(s.integer(3));
            f.Mois = static_cast<int>(s.integer(4));
            f.Type = partage(s.textUtf8(5));
            f.Rab = partage(s.textUtf8(6));
            f.Tri = static_cast<int>(s.integer(7));
            f.Mots = partage(s.textUtf8(8));
            if (f.Tri <= 0 || f.Tri < triPrecedent)
                triCroissant_ = false;
            triPrecedent = f.Tri;
        }
    } catch (const SqliteError&) {
        // Never half a catalogue: the next call reads it all again.
        fiches_.clear();
        throw;
    }
    version_ = v;
}

std::size_t InstantaneCatalogue::premierDepuis(int tri) const {
    if (tri <= 0)
        return 0;
    if (!triCroissant_)
        return 0; // not numbered yet: the per-record test does the work
    const auto it = std::lower_bound(fiches_.begin(), fiches_.end(), tri,
                                     [](const ActPhoto& f, int t) { return f.Tri < t; });
    return static_cast<std::size_t>(it - fiches_.begin());
}
