#pragma once

#include <QString>
#include <QStringList>

// The leftovers of an update cut by a crash, by their names in their places: the temporary copies
// of program files ("NAME.maj-copie") in the program folder and the screen saver's folder, and the
// folders an archive was unpacked into ("Lumeno-maj-XXXXXX") in the program's cache. Each run of
// phase 1 starts by removing them; nothing else is touched.
namespace RestesMiseAJour {

// Removes them and returns what was removed, for the log.
QStringList nettoyer(const QStringList& dossiersCopies, const QString& dossierDezippage);

} // namespace RestesMiseAJour
