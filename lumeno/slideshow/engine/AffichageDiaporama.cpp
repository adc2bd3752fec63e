#include "MoteurDiaporama.h"

#include "Boite.h"
#include "CheminMedia.h"
#include "DiapositiveTexte.h"
#include "TexteFichier.h"
#include "TypesMedia.h"

namespace {

void appeler(const std::function<void()>& f) {
    if (f)
        f();
}

// The album page of an item, by its kind; QuickTime films have none.
void pageHtml(const CrochetsHtml& html, const ElementVisu& e, TypesMedia::Genre genre) {
    const std::function<void(const ElementVisu&)>* page = nullptr;
    switch (genre) {
    case TypesMedia::Genre::Photo:
        page = &html.GenerateurHtmlPhoto;
        break;
    case TypesMedia::Genre::Texte:
        page = &html.GenerateurHtmlTexte;
        break;
    case TypesMedia::Genre::QuickTime:
        return;
    case TypesMedia::Genre::VideoAvi:
    case TypesMedia::Genre::VideoMpeg:
    case TypesMedia::Genre::Son:
    case TypesMedia::Genre::Musique:
        page = &html.GenerateurHtmlMedia;
        break;
    }
    if (*page)
        (*page)(e);
}

// The path as the messages show it.
QString cheminAffiche(const ElementVisu& e) {
    return CheminMedia::cheminTexte(e.VisuPhotoRep, e.VisuPhotoNom, e.VisuPhotoType);
}

QString cheminReel(const ElementVisu& e) {
    return CheminMedia::fichierReel(e.VisuPhotoRep, e.VisuPhotoNom, e.VisuPhotoType);
}

} // namespace

void MoteurDiaporama::AffichageDiaporama() {
    // A replayed, redisplayed or back-stepped item was already exported and written to the album;
    // the newest slot of a replay is the item fetched ahead, shown for the first time.
    const bool rejoue = etat.ReaffichageVisu || etat.HistoSansSuite ||
                        (etat.HistoParcours && curseur_.HistoLecture() != curseur_.HistoEcriture());
    if (etat.ReaffichageVisu) {
        etat.ReaffichageVisu = false;
        // The current record is still the next item, never shown: the selection stays on it.
        etat.HistoSansSuite = true;
    } else
        visu = curseur_.enregistrementCourant();

    if (!curseur_.ModeExplorateur() && curseur_.BddEOF()) {
        // Only a last catalogue record that passed and is a photo is still shown.
        if (!(curseur_.DernierRetenu() && TypesMedia::estJpeg(visu.VisuPhotoType))) {
            RechercheFin();
            return;
        }
    }

    visu.VisuPhotoNom = CheminMedia::nomReel(visu.VisuPhotoNom);

    if (!rejoue && crochets.exportation.actif() && !vue_.minimisee() && crochets.exportation.copierExport) {
        const CopieExport copie = crochets.exportation.copierExport(visu);
        if (!copie.reussie) {
            Boite::information(QStringLiteral("Information."),
                               QStringLiteral("Fin Anormale d'Exportation de documents. Il y a un problème "
                                              "pour copier ") +
                                   copie.source + QStringLiteral("  vers ") + copie.cible);
            appeler(crochets.exportation.ExportPhotosFin);
            Pause_Click();
            return;
        }
    }
    const bool generateur = !rejoue && crochets.html.actif();
    if (generateur && crochets.html.preparerCheminsHtml)
        crochets.html.preparerCheminsHtml(visu);

    if (etat.TexteAffiche) {
        etat.TexteAffiche = false;
        vue_.masquerTexte(etat.TexteLong);
    }

    // A player takes the item over; a photo or a text is shown here, and only an item shown (or
    // handed to its player) gets its page in the album.
    const TypesMedia::Genre genre = TypesMedia::genre(visu.VisuPhotoType);
    const LecteursMedia::Lecteur* lecteur = lecteurDe(genre);
    if (!lecteur) {
        const bool montre = genre == TypesMedia::Genre::Texte ? afficherTexte() : afficherPhoto();
        if (!montre)
            return;
    }
    if (generateur)
        pageHtml(crochets.html, visu, genre);
    if (lecteur)
        jouer(*lecteur);
    else
        avancer();
}

const LecteursMedia::Lecteur* MoteurDiaporama::lecteurDe(TypesMedia::Genre genre) const {
    switch (genre) {
    case TypesMedia::Genre::VideoAvi:
        return reglages.ConfigCheck7 ? &lecteurs.JoueVideoLecteur : &lecteurs.JoueVideoMci;
    case TypesMedia::Genre::VideoMpeg:
        return reglages.ConfigCheck7 ? &lecteurs.JoueVideoLecteur : &lecteurs.VideoSansLecteur;
    case TypesMedia::Genre::Son:
        return &lecteurs.JoueSonWav;
    case TypesMedia::Genre::Musique:
        return &lecteurs.JoueMusiqueElement;
    case TypesMedia::Genre::QuickTime:
        return &lecteurs.JoueQuickTime;
    case TypesMedia::Genre::Texte:
    case TypesMedia::Genre::Photo:
        break;
    }
    return nullptr;
}

bool MoteurDiaporama::afficherTexte() {
    vue_.effacerPhoto();
    etat.TexteAffiche = true;
    vue_.message(LigneMessage::Haut, visu.VisuPhotoNom);
    vue_.message(LigneMessage::Bas, visu.VisuPhotoNom);
    etat.TexteLong = false;
    const TexteFichier::Lecture lecture = TexteFichier::lire(cheminReel(visu));
    if (!lecture.ok) {
        erreurChargement();
        return false;
    }
    const DiapositiveTexte::Decoupage d = DiapositiveTexte::decouper(lecture.lignes);
    etat.TexteLong = d.long_;
    vue_.montrerTexte(d.texte, d.long_, DiapositiveTexte::couleur(reglages.CouleurTexteHtml));
    return true;
}

void MoteurDiaporama::jouer(const LecteursMedia::Lecteur& lecteur) {
    if (lecteur) {
        lecteur(visu, cheminReel(visu));
        return;
    }
    // No player for this kind: name it and go on with the next item.
    vue_.message(LigneMessage::Bas, visu.VisuPhotoNom + QLatin1Char('.') + visu.VisuPhotoType);
    avancerSelection();
}

bool MoteurDiaporama::afficherPhoto() {
    if (vue_.minimisee())
        return false;
    switch (vue_.afficherPhoto(cheminReel(visu))) {
    case ResultatPhoto::Affichee:
        break;
    case ResultatPhoto::Illisible:
        erreurIllisible();
        return false;
    case ResultatPhoto::Absente:
        erreurChargement();
        return false;
    }

    if (vue_.pleinEcran()) {
        vue_.montrerMessage(LigneMessage::Haut, false);
        vue_.message(LigneMessage::Bas, visu.VisuPhotoNom);
    } else if (vue_.largeurTwips() > 7000) {
        if (visu.VisuPhotoValide == 1 || visu.VisuPhotoValide == 6)
            vue_.messageImmediat(LigneMessage::Haut, visu.VisuPhotoNom);
        else
            vue_.message(LigneMessage::Haut, visu.VisuPhotoNom);
        vue_.message(LigneMessage::Bas, visu.VisuPhotoNom);
        if (vue_.etiquettesActives()) {
            vue_.montrerMessage(LigneMessage::Haut, true);
            vue_.montrerMessage(LigneMessage::Bas, true);
        }
    } else {
        vue_.montrerMessage(LigneMessage::Haut, false);
    }
    if (crochets.exportation.actif() && crochets.exportation.nomCibleExport)
        vue_.message(LigneMessage::Bas, crochets.exportation.nomCibleExport());

    if (crochets.voix.compagnon)
        crochets.voix.compagnon(ReactionCompagnon::Photo);
    if (reglages.VocaleCheck19 && reglages.voixDisponible && crochets.voix.Parole)
        crochets.voix.Parole(visu.VisuPhotoNom, visu.VisuPhotoType, visu.VisuPhotoValide, visu.VisuPhotoAnnee,
                             visu.VisuPhotoMois);

    etat.DelaiAmbiance -= 1;
    if (etat.DelaiAmbiance < 1) {
        etat.DelaiAmbiance = 5;
        // The music decides: ambiance may have been asked from the menu, or a music still plays.
        appeler(crochets.musique.AmbianceMP3Recherche);
    }
    return true;
}

// While the history is replayed (or an item was redisplayed) the selection stays where it stands;
// the replay ends once it has caught up with the newest slot.
bool MoteurDiaporama::resteSurHistorique() {
    if (etat.HistoSansSuite) {
        etat.HistoSansSuite = false;
        return true;
    }
    if (etat.HistoParcours) {
        if (curseur_.HistoLecture() != curseur_.HistoEcriture())
            return true;
        etat.HistoParcours = false;
    }
    return false;
}

void MoteurDiaporama::avancer() {
    if (resteSurHistorique())
        return;
    if (curseur_.VeilleAleatoire()) {
        RechercheFin();
        return;
    }
    if (!curseur_.ModeCatalogue())
        return;
    if (reglages.visionneusePresente && curseur_.NouvelAccepte() && reglages.ConfigCheck11 &&
        crochets.miniatures.creerMiniature) {
        const ElementVisu courant = curseur_.enregistrementCourant();
        if (TypesMedia::estJpeg(courant.VisuPhotoType))
            crochets.miniatures.creerMiniature(courant);
    }
    curseur_.effacerNouvelAccepte();
    avancerSelection();
}

void MoteurDiaporama::avancerSelection() {
    if (curseur_.BddEOF())
        RechercheFin();
    else if (curseur_.ModeAleatoire())
        curseur_.TirageAleatoire();
    else
        curseur_.RechercheSelection();
    prechargerSuivant();
}

void MoteurDiaporama::prechargerSuivant() {
    if (curseur_.BddEOF() && !curseur_.DernierRetenu())
        return;
    const ElementVisu suivant = curseur_.enregistrementCourant();
    if (suivant.VisuPhotoRep.isEmpty() ||
        TypesMedia::genre(suivant.VisuPhotoType) != TypesMedia::Genre::Photo)
        return;
    vue_.prechargerPhoto(cheminReel(suivant));
}

void MoteurDiaporama::erreurIllisible() {
    if (etat.DirectDemarrageMp3 || etat.DirectDemarrageAvi) {
        vue_.message(LigneMessage::Haut, QString());
        vue_.message(LigneMessage::Bas, QString());
        return;
    }
    vue_.message(LigneMessage::Haut, QStringLiteral("Photo non lisible : ") + cheminAffiche(visu));
    vue_.effacerPhoto();
    suiteErreur();
}

void MoteurDiaporama::erreurChargement() {
    if (etat.DirectDemarrageMp3 || etat.DirectDemarrageAvi) {
        vue_.message(LigneMessage::Haut, QString());
        vue_.message(LigneMessage::Bas, QString());
        return;
    }
    vue_.effacerPhoto();
    vue_.messageImmediat(LigneMessage::Haut, QStringLiteral("Erreur chargement : ") + cheminAffiche(visu));
    vue_.messageImmediat(LigneMessage::Bas, QStringLiteral("Erreur sur : ") + cheminAffiche(visu));
    if (curseur_.VeilleAleatoire())
        RechercheFin();
    else
        suiteErreur();
}

// After a failed item the next one is fetched; at the end of the catalogue the end runs instead,
// or the same failing record would be shown again at every tick.
void MoteurDiaporama::suiteErreur() {
    // A failed item of the history leaves the selection where it stands, as a shown one does.
    if (resteSurHistorique())
        return;
    avancerSelection();
}
