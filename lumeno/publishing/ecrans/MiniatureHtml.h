#pragma once

#include <QString>

// The thumbnail page of an album shows each photo's thumbnail: a photo that has none yet gets one
// (at most 150 pixels on its longer side), where the album and the thumbnail maker look for it.
namespace MiniatureHtml {

// True when the thumbnail exists or could be made.
bool assurer(const QString& racine, const QString& rep, const QString& nom, const QString& type,
             const QString& fichierPhoto);

} // namespace MiniatureHtml
