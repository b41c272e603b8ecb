#pragma once

#include <filesystem>

namespace Corvane::Art {

class Signal;

/// Writes a mono WAV file of four-bit adaptive differences, which the game decodes to 16 bits as it loads. Throws when
/// it cannot.
void WriteWave(const std::filesystem::path& path, const Signal& signal);

} // namespace Corvane::Art
