#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::Saves {
class BossesSave;
}

namespace Corvane::Units::Data {
class BossUnitModel;
}

namespace Corvane::Zones {

/// Changes a stretch of sea for good once its boss has been sunk, by swapping one group of zones for another.
class BossKillSpawnerSwitch final : public Engine::Component {
public:
    const Units::Data::BossUnitModel* boss = nullptr;
    Engine::Ref<Engine::GameObject> beforeKillObject;
    Engine::Ref<Engine::GameObject> afterKillObject;

    void Construct(const Saves::BossesSave& bossesSave) { _bossesSave = &bossesSave; }

private:
    void Awake() override;
    void Refresh();

    const Saves::BossesSave* _bossesSave = nullptr;
};

} // namespace Corvane::Zones
