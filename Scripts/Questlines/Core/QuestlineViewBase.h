#pragma once

#include "Engine/Scene/Component.h"

namespace UISystem::Screens {
class ScreenManager;
}

namespace Questlines::Core {

class IQuestActionHandler;
class QuestlineRunner;

/// The panel of one questline.
class QuestlineViewBase : public Engine::Component {
public:
    IQuestActionHandler* actionHandler = nullptr;              ///< Without one, a tap only claims.
    UISystem::Screens::ScreenManager* screenManager = nullptr; ///< Without one, rewards neither fly nor sound.

    /// Lets go of the runner before. The new one may be empty.
    virtual void Bind(Engine::Ref<QuestlineRunner> runner) = 0;
};

} // namespace Questlines::Core
