#pragma once

#include <QString>
#include <QStringList>

// Runs a program as a child process and tells how it ended, the signal that killed it included: the
// crash tests start a job in a child, have it killed at a chosen point, then check what a new start
// makes of the files it left.
namespace ProcessusEnfant {

struct Fin {
    bool lance = false;        // the program could be started
    bool tue = false;          // ended by a signal
    int signal = 0;            // that signal
    int code = -1;             // the exit code otherwise
    bool delaiDepasse = false; // still running after the delay: killed by the driver
};

// Waits at most delaiMs; the child's output goes to the test's output.
Fin executer(const QString& programme, const QStringList& arguments, int delaiMs = 60000);

} // namespace ProcessusEnfant
