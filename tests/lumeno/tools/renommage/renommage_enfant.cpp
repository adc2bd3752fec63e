// A renaming walk run in a child process, for the crash tests: it can kill itself with SIGKILL at a
// chosen move, as a power cut or a kill -9 would stop the program.
//
//   lumeno_renommage_enfant --journal J --plan P [--tuer N] [--apres]
//       runs the renames of P (one "old path<TAB>new path" a line, UTF-8) with the journal J; with
//       --tuer, killed just before move N, or with --apres just after it, before the journal has it.
//   lumeno_renommage_enfant --journal J --reprendre terminer|defaire
//       what a start does with an unfinished journal.
// Exit code 0 when the walk or the recovery ran to its end.
#include "MarcheRenommage.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <csignal>
#include <cstdio>

namespace {

qsizetype gTuer = -1;
bool gApres = false;

void crochet(qsizetype numero, bool fait) {
    if (numero == gTuer && fait == gApres)
        std::raise(SIGKILL);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const auto valeur = [&](const QString& option) {
        const qsizetype i = a.indexOf(option);
        return i >= 0 && i + 1 < a.size() ? a[i + 1] : QString();
    };
    const QString journal = valeur(QStringLiteral("--journal"));
    if (journal.isEmpty()) {
        std::fprintf(stderr, "--journal manquant\n");
        return 2;
    }
    if (a.contains(QStringLiteral("--reprendre"))) {
        const bool defaire = valeur(QStringLiteral("--reprendre")) == QLatin1String("defaire");
        const MarcheRenommage::BilanReprise b = MarcheRenommage::reprendre(
            journal, defaire ? MarcheRenommage::Reprise::Defaire : MarcheRenommage::Reprise::Terminer);
        std::printf("repris: %lld, non repris: %lld\n", static_cast<long long>(b.renommes),
                    static_cast<long long>(b.nonRepris.size()));
        return b.fait ? 0 : 1;
    }
    QFile plan(valeur(QStringLiteral("--plan")));
    if (!plan.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "plan illisible\n");
        return 2;
    }
    PlanRenommage p;
    for (const QByteArray& ligne : plan.readAll().split('\n')) {
        const qsizetype t = ligne.indexOf('\t');
        if (t > 0)
            p.ajouter(QString::fromUtf8(ligne.left(t)), QString::fromUtf8(ligne.mid(t + 1)));
    }
    if (a.contains(QStringLiteral("--tuer"))) {
        gTuer = valeur(QStringLiteral("--tuer")).toLongLong();
        gApres = a.contains(QStringLiteral("--apres"));
        MarcheRenommage::installerCrochetEssai(&crochet);
    }
    const QList<RenommageRefuse> refus = p.verifier();
    const BilanRenommage b =
        p.sans(refus).executer(PlanRenommage::SiEchec::Continuer, journal, QStringLiteral("Essai"));
    std::printf("faits: %d, refusés: %lld\n", b.nombreFaits(), static_cast<long long>(b.refuses.size()));
    return b.sansJournal ? 1 : 0;
}
