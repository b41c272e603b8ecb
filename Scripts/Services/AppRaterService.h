#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Routine.h"

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Game {
class CoroutineRunner;
}

namespace Corvane::Saves {
class RateUsSave;
}

namespace Platform {
class IReviewFlow;
struct PlatformSettings;
} // namespace Platform

namespace Corvane::Services {

/// Asks whether the player likes the game, after a good voyage and at most three times. Yes leads to the store's
/// review, no to a feedback mail; either ends the asking for good.
class AppRaterService final : public Engine::Object {
public:
    Engine::Event<> OnRateUsCompleted; ///< The review flow has run.
    Engine::Event<> OnRateUsDeclined;

    AppRaterService(UISystem::Dialogs::DialogsManager& dialogsManager, Game::CoroutineRunner& coroutineRunner,
                    Saves::RateUsSave& rateUsSave, Platform::IReviewFlow& reviewFlow,
                    const Platform::PlatformSettings& settings);

    /// For the port to call before it clears the SessionContext.
    void CheckAndShowRateUs();
    void OnUserLikedGame();
    void OnUserDislikedGame();
    void MarkAsCompleted();
    void RequestInAppReview();
    void OnInAppReviewFlowFinished() { OnRateUsCompleted.Raise(); }

private:
    Engine::Routine Review();

    UISystem::Dialogs::DialogsManager* _dialogsManager;
    Engine::Ref<Game::CoroutineRunner> _coroutineRunner;
    Saves::RateUsSave* _rateUsSave;
    Platform::IReviewFlow* _reviewFlow;
    const Platform::PlatformSettings* _settings;
};

} // namespace Corvane::Services
