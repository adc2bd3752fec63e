/*
 * Runs the confirmation frame that gives web-safe names to the first-level folders under the first
 * root. Php_AccentConfig_Click resets the frame's texts and buttons and pauses the slideshow.
 * Php_Valider_Click first renames names that are not UTF-8 by reading them as Windows-1252, then
 * warns of names too long for the web. It then passes the plan from RenommageDossiers::planWeb to
 * ConduiteRenommage. finRenommage receives the result and adds the names renamed in the first step
 * through nomsRelus_. It then either shows the failure in the frame, or closes the frame and asks
 * for a rescan.
 */
#include "EcranPhp.h"

#include "Boite.h"
#include "ConduiteRenommage.h"
#include "RenommageDossiers.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kAvertissement = QStringLiteral("ATTENTION : Cette partie du programme va Renommer les photos "
                                              "possédant un nom avec un accent (é è à ç ...)  "
                                              "afin de pouvoir placer les photos sur un serveur Web Php "
                                              "Apache qui ne supporte hélas pas les accents de la "
                                              "langue Française. NB : Ne pas toucher le logiciel pendant "
                                              "cette phase de travail. Les fichiers photos concernés "
                                              "sont renommés. Il est utile de lire la documentation avant de "
                                              "valider cette fonction. Il est vivement conseillé "
                                              "de travailler sur une copie des photos pour cette fonction.");

const QString kNote = QStringLiteral(
    "Note : Cette fonction sait renommer uniquement le premier niveau de sous-dossiers d'un dossier "
    "principal. Elle ne "
    "sait pas aller dans les sous-sous dossiers. Pour l'utiliser dans ce cas il faut initialement aller dans "
    "l'exportation de photos de façon à réaliser une arborescence à 2 niveaux.");

} // namespace

EcranPhp::EcranPhp(LiensOutils liens, QWidget* parent)
    : QGroupBox(QStringLiteral("Demande de Confirmation d'enlever les accents pour Php."), parent),
      liens_(std::move(liens)) {
    // Drawn over the photo: the frame hides what lies under it.
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    message_ = new QLabel(kAvertissement, this);
    message_->setObjectName(QStringLiteral("Php_Message"));
    message_->setWordWrap(true);
    message2_ = new QLabel(kNote, this);
    message2_->setObjectName(QStringLiteral("Php_Message2"));
    message2_->setWordWrap(true);
    l->addWidget(message_, 1);
    l->addWidget(message2_);
    auto* b = new QHBoxLayout;
    valider_ = new QPushButton(QStringLiteral("Valider"), this);
    valider_->setObjectName(QStringLiteral("Php_Valider"));
    annuler_ = new QPushButton(QStringLiteral("Annuler"), this);
    annuler_->setObjectName(QStringLiteral("Php_Annuler"));
    b->addWidget(valider_);
    b->addWidget(annuler_);
    l->addLayout(b);
    connect(valider_, &QPushButton::clicked, this, &EcranPhp::Php_Valider_Click);
    connect(annuler_, &QPushButton::clicked, this, &EcranPhp::Php_Annuler_Click);
}

void EcranPhp::Php_AccentConfig_Click() {
    // Texts and buttons are restored here because finRenommage may have replaced the warning and
    // hidden Valider after a failed walk.
    message_->setText(kAvertissement);
    message2_->setText(kNote);
    valider_->show();
    annuler_->show();
    show();
    raise();
    liens_.appeler(liens_.pause);
}

void EcranPhp::Php_Annuler_Click() {
    hide();
}

void EcranPhp::Php_Valider_Click() {
    // Both buttons are hidden while the work runs, so the frame offers no choice until the plan is
    // settled.
    valider_->hide();
    annuler_->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An unset premiereRacine link leaves the root empty.
    const QString racine = liens_.premiereRacine ? liens_.premiereRacine() : QString();
    // Names that are not UTF-8 are first read in the old code page and renamed so, so that the web
    // names are made from their real letters (and the scan can catalogue them).
    const RenommageDossiers::NomsRelus relus = RenommageDossiers::relireNomsWindows1252(racine);
    // Kept in the member until finRenommage, which adds these names to the count of the plan.
    nomsRelus_ = relus.renommes;
    if (!relus.echecs.isEmpty())
        Boite::information(
            QStringLiteral("Information"),
            QStringLiteral("Ces noms illisibles n'ont pas pu être renommés, un fichier porte déjà "
                           "leur nouveau nom : ") +
                relus.echecs.join(QStringLiteral(", ")));
    RenommageDossiers::PlanWeb p = RenommageDossiers::planWeb(racine);
    // One box is shown for each base name longer than the web allows; the suggested cut is its
    // first 70 characters.
    for (const QString& base : p.tropLongs)
        Boite::information(
            QStringLiteral("Information"),
            QStringLiteral("Ce nom:   ") + base +
                QStringLiteral("    est trop long pour le web. Il faut le couper comme cela:   ") +
                base.left(70) +
                QStringLiteral("    Puis il faut recommencer le tout dont config puis renommer pour "
                               "web."));
    // The wait cursor ends before the plan is proposed, because the user must answer it.
    QApplication::restoreOverrideCursor();
    ConduiteRenommage::Options o;
    o.titre = QStringLiteral("Renommer noms au format Html (format PHP et Unix)");
    o.portee =
        QStringLiteral("dans les sous-dossiers de premier niveau de ") + QDir::toNativeSeparators(racine);
    o.siEchec = PlanRenommage::SiEchec::Annuler;
    o.titreMessages = QStringLiteral("Renommage pour UNIX");
    const bool aRenommer = !p.plan.vide();
    // The callback goes through finRenommage, which also accounts for the names renamed above.
    ConduiteRenommage::proposer(p.plan, o, [this](const BilanRenommage& bilan) { finRenommage(bilan); });
    // Cancelled in the plan window: the frame offers its buttons again.
    if (aRenommer) {
        valider_->show();
        annuler_->show();
    }
}

void EcranPhp::finRenommage(const BilanRenommage& bilan) {
    // The names read in the old code page are renamed already, whatever the plan became.
    const int n = bilan.nombreFaits() + nomsRelus_;
    // Reset so that the next run counts only its own first step.
    nomsRelus_ = 0;
    if (bilan.annule) {
        // Nothing was renamed (the walk was undone): the user can cancel and mend the names.
        const Renommage& r = bilan.refuses.last().renommage;
        liens_.ecrireMessageBas(QStringLiteral("Plantage pendant le renommage pour UNIX "));
        message_->setText(
            QStringLiteral("Plantage pendant le renommage pour UNIX sur : ") +
            QFileInfo(r.ancien).fileName() +
            QStringLiteral("  - Il doit y avoir une autre photo qui porte presque le même nom et qui va "
                           "au final écraser cette photo  Exemple : Véro et Vero  donnent Vero donc "
                           "couac, il faut en nommer une Vero2.  - Aucun fichier n'a été renommé : "
                           "renommer l'une des deux photos puis recommencer."));
        // Only Annuler is offered, since the user must rename a file before starting again.
        valider_->hide();
        annuler_->show();
        return;
    }
    hide();
    valider_->show();
    annuler_->show();
    // A nonzero count goes to scanApresRenommage. With nothing renamed and nothing refused, the
    // user is told the names already fit the web. Nothing is said when names were renamed but the
    // scan link is unset.
    if (n > 0 && liens_.scanApresRenommage)
        liens_.scanApresRenommage(n);
    else if (n == 0 && bilan.refuses.isEmpty())
        Boite::information(QStringLiteral("Information"),
                           QStringLiteral("Aucun nom n'est à changer : les noms conviennent déjà au web."));
}
