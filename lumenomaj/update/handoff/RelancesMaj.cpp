/*
 * Reads the hand-overs already made from the environment, lets each step through only once, and
 * writes every new step back for child programs.
 */
#include "RelancesMaj.h"

RelancesMaj::RelancesMaj(const QString& heritees)
    : faites_(heritees.split(QLatin1Char(','), Qt::SkipEmptyParts)) {}

RelancesMaj RelancesMaj::depuisEnvironnement() {
    return RelancesMaj(qEnvironmentVariable(kVariable));
}

bool RelancesMaj::autoriser(const QString& etape) {
    if (faites_.contains(etape))
        return false;
    faites_ << etape;
    qputenv(kVariable, faites_.join(QLatin1Char(',')).toUtf8());
    return true;
}
