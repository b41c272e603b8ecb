#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace Engine {

/// The name of a shader value, reduced to a number: `static constexpr ShaderProperty WindId = "_Wind";`.
class ShaderProperty {
public:
    constexpr ShaderProperty() = default;

    template <std::convertible_to<std::string_view> Text>
    constexpr ShaderProperty(const Text& name) {
        for (const char letter : std::string_view(name)) {
            _hash = (_hash ^ static_cast<uint8_t>(letter)) * 0x100000001B3;
        }
    }

    constexpr uint64_t Hash() const { return _hash; }
    constexpr bool operator==(const ShaderProperty&) const = default;

private:
    uint64_t _hash = 0xCBF29CE484222325; // FNV-1a
};

} // namespace Engine
