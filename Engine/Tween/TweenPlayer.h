#pragma once

#include "Engine/Tween/TweenState.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine::Detail {

/// Owns every tween and advances them once per frame, oldest first. The storage of one that has ended is reused only
/// after that pass, so a callback may kill whatever it likes.
class TweenPlayer final : public Object {
public:
    TweenPlayer();

    TweenState& Make(Ref<const Object> target, float seconds);
    void Reserve(size_t count);

    /// Visits the active tweens that are not part of a sequence, except those made meanwhile.
    template <class Visit>
    void ForEach(Visit visit) {
        for (size_t index = 0, count = _playing.size(); index < count; ++index) {
            TweenState& tween = **_playing[index];
            if (!tween.HasEnded() && !tween.IsStep()) {
                visit(tween);
            }
        }
    }

private:
    using Slot = std::unique_ptr<std::optional<TweenState>>;

    void Advance();
    void RecycleEnded();

    std::vector<Slot> _playing;
    std::vector<Slot> _free;
};

} // namespace Engine::Detail
