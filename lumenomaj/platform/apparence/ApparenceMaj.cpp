/*
 * Gives the whole application a fixed look before any window is built: the Fusion style, a dark
 * palette, and French translations of Qt's own texts. The palette is assembled role by role and
 * applied application-wide, so every widget created afterwards inherits it.
 */
#include "ApparenceMaj.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>

namespace ApparenceMaj {

namespace {

// The colours of Lumeno's windows (the two programs share no code: this is LumenoMaj's copy).
QPalette paletteSombre() {
    QPalette p;
    const QColor fond(0x26, 0x26, 0x26), texte(0xe8, 0xe8, 0xe8), bouton(0x3a, 0x3a, 0x3a);
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Base, QColor(0x16, 0x16, 0x16));
    p.setColor(QPalette::AlternateBase, QColor(0x2e, 0x2e, 0x2e));
    p.setColor(QPalette::Text, texte);
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    p.setColor(QPalette::Button, bouton);
    p.setColor(QPalette::ButtonText, texte);
    p.setColor(QPalette::BrightText, QColor(0xff, 0x60, 0x60));
    p.setColor(QPalette::Light, QColor(0x55, 0x55, 0x55));
    p.setColor(QPalette::Midlight, QColor(0x48, 0x48, 0x48));
    p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x2d, 0x6c, 0xb0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x6a, 0xb0, 0xff));
    p.setColor(QPalette::LinkVisited, QColor(0xb0, 0x8a, 0xff));
    p.setColor(QPalette::ToolTipBase, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::ToolTipText, texte);
    // Disabled text in all four text roles is set to one mid grey, so greyed-out controls stand
    // out from the light enabled text on the dark background.
    for (const QPalette::ColorRole r :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, r, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(0x30, 0x30, 0x30));
    return p;
}

void chargerTraductions(QApplication& application) {
    // Qt's own translation folder is tried first, then the system Qt 6 folder. The loop stops at
    // the first folder that yields qtbase_fr.
    for (const QString& dossier : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                   QStringLiteral("/usr/share/qt6/translations")}) {
        // Parenting the translator to the application keeps it alive as long as the application. A
        // translator that fails to load is deleted straight away.
        auto* traducteur = new QTranslator(&application);
        if (traducteur->load(QStringLiteral("qtbase_fr"), dossier)) {
            QCoreApplication::installTranslator(traducteur);
            return;
        }
        delete traducteur;
    }
}

} // namespace

void appliquer(QApplication& application) {
    // If the Fusion style cannot be created, the platform's default style stays in place.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(paletteSombre());
    chargerTraductions(application);
}

} // namespace ApparenceMaj
