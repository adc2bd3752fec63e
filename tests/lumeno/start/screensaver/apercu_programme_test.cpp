// "Lumeno /p <window id>" run as the desktop runs it, on an X server of its own: the preview draws
// inside another program's window and the program ends when that window is destroyed.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// An Xvfb server on the first free display number from 91.
class ServeurX {
public:
    ServeurX() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        for (int n = 91; n < 140 && !connexion_; ++n) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) ||
                QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                continue;
            affichage_ = QStringLiteral(":%1").arg(n);
            processus_.start(xvfb,
                             {affichage_, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                              QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24")});
            if (!processus_.waitForStarted(3000))
                return;
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 5000 && processus_.state() == QProcess::Running) {
                xcb_connection_t* c = xcb_connect(affichage_.toLatin1().constData(), nullptr);
                if (!xcb_connection_has_error(c)) {
                    connexion_ = c;
                    break;
                }
                xcb_disconnect(c);
                QThread::msleep(50);
            }
            if (!connexion_) {
                processus_.kill();
                processus_.waitForFinished(2000);
            }
        }
    }
    ~ServeurX() {
        if (connexion_)
            xcb_disconnect(connexion_);
        if (processus_.state() != QProcess::NotRunning) {
            processus_.terminate();
            if (!processus_.waitForFinished(3000)) {
                processus_.kill();
                processus_.waitForFinished(2000);
            }
        }
    }
    xcb_connection_t* connexion() const { return connexion_; }
    const QString& affichage() const { return affichage_; }

private:
    QProcess processus_;
    QString affichage_;
    xcb_connection_t* connexion_ = nullptr;
};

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
    if (!x.connexion())
        GTEST_SKIP() << "no Xvfb to hold a host window";
    xcb_connection_t* c = x.connexion();
    xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // The display settings' little monitor: a 152 x 112 window of another program.
    const xcb_window_t hote = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, hote, ecran->root, 10, 10, 152, 112, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, ecran->root_visual, 0, nullptr);
    xcb_map_window(c, hote);
    xcb_flush(c);

    QTemporaryDir dossier;
    QProcess lumeno;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.affichage());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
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
