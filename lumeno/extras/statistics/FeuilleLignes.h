#pragma once

#include <QtGlobal>

#include <functional>
#include <string>
#include <string_view>

// Writes the XML of a worksheet row after row into a buffer that is handed on whenever it is full,
// so that a sheet of a million cells never sits in memory whole. Texts are inline strings, escaped
// for XML and for the spreadsheet's own "_xHHHH_" notation; numbers are numbers; nothing is ever a
// formula.
class FeuilleLignes {
public:
    static constexpr int kLignesMaxi = 1048576;
    static constexpr int kColonnesMaxi = 16384;

    // Receives the filled buffer and leaves in it the empty buffer to fill next.
    using Sortie = std::function<void(std::string& tampon)>;

    explicit FeuilleLignes(Sortie sortie, std::size_t tailleTampon = std::size_t(1) << 20);

    // The text before the first row. Its dimension is padded to the longest one a sheet can have, so
    // that the head asked again at the end, with the dimension of every cell written, keeps its length
    // and can be written over the first one.
    std::string tete() const;

    // Starts the next row (the first is row 1); false past the last row a sheet can hold, and the row
    // and its cells are then left out.
    bool ligne();
    // Columns count from 0 and increase along a row; cells past the last column are left out.
    void nombre(int colonne, qint64 valeur);
    // A text in UTF-8; an empty text writes no cell.
    void texte(int colonne, std::string_view utf8);
    // Closes the last row and the sheet and hands on what is left.
    void terminer();

    int lignes() const { return ligne_; }
    // "A1:AX12": from the first cell to the last row and the last column written.
    std::string dimension() const;

private:
    bool ouvrirCellule(int colonne);
    void passerSiPlein();

    Sortie sortie_;
    std::size_t tailleTampon_;
    std::string tampon_;
    int ligne_ = 0;
    int colonneMaxi_ = 0;
    bool ligneOuverte_ = false;
    char numeroLigne_[12] = {};
    int longueurNumero_ = 0;
};
