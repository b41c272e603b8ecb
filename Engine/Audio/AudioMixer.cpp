/*
 * Maps the two parameter names to places in one array of decibels, and turns a group's decibels
 * into a linear factor.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Scene/PerRun.h"

namespace Engine {

namespace {

size_t GroupIndexOf(std::string_view parameter) {
    if (parameter == "MusicVolume") {
        return static_cast<size_t>(AudioGroup::Music);
    }
    if (parameter == "EffectVolume") {
        return static_cast<size_t>(AudioGroup::Effects);
    }
    throw std::invalid_argument(fmt::format("The mixer has no parameter \"{}\"", parameter));
}

} // namespace

AudioMixer& AudioMixer::Main() {
    return PerRun<AudioMixer>();
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    _decibels[GroupIndexOf(parameter)] = decibels;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    return _decibels[GroupIndexOf(parameter)];
}

float AudioMixer::GainOf(AudioGroup group) const {
    const float decibels = _decibels[static_cast<size_t>(group)];
    // Twenty decibels are a factor of ten, so -20 gives 0.1. Anything above 0 counts as 0, and -80
    // or less gives exactly 0.
    return decibels > SilentDecibels ? std::pow(10.0f, std::min(decibels, 0.0f) / 20.0f) : 0.0f;
}

} // namespace Engine
