/*
 * Shows the renamer's plan in a read-only list and returns the user's choice once, through a
 * stored callback. montrer formats each entry with ligne and writes the counts. It then enables
 * only the button that fits: Renommer when there are no clashes, Renommer sans les conflits when
 * there are some, and each only if something is to be renamed. repondre takes the callback out of
 * suite_ before calling it, so a later click or the close event cannot answer a second time.
 */
#include "FenetrePlanExif.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

FenetrePlanExif::FenetrePlanExif(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FenetrePlanExif"));
    setWindowTitle(QStringLiteral("Renommage suivant la date Exif : ce qui va être fait"));
    compte_ = new QLabel(this);
    compte_->setObjectName(QStringLiteral("PlanCompte"));
    compte_->setWordWrap(true);
    modele_ = new QStringListModel(this);
    liste_ = new QListView(this);
    liste_->setObjectName(QStringLiteral("PlanListe"));
    liste_->setModel(modele_);
    // Uniform item sizes let the view skip measuring each row, which keeps very long plans quick
    // to show.
    liste_->setUniformItemSizes(true);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    renommer_ = new QPushButton(QStringLiteral("Renommer"), this);
    renommer_->setObjectName(QStringLiteral("PlanRenommer"));
    sansConflits_ = new QPushButton(QStringLiteral("Renommer sans les conflits"), this);
    sansConflits_->setObjectName(QStringLiteral("PlanRenommerSansConflits"));
    annuler_ = new QPushButton(QStringLiteral("Annuler"), this);
    annuler_->setObjectName(QStringLiteral("PlanAnnuler"));
    connect(renommer_, &QPushButton::clicked, this, [this] { repondre(true); });
    // Both rename buttons answer true; leaving out the clashes is up to whoever receives the
    // answer.
    connect(sansConflits_, &QPushButton::clicked, this, [this] { repondre(true); });
    connect(annuler_, &QPushButton::clicked, this, [this] { repondre(false); });
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(renommer_);
    boutons->addWidget(sansConflits_);
    boutons->addWidget(annuler_);
    auto* l = new QVBoxLayout(this);
    l->addWidget(compte_);
    l->addWidget(liste_, 1);
    l->addLayout(boutons);
    resize(900, 600);
}

// There are three forms: an entry to rename, a clash with both names and its reason, and a photo
// left as it is with the reason only. aRenommer is tested first, so it takes precedence over
// conflit.
QString FenetrePlanExif::ligne(const EntreePlanExif& e) {
    if (e.aRenommer())
        return e.ancien + QStringLiteral("  →  ") + e.nouveau;
    if (e.conflit)
        return QStringLiteral("CONFLIT  ") + e.ancien + QStringLiteral("  →  ") + e.nouveau +
               QStringLiteral(" : ") + e.raison;
    return QStringLiteral("laissée  ") + e.ancien + QStringLiteral(" : ") + e.raison;
}

void FenetrePlanExif::montrer(const PlanExif& plan, std::function<void(bool)> suite) {
    suite_ = std::move(suite);
    QStringList lignes;
    lignes.reserve(plan.entrees.size());
    for (const EntreePlanExif& e : plan.entrees)
        lignes.append(ligne(e));
    modele_->setStringList(lignes);
    const int conflits = plan.conflits();
    QString t = QString::number(plan.aRenommer()) + QStringLiteral(" photo(s) à renommer sur ") +
                QString::number(plan.entrees.size()) + QStringLiteral(" dans le dossier ") + plan.dossier;
    t += conflits > 0
             ? QStringLiteral(", dont ") + QString::number(conflits) +
                   QStringLiteral(" en conflit : « Renommer sans les conflits » renomme les autres et "
                                  "laisse celles-là telles quelles.")
             : QStringLiteral(", aucun conflit.");
    compte_->setText(t);
    renommer_->setEnabled(conflits == 0 && plan.aRenommer() > 0);
    sansConflits_->setEnabled(conflits > 0 && plan.aRenommer() > 0);
    show();
    raise();
}

void FenetrePlanExif::repondre(bool accepte) {
    // suite_ is set to null explicitly, because a moved-from std::function is not guaranteed to be
    // empty.
    auto suite = std::move(suite_);
    suite_ = nullptr;
    hide();
    if (suite)
        suite(accepte);
}

void FenetrePlanExif::closeEvent(QCloseEvent* event) {
    // Closing answers false only while an answer is still pending; after repondre it just closes.
    if (suite_)
        repondre(false);
    event->accept();
}
