#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/UI/TextLayout.h"

#include <string>

namespace Engine {

/// Words in the world, aligned about their object. The style's size is in the object's units.
class WorldText final : public Drawable {
public:
    TextStyle style{.size = 1.0f};
    Color color = Color::White;

    /// Otherwise it lies in the object's xy plane, reading correctly from -z.
    bool facesCamera = true;

    WorldText() : Drawable("WorldText") {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    void Submit(DrawList& list) override;

private:
    std::string _text;
    TextLayout _layout;
    std::optional<TextStyle> _laidOutStyle; ///< Empty when the words have changed.
    std::vector<TextLayout::Quad> _letters;
};

} // namespace Engine
