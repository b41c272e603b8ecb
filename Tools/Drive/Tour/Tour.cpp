#include "Tools/Drive/Tour/Tour.h"

#include "Content/Tutorial/TutorialCatalogue.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Platform/Cloud/CloudStore.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Components/Health/HealthComponent.h"
#include "Scripts/Crew/BoardingController.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Whirlpool/Whirlpool.h"
#include "Scripts/Game/Whirlpool/WhirlpoolZone.h"
#include "Scripts/Inventory/PortInventory.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Port/ShipGranter.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDockZone.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Structures/BlackMarket.h"
#include "Scripts/Structures/BlueprintExchangeCamp.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Structures/RewardCamps/CampSpawnPoint.h"
#include "Scripts/Structures/RewardCamps/CannonDealerCamp.h"
#include "Scripts/Structures/RewardCamps/DamageBoostDealerCamp.h"
#include "Scripts/Structures/Smithing/Forge.h"
#include "Scripts/Structures/Smithing/Mine.h"
#include "Scripts/Structures/TavernCamp.h"
#include "Scripts/UI/Dialogs/AuthPromptDialog.h"
#include "Scripts/UI/Dialogs/BoardingLootDialog.h"
#include "Scripts/UI/Dialogs/DeleteProgressPopup.h"
#include "Scripts/UI/Dialogs/LootReward.h"
#include "Scripts/UI/Dialogs/RateUsPopup.h"
#include "Scripts/UI/Dialogs/TutorialPopup.h"
#include "Scripts/UI/Dialogs/WeaponPreviewDialog.h"
#include "Scripts/UI/WeaponEvolution/WeaponEvolutionItem.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/Units/Enemies/Buildings/BuildingEnemyController.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Enemies/EnemyShipUnitEntity.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Scripts/Zones/BaseZoneSpawner.h"
#include "Tools/Drive/Autoplay/FirstVoyage.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Script.h"
#include "Tools/Drive/Widgets.h"

#include <array>
#include <fstream>
#include <functional>
#include <set>

namespace Drive {

using namespace Engine;
using namespace Corvane;

namespace {

constexpr double CameraSettles = 1.5;      ///< Seconds for the following camera to catch up with a moved ship.
constexpr double FocusSettles = 1.8;       ///< For the camera to fly to a place, and before it flies back.
constexpr float StructureStandOff = 40.0f; ///< From the coast behind its ring: outside the ring.
constexpr float ShipStandOff = 22.0f;
constexpr float GateStandOff = 34.0f;     ///< Its berth lies before it.
constexpr float FortStandOff = 65.0f;     ///< Clear of its towers and walls.
constexpr float GateClearance = 140.0f;   ///< About its berth, where no foe may sail for the gate's picture.
constexpr float FortReach = 60.0f;        ///< From one part of a fort to the furthest other.
constexpr float FortPassing = 46.0f;      ///< South of its middle, where the ship sails past it.
constexpr float PassingRun = 30.0f;       ///< Metres of open water that the ship sails past a place.
constexpr double PassingTime = 2.5;       ///< Seconds under way before the picture, for the view to follow her.
constexpr float CameraForeground = 30.0f; ///< South of the ship, what the idle view has below it.
constexpr float WhirlpoolAcross = 24.0f;  ///< Most to the side of the ship, so that the whole whirlpool is in view.
constexpr float SquatScreen = 0.7f;       ///< Width over height.

class Tour {
public:
    Tour(Driver& driver, std::filesystem::path folder) : _driver(driver), _root(std::move(folder)) {}

    int Take() {
        Part("the lessons", [this] { Lessons(); });
        Part("port 1", [this] { Port(1); });
        for (int sea = 1; sea <= 3; ++sea) {
            Part(fmt::format("sea {}", sea), [this, sea] { Sea(sea); });
            if (sea > 1) {
                // Dressed for the sea that it serves.
                Part(fmt::format("port {}", sea), [this, sea] { Port(sea); });
            }
        }
        Part("the gallery", [this] { Gallery(); });
        Part("the start", [this] { OldVersion(); });
        return _count;
    }

private:
    // ---- Where it goes

    /// What fails is noted, and the tour goes on with the next part.
    void Part(const std::string& name, const std::function<void()>& part) {
        try {
            part();
        } catch (const std::exception& error) {
            _unseen.push_back(fmt::format("{} stopped: {}", name, error.what()));
        }
    }

    void Lessons() {
        Chapter("lessons");
        Run("load Tutorial\nuntil hidden LoadingCurtain\nwait 2");
        FirstVoyage();
        CloseAll();
        BoardingLesson();
    }

    /// As a player comes to it: in the ship bought after the first, through the go button that the shipyard relabels
    /// for it while she is on show. The first ship is on show again afterwards, and the lesson counts as done.
    void BoardingLesson() {
        constexpr std::string_view Label = "Try Boarding!";
        Run("load Port\nuntil scene Port\nuntil hidden LoadingCurtain\nwait 1");
        auto& ships = _driver.Resolve<Saves::ShipsSave>();
        auto& lessons = _driver.Resolve<Saves::TutorialSave>();
        const auto& fleet = _driver.Resolve<Game::GameSettings>().availableShips;
        const std::string first = ships.GetSelectedShipData()->guid;
        const auto guns = ships.GetSelectedShipData()->equipment;
        if (!ships.TryGetShipByID(fleet.at(1)->id)) {
            Port::ShipGranter(ships).GrantShip(*fleet.at(1), fleet.front()); // She takes over the first one's guns.
        }
        ships.Select(ships.TryGetShipByID(fleet.at(1)->id)->guid);
        lessons.ClearCompleted(Saves::TutorialType::Boarding);
        Run("load Port\nuntil scene Port\nuntil hidden LoadingCurtain\nwait 1");
        const auto go = Widgets::Named("Go/Label");
        if (go.empty() || go.back().text != Label) {
            _unseen.push_back(fmt::format("the go button did not offer the boarding lesson: \"{}\"",
                                          go.empty() ? "" : go.back().text));
        }
        Run("tap Go\nuntil scene BoardingTutorial\nuntil hidden LoadingCurtain\nwait 2");
        Shot("boarding-lesson");
        Run("tap TutorialContinue\nwait 3");
        Shot("boarding-lesson-merchant");
        Run("stick 0 1\nwait 4");
        Shot("boarding-lesson-under-way");
        Run("release");
        // Left before its end, the lesson puts back every save as it was when it began.
        Run("load Port\nuntil scene Port\nuntil hidden LoadingCurtain\nwait 1");
        // Leaving has put back the records' entries, so they are looked up again.
        for (const auto& ship : ships.OwnedShips()) {
            ship->equipment = ship->guid == first ? guns : Saves::EntryList<Saves::ShipSaveData::EquipmentData>{};
        }
        ships.Select(first); // Which saves them.
        lessons.SetCompleted(Saves::TutorialType::Boarding);
    }

    /// Sails the lesson as a new player would, and pictures each stage as it opens, with what it is about in view:
    /// the buoys, the hulk, the merchant's loot and the jetty. A stage of a fight is pictured again when it is near.
    void FirstVoyage() {
        constexpr double Longest = 600.0;
        constexpr float Near = 26.0f;
        Autoplay::FirstVoyage voyage(_driver);
        const int stages = static_cast<int>(PerRun<Content::TutorialCatalogue>().firstVoyage.stages.size());
        int pictured = -1;
        int pictureNear = -1;
        for (double sailed = 0.0; sailed < Longest && SceneManager::ActiveSceneName() == "Tutorial"; sailed += 0.25) {
            const int stage = Autoplay::FirstVoyage::CurrentStage();
            if (stage > pictured && stage < stages && Widgets::IsVisible("TutorialPopup")) {
                Run("wait 1.4"); // Its button pops in after a second.
                Shot(fmt::format("first-voyage-stage-{}", stage + 1));
                pictured = stage;
                if (stage + 1 == stages) {
                    break;
                }
            }
            const auto goal = Autoplay::FirstVoyage::Goal();
            const auto player = FindInScene<Units::Player::PlayerController>();
            if (stage == pictured && stage > pictureNear && goal && player && !Widgets::IsVisible("TutorialPopup") &&
                goal->GetComponent<Units::ShipUnitEntity>() &&
                Vector3::Distance(goal->GetTransform().Position(), player->GetTransform().Position()) < Near) {
                Shot(fmt::format("first-voyage-stage-{}-near", stage + 1));
                pictureNear = stage;
            }
            voyage.Sail();
        }
        if (pictured + 1 < stages) {
            _unseen.push_back(fmt::format("the first voyage: stage {} of {} was not reached", pictured + 2, stages));
        }
        _driver.Touch().Release();
    }

    void Port(int sea) {
        Chapter(fmt::format("port-{}", sea));
        Run("load Port\nuntil scene Port\nuntil hidden LoadingCurtain\nwait 1");
        CloseAll();
        Give();
        Shot("port");
        if (sea != 1) {
            return; // The screens are the same in every port; only its dressing follows the sea.
        }
        const auto& settings = _driver.Resolve<Game::GameSettings>();
        auto& inventory = _driver.Resolve<Inventory::PortInventory>();
        const auto& mid = *settings.GetWeaponByID("Mid_0");
        inventory.AddItem(mid);
        _driver.Resolve<Saves::WeaponsSave>().OwnedWeapons().back()->level = mid.UpgradeConfig().MaxLevel();
        inventory.AddItem(*settings.GetWeaponByID("Fire_4"));
        Run("wait 0.5");
        Shot("port-armed");

        Taps("settings", "tap Settings");
        Taps("settings-language", "tap Language");
        Run("tap LanguagePopup/Close\nwait 0.5");
        Opens<UI::Dialogs::DeleteProgressPopup>("settings-delete-progress");
        CloseAll();
        Opens<UI::Dialogs::RateUsPopup>("review");
        CloseAll();
        Opens<UI::Dialogs::AuthPromptDialog>("sign-in");
        CloseAll();
        _driver.Resolve<Ads::AdService>().RemoveCooldown(Ads::RewardType::Gems);
        _driver.Resolve<Ads::AdService>().TryShowRV(Ads::RewardType::Gems, nullptr);
        Run("until visible HouseAd\nwait 0.5");
        Shot("ad");
        Run("until tappable CloseAd\ntap CloseAd\nwait 1");
        CloseAll();

        Taps("shipwright", "tap Upgrades");
        Taps("shipwright-ship", "tap ShipUpgrade#1");
        CloseAll();
        Taps("shop", "tap Shop");
        Taps("shop-pack", "tap Pack1");
        CloseAll();
        Taps("armory", "tap Armory\nwait 0.5\ntap FireTab\nwait 0.7\ntap Fire_1");
        Taps("armory-buy", "tap BuyWeapon");
        CloseAll();
        _driver.Resolve<Economy::CurrencyModel>().Set(Economy::CurrencyType::Coins, 10);
        Taps("armory-short-of-coins",
             "tap Armory\nwait 0.5\ntap FireTab\nwait 0.7\ntap Fire_1\nwait 0.5\ntap BuyWeapon");
        CloseAll();
        Give();
        Taps("cannon-in-dock", "tap Dock_0");
        Taps("cannon-evolution", "tap OpenEvolution");
        Part("a choice of evolution", [this] { ChooseEvolution(); });
        CloseAll();
        for (const char* weapon : {"Mid_0", "Fire_4", "Multi_5"}) {
            if (const auto* model = settings.GetWeaponByID(weapon)) {
                auto& preview = *_driver.Resolve<UISystem::Dialogs::DialogsManager>().GetDialog<WeaponPreviewDialog>();
                preview.SetItem(model);
                preview.StartShowCannon();
                preview.ShowDialog();
                Run("wait 1");
                Shot(fmt::format("cannon-card-{}", weapon));
                CloseAll();
            }
        }
        PortLesson(Saves::TutorialType::Equipment, "lesson-equipment");
        PortLesson(Saves::TutorialType::Upgrade, "lesson-upgrade");
        NoteUnseen();
    }

    /// Touches the topmost cannon of the evolution tree: one that the player's could become.
    void ChooseEvolution() {
        Ref<UI::WeaponEvolution::WeaponEvolutionItem> top;
        const auto height = [](const auto& item) { return RectTransform::Of(*item->button).ScreenRect().Center().y; };
        for (const auto& item : FindAllInScene<UI::WeaponEvolution::WeaponEvolutionItem>()) {
            if (item->Model() != nullptr && item->button && (!top || height(item) > height(top))) {
                top = item;
            }
        }
        if (!top) {
            throw std::runtime_error("the evolution tree shows no cannon");
        }
        _driver.Touch().Tap(RectTransform::Of(*top->button).ScreenRect().Center());
        Run("wait 0.6");
        Shot("cannon-evolution-choice");
    }

    /// The port as it is when the lesson is still to be taken: the lessons start by themselves on arrival.
    void PortLesson(Saves::TutorialType lesson, const std::string& name) {
        auto& lessons = _driver.Resolve<Saves::TutorialSave>();
        lessons.ClearCompleted(lesson);
        Run("load Port\nuntil scene Port\nuntil hidden LoadingCurtain\nwait 4");
        Shot(name);
        lessons.SetCompleted(lesson);
        Run("load Port\nuntil scene Port\nuntil hidden LoadingCurtain\nwait 1");
    }

    void Sea(int sea) {
        const std::string map = fmt::format("Map_{}", sea);
        Chapter(fmt::format("sea-{}", sea));
        if (sea == 1) {
            Run("tap Go");
        } else {
            if (FindInScene<Units::Player::PlayerController>()) {
                StandOff(); // Out of any whirlpool's hold, which would keep the ship from the gate.
            }
            RunCommand(_driver, "cross-gate");
        }
        Run(fmt::format("until scene {}\nuntil hidden LoadingCurtain\nwait 2", map));
        CloseAll();
        Shot("set-out");
        Run("stick 0 0\nwait 0.1\nrelease\nwait 1");
        Shot("set-out-hud");
        Protect();
        _driver.Resolve<Game::GameSettings>().isEnterPortOldMethod = false;

        // Before the zones' ships have come out to meet the player: an offer waits until the ship is out of a fight.
        DockAtGate();
        _isGateSeen = false;
        SeeGateIfClear(false);
        if (sea == 1) {
            SeaDialogs();
            LoseTheShip();
            CloseAll();
            Run(fmt::format("tap Go\nuntil scene {}\nuntil hidden LoadingCurtain\nwait 2", map));
            Protect();
        }
        Structures();
        SeeGateIfClear(true);
        Zones();
        // Off the home jetty, where the view drifts down to the ship once the stick has been left alone.
        SeeOutBoarding("idle");
        StandOff();
        Run("wait 14");
        Shot("idle");
        SeeOutBoarding("combat");
        Combat();
        for (const auto& zone : FindAllInScene<Game::Whirlpool::WhirlpoolZone>()) {
            SeeOutBoarding("whirlpool-" + zone->GetGameObject().Name());
            AwaitWhirlpool(*zone);
        }
        NoteUnseen();
    }

    void Structures() {
        VisitSome<Structures::Jetty>("jetty", 2);
        VisitSome<Structures::BlackMarket>("black-market", 2);
        VisitSome<Structures::Smithing::Forge>("forge", 2);
        VisitSome<Structures::TavernCamp>("tavern", 2);
        VisitSome<Structures::Smithing::Mine>("mine", 3);
        VisitSome<Structures::BlueprintExchangeCamp>("camp-blueprints", 1);
        VisitSome<Structures::RewardCamps::CannonDealerCamp>("camp-cannon-dealer", 1);
        VisitSome<Structures::RewardCamps::DamageBoostDealerCamp>("camp-damage-dealer", 1);
        VisitSome<Structures::RewardCamps::CampSpawnPoint>("camp-point", 1);
        std::set<std::string> forts;
        const auto parts = FindAllInScene<Units::Enemies::Buildings::BuildingEnemyController>();
        for (const auto& fort : parts) {
            // A fort's towers and gate each answer; one picture of each fort is enough.
            const Vector3 at = fort->GetTransform().Position();
            const std::string key = fmt::format("{:.0f},{:.0f}", std::round(at.x / 80.0f), std::round(at.z / 80.0f));
            if (forts.insert(key).second) {
                Vector3 middle = Vector3::Zero;
                int count = 0;
                for (const auto& part : parts) {
                    if (Vector3::Distance(part->GetTransform().Position(), at) < FortReach) {
                        middle += part->GetTransform().Position();
                        ++count;
                    }
                }
                SailPast(middle / static_cast<float>(count), "fort", FortPassing);
            }
        }
    }

    /// The gate, from its berth, once no foe sails near it: one would come up and grapple ours there, and fill the
    /// picture with a boarding. At the last chance, once the structures have been seen, whatever sails there.
    void SeeGateIfClear(bool isLastChance) {
        const auto gate = FindInScene<Questlines::Corvane::MapTransition::MapTransitionDockZone>();
        if (_isGateSeen || !gate) {
            return;
        }
        const Vector3 berth = gate->GetTransform().Position();
        const bool isClear =
            std::ranges::none_of(FindAllInScene<Units::Enemies::EnemyController>(), [&](const auto& ship) {
                return ship->unitEntity && !ship->unitEntity->IsDead() &&
                       Vector3::Distance(ship->GetTransform().Position(), berth) < GateClearance;
            });
        if (isClear || isLastChance) {
            SeeOutBoarding("gate");
            LookAt(berth, "gate", GateStandOff);
            _isGateSeen = true;
        }
    }

    template <class T>
    void VisitSome(const std::string& name, size_t most) {
        const auto all = FindAllInScene<T>();
        for (size_t index = 0; index < all.size() && index < most; ++index) {
            LookAt(all[index]->GetTransform().Position(), name);
        }
    }

    /// From open water near it. A structure's ring lies off the coast that it stands on: the ship lies off the ring on
    /// the seaward side, so that the camera has both. Elsewhere it prefers the south, which puts the target above the
    /// ship.
    void LookAt(Vector3 target, const std::string& name, float standOff = StructureStandOff) {
        const auto grid = FindInScene<Navigation::Grid::NavigationGrid>();
        const auto isWater = [&](Vector3 point) { return !grid || grid->IsWalkable(grid->WorldToGrid(point)); };
        const auto along = [](float bearing) { return Quaternion::Euler(0, bearing, 0) * Vector3::Forward; };
        Vector3 landward = Vector3::Zero;
        for (float bearing = 0.0f; bearing < 360.0f; bearing += 30.0f) {
            for (const float reach : {25.0f, 40.0f}) {
                landward += isWater(target + along(bearing) * reach) ? Vector3::Zero : along(bearing);
            }
        }
        float first = 180.0f;
        if (landward.SqrMagnitude() > 0.01f) {
            landward = landward.Normalized();
            target += landward * 12.0f;
            first = std::atan2(-landward.x, -landward.z) * Math::Rad2Deg;
        }
        Vector3 from = target + along(first) * standOff;
        // On a squat screen the stick's ring takes much of the lower half, so there the ship stands off to one side.
        const bool isSquat = static_cast<float>(Screen::Width()) >= SquatScreen * static_cast<float>(Screen::Height());
        const auto turns = isSquat ? std::array{60.0f, -60.0f, 30.0f, -30.0f, 0.0f, 90.0f, -90.0f}
                                   : std::array{0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f};
        [&] {
            for (const float reach : {standOff, standOff * 1.6f}) {
                for (const float turn : turns) {
                    if (isWater(target + along(first + turn) * reach)) {
                        from = target + along(first + turn) * reach;
                        return;
                    }
                }
            }
        }();
        CloseAll();
        Player().Teleport(from.Horizontal(), Quaternion::LookRotation((target - from).Horizontal()));
        _driver.Wait(CameraSettles);
        const auto camera = FindInScene<CameraSystem::CameraController>();
        if (!camera) {
            Shot(name);
            return;
        }
        // The game's own shot of a place that a quest points at: higher, and centred on it.
        GameObject& mark = GameObject::Create("TourMark");
        mark.GetTransform().SetPosition(target);
        camera->FocusOn(&mark.GetTransform());
        _driver.Wait(FocusSettles);
        Shot(name);
        camera->ReturnToDefault();
        mark.Destroy();
        _driver.Wait(CameraSettles);
    }

    /// As a player comes upon it: under way across the view below it, with a thumb on the stick, and the camera
    /// following the ship as it always does. A fort, seen so, shows its guns turned on her. Where no open water runs
    /// past it, the game's own shot of the place.
    void SailPast(Vector3 target, const std::string& name, float standOff) {
        const auto grid = FindInScene<Navigation::Grid::NavigationGrid>();
        const auto isWater = [&](Vector3 point) { return !grid || grid->IsWalkable(grid->WorldToGrid(point)); };
        const auto along = [](float bearing) { return Quaternion::Euler(0, bearing, 0) * Vector3::Forward; };
        const auto isOpenCourse = [&](Vector3 from, Vector3 heading) {
            for (float ahead = 0.0f; ahead <= PassingRun; ahead += 6.0f) {
                if (!isWater(from + heading * ahead)) {
                    return false;
                }
            }
            return true;
        };
        for (const float reach : {standOff, standOff * 1.25f, standOff * 0.8f}) {
            for (const float turn : {0.0f, 20.0f, -20.0f, 40.0f, -40.0f}) {
                const Vector3 from = target + along(180.0f + turn) * reach;
                for (const Vector3 heading : {Vector3::Right, Vector3::Left}) {
                    // Starting short of the place, so that she is abreast of it when the picture is taken.
                    const Vector3 start = from - heading * (PassingRun * 0.5f);
                    if (isOpenCourse(start, heading)) {
                        CloseAll();
                        Player().Teleport(start.Horizontal(), Quaternion::LookRotation(heading));
                        _driver.Touch().Stick(Vector2{heading.x, heading.z});
                        _driver.Wait(PassingTime);
                        SitOutAd();
                        Shot(name);
                        _driver.Touch().Release();
                        _driver.Wait(CameraSettles);
                        return;
                    }
                }
            }
        }
        LookAt(target, name, FortStandOff);
    }

    /// Open water at about that distance from the target, to the south if it can be: a ship put on land would sit in
    /// the island with the camera looking at rock. Better still, the water behind it is open too, where the camera
    /// looks from when the view idles, so that no hill fills the foreground. No further to the target's side than the
    /// most given, which keeps the target well inside the view that follows the ship.
    Vector3 OpenWaterOff(Vector3 target, float standOff, float mostAcross = Math::Infinity) const {
        const auto grid = FindInScene<Navigation::Grid::NavigationGrid>();
        const auto along = [](float bearing) { return Quaternion::Euler(0, bearing, 0) * Vector3::Forward; };
        const auto isWater = [&](Vector3 point) { return !grid || grid->IsWalkable(grid->WorldToGrid(point)); };
        const auto isOpen = [&](Vector3 point, bool withForeground) {
            for (float bearing = 0.0f; bearing < 360.0f; bearing += 45.0f) {
                if (!isWater(point + along(bearing) * 10.0f)) {
                    return false;
                }
            }
            return isWater(point) && (!withForeground || isWater(point + Vector3::Back * CameraForeground));
        };
        for (const bool withForeground : {true, false}) {
            for (const float reach : {standOff, standOff * 1.5f, standOff * 2.0f}) {
                for (const float turn : {0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f}) {
                    const Vector3 from = target + along(180.0f + turn) * reach;
                    if (isOpen(from, withForeground) && std::abs(from.x - target.x) <= mostAcross) {
                        return from;
                    }
                }
            }
        }
        return target + along(180.0f) * standOff;
    }

    void AwaitWhirlpool(const Game::Whirlpool::WhirlpoolZone& zone) {
        if (zone.spawnPoints.empty()) {
            return;
        }
        const auto isAtPoint = [&](const Ref<Game::Whirlpool::Whirlpool>& pool) {
            return std::ranges::any_of(zone.spawnPoints, [&](const Ref<Transform>& point) {
                return Vector3::Distance(pool->GetTransform().Position(), point->Position()) < 1.0f;
            });
        };
        // One that opened while the tour was elsewhere may be about to close: wait for the next. Pools come back
        // from their pool, so one that has closed is fresh again.
        std::vector<Ref<Game::Whirlpool::Whirlpool>> stale;
        const auto opened = [&] {
            std::erase_if(stale,
                          [](const auto& pool) { return !pool || !pool->GetGameObject().IsActiveInHierarchy(); });
            const auto pools = FindAllInScene<Game::Whirlpool::Whirlpool>();
            const auto found = std::ranges::find_if(pools, [&](const Ref<Game::Whirlpool::Whirlpool>& pool) {
                return isAtPoint(pool) && std::ranges::find(stale, pool) == stale.end();
            });
            return found != pools.end() ? *found : nullptr;
        };
        for (Ref<Game::Whirlpool::Whirlpool> pool = opened(); pool; pool = opened()) {
            stale.push_back(pool);
        }
        Look(zone.spawnPoints.front()->Position() + Vector3{0, 0, -80}, "", false);
        if (!_driver.RunUntil([&] { return opened() != nullptr; }, 120.0)) {
            _unseen.push_back(fmt::format("{}: no whirlpool opened", zone.GetGameObject().Name()));
            return;
        }
        const Ref<Game::Whirlpool::Whirlpool> pool = opened();
        Look(OpenWaterOff(pool->GetTransform().Position(), ShipStandOff * 1.6f, WhirlpoolAcross),
             "whirlpool-" + zone.GetGameObject().Name());
        // It holds the ship until it closes. A ship that the pool has thrown against ours may be boarded meanwhile,
        // and its spoils pause the sea until they are taken, as a player would take them.
        const auto closed = [&] { return !pool || !pool->GetGameObject().IsActiveInHierarchy(); };
        const auto closedOrPaused = [&] { return closed() || !OpenDialogs().empty(); };
        for (int pause = 0; pause < 3 && _driver.RunUntil(closedOrPaused, 120.0) && !closed(); ++pause) {
            CloseAll();
        }
        if (!closed()) {
            // Still tied to it, the ship could not be moved on to the next place.
            _unseen.push_back(fmt::format("{}: the whirlpool did not close by itself", zone.GetGameObject().Name()));
            pool->Close();
            if (!_driver.RunUntil(closed, 10.0)) {
                _unseen.push_back(
                    fmt::format("{}: the whirlpool did not close when told", zone.GetGameObject().Name()));
            }
        }
    }

    /// Each zone's ships, on their own water.
    void Zones() {
        for (const auto& zone : FindAllInScene<Zones::BaseZoneSpawner>()) {
            const std::string name = "zone-" + zone->GetGameObject().Name();
            Look(zone->GetTransform().Position(), "", false);
            Run("wait 2");
            const auto ship = NearestOf(*zone);
            if (!ship) {
                _unseen.push_back(name + ": no ship");
                continue;
            }
            const Vector3 at = ship->GetTransform().Position();
            Look(OpenWaterOff(at, ShipStandOff), name);
        }
    }

    /// A broadside at the nearest enemy: the flash, the smoke, the balls in flight and their splashes.
    void Combat() {
        const auto zones = FindAllInScene<Zones::BaseZoneSpawner>();
        if (zones.empty()) {
            return;
        }
        const auto ship = NearestOf(*zones.front());
        if (!ship) {
            return;
        }
        // Abeam of it on open water, bow to the north if it can be, so that the broadside bears on the enemy.
        const Vector3 enemy = ship->GetTransform().Position();
        const Vector3 from = OpenWaterOff(enemy + Vector3{14, 0, 0}, 14.0f);
        const Vector3 toEnemy = (enemy - from).Horizontal();
        Player().Teleport(from.Horizontal(), Quaternion::LookRotation(Vector3{-toEnemy.z, 0, toEnemy.x}));
        Run("stick 0 0.3\nwait 0.3\nrelease\nwait 0.3");
        Shot("combat-broadside");
        Run("wait 0.5");
        Shot("combat-balls");
        Run("wait 1");
        Shot("combat-splashes");
        Run("stick 0 0.6\nwait 1\nrelease\nwait 2");
        Shot("combat-after");
    }

    void SeaDialogs() {
        Run("wait 1");
        CloseAll();
        Reach<Structures::BlueprintExchangeCamp>("BlueprintDialog", "dialog-blueprints");
        Reach<Structures::RewardCamps::CannonDealerCamp>("DealerDialog", "dialog-cannon-dealer");
        Reach<Structures::RewardCamps::DamageBoostDealerCamp>("DealerDialog", "dialog-damage-dealer");
        Reach<Structures::TavernCamp>("TavernDialog", "dialog-tavern");
        Reach<Structures::Smithing::Forge>("ForgeUpgradesShopDialog", "dialog-forge");
        Reach<Structures::Smithing::Mine>("MinePopup", "dialog-mine");
        StandOff();
        Run("stick 0 0\nwait 0.1\nrelease\nwait 0.5\ntap Pause\nwait 0.5");
        Shot("pause");
        CloseAll();
        Spoils();
    }

    void Spoils() {
        using namespace UI::Dialogs;
        const auto line = [](Economy::CurrencyType currency, int amount, bool isBoardingLoot) {
            return std::make_shared<LootReward>(LootReward{
                LootType::Currency, currency, Sprite(fmt::format("Currency/{}", currency)), amount, isBoardingLoot});
        };
        auto& dialog = *_driver.Resolve<UISystem::Dialogs::DialogsManager>().OpenDialog<BoardingLootDialog>();
        dialog.Setup({line(Economy::CurrencyType::Coins, 1250, true), line(Economy::CurrencyType::Ore, 40, false),
                      line(Economy::CurrencyType::Gems, 12, true)},
                     {});
        Run("wait 0.6");
        Shot("dialog-spoils");
        CloseAll();
    }

    void DockAtGate() {
        const auto zone = FindInScene<Questlines::Corvane::MapTransition::MapTransitionDockZone>();
        if (!zone) {
            return;
        }
        const Transform& berth = zone->GetTransform();
        Player().Teleport(berth.TransformPoint({0, 0, 40}).Horizontal(), Quaternion::Identity);
        Run("wait 1.1");
        for (int turn = 0;
             turn < 200 && Vector3::Distance(Player().GetTransform().Position(), berth.Position()) > 10.0f; ++turn) {
            const Vector3 course = (berth.Position() - Player().GetTransform().Position()).Horizontal().Normalized();
            Run(fmt::format("stick {} {}\nwait 0.2", course.x, course.z));
        }
        Run("release");
        if (_driver.RunUntil([] { return Widgets::TapPoint("MapTransitionDialog/Close").has_value(); }, 10.0)) {
            Run("wait 0.6");
            Shot("dialog-gate");
        } else {
            _unseen.push_back("the gate's dialog did not open");
        }
        CloseAll();
    }

    void LoseTheShip() {
        StandOff();
        _driver.Resolve<Ads::AdService>().RemoveCooldown(Ads::RewardType::Revive);
        Player().unitEntity->healthComponent->SetInvulnerable(false);
        Player().unitEntity->crewComponent->SetInvulnerable(false);
        Player().unitEntity->healthComponent->ChangeHealth(-1e6f);
        Player().unitEntity->Death();
        Run("wait 1.5");
        Shot("sinking");
        const auto offered = [] { return Widgets::TapPoint("GiveUp").has_value(); };
        if (_driver.RunUntil([&] { return offered() || SceneManager::ActiveSceneName() == "Port"; }, 30.0) &&
            offered()) {
            Run("wait 0.5");
            Shot("dialog-lost-ship");
            Run("tap GiveUp");
        } else {
            _unseen.push_back("no second chance was offered for the lost ship");
        }
        Run("until scene Port 60\nuntil hidden LoadingCurtain\nwait 1");
        Shot("back-in-port");
    }

    void Gallery() {
        Chapter("gallery");
        CloseAll();
        for (const char* scene :
             {"Fleet", "ShipStates", "Arsenal", "TropicalSea", "MistySea", "VolcanicSea", "Gallery"}) {
            Run(fmt::format("load {}\nwait 2.5", scene));
            Shot(scene);
        }
        Run("tap OpenDialog\nwait 0.8");
        Shot("Gallery-dialog");
    }

    /// The start of a game, and of one that the cloud says is too old.
    void OldVersion() {
        Chapter("start");
        _driver.Restart();
        Run("wait 0.2");
        Shot("loading");
        const auto cloud = _driver.Services().Options().cloudFolder;
        std::ofstream(cloud / Platform::CloudStore::RemoteConfigFileName) << R"({"min_version": "99.0.0"})";
        _driver.Restart();
        Run("until visible VersionUpdatePopup\nwait 1");
        Shot("old-version");
        std::filesystem::remove(cloud / Platform::CloudStore::RemoteConfigFileName);
    }

    // ---- How it looks

    template <class T>
    void Reach(const std::string& dialog, const std::string& name) {
        // A camp stands for a while and then cools down before it stands again somewhere.
        constexpr double CampCycle = 300.0;
        if (!FindInScene<T>()) {
            static_cast<void>(_driver.RunUntil([] { return FindInScene<T>() != nullptr; }, CampCycle));
        }
        const auto structure = FindInScene<T>();
        if (!structure) {
            _unseen.push_back(fmt::format("{}: nothing stood to open it within {:.0f} s", dialog, CampCycle));
            return;
        }
        StandOff();
        Player().Teleport(structure->GetTransform().TransformPoint({0, 0, 13}).Horizontal(), Quaternion::Identity);
        Run("stick 0 0\nwait 0.05\nrelease");
        if (_driver.RunUntil([&] { return Widgets::IsVisible(dialog); }, 3.0)) {
            Run("wait 0.6");
            Shot(name);
        } else {
            _unseen.push_back(fmt::format("{} did not open", dialog));
        }
        CloseAll();
    }

    /// Quiet water off the home jetty, for long enough that the jetty will have the ship back.
    void StandOff() {
        const auto jetties = FindAllInScene<Structures::Jetty>();
        const auto home = std::ranges::find_if(jetties, [](const auto& jetty) { return jetty->loadSceneOnDock; });
        if (home != jetties.end()) {
            Look((*home)->GetTransform().TransformPoint({0, 0, 45}), "", false);
        }
    }

    /// From out in front of it.
    void Visit(const Component& structure, const std::string& name) {
        Look(structure.GetTransform().TransformPoint({0, 0, StructureStandOff}), name);
    }

    /// Moves the ship there, heading north, and lets the camera follow.
    void Look(Vector3 position, const std::string& name, bool takesPicture = true) {
        CloseAll();
        Player().Teleport(position.Horizontal(), Quaternion::Identity);
        WakeTheView();
        _driver.Wait(CameraSettles);
        if (takesPicture) {
            SitOutAd();
            if (!OpenDialogs().empty()) {
                CloseAll(); // The offer of a camp that a letting go of the stick has opened where she came to rest.
            }
            Shot(name);
        }
    }

    /// A touch of the stick, as a player's thumb would give: left alone for some seconds, the view drifts down to
    /// an idle shot of the ship and hides the controls, which is pictured once on its own.
    void WakeTheView() {
        if (!OpenDialogs().empty()) {
            CloseAll(); // Spoils of a boarding, say, that the move has brought about.
        }
        _driver.Touch().Stick(Vector2::Zero);
        _driver.Wait(0.1);
        _driver.Touch().Release();
    }

    template <class Dialog>
    Ref<Dialog> Opens(const std::string& name) {
        const Ref<Dialog> dialog = _driver.Resolve<UISystem::Dialogs::DialogsManager>().OpenDialog<Dialog>();
        Run("wait 0.6");
        if (!name.empty()) {
            Shot(name);
        }
        return dialog;
    }

    void Taps(const std::string& name, const std::string& script) {
        Run(script + "\nwait 0.6");
        Shot(name);
    }

    void Shot(const std::string& name) {
        _seenDialogs.merge(OpenDialogs());
        const std::filesystem::path file = _folder / fmt::format("{:02}-{}.png", ++_number, name);
        _driver.Capture().SavePng(file);
        ++_count;
    }

    void Chapter(const std::string& name) {
        _folder = _root / name;
        std::filesystem::create_directories(_folder);
        _number = 0;
    }

    void Run(const std::string& script) {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            RunCommand(_driver, line);
        }
    }

    /// Hides whatever dialog is open, and sits out an advertisement that the game has put up meanwhile.
    /// A ship that grappled ours while the tour was looking elsewhere holds it, and the camera with it, until one
    /// crew is beaten. Our protected crew cannot lose, and against a strong crew the tour's small ship would take
    /// many minutes to win: after a while the foe's crew is beaten outright, and the spoils taken as a player would.
    void SeeOutBoarding(const std::string& before) {
        const auto boarding = [] {
            const auto& player = Player();
            return player.boardingController && player.boardingController->IsBoarding();
        };
        const auto over = [&] { return !boarding() || !OpenDialogs().empty(); };
        if (boarding() && !_driver.RunUntil(over, 20.0)) {
            if (const auto foe = Player().boardingController->ActiveBoardingTarget()) {
                if (const auto crew = foe->GetCrewComponent()) {
                    crew->ChangeHealth(-crew->MaxHealth());
                }
            }
        }
        for (int round = 0; round < 3 && boarding(); ++round) {
            (void)_driver.RunUntil(over, 30.0);
            CloseAll();
        }
        if (boarding()) {
            _unseen.push_back(fmt::format("{}: a boarding did not end", before));
        }
    }

    void CloseAll() {
        SitOutAd();
        // The spoils of a boarding are taken as a player takes them: hidden untaken, they would hold the boarding
        // open, and the prize afloat on its ropes, for the rest of the sea. A dialog still coming in is waited for.
        const bool isLootUp = FindInScene<UI::Dialogs::BoardingLootDialog>() != nullptr;
        if (isLootUp && _driver.RunUntil([] { return Widgets::TapPoint("TakeLoot").has_value(); }, 5.0)) {
            Run("tap TakeLoot\nwait 1");
        }
        for (const auto& dialog : FindAllInScene<UISystem::Dialogs::BaseDialog>()) {
            dialog->HideDialog();
        }
        _driver.Wait(1.0);
    }

    /// The game puts one up now and then, also while the ship is waiting for the camera.
    void SitOutAd() {
        if (Widgets::IsVisible("HouseAd") &&
            _driver.RunUntil([] { return Widgets::TapPoint("CloseAd").has_value(); }, 40.0)) {
            Run("tap CloseAd\nwait 1");
        }
    }

    void Give() {
        auto& wallet = _driver.Resolve<Economy::CurrencyModel>();
        wallet.Set(Economy::CurrencyType::Coins, 12500);
        wallet.Set(Economy::CurrencyType::Gems, 480);
    }

    /// Hull and crew: boarders would take the ship as surely as shot would sink it.
    void Protect() {
        Player().unitEntity->healthComponent->SetInvulnerable(true);
        if (const auto crew = Player().unitEntity->crewComponent) {
            crew->SetInvulnerable(true);
        }
    }

    static Units::Player::PlayerController& Player() {
        const auto player = FindInScene<Units::Player::PlayerController>();
        if (!player) {
            throw std::runtime_error(fmt::format("there is no player in \"{}\"", SceneManager::ActiveSceneName()));
        }
        return *player;
    }

    /// The zone's own ship nearest its middle.
    static Ref<Units::Enemies::EnemyController> NearestOf(const Zones::BaseZoneSpawner& zone) {
        Ref<Units::Enemies::EnemyController> nearest;
        float best = zone.returnRadius * 2.0f;
        for (const auto& ship : FindAllInScene<Units::Enemies::EnemyController>()) {
            const bool isOurs = std::ranges::find(zone.enemyModels, ship->Model()) != zone.enemyModels.end();
            const float distance = Vector3::Distance(ship->GetTransform().Position(), zone.GetTransform().Position());
            if (isOurs && distance < best) {
                best = distance;
                nearest = ship;
            }
        }
        return nearest;
    }

    static std::set<std::string> OpenDialogs() {
        std::set<std::string> open;
        for (const auto& dialog : FindAllInScene<UISystem::Dialogs::BaseDialog>()) {
            open.insert(dialog->GetGameObject().Name());
        }
        return open;
    }

    /// The dialogs of this scene that no picture has shown yet.
    void NoteUnseen() {
        for (const auto& dialog : FindAllInScene<UISystem::Dialogs::BaseDialog>(Inactive::Include)) {
            const std::string name = dialog->GetGameObject().Name();
            if (!_seenDialogs.contains(name)) {
                _unseen.push_back(fmt::format("{} in {}", name, SceneManager::ActiveSceneName()));
                _seenDialogs.insert(name);
            }
        }
    }

public:
    const std::vector<std::string>& Unseen() const { return _unseen; }

private:
    Driver& _driver;
    std::filesystem::path _root;
    std::filesystem::path _folder;
    int _number = 0;
    int _count = 0;
    bool _isGateSeen = false; ///< On this sea.
    std::set<std::string> _seenDialogs;
    std::vector<std::string> _unseen;
};

} // namespace

int TakeTour(Driver& driver, const std::filesystem::path& folder) {
    Tour tour(driver, folder);
    const int count = tour.Take();
    std::ofstream notes(folder / "unseen.txt");
    for (const std::string& line : tour.Unseen()) {
        notes << line << '\n';
    }
    return count;
}

} // namespace Drive
