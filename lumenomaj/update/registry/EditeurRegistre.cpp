/*
 * Builds the editor window around a procedure made by the given factory, and hands that procedure
 * callbacks that reach back into the window. The window's timer calls tick on each timeout, and
 * the "Tempo Manuel" button calls it once by hand. After every tick, every manual move and the
 * final report, the display is rebuilt from the procedure's current key. Ticks do nothing until
 * DepartProcedure has started the procedure.
 */
#include "EditeurRegistre.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

EditeurRegistre::EditeurRegistre(const QString& nom, const QString& titre, int intervalle,
                                 const Fabrique& fabrique, std::function<void(int, const QString&)> retour,
                                 QWidget* parent)
    : QWidget(parent), retour_(std::move(retour)), intervalle_(intervalle) {
    setObjectName(nom);
    setWindowTitle(titre);
    ProcedureRegistre::Sorties s;
    // A fixed step set by definirPas takes precedence: the procedure's own period changes are
    // dropped while pasFixe_ is 0 or more.
    s.intervalle = [this](int ms) {
        if (pasFixe_ < 0)
            timer_->setInterval(ms);
    };
    s.progres = [this] {
        if (progres_)
            progres_();
    };
    // The timer is stopped first, then the window shows the last key reached, and only then does
    // the caller's retour run.
    s.retour = [this](int code, const QString& texte) {
        timer_->stop();
        montrer();
        if (retour_)
            retour_(code, texte);
    };
    procedure_ = fabrique(s);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    connect(timer_, &QTimer::timeout, this, &EditeurRegistre::Timer1_Timer);
    base_ = new QComboBox(this);
    base_->setObjectName(QStringLiteral("Base"));
    base_->addItems(RegistreLumeno::kBases);
    // The base is only shown here: the procedure decides it, and DepartProcedure selects it.
    base_->setEnabled(false);
    types_ = new QComboBox(this);
    types_->setObjectName(QStringLiteral("Types"));
    types_->addItems(RegistreLumeno::kTypes);
    cle_ = new QLabel(this);
    cle_->setObjectName(QStringLiteral("Cle"));
    sousCles_ = new QListWidget(this);
    sousCles_->setObjectName(QStringLiteral("SousCles"));
    valeurs_ = new QListWidget(this);
    valeurs_->setObjectName(QStringLiteral("Valeurs"));
    auto* test = new QPushButton(QStringLiteral("Tempo Manuel"), this);
    test->setObjectName(QStringLiteral("Test"));
    auto* haut = new QPushButton(QStringLiteral("<<"), this);
    haut->setObjectName(QStringLiteral("Remonter"));
    auto* quitter = new QPushButton(QStringLiteral("Quitter"), this);
    quitter->setObjectName(QStringLiteral("Quitter"));

    auto* g = new QGridLayout(this);
    g->addWidget(base_, 0, 0);
    g->addWidget(cle_, 0, 1, 1, 2);
    g->addWidget(sousCles_, 1, 0);
    g->addWidget(valeurs_, 1, 1, 1, 2);
    g->addWidget(types_, 2, 0);
    g->addWidget(haut, 2, 1);
    g->addWidget(test, 2, 2);
    g->addWidget(quitter, 3, 2);

    connect(test, &QPushButton::clicked, this, &EditeurRegistre::Timer1_Timer);
    connect(haut, &QPushButton::clicked, this, [this] {
        procedure_->remonter();
        montrer();
    });
    // This only hides the window: the timer and any running procedure keep going.
    connect(quitter, &QPushButton::clicked, this, &QWidget::hide);
    connect(sousCles_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        procedure_->ouvrir(item->text());
        montrer();
    });
}

void EditeurRegistre::definirPas(int millisecondes) {
    pasFixe_ = millisecondes;
    timer_->setInterval(millisecondes);
}

void EditeurRegistre::DepartProcedure(int etape, const QString& dossierProgramme) {
    base_->setCurrentText(procedure_->base());
    // The fixed step is used if one was set, otherwise the interval given at construction.
    timer_->setInterval(pasFixe_ >= 0 ? pasFixe_ : intervalle_);
    procedure_->depart(etape, dossierProgramme);
    // A procedure whose registry failed to load has already ended inside depart, so in that case
    // the timer is never started.
    if (procedure_->enCours())
        timer_->start();
    montrer();
}

void EditeurRegistre::Timer1_Timer() {
    procedure_->tick();
    montrer();
}

void EditeurRegistre::montrer() {
    cle_->setText(procedure_->cleComplete());
    sousCles_->clear();
    sousCles_->addItems(procedure_->registre().sousCles(procedure_->cleComplete()));
    valeurs_->clear();
    const auto valeurs = procedure_->registre().valeurs(procedure_->cleComplete());
    // Each value shows as "name = data  [type]", and the empty default name shows as "(par
    // défaut)".
    for (auto v = valeurs.cbegin(); v != valeurs.cend(); ++v)
        valeurs_->addItem((v.key().isEmpty() ? QStringLiteral("(par défaut)") : v.key()) +
                          QStringLiteral(" = ") + v->donnee + QStringLiteral("  [") + v->type +
                          QStringLiteral("]"));
}
