#pragma once

#include <string>
#include <string_view>

namespace Engine {

namespace Utf8 {

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t PopFront(std::string_view& text);

void PopBack(std::string& text);
void Append(std::string& text, char32_t character);

} // namespace Utf8

} // namespace Engine
