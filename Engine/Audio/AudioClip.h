#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A WAV file among the assets. Clips last for the whole run, so they are held by plain pointer.
struct AudioClip {
    /// Such as "Sounds/Coin_1.wav". Throws DataError when the file is missing or holds no sound.
    static const AudioClip* Load(std::string_view file);

    /// Every take of a sound: for "Coin", "Sounds/Coin_1.wav" and onwards. Throws DataError when there is none.
    /// The names are those of the recipes in Tools/Art/Sound/Main.cpp, already balanced for playing at volume 1.
    static std::vector<const AudioClip*> LoadTakes(std::string_view sound);

    /// Our clips are stored in blocks of compressed samples, the last one padded, and the file's fact chunk gives the
    /// true number of samples. Call it before SDL decodes a clip, or a loop would go on into the padding.
    static void StopAtStoredLength();

    std::string file;
    float length = 0.0f; ///< Seconds.
    std::string sound;   ///< Of which it is one take: "Coin" for "Sounds/Coin_2.wav".
};

} // namespace Engine
