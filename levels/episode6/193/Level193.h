#pragma once

#include "levels/episode6/193/LevelBase193.h"

namespace tolvane {

class SaveBlock;

/// The secret level: a hall, a button, and a galaxy that swells round whoever presses it.
class Level193 : public LevelBase193 {
public:
    enum class Items {};

    static constexpr float SmallStarScale = 0.388f, StarGrowth = 250;
    /// The star field grows until its value reaches this, and drifts from there on.
    static constexpr float GrownValue = 0.1f;
    static constexpr float GrowthSpeed = 0.1f, DriftSpeed = 0.02f;
    static constexpr float SmallExplosionScale = 2, ExplosionGrowth = 100;
    static constexpr float EndingDuration = 15;

    /// When the ending finishes; zero while none is pending.
    static inline float endTime;

    static inline const Zooms zooms{
        {zoomHalfway, camHalfway, {}, 3},
        {zoomStars, camStars, {viaStars}},
    };

    static void init();
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    static void startEnding();
    static void moveStars();
    static void playFinale();
};

} // namespace tolvane
