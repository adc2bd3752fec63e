#pragma once

#include <QString>
#include <QStringList>

// The scan's own texts.
namespace MessagesScan {

QString aucuneRacine();
QString lecture();
QString tri();
QString limiteDepassee(int limite, int nombre);
QString sauvegarde();
QString classementMots();
QString activation();
// The first scan of a camera collection reads each photo's date: "Lecture des dates des photos : 1200 /
// 20000".
QString lectureDates(int faits, int total);

// Message boxes: title and text.
QString titreModeleAbsent();
// Names that are not UTF-8, shown with their odd bytes escaped: "3 noms illisibles : …".
QString titreNomsIllisibles();
QString nomsIllisibles(const QStringList& chemins);
QString modeleAbsent(const QString& dossierProgramme);
QString titreBaseVide();
QString baseVide(const QString& dossier);
QString titreRenommage();
QString renommage(int nombreRenommes);
QString titreRacineIndisponible();
QString racineIndisponible(const QString& racine);
QString titreErreurEcriture();
QString erreurBase(const QString& detail);
QString erreurReglages(const QString& chemin, const QString& detail);
QString erreurListe(const QString& chemin, const QString& detail);

} // namespace MessagesScan
