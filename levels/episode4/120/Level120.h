#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode4/120/LevelBase120.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// The fountain court: three boards on which a figure is drawn in one stroke, button to button. The first two open
/// their little doors on a key each; the third lets the water in, which lifts a stand for the two keys out of the
/// pool. With both keys in it the fountain falls silent and the way to the panel behind it opens, where a handle bares
/// a socket in the portal's base. Three symbols set in it and turned by six buttons into the arrangements that the
/// wall shows raise the base, and the portal with it. A page lies behind a cracked plate, and one behind a door that
/// five presses of one button open.
class Level120 : public LevelBase120 {
public:
    enum class Items { Key1, Key2, Symbol1, Symbol2, Symbol3, PortalKey };

    struct Quest {
        static constexpr QuestName GetSymbol1{"GetSymbol1"}, GetSymbol3{"GetSymbol3"},
            SolvePuzzle1_GetKey1{"SolvePuzzle1-GetKey1"}, SolvePuzzle2_GetKey2{"SolvePuzzle2-GetKey2"},
            SolvePuzzle3{"SolvePuzzle3"}, GetSymbol2{"GetSymbol2"}, PlaceKeys{"PlaceKeys"}, PullLever{"PullLever"},
            GetPortalKey{"GetPortalKey"}, SolvePortalPuzzle{"SolvePortalPuzzle"}, PlacePortalKey{"PlacePortalKey"};
        /// Closed as each symbol goes in, though the list holds none of them.
        static constexpr QuestName PlaceSymbol1{"PlaceSymbol1"}, PlaceSymbol2{"PlaceSymbol2"},
            PlaceSymbol3{"PlaceSymbol3"};
    };
    static constexpr std::string_view quests[] = {Quest::GetSymbol1,
                                                  Quest::GetSymbol3,
                                                  Quest::SolvePuzzle1_GetKey1,
                                                  Quest::SolvePuzzle2_GetKey2,
                                                  Quest::SolvePuzzle3,
                                                  Quest::GetSymbol2,
                                                  Quest::PlaceKeys,
                                                  Quest::PullLever,
                                                  Quest::GetPortalKey,
                                                  Quest::SolvePortalPuzzle,
                                                  Quest::PlacePortalKey};

    using Pair = std::array<int, 2>;
    /// Line i of a board joins these two of its buttons, by their places in the board's list, in either order.
    static constexpr Pair puzzle1LinePairs[] = {{1, 3}, {3, 4}, {2, 4}, {0, 2}, {0, 1}, {0, 3}, {0, 4}};
    static constexpr Pair puzzle2LinePairs[] = {{4, 5}, {1, 5}, {1, 2}, {0, 1}, {0, 6},
                                                {6, 2}, {2, 4}, {2, 3}, {2, 7}, {3, 7}};
    static constexpr Pair puzzle3LinePairs[] = {{2, 0}, {0, 3}, {3, 4}, {4, 1}, {1, 2}, {0, 1}};

    /// The symbols' arrangements in quarter turns, entry l for symbol l + 1; each pair starts one of the wall's hints.
    using Arrangement = std::array<int, 3>;
    static constexpr Arrangement portalPuzzleCorrect1{0, 0, 0}, portalPuzzleCorrectAlt1{0, 0, 2};
    static constexpr Arrangement portalPuzzleCorrect2{2, 2, 1}, portalPuzzleCorrectAlt2{2, 2, 3};
    static constexpr Arrangement portalPuzzleCorrect3{3, 3, 1}, portalPuzzleCorrectAlt3{3, 3, 3};
    /// The symbols' quarter turns as the level starts.
    static constexpr Arrangement SymbolStart{1, 1, 0};
    /// Which symbol each turning button turns, and which way.
    static constexpr std::array<int, 6> buttonSymbol{0, 0, 1, 1, 2, 2}, buttonStep{-1, 1, -1, 1, -1, 1};
    /// Presses in a row on the first board's fifth button that open the page's door.
    static constexpr int NoteTaps = 5;

    static inline const ItemTable itemKinds{
        {Items::Key1, "Key1", {0.03f, -0.04f, 0, -53, -113, -97, 20}, key1PickUp},
        {Items::Key2, "Key2", {0.03f, -0.04f, 0, -53, -113, -97, 20}, key2PickUp},
        {Items::Symbol1, "Symbol1", {0, 0, 0, -193, -6, -33, 12.5f}, symbol1PickUp},
        {Items::Symbol2, "Symbol2", {0, 0, 0, -193, -6, -33, 12.5f}, symbol2PickUp},
        {Items::Symbol3, "Symbol3", {0, 0, 0, -193, -6, -33, 12.5f}, symbol3PickUp},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -30, 40, -68, 7.5f}, portalKeyPickUp},
    };
    static inline const Zooms zooms{
        {zoomBuilding, camBuilding, {camRvia00, camRvia01, camRvia02}, 2},
        {zoomBuildingL, camBuildingL, {}, 2},
        {zoomBuildingR, camBuildingR, {}, 2},
        {zoomCenter, camCenter, {}, 1},
        {zoomFountain, camPanel, {camFountainVia1, camFountainVia2}, 2},
        {zoomLeft, camLPuzzle, {camLvia0, camLvia}, 2},
        {zoomPortal, camPortal, {}, 2},
        {zoomRock01, camRock01, {}, 2},
        {zoomWall, camWall, {}, 2},
        {zoomLkey, camLkey, {}, 2},
        {zoomWallPuzzle, camWallPuzzle, {}, 2},
    };

    /// One of the three boards: its buttons, lines and reset button, which buttons each line joins, and its stroke.
    struct Board {
        const ElementList& buttons;
        const ElementList& lines;
        Element* reset;
        std::span<const Pair> pairs;
        /// The button pressed now, or -1 before a stroke, -2 while the reset button goes down, -3 after a wrong press.
        int& current;
        /// The button pressed before it while their line is still to be drawn, or -1.
        int& last;
    };
    static Board board(int number);
    /// What each board's completion opens.
    static void completeBoard(int number);

    static PortalEnding portalEnding();
    static void init();
    static void initState();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);
    /// Switches the emission of every effect on the object and its shown descendants.
    static void particleSetActive(SceneObject* particleParent, bool isOn);
    /// Whether the symbols stand, at rest, in this arrangement.
    static bool symbolsShow(const Arrangement& arrangement);

    /// The handle's two rests, and the symbols' quarter turns.
    static inline Hotspots hotspots1, hotspots4;
    static inline SceneObject *puzzle3Particle1 = nullptr, *fountainParticle = nullptr;
    static inline bool startCameraMovementDone = false;
    static inline int puzzle1CurrentButtonIndex = -1, puzzle2CurrentButtonIndex = -1, puzzle3CurrentButtonIndex = -1;
    static inline int puzzle1LastButtonIndex = -1, puzzle2LastButtonIndex = -1, puzzle3LastButtonIndex = -1;
    /// The level's time as both keys went in, until the fountain's spray has died a second later; 0 otherwise.
    static inline float fountainParticleTimer = 0;
    static inline int noteCounter = 0;
    static inline bool isFountainSoundPlaying = false, puzzle3Particle1Active = false, fountainParticleActive = false;
    /// The water's roar is no element, so nothing in the save brings it back: a restored level starts it again where
    /// the water runs. Not saved.
    static inline bool waterfallSoundDue = false;

    static inline ElementList symbolsPlaced;

private:
    static void initSounds();
    static void introGlide();
    static void pressBoard(int number);
    static void updateBoard(int number);
    static void springTheHandle();
    static void turnSymbols();
    static void matchArrangements();
    static void placeKeys();
    static void stopTheFountain();
    static void placeSymbols();
    static void tapTurningButtons();
    static void countNoteTaps();
    static void startSounds();
};

} // namespace tolvane
