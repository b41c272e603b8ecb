#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/AssetFiles.h"
#include "Engine/Core/DataError.h"
#include "Engine/Scene/PerRun.h"

#include <SDL_audio.h>
#include <SDL_hints.h>

namespace Engine {

namespace {

struct LoadedClips {
    std::map<std::string, AudioClip, std::less<>> byFile;
};

float MeasureLength(std::string_view file) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 byteCount = 0;
    AudioClip::StopAtStoredLength();
    if (SDL_LoadWAV(AssetFiles::FullPath(file).c_str(), &format, &data, &byteCount) == nullptr) {
        throw DataError(fmt::format("{}: cannot be read as a WAV file", file));
    }
    SDL_FreeWAV(data);
    if (byteCount == 0) {
        throw DataError(fmt::format("{}: holds no sound", file));
    }
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(byteCount) / static_cast<float>(bytesPerSecond);
}

} // namespace

void AudioClip::StopAtStoredLength() {
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
}

const AudioClip* AudioClip::Load(std::string_view file) {
    auto& clips = PerRun<LoadedClips>().byFile;
    auto found = clips.find(file);
    if (found == clips.end()) {
        found = clips.emplace(file, AudioClip{std::string(file), MeasureLength(file)}).first;
    }
    return &found->second;
}

std::vector<const AudioClip*> AudioClip::LoadTakes(std::string_view sound) {
    std::vector<const AudioClip*> takes;
    const auto nextFile = [&] { return fmt::format("Sounds/{}_{}.wav", sound, takes.size() + 1); };
    do {
        takes.push_back(Load(nextFile()));
    } while (AssetFiles::Exists(nextFile()));
    return takes;
}

} // namespace Engine
