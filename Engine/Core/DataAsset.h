#pragma once

#include "Engine/Core/Object.h"

#include <string>

namespace Engine {

/// A piece of authored data, such as a kind of ship. It lasts for the whole run, so it is held by plain pointer.
class DataAsset : public Object {
public:
    std::string name;
};

} // namespace Engine
