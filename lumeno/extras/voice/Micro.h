#pragma once

#include <QObject>

#include <memory>

class QIODevice;

// Where the listening gets its sound from: the system's default microphone, opened only while the
// program listens. Tests install one of their own, so that no test needs a sound card.
class Micro {
public:
    virtual ~Micro() = default;

    // Opens the microphone for 16-bit mono samples at this rate: the device the sound comes in by,
    // or nullptr when there is no microphone that takes them. The device belongs to the microphone.
    virtual QIODevice* ouvrir(int frequence) = 0;
    // Closes it; nothing when it is not open.
    virtual void fermer() = 0;

    // The service in force: the system's microphone until another is installed.
    static Micro& courant();
    // Installs a service and returns the previous one (tests restore it); nullptr installs the
    // system's microphone again.
    static std::shared_ptr<Micro> installer(std::shared_ptr<Micro> micro);
};
