/*
 * Takes words off the front of a command's text and turns them into numbers, points and times.
 * Everything goes through Word, which shortens the text as it reads.
 */
#include "Tools/Drive/Arguments.h"

namespace Drive {

using namespace Engine;

size_t Arguments::WordCount() const {
    size_t count = 0;
    // Counts on a copy, so the words are still there to be read.
    for (Arguments copy = *this; !copy.IsEmpty(); copy.Word()) {
        ++count;
    }
    return count;
}

std::string Arguments::Word() {
    if (IsEmpty()) {
        throw std::invalid_argument("an argument is missing");
    }
    const bool isQuoted = _rest.starts_with('"');
    _rest.remove_prefix(isQuoted ? 1 : 0);
    const std::string_view word = _rest.substr(0, _rest.find_first_of(isQuoted ? "\"" : " \t"));
    // Drops the closing quote or space too: `"a b" c` gives `a b` and leaves `c`. The minimum
    // covers a last word with nothing after it.
    _rest = Strings::Trim(_rest.substr(std::min(word.size() + 1, _rest.size())));
    return std::string(word);
}

double Arguments::Number() {
    const std::string word = Word();
    const std::optional<double> number = Strings::ParseDouble(word);
    if (!number) {
        throw std::invalid_argument(fmt::format("expected a number, found \"{}\"", word));
    }
    return *number;
}

Vector2 Arguments::Point() {
    // Braces evaluate from left to right, so the first word is x.
    return {static_cast<float>(Number()), static_cast<float>(Number())};
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0.0) {
        throw std::invalid_argument("a time cannot be negative");
    }
    return seconds;
}

} // namespace Drive
