#pragma once

#include "ExportDocuments.h"

#include <QObject>

#include <functional>

// What the export needs of the main window. Every entry is optional.
struct LiensExport {
    std::function<void()> effacerPhoto;
    std::function<void()> pauseDiaporama;
    std::function<void()> repriseDiaporama;
    std::function<void()> ouvrirRecherche;
    std::function<void(bool actif, const QString& bulle)> explorateur;
    // The help screen in the export's mode, and the same screen put away once the export starts.
    std::function<void()> ouvrirEcran;
    std::function<void()> fermerEcran;
};

// The export in the program: its menu entries, the settings chosen on the help screen and the copy
// of each shown item.
class PilotageExport : public QObject {
    Q_OBJECT
public:
    explicit PilotageExport(LiensExport liens, QObject* parent = nullptr);

    ExportDocuments& exportation() { return export_; }

    void ExportPhotos_Click();
    void ExportPhotosFin_Click();
    // OK on the help screen: false when the folder cannot receive the copies (the user is told
    // and the screen stays open for another folder).
    bool valider(const ExportDocuments::Reglages& reglages);
    // "Annuler" on the help screen: the export is not started and the slideshow goes on.
    void annuler();

    // The caption and the explanations shown on the help screen while an export is prepared.
    static QString titre();
    static QString texteAide();

    struct Copie {
        bool reussie = true;
        QString source;
        QString cible;
    };
    Copie copier(const NomExport::Element& e, const QString& fichierSource);

private:
    void explorateurLibre();

    LiensExport liens_;
    ExportDocuments export_;
};
