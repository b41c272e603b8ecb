#pragma once

#include "Scripts/UI/Health/AttachedHealthBar.h"

namespace Engine {
class Text;
}

namespace Corvane::Units::Data {
class BehaviorsSettings;
enum class BehaviorType;
} // namespace Corvane::Units::Data

namespace Corvane::UI::Health {

/// One kind of loot that an enemy carries.
struct LootIndicator {
    Engine::Ref<Engine::GameObject> holder; ///< May be absent.
    Engine::Ref<Engine::Text> quantity;

    void Show(int amount) const;
};

/// The bar of an enemy ship or building, which also tells its level, its temperament and its loot.
class EnemyAttachedHealthBar final : public AttachedHealthBar {
public:
    Engine::Ref<Engine::Text> levelIndicator; ///< May be absent.
    Engine::Ref<Engine::Image> levelBack;
    LootIndicator coinsIndicator;
    LootIndicator gemsIndicator;
    const Units::Data::BehaviorsSettings* behaviorsSettings = nullptr;

    void SetLevel(int level);
    void SetLoot(int coins, int gems);
    void SetBehaviourBack(Units::Data::BehaviorType behavior);
};

} // namespace Corvane::UI::Health
