#pragma once

#include "core/Zoom.h"
#include "engine/render/ParticleSystem.h"
#include "levels/episode3/59/LevelBase59.h"

#include <array>

namespace tolvane {

/// The coast's secret: the builders' copper rocket on a snowfield at dusk. One walks up to its gantry, raises a
/// stairway to its hatch and goes in; two buttons of the door's keypad shut it, the two engine handles are set to
/// their marks, and the start panel, once its cover has slid away, launches the ship on its pattern. The launch site
/// falls away into the night; set the two dials of the course and all six start buttons, and the ship comes down on a
/// snowy moon, where two other buttons of the keypad open the door to walk out. Nothing is taken or found, and the way
/// home is the menu's. Nothing is saved: the doors close once on each visit, and opened before the landing they leave
/// the ship unable to land.
class Level59 : public LevelBase59 {
public:
    /// The plain ways, taken by a tap on their marks. The way into the ship is apart: it waits for the stairway.
    static inline const Zooms zooms{
        {outZoom, camMoon, {}, 2},       {outZoom2, camMoon2, {}, 2},
        {go1Zoom, camAdvance1, {}, 2},   {go2Zoom, camAdvance2, {}, 2},
        {go3Zoom, camAdvance3, {}, 2},   {go4Zoom, camInside, {camVia1, camVia2}, 2},
        {goClickZoom, camPanel, {}, 2},  {goShipZoom, camShip, {camVias}, 2},
        {lever1Zoom, camEngine1, {}, 1}, {lever3Zoom, camEngine2, {}, 1},
        {windowZoom, camWindow, {}, 1},  {lever4Zoom, camRoto1, {}, 1},
        {lever2Zoom, camRoto2, {}, 1},
    };

    /// The keys of the door's keypad, by their place in `btnList`, that shut the door and that open it.
    static constexpr std::array<int, 2> closeDoorsButtons{0, 7}, openDoorsButtons{3, 6};
    /// The marks of `hotspots6` on which the two engine handles must stand, one on each, either way round.
    static constexpr std::array<int, 2> engineLeversHotspot{1, 4};
    /// The marks of `hotspots8` on which the two course dials must stand, one on each, either way round.
    static constexpr std::array<int, 2> rotatorIndexes{7, 5};
    /// The start panel's pattern for the launch, by place in `startBList`: on, on, off, on, off, on. The landing wants
    /// all six on.
    static constexpr std::array<bool, 6> takeOffPattern{true, true, false, true, false, true};
    static inline const Hotspots hotspots6 = regularHotspots(5), hotspots8 = regularHotspots(8);

    /// The stairway looks as built at this local scale, and the way up it opens once it is most of the way there.
    static constexpr float StairScale = 10000, StairPassable = 9000, StairGrowth = 40000;
    /// The air of the launch site at dusk, and the night that the ship climbs into, over this many seconds.
    static constexpr Color LaunchFog{0.996f, 0.582f, 0.359f, 1}, LaunchSkyTint{0.863f, 0.613f, 0.519f, 1},
        Space{0.05f, 0.05f, 0.05f, 1};
    static constexpr float FadeSeconds = 5;
    /// The flight's own sound starts this long after the launch.
    static constexpr float FlightSoundAfter = 20;

    static inline Ref<ParticleSystem> engine1, engine2, starDust1, starDust2, kadSletis, wind1, wind2, wind3, wind4;
    static inline float timeCounter = 0, t04SoundtrackTimer = -1;
    static inline bool animateStairs = false;

    static void init();
    static void processEvent(InteractionEventType type);

    /// A key counts as on from half way down, and as off up to half way.
    static bool isOn(const Element* button) { return button->current >= 0.5f; }
    static bool isOff(const Element* button) { return button->current <= 0.5f; }
    /// The keys at these places are on and all the others off.
    static bool exactlyOn(const ElementList& buttons, std::span<const int> on);
    /// Once the ship has come down and stopped shaking.
    static bool hasArrived();
    static bool stairsPassable();

private:
    static void initParticles();
    static void initSounds();
    static void initMovement();

    static void onDrag(InteractionEventType type);
    static void onTap();
    static void checkTakeOff();
    static void checkLanding();

    static void touchDown();
    static void arrive();
    static void climb();

    static void closeDoors();
    static void fadeIntoSpace();
    static void openDoors();
    static void growStairs();
    static void settleControls();
    static void startEngines();
    static void uncoverStartPanel();
    static void startFlightSound();
};

} // namespace tolvane
