#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/UISystem/Dialogs/FadeDialog.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Questlines::Core {
class QuestlineRunner;
class QuestlinesCoordinator;
} // namespace Questlines::Core

namespace Questlines::Corvane::Save {
class QuestlinesSave;
}

namespace Questlines::Corvane::MapTransition {

class AnnouncementCarousel;
class MapTransitionAnnouncementUI;
class MapTransitionQuestItemUI;
class MapTransitionQuestlineSO;

/// Tells what a gate asks and what lies beyond it, and lets a ship that has docked there go once all of it is done.
/// Open it, then call Setup. Any of its parts may be absent.
class MapTransitionDialog final : public UISystem::Dialogs::FadeDialog {
public:
    using LocalizationService = ::Corvane::Services::Localization::LocalizationService;

    /// Only a ship in the gate's berth can cross.
    enum class Viewpoint { Berth, Afar };

    Engine::Ref<Engine::GameObject> taskListRoot; ///< One of these two is shown.
    Engine::Ref<Engine::GameObject> comingSoonView;
    Engine::Ref<Engine::Transform> questsContainer;
    Engine::Ref<Engine::Transform> announcementsContainer;
    Engine::Ref<AnnouncementCarousel> announcementCarousel;
    Engine::Template<MapTransitionQuestItemUI> questItemTemplate;
    Engine::Template<MapTransitionAnnouncementUI> announcementItemTemplate;
    Engine::Ref<Engine::Button> goButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Image> progressFillBar;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::GameObject> dockHint; ///< Shown when all that Go lacks is that the ship is in the berth.

    /// With the destination's scene name.
    Engine::Event<const std::string&> OnTransitionAccepted;
    Engine::Event<> OnTransitionCancelled;

    void Construct(LocalizationService& localizationService, Save::QuestlinesSave& questlinesSave,
                   Core::QuestlinesCoordinator& coordinator);

    /// Without a questline, or with an empty one, it says that the sea beyond is coming soon.
    void Setup(const MapTransitionQuestlineSO* questline, Engine::Ref<Core::QuestlineRunner> liveRunner,
               Viewpoint viewpoint = Viewpoint::Berth);

private:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void ShowComingSoon() const;
    void ShowRequirements() const;
    void ShowAnnouncements() const;
    void UpdateProgressUI(int completed, int total) const;
    void SetGateOpen(bool isOpen) const;

    void HandleRunnersRebuilt();
    void OnGoClicked();
    void OnCloseClicked();

    const MapTransitionQuestlineSO* _currentConfig = nullptr;
    Engine::Ref<Core::QuestlineRunner> _liveRunner;
    Viewpoint _viewpoint = Viewpoint::Berth;
    LocalizationService* _localizationService = nullptr;
    Save::QuestlinesSave* _questlinesSave = nullptr;
    Engine::Ref<Core::QuestlinesCoordinator> _coordinator;
};

} // namespace Questlines::Corvane::MapTransition
