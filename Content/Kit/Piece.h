#pragma once

#include "Engine/UI/Anchor.h"
#include "Engine/UI/ContentFitter.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"

namespace Content::Kit {

/// The rectangle that a piece is put into, given by anything that lives on it.
class Parent {
public:
    Parent(const Engine::GameObject& object) : _rect(&Engine::RectTransform::Of(object)) {}
    Parent(const Engine::Component& component) : Parent(component.GetGameObject()) {}

    template <class T>
    Parent(const Engine::Ref<T>& target) : Parent(*target) {}

    Engine::RectTransform* operator->() const { return _rect; }
    Engine::RectTransform& operator*() const { return *_rect; }

private:
    Engine::RectTransform* _rect;
};

struct NoParts {};

/// What the kit's functions answer: a short-lived handle for placing what was just made. Its methods chain, `->`
/// reaches its main component, and the members of Parts its insides. It can be given as a parent, and assigned to a
/// Ref of its component, its rectangle or its object. Inside a row, column or grid only its size counts.
template <class T, class Parts = NoParts>
class Piece : public Parts {
public:
    Piece(T& main, Parts parts = {}) : Parts(parts), _main(&main) {}

    T* operator->() const { return _main; }
    T& operator*() const { return *_main; }
    Engine::GameObject& Object() const { return _main->GetGameObject(); }
    Engine::RectTransform& Rect() const { return Engine::RectTransform::Of(*_main); }

    operator Parent() const { return *_main; }

    template <class U>
        requires std::derived_from<T, U> || std::derived_from<Engine::RectTransform, U> ||
                 std::same_as<U, Engine::GameObject>
    operator Engine::Ref<U>() const {
        if constexpr (std::derived_from<T, U>) {
            return _main;
        } else if constexpr (std::same_as<U, Engine::GameObject>) {
            return Object();
        } else {
            return Rect();
        }
    }

    /// Adds a component to its object.
    template <class U, class... Args>
    U& Add(Args&&... args) const {
        return Object().template AddComponent<U>(std::forward<Args>(args)...);
    }

    /// Puts that place of it on the same place of its parent, then moves it: `At(Anchor::TopRight, -Margin, -Margin)`.
    Piece At(Engine::Vector2 anchor, float x = 0.0f, float y = 0.0f) const {
        const Engine::Vector2 size = Rect().Size();
        Rect().SetAnchors(anchor, anchor);
        Rect().SetPivot(anchor);
        Rect().SetSizeDelta(size);
        Rect().SetAnchoredPosition({x, y});
        return *this;
    }

    /// The same with its centre, as for a badge on a corner or anything that is scaled by a tween.
    Piece CenterAt(Engine::Vector2 anchor, float x = 0.0f, float y = 0.0f) const {
        At(anchor, x, y).Rect().SetPivot(Engine::Anchor::Center);
        return *this;
    }

    /// Stretches it over its parent.
    Piece Fill(Engine::Insets insets = {}) const {
        Rect().SetAnchors(Engine::Vector2::Zero, Engine::Vector2::One);
        Rect().SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
        return *this;
    }

    /// Stretches it across its parent at its own height, at Anchor::Top, Center or Bottom, moved up by y.
    Piece Across(Engine::Vector2 anchor, float y = 0.0f, float sideMargin = 0.0f) const {
        At({0.5f, anchor.y}, 0.0f, y).Rect().SetAnchors({0.0f, anchor.y}, {1.0f, anchor.y});
        Rect().SetSizeDelta({-2.0f * sideMargin, Rect().SizeDelta().y});
        return *this;
    }

    Piece Size(float width, float height) const {
        Rect().SetSize({width, height});
        return *this;
    }
    Piece Size(float side) const { return Size(side, side); }
    Piece Width(float width) const { return Size(width, Rect().Size().y); }
    Piece Height(float height) const { return Size(Rect().Size().x, height); }

    /// For a text, row, column or grid: follows the size of what is in it.
    Piece FitWidth(float max = Engine::Math::Infinity) const {
        Need<Engine::ContentFitter>().fitsWidth = true;
        Need<Engine::ContentFitter>().maxSize.x = max;
        return *this;
    }
    Piece FitHeight(float max = Engine::Math::Infinity) const {
        Need<Engine::ContentFitter>().fitsHeight = true;
        Need<Engine::ContentFitter>().maxSize.y = max;
        return *this;
    }

    /// In a row or column: takes this share of the room that is left.
    Piece Grow(float share = 1.0f) const {
        Need<Engine::LayoutItem>().grow = share;
        return *this;
    }

    /// In a row, column or grid: stays out of it, and is placed by its anchors.
    Piece Loose() const {
        Need<Engine::LayoutItem>().ignoreLayout = true;
        return *this;
    }

    /// For a text, row, column or grid: where its contents sit, such as Anchor::Left.
    Piece Align(Engine::Vector2 alignment) const {
        if constexpr (requires { _main->style; }) {
            _main->style.alignment = alignment;
        } else {
            _main->alignment = alignment;
        }
        return *this;
    }

    /// For a row, column or grid.
    Piece Pad(Engine::Insets padding) const {
        _main->padding = padding;
        return *this;
    }

    /// For a column or row: makes every child as wide, or as high, as it is.
    Piece Stretch(bool stretches = true) const {
        _main->stretchAcross = stretches;
        return *this;
    }

    /// For a text: its largest size. It still shrinks to fit.
    Piece FontSize(float size) const {
        _main->SetFontSize(size);
        return *this;
    }

    /// Colours the picture or text on its object.
    Piece Tint(Engine::Color color) const {
        Object().template GetComponent<Engine::Graphic>()->SetColor(color);
        return *this;
    }

    /// Makes it start inactive.
    Piece Hidden() const {
        Object().SetActive(false);
        return *this;
    }

private:
    template <class U>
    U& Need() const {
        const Engine::Ref<U> existing = Object().template GetComponent<U>();
        return existing ? *existing : Add<U>();
    }

    T* _main;
};

} // namespace Content::Kit
