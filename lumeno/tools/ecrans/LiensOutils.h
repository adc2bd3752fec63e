#pragma once

#include "CheminMedia.h"

#include <QPointer>
#include <QString>

#include <functional>

class QLabel;

// The item on display, as the tools see it.
struct PhotoAffichee {
    QString rep;
    QString nom; // as stored: a final space kept as the marker character
    QString type;

    bool vide() const { return nom.isEmpty(); }
    // The file on disk (letter case and stored extension resolved).
    QString fichier() const { return CheminMedia::fichierReel(rep, nom, type); }
};

// What the tools' screens and actions need from the main window. Every hook may stay empty.
struct LiensOutils {
    QPointer<QLabel> message;      // `Message`
    QPointer<QLabel> messageBas;   // `MessageBas`
    QPointer<QLabel> messageTexte; // the short text of a comment
    std::function<PhotoAffichee()> photo;
    std::function<void()> pause;        // the slideshow's pause
    std::function<void()> reveilVeille; // leaves screen-saver mode
    std::function<void()> effacerPhoto;
    std::function<void()> reafficher; // the displayed item drawn again, no new one fetched
    std::function<bool()> texteCheck16;
    std::function<QString()> premiereRacine;
    std::function<QString()> dossierProgramme;
    std::function<QString()> motifDeclare;
    // The folder the folder tools work on (the explorer's, else the displayed photo's).
    std::function<QString()> dossierCourant;
    // A walk renamed files: the configuration screen, the renaming signal and count, the scan.
    std::function<void(int nombreRenommes)> scanApresRenommage;
    // A plain catalogue scan, as the configuration screen's "Valider" starts it.
    std::function<void()> scanCatalogue;
    // The displayed photo was renamed: it stays the displayed one under its new base name, so that an
    // action that follows (a rotation) works on the file that stays.
    std::function<void(const QString& nouveauNom)> photoRenommee;
    // A deferred action of Timer2 after a delay.
    std::function<void(int etat, int millisecondes)> differer;

    void ecrireMessage(const QString& t) const;
    void ecrireMessageBas(const QString& t) const;
    PhotoAffichee photoAffichee() const { return photo ? photo() : PhotoAffichee{}; }
    void appeler(const std::function<void()>& f) const {
        if (f)
            f();
    }
};
