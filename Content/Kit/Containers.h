#pragma once

#include "Content/Kit/Piece.h"
#include "Content/Kit/Theme.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LinearLayout.h"
#include "Engine/UI/ScrollView.h"

namespace Content::Kit {

/// Makes a new, empty object into a canvas that covers the screen.
Piece<Engine::Canvas> Canvas(Engine::GameObject& object, int sortingOrder = 0);

/// Makes a new, empty object into a rectangle. The first line of a template's builder.
Piece<Engine::RectTransform> Root(Engine::GameObject& object);

/// An empty rectangle.
Piece<Engine::RectTransform> Box(Parent parent, std::string name);

/// A panel stops touches, except for the skins Pill, Plain and Highlight.
Piece<Engine::Image> Panel(Parent parent, std::string name, Skin skin = Skin::Navy);
Piece<Engine::Image> Card(Parent parent, std::string name);

/// Makes an existing box, row or column itself into a panel.
Piece<Engine::Image> AddSkin(Parent target, Skin skin);

/// These keep their own size, unless asked to FitWidth or FitHeight.
Piece<Engine::LinearLayout> Row(Parent parent, std::string name, float spacing = Gap);
Piece<Engine::LinearLayout> Column(Parent parent, std::string name, float spacing = Gap);
Piece<Engine::GridLayout> Grid(Parent parent, std::string name, int columns, Engine::Vector2 cellSize,
                               float spacing = Gap);

/// Makes an existing box, panel or button itself line up its children.
Piece<Engine::LinearLayout> AddRow(Parent target, float spacing = Gap);
Piece<Engine::LinearLayout> AddColumn(Parent target, float spacing = Gap);

/// Pushes its neighbours in a row or column apart.
Piece<Engine::RectTransform> Spacer(Parent parent);

struct ScrollListParts {
    Piece<Engine::LinearLayout> content; ///< Put the rows here. It stretches them to its width.
};

/// A column that scrolls, sunk into a well unless the skin is nullopt.
Piece<Engine::ScrollView, ScrollListParts> ScrollList(Parent parent, std::string name,
                                                      std::optional<Skin> skin = Skin::Well);

} // namespace Content::Kit
