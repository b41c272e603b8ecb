/*
 * Averages the frame rate over an interval of game time, writes it to the text, then starts the
 * next interval from zero.
 */
#include "Scripts/Utils/FPSDisplay.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Text.h"

#include <fmt/format.h>

namespace Utils {

using namespace Engine;

void FPSDisplay::Start() {
    _fpsText = GetComponent<Text>();
    _timeLeft = updateInterval;
    if (!_fpsText) {
        Log::Error(Describe() + " needs a Text component");
        SetEnabled(false);
    }
}

void FPSDisplay::Update() {
    if (Time::DeltaTime() <= 0.0f) {
        return;
    }
    _timeLeft -= Time::DeltaTime();
    // Both values follow the time scale, so it cancels out: at scale 0.5 and 60 real frames a
    // second, 0.5 / 0.00833 is still 60.
    _accum += Time::TimeScale() / Time::DeltaTime();
    ++_frames;
    if (_timeLeft <= 0.0f) {
        _fpsText->SetText(fmt::format("FPS: {:.0f}", _accum / static_cast<float>(_frames)));
        _accum = 0.0f;
        _frames = 0;
        _timeLeft = updateInterval;
    }
}

} // namespace Utils
