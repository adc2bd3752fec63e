#pragma once

#include <QHashFunctions>
#include <QStringView>

#include <vector>

// The names of one folder, found again by their hash. A walk of tens of thousands of files fills
// one such small table a folder and empties it for the next, instead of looking every whole path up
// in a table of the whole walk: the names are short and the table stays in the processor's cache.
// The names are views: the texts they come from must outlive the table's use.
class IndexNoms {
public:
    // Empties the table, with room for n names.
    void vider(qsizetype n);
    // The value already given to nom; else -1, and nom now has valeur (>= 0).
    qsizetype ajouter(QStringView nom, qsizetype valeur) { return ajouter(nom, hash(nom), valeur); }
    // The value of nom, or -1.
    qsizetype valeur(QStringView nom) const { return valeur(nom, hash(nom)); }
    qsizetype taille() const { return taille_; }

    // The same with the name's hash worked out once: a name looked up in several tables, or later,
    // is read once. Every table of the program hashes alike.
    static std::size_t hash(QStringView nom) { return qHash(nom, QHashSeed::globalSeed()); }
    qsizetype ajouter(QStringView nom, std::size_t hash, qsizetype valeur);
    // A name whose hash matches no name of the table is not read at all.
    qsizetype valeur(QStringView nom, std::size_t hash) const;

private:
    struct Case {
        QStringView nom;
        qsizetype valeur = -1; // -1: an empty place
        std::size_t hash = 0;
    };
    // The place of nom, or the empty place where it would go.
    std::size_t place(QStringView nom, std::size_t hash) const;
    void agrandir();

    std::vector<Case> cases_;
    std::size_t masque_ = 0;
    qsizetype taille_ = 0;
};
