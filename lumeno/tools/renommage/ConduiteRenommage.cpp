/*
 * Runs a bulk rename from plan to end: proposer builds the preview and asks the installed
 * ServicePlan for a choice, and the answer calls executer, which runs the plan with its journal
 * and tells the user what failed. The service is one shared instance that installer swaps. Until
 * one is installed, a default answers every plan at once and leaves out its clashes.
 */
#include "ConduiteRenommage.h"

#include "Boite.h"

namespace {

class PlanAccepte : public ServicePlan {
public:
    void montrer(const ApercuRenommage& apercu, std::function<void(ChoixPlan)> suite) override {
        // Answers at once: with no clash the whole plan, else the plan without its clashes, so a
        // run with no window never waits or stops on one.
        suite(apercu.refus.isEmpty() ? ChoixPlan::Renommer : ChoixPlan::RenommerSansConflits);
    }
};

std::shared_ptr<ServicePlan>& instance() {
    static std::shared_ptr<ServicePlan> s = std::make_shared<PlanAccepte>();
    return s;
}

// resumeRefus lists refusals, so each file left under another name is wrapped as a refusal with
// one fixed reason.
QString listeNonRepris(const QList<Renommage>& l) {
    QList<RenommageRefuse> r;
    for (const Renommage& x : l)
        r.append({x, RenommageSur::Issue::Echec, QStringLiteral("à reprendre à la main")});
    return resumeRefus(r, int(r.size()));
}

} // namespace

ServicePlan& ServicePlan::courant() {
    return *instance();
}

std::shared_ptr<ServicePlan> ServicePlan::installer(std::shared_ptr<ServicePlan> service) {
    auto ancien = instance();
    // A null service puts the default back; the old one is returned so that a caller can reinstall
    // it later.
    instance() = service ? std::move(service) : std::make_shared<PlanAccepte>();
    return ancien;
}

namespace ConduiteRenommage {

BilanRenommage executer(const PlanRenommage& plan, const QList<RenommageRefuse>& refus, ChoixPlan choix,
                        const Options& o) {
    BilanRenommage b;
    // Renommer means the whole plan: with clashes it cannot run, and nothing is done.
    if (choix == ChoixPlan::Annuler || (choix == ChoixPlan::Renommer && !refus.isEmpty()))
        return b;
    const PlanRenommage aFaire = refus.isEmpty() ? plan : plan.sans(refus);
    QString erreur;
    b = aFaire.executer(o.siEchec, ServicePlan::courant().cheminJournal(), o.titre, &erreur);
    if (b.sansJournal) {
        Boite::exclamation(o.titreMessages,
                           QStringLiteral("Aucun fichier n'a été renommé : le journal du renommage ne peut "
                                          "pas être écrit dans le dossier du programme (") +
                               erreur + QStringLiteral(")."));
        return b;
    }
    if (b.annule) {
        QString t = QStringLiteral("Le renommage s'est arrêté sur une erreur et a été annulé : aucun fichier "
                                   "ne change de nom.") +
                    resumeRefus(b.refuses);
        if (!b.nonAnnules.isEmpty())
            t += QStringLiteral("\r\nCes fichiers n'ont pas pu reprendre leur nom :") +
                 listeNonRepris(b.nonAnnules);
        Boite::exclamation(o.titreMessages, t);
    } else if (!b.refuses.isEmpty() || !b.nonAnnules.isEmpty()) {
        QString t = QString::number(b.nombreFaits()) + QStringLiteral(" fichier(s) renommé(s), ") +
                    QString::number(b.refuses.size()) + QStringLiteral(" fichier(s) n'ont pas pu l'être :") +
                    resumeRefus(b.refuses);
        if (!b.nonAnnules.isEmpty())
            t += QStringLiteral("\r\nCes fichiers ont pris un autre nom :") + listeNonRepris(b.nonAnnules);
        Boite::exclamation(o.titreMessages, t);
    }
    // The clashes skipped by choice are part of what the user reads at the end.
    b.refuses = refus + b.refuses;
    return b;
}

void proposer(const PlanRenommage& plan, const Options& o, std::function<void(const BilanRenommage&)> fin) {
    ApercuRenommage a;
    a.titre = o.titre;
    a.portee = o.portee;
    a.renommages = plan.renommages();
    a.refus = plan.verifier();
    // An empty plan shows no window: fin gets an empty result at once.
    if (a.renommages.isEmpty())
        return fin ? fin(BilanRenommage{}) : void();
    // The plan is copied into the answer: the window may answer after the caller is gone.
    ServicePlan::courant().montrer(a, [plan, refus = a.refus, o, fin = std::move(fin)](ChoixPlan choix) {
        if (choix == ChoixPlan::Annuler)
            return;
        const BilanRenommage b = executer(plan, refus, choix, o);
        // No fin when the journal could not be written or when the whole plan was refused for its
        // clashes: nothing was renamed.
        if (b.sansJournal || (choix == ChoixPlan::Renommer && !refus.isEmpty()))
            return;
        if (fin)
            fin(b);
    });
}

} // namespace ConduiteRenommage
