#pragma once

#include <QString>

// Phones and cameras name their files after the moment of the shot ("IMG_20230714_101112.jpg",
// "PXL_20230714_101112345.jpg", "WhatsApp Image 2023-07-14 at 10.11.12.jpeg") or after a counter
// ("DSC_0042.JPG", "IMG_1234.JPG"), and keep the date in EXIF. Both give the date code 6.

struct DateNomAppareil {
    int annee = 0;
    int mois = 0;
    // The base name with the date, the time after it and the camera's prefix blanked: what the
    // words are taken from.
    QString baseMots;
};

// The date of a camera or phone name: a date AAAAMMJJ or AAAA-MM-JJ standing apart from other
// digits (at the start, or after a letter, a blank or a separator), its year within 1799 < year <=
// AnneeMaxi and its month and day a real day of that month. Nothing when the name holds none.
bool lireDateNomAppareil(const QString& base, int AnneeMaxi, DateNomAppareil* date);

// The base name with the usual camera prefixes (IMG, PXL, VID, DSC, "WhatsApp Image", WA0003…)
// blanked, so that they do not become words.
QString sansPrefixeAppareil(const QString& base);
