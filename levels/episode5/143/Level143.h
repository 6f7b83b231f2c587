#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode5/143/LevelBase143.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// A beach of the warm isles, walked from a chest at the tideline to a temple in two parts. The chest's two locks slide
/// open and its lid lifts on the rope inside; the palm stone's three leaves, turned aside, uncover the hint to the
/// table's four columns, which set to their code free the key, while another setting of theirs frees the third page.
/// The key opens the temple's outer leaf and wakes its panel of eight plates, which must be swapped into the door's
/// pattern; inside, a panel of shapes swapped the same way opens the hidden door to where the rope is tied, and the
/// rope lets the player down to a secret beach where the portal's key lies.
class Level143 : public LevelBase143 {
public:
    enum class Items { PortalKey, Key, Rope };

    struct Quest {
        static constexpr QuestName SolveChest_GetRope{"SolveChest-GetRope"}, SeeKeyPuzzleHint{"SeeKeyPuzzleHint"},
            SolveKeyPuzzle_GetKey{"SolveKeyPuzzle-GetKey"}, PlaceKey_SolveDoorPuzzle{"PlaceKey-SolveDoorPuzzle"},
            SolveHiddenDoorPuzzle{"SolveHiddenDoorPuzzle"}, PlaceRope_GetPortalKey{"PlaceRope-GetPortalKey"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveChest_GetRope,    Quest::SeeKeyPuzzleHint,
                                                  Quest::SolveKeyPuzzle_GetKey, Quest::PlaceKey_SolveDoorPuzzle,
                                                  Quest::SolveHiddenDoorPuzzle, Quest::PlaceRope_GetPortalKey,
                                                  Quest::PlacePortalKey};

    /// The stop of each column of `Column_List`, 0 at the bottom to 4 at the top, that frees the key; and that which
    /// opens the drawer of the third page.
    static constexpr int keyPuzzleCorrect[] = {1, 2, 3, 4};
    static constexpr int Note3PuzzleCorrect[] = {4, 2, 1, 4};

    /// The panels of plates. Entry k of a `...Correct` table is the value wanted on place k, the place where plate k of
    /// the panel's list stands as the level opens; entry k of a `...Values` table is the value of plate k, and a plate
    /// of value 0 is a blank, which can only be the partner of a swap.
    static constexpr int doorPuzzleCorrect[] = {1, 1, 0, 1, 1, 0, 0, 1};
    static constexpr int doorPuzzleValues[] = {1, 0, 0, 1, 1, 1, 1, 0};
    static constexpr int hiddenDoorPuzzleCorrect[] = {1, 0, 1, 1, 0, 2, 2, 2};
    static constexpr int hiddenDoorPuzzleValues[] = {1, 2, 0, 1, 0, 2, 2, 1};
    static constexpr int PlatesPerPanel = 8;

    /// Drag gains: a lock follows the finger sideways, the lid and the columns follow it up.
    static constexpr float LockGain = 0.8f, LidGain = -0.6f, ColumnGain = -0.6f;
    /// A lock pushed past its catch slides open by itself; the handle and the rope answer once both locks and the lid
    /// are nearly open.
    static constexpr float LockCatch = 0.4f, OpenEnough = 0.9f;
    /// Let go, locks, lid and columns glide to their nearest stop at this speed.
    static constexpr float SettleSpeed = 0.5f;
    /// The view leaves the first look over the bay this long after the level opens, and walks down at this speed.
    static constexpr float OpeningMoveAt = 0.5f, OpeningMoveSpeed = 0.7f;
    /// The close-up of the key's locks springing open.
    static constexpr float KeyShownFor = 1;
    /// Each solved panel's door waits this long, so that its last two plates are home first.
    static constexpr float PanelDoorDelay = 1;
    /// The outer leaf of the temple waits this long after the key goes in.
    static constexpr float OuterDoorDelay = 0.5f;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, 208, -202, 36, 14}, PortalKeyPickUp},
        {Items::Key, "Key", {0, 0, 0, -17, -14, -147, 11.5f}, keyPickup},
        {Items::Rope, "Rope", {0, -0.08f, 0, -75, 235, -46, 9}, RopePickUp},
    };
    static inline const Zooms zooms{
        {zoomChest, camChest},
        {zoomShapes, camShapes},
        {zoomBeach2, camBeach2},
        {zoomColumns, camColumns, {viaColumns1}},
        {zoomCross1, camCross1},
        {zoomCross2, camCross2, {viaCross2_0}},
        {zoomPortal, camPortal},
        {zoomTemple, camTemple},
        {zoomTempleDoor, camTempleDoor},
        {zoomTempleIn, camTempleIn},
        {zoomSecretBeach, camSecretBeach, {viaRope1, viaRope2}},
        {zoomPortalKey, camPortalKey},
    };

    /// One of the two panels of plates, and what solving it opens.
    struct Panel {
        const ElementList& plates;
        std::span<const int> values;
        std::span<const int> correct;
        std::span<int> current; ///< The place on which each plate of the list now stands.
        Element* door;
        Element* opens;
        QuestName quest;

        /// Whether every plate stands on a place that wants its value.
        bool solved() const;
    };
    /// The temple's door, on the outer door's second leaf.
    static Panel doorPanel();
    /// The hidden door inside, to the rope's fastening.
    static Panel shapePanel();

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    static void initState();
    /// What the start changes in the scene: the ways and pick-ups not yet open, the plates marked and the door's
    /// panel asleep.
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether the columns stand at these stops, exactly as they are now, held or not.
    static bool columnsShow(std::span<const int> code);

    /// The stops of the locks and the lid, and the five of each column.
    static inline Hotspots hotspots1, hotspots4;
    static inline bool startCameraMovementDone = false;
    /// Both panels swap their plates with one exchange: the plates glide between their places in their panel and dip
    /// into it on the way, the picked one twice as deep as its partner, so that they pass.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::Local,
         .lift = {.direction = Vec3::down, .axis = PieceSwap::LiftAxis::Local, .picked = 0.02f, .partner = 0.01f}}};
    static inline std::array<int, PlatesPerPanel> doorPuzzleCurrent{}, ropeDoorPuzzleCurrent{};

private:
    static void initSounds();
    static void makeTheOpeningMove();
    static void openTheChest();
    static void readTheColumns();
    static void placeTheKey();
    static void fastenTheRope();
    static void turnAPalmLeaf();
    static void tapAPlate();
};

} // namespace tolvane
