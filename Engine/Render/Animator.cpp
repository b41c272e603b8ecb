/*
 * Moves the current clip's progress forward in the Animation phase while enabled, and hands it to
 * the clip's pose function. Triggers and changed bools lead to Play, which sets the index,
 * progress and playing flag that Advance works from. Parameters must be added before they are set
 * or read.
 */
#include "Engine/Render/Animator.h"

#include "Engine/Scene/Runtime.h"

namespace Engine {

void Animator::OnEnable() {
    Runtime::On(FramePhase::Animation).Add(this, &Animator::Advance);
    // A clip interrupted by disabling is still marked as playing, so it resumes from its progress
    // instead of giving way to the default.
    if (!_isPlaying && !defaultClip.empty()) {
        Play(defaultClip);
    }
}

void Animator::OnDisable() {
    Runtime::On(FramePhase::Animation).Remove(this, &Animator::Advance);
}

void Animator::AddTrigger(std::string name, std::string clip) {
    _parameters.push_back({std::move(name), std::move(clip)});
}

void Animator::AddBool(std::string name, std::string clipWhenSet, std::string clipWhenCleared) {
    _parameters.push_back({std::move(name), std::move(clipWhenSet), std::move(clipWhenCleared)});
}

void Animator::SetTrigger(std::string_view name) {
    Play(_parameters[IndexOfParameter(name)].clipWhenSet);
}

void Animator::SetBool(std::string_view name, bool value) {
    Parameter& parameter = _parameters[IndexOfParameter(name)];
    // Setting the value it already has must not restart the clip.
    if (std::exchange(parameter.value, value) == value) {
        return;
    }
    const std::string& next = value ? parameter.clipWhenSet : parameter.clipWhenCleared;
    const std::string& opposite = value ? parameter.clipWhenCleared : parameter.clipWhenSet;
    // Switching 0.3 of the way through the opposite clip starts this one at 0.7.
    Play(next, _isPlaying && CurrentClip()->name == opposite ? 1.0f - _progress : 0.0f);
}

bool Animator::GetBool(std::string_view name) const {
    return _parameters[IndexOfParameter(name)].value;
}

void Animator::Play(std::string_view clip, float progress) {
    const AnimationClip* found = FindClip(clip);
    if (found == nullptr) {
        throw std::invalid_argument(fmt::format("{} has no clip named '{}'", Describe(), clip));
    }
    // An index outlives a reallocation of the vector, where a pointer would not.
    _current = found - clips.data();
    _progress = progress;
    _isPlaying = true;
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found != clips.end() ? &*found : nullptr;
}

size_t Animator::IndexOfParameter(std::string_view name) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    if (found == _parameters.end()) {
        throw std::invalid_argument(fmt::format("{} has no parameter named '{}'", Describe(), name));
    }
    return found - _parameters.begin();
}

void Animator::Advance() {
    if (!_isPlaying) {
        return;
    }
    const AnimationClip& clip = *CurrentClip();
    const float seconds = (usesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed;
    // A clip without length jumps to its end, which avoids dividing by zero.
    const float progress = clip.length > 0.0f ? _progress + seconds / clip.length : 1.0f;
    _progress = clip.loops ? Math::Repeat(progress, 1.0f) : Math::Clamp01(progress);
    _isPlaying = clip.loops || _progress < 1.0f;
    // Progress and flag are stored before this call, so a pose that calls Play keeps the clip it
    // chose.
    try {
        if (clip.pose) {
            clip.pose(_progress);
        }
    } catch (...) {
        // Stopped, so that a failing pose does not throw again in the next frame.
        _isPlaying = false;
        Log::Exception(Describe());
    }
}

} // namespace Engine
