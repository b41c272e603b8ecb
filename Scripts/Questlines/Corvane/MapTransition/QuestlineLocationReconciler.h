#pragma once

#include <optional>
#include <vector>

namespace Corvane::Services::Location {
class ILocationService;
class LocationsRegistry;
} // namespace Corvane::Services::Location

namespace Questlines::Core {
class IQuestlinesSaveProvider;
class QuestlineSO;
} // namespace Questlines::Core

namespace Questlines::Corvane::MapTransition {

class MapTransitionQuestlineSO;

/// Finds the questlines that belong to seas the player has left behind, however they came to be past them.
class QuestlineLocationReconciler {
public:
    using QuestlineList = std::vector<const Core::QuestlineSO*>;

    QuestlineLocationReconciler(::Corvane::Services::Location::ILocationService& locationService,
                                ::Corvane::Services::Location::LocationsRegistry& locations)
        : _locationService(&locationService), _locations(&locations) {}

    /// Each passed gate's questline, followed by those that it supersedes. One may be listed twice.
    QuestlineList CollectLeftBehind(const QuestlineList& questlines, Core::IQuestlinesSaveProvider* saveProvider) const;

    /// Saves all of those as closed out. For the time before any runner exists.
    void RepairSaves(const QuestlineList& questlines, Core::IQuestlinesSaveProvider* saveProvider) const;

private:
    /// None for a scene that the registry does not know.
    std::optional<int> ResolveDestinationLocationId(const MapTransitionQuestlineSO& transition) const;
    bool HasAlreadyArrived(const MapTransitionQuestlineSO& transition,
                           Core::IQuestlinesSaveProvider* saveProvider) const;
    static void MarkCompleted(const Core::QuestlineSO& questline, Core::IQuestlinesSaveProvider& saveProvider);

    ::Corvane::Services::Location::ILocationService* _locationService;
    ::Corvane::Services::Location::LocationsRegistry* _locations;
};

} // namespace Questlines::Corvane::MapTransition
