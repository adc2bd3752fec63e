#include "AssemblageTexte.h"

#include "FenetrePrincipale.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

void assemblerCadreTexte(FenetrePrincipale& f) {
    // The comment editor, when it is built into the program, is the frame itself.
    if (f.ecran(QStringLiteral("Frame4")))
        return;
    auto* cadre = new QGroupBox;
    cadre->setStyleSheet(QStringLiteral("QGroupBox { background: black; border: none; }"));
    auto* texte = new QPlainTextEdit(cadre);
    texte->setObjectName(QStringLiteral("AjoutTexte"));
    // Shown, not edited, while no comment editor holds the frame.
    texte->setReadOnly(true);
    texte->setStyleSheet(QStringLiteral("background: black; color: white;"));
    auto* disposition = new QVBoxLayout(cadre);
    disposition->setContentsMargins(f.enPixels(500), f.enPixels(200), f.enPixels(500), f.enPixels(200));
    disposition->addWidget(texte);
    f.installerEcran(QStringLiteral("Frame4"), cadre);
    cadre->setGeometry(f.enPixels(QRect(500, 500, 14000, 7000)));
}
