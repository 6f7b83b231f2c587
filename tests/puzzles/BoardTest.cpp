/*
 * Builds a whole level in code, with a turned and scaled parent, a fixed camera and the parts a
 * test asks for, and runs it through the scene and level tables. The entries in those tables reach
 * the current test through a static pointer. Entering the scene runs buildScene before initLevel,
 * because the level's logic hangs its parts on the parent made there. The save and damage checks
 * enter the level afresh and then read or write its block.
 */
#include "tests/puzzles/BoardTest.h"

#include "core/ControllerRig.h"
#include "core/LevelData.h"
#include "core/LevelTable.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "screens/Screens.h"
#include "shell/EngineUtils.h"

#include <cstring>

namespace tolvane {
namespace {

constexpr int LevelId = 64;
constexpr const char* SceneName = "Level64";
constexpr const char* CameraName = "camBoard";
constexpr const char* ParentName = "Board";
constexpr std::size_t MaxParts = 200;
constexpr float ParentScale = 100;
constexpr float ViewDistance = 30;

std::string partName(std::size_t index) {
    return "part" + std::to_string(index);
}

Pose boardFrame() {
    return {{40, 15, -25}, Quat::euler(20, 125, 0)};
}

} // namespace

Board::Board() {
    running = this;
    Log::threshold = Log::Level::Warning;
    defineScreens();
    Scenes::define(SceneName, [] { running->buildScene(); });
    LevelTable::fill({{LevelId,
                       {.init = [] { running->initLevel(); },
                        .processEvent = [](InteractionEventType type) { running->logic.processEvent(type); },
                        .fields = [](SaveBlock& block) { running->logic.fields(block); }}}});
}

void Board::buildScene() {
    SceneObject& root = SceneObject::create(SceneName);
    root.tag = LevelContainer::RootTag;
    // The level data is fixed before the level asks for its parts, so it describes as many as a board can need.
    std::vector<Instance>& instances = root.add<LevelContainer>(LevelId).levelData->instances;
    instances.push_back({.identifier = CameraName, .groups = {0}});
    // The names must match those that part() gives out, which count up from zero, so a part
    // numbered 200 or more would have no entry.
    for (std::size_t i = 0; i < MaxParts; ++i)
        instances.push_back({.identifier = partName(i), .parent = ParentName, .groups = {0}});

    parent = &root.addChild(ParentName);
    // The parent turns by boardAxes and part() undoes that turn, so a place looks the same to the
    // player whatever the axes are.
    parent->setPose(boardFrame() * Pose{{}, boardAxes});
    parent->setLocalScale(Vec3::one * ParentScale);
    root.addChild(CameraName).setPose(boardFrame() * Pose{Vec3::back * ViewDistance, Quat::euler(0, 90, 0)});
    buildControllerRig();
}

void Board::initLevel() {
    CameraControls::pushCamera(CameraControls::registerElement(CameraName));
    logic.init();
}

// The axes and the logic must be in place before the level is entered, since buildScene and
// initLevel read them.
void Board::startLevel(Quat parentAxes, Logic levelLogic) {
    boardAxes = parentAxes;
    logic = std::move(levelLogic);
    enterLevel();
}

void Board::enterLevel() {
    enter(SceneName);
    player.frame();
    player.settle();
}

// With 5 columns, 5 rows and a pitch of 4, column 0 of row 2 lies at {-8, 0, 0}. Indices may leave
// the grid: column -1 of 2 gives x = -6.
Vec3 Board::cellPlace(float column, float row, int columns, int rows, float pitch) {
    return Vec3{column - float(columns - 1) / 2, float(rows - 1) / 2 - row, 0} * pitch;
}

Element* Board::part(Vec3 place, Vec3 size) {
    SceneObject& object = parent->addChild(partName(parent->children().size()));
    object.setLocalPosition(boardAxes.inverse() * place / ParentScale);
    // Turning a size into the parent's axes can make its components negative, hence the absolute
    // values.
    if (size != Vec3::zero) object.add<BoxCollider>(EngineUtils::vectorAbs(boardAxes.inverse() * size) / ParentScale);
    return CameraControls::registerElement(parent->name + '.' + object.name);
}

ElementGrid Board::parts(int columns, int rows, Vec3 size, Vec3 middle, float pitch) {
    ElementGrid grid(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            grid[row].push_back(part(middle + cellPlace(float(column), float(row), columns, rows, pitch), size));
    return grid;
}

Vec3 Board::inWorld(Vec3 place) const {
    return boardFrame() * place;
}

Vec3 Board::placeOf(const Element* element) const {
    return boardFrame().inverse() * element->gameObject->position();
}

void Board::saveAndRestore() {
    ASSERT_TRUE(CameraControls::saveLevel());
    const Log::Capture log;
    enterLevel();
    EXPECT_TRUE(CameraControls::levelSaveExists(LevelId)) << log.problems();
}

Bytes Board::savedBlock() {
    BinaryWriter writer;
    SaveBlock block(writer);
    logic.fields(block);
    return writer.bytes();
}

// Erasing the save first keeps it from filling the new board before the block does. Only a
// DataError counts as a refusal; any other exception leaves this function.
bool Board::loads(const Bytes& bytes) {
    CameraControls::eraseLevelSave(LevelId);
    enter(SceneName);
    player.frame();
    BinaryReader reader(bytes);
    SaveBlock block(reader);
    try {
        logic.fields(block);
    } catch (const DataError&) {
        return false;
    }
    return true;
}

void Board::expectToSurviveDamage() {
    const Bytes sound = savedBlock();
    ASSERT_TRUE(loads(sound));
    EXPECT_EQ(savedBlock(), sound);

    int refused = 0;
    // The offset moves on by one byte, so the damage also straddles neighbouring fields: 12 bytes
    // give nine rounds.
    for (std::size_t at = 0; at + sizeof(int) <= sound.size(); ++at) {
        const int wild = at % 2 ? -70'000'000 : 70'000'000;
        Bytes damaged = sound;
        std::memcpy(&damaged[at], &wild, sizeof wild);
        if (!loads(damaged)) {
            ++refused;
            continue;
        }
        for (Element* element : CameraControls::registeredElements()) {
            element->focused = true;
            for (auto type : {InteractionEventType::Drag, InteractionEventType::Up, InteractionEventType::Update})
                logic.processEvent(type);
            element->focused = false;
        }
    }
    EXPECT_GT(refused, 0);
}

} // namespace tolvane
