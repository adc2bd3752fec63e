#include "AssemblageAutomatique.h"

#include "Boite.h"
#include "DemandeMiseAJour.h"
#include "FenetrePrincipale.h"
#include "Saisie.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QStyle>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <set>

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

// Tests only: each time the pop-up menu or one of its submenus opens, the entries its arrow keys go
// through are written to a file, in their order, one a line ("name<TAB>caption"). A script that drives
// the menu with keys finds its entry there by name, whatever entries come before it.
class JournalMenu : public QObject {
public:
    JournalMenu(QMenu* menu, QString fichier) : QObject(menu), menu_(menu), fichier_(std::move(fichier)) {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::Show)
            return QObject::eventFilter(objet, evenement);
        if (objet == menu_)
            // The submenus are added by every part of the program, after this journal starts.
            for (QMenu* sous : menu_->findChildren<QMenu*>())
                if (suivis_.insert(sous).second)
                    sous->installEventFilter(this);
        if (auto* m = qobject_cast<QMenu*>(objet))
            ecrire(m);
        return QObject::eventFilter(objet, evenement);
    }

private:
    void ecrire(const QMenu* menu) const {
        const bool memeGrisees =
            menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, menu);
        QByteArray lignes;
        for (const QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator() && (a->isEnabled() || memeGrisees)) {
                // A submenu's entry goes by the submenu's name.
                const QString nom =
                    a->objectName().isEmpty() && a->menu() ? a->menu()->objectName() : a->objectName();
                lignes += nom.toUtf8() + '\t' + a->text().toUtf8() + '\n';
            }
        // Written whole and then renamed: the script never reads half a list.
        QFile f(fichier_ + QStringLiteral(".part"));
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write(lignes);
        f.close();
        QFile::remove(fichier_);
        QFile::rename(f.fileName(), fichier_);
    }

    QMenu* menu_;
    QString fichier_;
    std::set<QMenu*> suivis_;
};

} // namespace

void assemblerAutomatique(FenetrePrincipale& f) {
    if (const QString journal = qEnvironmentVariable("LUMENO_JOURNAL_MENU"); !journal.isEmpty())
        new JournalMenu(f.controles().Menu, journal);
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
