/*
 * Holds the catalogue's music lines, their shown names and a per-line ambiance flag. charger fills
 * all three together, so index i of each matches. tirageAmbiance and MusiqueAmbianceOK read the
 * flags, while nomAffiche and chemin turn a raw line into a name or a path.
 */
#include "ListeMusiques.h"

#include <cmath>

void ListeMusiques::charger(const QStringList& lignes, int nombre) {
    lignes_.clear();
    noms_.clear();
    premiere_ = 0;
    // For example, nombre 1500 with 1200 lines read keeps 1000, and a negative count keeps none.
    // ok_ gets an unused slot 0 so it can be indexed 1-based.
    const int n = std::max(0, std::min({nombre, int(lignes.size()), kMaxi}));
    ok_.assign(n + 1, false);
    for (int i = 1; i <= n; ++i) {
        const QString l = lignes[i - 1].trimmed();
        lignes_ << l;
        noms_ << nomAffiche(l);
        const bool ok = l.startsWith(QLatin1Char('1'));
        ok_[i] = ok;
        if (ok && premiere_ == 0)
            premiere_ = i;
    }
}

QString ListeMusiques::ligne(int i) const {
    return i >= 1 && i <= lignes_.size() ? lignes_[i - 1] : QString();
}

bool ListeMusiques::MusiqueAmbianceOK(int i) const {
    return i >= 1 && i < int(ok_.size()) && ok_[i];
}

int ListeMusiques::indexInitial() const {
    return premiere_ < NombreMusiques() ? premiere_ : 0;
}

int ListeMusiques::tirageAmbiance(double r, bool* horsListe) const {
    if (horsListe)
        *horsListe = false;
    const int n = NombreMusiques();
    const int f = premiere_;
    if (f == 0 || n == 0)
        return 0;
    int b = static_cast<int>(std::floor(r * (n - f) * 0.9 + (f - 1)));
    if (b < 1)
        b = 1;
    while (!MusiqueAmbianceOK(b)) {
        ++b;
        if (b > n) {
            // Past the end: the first eligible line, never a line marked "0".
            if (horsListe)
                *horsListe = true;
            return f;
        }
    }
    return b;
}

QString ListeMusiques::nomAffiche(const QString& ligne) {
    const QString l = ligne.trimmed();
    const int fin = l.size() - 4;
    if (fin <= 0)
        return QString();
    // The last "/" before the extension, never before the fourth character.
    int barre = -1;
    // The loop stops at index 3, so a slash among the first three characters is ignored.
    for (int i = fin - 1; i >= 3; --i) {
        if (l.at(i) == QLatin1Char('/')) {
            barre = i;
            break;
        }
    }
    // For example "1/m/Aria.mp3" has fin 8 and barre 3, which gives "Aria".
    return l.mid(barre + 1, fin - barre - 1).left(28);
}

QString ListeMusiques::chemin(const QString& ligne) {
    QString l = ligne;
    // Only a leading 1 or 0 is dropped; a path without a flag is only trimmed.
    if (l.startsWith(QLatin1Char('1')) || l.startsWith(QLatin1Char('0')))
        l[0] = QLatin1Char(' ');
    return l.trimmed();
}
