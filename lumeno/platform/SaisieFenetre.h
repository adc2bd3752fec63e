#pragma once

#include "Saisie.h"

class QWidget;

// The input service of the running program: a real modal input box.
class SaisieFenetre : public Saisie {
public:
    explicit SaisieFenetre(QWidget* parent = nullptr) : parent_(parent) {}
    std::optional<QString> demander(const Demande& demande) override;

private:
    QWidget* parent_;
};
