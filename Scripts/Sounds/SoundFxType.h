#pragma once

namespace Sounds {

/// The sounds of the catalogue.
enum class SoundFxType {
    Music,
    CannonShot,
    Hit,
    WaterSplash,
    Pickup,
    Ram,
    PortWater,
    GameWater,
    Destroy,
    Impact,
    Skirmish,
    Coin,
    Gem,
    CashRegister,
    ButtonDefault,
    BigWaterSplash
};

} // namespace Sounds
