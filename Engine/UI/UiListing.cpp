/*
 * Walks UiTree's flattened nodes in drawing order and turns the visible ones into entries. A node
 * passes when KindOf finds a kind for it, its clipped screen rectangle is not empty and its
 * inherited alpha is high enough; Describe then fills in its words and state.
 */
#include "Engine/UI/UiListing.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiTree.h"

namespace Engine {
namespace {

constexpr float FaintestAlpha = 0.02f;

std::optional<UiKind> KindOf(const UiNode& node) {
    const RectTransform& rect = *node.rect;
    const bool isDrawn = node.graphic != nullptr && node.graphic->Alpha() >= FaintestAlpha;
    const Ref<Text> text = rect.GetComponent<Text>();
    // The first match wins, so controls stand before the graphics they are drawn with: an object
    // with both a Button and an Image is listed as a Button. A control matches even if its own
    // graphic is faint or absent.
    const std::array<std::pair<bool, UiKind>, 7> candidates{{
        {rect.GetComponent<Button>() != nullptr, UiKind::Button},
        {rect.GetComponent<Toggle>() != nullptr, UiKind::Toggle},
        {rect.GetComponent<Slider>() != nullptr, UiKind::Slider},
        {rect.GetComponent<InputField>() != nullptr, UiKind::InputField},
        {rect.GetComponent<ScrollView>() != nullptr, UiKind::ScrollView},
        {isDrawn && text && !text->GetText().empty(), UiKind::Text},
        {isDrawn && rect.GetComponent<Image>(), UiKind::Image},
    }};
    for (const auto& [matches, kind] : candidates) {
        if (matches) {
            return kind;
        }
    }
    return std::nullopt;
}

UiEntry Describe(GameObject& object, UiKind kind, Rect rect) {
    UiEntry entry{object, kind, object.Name(), rect};
    // Images and scroll views take no words, or they would claim those of children that have nodes
    // of their own.
    const Ref<Text> text =
        kind == UiKind::Image || kind == UiKind::ScrollView ? nullptr : object.GetComponentInChildren<Text>();
    if (text) {
        entry.text = text->GetLayout().PlainText();
        entry.overflows = text->Overflows();
    }
    const Ref<Control> control = object.GetComponent<Control>();
    // Without a Control, only a scroll view counts as interactable.
    entry.isInteractable = control ? control->AcceptsInput() : kind == UiKind::ScrollView;
    return entry;
}

} // namespace

std::vector<UiEntry> ListVisibleUi() {
    std::vector<UiEntry> entries;
    for (const UiNode& node : PerRun<UiTree>().Flatten()) {
        const Rect shown = node.rect->ScreenRect().Intersection(node.context.clip);
        const std::optional<UiKind> kind = KindOf(node);
        if (kind && !shown.IsEmpty() && node.context.alpha >= FaintestAlpha) {
            entries.push_back(Describe(node.rect->GetGameObject(), *kind, shown));
        }
    }
    return entries;
}

} // namespace Engine
