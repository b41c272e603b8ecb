/*
 * Drives the boarding lesson with two routines that run side by side: one plays the runs, the
 * other closes tutorial popups. A run loads the lesson's scene, hands the player an autopilot,
 * boards the ships in order of index and loads the port again. Its steps pass the ship along in
 * _target and report failure through _isFailed, which stops the loops. Both routines write to the
 * same log. Construct has to come before StartAutomation, which asks the device for its data
 * folder.
 */
#include "Scripts/DevTools/BoardingAutomationTest.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Button.h"
#include "Platform/Device/IDeviceInfo.h"
#include "Scripts/Crew/BoardingController.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialManager.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialSpawner.h"
#include "Scripts/UI/Dialogs/BoardingLootDialog.h"
#include "Scripts/UI/Dialogs/TutorialPopup.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/PlayerController.h"

#include <ctime>
#include <fstream>

using namespace Engine;
using Corvane::Tutorial::Boarding::BoardingTutorialManager;
using Corvane::UI::Dialogs::BoardingLootDialog;
using Corvane::UI::Dialogs::TutorialPopup;
using Corvane::Units::ShipUnitEntity;
using Corvane::Units::Enemies::EnemyController;
using Corvane::Units::Player::PlayerController;

namespace {

constexpr int OpenShipCount = 3;
constexpr float SceneSettling = 2.0f;
constexpr float SetUpTimeout = 10.0f;
constexpr float SpawnTimeout = 15.0f;
constexpr float ApproachTimeout = 80.0f;
// Counted from the start of each approach, so help can come only in the last 20 of its 80 seconds.
constexpr float AssistanceAfter = 60.0f;
constexpr float AssistanceInterval = 3.0f;
/// Nearer than this, the ship turns to the target's heading to come alongside.
constexpr float AlongsideDistance = 15.0f;
// Taken off the sum of both widths when the target is warped, to leave the ships slightly closer
// than that sum.
constexpr float AssistanceGap = 0.2f;
/// However long the boarding takes, it has ended or shown its loot by then.
constexpr float BoardingTimeout = 80.0f;
constexpr float LootDialogPoll = 0.5f;
constexpr float ClickDelay = 1.0f;
constexpr float AfterLoot = 2.0f;
constexpr float AfterRun = 3.0f;
constexpr float PopupCheckInterval = 1.0f;

Ref<PlayerController> FindPlayer() {
    return FindInScene<PlayerController>();
}

// Gives null while the dialog is missing, inactive or still in transition, so the caller can
// simply poll until it gets one.
Ref<BoardingLootDialog> ReadyLootDialog(UISystem::Dialogs::DialogsManager& dialogs) {
    const Ref<BoardingLootDialog> dialog = dialogs.GetDialog<BoardingLootDialog>();
    return dialog && dialog->GetGameObject().IsActiveInHierarchy() && !dialog->InTransition() ? dialog : nullptr;
}

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

/// The throttle that keeps the ship abreast of the target: eased off when it draws ahead, pressed when it falls back.
float PaceAlongside(Vector3 toTarget, const EnemyController& target) {
    // Positive when the ship is ahead of the target, measured along the target's heading.
    const float ahead = -Vector3::Dot(toTarget, target.GetTransform().Forward());
    // Level with the target this gives 0.35. At 5 behind it is 0.35 + 0.4 = 0.75, and at 3 ahead
    // 0.11 is raised to 0.12, so the ship never stops entirely.
    return std::clamp(0.35f - ahead * 0.08f, 0.12f, 1.0f);
}

// True when the two lengths, laid side by side with their centres this offset apart, share at
// least the threshold's part of the shorter one. For lengths 20 and 10 and a threshold of 0.6 the
// limit is 10 - 1 = 9, where they share 15 - 9 = 6. At 0.2 the limit is 13.
bool Overlaps(float offset, float longer, float shorter, float threshold) {
    return offset <= 0.5f * longer + (0.5f - threshold) * shorter;
}

} // namespace

void BoardingAutomationTest::Construct(Corvane::Saves::TutorialSave* tutorialSave,
                                       UISystem::Dialogs::DialogsManager* dialogsManager,
                                       Platform::IDeviceInfo& deviceInfo) {
    _tutorialSave = tutorialSave;
    _dialogsManager = dialogsManager;
    _deviceInfo = &deviceInfo;
}

namespace {

/// The one that runs.
struct RunningTest {
    Ref<BoardingAutomationTest> instance;
};

// One slot reached by every copy of the component, through which they find out whether another is
// already running.
Ref<BoardingAutomationTest>& Instance() {
    return PerRun<RunningTest>().instance;
}

} // namespace

void BoardingAutomationTest::StartAutomation() {
    // A second copy removes its own game object and leaves the first alone. A repeated call on the
    // running one passes this test, and _isTestRunning then keeps its routines from being started
    // twice.
    if (Instance() && Instance() != this) {
        GetGameObject().Destroy();
        return;
    }
    Instance() = this;
    // The run loads one scene after another, so the object and its routines must outlast each
    // load.
    GetGameObject().MakePersistent();
    _logPath = _deviceInfo->DataFolder() / LogFileName;
    if (!_isTestRunning) {
        _isTestRunning = true;
        StartRoutine(RunRoutine());
        StartRoutine(PopupRoutine());
    }
}

void BoardingAutomationTest::OnDestroy() {
    // A copy turned away by StartAutomation is destroyed too, and must not clear the slot of the
    // one that runs.
    if (Instance() == this) {
        Instance() = nullptr;
    }
}

// Keeps all lines of the run in memory and writes the whole file anew for each message, so the
// file is complete up to the last step even if the program stops abruptly. The cost of a message
// grows with the length of the run.
void BoardingAutomationTest::Log(const std::string& message, bool isError) {
    const std::string line = fmt::format("[{}] {}", LocalTimestamp(), message);
    isError ? Engine::Log::Error(line) : Engine::Log::Info(line);
    _logLines.push_back(line);
    try {
        std::ofstream file(_logPath, std::ios::trunc);
        // If the file did not open, its fail bit is already set and this call throws at once. The
        // catch below then reports it and the test goes on without the file.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        for (const std::string& written : _logLines) {
            file << written << '\n';
        }
    } catch (const std::exception& error) {
        // Goes straight to the engine's log: calling Log here would try the same file again and
        // could recurse without end.
        Engine::Log::Error(fmt::format("{}Failed to write log: {}", RunPrefix, error.what()));
    }
}

Routine BoardingAutomationTest::RunRoutine() {
    while (!_isFailed) {
        co_await StartRun();
        for (int shipIndex = 0; shipIndex < OpenShipCount && !_isFailed; ++shipIndex) {
            co_await BoardShip(shipIndex);
        }
        if (_isFailed) {
            co_return;
        }
        LogRun(fmt::format("Run #{} SUCCEEDED! Reloading to Port...", _runCount));
        SceneManager::Load("Port");
        co_await RealSeconds(AfterRun);
    }
}

Routine BoardingAutomationTest::StartRun() {
    ++_runCount;
    // The next message truncates the file, so only the current run's lines remain on disk.
    _logLines.clear();
    LogRun(fmt::format("Starting Run #{}", _runCount));
    // The save is optional. Without one, the lesson's completed mark stays as it was.
    if (_tutorialSave != nullptr) {
        _tutorialSave->ClearCompleted(Corvane::Saves::TutorialType::Boarding);
    }
    LogRun("Loading BoardingTutorial scene...");
    SceneManager::Load("BoardingTutorial");
    co_await RealSeconds(SceneSettling);

    // After the fixed wait, polls up to 10 more seconds for both the player and the lesson's
    // manager. Unscaled time keeps the timeout counting while the game's time is paused.
    for (float waited = 0.0f; waited < SetUpTimeout && !(FindPlayer() && BoardingTutorialManager::Instance());
         waited += Time::UnscaledDeltaTime()) {
        co_await NextFrame();
    }
    // The loop ends the same way on success and on timeout, so both are looked up again to tell
    // which it was.
    const Ref<PlayerController> player = FindPlayer();
    if (!player || !BoardingTutorialManager::Instance()) {
        LogRun("Failed to find PlayerController or BoardingTutorialManager!", true);
        _isFailed = true;
        co_return;
    }
    LogRun("Tutorial scene initialized successfully.");
    // Shared with the player: SailAlongside steers the ship by writing to this same object.
    _autopilot = std::make_shared<SimpleAutopilot>();
    player->OverrideInput(_autopilot);
}

Routine BoardingAutomationTest::BoardShip(int shipIndex) {
    LogRun(fmt::format("Target ship index: {}", shipIndex));
    co_await AwaitOpenShip(shipIndex);
    if (!_target) {
        LogRun(fmt::format("Ship index {} failed to spawn!", shipIndex), true);
        _isFailed = true;
        co_return;
    }
    LogRun(fmt::format("Ship index {} found: {}. Sailing to it...", shipIndex, _target->GetGameObject().Name()));

    // The boarding of the ship before may still be going on. Without this wait, SailAlongside
    // would return at once and that boarding would be taken for this ship's.
    co_await AwaitBoardingEnd(shipIndex);
    if (_isFailed) {
        co_return;
    }
    co_await SailAlongside();
    if (!IsBoarding()) {
        if (shipIndex == OpenShipCount - 1) {
            if (const Ref<PlayerController> player = FindPlayer(); player && _target) {
                LogFailureDetails(*player->unitEntity, *_target->unitEntity);
            }
            LogRun(
                fmt::format("Run #{} FAILED on the 3rd ship! Full run log written to {}", _runCount, _logPath.string()),
                true);
            _isFailed = true;
        }
        co_return;
    }
    co_await TakeLoot(shipIndex);
}

Routine BoardingAutomationTest::AwaitOpenShip(int shipIndex) {
    // Cleared first, so that a timeout leaves it empty and BoardShip cannot sail for the previous
    // ship again.
    _target = nullptr;
    for (float waited = 0.0f; waited < SpawnTimeout; waited += Time::UnscaledDeltaTime()) {
        if (_target = FindOpenShip(shipIndex); _target) {
            co_return;
        }
        co_await NextFrame();
    }
}

Ref<EnemyController> BoardingAutomationTest::FindOpenShip(int shipIndex) {
    const Ref<BoardingTutorialManager> lesson = BoardingTutorialManager::Instance();
    if (!lesson) {
        return nullptr;
    }
    for (const Ref<EnemyController>& enemy : lesson->Spawner()->GetActiveEnemies()) {
        // The index comes from the spawner and not from the place in the list, so the order of the
        // active enemies does not matter.
        if (lesson->Spawner()->GetOpenEnemyIndex(*enemy->unitEntity) == shipIndex) {
            return enemy;
        }
    }
    return nullptr;
}

// Also false when there is no player or it has no boarding controller, so AwaitBoardingEnd stops
// waiting in those cases as well.
bool BoardingAutomationTest::IsBoarding() {
    const Ref<PlayerController> player = FindPlayer();
    return player && player->boardingController && player->boardingController->IsBoarding();
}

Routine BoardingAutomationTest::AwaitBoardingEnd(int shipIndex) {
    for (float waited = 0.0f; IsBoarding(); waited += Time::UnscaledDeltaTime()) {
        if (waited >= BoardingTimeout) {
            LogRun(
                fmt::format("The boarding before ship index {} did not end within {} s!", shipIndex, BoardingTimeout),
                true);
            _isFailed = true;
            co_return;
        }
        co_await NextFrame();
    }
}

Routine BoardingAutomationTest::SailAlongside() {
    float approach = 0.0f;
    float nextAssistance = AssistanceAfter;
    // The player is looked up anew each frame and the target tested again, because either can
    // vanish while the routine waits.
    for (Ref<PlayerController> player = FindPlayer();
         approach < ApproachTimeout && !IsBoarding() && player && _target && _target->unitEntity;
         player = FindPlayer()) {
        Vector3 toTarget = _target->GetTransform().Position() - player->GetTransform().Position();
        // Height is dropped, so that both the distance and the steering are level.
        toTarget.y = 0.0f;
        // Farther than 15, the input has length 1 and points at the target. From there on it is
        // the target's heading, scaled by the pace. A zero offset falls in the second case, so it
        // is never normalized.
        _autopilot->inputDirection = toTarget.Magnitude() > AlongsideDistance
                                         ? toTarget.Normalized()
                                         : _target->GetTransform().Forward() * PaceAlongside(toTarget, *_target);
        approach += Time::UnscaledDeltaTime();
        // The first help comes just after 60 seconds and the next ones after 63, 66 and so on,
        // until boarding begins or the approach reaches 80.
        if (approach > nextAssistance) {
            LogRun("Assistance activated: warping target side-by-side to initiate boarding.");
            Assist(*player->unitEntity, *_target->unitEntity);
            nextAssistance += AssistanceInterval;
        }
        co_await NextFrame();
    }
}

Routine BoardingAutomationTest::TakeLoot(int shipIndex) {
    LogRun(fmt::format("Boarding started on ship index {}. Waiting for loot dialog to open...", shipIndex));
    Ref<BoardingLootDialog> dialog;
    // The dialog is assigned within the condition, so the loop ends holding the one that was
    // ready. The time counted is the nominal half second per poll, which allows 160 waits before
    // the timeout.
    for (float waited = 0.0f; !(dialog = ReadyLootDialog(*_dialogsManager)); waited += LootDialogPoll) {
        if (waited >= BoardingTimeout) {
            LogRun(
                fmt::format("The loot dialog of ship index {} did not open within {} s!", shipIndex, BoardingTimeout),
                true);
            _isFailed = true;
            co_return;
        }
        co_await RealSeconds(LootDialogPoll);
    }
    LogRun("Loot dialog detected. Clicking 'Get' button.");
    co_await RealSeconds(ClickDelay);
    // The dialog may have gone during the click delay, so it is tested again before use.
    const Ref<Button> get = dialog ? dialog->GetBtn() : nullptr;
    if (get && get->GetGameObject().IsActiveInHierarchy() && get->IsInteractable()) {
        // Raising the event directly skips the button's own input handling, which is why its
        // active and interactable states are checked first.
        get->OnClick.Raise();
    } else {
        // Logged as an error, but _isFailed stays unset and the run continues.
        LogRun("GetBtn not interactable/active, closing via DialogsManager.", true);
        if (dialog) {
            _dialogsManager->CloseDialog(*dialog);
        }
    }
    co_await RealSeconds(AfterLoot);
}

void BoardingAutomationTest::Assist(ShipUnitEntity& ship, ShipUnitEntity& target) {
    const Transform& own = ship.GetTransform();
    // Straight out to the ship's right: widths of 4 and 5 put the target's position 4 + 5 - 0.2 =
    // 8.8 away.
    const Vector3 position =
        own.Position() + own.Right() * (ship.GetShipWidth() + target.GetShipWidth() - AssistanceGap);
    target.GetTransform().SetPositionAndRotation(position, own.Rotation());
    // The body gets the same pose as the transform, so that physics does not go on from the old
    // place.
    if (const Ref<Rigidbody> body = target.GetRigidbody()) {
        body->SetPosition(position);
        body->SetRotation(own.Rotation());
    }
    // Both ships are stopped, so that speed from before the warp does not carry them apart again.
    for (const Ref<Rigidbody>& body : {ship.GetRigidbody(), target.GetRigidbody()}) {
        if (body) {
            body->SetLinearVelocity(Vector3::Zero);
            body->SetAngularVelocity(Vector3::Zero);
        }
    }
}

void BoardingAutomationTest::LogFailureDetails(const ShipUnitEntity& ship, const ShipUnitEntity& target) {
    const Ref<Rigidbody> own = ship.GetRigidbody();
    const Ref<Rigidbody> other = target.GetRigidbody();
    // Zero can also mean that one of the ships has no body.
    const float relativeVelocity = own && other ? (own->LinearVelocity() - other->LinearVelocity()).Magnitude() : 0.0f;
    // The absolute value makes opposite headings count as parallel, so the angle runs from 0 to 90
    // degrees. The cap at 1 is needed because rounding can push the product slightly above it, and
    // acos would then give NaN.
    const float alignment =
        std::min(1.0f, std::abs(Vector3::Dot(ship.GetTransform().Forward(), target.GetTransform().Forward())));
    const float angle = std::acos(alignment) * 57.29578f;
    // Only the distance fore and aft, in the ship's own frame; the gap to the side plays no part
    // in the overlap.
    const float offset = std::abs(ship.GetTransform().InverseTransformPoint(target.GetTransform().Position()).z);
    const float longer = std::max(ship.GetShipLength(), target.GetShipLength());
    const float shorter = std::min(ship.GetShipLength(), target.GetShipLength());

    Log("================ FAILURE DETAILS ================");
    Log("Target: " + target.GetGameObject().Name());
    Log(fmt::format("  targetWasBoarded: {}", target.WasBoarded()));
    Log(fmt::format("  targetIsBoarded: {}", target.IsBoarded()));
    Log(fmt::format("  targetIsBoardable: {}", target.IsBoardable()));
    Log(fmt::format("  targetIsDead: {}", target.IsDead()));
    Log(fmt::format("  Relative Velocity: {:.2f} m/s", relativeVelocity));
    Log(fmt::format("  Angle Deviation: {:.2f}°", angle));
    Log(fmt::format("  Z-Offset: {:.2f}m", offset));
    Log(fmt::format("  Overlap (Threshold 0.6): {}", Overlaps(offset, longer, shorter, 0.6f)));
    Log(fmt::format("  Overlap (Threshold 0.2): {}", Overlaps(offset, longer, shorter, 0.2f)));
    Log("=================================================");
}

// Runs beside the main routine because that one is busy waiting when a popup appears. It looks
// once per second and logs what it found each time, even when there is nothing to close.
Routine BoardingAutomationTest::PopupRoutine() {
    while (_isTestRunning) {
        co_await RealSeconds(PopupCheckInterval);
        const Ref<TutorialPopup> popup = _dialogsManager ? _dialogsManager->GetDialog<TutorialPopup>() : nullptr;
        if (!popup) {
            Log(std::string(CheckPrefix) + "No TutorialPopup found via DialogsManager.");
            continue;
        }
        const bool isShown = popup->GetGameObject().IsActiveInHierarchy();
        const bool hasButton = static_cast<bool>(popup->CloseButton());
        Log(fmt::format("{}Popup found: {} | ActiveInHierarchy: {} | IsActiveState: {} | InTransition: {} | "
                        "HasButton: {}",
                        CheckPrefix, popup->GetGameObject().Name(), isShown, popup->IsActive(), popup->InTransition(),
                        hasButton));
        // A popup still in transition is left for a later check, so its button is pressed only
        // once it has settled.
        if (isShown && popup->IsActive() && hasButton && !popup->InTransition()) {
            LogRun("Auto-clicking TutorialPopup button...");
            popup->CloseButton()->OnClick.Raise();
        }
    }
}
