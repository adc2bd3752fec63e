// Prints the application entry of a program folder, for `cmake --install` to lay out as
// share/applications/lumeno.desktop: the same lines as the registration writes, so the menu entry of
// an installed folder and the "Open with" entry of a registered one are one and the same.
#include "DeclarationsBureau.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: lumenomaj_entree_installee PROGRAM_FOLDER\n";
        return 2;
    }
    const QString dossier = QDir::cleanPath(QDir(arguments[1]).absolutePath());
    QTextStream sortie(stdout);
    sortie.setEncoding(QStringConverter::Utf8);
    sortie << DeclarationsBureau::lanceur(dossier, QStringLiteral("Recherche de Photos"), true)
                  .join(QLatin1Char('\n'))
           << '\n';
    return 0;
}
