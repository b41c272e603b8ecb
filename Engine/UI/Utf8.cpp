/*
 * Reads and edits UTF-8 text one character at a time and holds no state: the lead byte tells the
 * length, and each tail carries six bits.
 */
#include "Engine/UI/Utf8.h"

#include <bit>

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr int BitsPerTail = 6;

bool IsTail(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

char32_t Utf8::PopFront(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits: 0 is ASCII, 2 to 4 the length of a sequence, and 1 a stray tail.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    char32_t character = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        // The offending byte stays in the text, as it may begin the next character.
        if (text.empty() || !IsTail(text.front())) {
            return Replacement;
        }
        character = character << BitsPerTail | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return isSurrogate || character > 0x10FFFF ? Replacement : character;
}

// Pops tails up to and including the first byte that is none; an empty text stays empty.
void Utf8::PopBack(std::string& text) {
    for (bool wasTail = true; wasTail && !text.empty(); text.pop_back()) {
        wasTail = IsTail(text.back());
    }
}

void Utf8::Append(std::string& text, char32_t character) {
    const int tails = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast keeps the low byte, so 1, 2 and 3 tails give 0xC0, 0xE0 and 0xF0. U+20AC has two
    // tails and becomes E2 82 AC.
    const char32_t marker = tails > 0 ? 0xFF80 >> tails : 0;
    text += static_cast<char>(marker | character >> (BitsPerTail * tails));
    for (int index = tails - 1; index >= 0; --index) {
        text += static_cast<char>(0x80 | (character >> (BitsPerTail * index) & 0x3F));
    }
}

} // namespace Engine
