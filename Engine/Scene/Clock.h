#pragma once

#include "Engine/Core/DateTime.h"

namespace Engine {

/// Where all time comes from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made.
    virtual double Elapsed() const = 0;
    virtual DateTime UtcNow() const = 0;

    /// Returns once Elapsed has reached the given value.
    virtual void WaitUntil(double elapsed) = 0;

    /// On a virtual clock nothing may depend on how long work really takes.
    virtual bool IsVirtual() const = 0;
};

/// The machine's own clock.
class RealClock final : public Clock {
public:
    RealClock();

    double Elapsed() const override;
    DateTime UtcNow() const override;
    void WaitUntil(double elapsed) override;
    bool IsVirtual() const override { return false; }

private:
    double _origin;
};

/// A clock that moves only when it is waited on, and then at once.
class VirtualClock final : public Clock {
public:
    /// Noon on 1 January 2030.
    static constexpr DateTime DefaultStart{640'290'960'000'000'000};

    explicit VirtualClock(DateTime start = DefaultStart) : _start(start) {}

    double Elapsed() const override { return _elapsed; }
    DateTime UtcNow() const override { return _start.AddSeconds(_elapsed); }
    void WaitUntil(double elapsed) override;
    bool IsVirtual() const override { return true; }

    /// Moves the calendar without any time passing in the game.
    void SkipUtc(double seconds) { _start = _start.AddSeconds(seconds); }

private:
    DateTime _start;
    double _elapsed = 0.0;
};

} // namespace Engine
