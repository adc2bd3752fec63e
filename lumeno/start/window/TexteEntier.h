#pragma once

#include <QString>
#include <QStringList>

class QFontMetrics;
class QLabel;

// The message and status labels show their whole text: on one line when it fits, on two lines where
// the label is tall enough, else cut in the middle ("…") with the whole text in the tooltip. The text
// the program sets stays whole (text() reads it); only the drawing changes.
namespace TexteEntier {

struct Lignes {
    QStringList lignes; // as drawn
    bool coupe = false; // something was left out: the tooltip holds the whole text
};

// The lines of a text in a box of this width holding at most maxLignes lines. Two lines break after
// the last space, slash or dash that lets the first one fit; what remains is cut in the middle when
// it does not fit either.
Lignes disposer(const QString& texte, const QFontMetrics& metriques, int largeur, int maxLignes);

// What the label draws now.
Lignes affichees(const QLabel* etiquette);

// Watches the label: from now on it draws its text whole, and its tooltip tells the whole text when
// the drawing had to cut it (the label's own tooltip comes back when the text fits again).
void garder(QLabel* etiquette);

} // namespace TexteEntier
