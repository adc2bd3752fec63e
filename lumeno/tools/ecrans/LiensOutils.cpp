/*
 * Writes text to the main window's two message labels, skipping any label that is unset or already
 * destroyed.
 */
#include "LiensOutils.h"

#include <QLabel>

void LiensOutils::ecrireMessage(const QString& t) const {
    if (message)
        message->setText(t);
}

void LiensOutils::ecrireMessageBas(const QString& t) const {
    if (messageBas)
        messageBas->setText(t);
}
