#pragma once

#include "Engine/Scene/Container.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SaveEvents.h"

namespace Corvane::Saves {

/// A record that tells its listeners when cloud data or a revert has overwritten it.
class CloudAwareSave : public ISavable, public Engine::IInitializable, public Engine::IDisposable {
public:
    void Initialize() override { SaveEvents::OnCloudDataApplied().Add(this, &CloudAwareSave::OnCloudApplied); }
    void Dispose() override { SaveEvents::OnCloudDataApplied().RemoveAll(this); }

    void OnCloudApplied(std::string_view key) override {
        if (key == Key()) {
            RaiseUpdateEvent();
        }
    }

    virtual void RaiseUpdateEvent() = 0;
};

} // namespace Corvane::Saves
