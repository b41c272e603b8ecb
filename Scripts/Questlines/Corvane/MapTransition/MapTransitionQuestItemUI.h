#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Questlines::Core {
class QuestData;
}

namespace Questlines::Corvane::MapTransition {

/// One requirement in a gate's dialog. Any of its parts may be absent.
class MapTransitionQuestItemUI final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Image> statusIcon;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::GameObject> completedMark;

    void Setup(const Core::QuestData& questData, bool isCompleted, int currentProgress,
               const ::Corvane::Services::Localization::LocalizationService* localization) const;
};

} // namespace Questlines::Corvane::MapTransition
