#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Ease.h"

namespace Engine {
class RectTransform;
}

namespace Questlines::Corvane::MapTransition {

/// Slides a strip of pages on by itself, and back to the first after the last. It goes on while the game is paused.
class AnnouncementCarousel final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> content;
    float scrollInterval = 5.0f;     ///< Seconds.
    float transitionDuration = 0.4f; ///< Seconds.
    Engine::Ease transitionEase = Engine::Ease::InOutQuad;

    /// Starts over at the first page, after the pages have been replaced.
    void Rebuild(int itemCount);

private:
    void OnDisable() override { _autoScrollRoutine.Stop(); }

    Engine::Routine AutoScroll();
    float MeasureStepWidth() const;

    int _itemCount = 0;
    int _currentIndex = 0;
    Engine::RoutineHandle _autoScrollRoutine;
    float _itemStepWidth = 0.0f;
};

} // namespace Questlines::Corvane::MapTransition
