#pragma once

#include "Scripts/Structures/Smithing/Data/MineConfig.h"

#include <map>
#include <string>

namespace Engine {
class JsonReader;
}

namespace Content {

/// Every mine of the three seas, from Data/Mines.json. Each has a config of its own, by which quests know it.
struct MineCatalogue {
    using MineConfig = Corvane::Structures::Smithing::Data::MineConfig;

    std::map<std::string, MineConfig, std::less<>> mines; ///< By id: "tropical_1".

    MineCatalogue();

    /// Null for an unknown id.
    const MineConfig* Find(std::string_view id) const;
    const MineConfig& Require(const Engine::JsonReader& id) const;
};

} // namespace Content
