#pragma once

#include "ClasseurStatistiques.h"

#include <QObject>
#include <QThread>

// Writes the statistics workbook on a thread of its own, so that the window stays alive on a large
// catalogue; progress and the end come back on the thread of this object.
class ExportClasseur : public QObject {
    Q_OBJECT
public:
    explicit ExportClasseur(QObject* parent = nullptr);
    ~ExportClasseur() override;

    bool enCours() const { return fil_ != nullptr; }
    // Starts the writing; false when one is already running.
    bool lancer(const QString& cheminCatalogue, const QString& cheminClasseur);
    // Waits for the running writing to end (the program's quit).
    void attendre();

signals:
    void progression(qint64 k);
    void fini(const ClasseurStatistiques::Resultat& resultat, const QString& cheminClasseur);

private:
    QThread* fil_ = nullptr;
};
