#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// The controller of the scene "Ads", which every level load passes. Before the third level it asks for a rating.
class ShowAdAndLoadLevel : public Component {
public:
    /// The level's id; set it before loading "Ads".
    static inline int levelToLoad = -1;

    void rateNow();
    void skip();
    void loadLevel();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    Ref<SceneObject> rateNowScreen;

private:
    int levelPlace = -1;
    int rateNowWaitFrames = -1;
};

} // namespace tolvane
