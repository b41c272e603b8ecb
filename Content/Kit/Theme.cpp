/*
 * Looks up the colours of each Tone and loads the kit's two typefaces.
 */
#include "Content/Kit/Theme.h"

#include "Engine/UI/Font.h"

namespace Content::Kit {

using namespace Engine;

Color Palette::Of(Tone tone) {
    // Indexed by the enumerator's value, so this table and DeepOf's must both keep Tone's order:
    // Blue is 3, the fourth entry.
    constexpr std::array Colors{Green, Gold, Red, Blue, Wood};
    return Colors.at(static_cast<size_t>(tone));
}

Color Palette::DeepOf(Tone tone) {
    constexpr std::array<uint32_t, EnumCount<Tone>> Colors{0x14420F, 0x622C06, 0x4A0D18, 0x0E2A5A, 0x33190A};
    return Color::Hex(Colors.at(static_cast<size_t>(tone)));
}

const Font& BodyFont() {
    return Font::Load("Fonts/Manrope-ExtraBold.ttf");
}

const Font& TitleFont() {
    return Font::Load("Fonts/Vollkorn-ExtraBold.ttf");
}

} // namespace Content::Kit
