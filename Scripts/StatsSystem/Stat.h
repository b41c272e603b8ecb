#pragma once

namespace StatsSystem {

/// A ship's stat: what its kind starts with, and what upgrades have made of that.
class Stat {
public:
    explicit Stat(float baseValue = 0.0f) : _baseValue(baseValue), _value(baseValue) {}

    float BaseValue() const { return _baseValue; }
    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }

private:
    float _baseValue;
    float _value;
};

} // namespace StatsSystem
