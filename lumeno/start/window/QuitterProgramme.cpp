/*
 * Runs the quit steps in a fixed order: stop both timers and hide the window, show the taskbar,
 * stop the HTML hook, close each annex window, then close the main window. Each step is wrapped so
 * that an exception skips only that step. finProgramme runs last, outside any wrapper.
 */
#include "QuitterProgramme.h"

#include "BarreDesTaches.h"
#include "FenetrePrincipale.h"

#include <QTimer>

#include <exception>

namespace QuitterProgramme {

void executer(FenetrePrincipale& f, QList<QPointer<QWidget>>& annexes) {
    auto sansErreur = [](auto&& etape) {
        try {
            etape();
        } catch (const std::exception&) {
        } catch (...) {
        }
    };
    sansErreur([&] {
        f.controles().Timer1->stop();
        f.controles().Timer2->stop();
        f.hide();
        f.setWindowState(Qt::WindowNoState);
    });
    sansErreur([] { BarreDesTaches::montrer(); });
    sansErreur([&] {
        if (f.crochetsFenetre().arreterHtml)
            f.crochetsFenetre().arreterHtml();
    });
    for (QPointer<QWidget>& annexe : annexes)
        sansErreur([&] {
            if (annexe)
                annexe->close();
        });
    annexes.clear();
    sansErreur([&] { f.close(); });
    if (f.crochetsFenetre().finProgramme)
        f.crochetsFenetre().finProgramme();
}

} // namespace QuitterProgramme
