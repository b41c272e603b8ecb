#pragma once

#include <array>
#include <string_view>

namespace Engine {

enum class AudioGroup { Music, Effects };

/// The volumes of the two groups that every source plays through. They are exposed as the parameters "MusicVolume"
/// and "EffectVolume", in decibels: 0 at first, silent at -80. Any other name throws.
class AudioMixer {
public:
    static constexpr float SilentDecibels = -80.0f;

    /// The run's one mixer.
    static AudioMixer& Main();

    void SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;

    /// The factor on a group's sources, 0..1.
    float GainOf(AudioGroup group) const;

private:
    std::array<float, 2> _decibels{}; ///< By group.
};

} // namespace Engine
