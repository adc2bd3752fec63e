/*
 * Formats playback times as text, and ecoule builds on texte.
 */
#include "TempsLecture.h"

#include <algorithm>

namespace TempsLecture {

QString texte(qint64 millisecondes) {
    // Integer division truncates, so 42900 ms gives 42 s; 3725000 ms gives 1 h, 2 min and 5 s and
    // reads "1:02:05".
    const qint64 secondes = std::max<qint64>(0, millisecondes) / 1000;
    const qint64 heures = secondes / 3600;
    const qint64 minutes = secondes / 60 % 60;
    const QString ss = QString::number(secondes % 60).rightJustified(2, QLatin1Char('0'));
    if (heures > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(heures)
            .arg(QString::number(minutes).rightJustified(2, QLatin1Char('0')), ss);
    return QStringLiteral("%1:%2").arg(minutes).arg(ss);
}

QString ecoule(qint64 position, qint64 duree) {
    // An unknown total of 0 or less leaves the position unclamped.
    if (duree > 0)
        position = std::min(position, duree);
    return texte(position) + QStringLiteral(" / ") + texte(duree);
}

} // namespace TempsLecture
