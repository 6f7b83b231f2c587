#pragma once

#include "app/Game.h"
#include "core/CameraControls.h"
#include "core/LevelBase.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "engine/math/Random.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "shell/save/PlayerSave.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <span>
#include <string>
#include <vector>

namespace tolvane {

inline void standInElements(Bindings bindings, std::deque<Element>& elements);

/// What the tests of one level's logic do to it without a finger: tap an element as though it were touched, and write
/// and read back the level's own block of the save.
template <class Level>
struct LevelLogic {
    /// A fresh player's save, and the level's elements each on an object of its own with its lists built from them: the
    /// level as a bare fixture first holds it, before the fixture places what its tests read.
    static void standIn(std::deque<Element>& elements) {
        PlayerSave::current = std::make_unique<PlayerSave>();
        standInElements(Level::bindings, elements);
        Level::buildLists();
    }

    static void tapOn(Element* element) {
        element->focused = true;
        Level::onTap();
        element->focused = false;
    }

    static Bytes writtenBlock() {
        BinaryWriter writer;
        SaveBlock block(writer);
        Level::fields(block);
        return writer.bytes();
    }

    static void readBlock(const Bytes& bytes) {
        BinaryReader reader(bytes);
        SaveBlock saved(reader);
        Level::fields(saved);
    }

    /// The clock a second in and stepping at the game's rate, and the level's quests, items and state as its start
    /// sets them.
    static void startRules() {
        LevelTime::time = 1;
        LevelTime::deltaTime = 1.0f / 60;
        LevelBase::initQuests(Level::quests, Level::quests);
        LevelBase::initItems(Level::itemKinds);
        Level::initState();
    }

    /// Runs the level's frames for this long, as the core would: stamped elements run on their own, at their speed.
    static void run(float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) step();
    }
    static void step() {
        LevelTime::time += LevelTime::deltaTime;
        for (const Binding& binding : Level::bindings) animate(*binding.field);
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::Update);
    }
    /// The core's restore of a level left with this stack of views: the level starts anew and reads its block, gets
    /// its stack back with the way back free, as the core leaves it, and runs its first frame.
    static void restoreWithStack(const Bytes& saved, const std::vector<Element**>& stack) {
        Level::initState();
        readBlock(saved);
        CameraControls::cameraStack.clear();
        for (Element** camera : stack) CameraControls::cameraStack.emplace_back().reference = *camera;
        CameraControls::unlockCameraStackLimit();
        LevelTime::time = 0.1f;
        step();
    }
    /// Every quest of the level, in the order in which its start opens them.
    static std::vector<std::string> allQuests() { return {std::begin(Level::quests), std::end(Level::quests)}; }
    /// Where a restored level holds the way back, for a level that opens with a timed move and then locks the stack
    /// there: whether the move had taken place, and the stack the player had when the level was saved.
    struct OpeningRestore {
        const char* what;
        bool moved;
        std::vector<Element**> stack;
        int lock;
    };
    /// The save does not hold the lock, and the core restores the stack without one; the lock must stand again where
    /// the restored stack shows that the opening move took place, and no move be queued by it.
    template <class Bare>
    static void expectTheOpeningLockedAgain(std::span<const OpeningRestore> cases) {
        for (const OpeningRestore& test : cases) {
            SCOPED_TRACE(test.what);
            Bare level;
            Level::startCameraMovementDone = test.moved;
            restoreWithStack(writtenBlock(), test.stack);
            EXPECT_EQ(CameraControls::cameraStackLockIndex, test.lock);
            EXPECT_FALSE(CameraControls::cameraSignalPush.has_value());
        }
    }
    /// What a portal shows once its key is in: the key in place, the portal's light on and its way out open, the socket
    /// spent and the sparkles lit; and the sparkles, which no save keeps, lit again from the light on the next frame.
    static void expectThePortalLitByItsKey() {
        EXPECT_TRUE(LevelBase::wasStamped(Level::PortalKeyPlaced));
        EXPECT_TRUE(Level::PortalKeyPlaced->visible);
        EXPECT_TRUE(Level::PortalEnergy->visible);
        EXPECT_TRUE(Level::Portal->usable);
        EXPECT_FALSE(Level::PortalKeyTarget->usable);
        EXPECT_TRUE(LevelBase::portalParticles->active());
        LevelBase::portalParticles->setActive(false);
        step();
        EXPECT_TRUE(LevelBase::portalParticles->active());
    }
    static void animate(Element* element) {
        if (!LevelBase::wasStamped(element)) return;
        if (LevelTime::time - element->stamp - element->delay <= 0) return;
        LevelBase::stateAnimate01(element);
    }
    /// The finger lifted from the element, as the core sends it.
    static void tap(Element* element) {
        element->focused = element->hit = true;
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::Up);
        element->focused = element->hit = false;
    }
    /// A drag of the element by this vector of the pointer since touch-down, let go at its end.
    static void drag(Element* element, Vec2 difference) {
        element->focused = true;
        CameraControls::difference = {difference.x, difference.y, 0};
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::DragEnd);
        element->focused = false;
        CameraControls::difference = {};
    }
    /// Taps each toggling button whose entry of the pattern differs from the way it stands, and lets them go down or
    /// up.
    static void setButtons(const ElementList& buttons, std::span<const int> pattern) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if ((buttons[i]->current > 0.5f) != (pattern[i] == 1)) tap(buttons[i]);
        run(0.5f);
    }
    /// Stands in this view alone, as though the player had walked there.
    static void standIn(Element* camera) {
        CameraControls::cameraSignalPush.reset();
        CameraControls::cameraStack.assign(1, {});
        CameraControls::cameraStack.back().reference = camera;
    }
    /// The view that the last tap asked for, if any, which the player then stands in.
    static Element* walkOn() {
        if (!CameraControls::cameraSignalPush) return nullptr;
        Element* camera = CameraControls::cameraSignalPush->reference;
        standIn(camera);
        return camera;
    }
    /// Chooses the slot that carries this item, as the finger would.
    template <class Item>
    static void select(Item item) {
        for (int slot = 0; slot < CameraControls::InventorySize; ++slot)
            if (CameraControls::inventory[slot] && CameraControls::inventory[slot]->itemId == int(item))
                CameraControls::selectedItemIndex = slot;
    }
    /// Taps the element with this item chosen, and puts the choice down again.
    template <class Item>
    static void use(Item item, Element* element) {
        select(item);
        tap(element);
        CameraControls::selectedItemIndex = -1;
    }
};

/// A figure of buttons the other way about: each button pressed that it leaves up, and up that it presses.
inline std::vector<int> complementOf(std::span<const int> pattern) {
    std::vector<int> other;
    for (const int pressed : pattern) other.push_back(1 - pressed);
    return other;
}

/// The item slots empty and none chosen, each with the anchor that the in-level interface gives it, into which a
/// taken item is copied.
inline void standInSlots() {
    for (auto& anchor : CameraControls::inventorySlotPositions) anchor = &SceneObject::create("slot");
    CameraControls::inventory = {};
    CameraControls::selectedItemIndex = -1;
}

/// A level's elements as its start leaves them, each usable and shown on an object of its own at the scene's root with
/// no scene round it, registered in the core's table in the order of the save, which names them by their places; the
/// item slots empty, with an anchor each. `elements` keeps them.
inline void standInElements(Bindings bindings, std::deque<Element>& elements) {
    CameraControls::elementCount = 0;
    for (const Binding& binding : bindings) {
        Element& element = elements.emplace_back();
        element.usable = element.visible = true;
        element.gameObject = &SceneObject::create(std::string(binding.path));
        *binding.field = &element;
        CameraControls::elements[std::size_t(CameraControls::elementCount++)] = &element;
    }
    standInSlots();
}

/// Takes back from the core what stand-ins left there: what the slots carry and which is chosen, the table of
/// elements, and the loop's clock and loads.
inline void clearStandIns() {
    CameraControls::inventory = {};
    CameraControls::inventorySlotPositions = {};
    CameraControls::selectedItemIndex = -1;
    CameraControls::elementCount = 0;
    Loop::reset();
}

/// Takes back from the core all that a bare level's tests leave there: the stack of views, its lock and a view asked
/// for, the finger's last move, the close-ups, the notes, the portal's light and the level's container, and what the
/// stand-ins left.
inline void leaveBareLevel() {
    CameraControls::cameraStack.clear();
    CameraControls::cameraSignalPush.reset();
    CameraControls::unlockCameraStackLimit();
    CameraControls::differenceFrame = {};
    controller::resetCameraEffects();
    controller::resetNotes();
    LevelBase::portalParticles = nullptr;
    CameraControls::levelContainer = nullptr;
    clearStandIns();
}

/// Loads a level's scene anew with the game's generator at this seed, and runs its first frame.
inline void reloadLevelWithSeed(int levelId, std::uint64_t seed) {
    Random::shared() = Random(seed);
    Scenes::load(levelSceneName(levelId));
    Loop::applyLoads();
    Loop::step();
}

/// Writes an int32 into a block at a byte offset, as a damaged save would carry it.
inline void putInt(Bytes& bytes, std::size_t at, int value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

} // namespace tolvane
