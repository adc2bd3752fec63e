/*
 * Builds the XML of one worksheet, whose cells are numbers or inline strings, row by row into a
 * buffer. The buffer goes to the output callback each time a closed row leaves it at tailleTampon_
 * bytes or more, and once more in terminer. Callers open each row with ligne, then fill cells with
 * nombre and texte. Texts are escaped for XML and for the spreadsheet's _xHHHH_ notation, and
 * bytes that start no UTF-8 character are replaced. The head comes from tete: its dimension
 * follows the rows and columns written so far, yet its length never changes.
 */
#include "FeuilleLignes.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

// Excel's column letters: A … Z, AA … XFD.
void ajouterColonne(std::string& s, int colonne) {
    char lettres[4];
    int n = 0;
    // Bijective base 26 on colonne + 1, letters collected last first. Colonne 27 gives c = 28:
    // 'B', then c = 1: 'A', which reads "AB" once reversed.
    for (int c = colonne + 1; c > 0; c = (c - 1) / 26)
        lettres[n++] = char('A' + (c - 1) % 26);
    while (n > 0)
        s.push_back(lettres[--n]);
}

bool estHexa(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// "_x0041_" in a cell stands for the character 0x41 when the spreadsheet reads it back.
bool estNotationCaractere(std::string_view t, std::size_t i) {
    // t[i] is the '_' already found; the notation needs seven bytes: '_', 'x', four hex digits,
    // '_'.
    return i + 7 <= t.size() && t[i + 1] == 'x' && estHexa(t[i + 2]) && estHexa(t[i + 3]) &&
           estHexa(t[i + 4]) && estHexa(t[i + 5]) && t[i + 6] == '_';
}

void ajouterNotation(std::string& s, unsigned code) {
    static const char hexa[] = "0123456789ABCDEF";
    s += "_x";
    // Writes the low 16 bits as four upper-case digits: 0x0B gives "_x000B_".
    for (int decalage = 12; decalage >= 0; decalage -= 4)
        s.push_back(hexa[(code >> decalage) & 0xF]);
    s.push_back('_');
}

// The bytes that cannot be copied as they are: XML's specials, control characters (XML 1.0 forbids
// most of them), the "_" of the spreadsheet's notation, and every byte of a multi-byte character,
// which is checked for valid UTF-8.
constexpr std::array<bool, 256> kAVoir = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 0x20; ++c)
        t[c] = c != '\t' && c != '\n';
    for (int c = 0x80; c < 0x100; ++c)
        t[c] = true;
    t['&'] = t['<'] = t['>'] = t['"'] = t['_'] = true;
    return t;
}();

// Length of the valid UTF-8 character at i and its code, or 0 for a byte that starts none.
int caractereUtf8(std::string_view t, std::size_t i, unsigned& code) {
    // o gives 0 past the end, so a sequence cut short fails suite and counts as no character.
    const auto o = [&](std::size_t k) { return k < t.size() ? static_cast<unsigned char>(t[k]) : 0u; };
    const unsigned c0 = o(i);
    const auto suite = [&](std::size_t k) { return (o(k) & 0xC0) == 0x80; };
    // The lower bound 0xC2 rejects the overlong two-byte forms C0 and C1.
    if (c0 >= 0xC2 && c0 <= 0xDF && suite(i + 1)) {
        code = ((c0 & 0x1F) << 6) | (o(i + 1) & 0x3F);
        return 2;
    }
    if (c0 >= 0xE0 && c0 <= 0xEF && suite(i + 1) && suite(i + 2)) {
        const unsigned c1 = o(i + 1);
        if ((c0 == 0xE0 && c1 < 0xA0) || (c0 == 0xED && c1 > 0x9F)) // overlong, or a surrogate
            return 0;
        code = ((c0 & 0x0F) << 12) | ((c1 & 0x3F) << 6) | (o(i + 2) & 0x3F);
        return 3;
    }
    if (c0 >= 0xF0 && c0 <= 0xF4 && suite(i + 1) && suite(i + 2) && suite(i + 3)) {
        const unsigned c1 = o(i + 1);
        // F0 below 0x90 is overlong; F4 above 0x8F is past 0x10FFFF.
        if ((c0 == 0xF0 && c1 < 0x90) || (c0 == 0xF4 && c1 > 0x8F))
            return 0;
        code = ((c0 & 0x07) << 18) | ((c1 & 0x3F) << 12) | ((o(i + 2) & 0x3F) << 6) | (o(i + 3) & 0x3F);
        return 4;
    }
    return 0;
}

void ajouterEchappe(std::string& s, std::string_view t) {
    std::size_t debut = 0;
    std::size_t i = 0;
    while (i < t.size()) {
        const auto c = static_cast<unsigned char>(t[i]);
        // Runs of ordinary bytes are not copied one by one but appended in one piece from debut.
        if (!kAVoir[c]) {
            ++i;
            continue;
        }
        s.append(t.data() + debut, i - debut);
        std::size_t longueur = 1;
        switch (c) {
        case '&':
            s += "&amp;";
            break;
        case '<':
            s += "&lt;";
            break;
        case '>':
            s += "&gt;";
            break;
        case '"':
            s += "&quot;";
            break;
        case '_':
            // A name that happens to read "_x0041_" must come back as written.
            if (estNotationCaractere(t, i))
                s += "_x005F";
            // The '_' is always kept. "_x0041_" becomes "_x005F_x0041_", which reads back as "_"
            // followed by "x0041_".
            s.push_back('_');
            break;
        default:
            if (c < 0x80) {
                // A control byte such as 0x01 becomes "_x0001_".
                ajouterNotation(s, c);
            } else {
                unsigned code = 0;
                const int n = caractereUtf8(t, i, code);
                if (n == 0)
                    s += "\xEF\xBF\xBD"; // a byte of no character: the replacement character
                else if (code == 0xFFFE || code == 0xFFFF)
                    ajouterNotation(s, code); // not XML characters
                else
                    s.append(t.data() + i, std::size_t(n));
                // A byte of no character consumes only itself, so the next byte is examined
                // afresh.
                longueur = n == 0 ? 1 : std::size_t(n);
            }
        }
        i += longueur;
        debut = i;
    }
    // Copies the ordinary bytes after the last special one.
    s.append(t.data() + debut, t.size() - debut);
}

bool estBlanc(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr std::string_view kDebutFeuille =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<dimension ref=")";
constexpr std::string_view kApresDimension =
    R"(/><sheetViews><sheetView tabSelected="1" workbookViewId="0"/></sheetViews>)"
    R"(<sheetFormatPr defaultRowHeight="15"/><sheetData>)";
constexpr std::string_view kFinFeuille =
    R"(</sheetData><pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" )"
    R"(footer="0.3"/></worksheet>)";
constexpr std::size_t kDimensionLaPlusLongue = std::string_view("A1:XFD1048576").size();

} // namespace

FeuilleLignes::FeuilleLignes(Sortie sortie, std::size_t tailleTampon)
    : sortie_(std::move(sortie)), tailleTampon_(tailleTampon) {
    // The buffer is passed only once a row closes past the threshold, hence room beyond it.
    tampon_.reserve(tailleTampon_ + 4096);
}

std::string FeuilleLignes::dimension() const {
    std::string d = "A1";
    // "A1" alone while nothing lies beyond the first cell. Row 3 with colonneMaxi_ 48 gives
    // "A1:AW3".
    if (ligne_ > 1 || colonneMaxi_ > 0) {
        d += ":";
        ajouterColonne(d, colonneMaxi_);
        d += std::to_string(std::max(ligne_, 1));
    }
    return d;
}

std::string FeuilleLignes::tete() const {
    std::string t(kDebutFeuille);
    const std::string d = dimension();
    t += d;
    t += '"';
    // Blanks inside the tag, before "/>", are plain XML.
    t.append(kDimensionLaPlusLongue - d.size(), ' ');
    t += kApresDimension;
    return t;
}

void FeuilleLignes::passerSiPlein() {
    // Reached only after "</row>", so every chunk ends on a row boundary. The callback may leave a
    // different string, hence the clear and a fresh reserve.
    if (tampon_.size() >= tailleTampon_) {
        sortie_(tampon_);
        tampon_.clear();
        tampon_.reserve(tailleTampon_ + 4096);
    }
}

bool FeuilleLignes::ligne() {
    if (ligneOuverte_) {
        tampon_ += "</row>";
        ligneOuverte_ = false;
        passerSiPlein();
    }
    // Past kLignesMaxi no row opens, and the false stops the caller's loop.
    if (ligne_ >= kLignesMaxi)
        return false;
    ++ligne_;
    // The row number is formatted once and reused in each cell reference of the row.
    const auto [fin, ec] = std::to_chars(numeroLigne_, numeroLigne_ + sizeof numeroLigne_, ligne_);
    longueurNumero_ = ec == std::errc() ? int(fin - numeroLigne_) : 0;
    tampon_ += "<row r=\"";
    tampon_.append(numeroLigne_, std::size_t(longueurNumero_));
    tampon_ += "\">";
    ligneOuverte_ = true;
    return true;
}

bool FeuilleLignes::ouvrirCellule(int colonne) {
    // A cell outside an open row or outside the column range is silently dropped.
    if (!ligneOuverte_ || colonne < 0 || colonne >= kColonnesMaxi)
        return false;
    // colonneMaxi_ feeds the dimension written in the head.
    colonneMaxi_ = std::max(colonneMaxi_, colonne);
    tampon_ += "<c r=\"";
    ajouterColonne(tampon_, colonne);
    tampon_.append(numeroLigne_, std::size_t(longueurNumero_));
    tampon_ += '"';
    return true;
}

void FeuilleLignes::nombre(int colonne, qint64 valeur) {
    if (!ouvrirCellule(colonne))
        return;
    char chiffres[24];
    const auto [fin, ec] = std::to_chars(chiffres, chiffres + sizeof chiffres, valeur);
    tampon_ += "><v>";
    tampon_.append(chiffres, ec == std::errc() ? std::size_t(fin - chiffres) : 0);
    tampon_ += "</v></c>";
}

void FeuilleLignes::texte(int colonne, std::string_view utf8) {
    // An empty text writes no cell at all.
    if (utf8.empty() || !ouvrirCellule(colonne))
        return;
    // The spreadsheet drops the blanks at either end of a text unless told to keep them.
    tampon_ += estBlanc(utf8.front()) || estBlanc(utf8.back())
                   ? R"( t="inlineStr"><is><t xml:space="preserve">)"
                   : R"( t="inlineStr"><is><t>)";
    ajouterEchappe(tampon_, utf8);
    tampon_ += "</t></is></c>";
}

void FeuilleLignes::terminer() {
    if (ligneOuverte_) {
        tampon_ += "</row>";
        ligneOuverte_ = false;
    }
    // Whatever its size, the rest goes out here: terminer comes once, after the last row.
    tampon_ += kFinFeuille;
    sortie_(tampon_);
    tampon_.clear();
}
