#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The registry of this program: a hierarchical store of keys and values kept in one text file of
// the configuration folder, driven as the registry of the desktop it stands for. Key paths are
// written with "\" between the keys and start with their base key ("HKEY_CURRENT_USER\Software").
//
// File format, UTF-8: "[key path]" starts a key, then one value a line: name "=" type ":" data, the
// default value named "@"; in names and data "\\" stands for "\" and "\n" for a line break.
class RegistreLumeno {
public:
    static const QStringList kTypes; // REG_NONE … REG_RESOURCE_REQUIREMENTS_LIST, by index
    static const QStringList kBases; // HKEY_CLASSES_ROOT … HKEY_PERFORMANCE_DATA, by index

    struct Valeur {
        QString type = QStringLiteral("REG_SZ");
        QString donnee;
    };

    explicit RegistreLumeno(QString fichier);

    // Reads the file. A missing file is an empty registry; a file that is not text (a binary or
    // damaged file) is refused: erreur says so and nothing will be written over it.
    bool charger(QString* erreur = nullptr);
    // Writes the whole store through a temporary file.
    bool enregistrer(QString* erreur = nullptr);
    const QString& fichier() const { return fichier_; }

    bool existe(const QString& cle) const;
    QStringList sousCles(const QString& cle) const;
    QMap<QString, Valeur> valeurs(const QString& cle) const;
    bool lireValeur(const QString& cle, const QString& nom, Valeur* valeur) const;
    void ecrireValeur(const QString& cle, const QString& nom, const Valeur& valeur);
    void creerCle(const QString& cle);
    void supprimerCle(const QString& cle); // with its sub-keys
    void supprimerValeur(const QString& cle, const QString& nom);

    // The default location: Registre.txt in the program's configuration folder.
    static QString fichierParDefaut();

private:
    static QString normaliser(const QString& cle);
    QString fichier_;
    bool refuse_ = false;
    QMap<QString, QMap<QString, Valeur>> cles_; // by key path, case kept; compared as written
};
