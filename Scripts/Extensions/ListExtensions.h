/*
 * Shuffles a vector in place by Fisher-Yates, settling the last open slot on each pass.
 */
#pragma once

#include "Engine/Scene/Random.h"

#include <utility>
#include <vector>

namespace ListExtensions {

template <class T>
void Shuffle(std::vector<T>& list) {
    for (size_t count = list.size(); count > 1; --count) {
        std::swap(list[Engine::Random::Index(count)], list[count - 1]);
    }
}

} // namespace ListExtensions
