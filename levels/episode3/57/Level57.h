#pragma once

#include "levels/common/Elements.h"
#include "levels/episode3/57/LevelBase57.h"
#include "puzzles/ButtonAdjacencyPuzzle.h"

#include <array>
#include <memory>
#include <optional>

namespace engine {
class ParticleSystem;
class Renderer;
class Texture;
} // namespace engine

namespace tolvane {

class SaveBlock;

/// The builders' observatory on a skerry of the frozen sound. A board of switches by the landing gives the key to the
/// gate in the sea wall; behind it two telescopes on their piers look out over the sound, each behind a lens of two
/// rings that must be turned to the mark, and what each sees, lowered and raised, shows how to set the three rings of
/// the sundial between them. The sundial gives the handle that winds up the observatory's door. Inside, a board on the
/// floor raises the floor's middle and lowers the bridges to two platforms, whose boards give the key that lowers the
/// middle bridge and the portal key. The portal key, once placed, can be taken out again as a rope; tied to the right
/// telescope and swung from end to end, the rope breaks the rock that hides the third note.
class Level57 : public LevelBase57 {
public:
    enum class Items { ItemKey, obsHandle, Key1, PortalKey, Rope };

    struct Quest {
        static constexpr QuestName SolvePuzzle1AndGetKey{"SolvePuzzle1AndGetKey"}, UseKey{"UseKey"},
            SolveRightLens{"SolveRightLens"}, SolveLeftLens{"SolveLeftLens"},
            SolveSundialAndGetHandle{"SolveSundialAndGetHandle"}, UseHandle{"UseHandle"},
            SolvePuzzleObs1{"SolvePuzzleObs1"}, SolvePuzzleObs2AndGetKey{"SolvePuzzleObs2AndGetKey"},
            SolvePuzzleObs3AndGetPortalKey{"SolvePuzzleObs3AndGetPortalKey"}, UseKeyAndPortalKey{"UseKeyAndPortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzle1AndGetKey,
                                                  Quest::UseKey,
                                                  Quest::SolveRightLens,
                                                  Quest::SolveLeftLens,
                                                  Quest::SolveSundialAndGetHandle,
                                                  Quest::UseHandle,
                                                  Quest::SolvePuzzleObs1,
                                                  Quest::SolvePuzzleObs2AndGetKey,
                                                  Quest::SolvePuzzleObs3AndGetPortalKey,
                                                  Quest::UseKeyAndPortalKey};

    static inline const ItemTable itemKinds{
        {Items::ItemKey, "ItemKey", {0, 0, 0, -126.7f, 76.7f, 13.6f, 13}, item_key},
        {Items::obsHandle, "obsHandle", {0, 0, 0, 15.9f, -55.4f, -134.6f, 20}, item_obsHandle},
        {Items::Key1, "Key1", {0, 0, 0, -53.5f, -105.6f, -77.5f, 21}, item_key2},
        {Items::PortalKey, "PortalKey", {0, 0, 0, 36.03f, -156.369f, -98.072f, 21}, item_portalKey},
        {Items::Rope, "Rope", {0.116f, 0.183f, -0.006f, 35.8f, -111.7f, -97.8f, 30}, item_Rope},
    };

    /// The ways that always lead to the same view. The ways onto the platforms and to the portal wait for the bridges,
    /// and are the logic's own.
    static inline const Zooms zooms{
        {fork1Zoom, camFork1},
        {p1ViewZoom, camP1, {camP1ViewVia1, camP1ViewVia2}},
        {gateZoom, camGate, {camGateVia1}},
        {fork2Zoom, camFork2},
        {sundialZoom, camSundial},
        {tele1Zoom, camTele1Via2, {camTele1Via1, camTele1Via1New}},
        {tele2Zoom, camTele2Via3, {camTele2Via2, camTele2Via2New}},
        {obsDoorZoom, camObsDoor, {camObsDoorVia1, camObsDoorVia2}, 3},
        {tele1PuzzleZoom, camTele1Puzzle},
        {tele1LookZoom, camTele1Look, {}, 0.4f},
        {tele2PuzzleZoom, camTele2Puzzle},
        {tele2LookZoom, camTele2Look, {}, 0.4f},
        {obsInsideZoom, camObsInside},
        {platform1Zoom, camPlatform1},
        {obsP1Zoom, camObsP1},
    };

    /// The four boards: a tap switches a button and the buttons of its row, and all must be lit.
    struct BoardPlan {
        std::string_view name;
        ::tolvane::Grid<int> neighbours; // in full, since the scene has an element named Grid
    };
    static inline const std::array<BoardPlan, 4> boards{
        // A chain, with its fifth button joined to the fourth and the sixth.
        BoardPlan{"p1", {{1}, {0, 2}, {1, 3}, {2, 4, 5}, {3, 5}, {3, 4, 6}, {5, 7}, {6}}},
        // Two rings of four, each button joined to the one across.
        BoardPlan{"obsP1", {{1, 3, 4}, {0, 2, 5}, {1, 3, 6}, {0, 2, 7}, {5, 7, 0}, {4, 6, 1}, {5, 7, 2}, {4, 6, 3}}},
        // A chain of nine, its last joined to the fifth and the sixth.
        BoardPlan{"obsP2", {{1}, {0, 2}, {1, 3}, {2, 4}, {3, 5, 8}, {4, 6, 8}, {5, 7}, {6, 8}, {7, 4, 5}}},
        // A ring of eight.
        BoardPlan{"obsP3", {{1, 7}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 0}}},
    };
    static const ElementList& buttonsOf(int board);
    static ButtonAdjacencyPuzzle& board(int index);

    /// The sundial opens with its rings on these sixths, inner ring first; the lens rings and the sundial's rings rest
    /// on sixths, and a lens ring on its mark at 0 (or at 6, the same place, which it takes as 0).
    static constexpr std::array<int, 3> sundialSixths{3, 2, 4};
    static constexpr int Sixths = 6;
    /// Where the rings stand as the level starts, in sixths: telescope 1's, telescope 2's and the sundial's first two.
    static constexpr std::array<int, 2> tele1Start{1, 3}, tele2Start{2, 4};
    static constexpr std::array<int, 2> sundialStart{1, 4};
    /// A ring glides to its sixth at this speed, and a telescope to either end of its swing at this.
    static constexpr float RingSettle = 0.5f, TelescopeSettle = 1;
    /// The lens rings turn about this axis of their own, the line of their tube.
    static constexpr Vec3 LensRingAxis{1, 0, 0};

    /// The pictures of the four telescope cameras, each this many pixels a side, and which of them each lens shows.
    static constexpr int PictureSide = 1024;
    static constexpr std::array<int, 2> lens1Pictures{0, 1}, lens2Pictures{2, 3};
    /// The camera elements that carry the cameras, in the order of the pictures.
    static const std::array<Element* const*, 4> pictureCameras;

    /// The rope breaks the rock when telescope 2 is swung this many times from end to end in one drag, within this
    /// many seconds of the first swing, and the last swing ends raised.
    static constexpr int RopeSwitches = 10;
    static constexpr float RopeWindow = 2;

    static inline Ref<SceneObject> portalEffect;
    static inline Ref<engine::ParticleSystem> pParticlesSnowDrop;
    static inline std::array<std::shared_ptr<engine::Texture>, 4> textures;
    static inline Ref<engine::Renderer> tele1LensRenderer, tele2LensRenderer;
    static inline Hotspots hotspot2, hotspot6;
    static inline int lastFrameLens1Texture = 0, lastFrameLens2Texture = 2;
    static inline std::optional<ButtonAdjacencyPuzzle> adjacencyPuzzle1, adjacencyPuzzleObs1, adjacencyPuzzleObs2,
        adjacencyPuzzleObs3;
    static inline bool setSecretRope = false;
    static inline int numOfRopeSwitches = 0, nextExpectedValueForSwitch = 0;
    static inline float timeUntilSwitchReset = 0;

    static void init();
    /// What play changes, as the level starts; the scene's cameras and lenses are the rest of `init`.
    static void initState();
    static void onEveryEvent(InteractionEventType type);
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The picture that each lens wears, as its index says.
    static void showLensPictures();

    /// The telescopes' cameras on their carriers, their pictures, and the lenses that show them.
    static void initPictures();

private:
    static void initSounds();
    static void countRopeSwitches(InteractionEventType type);
    static void followConditionalWays();
    static void takeItems();
    static void useItems();
    static void openBoards();
    static void openDoors();
    static void settleLensRings();
    static void openLenses();
    static void settleTelescopes();
    static void settleSundial();
    static void raiseWhatBoardsFreed();
    static void updateSecretRope();
    static void openSecret();
};

} // namespace tolvane
