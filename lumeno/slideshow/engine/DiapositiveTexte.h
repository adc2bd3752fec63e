#pragma once

#include "VueDiaporama.h"

#include <QString>
#include <QStringList>

// A text item of the slideshow: how its lines are cut for the screen, and its colour.
namespace DiapositiveTexte {

// Texts of this length or more go to the comment box.
inline constexpr int kLongueurMaxi = 500;

struct Decoupage {
    bool long_ = false;
    QString texte; // the lines joined with CR LF
};
// The non-empty lines joined while the text stays short; once a line would make it too long,
// everything read so far and everything after, for the comment box.
Decoupage decouper(const QStringList& lignes);

// "Rouge", "Bleu", "Vert" or "Jaune" (spaces around ignored); anything else is the ordinary colour.
CouleurTexte couleur(const QString& mot);

} // namespace DiapositiveTexte
