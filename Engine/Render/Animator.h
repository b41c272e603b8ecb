#pragma once

#include "Engine/Scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A named movement. Its pose function puts things where they are at a progress of 0..1; it holds them by Ref.
struct AnimationClip {
    std::string name;
    float length = 1.0f; ///< Seconds.
    std::function<void(float progress)> pose;
    bool loops = false;
};

/// Plays one clip at a time, chosen by name, by a trigger or by a bool. A clip that ends stays in its last pose, and a
/// disabled animator waits. An unknown clip or parameter throws.
class Animator final : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string defaultClip; ///< Starts whenever the animator is enabled with nothing playing.
    float speed = 1.0f;
    bool usesUnscaledTime = false;

    void AddTrigger(std::string name, std::string clip);

    /// False at first. When it changes halfway through one of the two clips, the other begins halfway too.
    void AddBool(std::string name, std::string clipWhenSet, std::string clipWhenCleared);

    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    void Play(std::string_view clip, float progress = 0.0f);
    bool IsPlaying() const { return _isPlaying; }

    /// The clip started last, or null.
    const AnimationClip* CurrentClip() const { return _current ? &clips[*_current] : nullptr; }
    const AnimationClip* FindClip(std::string_view name) const;

private:
    struct Parameter {
        std::string name;
        std::string clipWhenSet;
        std::string clipWhenCleared;
        bool value = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    size_t IndexOfParameter(std::string_view name) const;

    std::vector<Parameter> _parameters;
    std::optional<size_t> _current;
    float _progress = 0.0f;
    bool _isPlaying = false;
};

} // namespace Engine
