#pragma once

#include "Boite.h"

#include <QPointer>
#include <QWidget>

// The message service of the running program: a real modal QMessageBox.
class BoiteFenetre : public Boite {
public:
    explicit BoiteFenetre(QWidget* parent = nullptr) : parent_(parent) {}
    // The window the boxes open over, once it exists; the service stays the one in force.
    void definirParent(QWidget* parent) { parent_ = parent; }
    Reponse montrer(const Message& message) override;

private:
    QPointer<QWidget> parent_;
};
