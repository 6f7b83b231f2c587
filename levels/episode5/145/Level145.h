#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode5/145/LevelBase145.h"

namespace tolvane {

class SaveBlock;

/// A temple on the beach that a wheel outside turns between four rests. Facing the start, its up side holds two slabs
/// of circles, a swinging beam and the portal key's platform; turned half round, its down side holds a door locked by
/// two gears, a third slab that frees an axe, a panel of three gears that lights a second beam, and a grid of nine
/// targets that the beam must visit in order to free a handle. The handle turns the first beam's receiver; once that
/// beam lights it the wheel also stops at the quarter turns, where stairs and a bridge lead to the portal.
class Level145 : public LevelBase145 {
public:
    // The item and its pick-up share a name; the item is always named through its enum.
    enum class Items { PortalKey, Key, Handle, Axe };

    struct Quest {
        static constexpr QuestName SolveUpLeftPuzzle{"SolveUpLeftPuzzle"},
            SolveUpRightPuzzle_GetKey{"SolveUpRightPuzzle-GetKey"}, PlaceKey_TurnTempleDown{"PlaceKey-TurnTempleDown"},
            SolveDownDoorPuzzle{"SolveDownDoorPuzzle"}, SolveDownLeftPuzzle_GetAxe{"SolveDownLeftPuzzle-GetAxe"},
            SolveDownRightPuzzle{"SolveDownRightPuzzle"},
            SolveDownLaserPuzzle_GetHandle{"SolveDownLaserPuzzle-GetHandle"},
            UseAxe_GetPortalKey{"UseAxe-GetPortalKey"}, PlaceHandle_RaiseReceiver{"PlaceHandle-RaiseReceiver"},
            SolveUpLaserPuzzle{"SolveUpLaserPuzzle"},
            TurnTempleMiddle_PlacePortalKey{"TurnTempleMiddle-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveUpLeftPuzzle,
                                                  Quest::SolveUpRightPuzzle_GetKey,
                                                  Quest::PlaceKey_TurnTempleDown,
                                                  Quest::SolveDownDoorPuzzle,
                                                  Quest::SolveDownLeftPuzzle_GetAxe,
                                                  Quest::SolveDownRightPuzzle,
                                                  Quest::SolveDownLaserPuzzle_GetHandle,
                                                  Quest::UseAxe_GetPortalKey,
                                                  Quest::PlaceHandle_RaiseReceiver,
                                                  Quest::SolveUpLaserPuzzle,
                                                  Quest::TurnTempleMiddle_PlacePortalKey};

    /// The circles of each slab that must be lit, entry i for circle i of its list.
    static constexpr int upLeftPuzzleCorrect[] = {1, 0, 1};
    static constexpr int upRightPuzzleCorrect[] = {1, 0, 1, 0};
    static constexpr int downLeftPuzzleCorrect[] = {0, 0, 1, 0, 0};
    /// The quarter turns at which the door's gears, `KeyGearList`, and the panel's, `Key2Gear_List`, open.
    static constexpr int gearsCorrect1[] = {3, 2};
    static constexpr int gearsCorrect2[] = {3, 1, 3};
    /// The grid's targets in the order in which the beam must visit them, by their places in `LaserBallTarget_List`.
    static constexpr int laserGridCorrect[] = {2, 5, 4, 7, 8};

    /// For this long after a gear is chosen its handle turns to that gear instead of turning it.
    static constexpr float GearChoiceTime = 0.5f;
    /// Held this long inside the wheel's window, the wheel lights a hint by one of the temple's sides.
    static constexpr float HiddenHintHold = 3;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, 208, -202, 36, 14}, PortalKeyPickUp},
        {Items::Key, "Key", {0, 0, 0, 208, -202, 36, 12.5f}, keyPickUp},
        {Items::Handle, "Handle", {0, 0, 0, 208, -202, 36, 12}, LaserTargetHandlePickUp},
        {Items::Axe, "Axe", {-0.044f, 0.063f, 0.101f, 55, 10, 34, 8.5f}, Axe},
    };
    static inline const Zooms zooms{
        {zoomRotator, camRotator, {}, 3},
        {zoomTemple, camTemple, {viaTemple0, viaTemple1}, 3},
        {zoomTemple2, camTemple2, {viaTemple0, viaTemple1}, 3},
        {zoomTempleIn, camTempleIn, {}, 3},
        {zoomTempleIn2, camTempleIn2, {}, 3},
        {zoomStairs1R, camLaser1, {viaStairs1R}, 3},
        {zoomStairs1L, camLaserTarget1, {viaStairs1L}, 3},
        {zoomSlabP1, camSlabP1, {}, 3},
        {zoomSlabP2, camSlabP2, {}, 3},
        {zoomSlabP3, camSlabP3, {}, 3},
        {zoomSlabI2, camSlabI2, {}, 3},
        {zoomLaserBall, camLaserBall, {viaLadder1, viaLadder2}, 3},
        {zoomLaserBallHint, camLaserBallHint, {}, 3},
        {zoomPortalKey, camPortalKey, {}, 3},
        {zoomPortal1, camPortal, {viaTemple0, viaPortal}, 3},
        {zoomPortal2, camPortal, {viaTemple0, viaPortal}, 3},
    };

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    static void initState();
    /// What the start changes in the scene: the ways and items not yet open, the gears' axes, the highlights and the
    /// beams.
    static void arrange();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void onTap();
    static void fields(SaveBlock& block);

    /// The gear that the panel's buttons have chosen, or none.
    static Element* chosenGear();

    static inline Hotspots hotspots1, hotspots2, hotspots3, hotspots4, hotspots8;
    /// The rest the temple turns to: 0, 0.25, 0.5 or 0.75.
    static inline float templeTarget = 0;
    /// On the application's clock: until then the panel's handle goes to the chosen gear instead of driving it.
    static inline float buttonPressTime = 1;
    static inline int laserGridNextIndex = 0;
    /// The last frame in which the wheel stood outside its hidden window.
    static inline float note3LastHitTime = 0;

private:
    static void initSounds();

    static void chooseTheFirstGear();
    static void runSlabs();
    static void swingTheBeam();
    static void followTheWheel();
    static void settleTheTemple();
    static void turnTheDoorGears();
    static void turnThePanelGear();
    static void checkThePanelGears();
    static void runTheGrid();
    static void timeTheHiddenHint();

    static void useItems();
    static void cutPlankSupport();
    static void pressSlabButtons();
    static void pressDoorAndGearButtons();
    static void tapNotes();
};

} // namespace tolvane
