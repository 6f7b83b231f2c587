#pragma once

#include "core/Zoom.h"
#include "levels/common/Elements.h"
#include "levels/episode2/72/LevelBase72.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The lamp temple, a sunken court of the forest's builders lit by their own lamps. Three lamp panels and three tile
/// boards are each lit in one stroke of the finger: a panel's lamps along the grooves that join them, a board's tiles
/// from neighbour to neighbour, never onto a block nor off the board, some tiles lit before the stroke begins. The
/// first panel gives the key of the great door, the second opens the door behind it into the yard, the first board
/// the key of the yard's right door, the second the key of the right stairway below it, the third the portal's key.
/// The third panel opens the lever room, whose three levers raise and lower the three flights of stairs that climb to
/// the portal once they stand level; the third lever held up long enough opens a niche on its flight.
class Level72 : public LevelBase72 {
public:
    enum class Items { Key1, Key2, Key3, PortalKey };

    struct Quest {
        static constexpr QuestName Puzzle1{"Puzzle1"}, PlaceKey1{"PlaceKey1"}, Puzzle2{"Puzzle2"}, Puzzle3{"Puzzle3"},
            PlaceKey2{"PlaceKey2"}, Puzzle4{"Puzzle4"}, PlaceKey3{"PlaceKey3"}, Puzzle5{"Puzzle5"},
            PortalRoomDoor{"PortalRoomDoor"}, Stairs{"Stairs"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::Puzzle1,   Quest::PlaceKey1, Quest::Puzzle2,        Quest::Puzzle3, Quest::PlaceKey2,     Quest::Puzzle4,
        Quest::PlaceKey3, Quest::Puzzle5,   Quest::PortalRoomDoor, Quest::Stairs,  Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Key1, "Key1", {0, 0, 0, -32.677f, -49.855f, -35.556f, 26}, item_1},
        {Items::Key2, "Key2", {0, 0, 0, -32.677f, -49.855f, -35.556f, 14}, item_2},
        {Items::Key3, "Key3", {0, 0, 0, -32.677f, -49.855f, -35.556f, 26}, item_pickup3},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -45.796f, 22.86f, 266, 16}, item_pKey},
    };

    /// The ways of the temple, in the order in which a tap tries them. The ways through doors wait for the door (see
    /// `wayOpen`); the way up the stairs is the level's own move.
    static inline const Zooms zooms{
        {bottomInt1Zoom, camInt1, {}, 2},
        {rightHintBottomZoom, camDoorBig, {}, 2},
        {goEntranceZoom, camInt2, {}, 2},
        {yardEntranceZoom, camInt2_2, {}, 2},
        {yardLeftZoom, camYardLeft, {camViaLeft}, 2},
        {goP1Zoom, camPuzzle1, {}, 1},
        {yardMidZoom, camInt2_3, {camViaMid}, 2},
        {goWheelZoom, camWheel, {camWheelVia}, 2},
        {yardRightZoom, camDoorRightYard, {camViaRight}, 2},
        {goDownZoom, camMiddleDown, {camRightVia1, camRightVia2}, 2},
        {p2Zoom, camPuzzle2, {}, 2},
        {placeKey3Zoom, camKey3, {}, 2},
        {downLeftUpZoom, camItem3, {camStairsBottomLeft}, 2},
        {downRightUpZoom, camPuzzle3, {camStairsBottomRight}, 2},
    };
    /// Up the three flights to the portal, once they stand level; and onto the third flight's niche, once it is open
    /// and that flight stands well apart from the other two.
    static inline const Zoom upToThePortal{goUpStairsZoom, camPortal, {camStairs1, camStairs2}, 2};
    static inline const Zoom upToTheNiche{goUpStairsZoom, camSecret, {}, 2};

    // Lamps and tiles

    /// The board's tiles lit before a stroke begins, by their place in the board's list.
    static constexpr std::array<int, 2> AlwaysLit1{5, 11};
    static constexpr std::array<int, 3> AlwaysLit2{6, 12, 20};
    static constexpr std::span<const int> AlwaysLit3{};
    /// Tiles whose centres lie this far apart, within the margin, are neighbours on every board; on the second and
    /// third boards those that lie closer, as `NearSpacing` says, are too.
    static constexpr float Spacing = 4.9f, SpacingMargin = 0.25f, NearSpacing = 2.6f, NearMargin = 0.8f;
    /// What the finger meets on each board, the tiles' name first.
    static inline const std::vector<std::string> Board1Tags{"p1Light", "p1Background"},
        Board2Tags{"p2Light", "p2Block", "p2Background"}, Board3Tags{"p3Light", "p3Block", "p3Background"};
    /// The name that the focus holds once a stroke has gone wrong.
    static constexpr std::string_view NoFocus = "None";
    /// A lamp lights in a fifth of a second, and the first panel's first dark lamp pulses at this rate.
    static constexpr float LampSpeed = 5, PulseSpeed = 1.5f;
    /// A lamp or a tile glows at this when lit.
    static constexpr float LampGlow = ButtonGlow;

    static inline ElementList keyInteractionAreas, keyWorldElements;
    static inline std::array<int, 3> keySlotCurrentKeys{-1, -1, -1};
    static inline ElementList puzzle1Buttons, puzzle1Connectors, puzzle2Buttons, puzzle2Connectors, puzzle3Buttons,
        puzzle3Connectors, puzzle1Tiles, puzzle2Tiles, puzzle3Tiles;
    static inline std::array<bool, 4> litButtons1{};
    static inline std::array<bool, 5> litButtons2{};
    static inline std::array<bool, 8> litButtons3{};
    static inline std::array<bool, 16> litTiles1{};
    static inline std::array<bool, 23> litTiles2{};
    static inline std::array<bool, 24> litTiles3{};
    /// The lamp, groove or tile that the running stroke is on, by its registered name.
    static inline std::string currentFocusButton, currentFocusTile;
    /// The tile that the stroke entered last.
    static inline Element* lastLitTile = nullptr;

    // Stairs

    /// A lever's value at rest; held above the upper mark it raises its flight, below the lower one it lowers it.
    static constexpr float LeverRest = 0.5f, LeverUp = 0.6f, LeverDown = 0.4f, LeverGain = -2, FlightSpeed = 0.5f;
    /// Where each flight starts.
    static constexpr std::array<float, 3> FlightStarts{0, 0.25f, 0.75f};
    /// The flights stand level within this; the third stands apart from the others by this much.
    static constexpr float LevelWithin = 0.1f, ApartBy = 0.3f;
    /// How long the third lever must be held up in one drag to open the niche.
    static constexpr float SecretHoldTime = 6;
    /// A drag down the yard's left door slides it down, and let go past half way it sinks the rest.
    static constexpr float YardDoorGain = 0.4f, YardDoorOpensAt = 0.5f;

    static inline Hotspots stairsHotspot;
    static inline bool check = true;
    static inline bool activatedPortalLevel = false;
    static inline float secretLeverHolding = 0;

    static void init();
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The name of a scene object under the finger that begins with one of the keywords, the earlier keyword first
    /// and the nearest object for each, or `NoFocus`.
    static std::string objectRaycast(std::span<const std::string> keyWords);
    /// One frame of a stroke on a lamp panel; true when all its lamps are lit.
    template <std::size_t N>
    static bool handleLightPuzzle(const ElementList& puzzleButtons, const ElementList& puzzleConnectors,
                                  std::array<bool, N>& litButtons) {
        return strokePanel(puzzleButtons, puzzleConnectors, litButtons);
    }
    /// One frame of a stroke on a tile board; true when all its tiles are lit.
    template <std::size_t N>
    static bool handleLightPuzzleTiles(const ElementList& puzzleTiles, std::span<const std::string> raycastTags,
                                       std::span<const int> alwaysLitTiles, std::array<bool, N>& litTiles) {
        return strokeBoard(puzzleTiles, raycastTags, alwaysLitTiles, litTiles);
    }
    /// Whether two tiles of the board whose tiles bear `tileTag` are neighbours, by the distance of their centres.
    static bool neighbours(const Element* a, const Element* b, std::string_view tileTag);
    /// The flights stand level; the third stands apart from both others.
    static bool flightsLevel();
    static bool thirdFlightApart();

private:
    static bool strokePanel(const ElementList& buttons, const ElementList& connectors, std::span<bool> lit);
    static bool strokeBoard(const ElementList& tiles, std::span<const std::string> tags, std::span<const int> alwaysLit,
                            std::span<bool> lit);
    static void darken(const ElementList& lamps);
    static void relight(const ElementList& tiles, std::span<const int> alwaysLit, std::span<bool> lit,
                        bool onlyWhileDark);
    static void light(Element* lamp, bool onlyWhileDark);

    static void initSounds();
    static bool wayOpen(const Zoom& way);
    static void followTheWays();
    static void takeItems();
    static void uncoverKeys();
    static void useKeySlots();
    static void openWhatTheKeysOpen();
    static void dragYardDoor(InteractionEventType type);
    static void strokePanels(InteractionEventType type);
    static void strokeBoards(InteractionEventType type);
    static void pulseFirstPanel();
    static void dragLevers(InteractionEventType type);
    static void moveFlights();
};

} // namespace tolvane
