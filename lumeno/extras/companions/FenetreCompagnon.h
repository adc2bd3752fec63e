#pragma once

#include "AgentCompagnon.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

class QTimer;

// The companion on the desktop: a frameless, translucent window above the others that plays the
// frames of a character. A character is a folder of the characters folder holding personnage.ini
// (frames an animation, milliseconds a frame) and one PNG a frame, named animation-n.png. Requests
// queue as an agent's do: a second animation plays when the first ends, and showing and hiding wait
// their turn; hiding plays "Hide" first. Stopping empties the queue.
class FenetreCompagnon : public QWidget, public AgentCompagnon {
    Q_OBJECT
public:
    explicit FenetreCompagnon(const QString& dossierPersonnages, QWidget* parent = nullptr);
    // The characters folder (the program folder is known once start-up has checked it).
    void changerDossier(const QString& dossierPersonnages) { dossier_ = dossierPersonnages; }

    QStringList personnages() const override;
    bool charger(const QString& fichier) override;
    void decharger() override;
    bool montrer() override;
    bool masquer() override;
    bool arreter() override;
    bool deplacer(const QPoint& position) override;
    QPoint position() const override;
    bool jouer(const QString& animation) override;

    // What is playing (empty when still) and the frame shown; the queue after it.
    QString animationCourante() const { return courante_; }
    int imageCourante() const { return image_; }
    QStringList enAttente() const { return file_; }
    // The next frame, as the timer gives it.
    void avancer();

signals:
    void animationFinie(const QString& animation);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool images(const QString& animation, QList<QImage>& sortie);
    // Queues a request and starts it when nothing plays.
    bool demander(const QString& requete);
    // Starts the next request of the queue.
    void suivante();

    QString dossier_;
    QString personnage_;
    int nombreImages_ = 0;
    QHash<QString, QList<QImage>> animations_;
    QString courante_;
    int image_ = 0;
    QStringList file_;
    bool masquageEnCours_ = false;
    QImage affichee_;
    QTimer* horloge_ = nullptr;
};
