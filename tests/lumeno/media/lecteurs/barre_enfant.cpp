// Started by the music bar's test on an X server with a window manager: a main window and the player
// window as the program makes them, the player window shown once and hidden again (as after a
// video), then an ambiance music started. Prints the state the window manager gave the bar (its
// WM_STATE: 1 normal, 3 minimised) and ends with 0 when it is minimised.
#include "FenetreLecteur.h"

#include <QApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int etatGestionnaire(QWidget& fenetre) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return -1;
    const char nom[] = "WM_STATE";
    xcb_intern_atom_reply_t* atome =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(nom), nom), nullptr);
    if (!atome)
        return -1;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(fenetre.winId()), atome->atom, atome->atom, 0, 2), nullptr);
    std::free(atome);
    int etat = 0;
    if (r && xcb_get_property_value_length(r) >= 4)
        etat = int(*static_cast<const quint32*>(xcb_get_property_value(r)));
    std::free(r);
    return etat;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 3;
    bool directMp3 = false;
    bool directAvi = false;
    DrapeauxLecture drapeaux(directMp3, directAvi);
    drapeaux.MP3AmbianceDemande = true;
    drapeaux.MP3AmbianceActivable = true;
    drapeaux.DeblocagePlayer = false;
    QWidget principale;
    principale.resize(800, 600);
    principale.show();
    LiensLecteur liens;
    liens.principale = &principale;
    auto* lecteur = new FenetreLecteur(drapeaux, liens, &principale);
    const bool dejaMontree = argc > 2 && std::strcmp(argv[2], "montree") == 0;
    if (dejaMontree)
        QTimer::singleShot(300, lecteur, [lecteur] { lecteur->show(); });
    if (dejaMontree)
        QTimer::singleShot(700, lecteur, [lecteur] { lecteur->hide(); });
    const QString musique = QString::fromLocal8Bit(argv[1]);
    QTimer::singleShot(1000, lecteur,
                       [lecteur, musique] { lecteur->CommenceVideoAVI(musique, "air", "mp3", 0); });
    // Read while the music plays: without a sound device the playback may end soon after.
    int etat = 0;
    QTimer::singleShot(1800, &app, [&] {
        etat = etatGestionnaire(*lecteur);
        app.quit();
    });
    app.exec();
    std::printf("WM_STATE %d\n", etat);
    return etat == 3 ? 0 : 1;
}
