#pragma once

#include <string_view>
#include <type_traits>

namespace Engine {

struct TypeDescription {
    std::string_view fullName;

    /// The name without its namespaces.
    constexpr std::string_view ShortName() const {
        const size_t colon = fullName.rfind(':', fullName.find('<'));
        return colon == std::string_view::npos ? fullName : fullName.substr(colon + 1);
    }
};

/// Identifies a type. Unlike typeid it also works for a type that is only declared.
using TypeKey = const TypeDescription*;

namespace Detail {

/// Cuts "X" out of the compiler's signature text "... [T = X]".
constexpr std::string_view TemplateArgumentIn(std::string_view signature) {
    const size_t start = signature.find("= ") + 2;
    return signature.substr(start, signature.size() - start - 1);
}

template <class T>
constexpr TypeDescription Describe() {
    return {TemplateArgumentIn(__PRETTY_FUNCTION__)};
}

template <class T>
inline constexpr TypeDescription Description = Describe<T>();

} // namespace Detail

template <class T>
inline constexpr TypeKey TypeKeyOf = &Detail::Description<std::remove_cv_t<T>>;

} // namespace Engine
