/*
 * Builds the plan window and its service. montrer fills ModelePlan with the preview, writes the
 * title and counts, enables the buttons that fit the number of clashes and keeps the continuation
 * in suite_. Each button, closing the window and a new montrer all go through choisir, which
 * clears suite_ and calls the continuation once with the choice. ServicePlanFenetre forwards
 * montrer to the window through a QPointer and returns the journal path it was given.
 */
#include "EcranPlanRenommage.h"

#include "ModelePlan.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

EcranPlanRenommage::EcranPlanRenommage(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FenetrePlan"));
    setWindowTitle(QStringLiteral("Renommage : ce qui va être fait"));
    auto* l = new QVBoxLayout(this);
    titre_ = new QLabel(this);
    titre_->setObjectName(QStringLiteral("PlanTitre"));
    titre_->setWordWrap(true);
    QFont gras = titre_->font();
    gras.setBold(true);
    titre_->setFont(gras);
    compte_ = new QLabel(this);
    compte_->setObjectName(QStringLiteral("PlanCompte"));
    compte_->setWordWrap(true);
    modele_ = new ModelePlan(this);
    liste_ = new QTreeView(this);
    liste_->setObjectName(QStringLiteral("PlanListe"));
    liste_->setRootIsDecorated(false);
    // One height for every row: the view never measures the rows it does not show.
    liste_->setUniformRowHeights(true);
    liste_->setAlternatingRowColors(true);
    liste_->setSelectionMode(QAbstractItemView::NoSelection);
    liste_->setModel(modele_);
    liste_->header()->setStretchLastSection(true);
    l->addWidget(titre_);
    l->addWidget(compte_);
    l->addWidget(liste_, 1);
    auto* b = new QHBoxLayout;
    renommer_ = new QPushButton(QStringLiteral("Renommer"), this);
    renommer_->setObjectName(QStringLiteral("PlanRenommer"));
    sansConflits_ = new QPushButton(QStringLiteral("Renommer sans les conflits"), this);
    sansConflits_->setObjectName(QStringLiteral("PlanRenommerSansConflits"));
    annuler_ = new QPushButton(QStringLiteral("Annuler"), this);
    annuler_->setObjectName(QStringLiteral("PlanAnnuler"));
    b->addStretch(1);
    b->addWidget(renommer_);
    b->addWidget(sansConflits_);
    b->addWidget(annuler_);
    l->addLayout(b);
    connect(renommer_, &QPushButton::clicked, this, [this] { choisir(ChoixPlan::Renommer); });
    connect(sansConflits_, &QPushButton::clicked, this, [this] { choisir(ChoixPlan::RenommerSansConflits); });
    connect(annuler_, &QPushButton::clicked, this, [this] { choisir(ChoixPlan::Annuler); });
}

void EcranPlanRenommage::montrer(const ApercuRenommage& apercu, std::function<void(ChoixPlan)> suite) {
    // A plan still shown is given up: one walk at a time.
    if (suite_)
        choisir(ChoixPlan::Annuler);
    modele_->definir(apercu);
    titre_->setText(apercu.titre + QStringLiteral(" — ") + apercu.portee);
    const qsizetype conflits = apercu.refus.size();
    const qsizetype total = apercu.renommages.size();
    QString t = QString::number(total) + QStringLiteral(" fichier(s) à renommer");
    // With 10 renames of which 3 clash, the count reads "10 fichier(s) à renommer, dont 3 en
    // conflit" and announces the 7 others.
    if (conflits > 0)
        t += QStringLiteral(", dont ") + QString::number(conflits) +
             QStringLiteral(
                 " en conflit (en rouge, en tête de liste) : « Renommer sans les conflits » renomme les ") +
             QString::number(total - conflits) + QStringLiteral(" autres et laisse ceux-là tels quels.");
    else
        t += QStringLiteral(", aucun conflit.");
    compte_->setText(t);
    // Renommer is enabled only with no clash, and Renommer sans les conflits only when some but
    // not all renames clash. If every rename clashes, Annuler alone is enabled.
    renommer_->setEnabled(conflits == 0);
    renommer_->setToolTip(conflits == 0 ? QString()
                                        : QStringLiteral("Des noms sont en conflit : choisir « Renommer sans "
                                                         "les conflits » ou Annuler."));
    sansConflits_->setEnabled(conflits > 0 && conflits < total);
    suite_ = std::move(suite);
    placer();
    show();
    raise();
    activateWindow();
    (conflits == 0 ? renommer_ : annuler_)->setFocus();
}

void EcranPlanRenommage::placer() {
    // Within the screen the main window is on, whatever its size.
    const QWidget* f = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* ecran = f && f->screen() ? f->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect zone = ecran->availableGeometry();
    // The window is at most 960 by 640, and is kept 80 pixels narrower and 120 pixels lower than
    // the free area. A 1024 by 768 area gives 944 by 640, centred.
    const QSize taille(qMin(960, zone.width() - 80), qMin(640, zone.height() - 120));
    resize(taille);
    move(zone.center() - QPoint(taille.width() / 2, taille.height() / 2));
    // Three columns take a quarter of the width each; the header stretches the last section over
    // what remains.
    liste_->header()->resizeSection(ModelePlan::Dossier, taille.width() / 4);
    liste_->header()->resizeSection(ModelePlan::Actuel, taille.width() / 4);
    liste_->header()->resizeSection(ModelePlan::Nouveau, taille.width() / 4);
}

void EcranPlanRenommage::choisir(ChoixPlan choix) {
    // Guards against a Renommer choice while that button is disabled.
    if (choix == ChoixPlan::Renommer && !renommer_->isEnabled())
        return;
    // suite_ is emptied before the window hides and the continuation runs. Each plan is thus
    // answered once, and a continuation that calls montrer again does not find a pending plan and
    // cancel it.
    auto suite = std::exchange(suite_, {});
    hide();
    if (suite)
        suite(choix);
}

void EcranPlanRenommage::closeEvent(QCloseEvent* event) {
    // Closing the window is cancelling.
    event->accept();
    // Only a pending plan is cancelled; a close after choisir calls nothing.
    if (suite_)
        choisir(ChoixPlan::Annuler);
}

ServicePlanFenetre::ServicePlanFenetre(EcranPlanRenommage* ecran, QString cheminJournal)
    : ecran_(ecran), journal_(std::move(cheminJournal)) {}

void ServicePlanFenetre::montrer(const ApercuRenommage& apercu, std::function<void(ChoixPlan)> suite) {
    // If the window has been destroyed, nothing is shown and suite is never called.
    if (auto* e = qobject_cast<EcranPlanRenommage*>(ecran_.data()))
        e->montrer(apercu, std::move(suite));
}
