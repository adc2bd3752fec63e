#pragma once

#include "RegistreLumeno.h"

#include <QString>

#include <array>
#include <functional>

// A registry editor driven by a step timer, as a user would drive it: a base key, a key path walked
// down one sub-key at a time, values read and set. Each tick runs the step of the current number,
// then the number moves on; the procedure ends by reporting a code and a text.
class ProcedureRegistre {
public:
    struct Sorties {
        std::function<void(int millisecondes)> intervalle; // the timer's new period
        std::function<void()> progres;                     // one more block on the update window
        std::function<void(int code, const QString& texte)> retour;
    };

    ProcedureRegistre(RegistreLumeno& registre, QString base, Sorties sorties);
    virtual ~ProcedureRegistre() = default;

    // DepartProcedure: loads the registry and starts at this step. A registry that cannot be read
    // ends the procedure at once with code 3.
    void depart(int etape, const QString& dossierProgramme);
    void tick();
    bool enCours() const { return enCours_; }
    int etape() const { return etape_; }
    const QString& base() const { return base_; }
    const QString& chemin() const { return chemin_; } // below the base, each key followed by "\"
    QString cleComplete() const;

    // The editor's own operations.
    bool ouvrir(const QString& sousCle); // enters an existing sub-key
    void ouvrirOuCreer(const QString& sousCle);
    void creer(const QString& sousCle);                     // creates the sub-key and enters it
    void remonter();                                        // "<<": one level up
    bool ecrire(const QString& nom, const QString& donnee); // REG_SZ, saved at once
    RegistreLumeno& registre() { return registre_; }

protected:
    virtual void etapeCourante() = 0;
    virtual void preparer() {}
    void finir(int code, const QString& texte);
    void intervalle(int ms);

    RegistreLumeno& registre_;
    QString dossierProgramme_;
    int etape_ = 0;

private:
    QString base_;
    QString chemin_;
    Sorties s_;
    bool enCours_ = false;
    bool fini_ = false;
};

// Reg_Declaration: the open command of the main program under HKEY_CLASSES_ROOT\Applications, and the
// desktop's application entry that lets it open JPEG photos.
class DeclarationRegistre : public ProcedureRegistre {
public:
    DeclarationRegistre(RegistreLumeno& registre, Sorties sorties, QString dossierDonnees);
    // The command data: the quoted program path and the quoted file argument.
    static QString commandeAttendue(const QString& dossierProgramme);

protected:
    void etapeCourante() override;
    void preparer() override;

private:
    void finirAvecBureau(int code, const QString& texte);
    QString dossierDonnees_;
    bool creation_ = false;
    QString donneeLue_;
};

// Reg_AssociationJpg: the main program in the "Open with" list of .jpg files, and in the desktop's
// list of applications for JPEG photos (never as the default viewer).
class AssociationRegistre : public ProcedureRegistre {
public:
    AssociationRegistre(RegistreLumeno& registre, Sorties sorties, QString dossierConfiguration);

protected:
    void etapeCourante() override;
    void preparer() override;

private:
    void finirAvecBureau(int code, const QString& texte);
    QString dossierConfiguration_;
    std::array<QString, 4> cases_;
    QString choix_;
};
