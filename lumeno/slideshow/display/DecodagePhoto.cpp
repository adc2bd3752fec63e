#include "DecodagePhoto.h"

#include <QImageReader>
#include <QtPlugin>

#include <mutex>

// The plugin is compiled into the program (QT_STATICPLUGIN); this registers it.
Q_IMPORT_PLUGIN(PluginHeic)

namespace DecodagePhoto {

void installer() {
    // The import above registers the plugin when this file is linked; calling installer() is what
    // links it. Qt reads the list of static plugins when a reader first asks for one.
}

bool estHeic(QByteArrayView debut) {
    if (debut.size() < 12 || debut.sliced(4, 4) != QByteArrayView("ftyp"))
        return false;
    const QByteArrayView marque = debut.sliced(8, 4);
    for (const char* m : {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"}) {
        if (marque == QByteArrayView(m))
            return true;
    }
    return false;
}

QImage lire(const QString& chemin, const QSize& tailleMaxi) {
    QImageReader lecteur(chemin);
    lecteur.setAutoTransform(true);
    const QSize taille = lecteur.size();
    if (tailleMaxi.isValid() && taille.isValid() &&
        (taille.width() > tailleMaxi.width() || taille.height() > tailleMaxi.height()))
        lecteur.setScaledSize(taille.scaled(tailleMaxi, Qt::KeepAspectRatio));
    return lecteur.read();
}

} // namespace DecodagePhoto
