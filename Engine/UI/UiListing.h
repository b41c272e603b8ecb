#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Ref.h"

#include <string>
#include <vector>

namespace Engine {

class GameObject;

enum class UiKind { Button, Toggle, Slider, InputField, ScrollView, Text, Image };

/// One thing that the player can see in the interface.
struct UiEntry {
    Ref<GameObject> object;
    UiKind kind = UiKind::Text;
    std::string name;
    Rect rect;        ///< Screen pixels; only the part that is neither clipped nor off the screen.
    std::string text; ///< A text's words without tags; for a control, those of the first text on it.
    bool overflows = false;
    bool isInteractable = false;
};

/// The visible controls, texts and images, back to front, for tools and tests. Visible means active, on the screen,
/// and neither faded nor scaled away; it may still be covered, which UiHitTest tells.
std::vector<UiEntry> ListVisibleUi();

} // namespace Engine
