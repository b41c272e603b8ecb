#pragma once

#include <cstdint>
#include <initializer_list>

namespace Engine {

/// A group of objects, 0 to 31, that cameras and physics can tell apart. The game names its own.
enum class Layer : int { Default };

/// A set of layers: `{Layers::Ship, Layers::Obstacle}`.
class LayerMask {
public:
    constexpr LayerMask() = default;

    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) {
            _bits |= Bit(layer);
        }
    }

    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(Layer layer) const { return (_bits & Bit(layer)) != 0; }
    constexpr uint32_t Bits() const { return _bits; }
    constexpr LayerMask operator~() const { return FromBits(~_bits); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(_bits | other._bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(_bits & other._bits); }

private:
    static constexpr uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }

    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask._bits = bits;
        return mask;
    }

    uint32_t _bits = 0;
};

} // namespace Engine
