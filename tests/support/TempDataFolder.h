#pragma once

#include "engine/io/Files.h"

namespace engine {

/// Gives a test an empty data folder of its own, for as long as it lives.
class TempDataFolder : public TempFolder {
public:
    TempDataFolder() { Files::setDataFolder(path()); }
    ~TempDataFolder() { Files::setDataFolder(previous); }

private:
    std::string previous = Files::dataFolder();
};

/// The path of a file of tests/data.
inline std::string testDataPath(std::string_view name) {
    return Files::join(Files::join(Files::programFolder(), "test-data"), name);
}

} // namespace engine
