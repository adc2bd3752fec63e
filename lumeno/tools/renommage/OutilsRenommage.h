#pragma once

#include "ConduiteRenommage.h"
#include "PlanRenommage.h"

#include <QString>

#include <functional>

// What the renaming tools need from the main window. Every hook may stay empty.
struct LiensOutilsRenommage {
    std::function<void(const QString&)> message;    // `Message`
    std::function<void(const QString&)> messageBas; // `MessageBas`
    std::function<void()> effacerPhoto;
    std::function<void(bool)> attente; // the hourglass pointer
    std::function<QString()> cheminCatalogue;
    std::function<QString()> motifDeclare; // the declared name pattern (FormatPhotos1)
    // Ends a walk that renamed files: the configuration screen shown, the renaming signal and count
    // set, and the catalogue scan started.
    std::function<void(int nombreRenommes)> scanApresRenommage;
    // A catalogue scan is running: the files are not renamed under it.
    std::function<bool()> scanEnCours;
    // The catalogue roots in use, named in every tool's plan ("dans les 3 dossiers racines").
    std::function<QStringList()> racines;
};

// The tools of the menu "Renommer (Exporter) des photos" that walk the whole catalogue, and the
// rename of one folder after the files' dates. They ask their questions through the input and
// message services, check the whole walk before the first rename, and count only what was renamed.
class OutilsRenommage {
public:
    explicit OutilsRenommage(LiensOutilsRenommage liens) : liens_(std::move(liens)) {}

    void RenommerEnleverMot_Click();
    void RenommerEnleverCara_Click();
    void RenommerModifierCompteurNumerique_Click();
    void RenommerNomLumenoVersSpecial_Click();
    void RenommerNomSpecialVersLumeno_Click();
    void EnleverDateLumeno_Click();

    // The files of one folder prefixed by their date, once the user saw the plan.
    void RenommeSuivantDate(const QString& dossier, const QString& mot);
    // Gives back the names the last walk changed (its journal replayed backwards), then rescans.
    void AnnulerDernierRenommage_Click(const QString& cheminJournal);
    // The tools' scope in words: "dans les 3 dossiers racines de la configuration".
    QString porteeCatalogue() const;
    // The caption and the explanations of the screen where the folder and the word are chosen.
    static QString titreRenommageDate();
    static QString aideRenommageDate();
    // The web-safe names of the first-level folders of the root; see EcranPhp for the screen.

    // The scan started by a tool has ended: the counter tool's warning, when its width was too small.
    void apresScan();

    // The outcome of the last walk (for the tests and the screens).
    const BilanRenommage& dernierBilan() const { return bilan_; }

private:
    using Regle = std::function<std::optional<QString>(int valide, const QString& nom, const QString& rep)>;
    // Plans the walk over the catalogue, shows it, and runs it as the user chose; apres runs on what
    // was done, before the closing scan.
    void marcher(const QString& titre, const Regle& regle, bool secoursEnleverDate = false,
                 std::function<void(const BilanRenommage&)> apres = {});
    void message(const QString& t) const;
    void messageBas(const QString& t) const;
    void effacerPhoto() const;

    LiensOutilsRenommage liens_;
    BilanRenommage bilan_;
    bool avertissementCompteur_ = false;
};
