#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode2/38/LevelBase38.h"

#include <array>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The carousel temple: two rows of domino stones on the flooded terrace topple against their buttons and open the
/// tower's door; at the windows of the first, second and fourth floors a ring of carved pieces turns by one slot at a
/// time, a held slot keeping its piece while the others pass it, and a ring put in order uncovers the floor's push
/// stone, whose fall clears the stair to the next floor. A wheel lid frees the fifth floor's stone. At the top a held
/// lever opens the inner door and frees the portal's key, twin rings free one key and a dragged cover the other, and
/// the two keys in the top domino uncover the stone that opens the portal room. Two cubes slid to the right stops
/// open the lid over the third note.
class Level38 : public LevelBase38 {
public:
    enum class Items { RightKey, LeftKey, Key };

    struct Quest {
        static constexpr QuestName OpenDominoDoor{"OpenDominoDoor"}, OpenFirstFloor{"OpenFirstFloor"},
            OpenSecondFloor{"OpenSecondFloor"}, OpenFourthFloor{"OpenFourthFloor"}, OpenFifthFloor{"OpenFifthFloor"},
            GetPortalKey{"GetPortalKey"}, GetKey1{"GetKey1"}, GetKey2{"GetKey2"}, OpenPortalRoom{"OpenPortalRoom"},
            UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::OpenDominoDoor,  Quest::OpenFirstFloor, Quest::OpenSecondFloor,
                                                  Quest::OpenFourthFloor, Quest::OpenFifthFloor, Quest::GetPortalKey,
                                                  Quest::GetKey1,         Quest::GetKey2,        Quest::OpenPortalRoom,
                                                  Quest::UsePortalKey};

    static inline const ItemTable itemKinds{
        {Items::RightKey, "RightKey", {0, 0, 0, -136.21f, 17.54f, -27.42f, 35}, rightKey},
        {Items::LeftKey, "LeftKey", {0, 0, 0, -136.21f, 17.54f, -27.42f, 35}, leftKey},
        {Items::Key, "Key", {0, 0, 0, -20, -36, -50, 13}, item_portalKey},
    };

    /// The ways that are always open. The tower's door and the stairs past each floor's dominoes are led by the logic.
    static inline const Zooms zooms{
        {betweenDominosZoom, camBetweenDominos, {}, 1},
        {doorMainOutZoom, camDoorMainOut, {}, 1},
        {step1Zoom, camStep1, {}, 1},
        {window1Zoom, camWindow1, {}, 1},
        {window2Zoom, camWindow2, {}, 1},
        {step4Zoom, camStep4, {camStep4Via1}, 1},
        {window4Zoom, camWindow4, {}, 1},
        {window5Zoom, camWindow5, {}, 1},
        {dominoLeftZoom, camPushLeft, {}, 1},
        {dominoRightZoom, camPushRight, {}, 1},
        {towerDoorInsideTopZoom, camTowerDoorInsideTop, {}, 1},
        {topOutsideZoom, camTopOutside, {}, 1},
        {topMiddleZoom, camTopMiddle, {}, 1},
        {topLeftZoom, camLeftInside, {}, 1},
        {topMiddleFrontZoom, camTopMiddleDoor, {camTopMiddleDoorVia1}, 0.6f},
        {leftInsideLeftZoom, camLeftInsideLeft, {}, 1},
        {leftInsideRightZoom, camLeftInsideRight, {}, 1},
        {leftInsideMiddleZoom, camLeftInsideMiddle, {}, 1},
        {topRightZoom, camRightInside, {}, 1},
        {rightInsideMiddleZoom, camRightInsideMiddle, {}, 1},
        {topMiddleDoorZoom, camMiddleInside, {}, 1},
    };

    /// One ring of slots with a piece in each. While its window is in view the pieces move on by a slot every `speed`
    /// seconds; a held slot keeps its piece. It is solved when the pieces' labels stand as one row of
    /// `neededPattern`, or, without one, when they run round the ring in order either way.
    struct RotationContext {
        ElementList rotationClickable; ///< The slots, in ring order.
        ElementList rotationElements;  ///< The piece that belongs to each slot now.
        float speed = 0;
        bool isFinished = false;
        std::vector<std::vector<int>> neededPattern;
        RotationContext* sharedContext = nullptr; ///< The twin that must be solved together with this one.

        static void write(RotationContext& ctx, SaveBlock& block);
        /// Refuses a record whose slots are not the ring's own, whose pieces are not the ring's own in some order, or
        /// whose pattern rows do not fit the ring.
        static RotationContext& read(RotationContext& baseValues, SaveBlock& block);
    };

    /// The twin rings' required row, and the stops of the two cubes that open the third note's lid.
    static constexpr int TwinPattern[] = {2, 3, 3, 2}, NoteSecretStops[] = {2, 3};
    static constexpr int FourthFloorPattern[] = {1, 2, 2, 2, 2, 1, 1, 1};

    /// A ring's period, and its camera; carousel 4 is seen together with carousel 3.
    static constexpr float WindowPeriod = 1.5f, TwinPeriod = 2;
    /// A full clockwise turn of the finger winds the wheel lid this far towards open, however long the turn takes.
    static constexpr float WheelLidPerTurn = 170.0f / 60;
    /// Past these the push stones, the right key's cover and the wheel lid run the rest of the way by themselves.
    static constexpr float PushCatch = 0.7f, PushTopples = 0.9f, CoverCatch = 0.75f, WheelLidCatch = 0.9f;
    /// The upper door: how fast the held lever winds it at full deflection, where the key comes free and where the
    /// door opens by itself once the lever is let go.
    static constexpr float DoorPerSecond = 0.3f, KeyFreedAt = 0.01f, DoorCatch = 0.7f, LeverSpringsBackAbove = 0.85f;

    static inline Hotspots hotspots4;
    static inline Element* lastFrameCamera = nullptr;
    static inline Ref<ParticleSystem> pParticlesSand1, pParticlesSand2, pParticlesSand4, pParticlesSand5,
        pParticlesSand6, pParticlesSand7, pParticlesSand8;
    static std::array<RotationContext, 5> contexts;
    static inline int currentContext = -1;
    static inline float rotationTimestamp = 0;
    static inline ElementList dominoPushes;
    static inline bool dominoCheck1 = false, dominoCheck2 = false, dominoCheck3 = false, dominoCheck4 = false;
    static inline std::vector<int> noteSecret;

    static inline PortalEnding portalEnding;
    static void init();
    static void onEveryEvent(InteractionEventType type);
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    static void updateRotationPuzzle();
    static void updateContext(RotationContext& context, bool setTimestamp);
    static bool isContextFinished(const std::vector<std::vector<int>>& neededPattern,
                                  const ElementList& rotationElements);
    /// The label carved on a piece: the last digit of its name.
    static int label(const Element* piece);
    static void rotationSound(Element* element);

private:
    static void initCarousels();
    static void initSounds();
    static void releaseCarousels();
    static void climb(Element* zoom, Element* guard, Element* dominoView, Element* step, Element* from, Element* via);
    static void placeKeys();
    static void groundRows();
    static void windowChains();
    static void leverAndUpperDoor();
    static void topChain();
    static void cubesAndNote();
};

} // namespace tolvane
