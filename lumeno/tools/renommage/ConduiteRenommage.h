#pragma once

#include "PlanRenommage.h"

#include <QString>

#include <functional>
#include <memory>

// What the plan window shows before a walk: the tool, where it works, every rename and every clash.
struct ApercuRenommage {
    QString titre;  // the tool, as its menu names it
    QString portee; // "dans les 3 dossiers racines", "dans le dossier …"
    QList<Renommage> renommages;
    QList<RenommageRefuse> refus;
};

enum class ChoixPlan { Renommer, RenommerSansConflits, Annuler };

// Every bulk renaming shows its whole plan first and is journaled: the window that shows plans is
// installed by the program as this service, with the place of the journal. Until then (a core run
// from a test or a benchmark) the plan is accepted without its clashes and nothing is journaled.
class ServicePlan {
public:
    virtual ~ServicePlan() = default;
    // Shows the plan; the answer comes later, through suite, once the user chose.
    virtual void montrer(const ApercuRenommage& apercu, std::function<void(ChoixPlan)> suite) = 0;
    // The journal of the walks, in the program folder; empty: walks run unrecorded.
    virtual QString cheminJournal() const { return {}; }

    static ServicePlan& courant();
    static std::shared_ptr<ServicePlan> installer(std::shared_ptr<ServicePlan> service);
};

// One walk from its plan to its end: checked, shown, run as the user chose with its journal, the
// failures of the way named. fin gets what was done; it is not called when the user cancelled or
// when nothing could be done at all.
namespace ConduiteRenommage {

struct Options {
    QString titre; // the tool; titles the plan window and the messages
    QString portee;
    PlanRenommage::SiEchec siEchec = PlanRenommage::SiEchec::Continuer;
    QString titreMessages = QStringLiteral("Information");
};

void proposer(const PlanRenommage& plan, const Options& options,
              std::function<void(const BilanRenommage&)> fin);

// Runs the choice on a checked plan (the window's buttons end here).
BilanRenommage executer(const PlanRenommage& plan, const QList<RenommageRefuse>& refus, ChoixPlan choix,
                        const Options& options);

} // namespace ConduiteRenommage
