// "Lumeno /p <window id>" run as the desktop runs it, on an X server of its own: the preview draws
// inside another program's window and the program ends when that window is destroyed.
#include "ServeurX.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// The number of child windows of a window (the preview's window, once it is inside).
int enfants(xcb_connection_t* c, xcb_window_t fenetre) {
    xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, fenetre), nullptr);
    if (!r)
        return -1;
    const int n = xcb_query_tree_children_length(r);
    std::free(r);
    return n;
}

} // namespace

TEST(ApercuProgramme, ThePreviewEndsWhenItsHostWindowIsDestroyed) {
    ServeurX x;
    if (!x.pret())
        GTEST_SKIP() << "no Xvfb to hold a host window";
    xcb_connection_t* c = xcb_connect(x.affichage().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> fermeture(c, xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));
    xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // The display settings' little monitor: a 152 x 112 window of another program.
    const xcb_window_t hote = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, hote, ecran->root, 10, 10, 152, 112, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, ecran->root_visual, 0, nullptr);
    xcb_map_window(c, hote);
    xcb_flush(c);

    QTemporaryDir dossier;
    QProcess lumeno;
    QProcessEnvironment env = x.environnement();
    env.insert(QStringLiteral("HOME"), dossier.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier.filePath(QStringLiteral("config")));
    lumeno.setProcessEnvironment(env);
    lumeno.setWorkingDirectory(dossier.path());
    lumeno.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lumeno.start(QStringLiteral(LUMENO_PROGRAMME), {QStringLiteral("/p"), QString::number(hote)});
    ASSERT_TRUE(lumeno.waitForStarted(5000));

    QElapsedTimer t;
    t.start();
    while (enfants(c, hote) < 1 && lumeno.state() == QProcess::Running && t.elapsed() < 10000)
        QThread::msleep(50);
    ASSERT_GE(enfants(c, hote), 1) << "the preview never came into its host window";
    ASSERT_EQ(lumeno.state(), QProcess::Running);

    xcb_destroy_window(c, hote);
    xcb_flush(c);
    const bool fini = lumeno.waitForFinished(5000);
    if (!fini) {
        lumeno.kill();
        lumeno.waitForFinished(2000);
    }
    EXPECT_TRUE(fini) << "Lumeno /p still runs after its host window was destroyed";
    EXPECT_EQ(lumeno.exitStatus(), QProcess::NormalExit);
}
