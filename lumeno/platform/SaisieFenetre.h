#pragma once

#include "Saisie.h"

#include <QPointer>
#include <QWidget>

// The input service of the running program: a real modal input box.
class SaisieFenetre : public Saisie {
public:
    explicit SaisieFenetre(QWidget* parent = nullptr) : parent_(parent) {}
    // The window the boxes open over, once it exists; the service stays the one in force.
    void definirParent(QWidget* parent) { parent_ = parent; }
    std::optional<QString> demander(const Demande& demande) override;

private:
    QPointer<QWidget> parent_;
};
