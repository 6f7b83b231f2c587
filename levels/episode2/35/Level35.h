#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode2/35/LevelBase35.h"

#include <array>
#include <map>
#include <vector>

namespace tolvane {

class SaveBlock;

/// Twin temples on either side of a gorge of waterfalls. The left temple's three boards are solved by joining buttons
/// of one kind with lines that may not cross; the right temple's three boards by turning their pieces into a picture.
/// Each temple's last board raises a ring that lights a beam; two discs guide the beams onto the middle temple's
/// sensors and its door opens. Inside, two valves stop the falls so that the water rises and carries the way across.
/// A wheel opens the key's niche, and a machete cuts the ivy before it.
class Level35 : public LevelBase35 {
public:
    enum class Items { Machete, Key };

    struct Quest {
        static constexpr QuestName OpenGateKeyLid{"OpenGateKeyLid"}, GetMachete{"GetMachete"}, GetKey{"GetKey"},
            OpenLeftTempleDoor{"OpenLeftTempleDoor"}, OpenRightTempleDoor{"OpenRightTempleDoor"},
            SolveLeftPuzzleOne{"SolveLeftPuzzleOne"}, SolveLeftPuzzleTwo{"SolveLeftPuzzleTwo"},
            SolveLeftPuzzleThree{"SolveLeftPuzzleThree"}, SolveRightPuzzleOne{"SolveRightPuzzleOne"},
            SolveRightPuzzleTwo{"SolveRightPuzzleTwo"}, SolveRightPuzzleThree{"SolveRightPuzzleThree"},
            OpenMiddleDoor{"OpenMiddleDoor"}, SolveMiddlePuzzleLeft{"SolveMiddlePuzzleLeft"},
            SolveMiddlePuzzleRight{"SolveMiddlePuzzleRight"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::OpenGateKeyLid,
                                                  Quest::GetMachete,
                                                  Quest::GetKey,
                                                  Quest::OpenLeftTempleDoor,
                                                  Quest::OpenRightTempleDoor,
                                                  Quest::SolveLeftPuzzleOne,
                                                  Quest::SolveLeftPuzzleTwo,
                                                  Quest::SolveLeftPuzzleThree,
                                                  Quest::SolveRightPuzzleOne,
                                                  Quest::SolveRightPuzzleTwo,
                                                  Quest::SolveRightPuzzleThree,
                                                  Quest::OpenMiddleDoor,
                                                  Quest::SolveMiddlePuzzleLeft,
                                                  Quest::SolveMiddlePuzzleRight,
                                                  Quest::UseKey};

    static inline const ItemTable itemKinds{
        {Items::Machete, "Machete", {0.03f, 0.13f, 0.014f, -43.2f, -509.6f, 22.7f, 5}, item_machete},
        {Items::Key, "Key", {0, 0, 0, 30.602f, -147.76f, -112.318f, 16.305f}, item_GateKeyPickup},
    };

    /// The ways from view to view. The temples' doorways, the way across the water and the cross path's two arms have
    /// conditions of their own, which `onTap` applies.
    static inline const Zooms zooms{
        {crossPathZoom, camCrossPath, {}, 1.5f},
        {crossRightZoom, camCrossRight, {camCrossRightVia}, 1},
        {crossLeftZoom, camCrossLeft, {camCrossLeftVia}, 1},
        {templeRightZoom, camTempleRight, {}, 1.5f},
        {templeRightEnter, camTempleRightEnter, {}, 1},
        {templeRightLeftPuzzleZoom, camTempleRightLeftPuzzle, {}, 1},
        {templeRightMiddlePuzzleZoom, camTempleRightMiddlePuzzle, {}, 1},
        {templeRightRightPuzzleZoom, camTempleRightRightPuzzle, {}, 1},
        {templeLeftZoom, camTempleLeft, {}, 1.5f},
        {templeLeftEnterZoom, camTempleLeftEnter, {}, 1},
        {templeLeftLeftPuzzleZoom, camTempleLeftLeftPuzzle, {}, 1},
        {templeLeftMiddlePuzzleZoom, camTempleLeftMiddlePuzzle, {}, 1},
        {templeLeftRightPuzzleZoom, camTempleLeftRightPuzzle, {}, 1},
        {crossLeftFowardZoom, camCrossLeftFoward, {}, 1},
        {cossLeftFowardLeftPuzzleZoom, camCrossLeftFowardLeftPuzzle, {}, 1},
        {wheelCloseZoom, camWheel, {}, 1},
        {templeMiddleZoom, camTempleMiddle, {camCrossVia}, 1},
        {templeMiddleZoom2, camTempleMiddle, {camCrossVia}, 1},
        {cossRightFowardZoom, camCrossRightFoward, {}, 1},
        {crossRightFowardRightPuzzleZoom, camCrossRightFowardRightPuzzle, {}, 1},
        {templeMiddleEnterZoom, camTempleMiddleEnter, {}, 1},
        {templeMiddleLeftPuzzleZoom, camTempleMiddleLeftPuzzle, {}, 1},
        {templeMiddleRightPuzzleZoom, camTempleMiddleRightPuzzle, {}, 1},
        {templeMiddleCrossZoom, camTempleMiddleCross, {}, 1},
        {templeMiddleEndZoom, camTempleMiddleEnd, {}, 1},
    };

    // The line boards of the left temple. A button's kind is its index in the board's list; the kinds are told apart
    // by shape, and a wall stands between the two pairs of the third board that no line may join.
    static constexpr std::array<int, 4> puzzleConnectLeftTypes{0, 0, 1, 1};
    static constexpr std::array<int, 6> puzzleConnectRightTypes{0, 0, 1, 1, 0, 0};
    static constexpr std::array<int, 10> puzzleConnectMiddleTypes{0, 0, 0, 0, 0, 1, 1, 1, 0, 1};
    using Pair = std::array<int, 2>;
    static constexpr Pair blockedConnections[] = {{3, 8}, {5, 7}};
    /// Where each button sits on its board, as its parent's name says: column from the left, row from the top. The
    /// scene lays the boards out by it; the lines' crossings come from where the buttons then stand in the world.
    struct Cell {
        int column, row;
    };
    static constexpr std::array<Cell, 4> buttonsLeftCells{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    static constexpr std::array<Cell, 6> buttonsRightCells{{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}};
    static constexpr std::array<Cell, 10> buttonsMiddleCells{
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {1, 3}, {1, 4}}};
    /// A button is lit from this value on.
    static constexpr float LitAt = 0.1f;

    // The rotation boards of the right temple, in quarter turns of each piece.
    using Turns2 = std::array<int, 2>;
    using Turns4 = std::array<int, 4>;
    static constexpr Turns4 puzzleJigRightStartTable{1, 3, 0, 2}, puzzleJigMiddleStartTable{3, 1, 1, 2};
    static constexpr Turns2 puzzleJigLeftCorrect{2, 2};
    static constexpr Turns4 puzzleJigRightCorrect{0, 0, 0, 0}, puzzleJigRightCorrectAlt{2, 0, 0, 0};
    static constexpr Turns4 puzzleJigMiddleCorrect{0, 0, 0, 0}, puzzleJigMiddleCorrectAlt{0, 0, 2, 0},
        puzzleJigMiddleCorrectAlt2{1, 2, 0, 0}, puzzleJigMiddleCorrectAlt3{1, 2, 2, 0};
    static constexpr Turns4 puzzleJigRightSecret{1, 0, 2, 1}, puzzleJigRightSecretAlt{3, 0, 2, 1};
    static constexpr Turns4 puzzleJigMiddleSecret{2, 0, 2, 2}, puzzleJigMiddleSecretAlt{2, 0, 0, 2};

    // The beams: a disc guides its beam onto the sensor while its value lies strictly inside its window.
    static constexpr float LeftWindowFrom = 0.52f, LeftWindowTo = 0.762f;
    static constexpr float RightWindowFrom = 0.288f, RightWindowTo = 0.52f;
    /// A disc turns by this much of a turn for each unit that the finger goes sideways.
    static constexpr float DiscGain = 0.3f;
    /// Turned past this, the wheel opens the niche and a valve closes its fall.
    static constexpr float TurnedHome = -0.9f;
    static constexpr float TurnBound = -0.92f;
    /// A handle let go past this opens its temple's door.
    static constexpr float HandleOpensAt = 0.5f;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    // The line boards' operations, public for the tests that draw on them.
    static bool HandlePuzzleConnect(const ElementList& buttonsList, std::span<const int> puzzleConnectTypes,
                                    std::vector<int>& puzzleConnectCurrent, std::vector<SceneObject*>& lasers,
                                    char axisToExclude, std::span<const Pair> blocked);
    static bool CheckWallCollision(int firstIndex, int secondIndex, std::span<const Pair> blocked);
    static bool CheckLaserCollision(SceneObject* go, std::vector<SceneObject*>& lasers,
                                    std::vector<int>& puzzleConnectCurrent, char axisToExclude);
    static Vec2 GetMatchingVector2(char axisToExclude, Vec3 point);
    static bool LineIntersectionPoint(Vec2 ps1, Vec2 pe1, Vec2 ps2, Vec2 pe2);
    /// Whether the pieces read the turns of `correct` or of one of the alternatives, each committed exactly.
    static bool CheckPuzzleRotateSolved(const ElementList& pieces, std::span<const int> correct,
                                        std::initializer_list<std::span<const int>> alternatives = {});
    /// Whether the fall on that side still runs: it stops when its valve closes, and stays stopped.
    static bool waterfallRunning(bool left);

    // The state of play, public for the walkthrough and the tests.
    static inline Element* currentCamera = nullptr;
    static inline int numb = 0;
    static inline float lastMove = 0;
    static inline std::vector<int> puzzleJigRightStart, puzzleJigMiddleStart;
    static inline std::vector<int> puzzleConnectLeftCurrent, puzzleConnectMiddleCurrent, puzzleConnectRightCurrent;
    static inline std::vector<SceneObject*> lasersLeft, lasersMiddle, lasersRight;
    /// For every drawn line, the two buttons that it joins, in the order in which the lines were drawn.
    static inline std::vector<std::pair<SceneObject*, std::array<Element*, 2>>> connectedElements;
    static inline Element *connectTwoFirst = nullptr, *connectTwoSecond = nullptr;
    static inline int connectTwoFirstIndex = -1, connectTwoSecondIndex = -1;
    static inline Vec3 connectTwoFirstUnstampedPosition, intersectionPoint;
    static inline std::array<bool, 2> solvedLaserCircles{};
    static inline Hotspots hotspots4;

private:
    static void initSounds();
    static void findSceneObjects();
    static void tapZooms();
    static void tapBoards();
    static void cutIvy();
    static void placeTheKey();
    static void turnPieces(InteractionEventType type);
    static void turnValves(InteractionEventType type);
    static void closeValve(bool left);
    static void updateBeams();
    static void openDoors();
    static void settleAndCheckPieces();
    static void clearUnsolvedBoards();
    static void showTheFalls();
    static void join(const ElementList& buttons, std::vector<int>& flags, std::vector<SceneObject*>& lasers, int f,
                     int s, char axis);
    static void removeLine(SceneObject* line, std::vector<SceneObject*>& lasers, std::vector<int>& flags);

    static inline SceneObject *laserHitLeft = nullptr, *laserHitRight = nullptr;
    static inline std::array<SceneObject*, 4> foam{};
    static inline std::array<Ref<ParticleSystem>, 2> pParticlesWaterfalLeft, pParticlesWaterfalRight;
    static inline Ref<ParticleSystem> pParticlesSand1, pParticlesSand2, pParticlesSand3;
    /// Set by a load: the first frame after it lays the restored level out again.
    static inline bool restored = false;
};

} // namespace tolvane
