/*
 * Plays through the inventory and the notes: taking an item puts a copy of it into a slot, and a
 * tap or a drag selects that copy and offers it to what is touched. The event handler stands for a
 * level's logic, which takes an item when its object is focused and uses it up when the right one
 * is offered. Copies are compared with their slots in screen pixels, because the copies are
 * objects in space and the slots belong to the user interface. Notes are also checked against the
 * saved progress.
 */
#include "core/Note.h"
#include "shell/text/Localization.h"
#include "tests/support/LevelTest.h"

namespace tolvane {
namespace {

using Controls = CameraControls;

// The numbers are places in the item lists, so the table below has to keep this order.
enum class Items { Key, Stone };

// As a level's logic holds them: fields that the scene binds, and a table that refers to the fields themselves.
Element *keyPickup, *stonePickup;
// Seven numbers to an item: position, Euler angles and scale. The pickup fields are still null
// when the table is built, so it is of use only after bindPickups().
const ItemTable itemKinds{{Items::Key, "Key", {0, 0.25f, 0, 0, 90, 0, 14}, keyPickup},
                          {Items::Stone, "Stone", {0, 0, 0, 0, 0, 0, 10}, stonePickup}};

class Inventory : public LevelTest {
protected:
    Inventory() {
        addBox("key", {-3, 0, 20});
        addBox("stone", {3, 0, 20}, {4, 4, 2});
        addBox("speck", {0, 5, 20}, {});
        addBox("lock", {0, 0, 20});
        init = [] { initItems({"Key", "Stone"}, {}, {element("key"), element("stone")}); };
        onEvent = [](InteractionEventType type) {
            if (type != InteractionEventType::Up) return;
            if (element("key")->focused) Controls::takeItem(Items::Key);
            if (element("stone")->focused) Controls::takeItem(Items::Stone);
            if (element("lock")->hit && usingItem(Items::Key)) Controls::removeUsedItem();
        };
    }

    // Has to run in `init`, when the elements exist, and before the table is handed to
    // initItems().
    static void bindPickups() {
        keyPickup = element("key");
        stonePickup = element("stone");
    }
    // value() throws for an empty slot, so a test that looks into the wrong one fails there and
    // then.
    static SceneObject& copyIn(int slot) { return *Controls::inventory[slot].value().gameObject; }
    // Within one pixel on the screen counts as in the slot.
    static bool showsInSlot(int slot) {
        return distance(onScreen(copyIn(slot).position()), onScreen(*InGameUI::slots[slot])) < 1;
    }
};

TEST_F(Inventory, AnItemIsTakenSelectedAndUsed) {
    start();
    tap(element("stone"));
    tap(element("key"));
    wait(0.5f);
    EXPECT_FALSE(element("key")->gameObject->active());
    EXPECT_TRUE(showsInSlot(0) && showsInSlot(1));
    // The stone measures 4 by 4 by 2, so its half diagonal is the root of 4 + 4 + 1, which is 3,
    // and 0.5 / 3 = 1/6.
    EXPECT_TRUE(isNear(copyIn(0).localScale(), Vec3::one / 6, 0.01f)) << "fitted to a radius of 0.5";

    // A tap on an empty slot keeps the selection, one on the selected slot clears it. The tap on
    // the lock after each must leave the stone alone, as it takes only the key.
    for (const auto& [slot, selected] : {std::pair{0, 0}, {4, 0}, {0, -1}, {0, 0}}) {
        tapSlot(slot);
        EXPECT_EQ(Controls::selectedItemIndex, selected);
        tap(element("lock"));
    }
    // Becomes empty when the object is destroyed, so it shows below that the copy itself is gone
    // and not just its entry.
    const Ref<SceneObject> key = &copyIn(1);
    tapSlot(1);
    tap(element("lock"));
    EXPECT_FALSE(key || Controls::inventory[1]);
    EXPECT_EQ(Controls::selectedItemIndex, -1);

    // With nothing selected this must not remove the stone that is left.
    Controls::removeUsedItem();
    EXPECT_TRUE(Controls::inventory[0]);
}

// A tap on a slot belongs to the inventory: the door behind the slot is not touched by it, even by the item that the
// tap selects.
TEST_F(Inventory, TheTapThatSelectsAnItemIsNoUseOfItOnWhatLiesBehindTheSlot) {
    int usedOnTheDoor = 0;
    // Large enough to lie behind the slots as well as the lock, so the tap on the slot has
    // something to hit.
    addBox("door", {0, 0, 30}, {400, 400, 1});
    // Replaces the fixture's handler, so the lock takes nothing in this test.
    onEvent = [&](InteractionEventType type) {
        if (type != InteractionEventType::Up) return;
        if (element("key")->focused) Controls::takeItem(Items::Key);
        if (element("door")->hit && usingItem(Items::Key)) ++usedOnTheDoor;
    };
    start();
    tap(element("key"));
    tapSlot(0);
    EXPECT_EQ(Controls::selectedItemIndex, 0);
    EXPECT_EQ(usedOnTheDoor, 0);
    // Away from the lock, which stands before the door's middle.
    tap(onScreen(element("lock")) + Vec2{0, 300});
    EXPECT_EQ(usedOnTheDoor, 1);
}

TEST_F(Inventory, ItemsFollowTheirSlotsWhenTheScreenTurns) {
    start();
    tap(element("key"));
    wait(0.5f);
    for (const auto& [width, height] : {std::pair{2560, 1080}, {1080, 2400}}) {
        // The slots move with the layout of the screen, so the copies have to be placed anew; a
        // wide and a tall shape are tried.
        Screen::resize(width, height);
        step(3);
        EXPECT_TRUE(showsInSlot(0)) << width;
    }
}

TEST_F(Inventory, AListedPoseIsUsedAsItIsAndNoSizeIsNoProblem) {
    init = [] {
        bindPickups();
        initItems(itemKinds);
    };
    start();
    tap(element("key"));
    // The speck has no extent, so a scale found by dividing by its radius would not be finite.
    Controls::takeItem(element("speck"), 1);
    wait(0.6f);
    EXPECT_EQ(copyIn(0).localPosition(), (Vec3{0, 0.25f, 0}));
    EXPECT_EQ(copyIn(0).localScale(), Vec3::one * 14);
    EXPECT_TRUE(isFinite(copyIn(1).localScale()));
}

// A quarter of a disc modelled round its corner, say: what is seen of it sits in the middle of its slot all the same.
TEST_F(Inventory, AnItemThatLiesToOneSideOfItsOriginIsSeenInTheMiddleOfItsSlot) {
    addBox("lopsided", {0, -4, 20}, {});
    addBox("lopsided.body", {3, 0, 0});
    init = [] { initItems({"Key"}, {}, {element("lopsided")}); };
    start();
    // The origin of the object lies 3 units from its visible body. Centring by the origin would
    // put the body beside the slot.
    Controls::takeItem(Items::Key);
    wait(0.6f);
    const SceneObject& body = *copyIn(0).findChild("body");
    EXPECT_LT(distance(onScreen(body.position()), onScreen(*InGameUI::slots[0])), 1);
}

TEST_F(Inventory, ItemsComeFromTheTableInTheOrderOfTheirNumbers) {
    init = [] {
        bindPickups();
        initItems(itemKinds);
    };
    start();
    EXPECT_EQ(items, (std::vector<std::string>{"Key", "Stone"}));
    EXPECT_EQ(itemObjects, (ElementList{element("key"), element("stone")}));
    EXPECT_FALSE(log.contains("out of its number's place"));

    // Here the stone, number 1, stands in place 0, which the log has to report.
    const ItemTable swapped{{Items::Stone, "Stone", {0, 0, 0, 0, 0, 0, 10}, stonePickup},
                            {Items::Key, "Key", {0, 0, 0, 0, 0, 0, 10}, keyPickup}};
    initItems(swapped);
    EXPECT_TRUE(log.contains("Item Stone is out of its number's place"));
}

// The slots swell while they shake. The scale must return to exactly what it was, or repeated
// shakes would add up.
TEST_F(Inventory, AFullInventoryShakesAndComesToRest) {
    start();
    const Vec3 atRest = Controls::inventorySlotPositions[0]->localScale();
    // The same key may be taken again and again, which fills the slots without a scene of many
    // items.
    for (int slot = 0; slot < Controls::InventorySize; ++slot) Controls::takeItem(Items::Key);
    tap(element("stone"));
    EXPECT_TRUE(log.contains("No more room in the inventory"));
    EXPECT_TRUE(element("stone")->visible);
    wait(0.3f);
    EXPECT_GT(Controls::inventorySlotPositions[0]->localScale().x, 1.3f * atRest.x);

    tapSlot(0);
    tap(element("lock"));
    wait(1);
    for (const SceneObject* anchor : Controls::inventorySlotPositions) EXPECT_EQ(anchor->localScale(), atRest);
}

// A broad, flat item, a key say, that comes to its slot leaning towards the eye as the scenes model their items:
// all of it is seen within its ring, in the first slot and in the last, on a tall screen as on a wide one.
TEST_F(Inventory, ABroadFlatItemIsSeenWithinItsRing) {
    constexpr Vec3 Half{1, 1, 0.1f};
    addBox("plate", {0, -4, 20}, 2 * Half);
    // Scales the half diagonal, about 1.42, to 0.4, which gives about 0.28.
    const float fitted = 0.4f / length(Half);
    init = [fitted] {
        initItems({"Key", "Stone"}, {{0, 0, 0, -42, 12, 0, fitted}, {0, 0, 0, -42, 12, 0, fitted}},
                  {element("plate"), element("plate")});
    };
    start();
    for (int slot = 0; slot < Controls::InventorySize; ++slot) Controls::takeItem(element("plate"), 0, false);
    wait(0.6f);
    for (const auto& [width, height] : {std::pair{720, 1280}, {1080, 2400}, {1920, 1080}}) {
        Screen::resize(width, height);
        step(3);
        // The outermost slots are seen most from the side, where perspective pushes a corner out
        // farthest.
        for (const int slot : {0, Controls::InventorySize - 1}) {
            const Rect ring = InGameUI::slots[slot]->get<UiRect>()->screenRect();
            // If all eight corners of a box lie within a circle on the screen, so does everything
            // between them.
            for (const Vec3 corner : {Vec3{-1, -1, -1},
                                      {1, -1, -1},
                                      {-1, 1, -1},
                                      {1, 1, -1},
                                      {-1, -1, 1},
                                      {1, -1, 1},
                                      {-1, 1, 1},
                                      {1, 1, 1}}) {
                const Vec3 seen = copyIn(slot).toWorldPoint({corner.x * Half.x, corner.y * Half.y, corner.z * Half.z});
                EXPECT_LT(distance(onScreen(seen), ring.center()), ring.width / 2)
                    << width << "x" << height << " slot " << slot;
            }
        }
    }
}

TEST_F(Inventory, ADraggedItemFollowsTheFingerAndReturns) {
    start();
    tap(element("key"));
    wait(0.5f);
    // The mode is static and outlasts the test, so it is set back to Tap at the end.
    Controls::inventoryMode = InventoryMode::Drag;
    press(onScreen(*InGameUI::slots[0]));
    moveTo({360, 640}, 20);
    EXPECT_LT(distance(onScreen(copyIn(0).position()), {360, 640}), 1);
    release();
    wait(0.5f);
    EXPECT_TRUE(showsInSlot(0));
    Controls::inventoryMode = InventoryMode::Tap;
}

// A player who drags an item out of its slot onto what takes it expects it to go in, as it goes in at a tap there
// with the item selected; let go over what does not take it, or over the slots, it flies home and stays selected.
TEST_F(Inventory, AnItemDraggedOntoWhatTakesItIsUsedThere) {
    start();
    tap(element("stone"));
    tap(element("key"));
    wait(0.5f);
    // Tells whether the copy was under the finger just before it was let go. The short wait gives
    // it time to catch up.
    const auto carry = [](int slot, Vec2 to) {
        press(onScreen(*InGameUI::slots[slot]));
        moveTo(to, 20);
        wait(0.2f);
        const bool follows = distance(onScreen(copyIn(slot).position()), to) < 1;
        release();
        return follows;
    };

    EXPECT_TRUE(carry(0, onScreen(element("lock"))));
    EXPECT_TRUE(Controls::inventory[0]) << "the lock takes only the key";
    EXPECT_EQ(Controls::selectedItemIndex, 0);
    wait(0.5f);
    EXPECT_TRUE(showsInSlot(0));

    // The slots belong to the inventory, so a drop on them uses nothing, even where an object lies
    // behind.
    carry(1, onScreen(*InGameUI::slots[3]));
    EXPECT_TRUE(Controls::inventory[1]) << "let go over the slots";
    EXPECT_EQ(Controls::selectedItemIndex, 1);

    // The press on the selected slot lets go of the key, and the drop takes it up again.
    EXPECT_TRUE(carry(1, onScreen(element("lock"))));
    EXPECT_FALSE(Controls::inventory[1]);
    EXPECT_EQ(Controls::selectedItemIndex, -1);
}

TEST_F(Inventory, AHintShowsItsOwnItems) {
    start();
    // The name of the one copy in the slot, or else the number of copies, so an empty slot reads
    // as "0".
    const auto shownIn = [](int slot) {
        const auto copies = Controls::inventorySlotPositionsWalkthrough[slot]->children();
        return copies.size() == 1 ? copies[0]->name : std::to_string(copies.size());
    };
    // The list gives an item's number for a slot: 1 is the stone, -1 is nothing, and 99, which no
    // item has, also leaves its slot empty.
    Controls::syncWalkthroughItems(std::array{1, -1, 0, 99, -1, -1, 0}, 2);
    EXPECT_EQ(shownIn(0) + shownIn(1) + shownIn(2) + shownIn(3), "stone0key0");
    // A list shorter than the slots clears the first and leaves the key in the third as it was.
    Controls::syncWalkthroughItems(std::array{-1}, -1);
    EXPECT_EQ(shownIn(0) + shownIn(2), "0key");
}

// The first note has no size, the second is a flat sheet and the third a cube, so fitting a note
// to the view meets different shapes.
class Notes : public LevelTest {
protected:
    Notes() {
        addBox("note1", {-3, 0, 20}, {});
        addBox("note2", {0, 0, 20}, {2, 3, 0.1f});
        addBox("note3", {4, 0, 20});
    }

    // One bit for each note, the first note's lowest: the second alone is 0b010, with the third
    // 0b110. It is looked up anew on each call, as forget() may replace the save.
    static std::uint8_t& collected() { return PlayerSave::current->notesCollected[170]; }
};

TEST_F(Notes, ANoteFliesInIsReadAndStaysCollected) {
    start();
    tap(element("note2"));
    EXPECT_EQ(collected(), 0b010);
    wait(0.6f);
    const Bounds shown = element("note2")->gameObject->get<MeshRenderer>()->worldBounds();
    // The note is shown 7 units in front of the eye before the panel takes over.
    EXPECT_TRUE(isNear(shown.center(), {0, 0, 7}, 0.05f));
    wait(1);
    EXPECT_FALSE(element("note2")->gameObject->active());
    EXPECT_EQ(InGameUI::note->count->text, "2/3");
    EXPECT_EQ(InGameUI::note->text->text, Localization::lookupInDictionary("t6level1Note2"));
    EXPECT_EQ(InGameUI::note->footer->text, "");
    EXPECT_TRUE(Controls::isInputDisabled());

    // Closes the panel, which has kept the input disabled; the third note could not be tapped
    // before.
    tap(*InGameUI::noteButton);
    wait(1);
    tap(element("note3"));
    EXPECT_EQ(collected(), 0b110);
    EXPECT_TRUE(log.contains(GameServices::achievementSecretNote));
    EXPECT_FALSE(log.contains(GameServices::achievementAllNotes));

    // As after a crash.
    PlayerSave::forget();
    start();
    EXPECT_TRUE(element("note1")->visible);
    EXPECT_FALSE(element("note2")->visible || element("note3")->visible);
}

TEST_F(Notes, TheEpisodesLastNoteEarnsAnAchievementWhateverItsSize) {
    start();
    // Fills every level's notes first, then takes the first note of this one away again, so that
    // taking it completes the set.
    PlayerSave::current->notesCollected.fill(0b111);
    collected() = 0b110;
    Controls::takeNote(element("note1"));
    wait(0.5f);
    EXPECT_TRUE(isFinite(element("note1")->gameObject->localScale()));
    EXPECT_TRUE(log.contains(GameServices::achievementAllNotes));
}

TEST_F(Notes, ANoteMayBeADrawingAndHaveAnIcon) {
    start();
    Sprite::define("drawingMap", [] { return std::make_shared<const Sprite>(); });
    // A text that is a name between percent signs shows that sprite in place of words.
    Localization::dictionary["t6level99Note1"] = "%drawingMap%";
    Localization::dictionary["t6level99Icon1"] = "%icon_shovel";
    Note& panel = *InGameUI::note;
    Controls::assignNoteData(panel, 99, 1);
    EXPECT_TRUE(panel.border->overrideSprite && panel.icon->enabled() && !panel.text->enabled());
    panel.iconClick();
    // Asking for the click also clears it, so the second call finds nothing.
    EXPECT_EQ(Note::pollIconClicked(), "icon_shovel");
    EXPECT_EQ(Note::pollIconClicked(), "");

    // This note has neither drawing nor icon, so those of the note before must be gone from the
    // panel, which is used again for all notes.
    Controls::assignNoteData(panel, 99, 2);
    EXPECT_TRUE(!panel.border->overrideSprite && !panel.icon->enabled() && panel.text->enabled());
}

} // namespace
} // namespace tolvane
