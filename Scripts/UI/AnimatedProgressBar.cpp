/*
 * Fills two images to the same value at different speeds: by default, an animated rise from 0.2 to
 * 0.6 takes white 0.15 s and colour 0.5 s.
 */
#include "Scripts/UI/AnimatedProgressBar.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiTweens.h"

namespace Corvane::UI {

using namespace Engine;

void AnimatedProgressBar::SetProgress(float progress, bool animated) {
    // The fills below are tagged with this component, so a new value stops those still running.
    Tweens::Kill(this);
    for (const auto& [bar, seconds] :
         {std::pair(whiteBar, fastFillDuration), std::pair(coloredBar, slowFillDuration)}) {
        if (bar && animated) {
            Tweens::Fill(bar, Math::Clamp01(progress), seconds).SetUnscaled().SetTarget(this);
        } else if (bar) {
            bar->SetFillAmount(progress);
        }
    }
}

} // namespace Corvane::UI
