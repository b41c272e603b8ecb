#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Game/InitializableSO.h"

#include <optional>

namespace Corvane::Economy {

/// A wallet: how much the player has of each value of one enum.
template <class Resource>
class IResourceModel : public Game::InitializableSO {
public:
    /// Raised after an amount has changed, but before the change is counted as earned or saved.
    Engine::Event<Resource> OnAdd;

    virtual Engine::Sprite GetResourceIcon(Resource type) const = 0;

    /// Nothing for a resource that has never had an amount.
    virtual std::optional<int> TryGetValue(Resource type) const = 0;

    /// Earns, or with a negative value pays. It never goes below 0, so ask IsEnoughResource first.
    virtual void Add(Resource type, int value) = 0;

    int GetValue(Resource type) const { return TryGetValue(type).value_or(0); }
    bool IsEnoughResource(Resource type, int value) const { return GetValue(type) >= value; }
};

} // namespace Corvane::Economy
