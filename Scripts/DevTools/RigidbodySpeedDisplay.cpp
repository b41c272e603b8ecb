/*
 * Adds up a body's linear and angular speed every frame and, when the interval runs out, writes
 * both averages to the label and starts afresh.
 */
#include "Scripts/DevTools/RigidbodySpeedDisplay.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Text.h"

using namespace Engine;

void RigidbodySpeedDisplay::Start() {
    _timeleft = updateInterval;
    _text = GetComponent<Text>();
    // Update uses _text without a check of its own, so the component must not run without a label.
    if (!_text || !rb) {
        Log::Error("RigidbodySpeedDisplay needs both a body and a text label on its object.");
        SetEnabled(false);
    }
}

void RigidbodySpeedDisplay::Update() {
    if (!rb) {
        return;
    }
    _timeleft -= Time::DeltaTime();
    _accumLinear += rb->LinearVelocity().Magnitude();
    _accumAngular += rb->AngularVelocity().Magnitude();
    ++_frames;
    // The average is per frame, not weighted by time: speeds 2, 4 and 6 show 4.00. _frames is at
    // least 1 here, as it was just incremented.
    if (_timeleft <= 0.0f) {
        _text->SetText(fmt::format("LIN: {:.2f}\nANG: {:.2f}", _accumLinear / static_cast<float>(_frames),
                                   _accumAngular / static_cast<float>(_frames)));
        _accumLinear = 0.0f;
        _accumAngular = 0.0f;
        _frames = 0;
        _timeleft = updateInterval;
    }
}
