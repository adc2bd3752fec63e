#pragma once

#include "ExportDocuments.h"

#include <QObject>

#include <functional>

class EcranExport;

// What the export needs of the main window. Every entry is optional.
struct LiensExport {
    std::function<void()> effacerPhoto;
    std::function<void()> pauseDiaporama;
    std::function<void()> repriseDiaporama;
    std::function<void()> ouvrirRecherche;
    std::function<void(bool actif, const QString& bulle)> explorateur;
};

// The export in the program: its menu entries, its settings frame and the copy of each shown item.
class PilotageExport : public QObject {
    Q_OBJECT
public:
    PilotageExport(EcranExport* ecran, LiensExport liens, QObject* parent = nullptr);

    EcranExport* ecran() const { return ecran_; }
    ExportDocuments& exportation() { return export_; }

    void ExportPhotos_Click();
    void ExportPhotosFin_Click();
    void AideValider_Click();
    void AideAnnul_Click();

    struct Copie {
        bool reussie = true;
        QString source;
        QString cible;
    };
    Copie copier(const NomExport::Element& e, const QString& fichierSource);

private:
    void explorateurLibre();

    EcranExport* ecran_;
    LiensExport liens_;
    ExportDocuments export_;
};
