#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Scripts/StatsSystem/Data/StatType.h"

namespace Corvane::Ship::Upgrades {

/// The parts of a ship that belong to the levels of one upgrade. They do not change with it: a ship looks the same at
/// every level.
class UpgradeView final : public Engine::Component {
public:
    struct UpgradeData {
        int level = 0;
        Engine::Ref<Engine::Transform> flagPoint;
        std::vector<Engine::Ref<Engine::GameObject>> gameObjects;

        void SetActive(bool isActive) const {
            for (const Engine::Ref<Engine::GameObject>& part : gameObjects) {
                part->SetActive(isActive);
            }
        }
    };

    std::vector<UpgradeData> upgrades;
    int currentLevel = 0;

    void SetLevel(int) {}
};

/// Is told a ship's upgrade levels, and leaves its looks as they are.
class UpgradesController final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> flag;
    Engine::OrderedMap<StatsSystem::Data::StatType, Engine::Ref<UpgradeView>> views;

    void Init(const Engine::OrderedMap<StatsSystem::Data::StatType, int>&) {}
};

} // namespace Corvane::Ship::Upgrades
