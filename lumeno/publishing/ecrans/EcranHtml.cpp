#include "EcranHtml.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

EcranHtml::EcranHtml(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    auto* titre = new QLabel(QStringLiteral("Html"), this);
    titre->setObjectName(QStringLiteral("Frame3Titre"));
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    l->addWidget(titre);

    HtmlMessage = new QLabel(this);
    HtmlMessage->setObjectName(QStringLiteral("HtmlMessage"));
    HtmlMessage->setWordWrap(true);
    l->addWidget(HtmlMessage, 1);

    HtmlNomProjet = new QLineEdit(QStringLiteral("MonProjet"), this);
    HtmlNomProjet->setObjectName(QStringLiteral("HtmlNomProjet"));
    l->addWidget(HtmlNomProjet);

    const auto coche = [this, l](const char* nom, const QString& texte, bool cochee) {
        auto* c = new QCheckBox(texte, this);
        c->setObjectName(QLatin1String(nom));
        c->setChecked(cochee);
        l->addWidget(c);
        return c;
    };
    HtmlOption2 =
        coche("HtmlOption2", QStringLiteral("Cocher si le but du projet est de réaliser un CD."), true);
    HtmlOption1 =
        coche("HtmlOption1",
              QStringLiteral("Cocher s'il y a plus de 800 Photos dans le diaporama. Ceci divisera par 2 "
                             "le nombre de pages Html."),
              false);
    HtmlOption3 =
        coche("HtmlOption3",
              QStringLiteral("Cocher pour avoir uniquement une base de données MyBase PHP et pas d'Html "
                             "(pour spécialistes)."),
              false);

    auto* boutons = new QHBoxLayout;
    HtmlAnnul = new QPushButton(QStringLiteral("Annuler"), this);
    HtmlAnnul->setObjectName(QStringLiteral("HtmlAnnul"));
    HtmlSuite = new QPushButton(QStringLiteral("Suite"), this);
    HtmlSuite->setObjectName(QStringLiteral("HtmlSuite"));
    HtmlSuite->setDefault(true);
    boutons->addStretch();
    boutons->addWidget(HtmlAnnul);
    boutons->addWidget(HtmlSuite);
    l->addLayout(boutons);
}

void EcranHtml::message(const QString& texte) {
    QFont f = HtmlMessage->font();
    f.setBold(true);
    HtmlMessage->setFont(f);
    HtmlMessage->setText(texte);
}
