#pragma once

#include <optional>
#include <string>

namespace Drive {
class Driver;
}

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Questlines::Core {
class QuestHandle;
}

namespace Drive::Autoplay {

/// Does in port what the quest on the panel asks for there: improves a stat, upgrades or evolves a cannon, buys a
/// cannon or a ship. It lets the quest open the place where, as a tap on the panel does, and pays in coins only: an
/// offer to make up the difference in gems is turned down, and what cannot be paid for waits for the next visit.
class Quartermaster {
public:
    explicit Quartermaster(Driver& driver) : _driver(&driver) {}

    /// For each arrival in port.
    void Arrive();

    /// Taps once towards the quest, and says what for; nothing when there is nothing more to do on this visit.
    std::optional<std::string> Act();

    /// Whether guns are to be bought for the next time at sea, beyond what the quests ask for.
    void SetOutgunned(bool isOutgunned) { _isOutgunned = isOutgunned; }

    /// Whether the weakest gun on the ship at sea is of a lower tier than any that this sea's armory sells.
    static bool IsOutdated();
    /// Whether the purse and the coins in the hold, beyond what is kept back, buy a gun of a higher tier than the
    /// weakest on the ship, on this sea.
    static bool IsBetterGunAffordable();

    /// Whether a quest asks for a ship to be bought: the shipyard's carousel is then its to turn.
    static bool IsShipWanted();

    /// The quest that could not be paid for at the last try, by id; empty when there was none.
    const std::string& Unaffordable() const { return _unaffordable; }

private:
    std::optional<std::string> AnswerPopup();
    std::optional<std::string> WorkOn(const Questlines::Core::QuestHandle& quest);
    std::optional<std::string> UpgradeStat(const Questlines::Core::QuestHandle& quest);
    /// Evolves this one; upgrades when it is null.
    std::optional<std::string> ImproveCannon(const Corvane::Weapon::Data::CannonModel* evolving);
    std::optional<std::string> BuyCannon(const Corvane::Weapon::Data::CannonModel* model);
    std::optional<std::string> BuyShip(const Questlines::Core::QuestHandle& quest);
    /// When outgunned, buys in the armory the strongest gun that the purse spares and that beats the weakest on the
    /// ship, a few on each visit: the later seas are not won with the first sea's guns.
    std::optional<std::string> BuyBetterGun();
    /// Coins kept back: for the ship or gun that the quest asks to be bought, or for upgrades.
    static int Reserve();
    std::optional<std::string> Tap(std::string_view name, std::string what);

    Driver* _driver;
    int _taps = 0;
    int _spotsTried = 0;
    bool _hasChosenBranch = false;
    bool _isShortOfMeans = false;
    std::string _openedQuest;                 ///< On this visit.
    std::optional<double> _questAwaitedSince; ///< Its panel, on this visit.
    std::string _cannonLookedAt;              ///< In the shop, on this visit.
    int _gunsBought = 0;                      ///< On this visit.
    bool _isDoneShopping = false;             ///< On this visit.
    bool _isOutgunned = false;
    std::size_t _gunsOwned = 0; ///< When the armory was last looked at.
    std::string _workedOn;
    std::string _unaffordable;
};

} // namespace Drive::Autoplay
