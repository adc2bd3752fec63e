#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets an environment variable for the scope of a test (a null value unsets it), and puts back
// what was there before.
class Environnement {
public:
    Environnement(const char* nom, const QByteArray& valeur)
        : nom_(nom), avant_(qgetenv(nom)), etait_(qEnvironmentVariableIsSet(nom)) {
        if (valeur.isNull())
            qunsetenv(nom);
        else
            qputenv(nom, valeur);
    }
    ~Environnement() {
        if (etait_)
            qputenv(nom_, avant_);
        else
            qunsetenv(nom_);
    }
    Environnement(const Environnement&) = delete;
    Environnement& operator=(const Environnement&) = delete;

private:
    const char* nom_;
    QByteArray avant_;
    bool etait_;
};
