#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Tween/TweenPath.h"
#include "Engine/Tween/TweenValue.h"

#include <variant>

namespace Engine::Detail {

/// What a tween changes and along which way, apart from all timing.
class TweenMotion {
public:
    struct Line {};
    struct Turn {};
    struct Hop {
        float height;
    };

    /// The end value is the kick, not a place to arrive at.
    struct Punch {
        int swings;
        float elasticity;
    };

    using Shape = std::variant<Line, Turn, Hop, Punch, TweenPath>;

    TweenMotion(const Callback<TweenValue&>& read, const Callback<TweenValue>& write, TweenValue to, const Shape& shape)
        : _read(read), _write(write), _to(to), _shape(shape) {}

    /// Whether the thing it changes still exists.
    bool HasSubject() const { return static_cast<bool>(_write); }

    /// The first call reads the start value. The share leaves 0..1 where an ease overshoots.
    void Show(float share);

private:
    TweenValue At(Line, float share) const;
    TweenValue At(Turn, float share) const;
    TweenValue At(Hop hop, float share) const;
    TweenValue At(Punch punch, float share) const;
    TweenValue At(const TweenPath& path, float share) const { return Pack(path.At(share)); }

    Callback<TweenValue&> _read;
    Callback<TweenValue> _write;
    TweenValue _from{};
    TweenValue _to;
    Shape _shape;
    bool _hasBegun = false;
};

} // namespace Engine::Detail
