#pragma once

#include "Tools/Art/Sound/Generators.h"

/// The ship's band. A call plays one note; it rings on a little after its written length.
namespace Corvane::Art::Instruments {

Signal Concertina(float frequency, float seconds);
Signal Whistle(float frequency, float seconds);
Signal Lute(float frequency, float seconds);
Signal Bass(float frequency, float seconds);

Signal Drum(RandomStream& random);
Signal Tambourine(RandomStream& random);

} // namespace Corvane::Art::Instruments
