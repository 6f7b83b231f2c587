#pragma once

#include "engine/render/Renderer.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode3/61/LevelBase61.h"
#include "puzzles/BalancePuzzle.h"

#include <array>
#include <optional>

namespace tolvane {

class SaveBlock;

/// The weighing house of a frozen harbour, where the builders weighed their stone on copper balance beams. Four sliders
/// on the iced quay free the left key; a copper beam that tips as its handles are held rolls the right key to its
/// end; both keys open the house's door, and three dials in the gate of its drum tower open the triangle door to the
/// yard behind. There a second beam, tipped this way and that, rolls a slate triangle along a winding track, and the
/// triangle raises the bridge to the portal; a row of four slate dominoes stood upright raises the bridge to six
/// sliders that open the doors before the portal's key. The dominoes laid in one pattern uncover the third note.
class Level61 : public LevelBase61 {
public:
    enum class Items { KeyLeft, KeyRight, Triangle, Key };

    struct Quest {
        static constexpr QuestName GetKeyLeft{"GetKeyLeft"}, GetKeyRight{"GetKeyRight"}, OpenDoor{"OpenDoor"},
            GetTriangle{"GetTriangle"}, SetDominos{"SetDominos"}, GetPortalKey{"GetPortalKey"},
            UseTriangleAndPortalKey{"UseTriangleAndPortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::GetKeyLeft,
        Quest::GetKeyRight,
        Quest::OpenDoor,
        Quest::GetTriangle,
        Quest::SetDominos,
        Quest::GetPortalKey,
        Quest::UseTriangleAndPortalKey,
    };
    static inline const ItemTable itemKinds{
        {Items::KeyLeft,
         "KeyLeft",
         {0.079108f, -0.12996f, 0.15989f, -23.397f, 203.96f, -222.372f, 21.97783f},
         item_keyLeft},
        {Items::KeyRight,
         "KeyRight",
         {0.079108f, -0.12996f, 0.15989f, -23.397f, 203.96f, -222.372f, 21.97783f},
         item_keyRight},
        {Items::Triangle,
         "Triangle",
         {0.002f, 0.038f, 0.032f, -38.136f, 205.141f, -15.368f, 33.88792f},
         item_triAnimated},
        {Items::Key, "Key", {0, 0, 0, -38.556f, 81.553f, -159.457f, 21.77833f}, item_portalKey},
    };
    /// The ways that always lead to the same view; those past the doors and over the bridges wait for them.
    static inline const Zooms zooms{
        {leftStartZoom, camPuzzleLeft, {}, 1.5f},   {middleStartZoom, camDoorCenter, {}, 1.5f},
        {rightStartZoom, camPuzzleRight, {}, 1.5f}, {goLeftZoom, camChooseGravPuzzle, {}, 1.5f},
        {goSojenicaZoom, camSojenica, {}, 1.5f},    {gravHintZoom, camHintGrav, {}, 1.5f},
        {gravPuzzleZoom, camGravPuzzle, {}, 1.5f},
    };
    static constexpr float WaySpeed = 1.5f;

    /// The way each slider is pushed: the quay's four, then the six before the portal's key.
    static constexpr std::array<int, 4> leftPuzzleMoverDirections{1, -1, -1, 1};
    static constexpr std::array<int, 6> keyPuzzleMoverDirections{1, 1, -1, -1, -1, 1};
    /// Which of the pointer's axes pushes each slider: true for up and down.
    static constexpr std::array<bool, 4> LeftMoverAlongY{false, true, false, true};
    static constexpr std::array<bool, 6> KeyMoverAlongY{false, true, false, false, true, false};
    /// The quay's sliders follow the finger at half its pace.
    static constexpr float LeftMoverGain = 0.5f;
    /// A slider let go past this runs to its end by itself; at or before it, it stays where it was let go.
    static constexpr float SliderCatchesAt = 0.2f;
    /// A dial let go past this turns on round by itself; once all three are past `DialsOpenAt`, the door opens.
    static constexpr float DialCatchesAt = 0.6f, DialsOpenAt = 0.9f, DialsRefreshBelow = 0.98f;
    /// Each segment of a dial hides once the dial has turned this far past its share of the turn.
    static constexpr float SegmentLead = 0.06f;

    /// 0.5 is a domino standing; toward its minimum it leans back onto the one before, toward its maximum onto the
    /// next. The first can fall all the way back and the last all the way forward; the others lie on a neighbour.
    static constexpr std::array<float, 2> dominoMins{0, 0.13f};
    static constexpr std::array<float, 2> dominoMaxs{0.88f, 1};
    static constexpr float DominoUpright = 0.5f, DominoStands = 0.05f, DominoGain = -0.3f;
    /// A domino leaning past these pushes its neighbour over; below 0.2 or above 0.8 it lies on it.
    static constexpr float DominoPushesForward = 0.65f, DominoPushesBack = 0.35f;
    static constexpr float DominoHeldBelow = 0.2f, DominoHeldAbove = 0.8f;
    static constexpr float DominoFall = 1, DominoSettle = 0.5f;
    /// The dominoes as they must lie for the third note: the first fallen back, the middle two standing, the last
    /// fallen forward.
    static constexpr std::array<float, 4> SecretDominoes{0, 0.5f, 0.5f, 1};
    static constexpr float SecretTolerance = 0.02f;
    /// The dominoes' values as the yard is found: the whole row lies back onto the first.
    static constexpr std::array<float, 4> DominoesAtStart{0, 0.13f, 0.13f, 0.13f};

    /// The handles of each beam held in turn, that roll its load from its start to its goal.
    static inline const std::array<Element**, 1> RightBoardSolution{&rightNagni2};
    static inline const std::array<Element**, 9> TriangleBoardSolution{
        &sojenicaHandle1, &sojenicaHandle2, &sojenicaHandle3, &sojenicaHandle4, &sojenicaHandle3,
        &sojenicaHandle2, &sojenicaHandle3, &sojenicaHandle4, &sojenicaHandle1,
    };

    static inline std::array<std::array<Renderer*, 7>, 3> doorRenderers{};
    static inline bool portalGateUsable = false;
    static inline std::optional<BalancePuzzle> balancePuzzle1, balancePuzzle2;
    static inline bool dominoSolved = false;
    static inline std::array<float, 4> gravPuzzleLastCurrent{};
    static inline std::array<bool, 4> gravPuzInfluenced{};

    static PortalEnding portalEnding();
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    static void initBalancePuzzles();
    /// Shows the segments of one dial's chain that its turn has not yet passed.
    static void hideElements(const Element* handle, const ElementList& arr, int rendererIndex);
    static void handleDominoPuzzle();
    /// A domino near enough upright that, let go, it settles standing.
    static bool stands(const Element* domino);
    /// The first segment and the grip of each dial, and its list, by the dial's row.
    static Element* dialOf(int row);
    static Element* gripOf(int row);
    static const ElementList& chainOf(int row);

private:
    static void initSounds();
    static void breakTheStone();
    static void pushSliders(bool commit, InteractionEventType type);
    static void turnDials(InteractionEventType type);
    static void pushDominoes(bool commit);
    static void placeKey(Element* slot, Element* placed);
    static void checkSecret();
    static bool allStamped(const ElementList& elements);
    static void openTheTriangleDoor();
    static void swapTheTriangle();
};

} // namespace tolvane
