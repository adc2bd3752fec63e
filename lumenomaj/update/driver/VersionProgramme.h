#pragma once

#include <QString>
#include <QVersionNumber>

// The version of a main program file, read from the version text it carries (" Lumeno V5.2 - …")
// without running it: an update compares the version it is about to install with the installed one.
namespace VersionProgramme {

// The number after the first " Lumeno V" of the file's text; null when there is none.
QVersionNumber lire(const QString& programme);

} // namespace VersionProgramme
