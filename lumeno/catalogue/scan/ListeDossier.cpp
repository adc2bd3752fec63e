#include "ListeDossier.h"

#include "EcritureSure.h"
#include "OrdreClef.h"

#include <QFile>

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// ASCII letters without regard to case first (cheap, and any stable order serves: the catalogue
// order comes from the keys), then the exact text.
bool ordreNoms(const QString& a, const QString& b) {
    const int c = OrdreClef::comparer(a, b);
    return c != 0 ? c < 0 : a < b;
}

} // namespace

bool estUtf8(QByteArrayView nom) {
    const auto* o = reinterpret_cast<const unsigned char*>(nom.data());
    const qsizetype n = nom.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = o[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int suite = 0;
        unsigned minimum = 0, valeur = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            suite = 1, minimum = 0x80, valeur = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2, minimum = 0x800, valeur = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3, minimum = 0x10000, valeur = c & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= suite; ++k) {
            if (i + k >= n || (o[i + k] & 0xC0) != 0x80)
                return false;
            valeur = valeur << 6 | (o[i + k] & 0x3F);
        }
        if (valeur < minimum || valeur > 0x10FFFF || (valeur >= 0xD800 && valeur <= 0xDFFF))
            return false;
        i += suite + 1;
    }
    return true;
}

QString nomEchappe(QByteArrayView nom) {
    QString t;
    t.reserve(nom.size() * 2);
    for (const char c : nom) {
        const auto o = static_cast<unsigned char>(c);
        if (o < 0x80 && o >= 0x20) {
            t += QLatin1Char(c);
        } else {
            t += QStringLiteral("\\x");
            t += QString::number(o, 16).rightJustified(2, QLatin1Char('0'));
        }
    }
    return t;
}

ListeDossier listerDossier(const QString& chemin) {
    ListeDossier liste;
    const QByteArray dossier = QFile::encodeName(chemin);
    DIR* d = ::opendir(dossier.constData());
    if (!d)
        return liste;
    liste.lisible = true;
    QByteArray complet = dossier;
    if (!complet.endsWith('/'))
        complet += '/';
    const qsizetype prefixe = complet.size();

    while (const dirent* e = ::readdir(d)) {
        const char* nom = e->d_name;
        // "." and "..", and the hidden entries: another system's "._Plage.jpg", ".thumbnails",
        // ".Trash-1000". A temporary of a save killed in the middle (a comment, a turned photo) is
        // handed to the walk, which removes it.
        if (nom[0] == '.') {
            if (std::strncmp(nom, ".lumeno-", 8) == 0 && e->d_type == DT_REG &&
                EcritureSure::estTemporaire(QString::fromUtf8(nom)))
                liste.restes.append(QString::fromUtf8(nom));
            continue;
        }
        unsigned char type = e->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            complet.truncate(prefixe);
            complet += nom;
            struct stat st;
            if (type == DT_LNK) {
                // A link counts as the file it points to; a link to a folder is not followed.
                if (::stat(complet.constData(), &st) != 0 || !S_ISREG(st.st_mode))
                    continue;
                type = DT_REG;
            } else {
                if (::lstat(complet.constData(), &st) != 0)
                    continue;
                type = S_ISDIR(st.st_mode) ? DT_DIR : (S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN);
            }
        }
        // Names are UTF-8 on Linux, as QFile::decodeName reads them; decoded directly, without a
        // converter set up for each name.
        if ((type == DT_REG || type == DT_DIR) && !estUtf8(QByteArrayView(nom))) {
            liste.illisibles.append(QByteArray(nom));
            continue;
        }
        if (type == DT_REG)
            liste.fichiers.append(QString::fromUtf8(nom));
        else if (type == DT_DIR)
            liste.sousDossiers.append(QString::fromUtf8(nom));
    }
    ::closedir(d);
    std::sort(liste.fichiers.begin(), liste.fichiers.end(), ordreNoms);
    std::sort(liste.sousDossiers.begin(), liste.sousDossiers.end(), ordreNoms);
    return liste;
}

bool estDossierSysteme(const QString& chemin) {
    for (const char* s : {"/proc", "/sys", "/dev", "/run"}) {
        if (chemin == QLatin1String(s))
            return true;
    }
    return false;
}

qint64 tailleFichier(const QString& chemin) {
    struct stat st;
    if (::stat(QFile::encodeName(chemin).constData(), &st) != 0)
        return -1;
    return st.st_size;
}
