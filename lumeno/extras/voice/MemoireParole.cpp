/*
 * Turns one shown item into the words the voice speaks, and keeps the memory between items. Parole
 * checks for a JPEG type and announces a changed month and year, taken from the name. It then
 * cleans the name (nettoyer), cuts it into words (decouper), lower-cases and respells them, and
 * speaks each word not among the last twenty held in MotsEntendus_. retenir pushes each spoken
 * word, and one blank per JPEG item, into that memory.
 */
#include "MemoireParole.h"

#include <algorithm>

namespace {

enum class Classe { Minuscule, Majuscule, Autre };

// "{" and "|" stand for "è" and "é" here, so that they count as lower-case letters.
Classe classe(QChar c) {
    const ushort u = c.unicode();
    // 97…124 covers a–z plus "{" (123) and "|" (124); other accented letters fall in Autre and so
    // split words.
    if (u >= 97 && u <= 124)
        return Classe::Minuscule;
    if (u >= 65 && u <= 92)
        return Classe::Majuscule;
    return Classe::Autre;
}

bool memeClasse(QChar a, QChar b) {
    const Classe ca = classe(a);
    // Autre never matches, not even another Autre, so blanks and punctuation always end a run.
    return ca != Classe::Autre && ca == classe(b);
}

// Given names that the synthesiser says better spelt otherwise.
QString prononciation(const QString& mot) {
    static const std::pair<const char*, const char*> respellings[] = {
        {"thomas", "toma"},   {"nicolas", "nicola"}, {"mathieu", "matieu"},
        {"agnès", "agnèsse"}, {"jacques", "jac"},    {"yves", "ive"},
    };
    // Matched exactly, so the word must already be lower-cased.
    for (const auto& [nom, dit] : respellings)
        if (mot == QString::fromUtf8(nom))
            return QString::fromUtf8(dit);
    return mot;
}

QString liste(const std::array<QString, MemoireParole::kMots>& mots) {
    QString t;
    for (int i = 0; i < MemoireParole::kMots; ++i)
        t += QString::number(i + 1) + QLatin1Char('-') + mots[size_t(i)] + QLatin1Char('\r');
    return t;
}

} // namespace

QString MemoireParole::motMois(int mois) {
    static const char* const mots[12] = {" janvier ",   " févrié ",  " mars ",     " avril ",
                                         " mai ",       " juin ",    " juillet ",  " aout ",
                                         " septembre ", " octobre ", " novembre ", " décembre "};
    return mois >= 1 && mois <= 12 ? QString::fromUtf8(mots[mois - 1]) : QString();
}

QString MemoireParole::nettoyer(const QString& nom) {
    // "{" and "|" are in this list, so those already in a name become blanks and only è and é
    // produce them in the second pass.
    static const QString blancs = QStringLiteral("-_'()°.&!;:*~^€@/\\0123456789{|");
    QString t = nom;
    for (QChar& c : t) {
        if (blancs.contains(c))
            c = QLatin1Char(' ');
        else if (c == QChar(0xE7)) // ç
            c = QLatin1Char('s');
        else if (c == QChar(0xEA)) // ê
            c = QChar(0xE8);
    }
    // A second pass, so an ê turned into è above also becomes "{".
    for (QChar& c : t) {
        if (c == QChar(0xE8)) // è
            c = QLatin1Char('{');
        else if (c == QChar(0xE9)) // é
            c = QLatin1Char('|');
    }
    return t.trimmed();
}

std::array<QString, MemoireParole::kMots> MemoireParole::decouper(const QString& n) {
    std::array<QString, kMots> mots{};
    if (n.isEmpty())
        return mots;
    // A name of one character gives just that character as the first word.
    size_t i = 0;
    mots[i] = n.at(0);
    const qsizetype longueur = n.size();
    // Positions are 1-based as in the rule: c is character p, d character p + 1.
    for (qsizetype p = 2; p <= longueur - 1; ++p) {
        const QChar c = n.at(p - 1);
        const QChar d = n.at(p);
        if (memeClasse(c, d)) {
            mots[i] += c;
        } else if (mots[i].size() < 2) {
            mots[i] = c;
        } else {
            mots[i] += c;
            // After the twentieth word the numbering starts again at the first.
            i = (i + 1) % kMots;
            mots[i] = d;
            // d already opens the new word, so it is skipped as c; "abc def" gives "abc" and "
            // def".
            ++p;
        }
    }
    if (longueur >= 2)
        mots[i] += n.at(longueur - 1);
    return mots;
}

void MemoireParole::retenir(const QString& mot) {
    // Shifts towards the end, dropping the oldest at index 19; the newest sits at 0.
    for (int i = kMots - 1; i > 0; --i)
        MotsEntendus_[size_t(i)] = MotsEntendus_[size_t(i - 1)];
    MotsEntendus_[0] = mot;
}

SortieParole MemoireParole::Parole(const QString& F1VisuPhotoNom, const QString& F1VisuPhotoType,
                                   int F1ActPhotoValide, int F1VisuPhotoAnnee, int F1VisuPhotoMois) {
    SortieParole s;
    s.Label1 = QStringLiteral("ENTRE %1---%2---%3---%4---%5")
                   .arg(F1VisuPhotoNom, F1VisuPhotoType)
                   .arg(F1ActPhotoValide)
                   .arg(F1VisuPhotoAnnee)
                   .arg(F1VisuPhotoMois);
    // Only these three spellings count; "jpeg" or "JPEG" leave traitee false and the memory
    // unchanged.
    if (F1VisuPhotoType != QLatin1String("Jpg") && F1VisuPhotoType != QLatin1String("JPG") &&
        F1VisuPhotoType != QLatin1String("jpg"))
        return s;
    s.traitee = true;
    QString nom = F1VisuPhotoNom;
    // The year is the name's first four characters, and the first seven are cut before the words:
    // "2004-05 plage" says " 2004 " and keeps " plage".
    if ((F1ActPhotoValide == 1 || F1ActPhotoValide == 6) &&
        (F1VisuPhotoAnnee != AnneeDite_ || F1VisuPhotoMois != MoisDite_)) {
        if (F1VisuPhotoMois != MoisDite_) {
            // The first photo after the load announces no month.
            if (MoisDite_ > 0)
                s.Phrase = motMois(F1VisuPhotoMois);
            MoisDite_ = F1VisuPhotoMois;
        }
        if (F1VisuPhotoAnnee != AnneeDite_) {
            s.Phrase += QLatin1Char(' ') + nom.left(4) + QLatin1Char(' ');
            AnneeDite_ = F1VisuPhotoAnnee;
        }
        nom = nom.mid(7);
    }
    // One blank per photo ages the memory, so a word comes back at the latest twenty photos on.
    retenir(QString());
    MotsNom_.fill(QString());
    if (nom.size() > 2) {
        MotsNom_ = decouper(nettoyer(nom));
        for (QString& mot : MotsNom_) {
            mot.replace(QLatin1Char('{'), QChar(0xE8)).replace(QLatin1Char('|'), QChar(0xE9));
            // A word that followed a blank starts with it: the blank is not part of the word.
            mot = mot.trimmed().toLower();
            // Words under three letters are dropped, "le" included.
            mot = mot.size() < 3 ? QString() : prononciation(mot);
        }
        for (const QString& mot : MotsNom_) {
            if (mot.isEmpty() ||
                std::find(MotsEntendus_.begin(), MotsEntendus_.end(), mot) != MotsEntendus_.end())
                continue;
            // Kept before the next word is checked, so "plage plage" is said once.
            retenir(mot);
            s.Phrase += mot + QLatin1Char(' ');
        }
    }
    s.Label2 = liste(MotsNom_);
    s.Label3 = liste(MotsEntendus_);
    s.Label4 = QStringLiteral("SORTIE = ") + s.Phrase;
    return s;
}
