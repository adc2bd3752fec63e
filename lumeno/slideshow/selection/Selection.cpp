/*
 * Walks an in-memory snapshot of the catalogue rows forward from a saved position, testing each
 * row with ReglesSelection and making the first one that passes the current record. That record
 * goes either to the mini-album or back to the slideshow once the skip counts in EtatSelection run
 * out. ouvrir must succeed before a walk: it refreshes the snapshot, resets the position and arms
 * the one-time jump to the start criterion, and a failed opening makes each later walk return
 * Erreur. TirageAleatoire instead reads a random position straight through the catalogue cursor
 * and parks the walk at its end.
 */
#include "Selection.h"

#include "Hasard.h"
#include "ReceptionMiniAlbum.h"
#include "ReglesSelection.h"

#include <algorithm>

namespace {

// Accepts only these six exact spellings, so a mixed case such as "jPg" does not count as a JPEG.
bool estJpeg(const QString& type) {
    return type == QLatin1String("JPG") || type == QLatin1String("Jpg") || type == QLatin1String("jpg") ||
           type == QLatin1String("JPEG") || type == QLatin1String("Jpeg") || type == QLatin1String("jpeg");
}

} // namespace

Selection::Selection(SqliteDatabase& base, ActPhoto& courant, CriteresSelection& criteres,
                     EtatSelection& etat)
    : base_(base), lecteur_(base), courant_(courant), criteres_(criteres), etat_(etat) {}

bool Selection::ouvrir() {
    erreur_ = 0;
    erreurOuverture_ = 0;
    position_ = 0;
    if (!base_.isOpen()) {
        erreur_ = erreurOuverture_ = kErreurBaseAbsente;
        etat_.BddEOF = true;
        return false;
    }
    try {
        instantane_.actualiser(base_);
    } catch (const SqliteError& e) {
        // A failure with engine code 0 is stored as 1, because RechercheSelection treats only a
        // nonzero erreurOuverture_ as a failed opening.
        erreur_ = erreurOuverture_ = e.code() != 0 ? e.code() : 1;
        etat_.BddEOF = true;
        return false;
    }
    position_ = 0;
    sautDepartAFaire_ = true;
    etat_.BddEOF = false;
    return true;
}

RepereSelection Selection::repere() const {
    return {position_, etat_.SautMiniAlbum, sautDepartAFaire_};
}

bool Selection::reprendreA(const RepereSelection& r) {
    if (!ouvrir())
        return false;
    // A saved position past the end of a catalogue that has since shrunk is clamped to its size,
    // so the next search ends at once with Fin.
    position_ = std::min(r.position, instantane_.fiches().size());
    sautDepartAFaire_ = r.sautDepart;
    etat_.SautMiniAlbum = r.sautMiniAlbum;
    return true;
}

Selection::Resultat Selection::echec(int erreur) {
    erreur_ = erreur;
    return Resultat::Erreur;
}

Selection::Resultat Selection::fin() {
    etat_.BddEOF = true;
    if (etat_.ModeMiniAlbum && album_) {
        // The count goes through a local and is written back, so whatever the album call leaves in
        // it becomes the new EvitePhotos.
        int evite = etat_.EvitePhotos;
        album_->AffichageMignonnette(kFinMiniAlbum, courant_.Rep, courant_.Type, true, kTailleMaxMiniAlbum,
                                     evite, criteres_.Racines.value(0));
        etat_.EvitePhotos = evite;
    }
    return Resultat::Fin;
}

// A row with Tri > 0 is read in full at that position, and the full record is kept only if its
// Numero matches the snapshot row; otherwise the snapshot copy is used. Only a failed read, not a
// Numero mismatch, is reported to erreurLecture_.
void Selection::livrer(const ActPhoto& fiche) {
    if (fiche.Tri > 0) {
        lecteur_.ouvrirPosition(fiche.Tri);
        ActPhoto complet;
        const LectureBdd lecture = lecteur_.BddLit(complet);
        if (lecture.ok() && complet.Numero == fiche.Numero) {
            courant_ = std::move(complet);
        } else {
            courant_ = fiche;
            if (!lecture.ok() && erreurLecture_)
                erreurLecture_(lecture.erreur, courant_);
        }
    } else {
        courant_ = fiche;
    }
    if (criteres_.VeilleActive)
        ReglesSelection::normaliserGenreVeille(courant_);
}

Selection::Resultat Selection::RechercheSelection() {
    erreur_ = 0;
    // An unreadable catalogue is an error, never the end of the search.
    if (erreurOuverture_ != 0)
        return echec(erreurOuverture_);
    const std::vector<ActPhoto>& fiches = instantane_.fiches();
    const ReglesSelection regles(criteres_);
    if (sautDepartAFaire_) {
        // The rows before the start position all fail its test: no need to look at them. The start
        // position is the one in force at the first call, as the per-row test would see it.
        sautDepartAFaire_ = false;
        position_ = std::max(position_, instantane_.premierDepuis(criteres_.TriDepart));
    }
    for (;;) {
        if (etat_.BddEOF || position_ >= fiches.size())
            return fin();
        const ActPhoto& fiche = fiches[position_];
        if (!regles.passe(fiche)) {
            etat_.DernierRetenu = false;
            ++position_;
            continue;
        }

        livrer(fiche);
        if (reaction_)
            reaction_();
        etat_.NouvelleSelection = true;
        if (criteres_.VeilleActive)
            etat_.VeilleTrouve = true;
        etat_.DernierRetenu = true;
        // Move past the record before handing it on: the album may ask for the next one at once.
        ++position_;
        if (position_ >= fiches.size())
            etat_.BddEOF = true;

        if (etat_.ModeMiniAlbum) {
            // Album mode passes over SautMiniAlbum - 1 accepted records before sending one. With
            // 3, the count goes 3 to 2 and then 2 to 1, and the third record is sent. The
            // catalogue's last row is always sent, and each skipped record still went through
            // livrer and the reaction.
            if (etat_.BddEOF || etat_.SautMiniAlbum < 2) {
                if (album_) {
                    int evite = etat_.EvitePhotos;
                    album_->AffichageMignonnette(courant_.Nom, courant_.Rep, courant_.Type, etat_.BddEOF,
                                                 kTailleMaxMiniAlbum, evite, criteres_.Racines.value(0));
                }
                etat_.EvitePhotos = 0;
                return Resultat::Trouve;
            }
            --etat_.SautMiniAlbum;
            continue;
        }
        // Every item delivered counts, the catalogue's last one too: the album opens from the count.
        ++etat_.EvitePhotos;
        ++etat_.SautMiniAlbum;
        if (etat_.BddEOF)
            return Resultat::Trouve;
        // SautDiaporama counts down the same way: with 3, the third accepted record is returned.
        // Only a record returned here is written to the history; the catalogue's last row returns
        // above without it.
        if (etat_.SautDiaporama < 2) {
            etat_.historique.enregistrer(courant_.Rep, courant_.Nom, courant_.Type);
            return Resultat::Trouve;
        }
        --etat_.SautDiaporama;
    }
}

Selection::Resultat Selection::TirageAleatoire(int nombreEnregistrements) {
    erreur_ = 0;
    if (!base_.isOpen())
        return echec(kErreurBaseAbsente);
    etat_.SautDiaporama = 0;
    etat_.SautMiniAlbum = 0;
    etat_.EvitePhotos = 0;
    // The random slideshow replaces the walk: a later selection call finds nothing until reopened.
    position_ = instantane_.fiches().size();
    sautDepartAFaire_ = false;
    const int n = nombreEnregistrements;
    // The last two positions are never drawn; a catalogue of 3 records or fewer always gives 1.
    const int borne = std::max(1, n - 2);
    try {
        for (int essai = 0; essai < kTiragesMaxi; ++essai) {
            // For n = 10, a draw of 0.5 gives int(0.5 * 8) + 1 = 5; the guard below raises any
            // result of 0 or less to 1.
            int tri = static_cast<int>(Hasard::rnd() * (n - 2)) + 1;
            if (tri <= 0)
                tri = 1;
            lecteur_.ouvrirPosition(tri);
            etat_.BddEOF = false;
            // No row at that position reads "no current row"; any other failure ends the draw.
            const LectureBdd lecture = lecteur_.BddLit(courant_);
            if (lecture.erreur == LectureBdd::PasDeLigneCourante)
                continue;
            if (!lecture.ok()) {
                if (erreurLecture_)
                    erreurLecture_(lecture.erreur, courant_);
                return echec(lecture.erreur);
            }
            // Non-JPEG records are drawn again, up to kTiragesMaxi times, and courant_ holds the
            // last record read if every draw misses.
            if (estJpeg(courant_.Type))
                return Resultat::Trouve;
        }

        // Few or no photos among the positions: look at each in turn from a random one.
        instantane_.actualiser(base_);
        const std::vector<ActPhoto>& fiches = instantane_.fiches();
        // With borne 8 and a draw of 0.99, int(7.92) + 1 = 8; the min keeps depart from ever
        // exceeding borne.
        const int depart = std::min(borne, static_cast<int>(Hasard::rnd() * borne) + 1);
        int trouve = 0;
        // First pass: the first JPEG row in snapshot order whose Tri lies between depart and
        // borne.
        for (const ActPhoto& f : fiches) {
            if (f.Tri >= depart && f.Tri <= borne && estJpeg(f.Type)) {
                trouve = f.Tri;
                break;
            }
        }
        // Second pass, effective only when the first found nothing: takes the first JPEG row with
        // Tri of 1 or more, stopping at the first row whose Tri reaches depart.
        for (const ActPhoto& f : fiches) {
            if (trouve != 0 || f.Tri >= depart)
                break;
            if (f.Tri >= 1 && estJpeg(f.Type))
                trouve = f.Tri;
        }
        if (trouve == 0) {
            etat_.BddEOF = true;
            return Resultat::Fin;
        }
        // The chosen position is read in full into the current record; a read failure here returns
        // Erreur without calling erreurLecture_.
        lecteur_.ouvrirPosition(trouve);
        etat_.BddEOF = false;
        const LectureBdd lecture = lecteur_.BddLit(courant_);
        return lecture.ok() ? Resultat::Trouve : echec(lecture.erreur);
    } catch (const SqliteError& e) {
        return echec(e.code());
    }
}

namespace MessagesSelection {

QString message() {
    return QStringLiteral("Erreur dans le module Selection de Lumeno. Le Format photo est non lisible. ");
}
QString veille() {
    return QStringLiteral("Demande de sélection non réalisable dans la configuration de l'écran de veille. ");
}
QString titreVeille() {
    return QStringLiteral("Revoir la Configuration de la Veille");
}
QString baseAbsente() {
    return QStringLiteral(
        "La base de données est absente. La solution : Quitter puis Relancer et appuyer sur la "
        "touche Config.");
}
QString titreBaseAbsente() {
    return QStringLiteral("Base de données absente");
}

} // namespace MessagesSelection
