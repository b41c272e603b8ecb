#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/UI/Widget.h"

namespace Engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
} // namespace Engine

namespace Corvane::UI::Counters {

/// An icon and an amount that stand for one resource of the player's.
class Counter : public Engine::Widget {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::ParticleSystem> effect;
    Engine::Ref<Engine::Text> counterText;
    Engine::Ref<Engine::CanvasGroup> canvasGroup; ///< Without one it neither shows nor hides.
    bool hideAfterDelay = false;                  ///< Whether it shows only for a while after each change.
    float hideDelay = 2.0f;                       ///< Seconds.
    float countDuration = 0.3f;                   ///< Seconds.

    /// Where coins fly to.
    Engine::RectTransform& IconRect() const;

    virtual bool MatchesType(Engine::EnumKey type) const = 0;
    /// A counter that shows steps to the front of its row, and returns to its place when it has hidden.
    virtual void Show(bool immediately);
    virtual void Hide(bool immediately);

protected:
    void Awake() override { NotePlace(); }

private:
    void NotePlace();
    void ReturnToPlace();

    std::optional<int> _index;
};

} // namespace Corvane::UI::Counters
