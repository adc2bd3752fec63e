#pragma once

#include "ActPhoto.h"
#include "Catalogue.h"
#include "DossierTest.h"
#include "EcritureReglages.h"

#include <QList>

#include <gtest/gtest.h>

// A program folder with a settings file giving the year bounds and a catalogue of the records
// the test lists.
struct ProgrammeStatistiques {
    DossierTest dossier;

    QString chemin() const { return dossier.chemin(); }
    QString catalogue() const { return dossier.chemin("Lumeno1.mdb"); }

    void reglages(int AnneeMaxi, int AnneeMini) {
        ReglagesLumeno r = ReglagesLumeno::parDefaut();
        r.racines[0] = {dossier.dossier("Photos"), true, true};
        ResultatsScan s;
        s.AnneeMaxi = AnneeMaxi;
        s.AnneeMini = AnneeMini;
        ASSERT_TRUE(ecrireReglages(chemin(), s, r));
    }

    // Records in key order: Clef is the year, the month and the name.
    void enregistrements(const QList<ActPhoto>& fiches) {
        Catalogue::creer(catalogue());
        Catalogue c(catalogue());
        for (const ActPhoto& a : fiches)
            EXPECT_TRUE(c.BddEcrit(a));
        c.numeroter();
    }

    static ActPhoto fiche(const QString& nom, int annee, int mois = 0, const QString& mots = "_",
                          const QString& rep = "/photos", const QString& type = "jpg") {
        ActPhoto a;
        a.Nom = nom;
        a.Rep = rep;
        a.Annee = annee;
        a.Mois = mois;
        a.Type = type;
        a.Valide = annee ? 1 : 4;
        a.Mots = mots;
        a.Clef = QString::number(annee).rightJustified(4, '0') +
                 QString::number(mois).rightJustified(2, '0') + nom;
        return a;
    }

    // n records of each year listed.
    static QList<ActPhoto> parAnnee(const QList<QPair<int, int>>& anneesNombres) {
        QList<ActPhoto> l;
        for (const auto& [annee, n] : anneesNombres)
            for (int i = 0; i < n; ++i)
                l << fiche(QStringLiteral("P%1-%2").arg(annee).arg(i), annee, 1 + i % 12);
        return l;
    }
};
