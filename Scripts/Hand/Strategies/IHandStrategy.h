#pragma once

namespace Hand::Strategies {

/// One gesture of the tutorial's hand.
class IHandStrategy {
public:
    virtual ~IHandStrategy() = default;
    virtual void Execute() = 0;
    virtual void Stop() = 0;
};

} // namespace Hand::Strategies
