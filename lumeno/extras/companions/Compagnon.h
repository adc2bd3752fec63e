#pragma once

#include "AgentCompagnon.h"

#include <QPoint>
#include <QString>

#include <functional>

// The companion: a character picked at random among those installed, greeting at start-up,
// appearing beside the screens the user opens, acting during a scan, reacting to searches and to
// the end of a slideshow and hidden while the slideshow runs. Every operation does nothing while
// no character is loaded; any failure of the agent forgets the character until the program ends.
class Compagnon {
public:
    // The animations the character files must hold.
    static const QStringList& animations();

    // origine gives the main window's left and top in twips: the places of the operations are
    // offsets from it.
    Compagnon(AgentCompagnon& agent, std::function<QPoint()> origine);

    // Start-up: with the option ticked and outside the screen saver, a character is picked, shown
    // and greets.
    void ChargeCompagnon(bool PersonnagesCheck20, bool modeVeille);

    void CompagnonMagie(int a, int b);
    void CompagnonRecherche();
    void CompagnonConfig();
    void CompagnonLecture();
    void CompagnonTraitement(int a, int b);
    void CompagnonArret();
    void CompagnonMasque();
    void CompagnonPause();
    void CompagnonAccepte();
    void CompagnonFinRecherche();
    // The option's box clicked: stopped, hidden and forgotten.
    void Oublier();

    bool charge() const { return !FichierCompagnon.isEmpty(); }
    const QString& fichier() const { return FichierCompagnon; }
    int compteur() const { return CompteurAnimation; }
    bool enAttente() const { return CompagnonEnAttente; }
    // The place of the offsets (a, b): ((left + a) / 14, (top + b) / 14) in screen pixels.
    QPoint place(int a, int b) const;

private:
    // Runs the steps while a character is loaded; the first failure forgets it.
    bool faire(const std::function<bool()>& etapes);
    bool montrerEn(int a, int b);
    // Adds 1 to the counter (after 6 comes 0) and plays the animation of the new value.
    bool jouerParCompteur(const char* const (&table)[7]);
    bool deplacementAleatoire();

    AgentCompagnon& agent_;
    std::function<QPoint()> origine_;
    QString FichierCompagnon;
    int CompagnonX = 0;
    int CompagnonY = 0;
    int CompteurAnimation = 0;
    bool CompagnonEnAttente = false;
};
