// Level saves made up by the fuzzer, each read by its level as the game reads it: the file is put in the data folder,
// the level's scene is started, its first late frame restores the save, and the window is closed, which writes the
// level's save again. An input is a level id in its first byte, and the save after it; a byte that names no level
// with a scene picks one of those in turn. Whatever the bytes, the game must neither crash nor stop the level, and a
// save that it refuses as damaged must be kept, byte for byte, beside the file that the close writes.

#include "app/Game.h"
#include "core/CameraControls.h"
#include "core/LevelTable.h"
#include "engine/io/Binary.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/platform/Loop.h"
#include "engine/scene/Scenes.h"
#include "shell/save/PlayerSave.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace tolvane;

namespace {

/// Of the levels that have a scene and read a save.
int levelOf(std::uint8_t byte) {
    static const std::vector<int> levels = [] {
        std::vector<int> reading;
        for (int id = 1; id <= LevelTable::SlotCount; ++id)
            if (Scenes::exists(levelSceneName(id)) && (LevelTable::find(id)->init || LevelTable::findRoom(id)))
                reading.push_back(id);
        return reading;
    }();
    if (std::ranges::find(levels, byte) != levels.end()) return byte;
    return levels[byte % levels.size()];
}

[[noreturn]] void fail(int levelId, const char* what) {
    std::fprintf(stderr, "Level %d: %s\n", levelId, what);
    std::abort();
}

/// A version that an older build of the level wrote, which the game refuses and replaces without keeping it.
bool isOlderVersion(ByteView save, int levelId) {
    if (save.size() < 8) return false;
    BinaryReader reader(save);
    const int format = reader.readInt32(), level = reader.readInt32();
    const int expected = LevelTable::find(levelId)->saveVersion;
    return (format >= 0 && format < CameraControls::LEVEL_SAVE_VERSION) ||
           (format == CameraControls::LEVEL_SAVE_VERSION && level >= 0 && level < expected);
}

/// As the program starts on a level, and plays on through the fresh start that a refused save asks for.
void startLevelWithSave(int levelId) {
    startLevel(levelId);
    Loop::applyLoads();
    Loop::step();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static TempFolder folder;
    Files::setDataFolder(folder.path());
    registerGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int levelId = levelOf(data[0]);
    const ByteView save(data + 1, size - 1);
    const std::string path = CameraControls::levelSavePath(levelId), kept = path + ".damaged";
    Files::remove(kept);
    Files::remove(Files::dataPath(PlayerSave::FileName));
    if (!Files::replace(path, save)) fail(levelId, "the save cannot be written");

    Log::Capture log;
    startLevelWithSave(levelId);
    if (Scenes::activeName() != levelSceneName(levelId) || !CameraControls::instance ||
        !CameraControls::getCurrentCamera())
        fail(levelId, "the level does not play on");
    Loop::pause(true);
    Loop::pause(false);

    bool refused = false, mismatched = false;
    for (const Log::Capture::Line& line : log.lines) {
        refused = refused || (line.level == Log::Level::Error && line.text.ends_with(": " + path));
        mismatched = mismatched || line.text.starts_with("Save level file version mismatch");
    }
    const std::optional<Bytes> keptBytes = Files::read(kept);
    if (refused && keptBytes != Bytes(save.begin(), save.end())) fail(levelId, "a refused save is not kept as it was");
    if (mismatched && !refused && !isOlderVersion(save, levelId))
        fail(levelId, "a version that no build writes is not kept");
    return 0;
}
