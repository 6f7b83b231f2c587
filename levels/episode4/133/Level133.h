#pragma once

#include "core/Zoom.h"
#include "levels/episode4/133/LevelBase133.h"

namespace tolvane {

/// The islands' secret: a hall of a hundred and twenty-one pots in a row, which a tap on the first sets bursting one
/// after another, each fainter than the last, until the way to the golden pot opens. A tap on the golden pot ends the
/// visit a little later. Nothing is taken, found or saved: each visit starts from the hall as it stands.
class Level133 : public LevelBase133 {
public:
    static inline const Zooms zooms{
        {PottyZoom, camPotty},
        {InsideZoom, camInside},
        {GoldZoom, camGold},
    };

    /// The pots of the row, the golden one last.
    static constexpr int PotsInTheRow = 121;
    /// Seconds between two pots of the cascade.
    static inline float potTimeDelay = 0.05f;
    /// The place in `PotList` of the next pot to burst: none while the first waits for its tap, the last but one once
    /// the cascade has reached the golden pot.
    static inline int potCount = 0;
    /// The cascade's time so far, and the level's time at the tap on the golden pot (none while it has had none).
    static inline float potTime = 0, goldPotTime = 0;
    /// The end comes this long after the tap on the golden pot.
    static constexpr float GoldenPotLinger = 4;

    static void init();
    static void onTap();
    static void onUpdate();

    /// Whether the cascade still has pots to burst.
    static bool cascadeRunning();

private:
    static void initSounds();
    static void burstNextPots();
    static void burst(int index);
};

} // namespace tolvane
