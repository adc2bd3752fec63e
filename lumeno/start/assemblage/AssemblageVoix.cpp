#include "AssemblageVoix.h"

#include "ControlesEnVue.h"
#include "FenetrePrincipale.h"
#include "Form10.h"
#include "MoteurDiaporama.h"
#include "PlaceLibre.h"
#include "TexteEntier.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

// The sign shown on the main window while the microphone is open: a small caption at the top right
// of the photo, moved aside from every control shown in the window.
class SigneEcoute : public QLabel {
public:
    explicit SigneEcoute(FenetrePrincipale& f) : QLabel(QStringLiteral("Écoute…"), &f), f_(f) {
        setObjectName(QStringLiteral("SigneEcoute"));
        setToolTip(QStringLiteral("Le micro est ouvert : Lumeno écoute les commandes vocales. « Silence » "
                                  "dans le menu l'arrête."));
        setStyleSheet(QStringLiteral("QLabel { color: white; background-color: rgba(150, 25, 25, 210); "
                                     "border-radius: 4px; padding: 2px 8px; }"));
        TexteEntier::garder(this);
        hide();
        // The window's size and the screens and controls that show or hide in it move the sign.
        qApp->installEventFilter(this);
    }
    ~SigneEcoute() override { qApp->removeEventFilter(this); }

    void montrer(bool visible) {
        setVisible(visible);
        if (visible)
            placer();
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (!isVisible() || objet == this)
            return false;
        const QEvent::Type t = evenement->type();
        const bool fenetre = objet == &f_ && (t == QEvent::Resize || t == QEvent::Show);
        const bool dedans =
            (t == QEvent::Show || t == QEvent::Hide || t == QEvent::Move || t == QEvent::Resize) &&
            objet->isWidgetType() && static_cast<QWidget*>(objet)->parentWidget() == &f_;
        if ((fenetre || dedans) && !enAttente_) {
            enAttente_ = true;
            QTimer::singleShot(0, this, [this] {
                enAttente_ = false;
                if (isVisible())
                    placer();
            });
        }
        return false;
    }

private:
    void placer() {
        adjustSize();
        const int marge = 8;
        const QRect zone =
            QRect(f_.mapToGlobal(QPoint(0, 0)), f_.size()).adjusted(marge, marge, -marge, -marge);
        const QRect voulu(QPoint(zone.right() + 1 - width(), zone.top()), size());
        move(f_.mapFromGlobal(PlaceLibre::trouver(voulu, ControlesEnVue::tous(&f_, this), zone)));
        raise();
    }

    FenetrePrincipale& f_;
    bool enAttente_ = false;
};

// What the user chose for the voice: "Silence" stops the announcements and the listening until the
// program ends, or until the entry that gives them back.
struct EtatVoix {
    QPointer<Form10> form10;
    SigneEcoute* signe = nullptr;
    QAction* silence = nullptr;
    QAction* reprise = nullptr;
    bool silencieux = false;
};

QAction* entreeMenu(FenetrePrincipale& f, const char* nom, const QString& texte) {
    QAction* a = f.controles().Menu->addAction(texte);
    a->setObjectName(QLatin1String(nom));
    return a;
}

} // namespace

void assemblerVoix(FenetrePrincipale& f, MoteurDiaporama* moteur) {
    if (!moteur)
        return;
    auto v = std::make_shared<EtatVoix>();
    v->signe = new SigneEcoute(f);
    // The window is loaded by the first announcement, or when the listening starts.
    const auto form10 = [&f, v]() -> Form10& {
        if (!v->form10) {
            v->form10 = new Form10(&f);
            f.enregistrerFenetreAnnexe(v->form10);
            QObject::connect(v->form10, &Form10::ecouteChangee, v->signe, &SigneEcoute::montrer);
        }
        return *v->form10;
    };
    moteur->crochets.voix.Parole = [form10](const QString& nom, const QString& type, int valide, int annee,
                                            int mois) { form10().Parole(nom, type, valide, annee, mois); };

    // The voice and the listening as the settings, the mode and the user's silence want them. The
    // screen saver neither speaks nor listens.
    const auto appliquer = [&f, moteur, v, form10] {
        const bool veille = f.etat().modeVeille;
        moteur->reglages.voixDisponible = f.etat().voix && !veille && !v->silencieux;
        const bool ecoute = f.demarrage().reglages().ecouteCommandes && !veille && !v->silencieux;
        if (ecoute)
            form10().ecouter(true);
        else if (v->form10)
            v->form10->ecouter(false);
        v->silence->setEnabled(!v->silencieux);
        v->reprise->setEnabled(v->silencieux);
    };
    v->silence = entreeMenu(f, "DemandeSilence2", QStringLiteral("Silence (arrêt Synthèse Vocale et autes)"));
    v->reprise = entreeMenu(f, "RepriseVoix2", QStringLiteral("Fin du silence (Synthèse Vocale et écoute)"));
    QObject::connect(v->silence, &QAction::triggered, &f, [&f, v, appliquer] {
        v->silencieux = true;
        f.etat().voix = false;
        appliquer();
    });
    QObject::connect(v->reprise, &QAction::triggered, &f, [&f, v, appliquer] {
        v->silencieux = false;
        f.etat().voix = true;
        appliquer();
    });
    v->reprise->setEnabled(false);

    const auto listesPretes = f.crochetsFenetre().listesPretes;
    f.crochetsFenetre().listesPretes = [listesPretes, appliquer](const ListesRecherche& l) {
        if (listesPretes)
            listesPretes(l);
        appliquer();
    };
}
