#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Questlines/Corvane/MapTransition/AnnouncementData.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Questlines::Corvane::MapTransition {

/// One page of what a gate's dialog promises. Any of its parts may be absent.
class MapTransitionAnnouncementUI final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::Image> iconImage;

    void Setup(const AnnouncementData& data, const AnnouncementData::LocalizationService* localization) const;
};

} // namespace Questlines::Corvane::MapTransition
