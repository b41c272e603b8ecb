#pragma once

#include "Engine/Core/Ref.h"
#include "Tools/Drive/Autoplay/Armourer.h"
#include "Tools/Drive/Autoplay/BossFight.h"
#include "Tools/Drive/Autoplay/FortDetour.h"
#include "Tools/Drive/Autoplay/GatePilot.h"
#include "Tools/Drive/Autoplay/Helm.h"
#include "Tools/Drive/Autoplay/Quartermaster.h"
#include "Tools/Drive/Autoplay/Siege.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Questlines::Core {
class QuestHandle;
}

namespace Corvane::Pickups {
class PickupObject;
}

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// A player at sea. Works the quest on the panel where it has a place at sea, sinks what it can beat from broadside,
/// boards what it has beaten when the quest asks for ships to be taken, sails over the loot, and comes home to the
/// jetty to sell, to mend, or to do what is done in port.
class SeaCaptain {
public:
    /// The quartermaster says which errand in port would be wasted; the armourer what the guns' next level costs.
    SeaCaptain(Driver& driver, const Quartermaster& quartermaster, const Armourer& armourer)
        : _driver(&driver),
          _quartermaster(&quartermaster),
          _armourer(&armourer),
          _helm(driver),
          _siege(driver, _helm),
          _bossFight(_helm),
          _gatePilot(driver, _helm) {}

    /// Acts once; the caller lets time pass. Says what it is about.
    std::string Act();
    /// For each arrival in port, where the ship is mended.
    void Arrive();
    /// Whether the ship that the quest asks for was too strong for ours when last seen: better guns are wanted.
    bool IsOutgunned() const { return _isOutgunned; }
    /// For a sinking while the quest asks for a boss: the try at him is lost.
    void LoseTryAtBoss() { _isBossTryLost = true; }

private:
    /// Steers away from a shore that the ship has run against and lies still at, for a few seconds.
    std::optional<std::string> TurnAboutWhenAground();
    bool ShouldGoHome();
    std::string GoHome();
    /// Whether the boss is let be until a gun has been levelled for him: the last try at him was lost, and port paid
    /// for no level since. He mends whole, and the same guns would meet him as before.
    bool IsEarningForBoss() const;
    std::string Fight();
    /// Lays the ship against a beaten one and presses the board button when it shows.
    std::string Board(const Corvane::Units::Enemies::EnemyController& prize);
    Engine::Ref<Corvane::Units::Enemies::EnemyController> ChooseTarget();
    Engine::Ref<Corvane::Pickups::PickupObject> ChooseLoot();
    /// Sails to the mine or the forge of the quest on the panel, and lies there.
    std::optional<std::string> VisitQuestPlace();
    /// Takes the fort of the building that the quest asks to be destroyed.
    std::optional<std::string> Besiege();
    /// Answers what a mine or a forge offers, as far as the quest asks for it.
    std::optional<std::string> AnswerStructure();
    static Engine::Ref<Questlines::Core::QuestHandle> ActiveQuest();
    /// Leaves alone for a while an enemy that is still afloat after a long fight: one that runs, mends or hides.
    void KeepScore(const Corvane::Units::Enemies::EnemyController& target);
    bool IsShunned(const Corvane::Units::Enemies::EnemyController& enemy) const;
    /// The same for one that comes for us: only the reach of a fort's own guns keeps us off it.
    bool IsShunnedAtClose(const Corvane::Units::Enemies::EnemyController& enemy) const;
    /// Whether an armed enemy that we can beat comes for us, within its reach.
    bool IsBeset() const;
    /// Whether a rammer that we can beat comes for us, near by.
    bool IsRammed() const;
    /// Where a ship under a fort's guns is waited for: straight out from the fort, beyond their reach. None when no
    /// fort's guns reach that place.
    std::optional<Engine::Vector3> OutsideFortGuns(const Engine::Vector3& position) const;
    /// Whether it lies where a standing fort's guns would join in, unless a fort is being taken.
    bool IsUnderFortGuns(const Corvane::Units::Enemies::EnemyController& enemy) const;

    bool IsQuestInPort() const;
    /// Whether a quest in port that could not be paid for at the last visit is to be tried again: the hold's coins
    /// are banked there, and the purse has grown at sea.
    bool IsWorthRetrying(const Questlines::Core::QuestHandle& quest) const;

    Driver* _driver;
    const Quartermaster* _quartermaster;
    const Armourer* _armourer;
    Helm _helm;
    Siege _siege;
    BossFight _bossFight;
    GatePilot _gatePilot;
    bool _isLeavingBerth = false;
    bool _isRunningForHome = false;  ///< Until it is in port.
    bool _isUnderWayForBoss = false; ///< Set out for the boss ready for him, until it turns for home.
    bool _isBossTryLost = false;     ///< Sunk on a try at the boss, until a gun is levelled for the next.
    bool _isAtJetty = false;         ///< Come to be taken in: it stays until it is.
    std::string _homeFor;            ///< What the ship last made for home for, as the log tells it.
    std::optional<int> _purseAtSea;  ///< Coins in the wallet as the ship set out.
    bool _isOutgunned = false;
    double _inPortAt = 0.0; ///< Last.
    Engine::Ref<Corvane::Units::Enemies::EnemyController> _target;
    bool _isSailingToFight = false; ///< At the last look: the target was what it sailed for.
    double _engagedAt = 0.0;
    double _chaseSeconds = 0.0; ///< Before the one engaged then is left alone.
    float _targetHull = 0.0f;   ///< At the last look.
    std::map<const Corvane::Units::Enemies::EnemyController*, double> _shunnedUntil;
    std::vector<std::pair<Engine::Vector3, float>> _fortCircles; ///< Round the forts' reach, as last chosen among.
    std::vector<std::pair<Engine::Vector3, float>> _fortReach;   ///< And their guns' own reach.
    std::optional<Engine::Vector3> _ambush; ///< Where a ship that the quest asks for is waited for, as last chosen.
    std::map<const Corvane::Pickups::PickupObject*, double> _lootSeenAt; ///< First sought.
    Engine::Ref<Engine::Transform> _visiting;
    FortDetour _placeDetour;          ///< On the way to it, or to the mine.
    FortDetour _homeDetour;           ///< On the way home to port.
    bool _isLyingAtPlace = false;     ///< At the last act: the helm let go at the quest's place, or at a mine.
    std::optional<int> _forgeTriedAt; ///< The quest's progress at the last try on this visit.
    double _forgeTriedTime = 0.0;     ///< And when it was.
    int _oreAboard = 0;
    double _oreCameAt = 0.0; ///< When the ore in the hold last grew.
    Engine::Vector3 _lastPosition;
    double _lastMovedAt = 0.0;
    double _turningAboutUntil = 0.0;
    Engine::Vector3 _turnAboutTowards;
    int _turnAbouts = 0;
};

} // namespace Drive::Autoplay
