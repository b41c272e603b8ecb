/*
 * Declares a popup with three buttons whose answers are handled by the service it is constructed
 * with.
 */
#pragma once

#include "Scripts/UISystem/Dialogs/SimpleDialogWithTransition.h"

namespace Engine {
class Button;
}

namespace Corvane::Services {
class AppRaterService;
}

namespace Corvane::UI::Dialogs {

/// The AppRaterService's question.
class RateUsPopup final : public UISystem::Dialogs::SimpleDialogWithTransition {
public:
    Engine::Ref<Engine::Button> likeButton;
    Engine::Ref<Engine::Button> dislikeButton;
    Engine::Ref<Engine::Button> laterButton;

    void Construct(Services::AppRaterService& appRaterService);

private:
    void Init() override;

    // Not owned; it has to be set before Init, which subscribes to its events.
    Services::AppRaterService* _appRaterService = nullptr;
};

} // namespace Corvane::UI::Dialogs
