#pragma once

class QApplication;
class QString;

// The look of every window of the program: one Qt style (Fusion) with a dark palette that matches the
// black photo background, and Qt's own texts (standard buttons, input boxes, file and print dialogs,
// Qt's error texts) in French.
namespace Apparence {

void appliquer(QApplication& application);

// Qt's French translations (qtbase_fr) from the first folder that holds them: Qt's own translations
// folder, then the system's. False when none was found: Qt's texts stay in English.
bool chargerTraductions(QApplication& application);

// The folder where the translations were found; empty before or when none was found.
QString dossierTraductions();

} // namespace Apparence
