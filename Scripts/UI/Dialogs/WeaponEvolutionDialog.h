/*
 * Declares the evolution dialog with the widgets it drives, the services it borrows and the small
 * state that ties them together. An item waits in _pendingItem from SetItemData until ShowDialog
 * moves it to _item; from then on Owned, ContextFor and IsUnlocked answer questions about it. The
 * selection methods keep _selectedItem and _targetBranch in step with what the tree shows.
 * Construct has to come before ShowDialog, which already goes through the service pointers.
 */
#pragma once

#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/Shops/IGemsExchangeable.h"
#include "Scripts/UISystem/Dialogs/FadeDialog.h"
#include "Scripts/Weapon/Data/WeaponEvolutionBranch.h"

namespace Engine {
// Names are enough here, since the class holds these through Ref; code that calls into them needs
// their headers.
class Button;
class Image;
class Text;
} // namespace Engine

namespace Analytics {
class AnalyticsWrapper;
}

namespace Sounds {
class AudioManager;
}

namespace Questlines::Corvane {
class GameEventsService;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Economy {
class CurrencyModel;
class GemsExchangeService;
class WeaponBlueprintsModel;
} // namespace Corvane::Economy

namespace Corvane::Game {
class VibrationController;
}

namespace Corvane::Saves {
class WeaponsSave;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::UI::Screens {
class PortScreen;
}

namespace Corvane::UI::Weapon {
class WeaponStatsView;
class WeaponView;
} // namespace Corvane::UI::Weapon

namespace Corvane::UI::WeaponEvolution {
class EvolutionTreeView;
class WeaponEvolutionItem;
} // namespace Corvane::UI::WeaponEvolution

namespace Corvane::UI::Dialogs {

/// Lets the player walk the tree of all that one of their weapons can become, and buy the next step. Call SetItemData,
/// then ShowDialog.
class WeaponEvolutionDialog final : public UISystem::Dialogs::FadeDialog {
public:
    using CannonModel = Corvane::Weapon::Data::CannonModel;
    using WeaponEvolutionContext = Corvane::Weapon::Data::WeaponEvolutionContext;

    Engine::Ref<WeaponEvolution::EvolutionTreeView> tree;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Weapon::WeaponStatsView> statsView;
    // Shown while a weapon other than the owned one is selected, in turn with pickHint.
    Engine::Ref<Engine::Button> evolveButton;
    Engine::Ref<Engine::Text> pickHint; ///< In the button's place while our own cannon is the one shown. May be absent.
    // Shown for a selected weapon that is not a direct step from the owned one, as a way back
    // towards it.
    Engine::Ref<Engine::Button> stepDownButton;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Text> blueprintText; ///< The parent of each price holds its icon too, and hides with it.
    Engine::Ref<Engine::Text> gemsText;
    Engine::Ref<Engine::Text> unlockText; ///< The description, and what stands in the way.
    Engine::Ref<Engine::Image> blueprintImage;
    std::vector<Engine::Ref<Engine::Image>> coloredImages;
    // Active when the purchase would succeed right now; with a target branch, exactly one of the
    // two arrows is on.
    Engine::Ref<Engine::GameObject> arrowEnabled;
    Engine::Ref<Engine::GameObject> arrowDisabled;
    Engine::Ref<Weapon::WeaponView> slot;

    void Construct(Shops::IPurchaseService<WeaponEvolutionContext>& shop,
                   const Shops::IGemsExchangeable<WeaponEvolutionContext>& gemsExchangeShop,
                   Economy::GemsExchangeService& gemsExchangeService, Saves::WeaponsSave& weaponsSave,
                   ::Questlines::Corvane::GameEventsService& gameEvents, Sounds::AudioManager* audioManager,
                   const Services::Localization::LocalizationService& localizationService,
                   const UISystem::Screens::ScreenManager& screenManager,
                   const Economy::WeaponBlueprintsModel& blueprintsModel, const Economy::CurrencyModel& currencyModel,
                   const Game::VibrationController& vibrationController,
                   ::Analytics::AnalyticsWrapper& analyticsWrapper);

    /// It is taken at the next show.
    void SetItemData(std::shared_ptr<Corvane::Data::ItemData> item) { _pendingItem = std::move(item); }

    void ShowDialog(const Engine::Callback<>& onEnd = {}) override;
    // Clears the tree and gives back the counters and the settings button, but keeps _item.
    void HideDialog() override;

private:
    void Awake() override;

    // Read anew at each call, so the answer changes with Evolve. Needs a non-null _item.
    const CannonModel& Owned() const;
    /// The purchase that would turn the owned weapon into this one. It has no branch unless that is one step.
    WeaponEvolutionContext ContextFor(const CannonModel& target) const;
    bool IsUnlocked(const WeaponEvolutionContext& context) const;

    // Can be const because the dialog's own state changes later, in ApplySelection.
    void BuildTree(const CannonModel& model) const;
    void ClearTree();
    void ApplySelection(const CannonModel& model);
    void ShowHeading(const CannonModel& model) const;
    std::string Describe(const CannonModel& model) const;
    // Works out _targetBranch from _selectedItem and then refreshes the prices, so that a purchase
    // matches what is on show.
    void UpdateEvolveButton();
    void UpdatePriceDisplay() const;
    void HidePrices() const;
    void UpdateCounters() const;
    void SetSettingsShown(bool isShown) const;

    void OnSelected(WeaponEvolution::WeaponEvolutionItem& item);
    void StepDown() const;
    void StepTowardsSelection() const;
    void Evolve();

    // Borrowed, like the other raw service pointers here: the dialog does not delete them, and
    // they must outlive it.
    Shops::IPurchaseService<WeaponEvolutionContext>* _shop = nullptr;
    const Shops::IGemsExchangeable<WeaponEvolutionContext>* _gemsExchangeShop = nullptr;
    Economy::GemsExchangeService* _gemsExchangeService = nullptr;
    Saves::WeaponsSave* _weaponsSave = nullptr;
    ::Questlines::Corvane::GameEventsService* _gameEvents = nullptr;
    Engine::Ref<Sounds::AudioManager> _audioManager;
    const Services::Localization::LocalizationService* _localizationService = nullptr;
    const UISystem::Screens::ScreenManager* _screenManager = nullptr;
    const Economy::WeaponBlueprintsModel* _blueprintsModel = nullptr;
    const Economy::CurrencyModel* _currencyModel = nullptr;
    const Game::VibrationController* _vibrationController = nullptr;
    ::Analytics::AnalyticsWrapper* _analyticsWrapper = nullptr;

    // Shared with the caller of SetItemData, so what Evolve changes is seen there as well.
    std::shared_ptr<Corvane::Data::ItemData> _item;
    // Kept apart from _item, so that a call while the dialog is open does not swap the weapon
    // under the current tree.
    std::shared_ptr<Corvane::Data::ItemData> _pendingItem;
    // Null after ClearTree, until a tap or ApplySelection sets it again.
    Engine::Ref<WeaponEvolution::WeaponEvolutionItem> _selectedItem;
    // Found through the owned model and not owned here; it is out of date once the weapon has
    // evolved.
    const Corvane::Weapon::Data::WeaponEvolutionBranch* _targetBranch = nullptr;
    Engine::Ref<Screens::PortScreen> _portScreen;
};

} // namespace Corvane::UI::Dialogs
