#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

#include <functional>
#include <span>

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Questlines::Corvane {
class GameEventsService;
}

namespace Corvane::Holding {
enum class HoldResourceType;
}

namespace Corvane::UI {

/// The cargo bar: a band and an amount for each thing in the hold. It shows while there is any.
class HoldProgress final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> segmentsContainer;
    Engine::Template<Engine::Image> segmentTemplate;
    Engine::Ref<Engine::RectTransform> iconRect; ///< Where loot flies to.
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Ref<Engine::RectTransform> amountsContainer;
    Engine::Template<Engine::RectTransform> amountEntryTemplate; ///< With a text and an image below it.

    void Construct(Questlines::Corvane::GameEventsService& gameEvents) { _gameEvents = &gameEvents; }

    void Setup(std::span<const Holding::HoldResourceType> orderedTypes,
               const std::function<Engine::Color(Holding::HoldResourceType)>& colorGetter,
               const std::function<Engine::Sprite(Holding::HoldResourceType)>& iconGetter);
    /// Also raises the game's cargo event, unless there is no capacity.
    void Refresh(int capacity, float usedVolume,
                 const Engine::OrderedMap<Holding::HoldResourceType, float>& volumesByType,
                 const Engine::OrderedMap<Holding::HoldResourceType, int>& amountsByType);

private:
    struct Band {
        Holding::HoldResourceType type;
        Engine::Ref<Engine::Image> segment;
        Engine::Ref<Engine::GameObject> entry;
        Engine::Ref<Engine::Text> label;

        void ShowAmount(int amount) const;
    };

    void Empty();
    void SetVisible(bool isVisible);

    Questlines::Corvane::GameEventsService* _gameEvents = nullptr;
    std::vector<Band> _bands;
    bool _isSetUp = false;
    bool _isVisible = false;
};

} // namespace Corvane::UI
