#pragma once

#include <QString>

// A comment text of this many characters, in numbered lines ending in CR LF, for text slides.
inline QString texteCommentaire(int longueur) {
    QString t;
    while (t.size() < longueur)
        t += QString("Ligne de commentaire %1.\r\n").arg(t.size());
    return t.left(longueur);
}
