#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

namespace Corvane::Interfaces {
enum class DamageType;
}

namespace Corvane::Saves {
class SettingsSave;
}

namespace PoolingSystem {
class PoolController;
}

namespace Corvane::VFX {

/// Shows a number for every hit, if the player wants them. Those on one target fan out, so that each can be read.
class DamageNumberSpawner final : public Engine::Component {
public:
    PoolingSystem::PoolController* pool = nullptr;
    Engine::Color physicalColor = Engine::Color::White;
    Engine::Color fireColor{1.0f, 0.55f, 0.1f, 1.0f};
    Engine::Color crewColor{0.7f, 0.3f, 0.9f, 1.0f};
    float lifetime = 0.9f;       ///< Seconds.
    float stackSpacingX = 45.0f; ///< Canvas units.
    float stackSpacingY = 20.0f;
    int maxStackDepth = 6;

    void Construct(Saves::SettingsSave& settingsSave) { _settingsSave = &settingsSave; }

    void Show(Engine::Vector3 worldPosition, float amount, Interfaces::DamageType type,
              Engine::Ref<const Engine::Object> target = nullptr);
    Engine::Color GetColor(Interfaces::DamageType type) const;

private:
    Engine::Vector2 TakeSlot(Engine::Ref<const Engine::Object> target);
    void ReleaseSlot(Engine::Ref<const Engine::Object> target);

    const Saves::SettingsSave* _settingsSave = nullptr;
    Engine::OrderedMap<Engine::Ref<const Engine::Object>, int> _activeCountByTarget;
};

} // namespace Corvane::VFX
