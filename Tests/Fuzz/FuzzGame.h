#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

/// What the fuzz targets share: a played game to start from, and a run of the real game on a copy of it.
namespace Tests::Fuzz {

/// A device and the cloud that it shares, both as a game left them that was played across the first sea's gate.
struct Folders {
    std::filesystem::path data;
    std::filesystem::path cloud;
};

/// A fresh copy of the played game, for one input. It is replaced by the next call.
Folders FreshCopy();

/// The user id of the player of the played game, whose document the cloud holds.
std::string PlayedUserId();

/// Starts the game on the folders, plays a little, and quits. Throws unless it reached a scene and stayed sound:
/// whatever the input held, the game must start and play.
void StartAndPlay(const Folders& folders);

/// Throws if the device's store holds a record that does not read into its kind, or has lost one that it had before.
void CheckRecordsSound(const Folders& folders);

/// The input as text; libFuzzer's bytes may hold anything, zeros included.
inline std::string Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Runs one input, and ends the process with a report on any failure, as a sanitizer would.
int Run(const std::function<void()>& input);

} // namespace Tests::Fuzz
