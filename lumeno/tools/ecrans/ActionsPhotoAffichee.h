#pragma once

#include "CommandesLumenoMaj.h"
#include "LiensOutils.h"
#include "RotationJpeg.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QFileSystemWatcher;
class QImage;
class QPrinter;
class QWidget;

// The actions of the pop-up menu on the displayed photo: delete, turn, edit in the image editor,
// print, sound volume, metadata through LumenoMaj, and the thumbnail the slideshow asks for.
class ActionsPhotoAffichee : public QObject {
    Q_OBJECT
public:
    ActionsPhotoAffichee(LiensOutils liens, QWidget* fenetre);
    ~ActionsPhotoAffichee() override;

    void Supprimer2_Click();
    void IrfanviewRotationR_Click();
    void IrfanviewRotationL_Click();
    // Deferred action 23: the turn asked by the menu, then the redisplay (deferred action 24).
    void rotationDifferee();
    void Irfanview2_Click(); // the external image editor
    void ImpressionWord2_Click();
    void ImpressionPPT2_Click();
    void VolumeSon2_Click();
    void Proprietes2_Click();
    void DebutIptc2_Click();
    // The same job from the renaming menu, which first pauses and needs a photo on display.
    void DebutIptc22_Click();
    // "Renommer des Photos Numériques en AAAA-MM (EXIF)": handed to LumenoMaj.
    void NomsPhotosNumeriques_Click();

    // The slideshow's thumbnail of a newly shown JPEG photo, made on a worker thread.
    void creerMiniature(const PhotoAffichee& photo);
    QString cheminMiniature(const PhotoAffichee& photo) const;

    // Lets the user choose the printer, then runs imprimer (not when cancelled). Default: the print
    // dialog, shown without holding the window.
    std::function<void(QPrinter& imprimante, std::function<void()> imprimer)> choisirImprimante;
    // The image editor's program; default: $LUMENO_EDITEUR, else the first of gimp, krita, pinta.
    std::function<QString()> editeur;

private:
    bool extensionImage(const PhotoAffichee& p);
    void tourner(RotationJpeg::Sens sens);
    void imprimer(bool pagePhoto);
    void imprimerPage(const QImage& image, const QString& nom, bool pagePhoto);
    void oublierMiniature(const PhotoAffichee& p);
    void lancerExif(CommandesLumenoMaj::ModeExif mode, const QString& dossier, const QString& nomFichier);

    LiensOutils liens_;
    QPointer<QWidget> fenetre_;
    QString aTourner_;
    PhotoAffichee photoATourner_;
    RotationJpeg::Sens sens_ = RotationJpeg::Sens::Droite;
    QFileSystemWatcher* surveillance_ = nullptr;
    PhotoAffichee enEdition_;
    std::unique_ptr<QPrinter> imprimante_;
};
