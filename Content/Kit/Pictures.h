#pragma once

#include "Content/Kit/Piece.h"
#include "Content/Kit/Theme.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine {
class ParticleSystem;
}

namespace Content::Kit {

/// A picture from Assets/Icons, such as "Currency/Coins", in its own shape. An empty name leaves it to the game's
/// code to set one. The kit's own white ones are for tinting: "Kit/Disc", "Kit/Ring", "Kit/Glow" and "Kit/Rays".
Piece<Engine::Image> Icon(Parent parent, std::string name, std::string_view sprite, float size = 112.0f);

/// A plain colour over the whole parent, which stops touches.
Piece<Engine::Image> Backdrop(Parent parent, std::string name, Engine::Color color = Palette::Shade);

/// Gives an existing rectangle a picture whose borders do not stretch.
Piece<Engine::Image> AddSliced(Parent target, std::string_view sprite, Engine::Insets border);

/// A brass rule between two parts of a column.
Piece<Engine::Image> Divider(Parent parent);

struct BarParts {
    Piece<Engine::Image> fill; ///< Full at first; see Image::SetFillAmount.
    Piece<Engine::Text> label; ///< Empty at first.
};

Piece<Engine::Image, BarParts> Bar(Parent parent, std::string name, Tone tone = Tone::Green, float height = 72.0f);

/// One more fill, over those that a bar has and under its label.
Piece<Engine::Image> AddBarFill(Parent bar, std::string name, Engine::Color color);

struct RingParts {
    Piece<Engine::Image> fill;
};

/// A ring that fills clockwise, on a dark disc with room for an icon.
Piece<Engine::Image, RingParts> ProgressRing(Parent parent, std::string name, Tone tone = Tone::Gold,
                                             float size = TouchSize);

/// A burst of stars each time it is played, in unscaled time.
Piece<Engine::ParticleSystem> Sparkles(Parent parent, std::string name, Engine::Color color = Palette::Gold);

} // namespace Content::Kit
