#pragma once

#include "Engine/Tween/Tween.h"
#include "Scripts/Economy/Core/IResourceModel.h"
#include "Scripts/UI/Counters/Counter.h"

namespace Corvane::UI::Counters {

/// Follows one amount of a wallet: at every change its icon bounces and its figure counts to the new value.
template <class Resource>
class ResourceCounter : public Counter {
public:
    bool MatchesType(Engine::EnumKey type) const override { return type == Engine::EnumKey(ResourceType()); }

protected:
    virtual Resource ResourceType() const = 0;
    virtual Economy::IResourceModel<Resource>& Model() const = 0;
    virtual void Add(Resource type);
    virtual std::string FormatValue(int value) const { return std::to_string(value); }

    void SetCounter();

private:
    void Awake() override;
    void OnDestroy() override;

    void HandleModelInitialized();
    void Write(int value);

    Engine::Tween _delayedHideTween;
    Engine::Tween _countTween;
    std::optional<int> _displayedValue;
};

} // namespace Corvane::UI::Counters
