#pragma once

#include "engine/ui/Image.h"
#include "shell/EngineNames.h"

#include <span>

namespace tolvane {

/// The controller of the scene "Outro", which follows the episode's ending and offers earlier episodes.
class Outro : public Component {
public:
    /// The episodes on offer, as entries of `Publisher::outroTolvane`.
    static std::span<const int> offeredEpisodes();

    void continueToMenu();
    /// `index` counts within `offeredEpisodes`.
    void moreGames(int index);

    void onStart() override;
    void onFrame() override;

    Ref<Image> screenOverlay;

private:
    float sceneStart = -1, sceneEnd = -1;
};

} // namespace tolvane
