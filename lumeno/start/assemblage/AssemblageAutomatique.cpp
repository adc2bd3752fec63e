#include "AssemblageAutomatique.h"

#include "Boite.h"
#include "DemandeMiseAJour.h"
#include "FenetrePrincipale.h"
#include "Saisie.h"

#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

class BoiteSortieErreur : public Boite {
public:
    Reponse montrer(const Message& message) override {
        std::fprintf(stderr, "Lumeno message « %s » : %s\n", qUtf8Printable(message.titre),
                     qUtf8Printable(message.texte));
        return message.boutons == Boutons::OuiNon || message.boutons == Boutons::OuiNonAnnuler ? Reponse::Oui
                                                                                               : Reponse::Ok;
    }
};

// No one is there to type: every input box is cancelled, and said on the error output.
class SaisieSortieErreur : public Saisie {
public:
    std::optional<QString> demander(const Demande& demande) override {
        std::fprintf(stderr, "Lumeno saisie « %s » annulée : %s\n", qUtf8Printable(demande.titre),
                     qUtf8Printable(demande.texte));
        return std::nullopt;
    }
};

// Tests only: the program stops dead right after the deferred action of this state has run, as a
// crash would; a witness file tells the test it happened.
class ArretApresDiffere : public QObject {
public:
    ArretApresDiffere(FenetrePrincipale& f, int etat, QString temoin)
        : QObject(&f), f_(f), etat_(etat), temoin_(std::move(temoin)) {
        QTimer* timer = f.controles().Timer2;
        // The timer event comes before its timeout: the state is read before the action changes it.
        timer->installEventFilter(this);
        QObject::connect(timer, &QTimer::timeout, this, [this] {
            if (avant_ != etat_)
                return;
            QFile f(temoin_);
            if (!temoin_.isEmpty() && f.open(QIODevice::WriteOnly))
                f.write(QByteArray::number(etat_));
            f.close();
            std::_Exit(3);
        });
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Timer)
            avant_ = static_cast<int>(f_.etat().differe);
        return QObject::eventFilter(objet, evenement);
    }

private:
    FenetrePrincipale& f_;
    int etat_;
    QString temoin_;
    int avant_ = -1;
};

} // namespace

void assemblerAutomatique(FenetrePrincipale& f) {
    if (qEnvironmentVariableIsEmpty("LUMENO_AUTOMATIQUE"))
        return;
    Boite::installer(std::make_shared<BoiteSortieErreur>());
    Saisie::installer(std::make_shared<SaisieSortieErreur>());
    bool ok = false;
    const int arret = qEnvironmentVariableIntValue("LUMENO_ARRET_DIFFERE", &ok);
    if (ok)
        new ArretApresDiffere(f, arret, qEnvironmentVariable("LUMENO_ARRET_TEMOIN"));
    const QString dossier = qEnvironmentVariable("LUMENO_ESSAI_MISE_A_JOUR");
    // Asked once: the programs this one starts do not inherit the request.
    qunsetenv("LUMENO_ESSAI_MISE_A_JOUR");
    if (dossier.isEmpty())
        return;
    QTimer::singleShot(500, &f, [&f, dossier] {
        if (dossier == DemandeMiseAJour::kSourceWeb && f.crochets().miseAJourWeb)
            f.crochets().miseAJourWeb();
        else if (f.crochets().installationDepuis)
            f.crochets().installationDepuis(dossier);
    });
}
