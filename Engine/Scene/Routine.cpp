/*
 * Waits store a start frame or an end time when built and compare it with Time when polled, while
 * handles defer to the Scheduler.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/Time.h"

namespace Engine {
namespace {

/// So that sixty frames of a sixtieth make a second.
constexpr double RoundingAllowance = 1e-6;

} // namespace

bool RoutineHandle::IsRunning() const {
    return _routine && !Scheduler::IsStopped(*_routine);
}

void RoutineHandle::Stop() const {
    if (_routine) {
        Scheduler::Stop(*_routine);
    }
}

NextFrame::NextFrame() : _startFrame(Time::FrameCount()) {}

bool NextFrame::IsOver() const {
    return Time::FrameCount() > _startFrame;
}

// Seconds(1.0) built at game time 5.0 ends at 5.999999, so a sum of frames that falls a hair short
// of 6.0 still counts.
Seconds::Seconds(double seconds) : _end(Time::PreciseGameTime() + seconds - RoundingAllowance) {}

// Even a wait of zero seconds lasts until the frame count has grown.
bool Seconds::IsOver() const {
    return NextFrame::IsOver() && Time::PreciseGameTime() >= _end;
}

RealSeconds::RealSeconds(double seconds) : _end(Time::RealTime() + seconds - RoundingAllowance) {}

bool RealSeconds::IsOver() const {
    return NextFrame::IsOver() && Time::RealTime() >= _end;
}

} // namespace Engine
