#pragma once

#include "VueDiaporama.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// A main window reduced to what the slideshow shows: which controls are visible, the captions, the
// timer, the photo asked for and the text slide. Every control starts visible and every screen
// closed, as in the window once a slideshow runs.
class FausseVueDiaporama : public VueDiaporama {
public:
    bool fenetreMinimisee = false, fenetrePleinEcran = false, etiquettes = true;
    double largeur = 12000; // twips: captions in both labels
    QSet<CommandeDiaporama> cachees, inactives;
    QHash<CommandeDiaporama, QString> legendes;
    int focus = 0; // times the keys were given to ClavierBlanc
    int allureMaxi = 32, allureValeur = 12;
    bool minuterieActive = false;
    int intervalleMs = 8000;
    QSet<EcranDiaporama> ecransOuverts;
    QString haut, bas;
    bool hautVisible = true, basVisible = true;
    int immediats = 0; // captions drawn at once

    // Photos: what becomes of each path (shown unless said otherwise), and what was asked.
    QHash<QString, ResultatPhoto> resultats;
    QString photo; // on screen; empty once cleared
    QStringList prechargees;
    int effacements = 0;
    bool zoom = false;
    int finsZoom = 0, annulationsZoom = 0;

    // Text slides.
    bool texteCourtVisible = false, texteLongVisible = false;
    QString texte;
    CouleurTexte couleurTexte = CouleurTexte::Ordinaire;

    bool minimisee() const override { return fenetreMinimisee; }
    bool pleinEcran() const override { return fenetrePleinEcran; }
    double largeurTwips() const override { return largeur; }
    bool etiquettesActives() const override { return etiquettes; }

    void montrer(CommandeDiaporama c, bool v) override {
        if (v)
            cachees.remove(c);
        else
            cachees.insert(c);
    }
    bool visible(CommandeDiaporama c) const override { return !cachees.contains(c); }
    void activer(CommandeDiaporama c) override { inactives.remove(c); }
    void legende(CommandeDiaporama c, const QString& t) override { legendes[c] = t; }
    void focusClavier() override { ++focus; }
    void allure(int maximum, int valeur) override {
        allureMaxi = maximum;
        allureValeur = valeur;
    }
    void minuterie(bool enMarche) override { minuterieActive = enMarche; }
    void intervalle(int ms) override { intervalleMs = ms; }
    bool ecranOuvert(EcranDiaporama e) const override { return ecransOuverts.contains(e); }
    void fermerEcran(EcranDiaporama e) override { ecransOuverts.remove(e); }
    void message(LigneMessage l, const QString& t) override { (l == LigneMessage::Haut ? haut : bas) = t; }
    void messageImmediat(LigneMessage l, const QString& t) override {
        message(l, t);
        ++immediats;
    }
    void montrerMessage(LigneMessage l, bool v) override {
        (l == LigneMessage::Haut ? hautVisible : basVisible) = v;
    }

    ResultatPhoto afficherPhoto(const QString& chemin) override {
        const ResultatPhoto r = resultats.value(chemin, ResultatPhoto::Affichee);
        photo = r == ResultatPhoto::Affichee ? chemin : QString();
        return r;
    }
    void prechargerPhoto(const QString& chemin) override { prechargees << chemin; }
    void effacerPhoto() override {
        photo.clear();
        ++effacements;
    }
    bool zoomActif() const override { return zoom; }
    void finZoom() override {
        zoom = false;
        ++finsZoom;
    }
    void annulerZoom() override {
        zoom = false;
        ++annulationsZoom;
    }

    void montrerTexte(const QString& t, bool long_, CouleurTexte c) override {
        texte = t;
        couleurTexte = c;
        (long_ ? texteLongVisible : texteCourtVisible) = true;
    }
    void masquerTexte(bool long_) override { (long_ ? texteLongVisible : texteCourtVisible) = false; }
};
