/*
 * Starts a private Xvfb on a free display, optionally with openbox, and waits until its socket
 * exists before marking itself ready. The destructor stops the window manager before the server.
 * environnement() gives child programs that display together with the xcb platform.
 */
#include "ServeurX.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

ServeurX::ServeurX(bool gestionnaireFenetres) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty() || (gestionnaireFenetres && openbox.isEmpty()))
        return;
    // A display counts as free when neither its lock file nor its socket exists; displays 91 to
    // 139 are tried in turn.
    for (int n = 91; n < 140; ++n) {
        const QString prise = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) || QFileInfo::exists(prise))
            continue;
        affichage_ = QStringLiteral(":%1").arg(n);
        serveur_.start(xvfb, {affichage_, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                              QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24")});
        if (!serveur_.waitForStarted(3000))
            return;
        QElapsedTimer t;
        t.start();
        // The socket appears only once Xvfb accepts clients; the loop gives it 5 s and stops early
        // if the server exits.
        while (!QFileInfo::exists(prise) && serveur_.state() == QProcess::Running && t.elapsed() < 5000)
            QThread::msleep(50);
        if (serveur_.state() == QProcess::Running && QFileInfo::exists(prise))
            break;
        arreter(serveur_); // another server took this display meanwhile
    }
    if (serveur_.state() != QProcess::Running)
        return;
    if (gestionnaireFenetres) {
        gestionnaire_.setProcessEnvironment(environnement());
        gestionnaire_.start(openbox, {});
        if (!gestionnaire_.waitForStarted(3000))
            return;
        QThread::msleep(700); // openbox manages the screen before the first window maps
    }
    pret_ = true;
}

ServeurX::~ServeurX() {
    arreter(gestionnaire_);
    arreter(serveur_);
}

QProcessEnvironment ServeurX::environnement() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), affichage_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

void ServeurX::arreter(QProcess& p) {
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    // terminate sends SIGTERM; a process still running after 3 s is killed outright.
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(2000);
    }
}
