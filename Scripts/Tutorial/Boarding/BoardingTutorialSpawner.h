#pragma once

#include "Engine/Scene/Component.h"

#include <array>

namespace Corvane::Interfaces {
class IUnit;
}

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Corvane::Tutorial::Boarding {

/// Keeps the ships of the boarding lesson.
class BoardingTutorialSpawner final : public Engine::Component {
public:
    static constexpr int NotOpenEnemy = -1;

    /// The three that are boarded one after the other, each more strictly than the last.
    std::array<Engine::Ref<Units::Enemies::EnemyController>, 3> openEnemies;

    /// Its slot, or NotOpenEnemy.
    int GetOpenEnemyIndex(const Interfaces::IUnit& target) const;
};

} // namespace Corvane::Tutorial::Boarding
