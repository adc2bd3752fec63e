#pragma once

class QApplication;

// The look of every window of LumenoMaj, the same as Lumeno's so that the user goes from one program
// to the other without a change of face: Qt's Fusion style with a dark palette, and Qt's own texts
// (standard buttons, file dialogs, Qt's error texts) in French.
namespace ApparenceMaj {

void appliquer(QApplication& application);

} // namespace ApparenceMaj
