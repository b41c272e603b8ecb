#pragma once

#include "Content/Kit/Controls.h"
#include "Engine/UI/CanvasGroup.h"

namespace Content::Kit {

struct DialogParts {
    Piece<Engine::Button> background; ///< The shade behind it.
    Piece<Engine::LinearLayout> body; ///< The frame, and the column to fill. It stretches its children to its width.
    Piece<Engine::Text> title;
    Piece<Engine::Button> close;
};

/// The room inside a dialog's frame, across.
inline constexpr float DialogInnerWidth = 1264.0f;

/// The tallest frame that fits every screen along with its title.
inline constexpr float MaxDialogHeight = 1800.0f;

/// Makes a new, empty object into a dialog that covers its parent: a shade, and on it a frame with a title and a close
/// button. The frame is as high as its contents, or of the given height, which children can Grow into. To keep a
/// button at its own width, put it in a Row.
Piece<Engine::CanvasGroup, DialogParts> Dialog(Engine::GameObject& object, std::string_view title = {},
                                               std::optional<float> height = std::nullopt);

} // namespace Content::Kit
