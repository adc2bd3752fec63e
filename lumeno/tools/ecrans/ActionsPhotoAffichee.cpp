/*
 * Carries out the actions on the photo being shown: delete, rotate, open in an image editor,
 * print, and start the EXIF tools. It reaches the rest of the program only through the callbacks
 * in liens_. Rotation is split into two steps: tourner records the target in aTourner_,
 * photoATourner_ and sens_, and rotationDifferee does the work later. Printing keeps imprimante_
 * alive until the dialog opened by choisirImprimante is accepted, and then imprimerPage draws the
 * page. After a photo changes, oublierMiniature removes its thumbnail. A QFileSystemWatcher shows
 * an edited photo again when its file changes.
 */
#include "ActionsPhotoAffichee.h"

#include "Boite.h"
#include "CheminMiniature.h"
#include "CommandesLumenoMaj.h"
#include "ErreursSysteme.h"
#include "FabriqueMiniature.h"
#include "ImageOrientee.h"
#include "Lanceur.h"
#include "LectureSure.h"
#include "RotationImage.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTransform>

namespace {

bool estImage(const QString& type) {
    // Matching is exact on the listed spellings, so "jpeg" or "JPg" is not treated as an image.
    static const QStringList types = {QStringLiteral("bmp"), QStringLiteral("BMP"), QStringLiteral("Bmp"),
                                      QStringLiteral("JPG"), QStringLiteral("jpg"), QStringLiteral("Jpg"),
                                      QStringLiteral("GIF"), QStringLiteral("gif"), QStringLiteral("Gif")};
    return types.contains(type);
}

bool commenceCommeJpeg(const QString& chemin) {
    QFile f;
    // True only when the file opens through LectureSure and starts with the JPEG start-of-image
    // marker. This lets a misnamed file be caught before the JPEG rotation.
    return LectureSure::ouvrir(f, chemin) && f.read(2) == QByteArray("\xFF\xD8");
}

} // namespace

ActionsPhotoAffichee::ActionsPhotoAffichee(LiensOutils liens, QWidget* fenetre)
    : QObject(fenetre), liens_(std::move(liens)), fenetre_(fenetre) {
    // The default printer choice opens a non-modal dialog that deletes itself on close. It runs
    // the print callback only on acceptance, so a cancel prints nothing.
    choisirImprimante = [this](QPrinter& p, std::function<void()> imprimer) {
        auto* dialogue = new QPrintDialog(&p, fenetre_);
        dialogue->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialogue, &QDialog::accepted, this, std::move(imprimer));
        dialogue->open();
    };
    // LUMENO_EDITEUR wins when it is set: its full path if it is found on PATH, otherwise the name
    // as given. Without it, the first of gimp, krita and pinta found on PATH is used, or an empty
    // string.
    editeur = [] {
        const QString choisi = qEnvironmentVariable("LUMENO_EDITEUR");
        if (!choisi.isEmpty())
            return QStandardPaths::findExecutable(choisi).isEmpty() ? choisi
                                                                    : QStandardPaths::findExecutable(choisi);
        for (const char* nom : {"gimp", "krita", "pinta"}) {
            const QString p = QStandardPaths::findExecutable(QLatin1String(nom));
            if (!p.isEmpty())
                return p;
        }
        return QString();
    };
}

ActionsPhotoAffichee::~ActionsPhotoAffichee() = default;

QString ActionsPhotoAffichee::cheminMiniature(const PhotoAffichee& p) const {
    // Without a first root there is no thumbnail path, and callers then skip the thumbnail work.
    const QString racine = liens_.premiereRacine ? liens_.premiereRacine() : QString();
    if (racine.isEmpty())
        return {};
    return CheminMiniature::chemin(racine, p.rep, p.nom, p.type);
}

void ActionsPhotoAffichee::creerMiniature(const PhotoAffichee& p) {
    // A photo whose folder path is longer than 140 characters gets no thumbnail. A thumbnail that
    // already exists is not made again.
    if (p.vide() || p.rep.size() > 140)
        return;
    const QString miniature = cheminMiniature(p);
    if (miniature.isEmpty() || QFileInfo::exists(miniature))
        return;
    FabriqueMiniature::creerPlusTard(p.fichier(), miniature);
}

void ActionsPhotoAffichee::oublierMiniature(const PhotoAffichee& p) {
    // Made again from the changed photo next time it is shown.
    const QString m = cheminMiniature(p);
    if (!m.isEmpty())
        QFile::remove(m);
}

void ActionsPhotoAffichee::Supprimer2_Click() {
    const PhotoAffichee p = liens_.photoAffichee();
    if (p.vide())
        return;
    const QString fichier = p.fichier();
    if (Boite::information(QStringLiteral("Demande de Confirmation"),
                           QStringLiteral("Confirmer la suppression de la Photo : ") +
                               CheminMedia::nomReel(p.nom),
                           Boite::Boutons::OkAnnuler) != Boite::Reponse::Ok)
        return;
    QFile f(fichier);
    // Owner write permission is added first so a read-only photo can be trashed or removed.
    f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
    // The desktop's trash keeps it for a change of mind; without one the file is deleted.
    const bool supprimee = f.moveToTrash() || f.remove();
    // The photo leaves the display whether the deletion succeeded or not.
    liens_.appeler(liens_.effacerPhoto);
    if (supprimee) {
        oublierMiniature(p);
        liens_.ecrireMessage(QStringLiteral("La Photo est Supprimée."));
        liens_.ecrireMessageBas(QString());
    } else {
        liens_.ecrireMessage(QStringLiteral("La photo n'a pas pu être supprimée : ") +
                             ErreursSysteme::depuisFichier(f));
    }
}

bool ActionsPhotoAffichee::extensionImage(const PhotoAffichee& p) {
    if (estImage(p.type))
        return true;
    // For a file that is not an image, the Miniature button's text is also cleared.
    if (fenetre_)
        if (auto* b = fenetre_->findChild<QPushButton*>(QStringLiteral("Miniature")))
            b->setText(QString());
    return false;
}

void ActionsPhotoAffichee::IrfanviewRotationR_Click() {
    tourner(RotationJpeg::Sens::Droite);
}

void ActionsPhotoAffichee::IrfanviewRotationL_Click() {
    tourner(RotationJpeg::Sens::Gauche);
}

void ActionsPhotoAffichee::tourner(RotationJpeg::Sens sens) {
    const PhotoAffichee p = liens_.photoAffichee();
    if (p.vide() || !extensionImage(p))
        return;
    liens_.appeler(liens_.pause);
    liens_.appeler(liens_.effacerPhoto);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    liens_.ecrireMessage(QStringLiteral("Rotation de la photo."));
    // The target is kept in members because rotationDifferee may run later, from the deferral
    // hook.
    photoATourner_ = p;
    aTourner_ = p.fichier();
    sens_ = sens;
    // The window shows its message before the work starts.
    if (liens_.differer)
        liens_.differer(23, 20);
    else
        rotationDifferee();
}

void ActionsPhotoAffichee::rotationDifferee() {
    // An empty aTourner_ means no rotation is pending. std::exchange clears it, so a second call
    // finds nothing to do.
    if (aTourner_.isEmpty())
        return;
    const QString fichier = std::exchange(aTourner_, QString());
    QFile(fichier).setPermissions(QFile(fichier).permissions() | QFileDevice::WriteOwner);
    QString erreur;
    bool reussie = false;
    QString note;
    // The file's content decides first: any JPEG by its bytes gets the JPEG rotation, whatever its
    // extension. A file named jpg that is not JPEG fails, and any other image goes to
    // RotationImage.
    if (commenceCommeJpeg(fichier)) {
        const RotationJpeg::Resultat r = RotationJpeg::tournerFichier(fichier, sens_);
        // A lossless result and an EXIF-orientation result both count as success. Otherwise erreur
        // keeps the detail.
        reussie = r.issue == RotationJpeg::Issue::SansPerte || r.issue == RotationJpeg::Issue::ParOrientation;
        erreur = r.detail;
        // Short enough for the bottom line.
        if (r.issue == RotationJpeg::Issue::SansPerte)
            note = QStringLiteral("Rotation sans perte des pixels.");
        else if (r.issue == RotationJpeg::Issue::ParOrientation)
            note = QStringLiteral("Rotation par l'orientation EXIF (sans rognage).");
    } else if (photoATourner_.type.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0) {
        erreur = QStringLiteral("ce fichier n'est pas une photo JPEG malgré son nom");
    } else {
        reussie = RotationImage::tourner(fichier, sens_ == RotationJpeg::Sens::Droite, &erreur);
    }
    QApplication::restoreOverrideCursor();
    // Only a successful rotation throws the thumbnail away.
    if (!reussie) {
        liens_.ecrireMessageBas(QStringLiteral("Echec Rotation"));
        Boite::information(QStringLiteral("Information"),
                           QStringLiteral("La photo n'a pas été tournée : ") + erreur +
                               QStringLiteral(". Le fichier n'a pas été modifié."));
    } else {
        oublierMiniature(photoATourner_);
        liens_.ecrireMessageBas(note);
    }
    // The photo is shown again either through the deferral hook or directly through reafficher.
    if (liens_.differer)
        liens_.differer(24, 0);
    else
        liens_.appeler(liens_.reafficher);
}

void ActionsPhotoAffichee::Irfanview2_Click() {
    liens_.appeler(liens_.reveilVeille);
    const PhotoAffichee p = liens_.photoAffichee();
    if (p.vide())
        return;
    // The editor is looked up on every click, so an editor installed since the last click is
    // found.
    const QString programme = editeur ? editeur() : QString();
    if (programme.isEmpty()) {
        Boite::information(QStringLiteral("Information Lumeno"),
                           QStringLiteral("Aucun éditeur d'images n'a été trouvé (gimp, krita ou pinta)."
                                          "\r\nIl faut en installer un pour avoir cette possibilité."));
        return;
    }
    liens_.appeler(liens_.pause);
    if (!extensionImage(p))
        return;
    const QString fichier = p.fichier();
    if (!Lanceur::courant().demarrer(programme, {fichier}, p.rep)) {
        Boite::information(QStringLiteral("Lumeno"),
                           QStringLiteral("Erreur : ") + programme + QStringLiteral(" ne démarre pas."));
        return;
    }
    // Only an editor that started leads to the thumbnail being dropped and the file being watched.
    oublierMiniature(p);
    // The photo is shown again as soon as the editor saves it.
    enEdition_ = p;
    // One watcher is created on first use and then reused. Each new edit replaces the watched
    // paths with this photo's file alone.
    if (!surveillance_) {
        surveillance_ = new QFileSystemWatcher(this);
        // enEdition_ is read when the change arrives, so it always names the last photo sent to
        // the editor.
        connect(surveillance_, &QFileSystemWatcher::fileChanged, this, [this](const QString& chemin) {
            oublierMiniature(enEdition_);
            if (liens_.photoAffichee().fichier() == chemin)
                liens_.appeler(liens_.reafficher);
            // An editor that saves through a new file ends the watch of the old one.
            if (QFileInfo::exists(chemin) && !surveillance_->files().contains(chemin))
                surveillance_->addPath(chemin);
        });
    }
    if (!surveillance_->files().isEmpty())
        surveillance_->removePaths(surveillance_->files());
    surveillance_->addPath(fichier);
    liens_.ecrireMessage(QStringLiteral("Modification de la photo dans ") + QFileInfo(programme).fileName() +
                         QStringLiteral(" : elle est affichée à nouveau dès qu'elle est enregistrée."));
}

void ActionsPhotoAffichee::ImpressionWord2_Click() {
    imprimer(false);
}

void ActionsPhotoAffichee::ImpressionPPT2_Click() {
    imprimer(true);
}

void ActionsPhotoAffichee::imprimer(bool pagePhoto) {
    const PhotoAffichee p = liens_.photoAffichee();
    if (p.vide())
        return;
    liens_.appeler(liens_.pause);
    const QImage image = ImageOrientee::lire(p.fichier());
    if (image.isNull()) {
        liens_.ecrireMessageBas(QStringLiteral("Erreur à l'impression : la photo ne peut pas être lue."));
        return;
    }
    // The printer lives until the dialog is answered.
    imprimante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    imprimante_->setDocName(CheminMedia::nomReel(p.nom));
    // On a photo page, a landscape image gets a landscape page.
    if (pagePhoto && image.width() > image.height())
        imprimante_->setPageOrientation(QPageLayout::Landscape);
    const QString nom = CheminMedia::nomReel(p.nom);
    choisirImprimante(*imprimante_, [this, image, nom, pagePhoto] { imprimerPage(image, nom, pagePhoto); });
}

void ActionsPhotoAffichee::imprimerPage(const QImage& image, const QString& nom, bool pagePhoto) {
    QPainter peintre;
    if (!imprimante_ || !peintre.begin(imprimante_.get())) {
        liens_.ecrireMessageBas(QStringLiteral("Erreur au lancement de l'impression."));
        return;
    }
    const QRect page = peintre.viewport();
    if (pagePhoto) {
        // The photo alone, as large as the page allows.
        const QSize taille = image.size().scaled(page.size(), Qt::KeepAspectRatio);
        peintre.drawImage(QRect(QPoint(page.x() + (page.width() - taille.width()) / 2, page.y()), taille),
                          image);
    } else {
        // The photo across the page and its name under it.
        const int hauteurTexte = page.height() / 10;
        const QSize taille =
            image.size().scaled(QSize(page.width(), page.height() - hauteurTexte), Qt::KeepAspectRatio);
        peintre.drawImage(QRect(QPoint(page.x() + (page.width() - taille.width()) / 2, page.y()), taille),
                          image);
        QFont police = peintre.font();
        police.setPointSize(14);
        peintre.setFont(police);
        peintre.drawText(QRect(page.x(), page.y() + taille.height(), page.width(), hauteurTexte),
                         Qt::AlignCenter, nom);
    }
    peintre.end();
    liens_.ecrireMessageBas(QStringLiteral("Photo envoyée à l'impression."));
}

void ActionsPhotoAffichee::VolumeSon2_Click() {
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("pavucontrol"));
    // A missing pavucontrol and a failed start give the same message.
    if (programme.isEmpty() || !Lanceur::courant().demarrer(programme, {}, QString()))
        liens_.ecrireMessageBas(QStringLiteral("Désolé cela ne marche pas sur ce micro."));
}

void ActionsPhotoAffichee::lancerExif(CommandesLumenoMaj::ModeExif mode, const QString& dossier,
                                      const QString& nomFichier) {
    // A missing hook passes an empty string to lancerExif.
    CommandesLumenoMaj::lancerExif(liens_.dossierProgramme ? liens_.dossierProgramme() : QString(), mode,
                                   dossier, nomFichier,
                                   liens_.motifDeclare ? liens_.motifDeclare() : QString());
}

void ActionsPhotoAffichee::Proprietes2_Click() {
    liens_.appeler(liens_.pause);
    const PhotoAffichee p = liens_.photoAffichee();
    if (p.vide())
        return;
    lancerExif(CommandesLumenoMaj::ModeExif::LecturePhoto, p.rep, QFileInfo(p.fichier()).fileName());
}

void ActionsPhotoAffichee::DebutIptc2_Click() {
    const PhotoAffichee p = liens_.photoAffichee();
    // When the current-folder hook is set, it picks the folder even with no photo shown, and the
    // file name is then empty.
    const QString dossier = liens_.dossierCourant ? liens_.dossierCourant() : p.rep;
    lancerExif(CommandesLumenoMaj::ModeExif::EcrireDossier, dossier,
               p.vide() ? QString() : QFileInfo(p.fichier()).fileName());
}

void ActionsPhotoAffichee::DebutIptc22_Click() {
    liens_.appeler(liens_.pause);
    if (liens_.photoAffichee().vide())
        return;
    DebutIptc2_Click();
}

void ActionsPhotoAffichee::NomsPhotosNumeriques_Click() {
    liens_.appeler(liens_.pause);
    if (Boite::information(
            QStringLiteral("Information"),
            QStringLiteral(
                "Toutes les photos numériques seront renommées sous un format de nom AAAA-MM-xxxxx. NB : si "
                "le nom du dossier comporte déjà une date comme 2003, le logiciel ne renommera pas les "
                "photos même si l'année trouvé dans le champs Exif de la photo est différent de celui du "
                "dossier. Dans ce cas le logiciel considère que l'utilisateur a le droit d'imposer des "
                "dates même si elles sont fausses. Attention cette action va renommer toutes les photos de "
                "l'arborescence de la configuration.  OK pour la suite.  "),
            Boite::Boutons::OkAnnuler) != Boite::Reponse::Ok)
        return;
    liens_.ecrireMessage(QStringLiteral("Renommer les Photos Numériques."));
    liens_.appeler(liens_.pause);
    const PhotoAffichee p = liens_.photoAffichee();
    if (p.vide())
        return;
    lancerExif(CommandesLumenoMaj::ModeExif::DateExif, p.rep, QFileInfo(p.fichier()).fileName());
}
