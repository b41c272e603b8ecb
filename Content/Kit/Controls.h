#pragma once

#include "Content/Kit/Piece.h"
#include "Content/Kit/Theme.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LinearLayout.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace Content::Kit {

struct LabelPart {
    Piece<Engine::Text> label;
};

struct IconPart {
    Piece<Engine::Image> icon;
};

struct IconAndLabel {
    Piece<Engine::Image> icon;
    Piece<Engine::Text> label;
};

/// 560 wide. Like every control it sinks under a finger, and turns grey while it is not interactable.
Piece<Engine::Button, LabelPart> Button(Parent parent, std::string name, std::string_view text = {},
                                        Tone tone = Tone::Green);

/// A button with nothing on it yet.
Piece<Engine::Button> BlankButton(Parent parent, std::string name, Tone tone = Tone::Green);

/// These make an existing box into a blank button, and put words on one.
Piece<Engine::Button> AddBlankButton(Parent target, Tone tone = Tone::Green);
Piece<Engine::Text> ButtonLabel(Parent button, std::string_view text = {}, Tone tone = Tone::Green);

/// Round, with a brass rim. It may be made smaller, and still takes a whole fingertip.
Piece<Engine::Button, IconPart> IconButton(Parent parent, std::string name, std::string_view sprite,
                                           Tone tone = Tone::Blue, float size = TouchSize);

/// A button that shows a price, or any other icon with a few words.
Piece<Engine::Button, IconAndLabel> PriceButton(Parent parent, std::string name, std::string_view sprite,
                                                std::string_view text = {}, Tone tone = Tone::Green);

/// Makes an existing card, icon or box itself into a button.
Piece<Engine::Button> AddButton(Parent target);

/// An icon and an amount, centred together. The amount shrinks when it would be wider than maxTextWidth.
Piece<Engine::LinearLayout, IconAndLabel> PriceTag(Parent parent, std::string name, std::string_view sprite,
                                                   std::string_view amount = {}, float maxTextWidth = 380.0f);

/// A raised row with an icon (hidden when the name is empty) and a label. What is added to it goes to its right end.
Piece<Engine::LinearLayout, IconAndLabel> ListRow(Parent parent, std::string name, std::string_view sprite,
                                                  std::string_view text = {}, Skin skin = Skin::Row);

Piece<Engine::Toggle> Toggle(Parent parent, std::string name, bool isOn = false);
Piece<Engine::Slider> Slider(Parent parent, std::string name, float value = 0.0f, Tone tone = Tone::Gold);

/// Its label is the hint that shows while it is empty.
Piece<Engine::InputField, LabelPart> InputField(Parent parent, std::string name, std::string_view hint = {});

} // namespace Content::Kit
