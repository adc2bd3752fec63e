/*
 * Forks a child that execs the program, then polls it every 2 ms until it ends or the delay runs
 * out. On timeout it kills and reaps the child, and it turns the final wait status into a Fin.
 */
#include "ProcessusEnfant.h"

#include <QFile>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ProcessusEnfant {

Fin executer(const QString& programme, const QStringList& arguments, int delaiMs) {
    Fin f;
    std::vector<QByteArray> octets;
    octets.push_back(QFile::encodeName(programme));
    for (const QString& a : arguments)
        octets.push_back(a.toUtf8());
    // The argv pointers point into octets, which stays alive until execv has run in the child.
    std::vector<char*> argv;
    for (QByteArray& o : octets)
        argv.push_back(o.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return f;
    if (pid == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Exit code 127 is what the child returns when execv fails, so that code is read back as not
    // started.
    f.lance = true;
    int statut = 0;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiMs);
    for (;;) {
        const pid_t r = ::waitpid(pid, &statut, WNOHANG);
        if (r == pid)
            break;
        if (std::chrono::steady_clock::now() > fin) {
            f.delaiDepasse = true;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &statut, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (WIFSIGNALED(statut)) {
        f.tue = true;
        f.signal = WTERMSIG(statut);
    } else if (WIFEXITED(statut)) {
        f.code = WEXITSTATUS(statut);
        f.lance = f.code != 127;
    }
    return f;
}

} // namespace ProcessusEnfant
