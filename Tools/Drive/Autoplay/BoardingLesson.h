#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"

namespace Engine {
class Component;
}

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// A player who has just bought a second ship and takes it out to learn boarding, doing what the lesson's popups say:
/// it sails at the ship that the arrow marks, lies alongside it at its pace, turns a broadside to a crew that still
/// fights, takes the loot, and makes for the jetty when it is marked.
class BoardingLesson {
public:
    /// The lesson's stages, from its first words to the end.
    enum Stage { Welcome, OpenShips, CageCrew, CageShip, Done };

    explicit BoardingLesson(Driver& driver) : _driver(&driver) {}

    /// Where the lesson's arrow leads; null when nothing is marked.
    static Engine::Ref<Engine::Component> Goal();

    /// The stage being taught; Done when no lesson is running.
    static int CurrentStage();

    /// Acts once and lets a quarter of a second pass.
    void Sail();

private:
    /// How the stick is pushed for this goal: its direction and, by its length, how far.
    Engine::Vector2 CourseTo(const Engine::Component& goal) const;
    /// Whether the guns show their arcs on the cage ship, whose crew still fights.
    bool IsAimed() const;

    Driver* _driver;
};

} // namespace Drive::Autoplay
