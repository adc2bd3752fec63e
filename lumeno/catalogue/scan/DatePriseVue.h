#pragma once

#include <QByteArray>
#include <QString>

// The shooting date of a JPEG photo, from the EXIF block of its first segments: DateTimeOriginal,
// else CreateDate. Only the start of the file is read (the EXIF block sits in the first 64 KiB
// segment after the start marker), and only a regular file is opened, never waited on.

struct DatePriseVue {
    int annee = 0; // 0 when the photo carries no date
    int mois = 0;
};

// The date of the EXIF block held in the bytes of the start of a JPEG file. A date counts when it
// reads "AAAA:MM:JJ hh:mm:ss" with 1799 < year <= AnneeMaxi and a month from 1 to 12.
DatePriseVue datePriseVueJpeg(QByteArrayView debut, int AnneeMaxi);

// The same read from the file; no date when the file cannot be read or is not a regular file.
DatePriseVue lireDatePriseVue(const QString& chemin, int AnneeMaxi);
// The same for the file nom of the open folder dossier (a descriptor), without walking the path again.
DatePriseVue lireDatePriseVue(int dossier, const char* nom, int AnneeMaxi);
