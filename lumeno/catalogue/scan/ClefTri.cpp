#include "ClefTri.h"

#include "GenresFichiers.h"
#include "OrdreClef.h"
#include "ReserveOctets.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace ClefTri {

namespace {

constexpr int LongueurMaxi = 254;
constexpr int LongueurCoupee = 253;

bool estChiffre(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The key is put together in a buffer on the stack: a scan makes one for every file, and only the
// finished text is worth an allocation.
class Tampon {
public:
    void ajouter(QStringView t) { texte_.append(t.data(), t.size()); }
    void ajouter(QLatin1StringView t) {
        const qsizetype n = texte_.size();
        texte_.resize(n + t.size());
        for (qsizetype i = 0; i < t.size(); ++i)
            texte_[n + i] = QLatin1Char(t[i]);
    }
    qsizetype taille() const { return texte_.size(); }
    void couper(qsizetype n) { texte_.resize(std::min(n, texte_.size())); }
    QStringView vue() const { return QStringView(texte_.constData(), texte_.size()); }

private:
    QVarLengthArray<QChar, 512> texte_;
};

// The counter and rest of a dated name AAAA-MM-…, appended to the key: the leading digits after
// the 8th character padded with zeros to 10 characters, then the text after them. When the digits
// run to the name's last two characters there is no counter and the rest is those two characters.
void ajouterCompteurEtReste(Tampon& clef, QStringView baseBourree) {
    const QStringView texte = baseBourree.size() > 8 ? baseBourree.sliced(8) : QStringView();
    // The digits are read up to the third-last character at most.
    const qsizetype fin = texte.size() - 2;
    for (qsizetype i = 0; i < fin; ++i) {
        if (!estChiffre(texte[i])) {
            if (i < 10)
                clef.ajouter(QLatin1StringView("0000000000", 10 - i));
            clef.ajouter(texte);
            return;
        }
    }
    clef.ajouter(texte.sliced(std::max<qsizetype>(0, fin)));
}

void construireDans(Tampon& clef, const Entree& e) {
    const QStringView base = e.baseBourree;
    // "AAAA-MM": 7 characters; the year key always has 4 digits.
    const int annee = cleAnnee(e.annee);
    const int mois = cleMois(e.mois);
    const char debut[] = {char('0' + annee / 1000),
                          char('0' + annee / 100 % 10),
                          char('0' + annee / 10 % 10),
                          char('0' + annee % 10),
                          '-',
                          char('0' + mois / 10),
                          char('0' + mois % 10)};
    clef.ajouter(QLatin1StringView(debut, 7));

    if (4 + 2 + e.relatif.size() + base.size() > LongueurMaxi) {
        clef.ajouter(e.relatif);
        clef.ajouter(base);
        clef.couper(LongueurCoupee);
    } else {
        switch (e.code) {
        case 1:
            clef.ajouter(e.relatif);
            if (e.n < 8) {
            } else if (e.triAlpha) {
                clef.ajouter(base.mid(std::min<qsizetype>(7, base.size())));
            } else {
                ajouterCompteurEtReste(clef, base);
            }
            break;
        case 5:
            clef.ajouter(e.relatif);
            if (e.n > 6)
                clef.ajouter(base.mid(std::min<qsizetype>(6, base.size())));
            break;
        case 2:
        case 3:
            if (e.jourEnSeptieme) {
                if (base.size() > 6)
                    clef.ajouter(base.mid(6, std::min<qsizetype>(2, base.size() - 6)));
                clef.ajouter(e.relatif);
                clef.ajouter(base);
                break;
            }
            [[fallthrough]];
        default:
            clef.ajouter(e.relatif);
            clef.ajouter(base);
            break;
        }
        clef.couper(LongueurCoupee);
    }
    // A comment sorts just before the photo of the same name.
    const bool commentaire = e.commentaire ? *e.commentaire : estTypeCommentaire(e.type);
    clef.ajouter(commentaire ? QLatin1StringView("00") : QLatin1StringView("5"));
}

// Nearly every key is ASCII: its bytes are its characters, copied in one pass that also tells
// whether any character needs the usual conversion (false: o then holds nothing of use).
bool copierAscii(QStringView t, char* o) {
    const char16_t* c = t.utf16();
    char16_t tous = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        tous |= c[i];
        o[i] = char(c[i]);
    }
    return tous < 0x80;
}

} // namespace

int cleAnnee(int annee) {
    return annee > 1799 && annee <= 9999 ? annee : 9999;
}

int cleMois(int mois) {
    return mois < 0 || mois > 12 ? 0 : mois;
}

QString construire(const Entree& e) {
    Tampon clef;
    construireDans(clef, e);
    return clef.vue().toString();
}

Utf8 construireUtf8(const Entree& e, qsizetype longueurMaxi) {
    Tampon clef;
    construireDans(clef, e);
    clef.couper(longueurMaxi);
    const QStringView t = clef.vue();
    Utf8 u;
    const qsizetype n = t.size();
    u.clef = QByteArray(n, Qt::Uninitialized);
    if (!copierAscii(t, u.clef.data()))
        u.clef = t.toUtf8();
    u.repliee = OrdreClef::formeRepliee(u.clef);
    return u;
}

Utf8 construireUtf8(const Entree& e, qsizetype longueurMaxi, ReserveOctets& reserve) {
    Tampon clef;
    construireDans(clef, e);
    clef.couper(longueurMaxi);
    const QStringView t = clef.vue();
    const qsizetype n = t.size();
    char* o = reserve.prendre(n);
    Utf8 u;
    if (copierAscii(t, o)) {
        u.clef = ReserveOctets::texte(o, n);
    } else {
        // The bytes taken stay unused: a key outside ASCII is rare.
        u.clef = reserve.garder(t.toUtf8());
    }
    char* r = reserve.prendre(u.clef.size());
    std::memcpy(r, u.clef.constData(), size_t(u.clef.size()));
    OrdreClef::replierEnPlace(r, u.clef.size());
    u.repliee = ReserveOctets::texte(r, u.clef.size());
    return u;
}

} // namespace ClefTri
