/*
 * Keeps the run's enabled listeners in the order they were enabled, so that when the latest is
 * disabled, the one enabled before it takes over again.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Scene/PerRun.h"

namespace Engine {

namespace {

struct EnabledListeners {
    std::vector<Ref<AudioListener>> oldestFirst;
};

} // namespace

Ref<AudioListener> AudioListener::Current() {
    const auto& listeners = PerRun<EnabledListeners>().oldestFirst;
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() {
    PerRun<EnabledListeners>().oldestFirst.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(PerRun<EnabledListeners>().oldestFirst, Ref(this));
}

} // namespace Engine
