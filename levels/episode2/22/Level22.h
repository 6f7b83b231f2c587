#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode2/22/LevelBase22.h"

#include <array>
#include <functional>

namespace tolvane {

class SaveBlock;

/// The river temple in the gorge: two temples face each other across a dry mill race, where a great water wheel stands
/// blocked under a waterfall that has stopped. Three dials and a wall of turning plates in the left temple, a wall of
/// plates and a slowly turning room in the right one, each open a cover over a push button: one unblocks the wheel,
/// one opens the right temple's lower door, one raises a key for its upper door, one opens the way to the portal. Up
/// there a last wall of plates opens the room of the lever that lets the waterfall run again, and the twelve sliders of
/// the mill race's column free the portal's key, or, set otherwise, the third letter.
class Level22 : public LevelBase22 {
public:
    enum class Items { Key1, PortalKey };

    struct Quest {
        static constexpr QuestName SolveLeftTemplePuzzle1{"SolveLeftTemplePuzzle1"},
            SolveLeftTemplePuzzle2{"SolveLeftTemplePuzzle2"}, SolveRightTemplePuzzle1{"SolveRightTemplePuzzle1"},
            GetKeyForUpstairsRightTemple{"GetKeyForUpstairsRightTemple"},
            UseKeyForUpstairsRightTemple{"UseKeyForUpstairsRightTemple"},
            SolveUpstairsRightTemplePuzzle{"SolveUpstairsRightTemplePuzzle"}, PullLever{"PullLever"},
            SolveWatermillPuzzle{"SolveWatermillPuzzle"},
            SolveRightTemplePuzzleRotating{"SolveRightTemplePuzzleRotating"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveLeftTemplePuzzle1,
                                                  Quest::SolveLeftTemplePuzzle2,
                                                  Quest::SolveRightTemplePuzzle1,
                                                  Quest::GetKeyForUpstairsRightTemple,
                                                  Quest::UseKeyForUpstairsRightTemple,
                                                  Quest::SolveUpstairsRightTemplePuzzle,
                                                  Quest::PullLever,
                                                  Quest::SolveWatermillPuzzle,
                                                  Quest::SolveRightTemplePuzzleRotating,
                                                  Quest::UsePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Key1, "Key1", {0, 0, 0, -31.9f, -50.5f, -39.3f, 16}, key1},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -43.4f, 11.4f, -91, 14.96f}, item_portalKey},
    };

    /// One way of the camera table: a tap on `target`, while `open` holds (or always, where it is empty), carries the
    /// view through `via` to `camera`.
    struct Way {
        Element*& target;
        std::function<bool()> open;
        Element*& camera;
        std::vector<std::reference_wrapper<Element*>> via;
        float speed;
    };
    /// Tried in order; within one tap the first move that the camera takes wins, so of the two ways from the upper
    /// floor's inner door the one into the lever's room comes first.
    static const std::vector<Way> ways;
    /// The same ways for the scene to lay out: a target that leads two ways is laid out by its first.
    static const Zooms zooms;

    /// The mill race's column: the slider at index p and the one at p + 6 share a track and make pair p, and together
    /// they never pass `PairTrack` while one of them is dragged. The first pair counts by its sum (-1 here).
    static constexpr float PairTrack = 0.93f, FirstPairSum = 0.9f;
    static constexpr std::array<float, 12> waterWheelPuzzleCorrect{-1, 0, 1, 0.475f, 0, 0.475f,
                                                                   -1, 1, 0, 0.475f, 1, 0.475f};
    static constexpr std::array<float, 12> waterWheelSecretCorrect{-1, 0.775f, 0.575f, 0.375f, 0.175f, 0,
                                                                   -1, 0.175f, 0.375f, 0.575f, 0.775f, 1};
    static constexpr float WatermillMargin = 0.2f, SecretMargin = 0.1f;
    /// Slider drag gains: the left column follows the finger one way, the right column the other.
    static constexpr float LeftColumnGain = -0.5f, RightColumnGain = 0.5f;

    /// The answers of the three walls of turning plates, as fractions of a turn, the first plate first.
    static constexpr std::array<float, 2> spinPuzzle1Correct{0.75f, 0.25f};
    static constexpr std::array<float, 3> spinPuzzle2Correct{0.75f, 0.75f, 0.75f};
    static constexpr std::array<float, 4> spinPuzzle3Correct{0.25f, 0.25f, 0.25f, 0.25f};
    static constexpr float PlateMargin = 0.05f;
    /// The dials are solved at 0, the room's pieces within this much of a whole turn.
    static constexpr float DialMargin = 0.03f, RoomPieceMargin = 0.1f;
    /// How far each button's drag carries it, in the order `leftButton`, `frontLeftButton`, `rightButton`,
    /// `rightFrontButton`; a button past `ButtonFires` fires.
    static constexpr std::array<float, 4> buttonGains{0.9f, 0.9f, 1, 1};
    static constexpr float ButtonFires = 0.9f;
    /// The waterfall lever runs on from here, and is pulled with the finger to the right.
    static constexpr float LeverPulled = 0.6f, LeverGain = -0.5f;
    /// Turns a second: the room while it is watched, the wheel once the water runs, a dial as it finds its stop.
    static constexpr float RoomTurn = 0.05f, WheelTurn = -0.1f, DialGlide = 0.1f;

    static inline Hotspots hotspot2, hotspot10;
    /// Kept in the save and nothing more.
    static inline bool leftBlockableDoorOpening = true, rightBlockableDoorOpening = false;
    static inline float dDoorAction = -1;

    static inline PortalEnding portalEnding;
    static void init();
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Turns rotator i of a wall, which turns plate i with it and every later plate twice as far.
    static void HandleWallRotatorPuzzle(const ElementList& rotatorList, const ElementList& puzzlePartsList,
                                        InteractionEventType type);
    /// Whether every plate rests within `PlateMargin` of its answer, read straight, without wrapping round.
    static bool CheckWallRotatorPuzzle(const ElementList& puzzlePartsList, std::span<const float> puzzleCorrectValues);
    /// How many of the column's sliders count towards `answer`, the first pair two at once by its sum.
    static int slidersAt(std::span<const float> answer, float margin);

private:
    static void initSounds();
    static void findTheWater();
    static void moveTheSliders(InteractionEventType type, Element* camera);
    static void turnTheWalls(InteractionEventType type, Element* camera);
    static void turnTheRoomsPieces(InteractionEventType type, Element* camera);
    static void pullTheLever(InteractionEventType type);
    static void turnTheDials(InteractionEventType type);
    static void pushTheButtons(InteractionEventType type);
    static void checkTheColumn();
    static void restTheDials();
    static void restTheButtons();
    static void turnTheRoom(Element* camera);
    static void checkTheWalls(Element* camera);
    static void releaseTheWaterfall();
    static void keepTheWaterRunning();
    static void turnTheWheel();
    static void showTheBackButton(Element* camera);
    static void openTheUpperDoor();

    static inline std::array<Ref<ParticleSystem>, 2> pParticlesWaterfal, pParticlesWaterfalDown;
    static inline Ref<ParticleSystem> pParticlesSand1, pParticlesSand3, pParticlesSand4;
    static inline Ref<SceneObject> foam1, foam2, foam3, foam4, foam5;
};

} // namespace tolvane
