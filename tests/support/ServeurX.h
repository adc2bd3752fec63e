#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// An X server of the test's own (Xvfb, 1280 x 800) on the first free display from 91, with the
// openbox window manager when asked: for the behaviours that only a real window system shows (a
// foreign window, a window manager's handling of states). pret() is false when Xvfb (or openbox)
// is not installed or did not start: the test is then skipped.
class ServeurX {
public:
    explicit ServeurX(bool gestionnaireFenetres = false);
    ~ServeurX();
    ServeurX(const ServeurX&) = delete;
    ServeurX& operator=(const ServeurX&) = delete;

    bool pret() const { return pret_; }
    const QString& affichage() const { return affichage_; } // ":91"
    // The environment of a Qt program drawn on this server.
    QProcessEnvironment environnement() const;

private:
    static void arreter(QProcess& p);

    QProcess serveur_;
    QProcess gestionnaire_;
    QString affichage_;
    bool pret_ = false;
};
