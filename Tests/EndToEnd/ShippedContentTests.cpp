/*
 * Loads the shipped data and scenes in the running game and lists what does not fit together, each
 * problem with the place where it is written. Problems are gathered in one list and asserted at
 * the end, so that one run shows as many as it can. The first fixture checks loaders, texts,
 * icons, sounds and quest targets. The second builds on it and follows the seas in order, adding
 * up what can be had until it knows which ships and weapons are within reach. Both have to load
 * the seas once for their gates before a questline can be placed on a sea.
 */
#include "Content/Audio/SoundCatalogue.h"
#include "Content/Economy/ExchangeCatalogue.h"
#include "Content/Economy/WalletCatalogue.h"
#include "Content/Effects/EffectCatalogue.h"
#include "Content/Enemies/UnitCatalogue.h"
#include "Content/Forts/BuildingCatalogue.h"
#include "Content/Game/GameCatalogue.h"
#include "Content/Hud/HudCatalogue.h"
#include "Content/Localization/LanguageCatalogue.h"
#include "Content/Loot/LootCatalogue.h"
#include "Content/Maps/CameraCatalogue.h"
#include "Content/Port/PortCatalogue.h"
#include "Content/Quests/QuestCatalogue.h"
#include "Content/Sea/SeaCatalogue.h"
#include "Content/Ships/ShipCatalogue.h"
#include "Content/Structures/CampCatalogue.h"
#include "Content/Structures/ForgeCatalogue.h"
#include "Content/Structures/MineCatalogue.h"
#include "Content/Tutorial/TutorialCatalogue.h"
#include "Content/Units/FactionCatalogue.h"
#include "Content/Units/StatusEffectCatalogue.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Scene/ComponentLookups.h"
#include "Engine/Scene/PerRun.h"
#include "Platform/Localization/TermStore.h"
#include "Scripts/Economy/Exchange/ResourceExchangeKey.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Whirlpool/WhirlpoolZone.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Questlines/Core/Conditions/PreviousQuestlineCompletedConditionSO.h"
#include "Scripts/Questlines/Core/QuestContext.h"
#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionGate.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestlineSO.h"
#include "Scripts/Questlines/Corvane/Quests/BoardShipsQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/CollectOreQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/DefeatBossQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/DestroyBuildingQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/KillEnemiesQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UnlockMineQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UpgradeMineQuestData.h"
#include "Scripts/Questlines/Corvane/Rewards/QuestRewards.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Structures/RewardCamps/CampSpawnPoint.h"
#include "Scripts/UI/Tip.h"
#include "Scripts/Units/Buildings/BuildingPart.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Data/BoardingRewards.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Scripts/Zones/BaseZoneSpawner.h"
#include "Tests/EndToEnd/GameTest.h"

#include <regex>
#include <set>

namespace Tests {

using namespace Engine;
using ::Corvane::Units::Data::AIUnitModel;
namespace Core = Questlines::Core;
namespace Quests = Questlines::Corvane::Quests;
namespace MapTarget = Questlines::Corvane::MapTarget;
using Questlines::Corvane::MapTransition::MapTransitionGate;
using Questlines::Corvane::MapTransition::MapTransitionQuestlineSO;

namespace {

/// Loads everything that the game ships through its own loaders and scenes, and checks what no single loader can: that
/// the texts, icons and sounds that the data names are there, and that every quest can be done on its own sea. Every
/// problem is listed with the file and the row or field where it is written.
class ShippedContentTest : public GameTest {
protected:
    // Grows throughout a test. LoadScene compares its size before and after to tell whether a
    // scene added to it.
    std::vector<std::string> problems;

    void Report(std::string_view where, std::string_view what) {
        problems.push_back(fmt::format("{}: {}", where, what));
    }

    /// Runs one loader, and reports what it refuses.
    template <class Load>
    void Try(std::string_view what, Load load) {
        // Turning the exception into a line of the list lets the checks after it go on. What is
        // not a std::exception passes through and ends the test.
        try {
            load();
        } catch (const std::exception& error) {
            Report(what, error.what());
        }
    }

    /// The {0}, {1}... of a text.
    static std::set<std::string> PlaceholdersOf(std::string_view text) {
        // Matches a single digit between braces, so {0} to {9} are found and {10} is not.
        static const std::regex placeholder(R"(\{\d\})");
        // The iterator walks over a std::string, and a view does not give one. The matches are
        // copied into the set before this string goes. As a set they count once each: "{0} of {1},
        // {0} left" has two.
        const std::string copy(text);
        return {std::sregex_token_iterator(copy.begin(), copy.end(), placeholder), {}};
    }

    /// A key that the data gives for a text, written in every language with the placeholders of English; and, where
    /// the data gives values for them, as many as it has.
    void NeedText(std::string_view where, std::string_view key, std::optional<size_t> arguments = std::nullopt) {
        const auto& terms = Resolve<Platform::TermStore>();
        if (key.empty()) {
            Report(where, "names no text");
            return;
        }
        // Both early returns keep one cause from being reported again for each language.
        if (!terms.HasTerm(key)) {
            Report(where, fmt::format("the text \"{}\" is in no table of Texts", key));
            return;
        }
        // English is the measure. The order of placeholders may differ between languages, since
        // sets are compared, but a lost or an added one is reported.
        const std::set<std::string> placeholders = PlaceholdersOf(terms.Translate(key, "English"));
        for (const std::string& language : terms.EnabledLanguages()) {
            const std::string_view text = terms.Translate(key, language);
            if (text.empty()) {
                Report(where, fmt::format("the text \"{}\" is not written in {}", key, language));
            } else if (PlaceholdersOf(text) != placeholders) {
                Report(where,
                       fmt::format("the text \"{}\" has other placeholders in {} than in English", key, language));
            }
        }
        // Two values for a text that has just {0} are reported as 2 against 1. A key without a
        // given count skips this check.
        if (arguments && *arguments != placeholders.size()) {
            Report(where,
                   fmt::format("gives {} values to \"{}\", which asks for {}", *arguments, key, placeholders.size()));
        }
    }

    void NeedIcon(std::string_view where, const Sprite& icon) {
        if (!icon) {
            Report(where, "has no icon");
        }
    }

    /// The file that holds a questline's quests.
    static std::string QuestTableOf(std::string_view questline) {
        for (const JsonReader& entry : JsonReader::Load("Data/Questlines.json").Items()) {
            if (entry.Get<std::string>("id") == questline) {
                // A questline that names no file of its own has its quests in the list of
                // questlines, so that file is the place to report. The same file stands in for an
                // id that is not listed.
                return entry.GetOr<std::string>("quests", "Data/Questlines.json");
            }
        }
        return "Data/Questlines.json";
    }

    static std::string QuestPlace(const Core::QuestlineSO& questline, const Core::QuestData& quest) {
        return fmt::format("{}, quest {}", QuestTableOf(questline.questlineId), quest.analyticsId);
    }

    // Each catalogue is loaded in a Try of its own, so that a refusal by one does not hide those
    // of the next. The text given with it names the data to look into, as the exception alone may
    // not.
    void CheckLoaders() {
        Try("Data/Languages.json, Texts", [] { PerRun<Content::LanguageCatalogue>(); });
        Try("Data/GameSettings.json, Data/Locations.json", [] { PerRun<Content::GameCatalogue>(); });
        Try("Tables/Ships.csv, Tables/Hulls.csv", [] { PerRun<Content::ShipCatalogue>(); });
        Try("Tables/Weapons.csv, Tables/WeaponEvolutions.csv", [] { PerRun<Content::WeaponCatalogue>(); });
        Try("Tables/Enemies.csv, Data/Behaviors.json", [] { PerRun<Content::UnitCatalogue>(); });
        Try("Tables/Buildings.csv", [] { PerRun<Content::BuildingCatalogue>(); });
        Try("Data/Mines.json", [] { PerRun<Content::MineCatalogue>(); });
        Try("Data/Forge.json", [] { PerRun<Content::ForgeCatalogue>(); });
        Try("Data/Loot.json", [] { PerRun<Content::LootCatalogue>(); });
        Try("Data/Exchange.json", [] { PerRun<Content::ExchangeCatalogue>(); });
        Try("Currencies", [] { PerRun<Content::WalletCatalogue>(); });
        Try("Data/StatusEffects.json", [] { PerRun<Content::StatusEffectCatalogue>(); });
        Try("Data/Factions.json", [] { PerRun<Content::FactionCatalogue>(); });
        Try("Data/Sounds.json", [] { PerRun<Content::SoundCatalogue>(); });
        Try("Data/Questlines.json", [] { PerRun<Content::QuestCatalogue>(); });
        Try("Data/FirstShip.json, Data/FirstVoyage.json", [] { PerRun<Content::TutorialCatalogue>(); });
        Try("Data/Port.json", [] { PerRun<Content::PortCatalogue>(); });
        Try("Data/SeaLooks.json", [] { PerRun<Content::SeaCatalogue>(); });
        Try("Data/Camera.json", [] { PerRun<Content::CameraCatalogue>(); });
        Try("Effects", [] { PerRun<Content::EffectCatalogue>(); });
        Try("Reward camps", [] { PerRun<Content::CampCatalogue>(); });
        Try("HUD", [] { PerRun<Content::HudCatalogue>(); });
    }

    // Goes through the loaded catalogues and checks what the player gets to see of each entry. The
    // place is put together from the table and the entry's id, and the field is added for texts,
    // so that a report leads straight to the cell.
    void CheckModels() {
        for (const auto* ship : PerRun<Content::ShipCatalogue>().playerShips) {
            const std::string where = fmt::format("Tables/Ships.csv, {}", ship->id);
            NeedText(where + ", title", ship->title);
            NeedIcon(where, ship->icon);
        }
        for (const auto* weapon : PerRun<Content::GameCatalogue>().settings.availableWeapon) {
            const std::string where = fmt::format("Tables/Weapons.csv, {}", weapon->id);
            NeedText(where + ", title", weapon->Title());
            NeedText(where + ", description", weapon->Description());
            NeedIcon(where, weapon->icon);
        }
        for (const auto& effect : PerRun<Content::StatusEffectCatalogue>().config.effects) {
            const std::string where = fmt::format("Data/StatusEffects.json, {}", EnumName(effect.type));
            NeedText(where + ", title", effect.dialogTitle);
            NeedText(where + ", description", effect.description);
            NeedIcon(where, effect.icon);
        }
        for (const auto& upgrade : PerRun<Content::ForgeCatalogue>().upgrades.upgrades) {
            const std::string where = fmt::format("Data/Forge.json, {}", EnumName(upgrade.upgradeType));
            NeedText(where + ", title", upgrade.title);
            NeedText(where + ", description", upgrade.description);
            NeedIcon(where, upgrade.icon);
        }
        for (const auto* enemy : PerRun<Content::UnitCatalogue>().enemies) {
            // An enemy's ship is found by name; where the name led to none the pointer is null.
            if (enemy->shipModel == nullptr) {
                Report(fmt::format("Tables/Enemies.csv, {}, model", enemy->name), "names no ship");
            }
        }
        const auto& voyage = PerRun<Content::TutorialCatalogue>().firstVoyage;
        for (int stage = 0; stage < voyage.Length(); ++stage) {
            // Stages are counted from 0 in the code and from 1 in the report.
            const std::string where = fmt::format("Data/FirstVoyage.json, stage {}", stage + 1);
            NeedText(where + ", message", voyage.Item(stage).message);
            // The button is optional, so an empty text is no problem here, unlike the message
            // above.
            if (!voyage.Item(stage).buttonText.empty()) {
                NeedText(where + ", button", voyage.Item(stage).buttonText);
            }
        }
        // The keys run from tip_1 up to and including TipCount, so raising that number without
        // writing the text is found here.
        for (int tip = 1; tip <= ::Corvane::UI::Tip::TipCount; ++tip) {
            NeedText("the loading tips", fmt::format("tip_{}", tip));
        }
        for (const auto& [language, flag] : PerRun<Content::LanguageCatalogue>().flagMap.flags) {
            NeedIcon(fmt::format("Data/Languages.json, {}, flag", EnumName(language)), flag);
        }
    }

    void CheckSounds() {
        const auto& sounds = PerRun<Content::SoundCatalogue>().sounds.sounds;
        // The enumeration leads, not the table, because going through the table could not show a
        // sound that has no row at all.
        for (const auto type : EnumValues<Sounds::SoundFxType>) {
            const auto sound = std::ranges::find(sounds, type, &Sounds::SoundDataObject::Sound::soundType);
            if (sound == sounds.end()) {
                Report("Data/Sounds.json", fmt::format("has no entry for the sound {}", EnumName(type)));
            } else if (!sound->isDisabled && sound->clips.empty()) {
                Report(fmt::format("Data/Sounds.json, {}", EnumName(type)), "no take of this sound was made");
            }
        }
    }

    void CheckQuestTexts() {
        for (const Core::QuestlineSO* questline : PerRun<Content::QuestCatalogue>().registry.all) {
            for (const auto& quest : questline->quests) {
                const std::string where = QuestPlace(*questline, *quest);
                // The quest's id is also the key of its title, and the title parameters fill its
                // placeholders: a title with {0} alone needs exactly one parameter.
                NeedText(where + ", Id", quest->analyticsId, quest->titleParameters.size());
                for (const std::string& parameter : quest->titleParameters) {
                    // These two keys stand for the quest's own numbers, so no text is looked up
                    // for them. Any other parameter is itself the key of a text.
                    if (parameter != Core::QuestData::TargetCountParameterKey &&
                        parameter != Core::QuestData::TargetLevelParameterKey) {
                        NeedText(where + ", Title parameters", parameter);
                    }
                }
                // The icon may depend on the state of the game, so it is asked for with the live
                // context.
                NeedIcon(where, quest->GetDisplayIcon(Resolve<Core::QuestContext>()));
            }
            // Announcements belong to questlines that lead to another sea, and other kinds are
            // passed over.
            if (const auto* gate = dynamic_cast<const MapTransitionQuestlineSO*>(questline)) {
                for (const auto& announcement : gate->announcements) {
                    const std::string where = fmt::format("Data/Questlines.json, {}, announcements", gate->questlineId);
                    NeedText(where, announcement.title);
                    NeedText(where, announcement.description);
                }
            }
        }
    }

    /// Loads a scene of the game or of the tools with its real builder; what it logs or throws is a problem of its
    /// data.
    bool LoadScene(const std::string& scene) {
        // The count is taken before loading, so that an exception, a logged error or a translation
        // warning each make the result false, while older problems do not.
        const size_t known = problems.size();
        Try(fmt::format("Maps/{}.json, or what its scene is built of", scene),
            [&] { Play(fmt::format("load {}\nuntil scene {}\nwait 1", scene, scene)); });
        // Taking the lines also removes them from the log, so the next scene is not blamed for
        // them.
        for (const std::string& line : log.TakeAll(Severity::Error)) {
            Report(fmt::format("The scene {}", scene), line);
        }
        // Other warnings are taken as well but not reported.
        for (const std::string& line : log.TakeAll(Severity::Warning)) {
            if (line.find("Translation") != std::string::npos) {
                Report(fmt::format("The scene {}", scene), line);
            }
        }
        return problems.size() == known;
    }

    /// The sea on which a questline is played: its gate's, the gate's that closes it, or that beyond the gate that
    /// opens it.
    static std::optional<std::string> SeaOf(const Core::QuestlineSO& questline,
                                            const std::map<const Core::QuestlineSO*, std::string>& gates) {
        // First the gates are asked, then the questline's own start condition. If the gate on
        // Map_1 supersedes a questline, that one is played on Map_1; a questline that starts when
        // this gate's is completed is played on the gate's destination. The first rule that fits
        // wins.
        for (const auto& [gate, sea] : gates) {
            const auto* transition = dynamic_cast<const MapTransitionQuestlineSO*>(gate);
            if (gate == &questline || std::ranges::count(transition->supersededQuestlines, &questline) > 0) {
                return sea;
            }
        }
        if (const auto* start =
                dynamic_cast<const Core::PreviousQuestlineCompletedConditionSO*>(questline.startCondition.get())) {
            if (const auto* previous = dynamic_cast<const MapTransitionQuestlineSO*>(start->previous)) {
                return previous->destinationSceneName;
            }
        }
        // Neither rule fits, so the caller has to decide what a questline without a sea means.
        return std::nullopt;
    }

    /// The kinds of enemy that the zones of the loaded sea keep, those that wait for a boss included.
    static std::vector<const AIUnitModel*> EnemiesOfThisSea() {
        // A model kept by several zones appears several times. That does no harm to the callers,
        // which ask whether any fits or gather into sets.
        std::vector<const AIUnitModel*> enemies;
        for (const auto& zone : FindAllInScene<::Corvane::Zones::BaseZoneSpawner>(Inactive::Include)) {
            std::ranges::copy(zone->enemyModels, std::back_inserter(enemies));
        }
        return enemies;
    }

    /// Answers whether the loaded sea has what the quest asks for. Quests of other kinds can be done anywhere.
    bool CanBeDoneHere(const Core::QuestData& quest) {
        using namespace Quests;
        // The order of the casts matters: hunts, boardings and boss fights are answered by the
        // enemies that the zones keep, using the quest's own test for a match. The general map
        // target is asked last, for quests that are none of these.
        const std::vector<const AIUnitModel*> enemies = EnemiesOfThisSea();
        const auto anyEnemy = [&](auto matches) { return std::ranges::any_of(enemies, matches); };
        if (const auto* hunt = dynamic_cast<const KillEnemiesQuestData*>(&quest)) {
            return anyEnemy([&](const AIUnitModel* unit) { return hunt->MatchesTarget(*unit); });
        }
        if (const auto* boarding = dynamic_cast<const BoardShipsQuestData*>(&quest)) {
            return anyEnemy([&](const AIUnitModel* unit) { return boarding->MatchesTarget(unit); });
        }
        if (const auto* boss = dynamic_cast<const DefeatBossQuestData*>(&quest)) {
            return anyEnemy([&](const AIUnitModel* unit) { return boss->MatchesTarget(*unit); });
        }
        if (const auto* target = dynamic_cast<const MapTarget::IQuestMapTarget*>(&quest)) {
            // The list holds the sea's gate or stays empty, so a quest that points to the gate
            // finds no target where there is none. The search starts from the origin, because it
            // matters whether a target exists and not which is nearest.
            std::vector<Ref<Transform>> gates;
            if (const auto gate = FindInScene<MapTransitionGate>(Inactive::Include)) {
                gates.push_back(gate->GetTransform());
            }
            const MapTarget::QuestMapTargetContext context{Resolve<::Corvane::Units::Data::UnitsRegistry>(),
                                                           Vector3::Zero, gates};
            return target->TryFindTarget(context) != nullptr;
        }
        return true;
    }

    /// A camp's raft stands on open water, clear of every whirlpool and out of every fort's reach: a ship that sails
    /// for its offer is not caught by a pool that opens on it, nor fired on while it lies there, nor shown spinning
    /// round a raft.
    void CheckCampPoints(const std::string& sea) {
        constexpr float Clearance = 40.0f; ///< A whirlpool's swirl and a camp's ring, side by side.
        // Used twice: as the margin added to a gun's range and as the distance at which the water
        // around the camp is probed.
        constexpr float Ring = 24.0f;
        const auto grid = FindInScene<::Corvane::Navigation::Grid::NavigationGrid>();
        const auto pools = FindAllInScene<::Corvane::Game::Whirlpool::WhirlpoolZone>(Inactive::Include);
        const auto camps = FindAllInScene<::Corvane::Structures::RewardCamps::CampSpawnPoint>(Inactive::Include);
        std::vector<Ref<::Corvane::Weapon::Cannon>> fortGuns;
        for (const auto& gun : FindAllInScene<::Corvane::Weapon::Cannon>(Inactive::Include)) {
            // Guns count as a fort's if a building part is among their parents. This leaves out
            // those carried by ships.
            if (gun->GetGameObject().GetComponentInParent<::Corvane::Units::Buildings::BuildingPart>()) {
                fortGuns.push_back(gun);
            }
        }
        for (const auto& point : camps) {
            // Heights are dropped here and for the guns and pools, so the distances are those on
            // the chart.
            const Vector3 camp = point->GetTransform().Position().Horizontal();
            const std::string place = fmt::format("Maps/{}.json, campPoints", sea);
            for (const auto& gun : fortGuns) {
                const float apart = Vector3::Distance(camp, gun->GetTransform().Position().Horizontal());
                // A gun that fires 60 needs the camp at least 84 away: at 83 it is reported, at
                // exactly 84 it is not.
                if (apart < gun->Range() + Ring) {
                    Report(place, fmt::format("the camp at {:.0f}, {:.0f} lies {:.0f} m from a fort's gun that "
                                              "fires {:.0f} m",
                                              camp.x, camp.z, apart, gun->Range()));
                }
            }
            for (const auto& zone : pools) {
                for (const auto& spot : zone->spawnPoints) {
                    if (const float apart = Vector3::Distance(camp, spot->Position().Horizontal()); apart < Clearance) {
                        Report(place, fmt::format("the camp at {:.0f}, {:.0f} lies {:.0f} m from a point of the "
                                                  "whirlpool {}",
                                                  camp.x, camp.z, apart, zone->GetGameObject().Name()));
                    }
                }
            }
            // Probes eight points around the camp, one for each 45 degrees from 0 to 315, and
            // counts those that cannot be sailed on. One or two are accepted, as near a coast;
            // from three on the camp is reported. Without a navigation grid the loop does not run
            // and the count stays 0.
            int ashore = 0;
            for (float bearing = 0.0f; grid && bearing < 360.0f; bearing += 45.0f) {
                const Vector3 around = camp + Quaternion::Euler(0, bearing, 0) * Vector3::Forward * Ring;
                ashore += grid->IsWalkable(grid->WorldToGrid(around)) ? 0 : 1;
            }
            if (ashore > 2) {
                Report(place,
                       fmt::format("the camp at {:.0f}, {:.0f} has land on {} of 8 sides", camp.x, camp.z, ashore));
            }
        }
        // The loop above says nothing about a sea without camps, so an empty list is reported by
        // itself.
        if (camps.empty()) {
            Report(fmt::format("Maps/{}.json, campPoints", sea), "the sea has no camp point");
        }
    }

    /// Loads each sea, and finds on it the target of every quest that is played there.
    void CheckQuestSeas() {
        // Works in two rounds over the seas. The first loads each one, checks its camps and notes
        // which questline its gate belongs to. The second needs that complete map, since a
        // questline may be placed by a gate on another sea, and so it loads the seas again to look
        // for the targets.
        const auto& questlines = PerRun<Content::QuestCatalogue>().registry.all;
        std::map<const Core::QuestlineSO*, std::string> gates;
        std::map<std::string, std::vector<const Core::QuestlineSO*>> played;
        const std::vector<std::string> seas = {"Map_1", "Map_2", "Map_3"};
        std::vector<std::string> loaded;
        for (const std::string& sea : seas) {
            // Why the sea failed is already in the list. It is left out of the second round, where
            // each quest on it would otherwise be reported as well.
            if (!LoadScene(sea)) {
                continue;
            }
            loaded.push_back(sea);
            CheckCampPoints(sea);
            if (const auto gate = FindInScene<MapTransitionGate>(Inactive::Include)) {
                gates[gate->transitionQuestline] = sea;
            } else {
                Report(fmt::format("Maps/{}.json, gate", sea), "the sea has no gate");
            }
        }
        for (const Core::QuestlineSO* questline : questlines) {
            // A questline may be placed on a sea that is not among the loaded ones; it is stored
            // under that name, and the last round does not visit it.
            if (const std::optional<std::string> sea = SeaOf(*questline, gates)) {
                played[*sea].push_back(questline);
            } else {
                Report(fmt::format("Data/Questlines.json, {}", questline->questlineId),
                       "is played on no sea: no gate closes it, and none opens it");
            }
        }
        for (const std::string& sea : loaded) {
            LoadScene(sea);
            // For a sea without questlines the lookup adds an empty list, and nothing is checked.
            for (const Core::QuestlineSO* questline : played[sea]) {
                for (const auto& quest : questline->quests) {
                    if (!CanBeDoneHere(*quest)) {
                        Report(QuestPlace(*questline, *quest) + ", Target",
                               fmt::format("its target is nowhere on its sea, {}", sea));
                    }
                }
            }
        }
    }
};

// Puts the number first and then one problem to a line. Where it is streamed into an expectation
// it is built only if that expectation fails.
std::string Listed(const std::vector<std::string>& problems) {
    std::string list = fmt::format("{} problems:", problems.size());
    for (const std::string& problem : problems) {
        list += "\n" + problem;
    }
    return list;
}

TEST_F(ShippedContentTest, EveryNameInTheDataLeadsToSomethingThatIsThere) {
    options.skipTutorial = true;
    // The catalogues, texts and quest context are resolved from the running game, so the port has
    // to be up before the first check.
    Play("until scene Port\nuntil hidden LoadingCurtain");
    CheckLoaders();
    CheckModels();
    CheckSounds();
    CheckQuestTexts();
    // These scenes are loaded for what they log or throw; no quest is looked for in them. The
    // result is not needed, because each problem is already in the list.
    for (const std::string scene : {"Tutorial", "Port", "Fleet", "Arsenal", "Gallery"}) {
        LoadScene(scene);
    }
    CheckQuestSeas();
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

/// Walks the seas in the order they are sailed and gathers what each gives: the loot of the ships that its zones keep,
/// the rewards of the quests played there, and what the exchange turns those into. A ship or weapon that none of it
/// pays for, on any sea, is one that no player can ever own.
class EarnableContentTest : public ShippedContentTest {
protected:
    using Key = std::string;
    using CannonModel = ::Corvane::Weapon::Data::CannonModel;
    using ShipModel = ::Corvane::Ship::Data::ShipModel;

    // The three sets carry over from sea to sea and are never reduced: what could be had once
    // counts as at hand on the later seas.
    std::set<Key> resources;              ///< That can be had by now.
    std::set<const CannonModel*> weapons; ///< That can be owned by now.
    std::set<const ShipModel*> ships;     ///< That can be owned by now.

    template <class Resource>
    static Key KeyOf(Resource resource) {
        // Currencies and blueprints are different types. Turning both into the exchange's key lets
        // one set hold them and lets them be compared with the exchange's rows.
        return ::Corvane::Economy::ResourceExchangeKey::For(resource);
    }

    void GatherLoot() {
        for (const AIUnitModel* enemy : EnemiesOfThisSea()) {
            for (const auto& [currency, amount] : enemy->dropMap) {
                // An entry with an amount of zero drops nothing. For the boarding rewards below a
                // chance must also be above zero, but any chance will do, since ships can be sunk
                // again and again.
                if (amount > 0) {
                    resources.insert(KeyOf(currency));
                }
            }
            // Not each enemy has a table of boarding rewards, so a null one is passed over.
            if (const auto* table = enemy->BoardingRewardsAsset()) {
                for (const auto& reward : table->currencyRewards) {
                    if (reward.dropProbability > 0.0f && reward.count > 0) {
                        resources.insert(KeyOf(reward.type));
                    }
                }
                for (const auto& reward : table->blueprintRewards) {
                    if (reward.dropProbability > 0.0f && reward.count > 0) {
                        resources.insert(KeyOf(reward.type));
                    }
                }
            }
        }
    }

    void GatherRewards(const std::vector<const Core::QuestlineSO*>& questlines) {
        namespace Rewards = Questlines::Corvane::Rewards;
        for (const Core::QuestlineSO* questline : questlines) {
            for (const auto& quest : questline->quests) {
                for (const auto& reward : quest->rewards) {
                    // A currency and a blueprint add to the resources, while a weapon is owned at
                    // once. Rewards of other kinds are passed over, as they pay for nothing
                    // counted here.
                    if (const auto* currency = dynamic_cast<const Rewards::CurrencyQuestReward*>(reward.get())) {
                        resources.insert(KeyOf(currency->currencyType));
                    } else if (const auto* blueprint =
                                   dynamic_cast<const Rewards::BlueprintQuestReward*>(reward.get())) {
                        resources.insert(KeyOf(blueprint->blueprintType));
                    } else if (const auto* weapon = dynamic_cast<const Rewards::WeaponQuestReward*>(reward.get())) {
                        weapons.insert(weapon->weapon);
                    }
                }
            }
        }
    }

    bool Has(const auto& prices) const {
        // Looks at the kinds of resource in a price and leaves the amounts aside. An empty list of
        // prices is met by anything, so a branch that asks for no blueprints is not held back by
        // them.
        return std::ranges::all_of(prices, [&](const auto& price) { return resources.contains(KeyOf(price.first)); });
    }

    /// What the exchange, the armory, the evolutions and the shipyard add to what the sea gives, until they add no
    /// more.
    void Trade(int location) {
        // Goes round until a whole pass adds nothing, because each step can open another. Coins
        // from loot may buy gems in the exchange, gems a weapon, and that weapon may evolve in the
        // next pass. It ends for certain, since the sets only grow and the catalogues are finite.
        const auto& settings = PerRun<Content::GameCatalogue>().settings;
        for (bool isGrowing = true; isGrowing;) {
            // Nothing is removed within a pass, so a sum that has not changed means that none of
            // the three sets has.
            const size_t before = resources.size() + weapons.size() + ships.size();
            for (const auto& row : PerRun<Content::ExchangeCatalogue>().matrix.Rows()) {
                // A row without cells offers no trade, even if its payment is at hand.
                if (resources.contains(row.pay) && !row.cells.empty()) {
                    resources.insert(row.get);
                }
            }
            for (const CannonModel* weapon : settings.availableWeapon) {
                // The shop sells within a range of seas counted from 0, with both ends included: a
                // range from 1 to 2 covers the second and the third.
                if (weapon->presentInShop && weapon->locationsRange.min <= location &&
                    location <= weapon->locationsRange.max && resources.contains(KeyOf(weapon->currency))) {
                    weapons.insert(weapon);
                }
            }
            // Loops over a copy because the body adds to the set. A weapon evolved in this pass
            // has its own branches looked at in the next.
            for (const CannonModel* weapon : std::vector(weapons.begin(), weapons.end())) {
                for (const auto& branch : weapon->evolutionBranches) {
                    if (branch.evolvedWeapon && Has(branch.currencyPrices) && Has(branch.blueprintPrices)) {
                        weapons.insert(branch.evolvedWeapon);
                    }
                }
            }
            // Goes in the order of the fleet, so one pass can move up several ships. A price of 0
            // needs no currency but still needs the ship before it.
            for (size_t i = 0; i < settings.availableShips.size(); ++i) {
                const ShipModel* ship = settings.availableShips[i];
                // The first is given; each after it is sold once the one before is owned.
                if (i == 0 || (ships.contains(settings.availableShips[i - 1]) &&
                               (ship->price == 0 || resources.contains(KeyOf(ship->currency))))) {
                    ships.insert(ship);
                }
            }
            isGrowing = resources.size() + weapons.size() + ships.size() > before;
        }
    }
};

TEST_F(EarnableContentTest, EveryShipAndWeaponCanBeEarnedOnSomeSea) {
    options.skipTutorial = true;
    Play("until scene Port\nuntil hidden LoadingCurtain");
    const auto& questlines = PerRun<Content::QuestCatalogue>().registry.all;
    const std::vector<std::string> seas = {"Map_1", "Map_2", "Map_3"};
    // Filled for all three seas before the walk begins, since a questline played on one sea may be
    // placed by the gate of another.
    std::map<const Core::QuestlineSO*, std::string> gates;
    for (const std::string& sea : seas) {
        // A sea that does not load would make its loot and rewards look missing, so the test stops
        // here instead of gathering on.
        ASSERT_TRUE(LoadScene(sea)) << Listed(problems);
        if (const auto gate = FindInScene<MapTransitionGate>(Inactive::Include)) {
            gates[gate->transitionQuestline] = sea;
        }
    }
    // The index is the sea's place in the voyage and also the location that the shop's ranges are
    // compared with. Each sea is traded on with its own location alone: a weapon sold just on the
    // first sea for a currency first found on the second is not reached.
    for (int location = 0; location < std::ssize(seas); ++location) {
        const std::string& sea = seas[location];
        ASSERT_TRUE(LoadScene(sea)) << Listed(problems);
        GatherLoot();
        std::vector<const Core::QuestlineSO*> played;
        // A questline without a sea gives an empty optional, which equals no name, so it adds
        // nothing here.
        std::ranges::copy_if(questlines, std::back_inserter(played),
                             [&](const Core::QuestlineSO* questline) { return SeaOf(*questline, gates) == sea; });
        GatherRewards(played);
        // Trading comes last, when the loot and the rewards of this sea are both in the sets.
        Trade(location);
    }
    const auto& settings = PerRun<Content::GameCatalogue>().settings;
    for (const ShipModel* ship : settings.availableShips) {
        if (!ships.contains(ship)) {
            Report(fmt::format("Tables/Ships.csv, {}", ship->id), "no sea pays for it, or for the ship before it");
        }
    }
    for (const CannonModel* weapon : settings.availableWeapon) {
        if (!weapons.contains(weapon)) {
            Report(fmt::format("Tables/Weapons.csv, {}", weapon->id),
                   "no sea sells it, rewards it, or pays for an evolution into it");
        }
    }
    // An empty or shortened list would pass the loops above without a word, so the sizes are
    // pinned. They have to be changed together with the shipped tables.
    EXPECT_EQ(settings.availableShips.size(), 7u);
    EXPECT_EQ(settings.availableWeapon.size(), 31u);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

} // namespace

} // namespace Tests
