#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/episode3/63/LevelBase63.h"

namespace tolvane {

/// The coast's end, without items, quests or a portal. From the fork one way leads down into the builders' shelter
/// under the cliff and out beyond it; the other climbs to the great ram on the glacier's lip, and seven blows of it
/// bring the whole shore down.
class Level63 : public LevelBase63 {
public:
    /// A stamp of the collapse: its speed a second, and its delay in seconds after the seventh blow.
    struct Timed {
        Element* const* element;
        float speed, delay;
    };
    /// The blows of the ram, and the cracks that each of the first six opens in the ice.
    static constexpr int BlowsToBreak = 7;
    /// By their numbers; 0 for none.
    static constexpr int CracksOfBlow[BlowsToBreak - 1][3] = {{1, 2}, {3, 4}, {5, 6}, {7, 8, 13}, {9, 10}, {11, 12}};
    /// The level ends on the collapse's view once the last floe has risen this far.
    static constexpr float RisenFloe = 0.8f;
    /// The door of the shelter opens by itself once it has been pulled this far.
    static constexpr float DoorOpensAt = 0.7f;
    /// The door's value for each pointer unit of the drag.
    static constexpr float DoorGain = 0.5f;
    /// The air as it is, and as it goes dark over the collapse, which takes this long.
    static constexpr Color ClearAir{0.533f, 0.906f, 0.992f, 1}, DarkAir{0.18f, 0.2f, 0.22f, 1};
    static constexpr float FadeSeconds = 10;
    /// The collapse's view runs this long.
    static constexpr float CollapseSeconds = 30;

    static const std::vector<Timed> collapse;

    static inline const Zooms zooms{
        {startZoom, camFork, {}, 4},
        {surviveZoom, camSurvives, {}, 4},
        {youAliveZoom, camYouAlive, {camYouAliveVia}, 4},
        {youAlive1Zoom, camSafe1, {}, 2},
        {youAlive2Zoom, camSafe2, {camSafe1Via}, 7},
        {youAlive3Zoom, camSafe3, {camSafe2Via}, 7},
        {youAlive4Zoom, camSafe4, {camSafe3Via}, 7},
        {dieZoom, camLook, {}, 4},
        {up1Zoom, camLaser, {}, 4},
        {up2Zoom, camConstant, {}, 4},
    };

    static inline float boboScale, woodScale, counter, newPlaneScale, timeCounter;
    static inline Ref<SceneObject> snowFly1, snowFly3, snowFly4, snowFly5, snowFly6, snowFly7;
    static inline Ref<ParticleSystem> pParticlesShock, pParticlesShock2, pParticlesPort1, pParticlesPort2;
    static inline bool startCamWasTriggered, boboCheck, woodCheck, finishCheck, fadeCheck, postInit;

    static void init();
    static void onEveryEvent(InteractionEventType);
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();

    static void resumeTheCollapse();

private:
    static void initSounds();

    static void finishWhenTheFloeHasRisen();
    static void fireWhenTheScreenIsGone();
    static void parentsFollowTheirChildren();
    static void hideWhatHasFallen();
    static void shakeTheRacksAndTimbers();
    static int blowsSeenInTheIce();
    static void openCracks();
    static void bringTheShoreDown();
    static void darkenTheAir();
    static void shrink(const ElementList& pieces, float& scale, float rate);
    static void spreadTheShockwave();
    static void readyTheDoorAndTheRam();
    static void moveToTheStart();

    static void setSnowDrifts(bool active);
    static float air();
};

} // namespace tolvane
