/*
 * Checks the text layout and fonts without a canvas: colour tags, line breaking, shrinking, tab
 * stops and the characters each font holds. A helper lays a string out in a rectangle of given
 * size and returns the result, from which the tests read the shown text, the letters, the line
 * count or the overflow.
 */
#include "Engine/Core/DataError.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/TextLayout.h"
#include "Engine/UI/Utf8.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Engine;

namespace {

using Typesetting = EngineTest;

// The default room is ample for the short strings here, so nothing wraps or shrinks unless a test
// passes a smaller one.
TextLayout Set(std::string_view text, TextStyle style = {}, Vector2 room = {1000, 1000}) {
    TextLayout layout;
    layout.Set(text, style, {0, 0, room.x, room.y});
    return layout;
}

TEST_F(Typesetting, ReadsColourTagsAndShowsAnythingElse) {
    // A valid tag vanishes, and so does a closing tag with nothing to close. An unknown colour or
    // an unfinished tag stays as plain text. A sequence cut after its first byte shows as one
    // replacement character.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=#FF0000>12</color>/30", "12/30"},
        {"20 <color=\"green\">+2</color>", "20 +2"},
        {"a</color>b", "ab"},
        {"1 < 2 <color=nope>x", "1 < 2 <color=nope>x"},
        {"<color=#FF0000", "<color=#FF0000"},
        {"Żółć Їжак ⚓𝄞", "Żółć Їжак ⚓𝄞"},
        {"cut \xD0", "cut \uFFFD"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Set(text).PlainText(), shown);
    }

    const TextLayout nested = Set("<color=red>a<color=#0000FF>b</color>c</color>d");
    // Closing the inner tag returns to the outer colour, not to none. After the last one a letter
    // holds no colour of its own.
    EXPECT_THAT(nested.Letters(), testing::ElementsAre(testing::Field(&TextLayout::Letter::color, Color::Red),
                                                       testing::Field(&TextLayout::Letter::color, Color::Blue),
                                                       testing::Field(&TextLayout::Letter::color, Color::Red),
                                                       testing::Field(&TextLayout::Letter::color, std::nullopt)));
}

TEST_F(Typesetting, WrapsShrinksAndOwnsUpToOverflow) {
    // Measured at the default size, so the rooms below follow the font: exactly this width must
    // fit, and 5 less must not.
    const float word = Set("broadside").Extent().width;
    const struct {
        std::string_view text;
        bool wraps;
        float minSize;
        Vector2 room;
        int lines;
        bool shrinks;
        // A minSize of 0 leaves the size alone. With 0.6 of the width, a limit of 20 leaves room
        // to shrink until the word fits, but 45 stops too early and still overflows. Spaces at a
        // line break take no width, an empty line counts as a line, and with no width at all each
        // line still takes one letter.
        bool overflows;
    } cases[] = {
        {"broadside", false, 0, {word, 60}, 1, false, false},
        {"broadside", false, 0, {word - 5, 60}, 1, false, true},
        {"broadside", false, 20, {word * 0.6f, 60}, 1, true, false},
        {"broadside", false, 45, {word * 0.6f, 60}, 1, true, true},
        {"broadside  broadside", true, 0, {word, 500}, 2, false, false},
        {"broadside broadside", true, 0, {word, 60}, 2, false, true},
        {"broadside", true, 0, {word * 0.7f, 500}, 2, false, false},
        {"broadside", true, 20, {word * 0.7f, 500}, 1, true, false}, // Smaller, rather than broken.
        {"a\n\nb", false, 0, {word, 500}, 3, false, false},
        {"ab", true, 0, {0, 500}, 2, false, true},
    };
    for (const auto& each : cases) {
        // The loop variable has to be a reference: its address less the array's start is the row
        // number shown on failure.
        SCOPED_TRACE(&each - cases);
        const TextLayout layout = Set(each.text, {.minSize = each.minSize, .wraps = each.wraps}, each.room);
        EXPECT_EQ(layout.LineCount(), each.lines);
        EXPECT_EQ(layout.FontSize() < TextStyle().size, each.shrinks);
        EXPECT_EQ(layout.Overflows(), each.overflows);
    }
}

TEST_F(Typesetting, TabsLineUpColumns) {
    // Left alignment starts both lines at the same x; centred lines of different width would shift
    // their columns.
    const TextLayout table = Set("i\t1\nWm\t2", {.alignment = Anchor::TopLeft});
    // Letter 2 is the "1", as the tab before it counts as a letter. The zero check rules out two
    // columns that agree just because the tab had no effect.
    EXPECT_GT(table.Letters()[2].pen.x, 0);
    EXPECT_EQ(table.Letters()[2].pen.x, table.Letters().back().pen.x);
}

TEST_F(Typesetting, EveryFontHasTheLettersOfEveryLanguage) {
    for (const char* name : {"Fonts/Manrope-Bold.ttf", "Fonts/Manrope-ExtraBold.ttf", "Fonts/Vollkorn-ExtraBold.ttf"}) {
        for (std::string_view letters = "äßéœçñ¿¡ãõàìąęłńśźżğıİşҐґЄєІіЇї’«»×–…€"; !letters.empty();) {
            // Takes one whole character off the front, however many bytes it has, which is also
            // what ends the loop.
            const char32_t letter = Utf8::PopFront(letters);
            EXPECT_TRUE(Font::Load(name).Has(letter)) << name << " lacks " << static_cast<int>(letter);
        }
    }
    EXPECT_THROW(Font::Load("Fonts/Missing.ttf"), DataError);
}

} // namespace

} // namespace Tests
