/*
 * Walks a registry key path the way a user would in the editor, running one numbered step per
 * timer tick, and ends by reporting a code and a text. The base class keeps the current path, the
 * step number and the running flags. Each subclass supplies its step table in etapeCourante and
 * resets its own state in preparer. DeclarationRegistre ensures the open command under
 * Applications, and AssociationRegistre adds the program to the .jpg open-with list. Codes used: 1
 * done, 2 another program's command left alone, 3 failure, 0 abnormal end.
 */
#include "ProceduresRegistre.h"

#include "DeclarationsBureau.h"
#include "FichiersEchange.h"

namespace {

const QString kFileExts =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\");
const QString kProgramme = QStringLiteral("Lumeno.exe");

} // namespace

ProcedureRegistre::ProcedureRegistre(RegistreLumeno& registre, QString base, Sorties sorties)
    : registre_(registre), base_(std::move(base)), s_(std::move(sorties)) {}

QString ProcedureRegistre::cleComplete() const {
    // Example: base HKEY_CLASSES_ROOT with path "Applications\Lumeno.exe\" gives
    // HKEY_CLASSES_ROOT\Applications\Lumeno.exe, because the trailing separator is dropped.
    return chemin_.isEmpty() ? base_ : base_ + QLatin1Char('\\') + chemin_.left(chemin_.size() - 1);
}

void ProcedureRegistre::depart(int etape, const QString& dossierProgramme) {
    dossierProgramme_ = dossierProgramme;
    etape_ = etape;
    chemin_.clear();
    fini_ = false;
    enCours_ = true;
    preparer();
    QString erreur;
    // A failed load ends the procedure here with code 3 and the loader's text, before any tick, so
    // enCours is already false when the caller checks it.
    if (!registre_.charger(&erreur))
        finir(3, erreur);
}

void ProcedureRegistre::tick() {
    if (!enCours_)
        return;
    if (s_.progres)
        s_.progres();
    etapeCourante();
    // A step that finished keeps its number, and a step that lowered etape_ by one runs again on
    // the next tick.
    if (!fini_)
        ++etape_;
}

void ProcedureRegistre::finir(int code, const QString& texte) {
    // The flags are cleared before retour runs, so the caller always sees a stopped procedure.
    fini_ = true;
    enCours_ = false;
    if (s_.retour)
        s_.retour(code, texte);
}

void ProcedureRegistre::intervalle(int ms) {
    if (s_.intervalle)
        s_.intervalle(ms);
}

bool ProcedureRegistre::ouvrir(const QString& sousCle) {
    // When the store does not know the sub-key, nothing moves and the path stays where it was.
    if (!registre_.existe(cleComplete() + QLatin1Char('\\') + sousCle))
        return false;
    chemin_ += sousCle + QLatin1Char('\\');
    return true;
}

void ProcedureRegistre::ouvrirOuCreer(const QString& sousCle) {
    if (!ouvrir(sousCle))
        creer(sousCle);
}

void ProcedureRegistre::creer(const QString& sousCle) {
    registre_.creerCle(cleComplete() + QLatin1Char('\\') + sousCle);
    chemin_ += sousCle + QLatin1Char('\\');
}

void ProcedureRegistre::remonter() {
    if (chemin_.isEmpty())
        return;
    // Example: "A\B\" becomes "A\B", whose last separator is at index 1, which leaves "A\";
    // likewise "A\" becomes empty.
    chemin_.chop(1);
    const qsizetype barre = chemin_.lastIndexOf(QLatin1Char('\\'));
    chemin_ = barre < 0 ? QString() : chemin_.left(barre + 1);
}

bool ProcedureRegistre::ecrire(const QString& nom, const QString& donnee) {
    registre_.ecrireValeur(cleComplete(), nom, {QStringLiteral("REG_SZ"), donnee});
    // The result is the save's: when saving fails, the value still stays in memory.
    return registre_.enregistrer();
}

DeclarationRegistre::DeclarationRegistre(RegistreLumeno& registre, Sorties sorties, QString dossierDonnees)
    : ProcedureRegistre(registre, QStringLiteral("HKEY_CLASSES_ROOT"), std::move(sorties)),
      dossierDonnees_(std::move(dossierDonnees)) {}

QString DeclarationRegistre::commandeAttendue(const QString& dossierProgramme) {
    return QLatin1Char('"') + FichiersEchange::chemin(dossierProgramme, FichiersEchange::programmeLumeno()) +
           QStringLiteral("\" \"%1\"");
}

void DeclarationRegistre::preparer() {
    creation_ = false;
    donneeLue_.clear();
}

void DeclarationRegistre::finirAvecBureau(int code, const QString& texte) {
    // The desktop's own declaration goes with the registry's.
    const DeclarationsBureau::Issue bureau =
        DeclarationsBureau::declarerApplication(dossierProgramme_, dossierDonnees_);
    // A desktop failure replaces the registry's outcome with code 3 and the desktop's text.
    if (!bureau.ok) {
        finir(3, bureau.texte);
        return;
    }
    finir(code, texte);
}

void DeclarationRegistre::etapeCourante() {
    static const QStringList sousCles{kProgramme, QStringLiteral("shell"), QStringLiteral("open"),
                                      QStringLiteral("command")};
    switch (etape_) {
    // Step 1 only waits one tick, and step 2 slows the timer to 800 ms.
    case 1:
        return;
    case 2:
        intervalle(800);
        return;
    case 3:
        // A desktop's classes always hold "Applications"; this store starts empty.
        ouvrirOuCreer(QStringLiteral("Applications"));
        return;
    case 4:
        // The result is not checked: if the key is absent, the path stays at "Applications\" and
        // step 5 creates the key.
        ouvrir(kProgramme);
        return;
    case 5:
    case 6:
    case 7:
    case 8: {
        // Steps 5 to 8 handle Lumeno.exe, shell, open and command in turn (k is 0 to 3). If the
        // path is already at that key, the next key is opened when it exists. If the path is still
        // at the parent, the key is created, creation_ is set and the step runs again. Any other
        // path ends with code 3. Example: step 6 at "Applications\Lumeno.exe\" creates shell, then
        // on its second run opens open.
        const int k = etape_ - 5;
        QString parent = QStringLiteral("Applications\\");
        for (int i = 0; i < k; ++i)
            parent += sousCles[i] + QLatin1Char('\\');
        if (chemin() == parent + sousCles[k] + QLatin1Char('\\')) {
            if (k < 3)
                ouvrir(sousCles[k + 1]);
        } else if (chemin() == parent) {
            creer(sousCles[k]);
            creation_ = true;
            --etape_;
        } else {
            finir(3, chemin());
        }
        return;
    }
    case 9:
        // The current default value is read for comparison only when every key on the way already
        // existed.
        if (!creation_) {
            RegistreLumeno::Valeur v;
            if (registre_.lireValeur(cleComplete(), QString(), &v))
                donneeLue_ = v.donnee;
        }
        return;
    case 10:
        // If any key was created on the way, the command is written without reading what was there
        // before.
        if (creation_ && !ecrire(QString(), commandeAttendue(dossierProgramme_)))
            finir(3, cleComplete());
        return;
    case 11:
        // Code 1 means the command was written or already matched; code 2 carries the other
        // program's data.
        if (creation_)
            finirAvecBureau(1, QStringLiteral("Enregistrement application en mode Création."));
        else if (donneeLue_ == commandeAttendue(dossierProgramme_))
            finirAvecBureau(1, QStringLiteral("L'application était déjà enregistrée."));
        else
            finir(2, donneeLue_); // another program's command: left as it is, and so is the desktop

        return;
    default:
        // Reached only by a step number outside 1 to 11.
        finir(0, QStringLiteral("Fin anormale d'Enregistrement application."));
        return;
    }
}

AssociationRegistre::AssociationRegistre(RegistreLumeno& registre, Sorties sorties,
                                         QString dossierConfiguration)
    : ProcedureRegistre(registre, QStringLiteral("HKEY_CURRENT_USER"), std::move(sorties)),
      dossierConfiguration_(std::move(dossierConfiguration)) {}

void AssociationRegistre::preparer() {
    cases_ = {};
    choix_.clear();
}

void AssociationRegistre::finirAvecBureau(int code, const QString& texte) {
    const DeclarationsBureau::Issue bureau = DeclarationsBureau::ajouterOuvrirAvec(dossierConfiguration_);
    if (!bureau.ok) {
        finir(3, bureau.texte);
        return;
    }
    finir(code, texte);
}

void AssociationRegistre::etapeCourante() {
    // This static list shadows the member chemin(), which is why the path is read below through
    // this->chemin().
    static const QStringList chemin{QStringLiteral("Software"), QStringLiteral("Microsoft"),
                                    QStringLiteral("Windows"),  QStringLiteral("CurrentVersion"),
                                    QStringLiteral("Explorer"), QStringLiteral("FileExts")};
    static const QStringList noms{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                  QStringLiteral("d")};
    const QString liste = kFileExts + QStringLiteral(".jpg\\OpenWithList\\");
    switch (etape_) {
    case 1:
    case 14:
    case 17:
        return;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        // Steps 2 to 7 open or create each key from Software down to FileExts, one level per tick.
        if (etape_ == 2)
            intervalle(800);
        // The user's part of a desktop's registry always holds this path; this store starts empty.
        ouvrirOuCreer(chemin[etape_ - 2]);
        return;
    case 8:
        // Here the path must be exactly
        // "Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\", relative to
        // HKEY_CURRENT_USER.
        if (this->chemin() != kFileExts) {
            finir(3, this->chemin());
            return;
        }
        ouvrirOuCreer(QStringLiteral(".jpg"));
        return;
    case 9:
        if (this->chemin() != kFileExts + QStringLiteral(".jpg\\")) {
            finir(3, this->chemin());
            return;
        }
        ouvrirOuCreer(QStringLiteral("OpenWithList"));
        return;
    case 10:
    case 11:
    case 12:
    case 13: {
        if (this->chemin() != liste) {
            finir(3, this->chemin());
            return;
        }
        RegistreLumeno::Valeur v;
        // Steps 10 to 13 read entries a to d into slots 0 to 3; an absent entry leaves its slot
        // empty, as preparer set it.
        if (registre_.lireValeur(cleComplete(), noms[etape_ - 10], &v))
            cases_[etape_ - 10] = v.donnee;
        return;
    }
    case 15:
        // If the program is already listed in any of a to d, nothing is written.
        for (const QString& c : cases_)
            if (c == kProgramme) {
                finirAvecBureau(1, {});
                return;
            }
        // The first empty slot is chosen; when all four are taken, c is overwritten.
        choix_ = QStringLiteral("c");
        for (int i = 0; i < 4; ++i)
            if (cases_[i].isEmpty()) {
                choix_ = noms[i];
                break;
            }
        return;
    case 16:
        if (!ecrire(choix_, kProgramme)) {
            finir(3, cleComplete());
            return;
        }
        finirAvecBureau(1, {});
        return;
    default:
        // Any other step number ends the procedure with code 3 and the current path.
        finir(3, this->chemin());
        return;
    }
}
