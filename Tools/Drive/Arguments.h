#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Vector2.h"

#include <string>
#include <string_view>

namespace Drive {

/// The words that follow a command, taken from the front. Double quotes keep spaces in a word. Whatever is missing or
/// malformed throws a std::invalid_argument.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(Engine::Strings::Trim(text)) {}

    bool IsEmpty() const { return _rest.empty(); }
    size_t WordCount() const;

    std::string Word();
    double Number();
    Engine::Vector2 Point();

    /// Not negative.
    double Seconds();
    double SecondsOr(double fallback) { return IsEmpty() ? fallback : Seconds(); }

    /// All that is left, as it stands.
    std::string Rest() { return std::string(std::exchange(_rest, {})); }

    /// A name of the enum, in any case.
    template <Engine::ScopedEnum E>
    E Choice() {
        const std::string word = Word();
        for (const E value : Engine::EnumValues<E>) {
            if (Engine::Strings::ToLowerAscii(Engine::EnumName(value)) == Engine::Strings::ToLowerAscii(word)) {
                return value;
            }
        }
        throw std::invalid_argument(fmt::format("expected one of {}, found \"{}\"", Engine::EnumNameList<E>(), word));
    }

private:
    std::string_view _rest;
};

} // namespace Drive
