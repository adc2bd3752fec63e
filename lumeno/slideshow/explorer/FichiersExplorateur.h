#pragma once

#include <QString>
#include <QStringList>

// The rules of the explorer panel over file names: which part is the extension, the stored form of
// an extension, what the folder slideshow shows, and the preview's caption.
namespace FichiersExplorateur {

// The extension: the three characters after a dot fourth from the end, or the four after a dot
// fifth from the end; empty when the name has neither.
QString extension(const QString& nom);
// The name without the dot and the extension.
QString nomSansExtension(const QString& nom);
// The extension as the catalogue stores it ("JpG" → "jpg", "MPEG" → "m99" …); others unchanged.
QString normaliser(const QString& extension);
// Photos, texts, sounds, videos and musics are shown; any other file is passed over.
bool affichable(const QString& extensionNormalisee);
// The preview caption of a file without thumbnail.
QString libelleSansMiniature(const QString& extension);

// The files of a folder as the file list shows them: every file, names starting with "." left out,
// in name order.
QStringList fichiers(const QString& dossier);
// The sub-folders of a folder, the same way.
QStringList sousDossiers(const QString& dossier);

} // namespace FichiersExplorateur
