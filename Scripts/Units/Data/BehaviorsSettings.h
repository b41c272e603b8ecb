#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Units/Data/BehaviorModel.h"

#include <vector>

namespace Corvane::Units::Data {

/// The badge behind an enemy's level, which tells its temperament.
struct BehaviorEntry {
    BehaviorType type = BehaviorType::Aggressive;
    Engine::Sprite back;
    Engine::Color color = Engine::Color::White;
};

/// Every temperament, and the badges. The look-ups answer the first match, or null.
class BehaviorsSettings final : public Engine::DataAsset {
public:
    std::vector<BehaviorEntry> entries;
    std::vector<const BehaviorModel*> models;

    const BehaviorEntry* operator[](BehaviorType type) const {
        for (const BehaviorEntry& entry : entries) {
            if (entry.type == type) {
                return &entry;
            }
        }
        return nullptr;
    }

    const BehaviorModel* GetByName(std::string_view modelName) const { return Engine::FindByName(models, modelName); }
};

} // namespace Corvane::Units::Data
