#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {
class Image;
}

namespace Corvane::UI::Effects {

/// A gleaming gold edge around a rectangle: the mark of an elite crew.
class GoldShineFrame final : public Engine::Widget {
public:
    static constexpr std::string_view SourceMaterialResourcePath = "GoldShineFrame";

    Engine::Ref<Engine::Image> image;
    float outwardMarginPixels = 2.0f; ///< Canvas units.

    static GoldShineFrame& Attach(Engine::RectTransform& parent, std::string name);

    void SetVisible(bool visible) { GetGameObject().SetActive(visible); }
    void ApplyOutwardMargin();
};

} // namespace Corvane::UI::Effects
