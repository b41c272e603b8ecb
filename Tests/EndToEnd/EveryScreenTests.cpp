#include "Content/Kit/Theme.h"
#include "Content/Quests/QuestCatalogue.h"
#include "Content/Tutorial/TutorialCatalogue.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Control.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiHitTest.h"
#include "Engine/UI/UiListing.h"
#include "Platform/Cloud/CloudStore.h"
#include "Platform/Localization/TermStore.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Inventory/PortInventory.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestlineSO.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDockZone.h"
#include "Scripts/Questlines/Corvane/UI/QuestlineView.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Structures/BlueprintExchangeCamp.h"
#include "Scripts/Structures/RewardCamps/CannonDealerCamp.h"
#include "Scripts/Structures/RewardCamps/DamageBoostDealerCamp.h"
#include "Scripts/Structures/Smithing/Forge.h"
#include "Scripts/Structures/Smithing/Mine.h"
#include "Scripts/Structures/TavernCamp.h"
#include "Scripts/Tutorial/Port/PortTutorialDialog.h"
#include "Scripts/UI/Dialogs/AuthPromptDialog.h"
#include "Scripts/UI/Dialogs/BoardingLootDialog.h"
#include "Scripts/UI/Dialogs/DeleteProgressPopup.h"
#include "Scripts/UI/Dialogs/LootReward.h"
#include "Scripts/UI/Dialogs/RateUsPopup.h"
#include "Scripts/UI/Dialogs/TutorialPopup.h"
#include "Scripts/UI/Dialogs/VersionUpdatePopup.h"
#include "Scripts/UI/Dialogs/WeaponPreviewDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tests/EndToEnd/CargoTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Services::Localization::LocalizationService;

namespace {

/// The shapes of phone that the interface is made for, from the tallest to the squarest.
constexpr std::array Shapes{Vector2Int{540, 1260}, Vector2Int{720, 960}};

constexpr float CanvasWidth = 1536.0f;
/// The shorter side of the smallest area that a finger is sure to hit, in canvas units.
constexpr float SmallestTouchTarget = 170.0f;
/// Rounding of pixels to canvas units must not count as a fault.
constexpr float Tolerance = 0.5f;

bool IsControl(UiKind kind) {
    return kind == UiKind::Button || kind == UiKind::Toggle || kind == UiKind::Slider || kind == UiKind::InputField;
}

/// Canvas units per screen pixel where the object is drawn.
float UnitsPerPixel(const GameObject& object) {
    Ref<Canvas> outermost;
    for (Ref<Transform> link = object.GetTransform(); link; link = link->Parent()) {
        if (const Ref<Canvas> canvas = link->GetGameObject().GetComponent<Canvas>()) {
            outermost = canvas;
        }
    }
    return outermost ? CanvasWidth / RectTransform::Of(*outermost).ScreenRect().width : 1.0f;
}

/// Screen pixels per unit of the object's own rectangle.
float PixelsPerLocalUnit(const RectTransform& rect) {
    return rect.LocalRect().width > 0.0f ? rect.ScreenRect().width / rect.LocalRect().width : 0.0f;
}

/// The control that an object is part of, if any.
Ref<Control> ControlOf(const GameObject& object) {
    return object.GetComponentInParent<Control>();
}

/// The screen or dialog that an object belongs to: the one right under its outermost canvas.
const Transform& LayerOf(const GameObject& object) {
    const Transform* layer = &object.GetTransform();
    for (Ref<Transform> link = object.GetTransform(); link; link = link->Parent()) {
        if (link->Parent() && link->Parent()->GetGameObject().GetComponent<Canvas>()) {
            layer = &*link;
        }
    }
    return *layer;
}

/// What the player would touch at the middle of the entry, when that is not the entry itself or a part of its control.
Ref<GameObject> CoverOf(const UiEntry& entry) {
    const Ref<GameObject> top = UiHitTest::Top(entry.rect.Center());
    if (!top) {
        return nullptr;
    }
    const Transform& mine = entry.object->GetTransform();
    const Ref<Control> control = ControlOf(*entry.object);
    const bool isMine = mine.IsChildOf(top->GetTransform()) || top->GetTransform().IsChildOf(mine) ||
                        (control && ControlOf(*top) == control);
    return isMine ? nullptr : top;
}

/// Whether a tween is scaling it or a parent, as it pops in or out: it is judged once it has come to rest.
bool IsGrowing(const GameObject& object) {
    for (Ref<Transform> link = object.GetTransform(); link; link = link->Parent()) {
        if (link->LocalScale() != Vector3::One && Tweens::IsTweening(link)) {
            return true;
        }
    }
    return false;
}

/// Such as a card that fills the screen, and may bear words or reach its edges.
bool FillsTheWidth(const Ref<GameObject>& object, Rect shown) {
    return shown.width >= CanvasWidth / UnitsPerPixel(*object) - 1.0f;
}

/// The frame that a dialog of the kit stands in.
const RectTransform* OwnFrame(const Transform& layer) {
    for (const Transform* child : layer.Children()) {
        if (child->GetGameObject().Name() == "Frame") {
            return &RectTransform::Of(child->GetGameObject());
        }
    }
    return nullptr;
}

/// The frame of a dialog, or the dialog itself where it is a sheet without one; none for a screen.
const RectTransform* FrameOf(const Transform& layer) {
    if (const RectTransform* frame = OwnFrame(layer)) {
        return frame;
    }
    const bool isDialog = layer.GetGameObject().GetComponent<UISystem::Dialogs::BaseDialog>() != nullptr;
    return isDialog ? &RectTransform::Of(layer.GetGameObject()) : nullptr;
}

/// The sides of `under` that lie further than a margin out from `over`: top, bottom, left, right.
std::array<bool, 4> SidesOutside(Rect under, Rect over, float pixels) {
    return {under.Max().y > over.Max().y + pixels, under.y < over.y - pixels,
            under.x<over.x - pixels, under.Max().x> over.Max().x + pixels};
}

/// Where a text's letters are on the screen, within what is shown of its rectangle.
Rect LettersOnScreen(const UiEntry& entry, const Text& text) {
    const RectTransform& rect = RectTransform::Of(text);
    const float scale = PixelsPerLocalUnit(rect);
    const Rect extent = text.GetLayout().Extent();
    const Vector2 min = rect.ScreenRect().Min() + (extent.Min() - rect.LocalRect().Min()) * scale;
    return Rect{min.x, min.y, extent.width * scale, extent.height * scale}.Intersection(entry.rect);
}

/// Opens every screen and dialog of the game in every language, on a tall phone and on a square one, and looks at
/// what the player would see: texts that are cut off, overlap, show a key or a letter that their font lacks, or are
/// too small to read, and controls too small for a finger.
class EveryScreenTest : public CargoTest {
protected:
    /// One way into a screen or a dialog, and out again.
    struct Visit {
        std::string name;
        std::string scene; ///< Where it is: "Map_1", "Port", "Tutorial" or "Bootstrap".
        /// Each shows something more, over what the one before has opened.
        std::vector<std::function<void()>> steps;
        std::string close = {}; ///< Commands for what is not a dialog.
        /// For what is shown only once in a while, and whose words follow the language while it is up.
        bool opensOnce = false;
    };

    /// In port, with money to spend, a cannon that can evolve in the dock, and one to look at.
    void SetUp() override {
        PortTest::SetUp(); // NOLINT(bugprone-parent-virtual-call): it starts in port, not at sea.
        const auto& mid = *Resolve<Game::GameSettings>().GetWeaponByID("Mid_0");
        Resolve<Inventory::PortInventory>().AddItem(mid);
        Resolve<Saves::WeaponsSave>().OwnedWeapons().back()->level = mid.UpgradeConfig().MaxLevel();
        Resolve<Inventory::PortInventory>().AddItem(*Resolve<Game::GameSettings>().GetWeaponByID("Fire_4"));
    }

    void Give() {
        auto& wallet = Resolve<Economy::CurrencyModel>();
        wallet.Set(Economy::CurrencyType::Coins, 100);
        wallet.Set(Economy::CurrencyType::Gems, 100);
    }

    template <class Dialog>
    std::function<void()> Opens() {
        return [this] {
            Resolve<UISystem::Dialogs::DialogsManager>().OpenDialog<Dialog>();
            Play("wait 0.5");
        };
    }

    /// A touch of the stick: a player who leaves it alone is shown how to steer, without the HUD.
    static constexpr const char* WakeUp = "stick 0 0\nwait 0.1\nrelease\nwait 0.5";

    std::function<void()> Taps(std::string script) {
        return [this, script] { Play(script); };
    }

    /// Sails into a zone, and waits for its offer.
    std::function<void()> Reaches(std::function<const Component&()> zone, std::string dialog) {
        return [this, zone, dialog] {
            Resolve<Game::GameSettings>().isEnterPortOldMethod = false;
            StandOff();
            MoveTo(zone().GetTransform().TransformPoint({0.0f, 0.0f, 13.0f}));
            Play("stick 0 0\nwait 0.05\nrelease\nuntil visible " + dialog + " 2\nwait 0.5");
        };
    }

    /// A camp leaves once its offer has been seen, and comes back after its cooldown: so half a day passes, and the
    /// player sets out on the sea again.
    std::function<void()> ReturnsAndReaches(std::function<const Component&()> camp, std::string dialog) {
        return [this, reach = Reaches(std::move(camp), std::move(dialog))] {
            Play("skip-hours 12");
            PutToSea();
            reach();
        };
    }

    /// Shuts the dialog of the step before.
    std::function<void()> ThenReaches(std::function<const Component&()> zone, std::string dialog) {
        return [this, reach = Reaches(std::move(zone), std::move(dialog))] {
            CloseAll();
            reach();
        };
    }

    std::function<void()> Sinks() {
        return [this] {
            StandOff();
            Sink();
            Play("until tappable GiveUp\nwait 0.5");
        };
    }

    template <class T>
    static const Component& First() {
        return *FindInScene<T>();
    }

    template <class Dialog>
    static Dialog& Find() {
        return *FindInScene<Dialog>(Inactive::Include);
    }

    /// Each stage of the first voyage, with its words and its button.
    std::vector<std::function<void()>> VoyageStages() {
        std::vector<std::function<void()>> steps;
        const auto& stages = PerRun<Content::TutorialCatalogue>().firstVoyage.stages;
        for (size_t stage = 0; stage < stages.size(); ++stage) {
            steps.emplace_back([this, stage] {
                auto& popup = Find<UI::Dialogs::TutorialPopup>();
                popup.SetData(PerRun<Content::TutorialCatalogue>().firstVoyage.stages[stage], {});
                popup.ShowDialog();
                Play("wait 0.5");
            });
        }
        return steps;
    }

    std::function<void()> ShowsSpoils() {
        return [this] {
            using namespace UI::Dialogs;
            const auto line = [](Economy::CurrencyType currency, int amount, bool isBoardingLoot) {
                return std::make_shared<LootReward>(LootReward{LootType::Currency, currency,
                                                               Sprite(fmt::format("Currency/{}", currency)), amount,
                                                               isBoardingLoot});
            };
            auto& dialog = *Resolve<UISystem::Dialogs::DialogsManager>().OpenDialog<BoardingLootDialog>();
            dialog.Setup({line(Economy::CurrencyType::Coins, 1250, true), line(Economy::CurrencyType::Ore, 40, false),
                          line(Economy::CurrencyType::Gems, 12, true)},
                         {});
            Play("wait 0.5");
        };
    }

    /// Sails into the gate's berth from before it.
    std::function<void()> DocksAtGate() {
        return [this] {
            const Transform& berth =
                FindInScene<Questlines::Corvane::MapTransition::MapTransitionDockZone>()->GetTransform();
            MoveTo(berth.TransformPoint({0.0f, 0.0f, 40.0f}));
            Play("wait 1.1");
            for (int turn = 0;
                 turn < 200 && Vector3::Distance(Player().GetTransform().Position(), berth.Position()) > 10.0f;
                 ++turn) {
                const Vector3 course =
                    (berth.Position() - Player().GetTransform().Position()).Horizontal().Normalized();
                Play(fmt::format("stick {} {}\nwait 0.2", course.x, course.z));
            }
            Play("release\nuntil tappable MapTransitionDialog/Close\nwait 0.5");
        };
    }

    /// The quest panel with the title of each quest of the campaign, as the player's language gives it.
    std::vector<std::function<void()>> QuestTitles() {
        std::vector<std::function<void()>> steps;
        for (const auto* questline : PerRun<Content::QuestCatalogue>().registry.all) {
            for (const auto& quest : questline->quests) {
                steps.emplace_back([this, quest = quest.get()] {
                    const auto& view = *FindInScene<Questlines::Corvane::UI::QuestlineView>();
                    view.titleText->SetText(quest->GetLocalizedTitle(&Resolve<LocalizationService>()));
                    Game().Step(2);
                });
            }
        }
        return steps;
    }

    /// The card of each cannon, with its name.
    std::vector<std::function<void()>> CannonCards() {
        std::vector<std::function<void()>> steps;
        for (const auto* weapon : Resolve<Game::GameSettings>().availableWeapon) {
            steps.emplace_back([this, weapon] {
                auto& dialog = Find<WeaponPreviewDialog>();
                dialog.SetItem(weapon);
                if (dialog.GetGameObject().IsActiveInHierarchy()) {
                    Game().Step(2);
                } else {
                    Resolve<UISystem::Dialogs::DialogsManager>().OpenDialog<WeaponPreviewDialog>();
                    Play("wait 0.4");
                }
            });
        }
        return steps;
    }

    std::function<void()> ShowsAd() {
        return [this] {
            Resolve<Ads::AdService>().RemoveCooldown(Ads::RewardType::Gems);
            Resolve<Ads::AdService>().TryShowRV(Ads::RewardType::Gems, nullptr);
            Play("until visible HouseAd\nwait 0.5");
        };
    }

    std::vector<Visit> Visits() {
        using namespace UI::Dialogs;
        using namespace Structures;
        return {
            {"The sea", "Map_1", {Taps(WakeUp)}},
            {"A pause", "Map_1", {Taps(std::string(WakeUp) + "\ntap Pause\nwait 0.5")}},
            {"The camps",
             "Map_1",
             {ReturnsAndReaches(First<BlueprintExchangeCamp>, "BlueprintDialog"),
              ThenReaches(First<RewardCamps::CannonDealerCamp>, "DealerDialog"),
              ThenReaches(First<TavernCamp>, "TavernDialog")}},
            {"The forge", "Map_1", {Reaches(First<Smithing::Forge>, "ForgeUpgradesShopDialog")}},
            {"A mine", "Map_1", {Reaches(First<Smithing::Mine>, "MinePopup")}},
            {"The spoils", "Map_1", {ShowsSpoils()}},
            {"The gate", "Map_1", {DocksAtGate()}},
            {"A lost ship", "Map_1", {Sinks()}, "", true},
            {"The port", "Port", {Taps("wait 0.1")}},
            {"The settings", "Port", {Taps("tap Settings\nwait 0.5"), Opens<DeleteProgressPopup>()}},
            {"The review", "Port", {Opens<RateUsPopup>()}},
            {"The sign-in", "Port", {Opens<AuthPromptDialog>()}},
            {"An ad", "Port", {ShowsAd()}, "until tappable CloseAd\ntap CloseAd", true},
            {"The shipwright", "Port", {Taps("tap Upgrades\nwait 0.5"), Taps("tap ShipUpgrade#1\nwait 0.5")}},
            {"The shop", "Port", {Taps("tap Shop\nwait 0.5"), Taps("tap Pack1\nwait 0.5")}},
            {"The armory",
             "Port",
             {Taps("tap Armory\nwait 0.5\ntap FireTab\nwait 0.5\ntap Fire_1\nwait 0.5"),
              Taps("tap BuyWeapon\nwait 0.5")}},
            {"A cannon", "Port", {Taps("tap Dock_0\nwait 0.5"), Taps("tap OpenEvolution\nwait 0.5")}},
            {"Every cannon", "Port", CannonCards()},
            {"Every quest", "Port", QuestTitles()},
            {"A lesson in port", "Port", {Opens<Tutorial::Port::PortTutorialDialog>()}},
            {"The second gate", "Map_2", {DocksAtGate()}},
            {"The last gate", "Map_3", {DocksAtGate()}},
            {"The first voyage", "Tutorial", VoyageStages()},
            {"An old version", "Bootstrap", {Taps("wait 0.1")}, "", true},
        };
    }

    /// Goes to the scene of a visit. The last is the start of a game that is too old for the cloud.
    void GoTo(const std::string& scene) {
        if (scene == "Map_1") {
            PutToSea();
        } else if (scene == "Map_2" || scene == "Map_3") {
            Game().Load(scene);
            for (const auto& zone : FindAllInScene<Corvane::Zones::BaseZoneSpawner>()) {
                zone->GetGameObject().SetActive(false);
            }
            Play("wait 0.2");
        } else if (scene == "Bootstrap") {
            const auto cloud = Game().Services().Options().cloudFolder;
            std::ofstream(cloud / Platform::CloudStore::RemoteConfigFileName) << R"({"min_version": "99.0.0"})";
            Restart();
            Play("until visible VersionUpdatePopup\nwait 1");
            NoteDialogs();
        } else {
            Play(fmt::format("load {}\nuntil scene {}\nuntil hidden LoadingCurtain\nwait 0.5", scene, scene));
        }
    }

    void Close(const Visit& visit) {
        if (!visit.close.empty()) {
            Play(visit.close);
        }
        CloseAll();
    }

    /// Hides whatever dialog is open.
    void CloseAll() {
        for (const auto& dialog : FindAllInScene<UISystem::Dialogs::BaseDialog>()) {
            dialog->HideDialog();
        }
        Play("wait 1");
    }

    /// Notes the dialogs that are open, and those that the scene has.
    void NoteDialogs() {
        for (const auto& dialog : FindAllInScene<UISystem::Dialogs::BaseDialog>(Inactive::Include)) {
            (dialog->GetGameObject().IsActiveInHierarchy() ? _opened : _built).insert(dialog->GetGameObject().Name());
        }
    }

    /// Opens it afresh on a phone of this shape in each language, and looks at every step.
    void Look(const Visit& visit, Vector2Int shape) {
        Resize(shape);
        auto& localization = Resolve<LocalizationService>();
        for (const auto language : localization.GetSupportedLanguagesEnum()) {
            localization.SetLanguage(language);
            Give();
            const std::string where =
                fmt::format("{} in {}, {}x{}", visit.name, localization.CurrentLanguage(), shape.x, shape.y);
            for (const auto& step : visit.steps) {
                try {
                    step();
                } catch (const std::exception& error) {
                    throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
                }
                NoteDialogs();
                InspectNow(where);
            }
            Close(visit);
        }
        Resize(Shapes[0]);
    }

    void Resize(Vector2Int shape) {
        Screen::SetSize(shape);
        Game().Step(2);
    }

    /// Opens it once, and then changes the language and the shape of the phone under it.
    void LookOnce(const Visit& visit) {
        auto& localization = Resolve<LocalizationService>();
        for (const auto& step : visit.steps) {
            step();
            NoteDialogs();
        }
        for (const auto language : localization.GetSupportedLanguagesEnum()) {
            localization.SetLanguage(language);
            for (const Vector2Int shape : Shapes) {
                Resize(shape);
                InspectNow(
                    fmt::format("{} in {}, {}x{}", visit.name, localization.CurrentLanguage(), shape.x, shape.y));
            }
        }
        Resize(Shapes[0]);
        Close(visit);
    }

    void InspectNow(const std::string& where) {
        const std::vector<UiEntry> entries = ListVisibleUi();
        std::vector<std::pair<const UiEntry*, Rect>> letters;
        std::vector<const UiEntry*> controls;
        std::map<const GameObject*, size_t> drawOrder;
        for (size_t index = 0; index < entries.size(); ++index) {
            drawOrder.emplace(&*entries[index].object, index);
        }
        for (size_t index = 0; index < entries.size(); ++index) {
            const UiEntry& entry = entries[index];
            if (IsGrowing(*entry.object)) {
                continue;
            }
            const Ref<GameObject> cover = CoverOf(entry);
            const auto coverOrder = cover ? drawOrder.find(&*cover) : drawOrder.end();
            if (coverOrder != drawOrder.end() && coverOrder->second > index) {
                // Under another dialog it is hidden on purpose, and so is a shade under its dialog's frame; under a
                // piece of its own screen, by mistake.
                if (&LayerOf(*cover) == &LayerOf(*entry.object) &&
                    (entry.kind == UiKind::Text || IsControl(entry.kind)) && !FillsTheWidth(entry.object, entry.rect)) {
                    Fault(entry, fmt::format("is covered by {}", cover->Path()), where);
                }
                continue;
            }
            if (IsControl(entry.kind) && entry.isInteractable) {
                InspectControl(where, entry);
                InspectMargin(where, entry, entry.rect);
                if (!FillsTheWidth(entry.object, entry.rect)) {
                    controls.push_back(&entry);
                }
            }
            if (entry.kind == UiKind::Text) {
                const Ref<Text> text = entry.object->GetComponent<Text>();
                InspectText(where, entry, *text);
                letters.emplace_back(&entry, LettersOnScreen(entry, *text));
                InspectMargin(where, entry, letters.back().second);
            }
        }
        InspectStacking(where, entries);
        InspectLists(where, entries);
        for (size_t first = 0; first < letters.size(); ++first) {
            const auto& [one, oneRect] = letters[first];
            for (size_t second = first + 1; second < letters.size(); ++second) {
                const auto& [other, otherRect] = letters[second];
                if (Overlap(oneRect, otherRect)) {
                    Fault(*one, fmt::format("overlaps \"{}\" ({})", other->text, other->object->Path()), where);
                }
            }
            for (const UiEntry* control : controls) {
                if (ControlOf(*one->object) != control->object->GetComponent<Control>() &&
                    Overlap(oneRect, control->rect)) {
                    Fault(*one, fmt::format("lies on the control {}", control->object->Path()), where);
                }
            }
        }
    }

    /// A frame that covers one end of the dialog beneath it leaves a strip of that one showing, which reads as a part
    /// of its own. One that sits across the middle of it, or beside it, leaves it plainly a dialog of its own.
    void InspectStacking(const std::string& where, const std::vector<UiEntry>& entries) {
        std::vector<const Transform*> layers;
        for (const UiEntry& entry : entries) {
            const Transform* layer = &LayerOf(*entry.object);
            if (std::ranges::find(layers, layer) == layers.end()) {
                layers.push_back(layer);
            }
        }
        for (size_t upper = 1; upper < layers.size(); ++upper) {
            const RectTransform* frame = OwnFrame(*layers[upper]);
            if (frame == nullptr) {
                continue;
            }
            const Rect over = frame->ScreenRect();
            const float margin = Content::Kit::Margin / UnitsPerPixel(frame->GetGameObject());
            for (size_t lower = 0; lower < upper; ++lower) {
                const RectTransform* beneath = FrameOf(*layers[lower]);
                if (beneath == nullptr || !Overlap(beneath->ScreenRect(), over)) {
                    continue;
                }
                const auto sides = SidesOutside(beneath->ScreenRect(), over, margin);
                if (std::ranges::count(sides, true) == 1) {
                    auto& places = _faults[fmt::format("{} shows from under {}", beneath->GetGameObject().Path(),
                                                       frame->GetGameObject().Path())];
                    if (places.size() < 3) {
                        places.push_back(where);
                    }
                }
            }
        }
    }

    /// A list that shows only parts of its rows, as one whose viewport is lower than a row, looks broken: at rest, at
    /// least one of the controls in it shows whole.
    void InspectLists(const std::string& where, const std::vector<UiEntry>& entries) {
        for (const UiEntry& list : entries) {
            const Ref<ScrollView> view = list.object->GetComponent<ScrollView>();
            if (list.kind != UiKind::ScrollView || !view || !view->content || IsGrowing(*list.object)) {
                continue;
            }
            bool hasRows = false;
            bool showsOneWhole = false;
            for (const UiEntry& entry : entries) {
                if (IsControl(entry.kind) && entry.object->GetTransform().IsChildOf(*view->content)) {
                    const Rect own = RectTransform::Of(*entry.object).ScreenRect();
                    hasRows = true;
                    showsOneWhole = showsOneWhole || own.Intersection(entry.rect).Size() == own.Size();
                }
            }
            if (hasRows && !showsOneWhole) {
                Fault(list, "shows none of its rows whole", where);
            }
        }
    }

    static bool Overlap(Rect one, Rect other) {
        const Rect both = one.Intersection(other);
        return both.width > 1.0f && both.height > 1.0f;
    }

    /// Nothing that is read or touched comes nearer than a margin to the edge of the canvas.
    void InspectMargin(const std::string& where, const UiEntry& entry, Rect shown) {
        Ref<Canvas> outermost;
        for (Ref<Transform> link = entry.object->GetTransform(); link; link = link->Parent()) {
            if (const Ref<Canvas> canvas = link->GetGameObject().GetComponent<Canvas>()) {
                outermost = canvas;
            }
        }
        const Rect canvas = RectTransform::Of(*outermost).ScreenRect();
        const float units = UnitsPerPixel(*entry.object);
        if (FillsTheWidth(entry.object, shown)) {
            return;
        }
        const float nearest = std::min({shown.x - canvas.x, shown.y - canvas.y, canvas.Max().x - shown.Max().x,
                                        canvas.Max().y - shown.Max().y}) *
                              units;
        if (nearest < Content::Kit::Margin - Tolerance) {
            Fault(entry, fmt::format("is {:.0f} units from the edge", nearest), where);
        }
    }

    void InspectControl(const std::string& where, const UiEntry& entry) {
        const RectTransform& rect = RectTransform::Of(*entry.object);
        if (rect.ScreenRect().Intersection(entry.rect).Size() != rect.ScreenRect().Size()) {
            return; // Half scrolled out of its list.
        }
        const Ref<Graphic> graphic = entry.object->GetComponent<Graphic>();
        const Rect area = graphic ? graphic->raycastPadding.Shrink(rect.LocalRect()) : rect.LocalRect();
        const float shorter =
            std::min(area.width, area.height) * PixelsPerLocalUnit(rect) * UnitsPerPixel(*entry.object);
        if (shorter < SmallestTouchTarget - Tolerance) {
            Fault(entry, fmt::format("is a touch target of {:.0f} units", shorter), where);
        }
    }

    void InspectText(const std::string& where, const UiEntry& entry, const Text& text) {
        const auto& terms = Resolve<Platform::TermStore>();
        if (entry.overflows) {
            Fault(entry, "is cut off", where);
        }
        if (terms.HasTerm(entry.text) || entry.text.find("{0}") != std::string::npos) {
            Fault(entry, "shows a key", where);
        }
        const Font& font = text.style.font != nullptr ? *text.style.font : Font::Default();
        for (const TextLayout::Letter& letter : text.GetLayout().Letters()) {
            if (letter.character >= U' ' && !font.Has(letter.character)) {
                Fault(entry, fmt::format("has a letter U+{:04X} that its font lacks", uint32_t(letter.character)),
                      where);
                break;
            }
        }
        const float size = text.GetLayout().FontSize() * PixelsPerLocalUnit(RectTransform::Of(text)) *
                           UnitsPerPixel(text.GetGameObject());
        if (size < Content::Kit::SmallestText - Tolerance) {
            Fault(entry, fmt::format("is {:.0f} units high", size), where);
        }
    }

    /// Each fault once, with the first few places where it was seen.
    void Fault(const UiEntry& entry, const std::string& what, const std::string& where) {
        auto& places = _faults[fmt::format("{} \"{}\" {}", entry.object->Path(), entry.text, what)];
        if (places.size() < 3) {
            places.push_back(where);
        }
    }

    std::string Faults() const {
        std::string list = fmt::format("{} faults:", _faults.size());
        for (const auto& [fault, places] : _faults) {
            list += fmt::format("\n{} (in {})", fault, fmt::join(places, "; "));
        }
        return list;
    }

    bool HasFaults() const { return !_faults.empty(); }

    std::vector<std::string> Unopened() const {
        std::vector<std::string> unopened;
        std::ranges::set_difference(_built, _opened, std::back_inserter(unopened));
        return unopened;
    }

private:
    std::set<std::string> _built;
    std::set<std::string> _opened;
    std::map<std::string, std::vector<std::string>> _faults;
};

TEST_F(EveryScreenTest, FitsEveryLanguageOnATallAndASquarePhone) {
    std::string scene;
    for (const Visit& visit : Visits()) {
        if (visit.scene != scene) {
            GoTo(scene = visit.scene);
        }
        if (visit.opensOnce) {
            LookOnce(visit);
        } else {
            for (const Vector2Int shape : Shapes) {
                Look(visit, shape);
            }
        }
    }
    EXPECT_FALSE(HasFaults()) << Faults();
    EXPECT_THAT(Unopened(), testing::IsEmpty()) << "These dialogs were never looked at";
    EXPECT_EQ(log.TakeWarnings("Translation"), 0u);
}

} // namespace

} // namespace Tests
