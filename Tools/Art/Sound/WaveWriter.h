#pragma once

#include <filesystem>

namespace Corvane::Art {

class Signal;

/// Writes a 16-bit mono WAV file. Throws when it cannot.
void WriteWave(const std::filesystem::path& path, const Signal& signal);

} // namespace Corvane::Art
