#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode5/152/LevelBase152.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// A beach below a tiki house in the white heat of noon. On the sand three shard panels of hexagonal bases, each shard
/// raised or lowered by six buttons for the base that is chosen, open one another and free the first eye of the tiki.
/// In the house two mirror panels of pie pieces, each piece sliding out with its reflection, open the way up to three
/// panels of hexagonal tiles that turn and trade places, the last of which frees the second eye. A spade from the
/// beach digs up two halves of a map that go onto their stand, and the portal's key; with both eyes in its sockets the
/// great tiki head turns round to show the portal on its back.
class Level152 : public LevelBase152 {
    /// Stands for no find.
    static inline Element* nullElement = nullptr;

public:
    enum class Items { PortalKey, Eye1, Eye2, Map1, Map2, Spade };

    struct Quest {
        static constexpr QuestName SolvePuzzleB1{"SolvePuzzleB1"}, SolvePuzzleB2{"SolvePuzzleB2"},
            SolvePuzzleB3_GetEyePart2{"SolvePuzzleB3-GetEyePart2"}, SolvePuzzleI1{"SolvePuzzleI1"},
            SolvePuzzleI2{"SolvePuzzleI2"}, SolvePuzzleA1{"SolvePuzzleA1"}, SolvePuzzleA2{"SolvePuzzleA2"},
            SolvePuzzleA3_GetEyePart1{"SolvePuzzleA3-GetEyePart1"},
            GetSpade_DigMapPieces_PutMapPieces{"GetSpade-DigMapPieces-PutMapPieces"},
            DigPortalKey_GetPortalKey{"DigPortalKey-GetPortalKey"},
            PutEyeParts_PlacePortalKey{"PutEyeParts-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3_GetEyePart2,
                                                  Quest::SolvePuzzleI1,
                                                  Quest::SolvePuzzleI2,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3_GetEyePart1,
                                                  Quest::GetSpade_DigMapPieces_PutMapPieces,
                                                  Quest::DigPortalKey_GetPortalKey,
                                                  Quest::PutEyeParts_PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, 208, -202, 36, 14}, PortalKeyPickUp},
        {Items::Eye1, "Eye1", {0, 0, 0, -45, -145, -47, 2.5f}, EyePickUp1},
        {Items::Eye2, "Eye2", {0, 0, 0, -45, -145, -47, 2.5f}, EyePickUp2},
        {Items::Map1, "Map1", {0, 0, -0.14f, -43, -148, -45, 5.5f}, Map1PickUp},
        {Items::Map2, "Map2", {0, 0, 0.14f, -43, -148, -45, 5.5f}, Map2PickUp},
        {Items::Spade, "Spade", {0, 0, 0.1f, -48, -140, 13, 4.5f}, SpadePickUp},
    };

    static constexpr float ZoomSpeed = 3;
    static inline const Zooms zooms{
        {zoomLeft, camLeft, {}, ZoomSpeed},
        {zoomRight, camRight, {viaRight1, viaRight2}, ZoomSpeed},
        {zoomTikiGround, camTikiGround, {viaGround1}, ZoomSpeed},
        {zoomTikiHouse, camTikiHouse, {viaHouse1, viaHouse2}, ZoomSpeed},
        {zoomTikiShock, camTikiShock, {viaShock1, viaShock2}, ZoomSpeed},
        {zoomDigBeach, camDigBeach, {viaDig}, ZoomSpeed},
        {zoomDigMap, camDigMap, {}, ZoomSpeed},
        {zoomDigSite, camDigSite, {}, ZoomSpeed},
        {zoomTiki1, camTiki1, {}, ZoomSpeed},
        {zoomTiki2, camTiki2, {}, ZoomSpeed},
        {zoomTiki3, camTiki3, {viaTikiHouse}, ZoomSpeed},
        {zoomA1, camA1, {}, ZoomSpeed},
        {zoomA2, camA2, {}, ZoomSpeed},
        {zoomA3, camA3, {}, ZoomSpeed},
        {zoomB1, camB1, {}, ZoomSpeed},
        {zoomB2, camB2, {}, ZoomSpeed},
        {zoomB3, camB3, {}, ZoomSpeed},
        {zoomPortal, camPortal, {}, ZoomSpeed},
    };

    // The shard panels. Each pattern names the shards of the panel's list (shard k of base b is 6b + k) that stand up
    // while all the others lie down, or lie down while all the others stand up.
    static constexpr int ShardsPerBase = 6;
    static constexpr int B1PuzzleCorrect[] = {2, 3, 4, 6, 7, 11};
    static constexpr int B2PuzzleCorrect1[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 12, 16, 17, 18, 19, 20, 21, 22, 23};
    static constexpr int B2PuzzleCorrect2[] = {3, 4, 7, 8, 9, 12, 16, 17, 18, 19};
    static constexpr int B3PuzzleCorrect[] = {1,  2,  3,  9,  10, 12, 16, 17, 18, 19, 20,
                                              21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

    // The mirror panels. Piece p slides out along the screen's direction p mod 6 and takes its reflection, the piece
    // `IPuzzleMirrorIndex[p]`, along with it. A pattern names the pieces that stand out (0) and in (1), or the reverse.
    static constexpr float IPuzzleDirX[] = {-1, 1, 1, 1, -1, -1};
    static constexpr float IPuzzleDirY[] = {1, 1, 0, -1, -1, 0};
    static constexpr int IPuzzleMirrorIndex[] = {10, 9, 8, 7, 6, 11, 4, 3, 2, 1, 0, 5};
    static constexpr int I1PuzzleCorrect[] = {0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1};
    static constexpr int I2PuzzleCorrect[] = {0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 1, 1};
    /// How far a drag of the finger along a piece's direction slides it, in its travel per unit of the pointer.
    static constexpr float PieceDragGain = 1.4f;

    // The tile panels. Each row is one layout that completes the picture: per tile, the slot it stands on and its
    // rotation in sixths of a turn; -1 takes any rotation.
    static constexpr int A1PuzzleCorrect[2][3] = {{0, 1, 2}, {0, 2, 1}};
    static constexpr int A1PuzzleCorrectRot[2][3] = {{0, 0, 0}, {0, 2, 4}};
    static constexpr int A2PuzzleCorrect[12][6] = {{0, 1, 2, 3, 4, 5}, {2, 1, 0, 3, 4, 5}, {0, 1, 2, 3, 5, 4},
                                                   {2, 1, 0, 3, 5, 4}, {0, 1, 2, 4, 3, 5}, {2, 1, 0, 4, 3, 5},
                                                   {0, 1, 2, 4, 5, 3}, {2, 1, 0, 4, 5, 3}, {0, 1, 2, 5, 3, 4},
                                                   {2, 1, 0, 5, 3, 4}, {0, 1, 2, 5, 4, 3}, {2, 1, 0, 5, 4, 3}};
    static constexpr int A2PuzzleCorrectRot[12][6] = {{0, 0, 0, 0, 0, 0}, {5, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 5},
                                                      {5, 0, 1, 0, 1, 5}, {0, 0, 0, 1, 5, 0}, {5, 0, 1, 1, 5, 0},
                                                      {0, 0, 0, 2, 5, 5}, {5, 0, 1, 2, 5, 5}, {0, 0, 0, 5, 1, 2},
                                                      {5, 0, 1, 5, 1, 2}, {0, 0, 0, 2, 0, 4}, {5, 0, 1, 2, 0, 4}};
    static constexpr int A3PuzzleCorrect[2][9] = {{0, 1, 2, 3, 4, 5, 6, 7, 8}, {2, 1, 0, 3, 4, 5, 6, 7, 8}};
    static constexpr int A3PuzzleCorrectRot[2][9] = {{0, 0, 0, 0, -1, 0, 0, -1, 0}, {0, 0, 0, 0, -1, 0, 0, -1, 0}};
    static constexpr int AnyRotation = -1, Sixths = 6;
    /// The start layouts: the slot and the rotation of each tile.
    static constexpr int A1PuzzleStart[] = {1, 2, 0}, A2PuzzleStart[] = {0, 5, 1, 3, 4, 2},
                         A3PuzzleStart[] = {3, 0, 5, 1, 4, 8, 7, 2, 6};
    static constexpr int A1PuzzleStartRot[] = {4, 3, 2}, A2PuzzleStartRot[] = {0, 2, 3, 4, 1, 0},
                         A3PuzzleStartRot[] = {4, 5, 2, 3, 1, 4, 5, 3, 0};
    /// A tile's pose on its panel at rotation r is these angles with 60 r degrees about the panel's normal.
    static constexpr Vec3 A1TileTilt{0, 0, 0}, A23TileTilt{90, 0, -30};
    /// The tiles turn to their rotation at most this fast, in degrees a second.
    static constexpr float TileTurnSpeed = 240;

    /// What each heap of the beach hides, and the plant's pot: the spade digs each once.
    struct Find {
        Element*& heap;
        Element*& frees; ///< Made usable once dug, or none.
    };
    static inline const Find digFinds[] = {{DigHeap_0, PortalKeyPickUp}, {DigHeap_1, Map2PickUp},
                                           {DigHeap_2, nullElement},     {DigHeap_3, nullElement},
                                           {DigHeap_4, Map1PickUp},      {DigHeap_5, nullElement}};

    // The play state.
    static inline std::vector<Hotspot> hotspots1;
    static inline std::vector<int> A1PuzzleCurrent, A2PuzzleCurrent, A3PuzzleCurrent;
    static inline std::vector<int> A1PuzzleCurrentRot, A2PuzzleCurrentRot, A3PuzzleCurrentRot;
    /// One exchange serves the three tile panels; a tile dips into its panel as it goes, the picked one twice as deep.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::Local,
         .lift = {.direction = Vec3::down, .axis = PieceSwap::LiftAxis::Local, .picked = 0.02f, .partner = 0.01f}}};

    /// One shard panel: its buttons, bases with their highlights, shards, the patterns it takes and what it opens.
    struct ShardPanel {
        const ElementList& buttons;
        const ElementList& bases;
        const ElementList& highlights;
        const ElementList& shards;
        std::vector<std::span<const int>> patterns;
        Element* mark;
        float markDelay;
        Element* camera;
        Element* opens;
        QuestName quest;

        bool solved() const;
        /// The base whose highlight stands lit, or -1 while none does.
        int selectedBase() const;
    };
    static ShardPanel panelB1();
    static ShardPanel panelB2();
    static ShardPanel panelB3();

    /// One mirror panel of twelve pie pieces.
    struct MirrorPanel {
        const ElementList& pieces;
        std::span<const int> pattern;
        /// Whether a piece takes its reflection along: every piece of the first panel, the upper hexagon's of the
        /// second.
        bool (*dragsPartner)(int piece);
        Element* door;
        Element* camera;
        Element* opens;
        QuestName quest;

        bool solved() const;
    };
    static MirrorPanel panelI1();
    static MirrorPanel panelI2();

    /// One tile panel: its tiles, where they stand and how they are turned, its mode button and lamps, the layouts it
    /// takes and what it opens.
    struct TilePanel {
        const ElementList& tiles;
        std::vector<int>& slots;
        std::vector<int>& rotations;
        Element* mode;
        Element* rotateLamp;
        Element* swapLamp;
        std::vector<std::span<const int>> layouts;
        std::vector<std::span<const int>> layoutRotations;
        Vec3 tilt;
        /// Stamped once the panel is solved, the first of them its mark.
        std::vector<Element*> opened;
        Element* opens;
        QuestName quest;
        Element* camera;

        bool solved() const;
        bool isSolvedMarked() const { return wasStamped(opened.front()); }
        bool inSwapMode() const { return mode->current > 0.5f; }
        /// The tile's pose for its rotation.
        Vec3 angles(int rotation) const;
    };
    static TilePanel panelA1();
    static TilePanel panelA2();
    static TilePanel panelA3();

    static PortalEnding portalEnding();
    static void init();
    static void initState();
    static void arrange();
    static void layOutTiles();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    /// The panels as the place starts, so that a frame looks along them without building them anew.
    static inline std::vector<ShardPanel> shardPanels;
    static inline std::vector<MirrorPanel> mirrorPanels;
    static inline std::vector<TilePanel> tilePanels;

    static void initSounds();
    static void gatherPanels();

    static void runShardPanel(const ShardPanel& panel);
    static void runMirrorPanel(const MirrorPanel& panel);
    static void runTilePanel(const TilePanel& panel);
    static void tapShardPanel(const ShardPanel& panel);
    static void tapTilePanel(const TilePanel& panel);

    static void pickUpItems();
    static void useItems();
    static void dig();
    static void uncoverNotes();
};

} // namespace tolvane
