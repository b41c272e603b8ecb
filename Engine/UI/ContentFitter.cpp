#include "Engine/UI/ContentFitter.h"

#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"

namespace Engine {

void ContentFitter::Apply() {
    RectTransform& rect = GetRectTransform();
    const Ref<LayoutGroup> group = GetComponent<LayoutGroup>();
    const Ref<Text> text = GetComponent<Text>();
    if (!group && !text) {
        return;
    }

    // The width comes first, because wrapping makes the height depend on it.
    if (fitsWidth) {
        rect.SetWidth(Math::Clamp(group ? group->ContentSize().x : text->PreferredWidth(), minSize.x, maxSize.x));
    }
    if (fitsHeight) {
        rect.SetHeight(Math::Clamp(group ? group->ContentSize().y : text->PreferredHeight(), minSize.y, maxSize.y));
    }
}

} // namespace Engine
