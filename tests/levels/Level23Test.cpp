#include "levels/episode2/23/Level23.h"

#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"
#include "shell/ingame/InGameUI.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/LevelTest.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvane {
namespace {

using Level = Level23;
using Quest = Level23::Quest;
using Items = Level23::Items;
using Direction = Level23::Direction;

/// The serpent temple's logic on stand-in boxes: every bound object a small box on a wall ahead of the views, which all
/// stand at the origin and look at it, with the falling sand and the pool's two circles as the scene names them.
class Level23Test : public LevelTest {
protected:
    Level23Test() {
        levelBindsItsParts = true;
        saveVersion = 0;
        // The heads stand nearer, in a row a board below the wall, and crawl to the right, so that the bodies that
        // follow them never come between a head and the eye.
        standOnAWall(Level::bindings,
                     {.perRow = 20, .pitch = 1.6f, .rowPitch = 1.6f, .top = 14, .distance = 44, .size = 1},
                     [this](const std::string& path, const std::string& name, Vec3 parent) -> std::optional<Vec3> {
                         if (!name.starts_with("Snake") || name.starts_with("SnakeLast") ||
                             name.find("Head") == std::string::npos)
                             return std::nullopt;
                         const int board = name[5] - '0', snake = name.back() - '0';
                         const float row = board == 1 ? 0.f : board == 2 ? 1.f : board == 4 ? 2.f : 3.f;
                         const Vec3 at{-16 + 2 * float(snake), -10 - 1.5f * row, 30};
                         addBox(path, at - parent, {1, 1, 1}).rotation = Quat::fromTo(Vec3::forward, Vec3::right);
                         return at;
                     });
        decorate = [](SceneObject& root) {
            ParticleSettings settings;
            settings.playOnEnable = false;
            for (const char* sand : {"FallingSand1", "FallingSand2", "FallingSand3"})
                root.addChild(sand).add<ParticleSystem>(settings);
            for (const char* circle : {"ParticlesBigCircle", "ParticlesSmallCircle"}) root.addChild(circle);
        };
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
    }

    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }
    static int index(const Element* element) {
        const auto all = CameraControls::registeredElements();
        return int(std::ranges::find(all, element) - all.begin());
    }
    static void standAt(Element* camera) {
        CameraControls::pushCamera(camera);
        settle();
    }
    static Level::SnakeContext& board(int c) { return Level::contexts[std::size_t(c)]; }
    /// Presses the board's button and lets the move run out.
    static void push(int c) {
        tap(Level::startButton(c));
        wait(0.55f);
    }
    /// Turns a head on by so many quarters, waiting for each turn to end.
    static void turn(Element* head, int quarters) {
        for (int i = 0; i < quarters; ++i) {
            tap(head);
            wait(0.2f);
        }
    }
    static int slotOf(Items item) {
        for (std::size_t slot = 0; slot < CameraControls::inventory.size(); ++slot)
            if (CameraControls::inventory[slot] && CameraControls::inventory[slot]->itemId == int(item))
                return int(slot);
        return -1;
    }
    static void select(Items item) {
        const int slot = slotOf(item);
        ASSERT_GE(slot, 0) << "not in hand";
        if (CameraControls::selectedItemIndex != slot) tapSlot(slot);
    }
    static int visibleSegments(const ElementList& segments) {
        return int(std::ranges::count_if(segments, [](const Element* s) { return s->visible; }));
    }
};

TEST_F(Level23Test, TheBindingsFillTheTableInTheirOrderAndTheListsByTheirNames) {
    start(23);
    ASSERT_EQ(CameraControls::registeredElements().size(), 285u);
    const std::pair<Element*, int> places[] = {{Level::note3Lid2, 0},         {Level::note1, 7},
                                               {Level::Game4Snake2Tail3, 82}, {Level::camMain, 229},
                                               {Level::Portal, 255},          {Level::pot68_3, 284}};
    for (auto [element, place] : places) EXPECT_EQ(index(element), place) << element->name;
    EXPECT_EQ(Level::Game4Snake2Tail3->name, "SnakePuzzle4.Snakes4.Game4Snake3Tails.Game4Snake2Tail3");
    // The tail lists go by the segments' names, not by the groups that hold them.
    EXPECT_EQ(Level::Game4Snake2TailList,
              (ElementList{Level::Game4Snake2Tail1, Level::Game4Snake2Tail2, Level::Game4Snake2Tail3,
                           Level::Game4Snake2Tail4, Level::Game4Snake2Tail5}));
    EXPECT_EQ(Level::note3LidList, ElementList{Level::note3Lid2});
    EXPECT_EQ(Level::potList.size(), 14u);
    EXPECT_EQ(Level::pot9_List.size(), 4u);
    EXPECT_EQ(Level::BtnStartList,
              (ElementList{Level::BtnStart1, Level::BtnStart2, Level::BtnStart4, Level::BtnStart5, Level::BtnStart6}));
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level23Test, TheLevelStartsWithEveryQuestOpenAndTheBoardsAsTheirTablesHoldThem) {
    start(23);
    for (std::string_view quest : Level::quests) EXPECT_TRUE(isQuestOpen(quest)) << quest;
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camMain);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(board(c).grid, Level::startingGrids[std::size_t(c)]);
        EXPECT_EQ(board(c).numOfActiveParts, Level::startingActiveParts[std::size_t(c)]);
        for (const ElementList& segments : board(c).snakeTailList) EXPECT_EQ(visibleSegments(segments), 0);
    }
    EXPECT_EQ(board(3).directionOffset, (std::vector<Direction>{Direction::Down, Direction::Left, Direction::Up}));
    for (Element* locked : {Level::BtnStart4, Level::BtnStart5, Level::BtnStart6, Level::rotator3,
                            Level::item_portalKey, Level::jumpToPortalZoom})
        EXPECT_FALSE(locked->usable) << locked->name;
    EXPECT_FALSE(SceneObject::find("FallingSand1")->get<ParticleSystem>()->isEmitting());
}

TEST_F(Level23Test, ASecondVisitForgetsTheBoardAndTheLastSnakesRunOfTheFirst) {
    start(23);
    standAt(Level::camTopPuzzleMiddle);
    ASSERT_EQ(Level::currentContextIndex, 3);
    Level::lastSnakeMax = 0.53f;
    start(23);
    EXPECT_EQ(Level::currentContextIndex, 0);
    EXPECT_EQ(Level::lastSnakeMax, 0);
}

TEST_F(Level23Test, TwoSnakesLeftFacingDownGrowTwiceCrawlOnAndRunAgroundOnTheSeventhMove) {
    start(23);
    standAt(Level::camDoorFirst);
    ASSERT_EQ(Level::currentContextIndex, 0);
    const int walls = Level::startingActiveParts[0];
    for (int move = 1; move <= 6; ++move) {
        push(0);
        EXPECT_EQ(board(0).numOfActiveParts, walls + 2 * std::min(move, 2)) << "move " << move;
        EXPECT_EQ(visibleSegments(Level::Game1Snake1TailList), std::min(move, 2));
        EXPECT_FALSE(Level::timerActive(Level::dReset));
    }
    // Row 7 holds the heads; the bodies stand above them.
    EXPECT_EQ(board(0).grid[7 * 7 + 1], 10);
    EXPECT_EQ(board(0).grid[6 * 7 + 1], 11);
    EXPECT_EQ(board(0).grid[5 * 7 + 1], 11);
    EXPECT_EQ(board(0).grid[4 * 7 + 1], 0);

    tap(Level::BtnStart1);
    EXPECT_TRUE(Level::timerActive(Level::dReset));
    // The failed move stops its snakes halfway.
    EXPECT_LE(board(0).snakeAmountToTravel[1], 0.5f * Level::SNAKE_TO_TRAVEL);
    EXPECT_GT(board(0).snakeAmountToTravel[1], 0.25f * Level::SNAKE_TO_TRAVEL);
    wait(0.6f);
    EXPECT_EQ(board(0).grid, Level::startingGrids[0]);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(board(0).snakeHeadList[k]->gameObject->position(), board(0).originalSnakePositions[k]);
        EXPECT_EQ(visibleSegments(board(0).snakeTailList[k]), 0);
    }
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level23Test, AStartWhileARunAgroundBoardWaitsToStartOverIsRefused) {
    start(23);
    standAt(Level::camDoorFirst);
    for (int move = 1; move <= 6; ++move) push(0);
    tap(Level::BtnStart1);
    ASSERT_TRUE(Level::timerActive(Level::dReset));
    // The button is back at its other end before the board starts over; its heads stand in the wall of the border.
    // The finger is on it before it is, and lets go once it is.
    wait(0.3f);
    press(onScreen(Level::BtnStart1));
    while (Level::BtnStart1->current < 0.9f) step();
    ASSERT_TRUE(Level::timerActive(Level::dReset));
    ASSERT_LE(board(0).snakeAmountToTravel[0], 0);
    const Level::Grid aground = board(0).grid;
    release();
    ASSERT_TRUE(Level::timerActive(Level::dReset));
    EXPECT_EQ(board(0).grid, aground);
    EXPECT_LE(board(0).snakeAmountToTravel[0], 0);
    wait(0.5f);
    EXPECT_EQ(board(0).grid, Level::startingGrids[0]);
    // Once it has, the button starts a move again.
    push(0);
    EXPECT_EQ(board(0).numOfActiveParts, Level::startingActiveParts[0] + 2);
}

TEST_F(Level23Test, TheFirstDoorsBoardIsSolvedWhenEachSnakeTurnsOntoItsOwnMarkAndOpensTheDoor) {
    start(23);
    standAt(Level::camDoorFirst);
    for (int move = 1; move <= 6; ++move) push(0);
    // A head turns a quarter a tap, Down, Left, Up, Right.
    turn(Level::Snake1Head1, 3);
    turn(Level::Snake1Head2, 1);
    EXPECT_EQ(Level::getForwardDirection(10), Direction::Right);
    EXPECT_EQ(Level::getForwardDirection(20), Direction::Left);
    push(0);
    EXPECT_TRUE(board(0).isFinished);
    EXPECT_FALSE(Level::Snake1Head1->usable);
    EXPECT_TRUE(solved(Quest::SnakePuzzle1));
    EXPECT_TRUE(Level::wasStamped(Level::door1));
    EXPECT_TRUE(SceneObject::find("FallingSand3")->get<ParticleSystem>()->isEmitting());
    EXPECT_FALSE(Level::caveEnterZoom->visible);
    wait(2.5f);
    EXPECT_TRUE(Level::caveEnterZoom->visible);
    // A finished board takes no more starts.
    const Level::Grid done = board(0).grid;
    push(0);
    EXPECT_EQ(board(0).grid, done);
}

TEST_F(Level23Test, AHeadIsTurnedOnlyAtRestAndTwoHeadsMeetingInOneCellFailTheMove) {
    start(23);
    standAt(Level::camDoorFirst);
    tap(Level::BtnStart1);
    tap(Level::Snake1Head1); // while the move runs
    wait(0.5f);
    EXPECT_EQ(Level::getForwardDirection(10), Direction::Down);
    // Turned towards each other, the two heads of row 2 meet in its middle cell.
    turn(Level::Snake1Head1, 3);
    turn(Level::Snake1Head2, 1);
    push(0);
    EXPECT_FALSE(Level::timerActive(Level::dReset));
    tap(Level::BtnStart1);
    EXPECT_TRUE(Level::timerActive(Level::dReset));
    EXPECT_FALSE(board(0).isFinished);
}

TEST_F(Level23Test, AGearGoesOnAnEmptyPlaceOnlyAndEitherFitsEither) {
    start(23);
    standAt(Level::camTopPuzzleRight);
    tap(Level::rotator2);
    EXPECT_TRUE(solved(Quest::GetGear2));
    Level::rotator3->usable = true; // as the liana door leaves it
    tap(Level::rotator3);
    EXPECT_TRUE(solved(Quest::GetGear1));
    select(Items::rotator3);
    tap(Level::rotator2Area);
    EXPECT_TRUE(Level::rotator2Placed->visible);
    EXPECT_LT(slotOf(Items::rotator3), 0);
    select(Items::rotator2);
    tap(Level::rotator2Area);
    EXPECT_GE(slotOf(Items::rotator2), 0) << "a second gear on a filled place is lost";
    tap(Level::rotator3Area);
    EXPECT_TRUE(Level::rotator3Placed->visible);
    EXPECT_LT(slotOf(Items::rotator2), 0);
}

TEST_F(Level23Test, TheLastSnakeRunsAsFarAsTheRotatorsLetItAndLiftsTheSmallWheelAtTheTop) {
    start(23);
    standAt(Level::camTopPuzzleRight);
    Level::BtnStart6->usable = true; // as the lids leave it
    struct Case {
        std::array<float, 3> speeds;
        float reach;
    };
    const Case cases[] = {{{0.8f, 0.8f, 0.8f}, 0.05f},
                          {{-0.8f, -0.8f, 0.8f}, 0.26f},
                          {{-0.8f, 0.8f, -0.8f}, 0.53f},
                          {{-0.8f, 0.8f, 0.8f}, 1}};
    for (const Case& c : cases) {
        Level::rotatorDirections = c.speeds;
        tap(Level::BtnStart6);
        EXPECT_FLOAT_EQ(Level::lastSnakeMax, c.reach);
        // Looking away freezes it.
        standAt(Level::camTopPlato);
        const float frozen = Level::SnakeLastHead->current;
        wait(1);
        EXPECT_FLOAT_EQ(Level::SnakeLastHead->current, frozen);
        CameraControls::popCamera();
        settle();
        wait(c.reach * 10 + 0.3f);
        if (c.reach < 1) {
            // A short run comes back, and the button waits for it.
            EXPECT_FALSE(solved(Quest::MovingSnake));
            wait(c.reach / 0.3f + 0.3f);
            EXPECT_LT(Level::SnakeLastHead->current, 0.05f);
        }
    }
    EXPECT_TRUE(solved(Quest::MovingSnake));
    EXPECT_TRUE(Level::wasStamped(Level::empSmallWheelRot));
    EXPECT_EQ(Level::rotatorDirections, (std::array<float, 3>{}));
    EXPECT_FALSE(Level::rotator1->usable);
    EXPECT_TRUE(Level::smallWheelRot->soundSlide.has_value());
}

TEST_F(Level23Test, AWeakSpinDiesOutAndAStrongOneKeepsItsSpeedWhileWatched) {
    start(23);
    Level::rotatorDirections = {0.45f, -0.6f, 0};
    wait(1);
    EXPECT_FLOAT_EQ(Level::rotatorDirections[0], 0.45f) << "away from the rotators nothing slows";
    standAt(Level::camTopPuzzleRight);
    wait(1);
    EXPECT_EQ(Level::rotatorDirections[0], 0);
    EXPECT_FLOAT_EQ(Level::rotatorDirections[1], -0.6f);
}

TEST_F(Level23Test, ThePoolWheelsAlignOnlyWhenAllThreeAreUpAndThenFreeTheKey) {
    start(23);
    standAt(Level::camCircleRotPuzzle);
    // Drawn to the large wheel's notches, the others turn with it a whole number of notches apart.
    wait(3);
    const auto apart = [](const Element* a, const Element* b) {
        const float notches = (a->current - b->current) / Level::WheelNotch;
        return std::abs(notches - std::round(notches));
    };
    EXPECT_LT(apart(Level::largeWheelRot, Level::smallWheelRot), 0.01f);
    EXPECT_LT(apart(Level::largeWheelRot, Level::mediumWheelRot), 0.01f);
    for (Element* wheel : {Level::largeWheelRot, Level::mediumWheelRot, Level::smallWheelRot})
        Level::stateSet(wheel, 0.4f, true);
    wait(1);
    EXPECT_FALSE(Level::isPoolRotationDone) << "the wheels are aligned before their puzzles are solved";

    board(2).isFinished = board(3).isFinished = true;
    Level::stateSet(Level::SnakeLastHead, 0.95f, true);
    Level::lastSnakeMax = 0.95f;
    wait(4);
    EXPECT_TRUE(solved(Quest::SnakePuzzle3));
    EXPECT_TRUE(solved(Quest::SnakePuzzle4));
    EXPECT_TRUE(Level::isPoolRotationDone);
    EXPECT_FALSE(Level::largeWheelRot->usable);
    EXPECT_LE(Level::largeWheelRot->current, 0.01f);
    EXPECT_TRUE(Level::item_portalKey->usable);
    EXPECT_TRUE(Level::wasStamped(Level::empSmallRotSecondAnim));
    // Only the first wheel lifted is heard.
    EXPECT_TRUE(Level::largeWheelRot->soundSlide.has_value());
    EXPECT_FALSE(Level::mediumWheelRot->soundSlide.has_value());
}

TEST_F(Level23Test, TheBlockComesBackBitForBitAndADamagedOneIsRefused) {
    start(23);
    standAt(Level::camDoorFirst);
    push(0);
    push(0);
    turn(Level::Snake1Head1, 1);
    Level::rotatorDirections = {-0.8f, 0.3f, 0};
    Level::stampTimer(Level::dEnd);
    const Bytes block = writtenBlock<Level>();
    // Fields before the boards: the last snake, the board, the pool, three vectors and a number, the rotators, three
    // numbers.
    const std::size_t head = 4 + 16 + 4 + 1 + 24 + 4 + 4 + 12 + 12;
    EXPECT_EQ(head, 81u);
    ASSERT_GT(block.size(), head);
    EXPECT_TRUE(readsBack<Level>(block));
    EXPECT_EQ(writtenBlock<Level>(), block);

    const auto patched = [&](std::size_t at, int value) {
        Bytes damaged = block;
        BinaryWriter writer;
        writer.writeInt32(value);
        std::ranges::copy(writer.bytes(), damaged.begin() + std::ptrdiff_t(at));
        return damaged;
    };
    const std::size_t board0 = head, afterGrid = head + 63 * 4;
    const std::pair<std::size_t, int> damage[] = {
        {0, 5},                       // the last snake's length
        {4 + 16, 4},                  // a board that is not there
        {4 + 16 + 1 + 24 + 4 + 4, 4}, // a fourth rotator
        {board0 + 9 * 4, 7},          // a cell that no board holds
        {afterGrid, 3},               // a third snake on the first board
        {afterGrid + 4, 20},          // the first snake known as the second
        {afterGrid + 8, 64},          // a body longer than the board
        {afterGrid + 12, 63},         // a body cell off the board
    };
    for (const auto& [at, value] : damage) EXPECT_FALSE(readsBack<Level>(patched(at, value))) << at;
    EXPECT_FALSE(readsBack<Level>(Bytes(block.begin(), block.end() - 1)));
}

TEST_F(Level23Test, ARestoreBringsTheBoardsBackAndTheJumpStillEndsTheLevelOnTime) {
    start(23);
    standAt(Level::camDoorFirst);
    push(0);
    push(0);
    const Level::Grid grid = board(0).grid;
    Level::stampTimer(Level::dEnd);
    wait(1);
    Loop::pause(true);
    start(23);
    EXPECT_EQ(board(0).grid, grid);
    EXPECT_EQ(visibleSegments(Level::Game1Snake1TailList), 2);
    EXPECT_EQ(Level::currentContextIndex, 0);
    EXPECT_TRUE(Level::timerActive(Level::dEnd));
    wait(2.5f);
    EXPECT_TRUE(CameraControls::hasLevelEnded());
}

/// Where the item in this slot shows on the screen: round its parts' corners, through the camera that draws it.
Rect iconOnScreen(int slot) {
    const Camera& camera = *CameraControls::itemCamera->get<Camera>();
    Vec2 low{Infinity, Infinity}, high{-Infinity, -Infinity};
    const auto take = [&](Vec3 world) {
        const Vec3 point = camera.worldToScreenPoint(world);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    };
    for (const MeshRenderer* part :
         CameraControls::inventory[std::size_t(slot)]->gameObject->getInChildren<MeshRenderer>()) {
        const Affine toWorld = part->object().localToWorld();
        if (part->mesh->hasTriangles())
            for (const Vertex& vertex : part->mesh->vertices()) take(toWorld.point(vertex.position));
        else
            for (int i = 0; i < 8; ++i) take(toWorld.point(part->mesh->bounds().corner(i)));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Each item, in the scene that the level is played in, shows inside its slot's ring, and the coil of liana and the
// gears show their round faces rather than their edges.
TEST(Level23, EachItemSitsInsideItsSlotAndTheRoundOnesShowTheirFaces) {
    const TempDataFolder folder;
    startLevel(23);
    for (const ItemKind& kind : Level::itemKinds) CameraControls::takeItem(kind.pickup, Items(kind.id), true, false);
    for (int frame = 0; frame < 3 * 60; ++frame) Loop::step();
    for (const ItemKind& kind : Level::itemKinds) {
        const int slot = kind.id;
        ASSERT_TRUE(CameraControls::inventory[std::size_t(slot)]) << kind.name;
        const Rect ring = InGameUI::slots[std::size_t(slot)]->get<UiRect>()->screenRect();
        const Rect icon = iconOnScreen(slot);
        const bool inside =
            icon.x >= ring.x && icon.y >= ring.y && icon.max().x <= ring.max().x && icon.max().y <= ring.max().y;
        EXPECT_TRUE(inside) << kind.name << " spans " << icon.x << " to " << icon.max().x << " and " << icon.y << " to "
                            << icon.max().y << " of a slot from " << ring.x << " to " << ring.max().x << " and "
                            << ring.y << " to " << ring.max().y;
        const bool round =
            kind.id == int(Items::Liana) || kind.id == int(Items::rotator2) || kind.id == int(Items::rotator3);
        if (round) {
            EXPECT_GT(std::min(icon.width, icon.height) / std::max(icon.width, icon.height), 0.7f) << kind.name;
        }
    }
}

/// Where the element's colliders take a touch, in the world.
Bounds touchBox(const Element* element) {
    Bounds box;
    for (const Component* component : element->gameObject->components())
        if (const auto* collider = dynamic_cast<const Collider*>(component)) box.include(collider->worldBounds());
    return box;
}

/// How far apart two boxes lie on the ground, or a negative number where they overlap there.
float gapOnTheGround(const Bounds& a, const Bounds& b) {
    const float x = std::max(a.min.x - b.max.x, b.min.x - a.max.x), z = std::max(a.min.z - b.max.z, b.min.z - a.max.z);
    return std::max(x, z);
}

// On the plateau the pot by the way to the cleft is a tap of its own, beside the cleft's waymark and not under it, and
// the middle board's waymark lies before the pool's rim, where it shows whole.
TEST(Level23, ThePlateausWaymarksKeepClearOfThePotAndOfThePoolsRim) {
    const TempDataFolder folder;
    startLevel(23);
    EXPECT_GT(gapOnTheGround(touchBox(Level::jumpZoom), touchBox(Level::pot9)), 1.0f);

    const Vec3 pool = Level::waterPoll->gameObject->position();
    constexpr float RimOutside = 14;
    const Bounds mark = touchBox(Level::topPuzzleMiddleZoom);
    ASSERT_FALSE(mark.empty());
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = mark.corner(i);
        EXPECT_GT(std::hypot(corner.x - pool.x, corner.z - pool.z), RimOutside) << "corner " << i;
    }
}

/// Whether every accent part of the object is drawn in the full accent now, and whether it has any.
struct AccentShown {
    bool any = false, full = true;
};
AccentShown accentOf(const Element* element) {
    AccentShown shown;
    const Renderer& renderer = *element->gameObject->get<MeshRenderer>();
    for (int i = 0; i < renderer.materialCount(); ++i)
        if (renderer.sharedMaterial(i)->name.ends_with("Accent")) {
            shown.any = true;
            shown.full = shown.full && renderer.material(i).color == Color::white;
        }
    return shown;
}

// The heads that a tap turns wear the accent, and the last snake's, which only its rotators drive, does not. A
// plateau board's button still answers once its board is solved, but starts nothing: it stops looking touchable.
TEST(Level23, TheHeadsWearTheAccentAndASolvedPlateauBoardsButtonStopsLookingTouchable) {
    const TempDataFolder folder;
    startLevel(23);
    for (const Level::SnakeContext& board : Level::contexts)
        for (const Element* head : board.snakeHeadList) EXPECT_TRUE(accentOf(head).any) << head->name;
    EXPECT_FALSE(accentOf(Level::SnakeLastHead).any);

    const std::array<std::pair<Element*, int>, 2> buttons{{{Level::BtnStart4, 2}, {Level::BtnStart5, 3}}};
    for (auto [button, board] : buttons) {
        ASSERT_TRUE(accentOf(button).any) << button->name;
        button->usable = true;
    }
    for (int frame = 0; frame < 60; ++frame) Loop::step();
    for (auto [button, board] : buttons) EXPECT_TRUE(accentOf(button).full) << button->name << " waits for its board";

    Level::contexts[2].isFinished = true;
    for (int frame = 0; frame < 60; ++frame) Loop::step();
    EXPECT_FALSE(accentOf(Level::BtnStart4).full) << "its board is solved";
    EXPECT_TRUE(accentOf(Level::BtnStart5).full) << "its board is not";
}

} // namespace
} // namespace tolvane
