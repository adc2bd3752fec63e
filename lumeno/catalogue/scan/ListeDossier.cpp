#include "ListeDossier.h"

#include "EcritureSure.h"
#include "OrdreClef.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace {

inline unsigned char replie(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

// ASCII letters without regard to case first (cheap, and any stable order serves: the catalogue
// order comes from the keys), then the exact text. On the UTF-8 bytes this is the order of the
// decoded names: bytes compare as code points do, and names equal but for the case of ASCII letters
// first differ on an ASCII letter.
bool ordreNoms(QByteArrayView a, QByteArrayView b) {
    const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
    const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = OrdreClef::motsCommuns(pa, pb, n);
    int exacte = 0;
    for (; i < n; ++i) {
        if (pa[i] == pb[i])
            continue;
        const int d = int(replie(pa[i])) - int(replie(pb[i]));
        if (d != 0)
            return d < 0;
        if (exacte == 0)
            exacte = int(pa[i]) - int(pb[i]);
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return exacte < 0;
}

// UTF-8 check that also tells a name of ASCII characters only (most are: a camera's, a scanner's).
enum class Encodage { Ascii, Utf8, Autre };
Encodage encodage(QByteArrayView nom) {
    for (const char c : nom) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return estUtf8(nom) ? Encodage::Utf8 : Encodage::Autre;
    }
    return Encodage::Ascii;
}

} // namespace

void NomsLus::ajouter(const char* nom, size_t longueur, bool ascii) {
    noms_.push_back({octets_.size(), longueur, ascii});
    octets_.append(nom, longueur);
}

std::vector<NomsLus::Nom> NomsLus::enOrdre() const {
    // Most names are told apart within their first eight bytes: folded, then packed into one number
    // whose order is theirs (a name that ends there counts zeros after its end, below any byte of a
    // name), they decide without reading the names again; equal numbers leave it to the names.
    struct Rang {
        std::uint64_t debut;
        const Nom* nom;
    };
    std::vector<Rang> rangs;
    rangs.reserve(noms_.size());
    for (const Nom& n : noms_) {
        const auto* o = reinterpret_cast<const unsigned char*>(octets_.data() + n.debut);
        std::uint64_t debut = 0;
        for (size_t i = 0; i < 8; ++i)
            debut = debut << 8 | (i < n.longueur ? replie(o[i]) : 0);
        rangs.push_back({debut, &n});
    }
    std::sort(rangs.begin(), rangs.end(), [this](const Rang& a, const Rang& b) {
        if (a.debut != b.debut)
            return a.debut < b.debut;
        return ordreNoms(vue(*a.nom), vue(*b.nom));
    });
    std::vector<Nom> ordre;
    ordre.reserve(rangs.size());
    for (const Rang& r : rangs)
        ordre.push_back(*r.nom);
    return ordre;
}

QStringList NomsLus::trier() const {
    QStringList liste;
    liste.reserve(qsizetype(noms_.size()));
    for (const Nom& n : enOrdre())
        liste.append(n.ascii ? QString::fromLatin1(vue(n)) : QString::fromUtf8(vue(n)));
    return liste;
}

QStringList NomsLus::trierDans(QString& textes) const {
    // A name has no more UTF-16 units than UTF-8 bytes; each one is followed by a zero, as a
    // text of its own would be.
    textes = QString(qsizetype(octets_.size() + noms_.size()), Qt::Uninitialized);
    QChar* o = textes.data();
    QStringList liste;
    liste.reserve(qsizetype(noms_.size()));
    for (const Nom& n : enOrdre()) {
        const QByteArrayView octets = vue(n);
        QChar* debut = o;
        if (n.ascii) {
            for (const char c : octets)
                *o++ = QLatin1Char(c);
        } else {
            const QString decode = QString::fromUtf8(octets);
            std::copy(decode.cbegin(), decode.cend(), o);
            o += decode.size();
        }
        const qsizetype taille = o - debut;
        *o++ = QChar(u'\0');
        liste.append(QString::fromRawData(debut, taille));
    }
    return liste;
}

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

ListeDossier listerDossier(const QString& chemin, bool fichiersEnOrdre) {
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
    NomsLus& fichiers = liste.fichiersLus;
    NomsLus sousDossiers;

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
        if (type != DT_REG && type != DT_DIR)
            continue;
        // Names are UTF-8 on Linux, as QFile::decodeName reads them; decoded directly, without a
        // converter set up for each name, once sorted.
        const size_t longueur = std::strlen(nom);
        const Encodage codage = encodage(QByteArrayView(nom, qsizetype(longueur)));
        if (codage == Encodage::Autre) {
            liste.illisibles.append(QByteArray(nom, qsizetype(longueur)));
            continue;
        }
        (type == DT_REG ? fichiers : sousDossiers).ajouter(nom, longueur, codage == Encodage::Ascii);
    }
    ::closedir(d);
    if (fichiersEnOrdre) {
        liste.fichiers = fichiers.trier();
        fichiers = NomsLus();
    }
    liste.sousDossiers = sousDossiers.trier();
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
