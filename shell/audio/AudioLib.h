#pragma once

#include "shell/EngineNames.h"

#include <span>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace tolvane {

/// A clip, or none when it is missing, and its own loudness factor.
struct LoadedAudioClip {
    const AudioClip* clip = nullptr;
    float importVolume = 0;
};

/// The variants of one effect; none until the table is loaded.
using SoundEffect = std::span<const LoadedAudioClip>;

/// The table of all sounds.
class AudioLib {
public:
    static constexpr std::string_view DIRECTORY_SFX = "Sfx";
    static constexpr std::string_view DIRECTORY_SOUNDTRACK = "Soundtrack";

    /// Fills the table, once in a run.
    static void load();
    /// Effects come from the data folder, music from the clips that `MusicReferences` has published.
    static LoadedAudioClip load(std::string_view name, float volume, std::string_view directory);

    static inline SoundEffect gear, stoneSlide, stoneCaseSlide, hugeStoneSlide, jarBreak, stoneClickShort, stoneClick,
        stoneClickLong, stoneDoor, gateStoneInsert, portalAmbience, portalOpen, stoneScrew, stoneBlockWater,
        putWoodenLadder, stoneDrop, stoneDrop2, earthquake, stonePillarCrash, stonePillarsHitCrash,
        stonePillarsHitCrash2, stonePillarsCrashDelayed, stickStoneInsert, lightSignalShort, lightSignalLong,
        dropMetalBar, putMetalPole, putMetalPlank, putMetalPart, metalPartSlide, lever, hitStonesDrop, smallStoneSwing,
        smallStoneInsert, ballPlacement, putBall, energy, rocksSink, stoneSmasherStamp, stonePillarDrop, windmillWhoosh,
        laserLoop, laserTurnOn, laserTurnOff, laserDetectOn, laserDetectOff, laserDetect, laserSparkles, sandWalk,
        stoneWalk, sandStoneWalk, sandRun, stoneRun, sandStoneRun, grassWalk, grassRun, stoneGrassWalk, stoneGrassRun,
        scimitar, laddersWalk, putLadderPlank, woodWalk, shakeBranch, leaf, waterRise, woodDoorSlide, pullCrossbow,
        crossbowFire, gravityStart, gravityEnd, hugeStonesDomino6, hugeStonesDomino2, hugeStonesDomino3, hitStoneTarget,
        stoneWaterWalk, cableRide, logsOnWaterWalk, waterfallLoop, moveLogsWater, cable, putSliderOnCable,
        waterfallDrop, stoneCubePut, watermill, waterStart, axeChop, woodPartDrop, windowsOpen, stonePillarWaterLoop,
        stoneDropGrass, stoneKnifeInsert, liana, stoneSlideInOut, rockSlide_01_T3, rockSlide_02_T3, rockSlide_03_T3,
        rockSlide_04_T3, rockSlide_05_T3, rockSlide_06_T3, rockSlide_07_T3, doorLarge_01_T3, doorLarge_02_T3,
        clearSnow_01_T3, clearSnow_02_T3, clearSnow_03_T3, useSmall_01_T3, useBig_01_T3, useBig_02_T3, batch_01_T3,
        lvl43batchLake_T3, stoneButtonPress, clearSnow, rockDragShort, iceCracks, iceFall, ropeSlide, avalanche,
        icePick_T3, lever_01_T3, smallMechanism_01, weirdMotor, bells01, bellsCircle, bellsTriangle, bellsCircleEnd,
        bellsTriangleEnd, bellsSquareEnd, bellsLeft, bellsRight, waterfall_T3, waterfallIce, waterfallIce2, rotator,
        waterFill, breakSmall, cloth, buttonActivate, train, woodDrag, boat, steeringWheel, plank, laserT3,
        iceCracksBig, iceBigHit, bigBell, bigBell2, iceMelting, crowbar, snowWalk, snowRun, snowWalkDeep, snowRunDeep,
        rockWalk, rockRun, snowRockWalk, snowRockRun, iceWalkSlide, iceFootsteps, climbing1, climbing2, branch, rockHit,
        rockHit2, snowMelting, iceExplosion, sfButton, sfBridge, sfDoor, sfIndicator, rocketIdle, rocketTakeOff,
        rocketLand, heavyWind, finalAnimation, rocketAudio, sfCube, explosion, fuse, rockDebries2, branchesGrow,
        watering, footstepsStone, footstepsGround, footstepsLeaves, branchesBreak, dragXL, dragL, dragM, dragS, rotL,
        rotS, lev, barrel, press, woodW, sandW, waterLoop, cannonBallRoll, cannonFire, cannonHit, crossbowFire2,
        crossbowHit, saw, treeFall, treeFall2, woodPlace, ropeClimb, smallDoorWood, treasureChest, paper, diggSand,
        crystalBreak, T6_button, T6_lowLoop01, T6_lowLoop02, T6_lowLoop03, T6_midLoop01, T6_midLoop02, T6_highLoop01,
        T6_highLoop02, notePickup, noteStore, itemPickup, itemSelect, itemDeselect, portalEnter, portalEnterMenu,
        buttonClick, levelUnlock, cameraFlash, deletePhoto;

    static inline LoadedAudioClip menuSoundtrack1, gameSoundtrack1, gameSoundtrack2, gameSoundtrack3, gameSoundtrack4,
        gameSoundtrack5, gameSoundtrack6, gameSoundtrack7, gameSoundtrack8, gameSoundtrack9, valleySoundtrack1,
        valleySoundtrack2, valleySoundtrack3, valleySoundtrack4, valleySoundtrack5, valleySoundtrack6,
        valleySoundtrack7, valleySoundtrack8;
    static inline LoadedAudioClip valleySoundtrackTwinKeeps;
    static inline LoadedAudioClip valleySoundtrackLampHall;
    /// The meadow hamlet's track in the first episode's circle.
    static inline LoadedAudioClip valleySoundtrackMeadowHamlet;
    static inline LoadedAudioClip valleySoundtrackRedCliff;
    static inline LoadedAudioClip valleySoundtrackMillStairs;
    static inline LoadedAudioClip valleySoundtrackSaltPass;
    static inline LoadedAudioClip valleySoundtrackStormTemple;
    static inline LoadedAudioClip valleySoundtrackSaltMine;
    static inline LoadedAudioClip valleySoundtrackMountainHall;
    /// The second episode's first track, of the mist gate.
    static inline LoadedAudioClip forestSoundtrackMistGate;
    static inline LoadedAudioClip valleySoundtrackSunkenGarden;
    /// The second, of the mill weir.
    static inline LoadedAudioClip forestSoundtrackMillWeir;
    /// The lagoon terraces' track in the second episode's circle.
    static inline LoadedAudioClip forestSoundtrackLagoonTerraces;
    /// The beam shrine's track in the second episode's circle.
    static inline LoadedAudioClip forestSoundtrackBeamShrine;
    /// The sunken temple's track in the second episode's circle.
    static inline LoadedAudioClip forestSoundtrackSunkenTemple;
    /// The twin temples' track in the second episode's circle.
    static inline LoadedAudioClip forestSoundtrackTwinTemples;
    /// The drowned forest's track of the canopy tower.
    static inline LoadedAudioClip forestSoundtrackCanopyTower;
    /// The frozen inlet's track, the first of the northern coast's circle.
    static inline LoadedAudioClip coastSoundtrackFrozenInlet;
    /// The drowned forest's track of the gorge of the falls.
    static inline LoadedAudioClip forestSoundtrackFallsGorge;
    /// The pyramid temple's track in the second episode's circle.
    static inline LoadedAudioClip forestSoundtrackPyramidTemple;
    /// The carousel tower's, of rings that turn and stones that fall.
    static inline LoadedAudioClip forestSoundtrackCarouselTower;
    /// The ravine towers' track, of decks that swing up out of a deep gorge.
    static inline LoadedAudioClip forestSoundtrackRavineTowers;
    static inline LoadedAudioClip coastSoundtrackFrozenFall;
    /// The pillar temples' track in the second episode's circle.
    static inline LoadedAudioClip forestSoundtrackPillarTemples;
    /// The weighing house's track, of beams that tip and settle on the frozen harbour.
    static inline LoadedAudioClip coastSoundtrackWeighingHouse;
    /// The glacier stair's track, of a stair that turns about its spindle in a cave of blue ice.
    static inline LoadedAudioClip coastSoundtrackGlacierStair;
    /// The whalers' bay's track, of a shore path through the bones of whales.
    static inline LoadedAudioClip coastSoundtrackWhalersBay;
    /// The mountain path's track, of frames of sticks on a cliff and a climb down a frozen wall.
    static inline LoadedAudioClip coastSoundtrackMountainPath;
    /// The walled garden's track, of cubes laid in a grid and stones turned a quarter at a time.
    static inline LoadedAudioClip forestSoundtrackWalledGarden;
    /// The river temple's track, of water turned back onto a great wheel in a gorge.
    static inline LoadedAudioClip forestSoundtrackRiverTemple;
    /// The cliff labyrinth's track, of stones that slide through mazes until a wall stops them.
    static inline LoadedAudioClip coastSoundtrackCliffLabyrinth;
    /// The stone circles' track, of rings that turn about their hub under a clock's slow hand.
    static inline LoadedAudioClip forestSoundtrackStoneCircles;
    /// The cliff quarry's track, of stone gears that still turn in the walls of the cut.
    static inline LoadedAudioClip forestSoundtrackCliffQuarry;
    /// The signal station's track, of beacon codes flashed over the ice and turners flipped on slate boards.
    static inline LoadedAudioClip coastSoundtrackSignalStation;
    /// The thaw gorge's track, of falls that freeze and thaw under two turning beams.
    static inline LoadedAudioClip coastSoundtrackThawGorge;
    /// The lamp temple's track, of lamps lit in one stroke and flights of stairs that rise to the portal.
    static inline LoadedAudioClip forestSoundtrackLampTemple;
    /// The serpent temple's track, of stone snakes that crawl their boards a cell at a time.
    static inline LoadedAudioClip forestSoundtrackSerpentTemple;
    /// The sunken lake's track, of a small boat crossing still water between drowned temples.
    static inline LoadedAudioClip forestSoundtrackSunkenLake;
    /// The lift well's track, of a car that rides its shaft from landing to landing above a flood.
    static inline LoadedAudioClip forestSoundtrackLiftWell;
    /// The slate mine's track, of a cart that rides copper rails through the galleries of a cliff.
    static inline LoadedAudioClip coastSoundtrackSlateMine;
    /// The hall of seven doors' track, of a round hall walked from door to door under still beams.
    static inline LoadedAudioClip coastSoundtrackSevenDoors;
    /// The temple bay's track, of shapes pushed a square at a time and ways of ice that rise to three temples.
    static inline LoadedAudioClip coastSoundtrackTempleBay;
    /// The icebound ship's track, of a boat rowed up a lead in the ice to a hull that the ice has held for ages.
    static inline LoadedAudioClip coastSoundtrackIceboundShip;
    /// The beam crag's track, of copper beams carried through turning rings and charges shoved along slate boards.
    static inline LoadedAudioClip coastSoundtrackBeamCrag;
    /// The bell road's track, of peals rung on two keys and the great bell that clears the snow.
    static inline LoadedAudioClip coastSoundtrackBellRoad;
    /// The snow stronghold's track, of boards of buttons and bricks in a keep and a lift down to the halls below.
    static inline LoadedAudioClip coastSoundtrackSnowStronghold;
    /// The forest's hidden glade's track, of lanterns burning on a still pool round a grave.
    static inline LoadedAudioClip forestSoundtrackLanternGlade;
    /// The pilots' hamlet's track, of boards of studs in rings of lamps, chart tables of pointers and a cliff's lift.
    static inline LoadedAudioClip coastSoundtrackPilotsHamlet;
    /// The coast's hidden launch site's track, of a copper ship that lifts off the snow for the moon.
    static inline LoadedAudioClip coastSoundtrackLaunchSite;
    /// The fjord's head's track, of ice broken under marked copper that falls into place, and a bell rung three times.
    static inline LoadedAudioClip coastSoundtrackFjordsHead;
    /// The observatory's track, of telescopes raised to signs far out on the sound and a sundial's turning rings.
    static inline LoadedAudioClip coastSoundtrackObservatory;
    /// The mirror terraces' track, of beams turned by mirrors and lasers lit across a frozen hollow.
    static inline LoadedAudioClip coastSoundtrackMirrorTerraces;
    /// The maple isle's track, the first of the temple islands' circle, of leaves falling on still water.
    static inline LoadedAudioClip islandsSoundtrackMapleIsle;
    /// The ferry cove's track, the first of the lagoon's circle, of steel drums in the noon sun and a ferry rocking.
    static inline LoadedAudioClip lagoonSoundtrackFerryCove;
};

} // namespace tolvane
