#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/12/LevelBase12.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The red cliff's workshop at noon: three pumps lift a stone with a ring, a block over the lift's catch and a jack
/// under a chest; a lift rides up the rock face to the ledge, three hands open a panel of seven spinners that set a
/// stone of symbols turning, and six symbols set in their order on a stand free the chest's key. With all three pump
/// handles up at once, a flap opens over the third note.
class Level12 : public LevelBase12 {
public:
    enum class Items { Key, ChestKey, Ring, Symbol1, Symbol2, Symbol3, Symbol4, Symbol5, Symbol6, Raiser };

    struct Quest {
        static constexpr QuestName GetSymbol4{"GetSymbol4"}, GetRing{"GetRing"}, OpenDoor{"OpenDoor"},
            GetRaiser{"GetRaiser"}, OpenElevatorCover{"OpenElevatorCover"}, GetSymbol6{"GetSymbol6"},
            GetSymbol3{"GetSymbol3"}, LowerChest{"LowerChest"}, GetSymbol1{"GetSymbol1"},
            SolveFirstHand{"SolveFirstHand"}, SolveSecondHand{"SolveSecondHand"}, SolveThirdHand{"SolveThirdHand"},
            GetSymbol5{"GetSymbol5"}, SolveRotations{"SolveRotations"}, GetSymbol2{"GetSymbol2"},
            GetChestKey{"GetChestKey"}, GetKey{"GetKey"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::GetSymbol4,
        Quest::GetRing,
        Quest::OpenDoor,
        Quest::GetRaiser,
        Quest::OpenElevatorCover,
        Quest::GetSymbol6,
        Quest::GetSymbol3,
        Quest::LowerChest,
        Quest::GetSymbol1,
        Quest::SolveFirstHand,
        Quest::SolveSecondHand,
        Quest::SolveThirdHand,
        Quest::GetSymbol5,
        Quest::SolveRotations,
        Quest::GetSymbol2,
        Quest::GetChestKey,
        Quest::GetKey,
        Quest::UseKey,
    };

    /// The quest of each symbol's first finding, in the order of `symbols`.
    static constexpr QuestName symbolQuests[] = {Quest::GetSymbol1, Quest::GetSymbol2, Quest::GetSymbol3,
                                                 Quest::GetSymbol4, Quest::GetSymbol5, Quest::GetSymbol6};

    static inline const ItemTransformOffset SymbolPose{0.01f, 0.05f, 0, -65.99f, 215, -15.75f, 31};
    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, -24.692f, -342.953f, -163.825f, 25}, item_portalKey},
        {Items::ChestKey, "ChestKey", {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}, item_bp4},
        {Items::Ring, "Ring", {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}, item_ringKeyPickup},
        {Items::Symbol1, "Symbol1", SymbolPose, item_symbol1},
        {Items::Symbol2, "Symbol2", SymbolPose, item_symbol2},
        {Items::Symbol3, "Symbol3", SymbolPose, item_symbol3},
        {Items::Symbol4, "Symbol4", SymbolPose, item_symbol4},
        {Items::Symbol5, "Symbol5", SymbolPose, item_symbol5},
        {Items::Symbol6, "Symbol6", SymbolPose, item_symbol6},
        {Items::Raiser,
         "Raiser",
         {0.1198131f, -0.1083392f, -0.1506068f, -7.431f, 204.46f, 43.414f, 1.463934f},
         item_raiserPickup},
    };

    /// The ways that a door or the lift bars are followed only while they are open: see `wayIsOpen`.
    static inline const Zooms zooms{
        {groundPuzzleZoom, camGroundPuzzle, {}, 1},
        {frontDoorZoom, camFrontDoor, {}, 1},
        {blockPuzzleZoom, camBlockPuzzle, {}, 1},
        {insideZoom, camInside, {}, 1},
        {leftMachineZoom, camLeftMachine, {}, 1},
        {hand1Zoom, camHand1, {}, 1},
        {hand2Zoom, camHand2, {}, 1},
        {hand3Zoom, camHand3, {}, 1},
        {topChestZoom, camTopChest, {}, 1},
        {topLeftZoom, camTopLeft, {}, 1},
        {climbPortal, camPortalTop, {}, 1},
    };

    /// The first symbol's item number: symbol k + 1 is item `FirstSymbol` + k.
    static constexpr int FirstSymbol = int(Items::Symbol1), SymbolCount = 6, SpinnerCount = 7, HandCount = 3;
    static constexpr int EmptySlot = -1;
    /// The symbol that each slot of the stand wants, as an item number, from `slot1` to `slot6`.
    static constexpr std::array<int, SymbolCount> correctSlots{6, 7, 8, 3, 4, 5};

    /// The five stops of a hand, from its left end to its right, and the one on which each hand opens the cover.
    static constexpr std::array<float, 5> handStops{0, 0.3f, 0.5f, 0.7f, 1};
    static constexpr std::array<float, 5> handRadii{0.2f, 0.1f, 0.1f, 0.1f, 0.2f};
    static constexpr std::array<int, HandCount> handAnswers{3, 1, 4};
    /// Where each spinner starts, in sixths of a turn; it is home at 0.
    static constexpr std::array<int, SpinnerCount> spinnerStarts{0, 2, 4, 0, 5, 3, 1};

    /// How far a full stroke of a pump handle lifts what it drives: the ring's stone, and the block or the jack.
    static constexpr float StoneLift = 0.3f * 0.75f, JackLift = 0.15f * 0.75f;
    /// The height at which the chest rests on its holder, and those at which it can be opened and its symbol taken.
    static constexpr float ChestHeld = 0.74f, ChestOpensBelow = 0.4f, SymbolFreeBelow = 0.5f, LoweredBelow = 0.6f;
    /// The block must stand this high for the lift's catch to be reached behind it, and the ring's stone this high.
    static constexpr float BlockFreesCatch = 0.7f, StoneFreesRing = 0.5f;
    /// The lift lever's bands: below the first it rises, above the second it comes down, and between it stops.
    static constexpr float LiftRisesBelow = 0.4f, LiftDescendsFrom = 0.6f;
    static constexpr float LiftSpeed = 0.1f, RotatorSpeed = 0.1f;
    /// The portal's key lies in the chest's drawer until the drawer, sliding out for a second, has carried it clear of
    /// the keyhole above, and only then rises.
    static constexpr float KeyRisesAfter = 1;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether every slot holds the symbol that it wants.
    static bool isSequenceCorrect();
    static bool liftIsUp();

    static inline std::array<Element*, SymbolCount> symbols{}, slots{};
    static inline std::array<Element*, SpinnerCount> spinners{};
    /// Per slot, the item number of the symbol in it, or `EmptySlot`.
    static inline std::array<int, SymbolCount> filledSlots{};
    static inline std::array<bool, SymbolCount> solvedGetSymbols{};
    static inline std::array<bool, HandCount> solvedHands{};
    static inline bool solvedGetRaiser = false, solvedLowerChest = false, didParticle = false;

    static inline Hotspots leverHotspots, handHotspots, spinnerHotspots, handleHotspots;

private:
    static void initSounds();

    static bool wayIsOpen();
    static void takeSymbols();
    static void layOutSlot(int slot);
    static void takeAndPlace();
    static void placeTheKey();

    static void pump(InteractionEventType type, Element* handle, Element* driven, bool drives);
    static void driveLift();
    static void holdTheViewOnTheLift();
    static void springHands();
    static void openElevatorCover();
    static void moveChest();
    static void springTopLever();
    static void springSpinners();
    static void openFlap();

    static inline Ref<ParticleSystem> pParticlesSand;
};

} // namespace tolvane
