#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Services/Localization/Data/Language.h"

namespace Corvane::Services::Localization::Data {

/// The flag by which the player picks each language.
class LocalizedFlagMap final : public Engine::DataAsset {
public:
    Engine::OrderedMap<Language, Engine::Sprite> flags;

    /// Empty when there is none.
    Engine::Sprite GetFlag(Language language) const {
        if (!flags.Contains(language)) {
            Engine::Log::Warning(fmt::format("[Flag] No mapping for {}", language));
        }
        return flags.GetOr(language);
    }
};

} // namespace Corvane::Services::Localization::Data
