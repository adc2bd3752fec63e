#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The words of a file, taken from its folder words text and its base name: separators and digits
// become spaces, accents are folded, the text is cut where letters change case class, and each word
// of 3 characters or more is capitalised (PLAGE and plage give Plage, PlageNice gives Plage, Nice).

// A file's words and its Mots text as stored (UTF-8).
struct MotsFichier {
    QStringList mots;
    QByteArray texte;
};

// Words already made, kept by the caller over names that share many words (the files of one
// folder all carry its folder words): a word met again shares the text made the first time instead
// of getting one of its own. Holds a bounded number of words; for one thread at a time.
class MotsConnus {
public:
    MotsConnus();
    MotsConnus(MotsConnus&&) = default;
    MotsConnus& operator=(MotsConnus&&) = default;
    MotsConnus(const MotsConnus&) = delete;
    MotsConnus& operator=(const MotsConnus&) = delete;

    // The word equal to mot, or nothing.
    const QString* trouver(QStringView mot) const;
    // Keeps mot while there is room, and gives it back.
    QString retenir(QString mot);
    // The folded form of a folder words text, folded once while the same text comes back.
    const QString& dossierPlie(const QString& texte);

private:
    friend MotsFichier extraireMotsEtTexte(const QString&, const QString&, MotsConnus&);
    // Keeps mot while there is room: its address, or nothing when full.
    const QString* garder(QStringView mot);

    QString dossier_;
    QString dossierPlie_;
    static constexpr size_t Maxi = 64;
    std::vector<QString> mots_;
    // The last file's words, as the addresses of known words, and what was made of them.
    struct Dernier {
        bool valide = false;
        int nombre = 0;
        std::array<const QString*, 20> mots{};
        MotsFichier resultat;
    };
    Dernier dernier_;
    // The last folded sources met and their words, the oldest replaced first.
    struct Fait {
        QString source;
        MotsFichier resultat;
    };
    std::array<Fait, 8> faits_;
    size_t prochainFait_ = 0;
    void retenirFait(QString source, const MotsFichier& resultat);
};

// Up to 20 words, in slot order (a 21st word and later ones take the first slots again). The same
// words with or without connus.
QStringList extraireMots(const QString& texteMotsDossier, const QString& baseBourree,
                         MotsConnus* connus = nullptr);

// The same words as extraireMots() with connus, and their Mots text (texteMots()) in the
// catalogue's encoding (UTF-8), made together.
MotsFichier extraireMotsEtTexte(const QString& texteMotsDossier, const QString& baseBourree,
                                MotsConnus& connus);

// The text of the source after folding and trimming (before the cut into words).
QString plierTexte(const QString& texte);

// One word in its stored form: characters after the first lowered, a lower-case first letter raised.
QString capitaliser(const QString& mot);

// The catalogue's Mots text: each word followed by "-", leaving out any word that would bring the
// text to 81 characters or more.
QString texteMots(const QStringList& mots);
