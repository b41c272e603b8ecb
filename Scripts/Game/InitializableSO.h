#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Event.h"

namespace Corvane::Game {

/// A data asset that has state to load before it can be used.
class InitializableSO : public Engine::DataAsset {
public:
    Engine::Event<> OnInitialized;

    bool Initialized() const { return _isInitialized; }

    virtual void Init() {
        _isInitialized = true;
        OnInitialized.Raise();
    }

    virtual void Reset() { _isInitialized = false; }

private:
    bool _isInitialized = false;
};

} // namespace Corvane::Game
