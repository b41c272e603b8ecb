#include "Tools/Art/Sound/Shanty.h"

#include "Tools/Art/Sound/Instruments.h"

#include <sstream>

namespace Corvane::Art {

using namespace Instruments;

namespace {

constexpr float Eighth = 0.2f; // Seconds.
constexpr float Beat = 3 * Eighth;
constexpr float StrainLength = 16 * Beat;
constexpr int Octave = 12;

/// Eight bars. A note is its name and octave, with its length in eighths after a colon; there is a chord to a beat.
struct Strain {
    const char* melody;
    const char* chords;
};

constexpr Strain Verse{"D4:2 A4 A4:2 G4     F4 G4 A4 D5:3       C5:2 G4 G4:2 F4      E4 F4 G4 C5:2 E4 "
                       "D4:2 A4 A4:2 G4     F4 A4 C5 F5:2 E5    D5:2 Bb4 A4 G4 E4    D4:5 A4",
                       "Dm Dm  Dm Dm  C C  C C  Dm Dm  F F  Gm A  Dm Dm"};
constexpr Strain Chorus{"F5:3 C5:2 F5       E5:2 D5 C5:3        D5 E5 F5 F5 E5 D5    C5:2 A4 A4:3 "
                        "Bb4:2 D5 F5:2 D5   C5:2 A4 F4 G4 A4    Bb4 A4 G4 A4:2 C#5   D5:6",
                        "F F  C C  Dm Dm  Am Am  Bb Bb  F F  Gm A  Dm Dm"};
constexpr Strain Calm{"D5:3 F5:3    C5:4 Bb4 A4     G4:3 C5:2 Bb4        A4:6 "
                      "Bb4:3 D5:3   C5:3 F5:2 E5    D5:2 C5 Bb4:2 G4     A4:2 C#5 E5:3",
                      "Bb Bb  F F  C C  Dm Dm  Bb Bb  F F  Gm Gm  A A"};

/// One time through a strain, with how loudly each player joins in.
struct Section {
    Strain strain;
    float concertina = 0.0f;
    float whistle = 0.0f;
    float lute = 0.0f;
    float heldChords = 0.0f;
    float drums = 0.0f;
};

constexpr std::array Arrangement{
    Section{.strain = Verse, .concertina = 1.0f, .drums = 0.5f},
    Section{.strain = Verse, .concertina = 0.9f, .whistle = 0.7f, .drums = 0.9f},
    Section{.strain = Chorus, .concertina = 1.0f, .heldChords = 0.7f, .drums = 1.0f},
    Section{.strain = Chorus, .whistle = 0.9f, .lute = 0.8f, .heldChords = 1.0f, .drums = 0.8f},
    Section{.strain = Calm, .whistle = 0.9f, .heldChords = 1.0f},
    Section{.strain = Verse, .lute = 1.3f, .heldChords = 0.6f, .drums = 0.6f},
    Section{.strain = Chorus, .concertina = 0.9f, .whistle = 0.6f, .lute = 0.4f, .heldChords = 0.8f, .drums = 1.0f},
};

/// Pitches count semitones, with middle C at 60.
float Frequency(int pitch) {
    return 440.0f * std::exp2(static_cast<float>(pitch - 69) / Octave);
}

/// Semitones above C of a note or chord, such as "Bb4" or "Dm".
int PitchClass(const std::string& name) {
    constexpr std::string_view scale = "C D EF G A B";
    return static_cast<int>(scale.find(name[0])) + (name[1] == '#' ? 1 : 0) - (name[1] == 'b' ? 1 : 0);
}

/// The pitch of that class in the octave that starts at the given pitch.
int PitchFrom(int lowest, int pitchClass) {
    return lowest + (pitchClass + Octave - lowest % Octave) % Octave;
}

/// A chord's tones, kept within one octave below the melody so that changes move by small steps.
std::array<int, 3> Voicing(const std::string& chord) {
    constexpr int lowest = 53;
    const int root = PitchClass(chord);
    std::array tones{PitchFrom(lowest, root), PitchFrom(lowest, root + (chord.ends_with('m') ? 3 : 4)),
                     PitchFrom(lowest, root + 7)};
    std::ranges::sort(tones);
    return tones;
}

Signal PlayMelody(RandomStream& random, const Section& section) {
    Signal line;
    std::istringstream notes(section.strain.melody);
    int position = 0;
    for (std::string note; notes >> note;) {
        const size_t colon = note.find(':');
        const int eighths = colon == std::string::npos ? 1 : std::stoi(note.substr(colon + 1));
        const int octave = note[note.find_first_of("0123456789")] - '0';
        const float frequency = Frequency((octave + 1) * Octave + PitchClass(note));
        const float seconds = (static_cast<float>(eighths) - 0.15f) * Eighth;
        const float accent = (position % 3 == 0 ? 1.0f : 0.8f) * random.Range(0.92f, 1.0f);
        const auto play = [&](auto instrument, float pitch, float gain) {
            if (gain > 0.0f) {
                const float time = static_cast<float>(position) * Eighth + random.Range(0.0f, 0.01f);
                line.Add(instrument(pitch, seconds), gain * accent, time);
            }
        };
        play(Concertina, frequency, 0.5f * section.concertina);
        play(Whistle, frequency * 2, 0.4f * section.whistle);
        play(Lute, frequency, 0.7f * section.lute);
        position += eighths;
    }
    return line;
}

/// One beat of the band: root or fifth in the bass, then the lute, which strums to a drum and picks without one.
Signal PlayBeat(RandomStream& random, const Section& section, const std::string& chord, bool isNewChord) {
    constexpr int lowestBass = 38;
    constexpr float strumSpread = 0.012f;
    Signal beat;
    beat.Add(Bass(Frequency(PitchFrom(lowestBass, PitchClass(chord) + (isNewChord ? 0 : 7))), Beat * 0.8f), 0.6f);

    float string = 0.0f;
    for (const int pitch : Voicing(chord)) {
        const float frequency = Frequency(pitch);
        if (section.drums > 0.0f) {
            beat.Add(Lute(frequency, Eighth * 0.4f), 0.09f, Eighth + string * strumSpread);
            beat.Add(Lute(frequency, Eighth * 0.7f), 0.16f, 2 * Eighth + string * strumSpread);
        } else {
            beat.Add(Lute(frequency, Beat), 0.28f, string * Eighth);
        }
        if (section.heldChords > 0.0f) {
            beat.Add(Concertina(frequency, Beat).LowPass(1300), 0.085f * section.heldChords);
        }
        string += 1.0f;
    }
    beat.Add(Tambourine(random), (isNewChord ? 0.04f : 0.1f) * section.drums);
    beat.Add(Tambourine(random), 0.035f * section.drums, 2 * Eighth);
    return beat.Add(Drum(random), (isNewChord ? 0.6f : 0.35f) * section.drums);
}

Signal PlayAccompaniment(RandomStream& random, const Section& section) {
    Signal band;
    std::istringstream chords(section.strain.chords);
    float time = 0.0f;
    for (std::string first, second; chords >> first >> second; time += 2 * Beat) {
        band.Add(PlayBeat(random, section, first, true), 1.0f, time);
        band.Add(PlayBeat(random, section, second, second != first), 0.85f, time + Beat);
    }
    // A pick-up on the drum leads into the next strain.
    band.Add(Drum(random), 0.25f * section.drums, StrainLength - 2 * Eighth);
    return band.Add(Drum(random), 0.4f * section.drums, StrainLength - Eighth);
}

} // namespace

Signal Shanty(RandomStream& random) {
    Signal tune;
    float time = 0.0f;
    for (const Section& section : Arrangement) {
        tune.Add(PlayMelody(random, section), 1.0f, time);
        tune.Add(PlayAccompaniment(random, section), 1.0f, time);
        time += StrainLength;
    }
    return tune.Reverberate(1.5f, 0.4f).WrapAt(time);
}

} // namespace Corvane::Art
