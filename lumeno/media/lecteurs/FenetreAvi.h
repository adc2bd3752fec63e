#pragma once

#include "LiensLecteur.h"

#include <QMediaPlayer>
#include <QWidget>

class QAudioOutput;
class QLabel;
class QPushButton;
class QTimer;
class QVideoWidget;

// The AVI window Form5: a clip with its own buttons. While no button was pressed the clip's end
// resumes the slideshow; after any button the user goes on with "Suite du Diaporama".
class FenetreAvi : public QWidget {
    Q_OBJECT
public:
    explicit FenetreAvi(LiensLecteur liens, QWidget* parent = nullptr);
    ~FenetreAvi() override;

    void CommenceVideoAVI(const QString& chemin, const QString& nom);
    void MarcheAVI_Click();
    void PauseAVI_Click();
    void ArriereAVI_Click();
    void FinAVI_Click();

    bool FinAutomatique() const { return finAutomatique_; }
    QMediaPlayer* lecteur() const { return lecteur_; }

    // Stops any other sound before the clip (the main window's sound player).
    std::function<void()> arreterSon;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    LiensLecteur liens_;
    QMediaPlayer* lecteur_;
    QAudioOutput* sortie_;
    QVideoWidget* video_;
    QLabel* messageVideo_;
    QPushButton* arriere_;
    QPushButton* pause_;
    QPushButton* marche_;
    QPushButton* fin_;
    QTimer* chargement_; // a clip the media framework never finishes loading gives the window back
    bool finAutomatique_ = true;
    bool enLecture_ = false;
};
