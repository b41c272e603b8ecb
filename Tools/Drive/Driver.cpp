/*
 * Owns one game at a time and moves its virtual clock on frame by frame. Restart builds a fresh
 * game and applies again what must outlast a run: service conditions, journal, sound recording and
 * tool scenes. Step, Wait, RunUntil and Load go through BeginOnce, which starts the game's own
 * start-up at most once a run, unless a tool scene has taken its place. The clock, the error count
 * and the data folder carry over from run to run.
 */
#include "Tools/Drive/Driver.h"

#include "Content/Game/Scenes.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Window.h"
#include "Engine/Scene/Screen.h"
#include "Scripts/Services/Scene/LoadingCurtain.h"
#include "Tools/Drive/ToolScenes.h"

namespace Drive {

using namespace Engine;

Driver::Driver(Content::GameOptions options) : _options(std::move(options)) {
    if (_options.platform.dataFolder.empty()) {
        // The path is stored in the options, so each later Restart finds the same temporary folder
        // and its saves.
        _options.platform.dataFolder = _temporaryData.emplace().Path();
    }
    // Added once here and not in Restart, or every run would count each error once more.
    Log::OnLine().Add(this,
                      [this](Severity severity, std::string_view) { _errorCount += severity == Severity::Error; });
    Restart();
}

Driver::~Driver() {
    Quit();
}

// Kept objects go last, so that they can still follow the log while the game shuts down. A second
// call finds everything empty and does nothing, which lets the destructor follow an explicit Quit.
void Driver::Quit() {
    _audio.reset();
    _game.reset();
    _keptForThisRun.clear();
}

void Driver::Restart() {
    Quit();
    _fingers.Forget();
    _hasBegun = false;

    // With the same seed again, the second run would hand out the first one's GUIDs.
    Content::GameOptions options = _options;
    // Only the copy changes: with a seed of 7 the runs get 7, 8, 9 and so on.
    options.seed += _runCount++;
    _game.emplace(_clock, options);
    // The services belong to the game just built, so they know nothing of earlier settings. They
    // are set before Install, so that start-up already meets them.
    for (const auto& [service, condition] : _conditions) {
        Services().Conditions().Set(service, condition);
    }
    Screen::SetSize(Window::ScreenSizeFor(options.windowSize));
    _game->Install();
    if (_soundRecording) {
        _audio.emplace(*_soundRecording);
    }
    if (_journal) {
        _journal->Follow();
    }
    for (const ToolScene& scene : ToolScenes()) {
        SceneManager::Register(scene.name, scene.build);
    }
}

void Driver::KeepJournal(const std::filesystem::path& file) {
    _journal.emplace(file);
    _journal->Follow();
}

void Driver::Step(int frames) {
    BeginOnce();
    for (int frame = 0; frame < frames; ++frame) {
        RunningGame().GetRuntime().Step();
    }
}

void Driver::Wait(double seconds) {
    BeginOnce();
    constexpr double RoundingAllowance = 1e-6;
    // Summed frame times can end a hair short of the target. Without the allowance, a clock at
    // 0.9999999 would cost Wait(1) one frame too many.
    for (const double end = _clock.Elapsed() + seconds - RoundingAllowance; _clock.Elapsed() < end;) {
        Step();
    }
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    BeginOnce();
    // The condition is tested ahead of the deadline, so one that comes true in the last frame
    // still counts, and zero seconds means a single test.
    for (const double deadline = _clock.Elapsed() + seconds; !condition(); Step()) {
        if (_clock.Elapsed() >= deadline) {
            return false;
        }
    }
    return true;
}

void Driver::Load(const std::string& scene) {
    constexpr double LongestLoad = 60.0;
    if (!SceneManager::HasScene(scene)) {
        throw std::runtime_error(fmt::format("there is no scene named \"{}\"", scene));
    }
    // Marking the run as begun keeps BeginOnce from starting the game's own start-up over the
    // tool's scene.
    _hasBegun |= std::ranges::any_of(ToolScenes(), [&](const ToolScene& tool) { return tool.name == scene; });
    if (!_hasBegun && scene != Content::FirstSceneName) {
        // This step begins the game; start-up counts as finished once the curtain is inactive.
        Step();
        const GameObject& curtain = Resolve<Corvane::Services::Scene::LoadingCurtain>().GetGameObject();
        if (!RunUntil([&] { return !curtain.IsActiveSelf(); }, LongestLoad)) {
            throw std::runtime_error("the game did not get through its start-up");
        }
    }
    BeginOnce();
    const std::shared_ptr<SceneLoad> load = SceneManager::Load(scene);
    if (!RunUntil([&] { return load->IsDone(); }, LongestLoad)) {
        throw std::runtime_error("the scene was not loaded: the game is in the background, or holds an earlier load");
    }
}

void Driver::SetCondition(Platform::Service service, Platform::Condition condition) {
    _conditions[service] = condition;
    Services().Conditions().Set(service, condition);
}

void Driver::SetInBackground(bool isInBackground) {
    if (isInBackground) {
        // The cancel ends the touches in the game and Forget drops the driver's record of them.
        // Otherwise the next Stick would move a finger that is no longer down.
        Input::PushCancel();
        _fingers.Forget();
    }
    Runtime::SetPaused(isInBackground);
    Step();
}

Picture Driver::Capture() {
    if (Time::FrameCount() == 0) {
        Step();
    }
    return GetRenderer().Capture();
}

Renderer& Driver::GetRenderer() {
    // Made at first use, so a run without pictures needs no context. The context comes first here
    // and among the members, so it also outlives the renderer.
    if (!_renderer) {
        _context.emplace();
        _renderer.emplace();
    }
    return *_renderer;
}

Content::Game& Driver::RunningGame() {
    if (!_game) {
        throw std::runtime_error("the game has quit");
    }
    return *_game;
}

void Driver::RecordSound(const std::filesystem::path& file) {
    _soundRecording = file;
    _audio.reset();
    _audio.emplace(file);
    if (!_audio->IsOpen()) {
        throw std::runtime_error(fmt::format("{}: cannot record the sound", file.string()));
    }
}

void Driver::BeginOnce() {
    if (!std::exchange(_hasBegun, true)) {
        RunningGame().Begin();
    }
}

} // namespace Drive
