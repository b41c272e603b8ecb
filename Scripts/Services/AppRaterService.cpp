/*
 * Decides when to open the rating dialog and carries out the player's answer. CheckAndShowRateUs
 * compares the biggest ship sunk in the session with the stored count of prompts. Either answer
 * first marks the save as completed, which closes that check for good, and then leads to the
 * review flow or to a mail.
 */
#include "Scripts/Services/AppRaterService.h"

#include "Platform/Device/IReviewFlow.h"
#include "Platform/PlatformSettings.h"
#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Game/SessionContext.h"
#include "Scripts/Saves/RateUsSave.h"
#include "Scripts/Services/StoreLinkHelper.h"
#include "Scripts/UI/Dialogs/RateUsPopup.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Corvane::Services {

using namespace Engine;
using Game::SessionContext;
using Ship::Data::ShipType;

namespace {

/// Sinking the first ship of each of these sizes, or a bigger one, earns one prompt.
constexpr std::array TriggerShipTypes{ShipType::Sloop, ShipType::Brigantine, ShipType::Brig};

} // namespace

AppRaterService::AppRaterService(UISystem::Dialogs::DialogsManager& dialogsManager,
                                 Game::CoroutineRunner& coroutineRunner, Saves::RateUsSave& rateUsSave,
                                 Platform::IReviewFlow& reviewFlow, const Platform::PlatformSettings& settings)
    : _dialogsManager(&dialogsManager),
      _coroutineRunner(coroutineRunner),
      _rateUsSave(&rateUsSave),
      _reviewFlow(&reviewFlow),
      _settings(&settings) {}

void AppRaterService::CheckAndShowRateUs() {
    const std::optional<ShipType> biggest = SessionContext::HighestShipTypeKilled();
    // With nothing sunk there is no biggest ship, and the test for that must come before the
    // dereference below.
    if (_rateUsSave->IsCompleted() || !biggest || SessionContext::IsTutorial() || SessionContext::WasDefeated()) {
        return;
    }
    // Counts the sizes reached so far. If the biggest ship reaches two of the three and none was
    // prompted for, the count is 2 against 0: one dialog opens and 2 is stored, so the skipped
    // smaller size earns no prompt later.
    const auto count =
        static_cast<int>(std::ranges::count_if(TriggerShipTypes, [&](ShipType type) { return type <= *biggest; }));
    if (_rateUsSave->ShownCount() < count) {
        _rateUsSave->SetShownCount(count);
        _dialogsManager->OpenDialog<UI::Dialogs::RateUsPopup>();
    }
}

void AppRaterService::OnUserLikedGame() {
    MarkAsCompleted();
    RequestInAppReview();
}

void AppRaterService::OnUserDislikedGame() {
    MarkAsCompleted();
    StoreLinkHelper::OpenMail(_settings->feedbackAddress, "Ririrere feedback", "What I don't like in the game: ");
    OnRateUsDeclined.Raise();
}

void AppRaterService::MarkAsCompleted() {
    _rateUsSave->MarkCompleted();
}

void AppRaterService::RequestInAppReview() {
    _coroutineRunner->StartManagedCoroutine(Review(), "RateUsInAppReview");
}

Routine AppRaterService::Review() {
    // A refused request falls back to the store page, and then OnRateUsCompleted is not raised.
    if (co_await _reviewFlow->RequestAsync()) {
        co_await _reviewFlow->LaunchAsync();
        OnInAppReviewFlowFinished();
    } else {
        StoreLinkHelper::OpenStorePage();
    }
}

} // namespace Corvane::Services
