/*
 * Builds real media files for tests by running sox, gst-launch-1.0 or heif-enc through one helper.
 * Each builder returns true only when its tool exited normally, with code 0, within 30 seconds.
 * `tronquer` needs no tool: it copies the first bytes of a file with QFile.
 */
#include "FichiersMedia.h"

#include <QFile>
#include <QProcess>

#include <algorithm>

namespace FichiersMedia {

namespace {

bool lancer(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    // `waitForFinished` returns false on a timeout or when the program never started, so a missing
    // tool gives false rather than an error.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

bool son(const QString& chemin, double secondes) {
    return lancer(
        "sox", {"-n", "-r", "22050", "-c", "1", chemin, "synth", QString::number(secondes), "sine", "440"});
}

bool video(const QString& chemin, int images) {
    // `num-buffers` stops the test source after `images` frames, which are encoded as JPEG and
    // muxed into AVI.
    return lancer("gst-launch-1.0", {"-q", "videotestsrc", QString("num-buffers=%1").arg(images), "!",
                                     "video/x-raw,width=64,height=48,framerate=15/1", "!", "jpegenc", "!",
                                     "avimux", "!", "filesink", "location=" + chemin});
}

bool videoMp4(const QString& chemin, int images) {
    return lancer("gst-launch-1.0", {"-q", "videotestsrc", QString("num-buffers=%1").arg(images), "!",
                                     "video/x-raw,width=64,height=48,framerate=15/1", "!", "x264enc", "!",
                                     "mp4mux", "!", "filesink", "location=" + chemin});
}

bool musiqueM4a(const QString& chemin, double secondes) {
    // 1024 samples a buffer at 44100 per second.
    const int tampons = std::max(1, int(secondes * 44100 / 1024));
    return lancer("gst-launch-1.0",
                  {"-q", "audiotestsrc", QString("num-buffers=%1").arg(tampons), "!", "audioconvert", "!",
                   "avenc_aac", "!", "mp4mux", "!", "filesink", "location=" + chemin});
}

bool photoHeic(const QString& chemin, const QString& png) {
    return lancer("heif-enc", {"-q", "60", "-o", chemin, png});
}

bool tronquer(const QString& source, const QString& cible, qint64 octets) {
    QFile s(source);
    QFile c(cible);
    if (!s.open(QIODevice::ReadOnly) || !c.open(QIODevice::WriteOnly))
        return false;
    // `read` returns at most `octets` bytes, and fewer when the source is shorter, in which case
    // the whole file is copied. Any write result except -1 counts as success.
    return c.write(s.read(octets)) >= 0;
}

} // namespace FichiersMedia
