#pragma once

#include "LimiteTailleFichiers.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

// Runs a writer as on a full disk (no file may grow beyond a few bytes) against a file that holds
// older bytes, then checks what every writer owes its user: the old file is byte for byte as it was,
// and no temporary is left beside it. The writer's own report (its return value, its message) is the
// caller's to check.
inline testing::AssertionResult
ancienIntactSurDisquePlein(const QString& chemin, const std::function<void()>& ecrivain, rlim_t limite = 8) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return testing::AssertionFailure() << "no file to replace: " << chemin.toStdString();
    const QByteArray avant = f.readAll();
    f.close();
    const QDir dossier = QFileInfo(chemin).absoluteDir();
    const auto noms = [&dossier] {
        const QStringList l =
            dossier.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        return QSet<QString>(l.begin(), l.end());
    };
    const QSet<QString> avantNoms = noms();
    {
        LimiteTailleFichiers disquePlein(limite);
        ecrivain();
    }
    if (!f.open(QIODevice::ReadOnly))
        return testing::AssertionFailure() << "the file is gone: " << chemin.toStdString();
    const QByteArray apres = f.readAll();
    if (apres != avant)
        return testing::AssertionFailure()
               << "the old file changed: " << avant.size() << " bytes became " << apres.size();
    const QSet<QString> restes = noms() - avantNoms;
    if (!restes.isEmpty())
        return testing::AssertionFailure()
               << "left beside it: " << QStringList(restes.values()).join(", ").toStdString();
    return testing::AssertionSuccess();
}
