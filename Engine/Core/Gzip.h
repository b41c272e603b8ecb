#pragma once

#include <string>
#include <string_view>

/// The gzip form in which the bulkier assets ship: a model is a third of its size in it, and unpacks in milliseconds.
namespace Engine::Gzip {

std::string Pack(std::string_view bytes);

/// Throws std::runtime_error when the bytes are not a whole gzip stream.
std::string Unpack(std::string_view packed);

} // namespace Engine::Gzip
