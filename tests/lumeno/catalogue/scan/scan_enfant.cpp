// A scan run in a child process, for the crash tests: the driver kills it with SIGKILL at chosen
// moments, as a power cut or a kill -9 would stop the program.
//
//   lumeno_scan_enfant PROGRAM_FOLDER
//       scans the roots of the settings file of PROGRAM_FOLDER into its catalogue, as the
//       configuration screen's scan does. Exit code 0 when the scan ran to its end.
#include "LectureReglages.h"
#include "Scan.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

class RetourSilencieux : public RetourScan {
public:
    // No one to answer: a question takes its first button.
    Boite::Reponse boite(const Boite::Message&) override { return Boite::Reponse::Ok; }
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: lumeno_scan_enfant PROGRAM_FOLDER\n");
        return 2;
    }
    ParametresScan p;
    p.dossierProgramme = app.arguments().at(1);
    p.reglages = lireReglages(p.dossierProgramme).reglages;
    RetourSilencieux retour;
    Scan scan(p, retour);
    const ResultatScan& r = scan.executer();
    std::printf("enregistrements: %d\n", r.enregistrements);
    return r.fin == FinScan::Terminee ? 0 : 1;
}
