/*
 * Gives a price a cream outline while its text is red, and its usual one otherwise.
 */
#include "Content/Shops/PriceLooks.h"

#include "Content/Kit/Theme.h"

namespace Content {

using namespace Engine;

void PriceOutline::Awake() {
    _price = GetComponent<Text>();
    // Read once: an outline colour set after Awake is overwritten by the next LateUpdate.
    _usualOutline = _price->style.outlineColor;
}

void PriceOutline::LateUpdate() {
    _price->style.outlineColor = _price->GetColor() == Color::Red ? Kit::Palette::Cream : _usualOutline;
}

} // namespace Content
