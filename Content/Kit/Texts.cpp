/*
 * Makes the kit's texts, each in a box of its own. Title and Label go through Write, which sets
 * typeface, size and colours; Paragraph adjusts a finished Label, and Banner lays a finished Title
 * over a ribbon. Light or dark is chosen once, from what the parent sits on at that moment, so a
 * text moved later to another card keeps its first colours.
 */
#include "Content/Kit/Texts.h"

#include "Content/Kit/Containers.h"
#include "Content/Kit/Pictures.h"

namespace Content::Kit {

using namespace Engine;

namespace {

constexpr float LineHeight = 1.3f; ///< Of a text's rectangle, in ems.

// With no Image found, the text comes out light. The test is on the sprite's name, so a card needs
// its sprite before texts are made in it.
bool IsOnParchment(const RectTransform& rect) {
    const Ref<Image> behind = rect.GetComponentInParent<Image>();
    return behind && behind->GetSprite().Name() == "Kit/Parchment";
}

Piece<Text> Write(Parent parent, std::string name, std::string_view words, const Font& font, float size) {
    auto& text = Box(parent, std::move(name)).Size(800.0f, size * LineHeight).Add<Text>();
    text.SetText(words);
    // Replaces the whole style, so the outline, spacing and shadow below have to be set after it.
    text.style = {.font = &font, .size = size, .minSize = SmallestText, .lineHeight = 1.15f};
    if (IsOnParchment(*parent)) {
        text.SetColor(Palette::Ink);
    } else {
        text.SetColor(Palette::Cream);
        text.style.outlineWidth = 0.075f;
        text.style.letterSpacing = 0.018f;
        text.style.shadowDrop = 0.06f;
        text.style.outlineColor = Palette::Outline;
    }
    return text;
}

} // namespace

Piece<Text> Title(Parent parent, std::string name, std::string_view text) {
    return Write(parent, std::move(name), text, TitleFont(), TitleText);
}

Piece<Text> Label(Parent parent, std::string name, std::string_view text) {
    const auto label = Write(parent, std::move(name), text, BodyFont(), BodyText);
    label->style.wraps = true;
    return label;
}

Piece<Text> Paragraph(Parent parent, std::string name, std::string_view text) {
    const auto paragraph = Label(parent, std::move(name), text).FontSize(52.0f).FitHeight();
    paragraph->style.lineHeight = LineHeight;
    return paragraph;
}

Piece<RectTransform, BannerParts> Banner(Parent parent, std::string name, std::string_view text) {
    const auto ribbon = AddSliced(Box(parent, std::move(name)).Size(1060.0f, 202.0f), "Kit/Ribbon", {140.0f, 0.0f});
    ribbon->borderScale = 1.15f;
    const auto title = Title(ribbon, "Title", text).Fill({124.0f, 16.0f, 124.0f, 52.0f});
    title->style.outlineColor = Palette::DeepOf(Tone::Red);
    return {ribbon.Rect(), {title}};
}

} // namespace Content::Kit
