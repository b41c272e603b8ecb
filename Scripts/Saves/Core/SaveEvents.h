#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/PerRun.h"

#include <string_view>

namespace Corvane::Saves {

/// News of the save records.
class SaveEvents {
public:
    /// A record was saved: its key and its JSON.
    static Engine::Event<std::string_view, std::string_view>& OnSaved() { return Engine::PerRun<State>().saved; }

    /// The record of this key was overwritten in place, by cloud data or by a revert.
    static Engine::Event<std::string_view>& OnCloudDataApplied() { return Engine::PerRun<State>().cloudDataApplied; }

    /// The store began to refuse what is saved (true), or took a save again (false): once for each spell of failures.
    static Engine::Event<bool>& OnStoreFailing() { return Engine::PerRun<State>().storeFailing; }

    static void RaiseSaved(std::string_view key, std::string_view json) { OnSaved().Raise(key, json); }
    /// Every listener hears of it, whatever another one does: each that fails is logged as an error.
    static void RaiseCloudDataApplied(std::string_view key);

private:
    struct State {
        Engine::Event<std::string_view, std::string_view> saved;
        Engine::Event<std::string_view> cloudDataApplied;
        Engine::Event<bool> storeFailing;
    };
};

} // namespace Corvane::Saves
