#include "levels/episode3/57/Level57.h"
#include "app/Game.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "levels/common/Elements.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level57;
using Items = Level57::Items;
using Quest = Level57::Quest;

/// The level's elements, each on an object of its own at the scene's root, with no scene around them, set up as the
/// level's start sets them; the two lenses are plain squares, and the telescopes' cameras ride on their stand-ins.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standInElements(Level::bindings, elements);
        Level::buildLists();
        for (Element* lens : {Level::tele1Lens, Level::tele2Lens})
            lens->gameObject->add<MeshRenderer>(Mesh::quad(), std::make_shared<Material>());
        // The core counts nothing stamped at the clock's very start as moving.
        LevelTime::time = 1;
        LevelTime::deltaTime = 1.0f / 60;
        LevelBase::initQuests(Level::quests, Level::quests);
        LevelBase::initItems(Level::itemKinds);
        Level::initPictures();
        Level::initState();
    }
    ~BareLevel() {
        CameraControls::inventory = {};
        CameraControls::inventorySlotPositions = {};
        CameraControls::selectedItemIndex = -1;
        CameraControls::elementCount = 0;
        CameraControls::cameraSignalPush.reset();
        CameraControls::cameraSignalPop = 0;
        Loop::reset();
    }

    static bool holds(Items item) {
        for (const auto& slot : CameraControls::inventory)
            if (slot && slot->itemId == int(item)) return true;
        return false;
    }
    /// A drag on the grip, frame by frame, through these pointer offsets from where it began; then it lets go.
    static void drag(Element* grip, std::initializer_list<Vec2> offsets, bool release = true) {
        grip->focused = true;
        for (const Vec2 offset : offsets) {
            CameraControls::difference = {offset.x, offset.y, 0};
            LevelTime::time += LevelTime::deltaTime;
            dispatchEvent<Level>(InteractionEventType::Drag);
            dispatchEvent<Level>(InteractionEventType::Update);
        }
        if (!release) return;
        dispatchEvent<Level>(InteractionEventType::DragEnd);
        grip->focused = false;
    }
    /// Sets a ring where a drag would leave it, and lets it settle.
    static void letGoAt(Element* ring, float value, float seconds = 2) {
        ring->current = ring->commited = value;
        run(seconds);
    }
    static void tapEach(Elements buttons) {
        for (Element* button : buttons) {
            tap(button);
            run(1.2f);
        }
    }
    static const engine::Texture* shownOn(const Element* lens) {
        return lens->gameObject->get<Renderer>()->material().texture.get();
    }
    static bool open(std::string_view quest) { return LevelBase::isQuestOpen(quest); }

    std::deque<Element> elements;
};

TEST(Level57, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    ASSERT_EQ(Level::bindings.size(), 254u);
    EXPECT_STREQ(Level::bindings.front().path, "camPortalKey");
    EXPECT_STREQ(Level::bindings.back().path, "pot6.pot6_4");
    EXPECT_STREQ(Level::bindings[200].path, "placedSecret1");
    EXPECT_STREQ(Level::bindings[5].path, "placedSecret12");
    EXPECT_STREQ(Level::bindings[107].path, "empP1.p1Board");
    EXPECT_STREQ(Level::bindings[165].path, "empSundial.empSundialBase.sundialBase.note1");
    std::set<std::string_view> roots;
    for (const Binding& binding : Level::bindings) {
        const std::string_view path = binding.path;
        roots.insert(path.substr(0, path.find('.')));
    }
    EXPECT_EQ(roots.size(), 118u);

    const BareLevel level;
    EXPECT_EQ(Level::placedSecretList.front(), Level::placedSecret1);
    EXPECT_EQ(Level::placedSecretList.back(), Level::placedSecret12);
    EXPECT_EQ(Level::obsP2BList.size(), 9u);
    for (const ElementList* eight : {&Level::p1BList, &Level::obsP1BList, &Level::obsP3BList})
        EXPECT_EQ(eight->size(), 8u);
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
    EXPECT_EQ(Level::sundialRList, (ElementList{Level::sundialR1, Level::sundialR2, Level::sundialR3}));
}

TEST(Level57, EachBoardOpensToItsShortestAnswer) {
    struct Case {
        int board;
        std::vector<Element**> taps;
    };
    const Case cases[] = {
        {0, {&Level::p1B2, &Level::p1B5, &Level::p1B8}},
        {0, {&Level::p1B1, &Level::p1B4, &Level::p1B8}},
        {1, {&Level::obsP1B4, &Level::obsP1B6}},
        {2, {&Level::obsP2B2, &Level::obsP2B5, &Level::obsP2B6, &Level::obsP2B9}},
        {3,
         {&Level::obsP3B1, &Level::obsP3B2, &Level::obsP3B3, &Level::obsP3B4, &Level::obsP3B5, &Level::obsP3B6,
          &Level::obsP3B7, &Level::obsP3B8}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.board);
        const BareLevel level;
        for (std::size_t k = 0; k < test.taps.size(); ++k) {
            EXPECT_FALSE(Level::board(test.board).solved);
            BareLevel::tap(*test.taps[k]);
            BareLevel::run(1.2f);
        }
        EXPECT_TRUE(Level::board(test.board).solved);
    }
}

TEST(Level57, TheFirstBoardGivesTheKeyThatOpensTheGate) {
    const BareLevel level;
    EXPECT_FALSE(Level::keyPickup->usable);
    BareLevel::tapEach({Level::p1B2, Level::p1B5, Level::p1B8});
    BareLevel::run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::p1Board));
    EXPECT_FALSE(Level::p1Reset->usable);
    BareLevel::tap(Level::keyPickup);
    EXPECT_TRUE(BareLevel::holds(Items::ItemKey));
    EXPECT_FALSE(Level::keyPickup->visible);
    EXPECT_FALSE(BareLevel::open(Quest::SolvePuzzle1AndGetKey));

    BareLevel::use(Items::ItemKey, Level::keyPlace);
    EXPECT_TRUE(Level::item_keyPlaced->visible);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorLeft)) << "the doors wait for the key to turn home";
    BareLevel::run(1.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorLeft));
    EXPECT_TRUE(Level::fork2Zoom->usable);
    EXPECT_FALSE(BareLevel::open(Quest::UseKey));
}

TEST(Level57, ALensOpensOnlyWithBothItsRingsOnTheMark) {
    const BareLevel level;
    EXPECT_EQ(Level::tele1R1->current, 1.0f / 6);
    EXPECT_EQ(Level::tele1R2->current, 0.5f);
    EXPECT_FLOAT_EQ(Level::tele2R1->current, 1.0f / 3);
    EXPECT_FLOAT_EQ(Level::tele2R2->current, 2.0f / 3);

    // A ring let go between sixths glides to the nearest; one that comes round to the sixth sixth is on the mark.
    BareLevel::letGoAt(Level::tele1R1, 0.95f);
    EXPECT_EQ(Level::tele1R1->current, 0);
    EXPECT_EQ(Level::tele1R1->commited, 0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::tele1Cover));
    BareLevel::letGoAt(Level::tele1R2, 0.3f);
    EXPECT_FLOAT_EQ(Level::tele1R2->current, 2.0f / 6);
    EXPECT_FALSE(LevelBase::wasStamped(Level::tele1Cover));

    // An upward drag turns the left telescope's rings back and the right's on.
    BareLevel::drag(Level::tele1R2, {{0, 0.1f}, {0, 0.34f}});
    BareLevel::run(2);
    EXPECT_EQ(Level::tele1R2->current, 0);
    EXPECT_TRUE(LevelBase::wasStamped(Level::tele1Cover));
    EXPECT_TRUE(Level::tele1LookZoom->usable);
    EXPECT_FALSE(Level::tele1R1->usable);
    EXPECT_FALSE(BareLevel::open(Quest::SolveLeftLens));
    EXPECT_TRUE(BareLevel::open(Quest::SolveRightLens));
    BareLevel::drag(Level::tele2R1, {{0, 0.3f}});
    EXPECT_NEAR(Level::tele2R1->current, 1.0f / 3 + 0.3f, 1e-5f);
}

TEST(Level57, EachLensShowsThePictureOfTheWayItsTelescopePoints) {
    const BareLevel level;
    ASSERT_NE(Level::textures[0], nullptr);
    EXPECT_EQ(Level::textures[0]->width(), Level::PictureSide);
    EXPECT_TRUE(Level::textures[3]->isDrawnInto());
    EXPECT_EQ(BareLevel::shownOn(Level::tele1Lens), Level::textures[0].get());
    EXPECT_EQ(BareLevel::shownOn(Level::tele2Lens), Level::textures[2].get());
    EXPECT_EQ(Level::tele1Lens->gameObject->get<Renderer>()->material().shader, engine::Shader::Unlit);
    // Each camera rides its carrier, drawing its own picture.
    for (std::size_t i = 0; i < Level::pictureCameras.size(); ++i)
        EXPECT_EQ((*Level::pictureCameras[i])->gameObject->get<Camera>()->targetTexture, Level::textures[i]) << i;

    // The left telescope's handle is pulled to the right to raise it, and it swings on to the end when let go past
    // half.
    BareLevel::drag(Level::tele1HandlePull, {{-0.3f, 0}, {-0.6f, 0}}, false);
    EXPECT_FLOAT_EQ(Level::tele1->current, 0.6f);
    EXPECT_EQ(BareLevel::shownOn(Level::tele1Lens), Level::textures[1].get()) << "it changes as it passes half";
    EXPECT_EQ(Level::lastFrameLens1Texture, 1);
    dispatchEvent<Level>(InteractionEventType::DragEnd);
    Level::tele1HandlePull->focused = false;
    BareLevel::run(1);
    EXPECT_EQ(Level::tele1->current, 1);
    EXPECT_EQ(Level::tele1Handle->current, 1);

    // Saved raised, it is raised after a load too.
    const Bytes saved = LevelLogic<Level>::writtenBlock();
    Level::initPictures();
    EXPECT_EQ(BareLevel::shownOn(Level::tele1Lens), Level::textures[0].get());
    LevelLogic<Level>::readBlock(saved);
    EXPECT_EQ(BareLevel::shownOn(Level::tele1Lens), Level::textures[1].get());

    BareLevel::drag(Level::tele1HandlePull, {{0.3f, 0}});
    BareLevel::run(1);
    EXPECT_EQ(Level::tele1->current, 1) << "let go short of half, it swings back up";
    BareLevel::drag(Level::tele1HandlePull, {{0.6f, 0}});
    BareLevel::run(1);
    EXPECT_EQ(Level::tele1->current, 0);
    EXPECT_EQ(BareLevel::shownOn(Level::tele1Lens), Level::textures[0].get());
}

// The telescopes' pictures, a thousand pixels a side each, are the Observatory's own: once the player has gone on,
// nothing holds them any longer, and a new start there makes its own again.
TEST(Level57, TheTelescopesPicturesGoWithTheObservatory) {
    const TempDataFolder folder;
    startLevel(57);
    std::vector<std::weak_ptr<engine::Texture>> pictures;
    for (const std::shared_ptr<engine::Texture>& picture : Level::textures) {
        ASSERT_NE(picture, nullptr);
        pictures.push_back(picture);
    }
    startLevel(57);
    for (std::size_t i = 0; i < Level::textures.size(); ++i) {
        EXPECT_TRUE(pictures[i].expired()) << i << " of the first start";
        ASSERT_NE(Level::textures[i], nullptr) << i;
        EXPECT_EQ((*Level::pictureCameras[i])->gameObject->get<Camera>()->targetTexture, Level::textures[i]) << i;
        pictures[i] = Level::textures[i];
    }

    Scenes::load(levelSceneName(41));
    Loop::applyLoads();
    Loop::step();
    for (std::size_t i = 0; i < pictures.size(); ++i) EXPECT_TRUE(pictures[i].expired()) << i;
}

// Through each telescope, at each of its ends, the sign that its camera is meant for stands in the middle of the
// round lens, upright and not mirrored, its painted face filling most of the lens and cut by none of its rim; the other
// signs are out of the picture.
TEST(Level57, EachTelescopeShowsItsOwnSignWholeAndUpright) {
    const TempDataFolder folder;
    startLevel(57);
    Loop::step();
    for (std::size_t i = 0; i < Level::pictureCameras.size(); ++i) {
        const Camera* camera = (*Level::pictureCameras[i])->gameObject->get<Camera>();
        ASSERT_NE(camera, nullptr) << i;
        for (std::size_t j = 0; j < Level::pictureCameras.size(); ++j) {
            const SceneObject* sign = SceneObject::find("telescopeSign" + std::to_string(j));
            ASSERT_NE(sign, nullptr) << j;
            const auto* renderer = sign->get<MeshRenderer>();
            if (i != j) {
                EXPECT_FALSE(camera->sees(renderer->worldBounds())) << "camera " << i << " sees sign " << j;
                continue;
            }
            // The slab's face is square, and its painted face all but its edge.
            const float half = renderer->mesh->bounds().size().x * sign->worldScale().x * 0.48f;
            const auto seen = [&](Vec3 point) {
                const Vec3 at = camera->worldToViewportPoint(point);
                EXPECT_GT(at.z, 0) << i;
                return Vec2{at.x, at.y};
            };
            const Vec2 middle = seen(sign->position()), top = seen(sign->position() + sign->up() * half),
                       right = seen(sign->position() + sign->right() * half);
            EXPECT_LT(length(middle - Vec2{0.5f, 0.5f}), 0.05f) << "camera " << i;
            EXPECT_GT(top.y - middle.y, 0.3f) << "camera " << i << " shows its sign small, or upside down";
            EXPECT_LT(std::abs(top.x - middle.x), 0.02f) << "camera " << i << " shows its sign leaning";
            EXPECT_GT(right.x - middle.x, 0.3f) << "camera " << i << " shows its sign mirrored";
            for (const Vec2 edge : {top, right, middle * 2 - top, middle * 2 - right})
                EXPECT_LT(length(edge - Vec2{0.5f, 0.5f}), 0.5f) << "the lens's rim cuts sign " << i;
        }
    }
}

TEST(Level57, TheSaveHoldsTheLensesTheBoardsAndTheRopeInItsFixedSize) {
    const BareLevel level;
    const Bytes fresh = LevelLogic<Level>::writtenBlock();
    ASSERT_EQ(fresh.size(), 562u);
    int first = -1, second = -1;
    std::memcpy(&first, fresh.data(), 4);
    std::memcpy(&second, fresh.data() + 4, 4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);

    BareLevel::tap(Level::obsP1B4);
    BareLevel::run(1.2f);
    Level::setSecretRope = true;
    Level::numOfRopeSwitches = 3;
    Level::nextExpectedValueForSwitch = 1;
    Level::timeUntilSwitchReset = 1.25f;
    const Bytes played = LevelLogic<Level>::writtenBlock();
    EXPECT_EQ(played.size(), 562u);
    Level::initState();
    LevelLogic<Level>::readBlock(played);
    EXPECT_EQ(LevelLogic<Level>::writtenBlock(), played);
    EXPECT_TRUE(Level::setSecretRope);
    EXPECT_EQ(Level::numOfRopeSwitches, 3);
    EXPECT_EQ(Level::timeUntilSwitchReset, 1.25f);

    // A lens can show only its own telescope's pictures: another index is a damaged file.
    for (const auto& [at, value] : {std::pair{0, 2}, {0, -1}, {4, 1}, {4, 4}}) {
        Bytes damaged = fresh;
        putInt(damaged, std::size_t(at), value);
        EXPECT_THROW(LevelLogic<Level>::readBlock(damaged), DataError) << at << ' ' << value;
    }
}

TEST(Level57, TheSundialOpensOnTheSixthsThatTheTelescopesShow) {
    const BareLevel level;
    EXPECT_FLOAT_EQ(Level::sundialR1->current, 1.0f / 6);
    EXPECT_FLOAT_EQ(Level::sundialR2->current, 4.0f / 6);
    const float wrong[] = {3.0f / 6, 2.0f / 6, 3.0f / 6};
    for (std::size_t i = 0; i < 3; ++i) BareLevel::letGoAt(Level::sundialRList[i], wrong[i] + 0.04f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::sundialBase));
    EXPECT_FALSE(Level::note1->usable) << "the first note lies in the drawer";
    // Held, a ring that reaches its sixth does not yet count.
    Level::sundialR3->focused = true;
    Level::sundialR3->current = Level::sundialR3->commited = 4.0f / 6;
    BareLevel::run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::sundialBase));
    Level::sundialR3->focused = false;
    BareLevel::run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::sundialBase));
    EXPECT_FALSE(Level::sundialR1->usable);
    EXPECT_TRUE(Level::obsHandlePickup->usable);
    EXPECT_TRUE(Level::note1->usable);
    BareLevel::tap(Level::obsHandlePickup);
    EXPECT_FALSE(BareLevel::open(Quest::SolveSundialAndGetHandle));

    // The handle wound past most of its turn takes the door up with it.
    BareLevel::use(Items::obsHandle, Level::obsHandlePlace);
    EXPECT_TRUE(Level::obsHandlePlaced->visible);
    EXPECT_FALSE(Level::obsHandlePlace->usable);
    BareLevel::drag(Level::obsHandlePlaced, {{-0.5f, 0}});
    BareLevel::run(0.1f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::obsDoor));
    BareLevel::drag(Level::obsHandlePlaced, {{-0.35f, 0}});
    BareLevel::run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::obsDoor));
    EXPECT_FALSE(Level::obsHandlePlaced->usable) << "wound home, the handle is spent";
    EXPECT_TRUE(Level::obsInsideZoom->usable);
    EXPECT_TRUE(Level::platform1Zoom->usable);
    EXPECT_FALSE(BareLevel::open(Quest::UseHandle));
}

TEST(Level57, TheObservatorysBoardsOpenTheWayToThePortal) {
    const BareLevel level;
    BareLevel::tapEach({Level::obsP1B4, Level::obsP1B6});
    BareLevel::run(1.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::bridgeLeft));
    EXPECT_TRUE(LevelBase::wasStamped(Level::hider1));
    EXPECT_FALSE(Level::obsP1Zoom->visible);
    EXPECT_FALSE(BareLevel::open(Quest::SolvePuzzleObs1));
    EXPECT_EQ(CameraControls::cameraSignalPop, 1) << "the view steps back from the floor's board as it rises";
    CameraControls::cameraSignalPop = 0;

    BareLevel::tapEach({Level::obsP2B2, Level::obsP2B5, Level::obsP2B6, Level::obsP2B9});
    BareLevel::tapEach(Level::obsP3BList);
    BareLevel::run(2.5f);
    BareLevel::tap(Level::KeyItem);
    BareLevel::tap(Level::portalKeyPickupArea);
    EXPECT_TRUE(BareLevel::holds(Items::Key1));
    EXPECT_TRUE(BareLevel::holds(Items::PortalKey));

    BareLevel::use(Items::Key1, Level::leftTopPlacement);
    BareLevel::run(1.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::bridgeMid));
    EXPECT_TRUE(LevelBase::wasStamped(Level::portalDowner));

    // The key goes in with one tap and opens the portal, and only a later tap takes the rope off it.
    BareLevel::use(Items::PortalKey, Level::portalKeyPlace);
    EXPECT_TRUE(Level::portalKeyPlaced->visible);
    EXPECT_TRUE(Level::zadnji->visible);
    EXPECT_FALSE(BareLevel::holds(Items::Rope));
    EXPECT_FALSE(BareLevel::open(Quest::UseKeyAndPortalKey));
    BareLevel::tap(Level::portalKeyPlace);
    EXPECT_TRUE(BareLevel::holds(Items::Rope));
    EXPECT_FALSE(Level::portalKeyPlace->visible);
}

TEST(Level57, TheRopeHangsFromWhereverTheTelescopeStands) {
    const BareLevel level;
    const std::pair<float, Element**> cases[] = {
        {0, &Level::placedSecret12},   {0.08f, &Level::placedSecret12}, {1.0f / 12, &Level::placedSecret11},
        {0.5f, &Level::placedSecret6}, {0.95f, &Level::placedSecret1},  {1, nullptr},
    };
    for (const auto& [value, piece] : cases) {
        Level::tele2->current = value;
        Level::setSecretRope = true;
        dispatchEvent<Level>(InteractionEventType::Update);
        int shown = 0;
        for (const Element* each : Level::placedSecretList) shown += each->visible;
        EXPECT_EQ(shown, piece ? 1 : 0) << value;
        if (piece) {
            EXPECT_TRUE((*piece)->visible) << value;
        }
    }
}

/// The pull on telescope 2's handle, from lowered, that swings it from one end to the other this many times.
std::vector<Vec2> swings(int count) {
    std::vector<Vec2> offsets{{0, 0}};
    for (int k = 1; k <= count; ++k) {
        const float end = k % 2 == 1 ? 1.0f : 0.0f;
        offsets.push_back({end * 0.5f, 0});
        offsets.push_back({end, 0});
    }
    return offsets;
}

void drag(Element* grip, const std::vector<Vec2>& offsets, bool release = true) {
    grip->focused = true;
    for (const Vec2 offset : offsets) {
        CameraControls::difference = {offset.x, offset.y, 0};
        BareLevel::step();
        dispatchEvent<Level>(InteractionEventType::Drag);
    }
    if (!release) return;
    dispatchEvent<Level>(InteractionEventType::DragEnd);
    grip->focused = false;
}

TEST(Level57, TenSwingsOfTheRopedTelescopeInOneDragBreakTheRock) {
    struct Case {
        std::string_view what;
        bool rope;
        int swings;
        bool opens;
    };
    // Counted touches alternate lowered, raised, ... from the first: nine swings make ten of them, ending raised.
    const Case cases[] = {
        {"nine swings", true, 9, true},
        {"eight swings end lowered", true, 8, false},
        {"without the rope nothing counts", false, 9, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const BareLevel level;
        Level::itemObjects[int(Items::Rope)]->usable = true;
        if (test.rope) {
            ASSERT_TRUE(CameraControls::takeItem(Items::Rope));
            BareLevel::use(Items::Rope, Level::secretPlaceZoom);
            EXPECT_TRUE(Level::setSecretRope);
            EXPECT_TRUE(Level::placedSecret12->visible);
        }
        drag(Level::tele2HandlePull, swings(test.swings));
        EXPECT_EQ(LevelBase::wasStamped(Level::note3Pullout), test.opens);
        EXPECT_EQ(Level::break1->visible, test.opens);
        EXPECT_EQ(Level::secretPlaceZoom->visible, !test.opens);
        if (test.opens) {
            EXPECT_FALSE(Level::setSecretRope);
            for (const Element* piece : Level::placedSecretList) EXPECT_FALSE(piece->visible);
        }
    }
}

TEST(Level57, TheSwingsMustComeInOneDragAndInTime) {
    const BareLevel level;
    Level::itemObjects[int(Items::Rope)]->usable = true;
    ASSERT_TRUE(CameraControls::takeItem(Items::Rope));
    BareLevel::use(Items::Rope, Level::secretPlaceZoom);

    // Letting go starts the count again, and the touch that it waited for last is still the next one counted.
    drag(Level::tele2HandlePull, swings(4));
    EXPECT_EQ(Level::numOfRopeSwitches, 0);
    EXPECT_EQ(Level::nextExpectedValueForSwitch, 1);
    BareLevel::run(1);
    EXPECT_EQ(Level::tele2->current, 0) << "let go lowered, it stays lowered";

    // So the drag's first touch, lowered, does not count, the tenth counted falls lowered and the eleventh opens.
    drag(Level::tele2HandlePull, swings(10), false);
    EXPECT_EQ(Level::numOfRopeSwitches, 10);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Pullout));
    drag(Level::tele2HandlePull, {{0.5f, 0}, {1, 0}});
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Pullout));
}

TEST(Level57, SlowSwingsRunOutOfTime) {
    const BareLevel level;
    Level::itemObjects[int(Items::Rope)]->usable = true;
    ASSERT_TRUE(CameraControls::takeItem(Items::Rope));
    BareLevel::use(Items::Rope, Level::secretPlaceZoom);
    // Ten touches, with the handle held at each end for a quarter of a second: the count starts again on the way.
    std::vector<Vec2> slow{{0, 0}};
    for (int k = 1; k <= 9; ++k) {
        const float end = k % 2 == 1 ? 1.0f : 0.0f;
        slow.push_back({0.5f, 0});
        slow.insert(slow.end(), 15, {end, 0});
    }
    drag(Level::tele2HandlePull, slow);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Pullout));
}

} // namespace
} // namespace tolvane
