#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/RandomStream.h"
#include "Platform/ServiceConditions.h"

#include <map>
#include <string>

namespace Drive {

class Driver;

/// Plays at random, as a child or a pocket would, while the outside services come and go. The same seed does the same.
class Monkey final : public Engine::Object {
public:
    explicit Monkey(Driver& driver);

    /// Throws at an error that no failing service explains, a position that is no number, or a minute in which neither
    /// the ship nor any control answers. Kept afterwards, it goes on excusing the lasting faults of what it upset.
    void Play(double seconds);

    int ActionCount() const { return _actionCount; }

private:
    void Act();
    void TapControl();
    void TapAnywhere();
    void Swipe();
    void Steer();
    void LeaveAndReturn();
    void UpsetService();
    void MendServices();

    void HandleLogLine(Engine::Severity severity, std::string_view line);

    /// Whether it is the fault of a service that is in a bad way, or was so a moment ago.
    bool IsExplained(std::string_view line);
    void NoteUpsetServices();
    void CheckHealth();
    void CheckForAnswer();
    Engine::Vector2 RandomPoint();

    Driver* _driver;
    Engine::RandomStream _random;
    std::map<Platform::Service, double> _lastUpsetTimes;
    std::string _firstError;
    std::string _lastSight;
    double _lastAnswerTime;
    int _actionCount = 0;
    bool _isPlaying = false;
};

} // namespace Drive
