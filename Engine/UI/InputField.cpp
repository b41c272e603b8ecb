/*
 * Holds one line of text and, while focused, feeds it from each frame's keystrokes. Edits go
 * through SetText, which cleans them and raises OnValueChanged only if the result differs.
 * ShowText then brings the text, placeholder and caret up to date; it needs textView to be set,
 * already when the field is enabled.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Utf8.h"

namespace Engine {
namespace {

constexpr float BlinkSeconds = 1.0f;

std::string Sanitize(std::string_view text, int limit) {
    std::string clean;
    // The limit counts the characters that are kept, not bytes, so dropped control characters use
    // up none of it.
    for (int count = 0; !text.empty() && (limit == 0 || count < limit);) {
        if (const char32_t character = Utf8::PopFront(text); character >= U' ' && character != U'\x7F') {
            Utf8::Append(clean, character);
            ++count;
        }
    }
    return clean;
}

} // namespace

void InputField::SetText(std::string_view text) {
    std::string clean = Sanitize(text, characterLimit);
    if (clean != _text) {
        _text = std::move(clean);
        ShowText();
        OnValueChanged.Raise(_text);
    }
}

void InputField::Focus() {
    _isFocused = true;
    Input::SetWantsText(true);
    ShowText();
}

void InputField::Unfocus() {
    // The flag is cleared first, so a repeated call, even from an OnEndEdit listener, does
    // nothing.
    if (std::exchange(_isFocused, false)) {
        Input::SetWantsText(false);
        ShowText();
        OnEndEdit.Raise(_text);
    }
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) {
        Focus();
    }
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::Update() {
    if (!_isFocused) {
        return;
    }
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // An earlier keystroke of the same frame may have ended the editing; the rest are then
        // ignored.
        if (_isFocused) {
            Type(keystroke);
        }
    }
    if (IsTouchedElsewhere() || !AcceptsInput()) {
        Unfocus();
    }
    // Needed even when nothing was typed, since the caret's blinking depends on the time.
    ShowText();
}

void InputField::Type(const Keystroke& keystroke) {
    if (keystroke.key == Key::Character) {
        // At a limit of 3, "abc" plus "d" is cut back to "abc", which equals the old text, so no
        // event is raised.
        SetText(_text + keystroke.text);
    } else if (keystroke.key == Key::Backspace) {
        std::string shorter = _text;
        Utf8::PopBack(shorter);
        SetText(shorter);
    } else {
        Unfocus();
    }
}

bool InputField::IsTouchedElsewhere() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !GetRectTransform().ContainsScreenPoint(touch.position);
    });
}

void InputField::ShowText() {
    textView->readsTags = false;
    textView->SetText(_text);
    if (placeholder) {
        placeholder->SetEnabled(_text.empty());
    }

    // What is too long slides out to the left, so that the end stays in view.
    const TextLayout& layout = textView->GetLayout();
    textView->style.alignment =
        layout.Extent().width > textView->GetRectTransform().Size().x ? Anchor::Right : Anchor::Left;
    if (caret) {
        caret->SetEnabled(_isFocused && Math::Repeat(Time::UnscaledTime(), BlinkSeconds) < BlinkSeconds / 2.0f);
        // Read after the alignment is set, so that the caret goes by the side just chosen.
        const Rect extent = textView->GetLayout().Extent();
        caret->GetTransform().SetLocalPosition({extent.Max().x, extent.Center().y});
    }
}

} // namespace Engine
