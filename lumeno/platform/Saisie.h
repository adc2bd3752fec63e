#pragma once

#include <QString>

#include <memory>
#include <optional>

// Every input box of the program goes through this service, so that tests type the answers instead
// of blocking on a modal dialog.
class Saisie {
public:
    struct Demande {
        QString titre;
        QString texte;
        QString defaut; // the text the box starts with
    };

    virtual ~Saisie() = default;
    // The typed text, or nothing when the user cancelled.
    virtual std::optional<QString> demander(const Demande& demande) = 0;

    // The service in force; one that cancels every box until the application installs its own.
    static Saisie& courante();
    static std::shared_ptr<Saisie> installer(std::shared_ptr<Saisie> saisie);

    static std::optional<QString> texte(const QString& titre, const QString& invite,
                                        const QString& defaut = {});
};
