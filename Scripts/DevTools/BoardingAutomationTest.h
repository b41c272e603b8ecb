#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"
#include "Scripts/Strategies/Input/IInputStrategy.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Corvane::Saves {
class TutorialSave;
}

namespace Corvane::Units {
class ShipUnitEntity;
namespace Enemies {
class EnemyController;
}
} // namespace Corvane::Units

namespace Platform {
class IDeviceInfo;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

/// Plays the boarding lesson by itself, run after run: it steers to each open ship, helps it alongside when that takes
/// too long, takes the loot, and writes every step of the current run to "boarding_test.log" in the data folder.
/// After a run that boarded all three it goes back to port and starts again; the first failure ends it. Its waits are
/// in real time.
class BoardingAutomationTest final : public Engine::Component {
public:
    static constexpr const char* LogFileName = "boarding_test.log";

    /// The ship's steering while the test sails.
    class SimpleAutopilot final : public Corvane::Strategies::Input::IInputStrategy {
    public:
        Engine::Vector3 inputDirection;
        bool hasInput = true;

        Engine::Vector3 InputDirection() const override { return inputDirection; }
        bool HasInput() const override { return hasInput; }
        void OnDirectionUpdated(Engine::Vector3 /*forward*/, float /*toWind*/) override {}
        void ToggleInput(bool isOn) override { hasInput = isOn; }
    };

    void Construct(Corvane::Saves::TutorialSave* tutorialSave, UISystem::Dialogs::DialogsManager* dialogsManager,
                   Platform::IDeviceInfo& deviceInfo);

    /// Starts the endless test, unless another one runs: then this one goes.
    void StartAutomation();

    int RunCount() const { return _runCount; }
    const std::filesystem::path& LogPath() const { return _logPath; }

private:
    void OnDestroy() override;

    void Log(const std::string& message, bool isError = false);
    void LogRun(const std::string& message, bool isError = false) { Log(RunPrefix + message, isError); }

    Engine::Routine RunRoutine();
    Engine::Routine PopupRoutine();
    /// Each leaves `_isFailed` set when the run cannot go on.
    Engine::Routine StartRun();
    Engine::Routine BoardShip(int shipIndex);
    /// Sets `_target` to the lesson's open ship of that index, once it has come, or leaves it empty.
    Engine::Routine AwaitOpenShip(int shipIndex);
    Engine::Routine AwaitBoardingEnd(int shipIndex);
    /// Steers for `_target` and then abreast of it, until a boarding begins or the approach times out.
    Engine::Routine SailAlongside();
    static Engine::Ref<Corvane::Units::Enemies::EnemyController> FindOpenShip(int shipIndex);
    static bool IsBoarding();
    Engine::Routine TakeLoot(int shipIndex);
    void Assist(Corvane::Units::ShipUnitEntity& ship, Corvane::Units::ShipUnitEntity& target);
    void LogFailureDetails(const Corvane::Units::ShipUnitEntity& ship, const Corvane::Units::ShipUnitEntity& target);

    static constexpr const char* RunPrefix = "<color=green><b>[BoardingTutorial Autotest]</b></color> ";
    static constexpr const char* CheckPrefix = "<color=green><b>[BoardingTutorial AutoClose Check]</b></color> ";

    Corvane::Saves::TutorialSave* _tutorialSave = nullptr;
    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    Platform::IDeviceInfo* _deviceInfo = nullptr;
    bool _isTestRunning = false;
    bool _isFailed = false;
    int _runCount = 0;
    std::filesystem::path _logPath;
    std::vector<std::string> _logLines;
    std::shared_ptr<SimpleAutopilot> _autopilot;
    Engine::Ref<Corvane::Units::Enemies::EnemyController> _target;
};
