/*
 * Helpers for the desktop-entry tests: whether a tool is on the PATH, and desktop-file-validate's
 * verdict on a file.
 */
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

// desktop-file-validate's verdict on a file: empty when it accepts it.
inline QString refusDesktopFileValidate(const QString& fichier) {
    QProcess p;
    p.start(QStringLiteral("desktop-file-validate"), {fichier});
    if (!p.waitForFinished(10000))
        return QStringLiteral("desktop-file-validate did not answer");
    const QString sortie = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    // A non-zero exit, or "error" anywhere in the joined output and error streams, counts as a
    // refusal; the whole output is then returned.
    return p.exitCode() == 0 && !sortie.contains(QLatin1String("error")) ? QString() : sortie;
}

inline bool outilPresent(const QString& nom) {
    return !QStandardPaths::findExecutable(nom).isEmpty();
}
