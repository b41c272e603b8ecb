#include "Content/Kit/Theme.h"

#include "Engine/UI/Font.h"

namespace Content::Kit {

using namespace Engine;

Color Palette::Of(Tone tone) {
    constexpr std::array Colors{Green, Gold, Red, Blue, Wood};
    return Colors.at(static_cast<size_t>(tone));
}

const Font& BodyFont() {
    return Font::Load("Fonts/Manrope-ExtraBold.ttf");
}

const Font& TitleFont() {
    return Font::Load("Fonts/Vollkorn-ExtraBold.ttf");
}

} // namespace Content::Kit
