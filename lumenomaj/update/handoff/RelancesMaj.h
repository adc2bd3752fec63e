#pragma once

#include <QString>
#include <QStringList>

// The hand-overs of one update between the two programs, carried from each program to the one it
// starts in the environment variable LUMENO_RELANCES_MAJ. A hand-over asked a second time in the same
// chain of starts means the programs are going round in circles (a marker that cannot be deleted, a
// marker that is a folder): it is refused, and the update ends instead of starting the other program
// again and again.
class RelancesMaj {
public:
    static constexpr const char* kVariable = "LUMENO_RELANCES_MAJ";

    // The hand-overs already made in this chain, as the environment gave them.
    explicit RelancesMaj(const QString& heritees);
    static RelancesMaj depuisEnvironnement();

    // True the first time this hand-over is asked: it is then added to the chain and to the
    // environment the next program inherits.
    bool autoriser(const QString& etape);
    const QStringList& faites() const { return faites_; }

private:
    QStringList faites_;
};
