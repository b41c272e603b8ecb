#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Button;
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Corvane::UI {

/// A tab and the section of the list that it leads to.
struct TabEntry {
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::RectTransform> block;
    std::vector<Engine::Ref<Engine::GameObject>> items;

    bool HasActiveItem() const;
};

/// A row of tabs over a long list. A tab scrolls to its section, the underline follows the scrolling, and a section
/// with nothing in it goes, along with its tab. It runs in unscaled time.
class TopBarNavigation final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> focusLine; ///< May be absent.
    Engine::Ref<Engine::ScrollView> scrollRect;
    std::vector<TabEntry> tabs;
    float duration = 0.4f; ///< Seconds.

    int SelectedIndex() const { return _selectedIndex; }
    /// An index outside the list is ignored.
    void SelectTab(int index, bool animate, bool scroll);

private:
    void Awake() override;
    void Start() override { StartRoutine(SelectFirstOnceLaidOut()); }
    void Update() override;

    Engine::Routine SelectFirstOnceLaidOut();
    int FirstFilledTab() const;
    void FollowScroll();
    void RefreshTabVisibility();
    void MoveFocusLine(const Engine::RectTransform& button, bool animate);
    Engine::Routine ScrollTo(Engine::Ref<Engine::RectTransform> block);

    Engine::RoutineHandle _scrollRoutine;
    Engine::Tween _focusTween;
    int _selectedIndex = -1;
};

} // namespace Corvane::UI
