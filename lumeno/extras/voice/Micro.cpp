/*
 * Supplies the system's default microphone as the Micro service, held in one shared pointer that
 * courant reads and installer swaps.
 */
#include "Micro.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

namespace {

class MicroSysteme : public Micro {
public:
    QIODevice* ouvrir(int frequence) override {
        // One source at a time: reopening drops the previous one.
        fermer();
        const QAudioDevice micro = QMediaDevices::defaultAudioInput();
        if (micro.isNull())
            return nullptr;
        QAudioFormat format;
        format.setSampleRate(frequence);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        // No other rate or format is tried; nullptr means no listening.
        if (!micro.isFormatSupported(format))
            return nullptr;
        source_ = std::make_unique<QAudioSource>(micro, format);
        QIODevice* son = source_->start();
        if (!son)
            fermer();
        return son;
    }

    void fermer() override {
        if (!source_)
            return;
        source_->stop();
        source_.reset();
    }

private:
    std::unique_ptr<QAudioSource> source_;
};

std::shared_ptr<Micro>& instance() {
    static std::shared_ptr<Micro> m = std::make_shared<MicroSysteme>();
    return m;
}

} // namespace

Micro& Micro::courant() {
    return *instance();
}

std::shared_ptr<Micro> Micro::installer(std::shared_ptr<Micro> micro) {
    auto ancien = instance();
    // The previous service stays alive while the caller holds the returned pointer.
    instance() = micro ? std::move(micro) : std::make_shared<MicroSysteme>();
    return ancien;
}
