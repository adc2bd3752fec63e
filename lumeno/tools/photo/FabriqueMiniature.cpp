#include "FabriqueMiniature.h"

#include "ImageOrientee.h"
#include "LectureSure.h"
#include "RenommageSur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMutex>
#include <QSet>
#include <QTemporaryFile>
#include <QThreadPool>

namespace {

QThreadPool& reserve() {
    static QThreadPool* p = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(1); // one thumbnail at a time, beside the photo decoding
        return pool;
    }();
    return *p;
}

// The thumbnails asked and not yet made: a photo shown twice is not decoded twice.
QMutex verrou;
QSet<QString> enCours;

} // namespace

namespace FabriqueMiniature {

QSize taille(const QSize& p) {
    if (p.width() <= 0 || p.height() <= 0)
        return {};
    if (p.height() < p.width())
        return {100, qMax(1, int(qint64(p.height()) * 100 / p.width()))};
    return {qMax(1, int(qint64(p.width()) * 100 / p.height())), 100};
}

bool creer(const QString& photo, const QString& miniature) {
    if (QFileInfo::exists(miniature))
        return true;
    // A FIFO named like a photo would block the thumbnail thread for ever. Written upright: the
    // explorer and the web pages show the thumbnail as it is.
    if (!LectureSure::estOrdinaire(photo))
        return false;
    const QSize origine = ImageOrientee::taille(photo);
    if (!origine.isValid())
        return false;
    const QImage image = ImageOrientee::decoder(photo, taille(origine));
    if (image.isNull())
        return false;
    const QFileInfo info(miniature);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QTemporaryFile tmp(info.absolutePath() + QStringLiteral("/.miniature-XXXXXX.") + info.suffix());
    if (!tmp.open())
        return false;
    QImageWriter ecrivain(&tmp, info.suffix().toLower() == QLatin1String("jpg") ? "jpeg" : QByteArray());
    if (ecrivain.format().isEmpty())
        ecrivain.setFormat(info.suffix().toLower().toLatin1());
    ecrivain.setQuality(85);
    if (!ecrivain.write(image) || !tmp.flush())
        return false;
    tmp.close();
    // Another thumbnail made meanwhile is kept: never replaced.
    const RenommageSur::Issue issue = RenommageSur::renommer(tmp.fileName(), miniature);
    if (issue == RenommageSur::Issue::Fait)
        tmp.setAutoRemove(false);
    return issue == RenommageSur::Issue::Fait || issue == RenommageSur::Issue::CibleExiste;
}

void creerPlusTard(const QString& photo, const QString& miniature) {
    {
        QMutexLocker l(&verrou);
        if (enCours.contains(miniature))
            return;
        enCours.insert(miniature);
    }
    reserve().start([photo, miniature] {
        creer(photo, miniature);
        QMutexLocker l(&verrou);
        enCours.remove(miniature);
    });
}

void attendre() {
    reserve().waitForDone();
}

} // namespace FabriqueMiniature
