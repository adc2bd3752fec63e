/*
 * Holds a registry as a map from full key path to named values, kept in a text file of "[key]"
 * headers followed by "name=type:data" lines. charger runs first: it fills the map and decides
 * whether enregistrer may overwrite the file. Queries and edits work on the map only, and
 * enregistrer rewrites the whole file from it. Parent keys need no entry of their own, because
 * existe and sousCles derive them from longer paths.
 */
#include "RegistreLumeno.h"

#include "EcritureProtegee.h"
#include "LectureOrdinaire.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

QString echapper(QString texte) {
    // Backslashes are doubled first, so the escapes added next cannot be confused with text
    // already there; with newlines escaped, each value stays on one line.
    texte.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    texte.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    texte.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return texte;
}

QString desechapper(const QString& texte) {
    QString r;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        // Example: the stored text C:\\new gives back C:\new, because the doubled backslash reads
        // as one and the n after it is then plain text. A lone backslash at the very end is kept.
        if (texte[i] == QLatin1Char('\\') && i + 1 < texte.size()) {
            const QChar c = texte[++i];
            r += c == QLatin1Char('n') ? QChar('\n') : c == QLatin1Char('r') ? QChar('\r') : c;
        } else {
            r += texte[i];
        }
    }
    return r;
}

} // namespace

const QStringList RegistreLumeno::kTypes = {QStringLiteral("REG_NONE"),
                                            QStringLiteral("REG_SZ"),
                                            QStringLiteral("REG_EXPAND_SZ"),
                                            QStringLiteral("REG_BINARY"),
                                            QStringLiteral("REG_DWORD"),
                                            QStringLiteral("REG_DWORD_BIG_ENDIAN (do not use)"),
                                            QStringLiteral("REG_LINK (do not use)"),
                                            QStringLiteral("REG_MULTI_SZ"),
                                            QStringLiteral("REG_RESOURCE_LIST"),
                                            QStringLiteral("REG_FULL_RESOURCE_DESCRIPTOR"),
                                            QStringLiteral("REG_RESOURCE_REQUIREMENTS_LIST")};

const QStringList RegistreLumeno::kBases = {
    QStringLiteral("HKEY_CLASSES_ROOT"),    QStringLiteral("HKEY_CURRENT_USER"),
    QStringLiteral("HKEY_LOCAL_MACHINE"),   QStringLiteral("HKEY_USERS"),
    QStringLiteral("HKEY_CURRENT_CONFIG"),  QStringLiteral("HKEY_DYN_DATA"),
    QStringLiteral("HKEY_PERFORMANCE_DATA")};

RegistreLumeno::RegistreLumeno(QString fichier) : fichier_(std::move(fichier)) {}

QString RegistreLumeno::fichierParDefaut() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lumeno/Registre.txt");
}

QString RegistreLumeno::normaliser(const QString& cle) {
    QString c = cle;
    // Trailing separators are dropped so that "A\B\" and "A\B" name the same key.
    while (c.endsWith(QLatin1Char('\\')))
        c.chop(1);
    return c;
}

bool RegistreLumeno::charger(QString* erreur) {
    cles_.clear();
    refuse_ = false;
    QFile f(fichier_);
    // A missing file counts as an empty registry, and loading succeeds.
    if (!f.exists())
        return true;
    QByteArray octets;
    QString raison;
    if (!LectureOrdinaire::lire(fichier_, &octets, &raison)) {
        if (erreur)
            *erreur = QStringLiteral("le registre ") + fichier_ + QStringLiteral(" ne peut pas être lu : ") +
                      raison;
        refuse_ = true;
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texte = utf8(octets);
    // A NUL byte or invalid UTF-8 marks the file as refused, so enregistrer will not overwrite it.
    if (octets.contains('\0') || utf8.hasError()) {
        if (erreur)
            *erreur = QStringLiteral("le registre ") + fichier_ +
                      QStringLiteral(" n'est pas un fichier texte : il est laissé tel quel");
        refuse_ = true;
        return false;
    }
    QString courante;
    bool dansCle = false;
    for (QString ligne : texte.split(QLatin1Char('\n'))) {
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        if (ligne.startsWith(QLatin1Char('[')) && ligne.endsWith(QLatin1Char(']'))) {
            courante = normaliser(ligne.mid(1, ligne.size() - 2));
            // A header creates its key even when no value follows it.
            cles_[courante];
            dansCle = true;
            continue;
        }
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        // Example: in "a=REG_SZ:Lumeno.exe" the '=' is at index 1 and the ':' at index 8, so the
        // type is REG_SZ and the data is Lumeno.exe. Lines before any header, lines with an empty
        // name and lines with an unknown type are skipped.
        const qsizetype deuxPoints = ligne.indexOf(QLatin1Char(':'), egal + 1);
        // A line cut short (a truncated file) holds no whole value: it is passed over.
        if (!dansCle || egal <= 0 || deuxPoints < 0)
            continue;
        Valeur v;
        v.type = ligne.mid(egal + 1, deuxPoints - egal - 1);
        if (!kTypes.contains(v.type))
            continue;
        v.donnee = desechapper(ligne.mid(deuxPoints + 1));
        const QString nom = ligne.left(egal);
        // The name "@" stands for the default value, which is kept under the empty name.
        cles_[courante][nom == QLatin1String("@") ? QString() : desechapper(nom)] = v;
    }
    return true;
}

bool RegistreLumeno::enregistrer(QString* erreur) {
    // A file refused at load is never overwritten.
    if (refuse_) {
        if (erreur)
            *erreur =
                QStringLiteral("le registre ") + fichier_ + QStringLiteral(" n'est pas un fichier texte");
        return false;
    }
    QByteArray texte;
    // Keys are written in the map's sorted order. Key names are written as they are, while value
    // names and data are escaped.
    for (auto cle = cles_.cbegin(); cle != cles_.cend(); ++cle) {
        texte += "[" + cle.key().toUtf8() + "]\n";
        for (auto v = cle->cbegin(); v != cle->cend(); ++v)
            texte += (v.key().isEmpty() ? QStringLiteral("@") : echapper(v.key())).toUtf8() + "=" +
                     v->type.toUtf8() + ":" + echapper(v->donnee).toUtf8() + "\n";
    }
    QString raison;
    if (!EcritureProtegee::ecrire(fichier_, texte, &raison)) {
        if (erreur)
            *erreur = QStringLiteral("le registre ") + fichier_ +
                      QStringLiteral(" ne peut pas être écrit : ") + raison;
        return false;
    }
    return true;
}

bool RegistreLumeno::existe(const QString& cle) const {
    const QString c = normaliser(cle);
    // Base names always exist, and so does any key that is a prefix of a stored key. Example: with
    // only HKEY_CURRENT_USER\Software\X stored, HKEY_CURRENT_USER\Software exists.
    if (kBases.contains(c) || cles_.contains(c))
        return true;
    const QString prefixe = c + QLatin1Char('\\');
    for (auto it = cles_.cbegin(); it != cles_.cend(); ++it)
        if (it.key().startsWith(prefixe))
            return true;
    return false;
}

QStringList RegistreLumeno::sousCles(const QString& cle) const {
    const QString prefixe = normaliser(cle) + QLatin1Char('\\');
    QStringList noms;
    for (auto it = cles_.cbegin(); it != cles_.cend(); ++it) {
        if (!it.key().startsWith(prefixe))
            continue;
        // Only the first component below the key is listed, once, in map order: for key A, the
        // stored keys A\B\C and A\B\D give B once.
        const QString nom = it.key().mid(prefixe.size()).section(QLatin1Char('\\'), 0, 0);
        if (!nom.isEmpty() && !noms.contains(nom))
            noms << nom;
    }
    return noms;
}

QMap<QString, RegistreLumeno::Valeur> RegistreLumeno::valeurs(const QString& cle) const {
    // An unknown key gives an empty map.
    return cles_.value(normaliser(cle));
}

bool RegistreLumeno::lireValeur(const QString& cle, const QString& nom, Valeur* valeur) const {
    const auto c = cles_.constFind(normaliser(cle));
    if (c == cles_.cend() || !c->contains(nom))
        return false;
    // valeur may be null when only the value's presence is tested.
    if (valeur)
        *valeur = c->value(nom);
    return true;
}

void RegistreLumeno::ecrireValeur(const QString& cle, const QString& nom, const Valeur& valeur) {
    // The key is created if it was absent.
    cles_[normaliser(cle)][nom] = valeur;
}

void RegistreLumeno::creerCle(const QString& cle) {
    cles_[normaliser(cle)];
}

void RegistreLumeno::supprimerCle(const QString& cle) {
    const QString c = normaliser(cle);
    const QString prefixe = c + QLatin1Char('\\');
    for (auto it = cles_.begin(); it != cles_.end();)
        it = it.key() == c || it.key().startsWith(prefixe) ? cles_.erase(it) : std::next(it);
}

void RegistreLumeno::supprimerValeur(const QString& cle, const QString& nom) {
    const auto c = cles_.find(normaliser(cle));
    // An unknown key or name changes nothing.
    if (c != cles_.end())
        c->remove(nom);
}
