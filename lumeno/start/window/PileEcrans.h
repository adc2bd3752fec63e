#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Which screen is shown over the photo. The screens open and close themselves (show and hide); this
// owner watches them and keeps one at a time: a screen that opens hides the one that was open, except
// the search and configuration screens, which a smaller screen opened from them (help, comment,
// renaming, time sync) only covers: they come back when it closes. A screen paints its own opaque
// background, and the photo under a screen that closes is repainted.
class PileEcrans : public QObject {
    Q_OBJECT
public:
    explicit PileEcrans(QWidget* fenetre);

    // A screen of the window (its objectName is its name); a screen replaced by another is forgotten.
    void enregistrer(QWidget* ecran);
    void oublier(QWidget* ecran);

    // The open screen; nullptr when the photo is bare.
    QWidget* ouvert() const;
    // The screen kept under the open one, to be given back when it closes; nullptr when none.
    QWidget* dessous() const;

    // The open screen kept inside the window (its border and title in sight) after a resize.
    void ajuster();

    // Whether the screen named dessus, opening over the screen named dessous, keeps it to give back.
    static bool garde(const QString& dessus, const QString& dessous);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    struct Couverture {
        QPointer<QWidget> dessus;
        QPointer<QWidget> dessous;
    };

    bool ouvertA(const QWidget* ecran) const;
    void ajuster(QWidget* ecran);
    void ouverture(QWidget* ecran);
    void fermeture(QWidget* ecran);

    QWidget* fenetre_;
    QList<QPointer<QWidget>> ecrans_;
    QList<Couverture> couvertures_;
    bool enCours_ = false;
};
