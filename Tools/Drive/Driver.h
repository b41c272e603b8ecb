#pragma once

#include "Content/Game/Game.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Render/HiddenContext.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Clock.h"
#include "Engine/Scene/SceneManager.h"
#include "Tools/Drive/Fingers.h"
#include "Tools/Drive/SaveJournal.h"
#include "Tools/Drive/TemporaryFolder.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Drive {

/// Runs the real game on the virtual clock and without a display. Time passes only when it is told to, and nothing is
/// drawn except for a picture. Whatever cannot be done throws a std::runtime_error.
class Driver final : public Engine::Object {
public:
    /// Installs the game, but runs no frame yet. Without a data folder it uses a temporary one.
    explicit Driver(Content::GameOptions options);
    ~Driver() override;

    /// An orderly quit. Only Restart and ErrorCount may be used afterwards.
    void Quit();

    /// Quits and starts again on the same data. The clock goes on.
    void Restart();

    /// With the data folder filled in. A change takes effect at the next Restart.
    Content::GameOptions& Options() { return _options; }

    void Step(int frames = 1);

    /// Both count unscaled time. The condition is tested before each frame; the answer is whether it came true.
    void Wait(double seconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// Returns once the scene has been built. A tool's scene that is loaded before the first frame takes the place of
    /// the game's start-up; one of the game's own waits for that to finish.
    void Load(const std::string& scene);

    /// Makes an outside service slow, offline or failing, for this run and the later ones.
    void SetCondition(Platform::Service service, Platform::Condition condition);

    /// Minimises the game, which ends every touch, or brings it back.
    void SetInBackground(bool isInBackground);

    Fingers& Touch() { return _fingers; }
    Engine::Picture Capture();

    /// Its figures are those of the last Capture.
    Engine::Renderer& GetRenderer();

    /// From the scene's container, and so also from the project's.
    template <class T>
    T& Resolve() {
        return Engine::SceneManager::SceneContainer().Resolve<T>();
    }

    Platform::LocalServices& Services() { return RunningGame().Services(); }
    Engine::VirtualClock& GetClock() { return _clock; }

    /// Of all runs so far.
    int ErrorCount() const { return _errorCount; }

    /// From now on, in this run and the later ones.
    void KeepJournal(const std::filesystem::path& file);

    /// For an error that was provoked on purpose.
    void ExcuseError() { --_errorCount; }

    /// Kept until this run ends, at a quit or a restart: for what goes on reading the log after its command returned.
    void KeepForThisRun(std::shared_ptr<Engine::Object> keeper) { _keptForThisRun.push_back(std::move(keeper)); }

    /// From now on, in this run and the later ones, the game is heard through a device that writes what it plays to
    /// the file, in step with the virtual clock (see Engine::AudioRecorder). Best before the first frame, or the
    /// sounds already playing are missed.
    void RecordSound(const std::filesystem::path& file);
    /// Null unless recording.
    const Engine::AudioDevice* Audio() const { return _audio ? &*_audio : nullptr; }

private:
    Content::Game& RunningGame();
    void BeginOnce();

    Content::GameOptions _options;
    std::optional<TemporaryFolder> _temporaryData;
    Engine::VirtualClock _clock;
    std::optional<Engine::HiddenContext> _context;
    std::optional<Engine::Renderer> _renderer;
    std::optional<Content::Game> _game;
    std::map<Platform::Service, Platform::Condition> _conditions;
    std::optional<SaveJournal> _journal;
    std::optional<std::filesystem::path> _soundRecording;
    std::optional<Engine::AudioDevice> _audio;
    Fingers _fingers{*this};
    std::vector<std::shared_ptr<Engine::Object>> _keptForThisRun;
    int _runCount = 0;
    int _errorCount = 0;
    bool _hasBegun = false;
};

} // namespace Drive
