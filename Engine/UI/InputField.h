#pragma once

#include "Engine/UI/Control.h"

#include <string>

namespace Engine {

class Graphic;
class Text;
struct Keystroke;

/// One line that the player types, at its end. A tap begins the editing; Enter, Escape or a touch elsewhere ends it.
class InputField : public Control, public IPointerClickHandler {
public:
    Ref<Text> textView;
    Ref<Graphic> placeholder; ///< Shown while it is empty. May be absent.
    Ref<Graphic> caret;       ///< A child of the text. May be absent.
    int characterLimit = 0;   ///< 0 for none.

    /// Raised for every change, also one made by code.
    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;

    const std::string& GetText() const { return _text; }

    /// Drops control characters and whatever exceeds the limit.
    void SetText(std::string_view text);

    bool IsFocused() const { return _isFocused; }
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowText(); }
    void OnDisable() override;
    void Update() override;

    void Type(const Keystroke& keystroke);
    bool IsTouchedElsewhere() const;
    void ShowText();

    std::string _text;
    bool _isFocused = false;
};

} // namespace Engine
