/*
 * Gives elements their slide and activation sounds, and turns a level's footsteps into looping
 * sounds, each tied to a pair of cameras. The pairs are gathered in one list and handed to
 * LevelBase in a single call at the end.
 */
#include "levels/common/Sounds.h"

#include "core/LevelData.h"
#include "engine/io/Log.h"
#include "shell/audio/AudioLib.h"

#include <algorithm>

namespace tolvane {

void setSlideSound(Elements elements, const SoundEffect& effect, float minDistance) {
    for (Element* element : elements) element->soundSlide = Sound(effect, false, minDistance);
}

void setActivateSound(Elements elements, const SoundEffect& effect, float minDistance) {
    for (Element* element : elements) element->soundActivate = Sound(effect, false, minDistance);
}

void initFootsteps(const Zooms& zooms, std::initializer_list<Footsteps> ways) {
    // A way starts from one of the views that the level's ways and pairs name.
    ElementList views;
    const auto addView = [&](Element* view) {
        // The way into the level has no starting view, so null is skipped here.
        if (view && std::ranges::find(views, view) == views.end()) views.push_back(view);
    };
    for (const Zoom& zoom : zooms) addView(zoom.camera);
    for (const Footsteps& way : ways) {
        addView(way.from);
        addView(way.to);
    }

    std::vector<CameraPairSound> sounds;
    for (const Footsteps& way : ways) {
        if (!way.zoom) {
            // A way given by its two views is added as it stands, even with a null start.
            sounds.emplace_back(way.from, way.to, Sound(way.effect, true));
            continue;
        }
        // Compares the address of the variable that holds the tap target, not the element it
        // points to, so a way must name the same variable as the level's zooms.
        const auto zoom = std::ranges::find_if(zooms, [&](const Zoom& each) { return &each.target == way.zoom; });
        if (zoom == zooms.end()) {
            Log::error("Footsteps on a way that the level does not have");
            continue;
        }
        // An earlier entry for the same two cameras in this order keeps its sound.
        for (Element* view : views)
            if (view != zoom->camera && zoom->target->instance->isInAnyOf(view->instance->groups) &&
                !std::ranges::any_of(sounds, [&](const CameraPairSound& pair) {
                    return pair.camera1 == view && pair.camera2 == zoom->camera;
                }))
                sounds.emplace_back(view, zoom->camera, Sound(way.effect, true));
    }
    LevelBase::initMovementSounds(std::move(sounds));
}

CameraPairSound islands::leaves(Element* from, Element* to) {
    return {from, to, loopingSound(AudioLib::footstepsLeaves, Near, Far)};
}

CameraPairSound islands::stone(Element* from, Element* to) {
    return {from, to, loopingSound(AudioLib::footstepsStone, Near, Far)};
}

} // namespace tolvane
