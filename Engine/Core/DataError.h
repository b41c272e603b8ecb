#pragma once

#include <stdexcept>

namespace Engine {

/// A file is missing or holds something it should not. The message names the file, the place in it and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
