#pragma once

namespace Engine {

/// Watches how long frames take, and gives up anti-aliasing for as long as it would cost the player smooth motion.
class FrameBudget {
public:
    void NoteFrame(float seconds);
    bool AffordsAntiAliasing() const { return _affordsAntiAliasing; }

private:
    bool _affordsAntiAliasing = true;
    float _contrarySeconds = 0.0f; ///< How long the frames have spoken for the other choice.
};

} // namespace Engine
