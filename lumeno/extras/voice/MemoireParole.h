#pragma once

#include <QString>
#include <QStringList>

#include <array>

// What the slideshow's voice says for one item, and the trace the voice window shows of it.
struct SortieParole {
    bool traitee = false; // a JPEG photo: the memory moved and Phrase is to be spoken
    QString Phrase;
    QString Label1, Label2, Label3, Label4;
};

// The voice's memory between the photos: the last twenty words spoken (blanks included, so a word
// is not repeated within twenty photos or words) and the year and month last announced.
class MemoireParole {
public:
    static constexpr int kMots = 20;

    // The announcement of one shown item: for a JPEG photo, the month and year when they change (a
    // dated name), then the words of its name that were not heard recently.
    SortieParole Parole(const QString& F1VisuPhotoNom, const QString& F1VisuPhotoType, int F1ActPhotoValide,
                        int F1VisuPhotoAnnee, int F1VisuPhotoMois);

    const std::array<QString, kMots>& MotsEntendus() const { return MotsEntendus_; }
    const std::array<QString, kMots>& MotsNom() const { return MotsNom_; }
    int AnneeDite() const { return AnneeDite_; }
    int MoisDite() const { return MoisDite_; }

    // The month word, a blank on each side; empty outside 1 … 12.
    static QString motMois(int mois);
    // The cleaned name cut into words (before lower-casing and the length rule), at most twenty.
    static std::array<QString, kMots> decouper(const QString& nomNettoye);
    // The name with punctuation and digits turned to blanks, "è" held as "{" and "é" as "|".
    static QString nettoyer(const QString& nom);

private:
    void retenir(const QString& mot);

    std::array<QString, kMots> MotsEntendus_{};
    std::array<QString, kMots> MotsNom_{};
    int AnneeDite_ = 0;
    int MoisDite_ = 0;
};
