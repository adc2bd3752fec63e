#include "DecodagePhoto.h"

#include <QtPlugin>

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

} // namespace DecodagePhoto
