#include "MotsNom.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace {

constexpr int kEmplacements = 20;

constexpr char16_t plierCode(char16_t c) {
    const char16_t lettre = c | 0x20;
    if (lettre >= u'a' && lettre <= u'z')
        return c;
    switch (c) {
    case u'-':
    case u'_':
    case u'\'':
    case u'(':
    case u')':
    case u'°':
    case u'.':
    case u'&':
    case u'!':
    case u';':
    case u':':
    case u'*':
    case u'~':
    case u'^':
    case u'€':
    case u'@':
    case u'/':
    case u'\\':
        return u' ';
    case u'é':
    case u'è':
    case u'ë':
    case u'ê':
        return u'e';
    case u'à':
    case u'â':
    case u'á':
        return u'a';
    case u'ç':
        return u'c';
    case u'ô':
    case u'ö':
        return u'o';
    case u'ü':
    case u'ù':
    case u'û':
        return u'u';
    case u'Î':
        return u'I';
    case u'î':
    case u'ï':
        return u'i';
    case u'É':
        return u'E';
    case u'ß':
        return u'S';
    default:
        if (c >= u'0' && c <= u'9')
            return u' ';
        return c;
    }
}

// Every character below 256 folded once, when the program is built; above, only the euro sign
// changes.
constexpr std::array<char16_t, 256> TablePliage = [] {
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[size_t(i)] = plierCode(char16_t(i));
    return t;
}();

inline QChar plier(QChar c) {
    const char16_t u = c.unicode();
    return QChar(u < 256 ? TablePliage[u] : plierCode(u));
}

bool minuscule(QChar c) {
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

// Codes 65 to 92: "A" to "Z", "[" and "\".
bool majusculeEtendue(QChar c) {
    return c.unicode() >= 65 && c.unicode() <= 92;
}

bool memeClasse(QChar a, QChar b) {
    return (minuscule(a) && minuscule(b)) || (majusculeEtendue(a) && majusculeEtendue(b));
}

} // namespace

QString plierTexte(const QString& texte) {
    QString t = texte;
    for (QChar& c : t)
        c = plier(c);
    return t.trimmed();
}

namespace {

void capitaliserEnPlace(QChar* c, qsizetype n) {
    for (qsizetype i = 1; i < n; ++i) {
        if (majusculeEtendue(c[i]))
            c[i] = QChar(c[i].unicode() + 32);
    }
    if (n > 0 && minuscule(c[0]))
        c[0] = QChar(c[0].unicode() - 32);
}

// In place, on a text of its own (no copy made on write).
void capitaliserEnPlace(QString& m) {
    capitaliserEnPlace(m.data(), m.size());
}

} // namespace

QString capitaliser(const QString& mot) {
    QString m = mot;
    capitaliserEnPlace(m);
    return m;
}

MotsConnus::MotsConnus() {
    // Never grown past its reserve: the words it hands out by address stay where they are.
    mots_.reserve(Maxi);
}

const QString* MotsConnus::trouver(QStringView mot) const {
    for (const QString& m : mots_) {
        if (QStringView(m) == mot)
            return &m;
    }
    return nullptr;
}

const QString& MotsConnus::dossierPlie(const QString& texte) {
    if (texte != dossier_) {
        dossier_ = texte;
        dossierPlie_ = texte;
        for (QChar& c : dossierPlie_)
            c = plier(c);
    }
    return dossierPlie_;
}

const QString* MotsConnus::garder(QStringView mot) {
    if (mots_.size() >= Maxi)
        return nullptr;
    mots_.push_back(mot.toString());
    return &mots_.back();
}

void MotsConnus::retenirFait(QString source, const MotsFichier& resultat) {
    Fait& fait = faits_[prochainFait_];
    prochainFait_ = (prochainFait_ + 1) % faits_.size();
    fait.source = std::move(source);
    fait.resultat = resultat;
}

QString MotsConnus::retenir(QString mot) {
    if (mots_.size() < Maxi)
        mots_.push_back(mot);
    return mot;
}

namespace {

// The words of a name, read in place: the folded source is built once in a buffer of its own, each
// word is a stretch of it, capitalised where it lies (the stretches never overlap).
struct MotsLus {
    QVarLengthArray<QChar, 256> plie;
    std::array<QStringView, kEmplacements> mots;
    int nombre = 0;
};

// The folded source: the folder words text and the base name, folded, with a space between. The
// words depend on it alone.
void plierSource(const QString& texteMotsDossier, const QString& baseBourree, MotsConnus* connus,
                 QVarLengthArray<QChar, 256>& plie) {
    plie.resize(texteMotsDossier.size() + 1 + baseBourree.size());
    QChar* sortie = plie.data();
    if (connus) {
        const QString& dossierPlie = connus->dossierPlie(texteMotsDossier);
        sortie = std::copy(dossierPlie.begin(), dossierPlie.end(), sortie);
    } else {
        sortie = std::transform(texteMotsDossier.begin(), texteMotsDossier.end(), sortie, plier);
    }
    *sortie++ = QLatin1Char(' ');
    std::transform(baseBourree.begin(), baseBourree.end(), sortie, plier);
}

// The words of the folded source in lus.plie (capitalised there, in place).
void lireMotsPlies(MotsLus& lus) {
    QVarLengthArray<QChar, 256>& plie = lus.plie;
    qsizetype debut = 0;
    qsizetype fin = plie.size();
    while (debut < fin && plie[debut].isSpace())
        ++debut;
    while (fin > debut && plie[fin - 1].isSpace())
        --fin;
    QChar* const t = plie.data() + debut;
    const qsizetype n = fin - debut;
    if (n <= 2)
        return;
    const auto car = [t, n](qsizetype i) { return i < n ? t[i] : QLatin1Char(' '); };

    // A word that ends shorter than 2 characters is restarted in the same slot, a finished one
    // moves the building to the next slot, the 21st to the first. A word is always a stretch of
    // the folded text: where it starts and how long it is.
    struct Etendue {
        qsizetype debut = 0;
        qsizetype longueur = 0;
    };
    std::array<Etendue, kEmplacements> emplacements{};
    int j = 0;
    emplacements[j] = {0, 1};
    for (qsizetype i = 1; i < n; ++i) {
        const QChar c = t[i];
        if (memeClasse(c, car(i + 1))) {
            ++emplacements[j].longueur;
        } else if (emplacements[j].longueur < 2) {
            emplacements[j] = {i, 1};
        } else {
            ++emplacements[j].longueur;
            if (i + 1 < n) {
                j = (j + 1) % kEmplacements;
                ++i;
                emplacements[j] = {i, 1};
            }
        }
    }

    for (const Etendue& e : emplacements) {
        if (e.longueur < 3)
            continue;
        qsizetype a = e.debut;
        qsizetype b = e.debut + e.longueur;
        while (a < b && t[a].isSpace())
            ++a;
        while (b > a && t[b - 1].isSpace())
            --b;
        if (a == b)
            continue;
        capitaliserEnPlace(t + a, b - a);
        lus.mots[size_t(lus.nombre++)] = QStringView(t + a, b - a);
    }
}

} // namespace

QStringList extraireMots(const QString& texteMotsDossier, const QString& baseBourree, MotsConnus* connus) {
    MotsLus lus;
    plierSource(texteMotsDossier, baseBourree, connus, lus.plie);
    lireMotsPlies(lus);
    QStringList mots;
    mots.reserve(lus.nombre);
    for (int k = 0; k < lus.nombre; ++k) {
        const QStringView mot = lus.mots[size_t(k)];
        if (!connus) {
            mots.append(mot.toString());
        } else if (const QString* connu = connus->trouver(mot)) {
            mots.append(*connu);
        } else {
            mots.append(connus->retenir(mot.toString()));
        }
    }
    return mots;
}

namespace {

// texteMots() in the file's encoding, written straight as bytes while every word is ASCII.
QByteArray texteMotsUtf8(const QStringList& mots) {
    char texte[81];
    qsizetype longueur = 0; // in characters, as texteMots() counts: here one byte each
    for (const QString& m : mots) {
        if (longueur + m.size() >= 81)
            continue;
        for (const QChar c : m) {
            if (c.unicode() >= 0x80)
                return texteMots(mots).toUtf8();
            texte[longueur++] = char(c.unicode());
        }
        texte[longueur++] = '-';
    }
    return QByteArray(texte, longueur);
}

} // namespace

MotsFichier extraireMotsEtTexte(const QString& texteMotsDossier, const QString& baseBourree,
                                MotsConnus& connus) {
    MotsLus lus;
    plierSource(texteMotsDossier, baseBourree, &connus, lus.plie);
    // Names that differ only by their digits, separators and folded accents (a camera's IMG_1234,
    // IMG_1235…) fold to the same source, whose words were made already.
    const QStringView source(lus.plie.constData(), lus.plie.size());
    for (const MotsConnus::Fait& fait : connus.faits_) {
        if (fait.source.size() == source.size() && QStringView(fait.source) == source)
            return fait.resultat;
    }
    QString nouvelleSource = source.toString();
    lireMotsPlies(lus);
    // Which known word each one is; a file whose words are those of the file before shares its
    // list and text, as most files of a folder do.
    std::array<const QString*, kEmplacements> memes{};
    bool tousConnus = true;
    for (int k = 0; k < lus.nombre; ++k) {
        const QStringView mot = lus.mots[size_t(k)];
        const QString* connu = connus.trouver(mot);
        memes[size_t(k)] = connu ? connu : connus.garder(mot);
        tousConnus = tousConnus && memes[size_t(k)];
    }
    MotsConnus::Dernier& dernier = connus.dernier_;
    if (tousConnus && dernier.valide && dernier.nombre == lus.nombre &&
        std::equal(memes.begin(), memes.begin() + lus.nombre, dernier.mots.begin())) {
        connus.retenirFait(std::move(nouvelleSource), dernier.resultat);
        return dernier.resultat;
    }

    MotsFichier f;
    f.mots.reserve(lus.nombre);
    for (int k = 0; k < lus.nombre; ++k) {
        if (const QString* m = memes[size_t(k)])
            f.mots.append(*m);
        else
            f.mots.append(lus.mots[size_t(k)].toString());
    }
    f.texte = texteMotsUtf8(f.mots);
    dernier.valide = tousConnus;
    if (tousConnus) {
        dernier.nombre = lus.nombre;
        dernier.mots = memes;
        dernier.resultat = f;
    }
    connus.retenirFait(std::move(nouvelleSource), f);
    return f;
}

QString texteMots(const QStringList& mots) {
    QString texte;
    texte.reserve(81);
    for (const QString& m : mots) {
        if (texte.size() + m.size() < 81) {
            texte += m;
            texte += QLatin1Char('-');
        }
    }
    return texte;
}
