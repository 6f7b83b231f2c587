#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode3/44/LevelBase44.h"
#include "puzzles/Grid.h"

#include <climits>
#include <optional>
#include <vector>

namespace tolvane {

class SaveBlock;

/// A snowbound headland of the far coast, where three copper beams must be carried through turning rings and three
/// boards of charges filled from their sides. The first beam lowers the bridge to the temple, whose door is pulled open
/// by hand; inside, two boards open the hider of the second one and the door out to the cliff, where a lever moves the
/// wall from the second beam's way and lowers the second bridge. Over it the third board frees the portal's key, and
/// the third beam opens the tower whose ladders climb to the portal. All twelve rings turned to the old marks open the
/// hider of the third note.
class Level44 : public LevelBase44 {
public:
    enum class Items { Key };

    struct Quest {
        static constexpr QuestName SolveLaserPuzzle1{"SolveLaserPuzzle1"}, OpenDoor{"OpenDoor"},
            SolvePuzzle1{"SolvePuzzle1"}, SolvePuzzle2{"SolvePuzzle2"}, SolveLaserPuzzle2{"SolveLaserPuzzle2"},
            SolvePuzzle2AndGetKey{"SolvePuzzle2AndGetKey"}, SolveLaserPuzzle3{"SolveLaserPuzzle3"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveLaserPuzzle1, Quest::OpenDoor,
                                                  Quest::SolvePuzzle1,      Quest::SolvePuzzle2,
                                                  Quest::SolveLaserPuzzle2, Quest::SolvePuzzle2AndGetKey,
                                                  Quest::SolveLaserPuzzle3, Quest::UseKey};

    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, -0.5f, -1.92f, -45.29f, 22}, item_PortalKey},
    };

    /// The ways from view to view. Some wait for what they cross: see `waitsFor`.
    static inline const Zooms zooms{
        {startZoom, camChoose1, {camStartVia}, 3.5f},
        {laser1Zoom, camPuzzle1, {}, 3},
        {bridge1Zoom, camBridge1, {}, 3},
        {bridgeCrossZoom, camTempleFront, {camAcrossBridge1}, 3},
        {temple1InsideZoom, camTempleInside, {}, 3},
        {windowsZoom, camWindowsPuzzle, {}, 3},
        {templePanelZoom, camKey2, {}, 3},
        {templeDoorInsideZoom, camTempleInsideDoor, {}, 3},
        {p2GoToZoom, camp2Via, {}, 2},
        {rings2MoverZoom, camRingsMover, {}, 2},
        {p2RightZoom, camPuzzle2_2, {}, 2},
        {p2LeftZoom, camPuzzle2_1, {}, 2},
        {acrossBridge2Zoom, camAcrossBridge2, {}, 3},
        {puzzle3_1Zoom, camPuzzle3_1, {}, 1},
        {puzzle3_2Zoom, camPuzzle3_2, {}, 1},
        {puzzle3_3Zoom, camPuzzle3_3, {}, 1},
        {RightPanelZoom, camPkey, {}, 3},
        {towerZoom, camTowerDoor, {}, 3},
        {goUpZoom, camLaddersTop, {camLaddersVia1}, 3},
        {portalZoom, camPortal, {}, 1},
    };
    /// What a way waits for to have opened: the bridges, the doors and the tower; none for the others.
    static const Element* waitsFor(const Element* zoom);

    /// A beam from an emitter along a chain of turning rings: it goes on past a ring only while the ring is turned to
    /// its open mark, and a lock on the chain stops it there whatever the rings show.
    class RingLaserPuzzle {
    public:
        static constexpr int NoLock = INT_MAX;
        /// A ring is open within this of a whole turn.
        static constexpr float OpenWithin = 0.05f;
        /// A ring turns by this much of the finger's way up or down.
        static constexpr float TurnGain = -0.15f;
        /// The rings start closed, somewhere in this span.
        static constexpr float StartLow = 0.15f, StartHigh = 0.8f;
        static constexpr float LineWidth = 1.5f;

        RingLaserPuzzle(ElementList laserRingPositions, ElementList rings, std::vector<int> directions);

        void process(InteractionEventType type);
        bool isSolved() const;
        void addLock(int index, Element* lockPosition);
        void removeLock();
        bool hasLock() const { return lockPosition != nullptr; }
        void removeLasers();
        void fields(SaveBlock& block);

        static bool isOpen(float turn) { return turn > 1 - OpenWithin || turn < OpenWithin; }

        std::vector<SceneObject*> lines;
        SceneObject* firstLine = nullptr;
        Element* parentElement = nullptr;
        ElementList ringPositions;
        ElementList rings;
        std::vector<int> directions;
        std::vector<char> correctRings;
        int lockIndex = NoLock;
        Element* lockPosition = nullptr;

    private:
        void updateLaser(std::size_t ringIndex);
        void updateAllLasers();
        SceneObject* addLineRenderer(const Element* start, const Element* end, bool addToList);
    };

    /// A small board whose sides have buttons that each push their own charges into a row or a column, shoving those
    /// already there one cell on. Broken cells take no charge and stop every push that reaches them.
    class PushPuzzle {
    public:
        enum class GridMark { Normal, Broken };
        enum class Direction { Up, Down, Left, Right };
        /// Charges glide to their cells and back to their buttons this fast, in the board's own units a second.
        static constexpr float ChargeSpeed = 0.1f, ReturnSpeed = 2;
        /// A charge that moved more than this in a frame is still travelling.
        static constexpr float RestBelow = 0.0005f;

        class PushButton {
        public:
            PushButton() = default;
            PushButton(Element* button, ElementList charges, ElementList lights);
            void updateHiddenChargesAndLights();
            void fields(SaveBlock& block);
            bool placeholder() const { return button == nullptr; }
            bool spent() const { return usedCharges >= int(charges.size()); }

            Element* button = nullptr;
            ElementList charges;
            ElementList lights;
            int usedCharges = 0;
        };
        using Side = std::optional<std::vector<PushButton>>;

        PushPuzzle(std::vector<std::vector<GridMark>> grid, const ElementGrid& positionElements, Side topBtns,
                   Side botBtns, Side leftBtns, Side rightBtns, Element* resetBtn);

        void process(InteractionEventType type);
        void fields(SaveBlock& block);
        /// Every charge that lies on the board, row by row.
        ElementList chargesOnBoard() const;

        std::vector<std::vector<GridMark>> grid;
        std::vector<std::vector<Vec3>> positions;
        Element* resetBtn = nullptr;
        Side topBtns, botBtns, leftBtns, rightBtns;
        float resetTimer = -1;
        bool isSolved = false;
        std::vector<ElementList> pushedElements;
        bool canPress = true;

    private:
        void processButtons(InteractionEventType type, Side& buttons, Direction direction);
        void resetButtons(Side& buttons);
        void muteButtons(Side& buttons);
        void pushCharge(int x, int y, PushButton& btn, Direction direction);
        int getFirstEmptyForDirection(int x, int y, Direction direction) const;
        void moveAllInColumn(int y, Direction direction);
        void moveAllInRow(int x, Direction direction);
        bool filled(int x, int y) const { return pushedElements[std::size_t(x)][std::size_t(y)] != nullptr; }
        int rows() const { return int(grid.size()); }
        int length(int x) const { return int(grid[std::size_t(x)].size()); }
    };

    /// Where the twelve rings must stand for the hider of the third note, in the order p1, p2, p3.
    static constexpr float SecretTurns[] = {0.2452558f, 0.4827798f, 0.2417595f, 0.4967524f, 0.2491754f, 0.5037344f,
                                            0.2451146f, 0.6178641f, 0.1188244f, 0.4931447f, 0.6031557f, 0.4975314f};
    static constexpr float SecretWithin = 0.06f;
    /// The wall stands in the second beam's way until its mover is past this.
    static constexpr float WallClearAbove = 0.38f;
    /// The temple door, let go past this, runs open.
    static constexpr float DoorOpensAbove = 0.6f;
    static constexpr float DoorGain = 0.8f, LeverGain = -0.8f;

    static inline Ref<SceneObject> portalEffect;
    static inline Ref<ParticleSystem> particlesSnowDrop;
    static inline std::optional<RingLaserPuzzle> puzzle1, puzzle2, puzzle3;
    static inline std::optional<PushPuzzle> push1, push2, push3;

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    /// All that the start sets up once the scene is bound.
    static void build();
    static void onEveryEvent(InteractionEventType type);
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The twelve rings in the order of the secret.
    static std::array<Element*, 12> allRings();

private:
    static void initPuzzles();
    static void initSounds();
    static void initMovement();
    static void followTheWall();
};

} // namespace tolvane
