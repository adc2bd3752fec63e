/*
 * Runs a modal QInputDialog over parent_, prefilled with the default; anything but Accepted yields
 * nothing.
 */
#include "SaisieFenetre.h"

#include <QInputDialog>

std::optional<QString> SaisieFenetre::demander(const Demande& d) {
    QInputDialog dialogue(parent_);
    dialogue.setWindowTitle(d.titre);
    dialogue.setLabelText(d.texte);
    dialogue.setTextValue(d.defaut);
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogue.textValue();
}
