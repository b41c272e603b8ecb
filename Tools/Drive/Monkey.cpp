#include "Tools/Drive/Monkey.h"

#include "Engine/Scene/Screen.h"
#include "Engine/UI/UiListing.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

#include <memory>

namespace Drive {

using namespace Engine;
using Platform::Condition;
using Platform::Service;

namespace {

constexpr double SoftLockSeconds = 60.0;

/// The share of taps that would rather close a dialog than pause the game.
constexpr float LeanTowardsPlay = 0.75f;

/// A ship that has moved this far has answered.
constexpr float ShipCellSize = 20.0f;

/// The store too: a disk that is full or out of reach for a while must cost no more than the saves made meanwhile.
constexpr std::array OutsideServices{Service::Store, Service::Cloud,     Service::RemoteConfig, Service::Games,
                                     Service::Ads,   Service::Analytics, Service::Review};

/// How the fault of a service in a bad way shows in the log, from its condition and the service's name.
constexpr std::array ServiceFaults{"UNAVAILABLE: {} is offline", "DEADLINE_EXCEEDED: {} did not answer in time",
                                   "INTERNAL: {} is failing"};

/// A fault may reach the log a little after the service has mended: it was met while the service was still down.
constexpr double FaultReportingSeconds = 10.0;

/// A record that the store could not read stays unsaved for the rest of the run, and says so at its next save.
bool HasLastingFaults(Service service) {
    return service == Service::Store;
}

std::vector<UiEntry> LiveControls() {
    std::vector<UiEntry> controls = ListVisibleUi();
    std::erase_if(controls, [](const UiEntry& entry) {
        return !entry.isInteractable || entry.kind == UiKind::Text || entry.kind == UiKind::Image;
    });
    return controls;
}

/// Changes when the game answers: the scene, the controls on offer, and roughly where the ship is.
std::string DescribeSight() {
    std::string sight = SceneManager::ActiveSceneName();
    for (const UiEntry& control : LiveControls()) {
        sight += " " + control.name;
    }
    if (const Ref<GameObject> player = GameObject::FindWithTag("Player")) {
        const Vector3 cell = player->GetTransform().Position() / ShipCellSize;
        sight += fmt::format(" at {} {}", Math::RoundToInt(cell.x), Math::RoundToInt(cell.z));
    }
    return sight;
}

} // namespace

Monkey::Monkey(Driver& driver)
    : _driver(&driver),
      _random(driver.Options().seed ^ static_cast<uint64_t>(Time::FrameCount())),
      _lastAnswerTime(driver.GetClock().Elapsed()) {
    Log::OnLine().Add(this, &Monkey::HandleLogLine);
}

void Monkey::Play(double seconds) {
    _isPlaying = true;
    // However it ends: a soft-lock or an error throws, and the game is then quit with the monkey still listening.
    const std::unique_ptr<bool, void (*)(bool*)> played(&_isPlaying, [](bool* isPlaying) { *isPlaying = false; });
    for (const double end = _driver->GetClock().Elapsed() + seconds; _driver->GetClock().Elapsed() < end;) {
        Act();
        _driver->Wait(_random.Range(0.0f, 0.6f));
        CheckHealth();
        CheckForAnswer();
    }
    _driver->Touch().Release();
    MendServices();
}

void Monkey::Act() {
    static constexpr std::pair<int, void (Monkey::*)()> actionsByPercent[] = {
        {40, &Monkey::TapControl},    {40, &Monkey::Steer},       {9, &Monkey::TapAnywhere},  {7, &Monkey::Swipe},
        {1, &Monkey::LeaveAndReturn}, {1, &Monkey::UpsetService}, {2, &Monkey::MendServices},
    };
    ++_actionCount;
    int roll = _random.Range(0, 100);
    for (const auto& [percent, action] : actionsByPercent) {
        roll -= percent;
        if (roll < 0) {
            (this->*action)();
            return;
        }
    }
}

void Monkey::TapControl() {
    // Only what a finger can reach: a tap on a control that a dialog covers is one on the dialog, and behind a dialog
    // with one way out, over thirty controls, the monkey would now and then miss it for more than a minute.
    std::vector<std::pair<UiEntry, Vector2>> reachable;
    for (UiEntry& control : LiveControls()) {
        if (const std::optional<Vector2> point = Widgets::ReachPoint(control)) {
            reachable.emplace_back(std::move(control), *point);
        }
    }

    // Left to chance, nearly all the time would pass behind the pause dialog.
    if (_random.Value() < LeanTowardsPlay) {
        const bool isPaused = Time::TimeScale() == 0.0f;
        std::erase_if(reachable, [isPaused](const auto& control) {
            const std::string& name = control.first.name;
            return isPaused ? name.find("Close") == std::string::npos : name.starts_with("Pause");
        });
    }
    if (reachable.empty()) {
        return;
    }
    // Of two draws the later one, to favour the dialog that is up over the screen below it.
    const auto count = static_cast<int>(reachable.size());
    const int first = _random.Range(0, count);
    const Vector2 point = reachable[std::max(first, _random.Range(0, count))].second;
    const int taps = _random.Value() < 0.25f ? 2 : 1;
    for (int tap = 0; tap < taps; ++tap) {
        _driver->Touch().Tap(point);
    }
}

void Monkey::TapAnywhere() {
    _driver->Touch().Tap(RandomPoint());
}

void Monkey::Swipe() {
    const Vector2 from = RandomPoint();
    _driver->Touch().Drag(from, RandomPoint());
}

void Monkey::Steer() {
    if (!_driver->Touch().CanSteer()) {
        return;
    }
    _driver->Touch().Stick(Vector3::FromYaw(_random.Range(0.0f, 360.0f)).XZ());
    _driver->Wait(_random.Range(0.2f, 6.0f));
    _driver->Touch().Release();
}

void Monkey::LeaveAndReturn() {
    _driver->SetInBackground(true);
    _driver->Wait(_random.Range(0.0f, 5.0f));
    _driver->SetInBackground(false);
}

void Monkey::UpsetService() {
    const Service service = OutsideServices[_random.Range(0, int{OutsideServices.size()})];
    _driver->SetCondition(service, EnumValues<Condition>[_random.Range(0, int{EnumCount<Condition>})]);
    NoteUpsetServices();
}

void Monkey::MendServices() {
    for (const Service service : OutsideServices) {
        _driver->SetCondition(service, Condition::Normal);
    }
}

void Monkey::HandleLogLine(Severity severity, std::string_view line) {
    if (severity != Severity::Error) {
        return;
    }
    if (IsExplained(line)) {
        _driver->ExcuseError();
    } else if (_firstError.empty()) {
        _firstError = line;
    }
}

bool Monkey::IsExplained(std::string_view line) {
    if (_isPlaying) {
        NoteUpsetServices(); // Afterwards the game may be going: what was upset while it played stands.
    }
    const double now = _driver->GetClock().Elapsed();
    return std::ranges::any_of(EnumValues<Service>, [&](Service service) {
        const auto upset = _lastUpsetTimes.find(service);
        return upset != _lastUpsetTimes.end() &&
               (HasLastingFaults(service) || now - upset->second <= FaultReportingSeconds) &&
               std::ranges::any_of(ServiceFaults, [&](std::string_view fault) {
                   return line.find(fmt::format(fmt::runtime(fault), service)) != std::string_view::npos;
               });
    });
}

void Monkey::NoteUpsetServices() {
    const Platform::ServiceConditions& conditions = _driver->Services().Conditions();
    for (const Service service : EnumValues<Service>) {
        if (conditions.Of(service) != Condition::Normal) {
            _lastUpsetTimes[service] = _driver->GetClock().Elapsed();
        }
    }
}

void Monkey::CheckHealth() {
    NoteUpsetServices();
    if (!_firstError.empty()) {
        throw std::runtime_error("the game logged an error: " + _firstError);
    }
    for (const Ref<Transform>& transform : FindAllInScene<Transform>()) {
        if (!transform->Position().IsFinite()) {
            throw std::runtime_error(
                fmt::format("the position of '{}' is not finite", transform->GetGameObject().Path()));
        }
    }
}

void Monkey::CheckForAnswer() {
    const double now = _driver->GetClock().Elapsed();
    if (const std::string sight = DescribeSight(); std::exchange(_lastSight, sight) != sight) {
        _lastAnswerTime = now;
    } else if (now - _lastAnswerTime > SoftLockSeconds) {
        throw std::runtime_error(fmt::format("nothing has answered for a minute, at {:.1f} s, in: {}", now, sight));
    }
}

Vector2 Monkey::RandomPoint() {
    return {_random.Range(0.0f, static_cast<float>(Screen::Width() - 1)),
            _random.Range(0.0f, static_cast<float>(Screen::Height() - 1))};
}

} // namespace Drive
