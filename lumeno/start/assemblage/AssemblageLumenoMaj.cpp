#include "AssemblageLumenoMaj.h"

#include "CheminMedia.h"
#include "CommandesLumenoMaj.h"
#include "FenetrePrincipale.h"

#include <QFileInfo>

namespace {

using CommandesLumenoMaj::ModeExif;

// The slideshow pauses; with a photo on display its job is written and LumenoMaj started (the box of
// a failure comes from the hand-off itself).
void lancer(FenetrePrincipale& f, const LiensLumenoMaj& liens, ModeExif mode) {
    if (liens.pause)
        liens.pause();
    const ElementVisu v = liens.elementAffiche ? liens.elementAffiche() : ElementVisu{};
    if (v.VisuPhotoNom.isEmpty())
        return;
    const QFileInfo fichier(CheminMedia::fichierReel(v.VisuPhotoRep, v.VisuPhotoNom, v.VisuPhotoType));
    const ReglagesLumeno& r = f.demarrage().reglages();
    CommandesLumenoMaj::lancerExif(f.etat().dossierProgramme, mode, fichier.absolutePath(),
                                   fichier.fileName(), r.formatDeclare ? r.formatPhotos1 : QString());
}

} // namespace

void assemblerLumenoMaj(FenetrePrincipale& f, LiensLumenoMaj liens) {
    f.ajouterEntreeMenu(QStringLiteral("Proprietes2"), QStringLiteral("Propriétés de la Photo affichée"),
                        [&f, liens] { lancer(f, liens, ModeExif::LecturePhoto); });
    f.ajouterEntreeMenu(QStringLiteral("DebutIptc22"),
                        QStringLiteral("Remplissage de Exif IPTC et Microsoft"),
                        [&f, liens] { lancer(f, liens, ModeExif::EcrireDossier); });
}
