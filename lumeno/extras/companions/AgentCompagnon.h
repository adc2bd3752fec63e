#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// The animated-agent service: it loads a character by file name, shows, hides, stops and moves it
// and plays its animations by name. Every call answers false when it failed (a character file
// missing or unreadable, an animation the character does not have).
class AgentCompagnon {
public:
    virtual ~AgentCompagnon() = default;

    // The character files installed, by name.
    virtual QStringList personnages() const = 0;
    virtual bool charger(const QString& fichier) = 0;
    virtual void decharger() = 0;
    virtual bool montrer() = 0;
    virtual bool masquer() = 0;
    virtual bool arreter() = 0;
    // Screen pixels of the character's top-left corner.
    virtual bool deplacer(const QPoint& position) = 0;
    virtual QPoint position() const = 0;
    virtual bool jouer(const QString& animation) = 0;
};
