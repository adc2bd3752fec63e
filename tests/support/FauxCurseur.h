/*
 * A scripted cursor: a test fills enregistrements, may replace accepte and set the mode flags,
 * then reads the counters and ring after the code under test runs. RechercheSelection moves
 * position forward to the next accepted record and makes it current. It writes that record to the
 * next ring slot unless it is the last of the list. Reaching the end without an accepted record
 * sets eof. The relaunch and restart methods rewind position and clear eof without emptying the
 * ring.
 */
#pragma once

#include "CurseurDiaporama.h"

#include <QList>

#include <functional>

// A selection over a list of records, in order, with the history ring of the real one: each
// accepted record that is not the last of the catalogue is written to the next slot.
class FauxCurseur : public CurseurDiaporama {
public:
    QList<ElementVisu> enregistrements;
    // Accepts every record unless the test replaces the filter.
    std::function<bool(const ElementVisu&)> accepte = [](const ElementVisu&) { return true; };
    int position = 0; // next record to read
    ElementVisu courant;
    bool eof = false, dernierRetenu = false, nouvel = false;
    // Both start at 0 and advance together, so the first write goes to slot 1.
    int ecriture = 0, lecture = 0;
    // Slots 1 to 20 form the ring; slot 0 is never written by RechercheSelection.
    SlotHistorique anneau[21];
    bool modeCatalogue = true, modeAleatoire = false, veille = false, veilleAleatoire = false;
    int selections = 0, tirages = 0, relances = 0;
    QString anneeRelance, moisRelance;

    void ajouter(const QString& rep, const QString& nom, const QString& type) {
        ElementVisu e;
        e.VisuPhotoRep = rep;
        e.VisuPhotoNom = nom;
        e.VisuPhotoType = type;
        enregistrements << e;
    }

    ElementVisu enregistrementCourant() const override { return courant; }
    void RechercheSelection() override {
        ++selections;
        while (position < enregistrements.size()) {
            courant = enregistrements[position++];
            // A rejected record still becomes current; if no later record is accepted, the last
            // rejected one stays current with eof set.
            if (!accepte(courant)) {
                dernierRetenu = false;
                continue;
            }
            dernierRetenu = true;
            nouvel = true;
            // The last record of the list sets eof and is not written to the ring.
            if (position >= enregistrements.size()) {
                eof = true;
                return;
            }
            // Wraps from 20 to 1: 20 % 20 + 1 gives 1, and 0 gives 1 on the first accepted record.
            ecriture = ecriture % 20 + 1;
            lecture = lecture % 20 + 1;
            anneau[ecriture] = {courant.VisuPhotoRep, courant.VisuPhotoNom, courant.VisuPhotoType};
            return;
        }
        eof = true;
    }
    void TirageAleatoire() override { ++tirages; }
    bool BddEOF() const override { return eof; }
    bool DernierRetenu() const override { return dernierRetenu; }
    bool NouvelAccepte() const override { return nouvel; }
    void effacerNouvelAccepte() override { nouvel = false; }
    int HistoEcriture() const override { return ecriture; }
    int HistoLecture() const override { return lecture; }
    void fixerHistoLecture(int slot) override { lecture = slot; }
    SlotHistorique Historique(int slot) const override { return anneau[slot]; }
    void prendreHistorique(int slot) override {
        courant.VisuPhotoRep = anneau[slot].rep;
        courant.VisuPhotoNom = anneau[slot].nom;
        courant.VisuPhotoType = anneau[slot].type;
    }
    bool ModeCatalogue() const override { return modeCatalogue; }
    void fixerModeCatalogue(bool actif) override { modeCatalogue = actif; }
    bool ModeExplorateur() const override { return false; }
    bool ModeAleatoire() const override { return modeAleatoire; }
    bool VeilleActive() const override { return veille; }
    void fixerVeilleActive(bool actif) override { veille = actif; }
    bool VeilleAleatoire() const override { return veilleAleatoire; }
    void fixerVeilleAleatoire(bool actif) override { veilleAleatoire = actif; }
    bool VeilleTrouve() const override { return true; }
    void finModesParticuliers() override {}
    // Records the year and month asked for, then rewinds to the first record; the filter still
    // decides what is accepted.
    void relancerDepuis(const QString& annee, const QString& mois) override {
        ++relances;
        anneeRelance = annee;
        moisRelance = mois;
        position = 0;
        eof = false;
    }
    void relancerVeille() override { position = 0, eof = false; }
    void reprendreDebut() override {
        ++reprises;
        position = 0;
        eof = false;
    }
    int reprises = 0;
};
