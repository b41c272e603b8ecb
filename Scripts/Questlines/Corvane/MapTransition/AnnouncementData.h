#pragma once

#include "Engine/Render/Sprite.h"

#include <string>

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Questlines::Corvane::MapTransition {

/// One thing that a gate's dialog promises of the sea beyond. Its texts are keys, or else stand for themselves.
struct AnnouncementData {
    using LocalizationService = ::Corvane::Services::Localization::LocalizationService;

    std::string title;
    std::string description;
    Engine::Sprite icon; ///< Optional.

    std::string GetLocalizedTitle(const LocalizationService* localization) const;
    std::string GetLocalizedDescription(const LocalizationService* localization) const;
};

} // namespace Questlines::Corvane::MapTransition
