#include "scenery/Accent.h"

#include "core/Element.h"
#include "engine/render/Renderer.h"
#include "scenery/Scene.h"

#include <algorithm>

namespace tolvane {
namespace {

/// The accent times this is a grey of about its own lightness.
constexpr Color Toned{0.58f, 0.86f, 2.2f};
/// A control that is held back only while it moves does not flicker: the accent goes after this long.
constexpr float Patience = 0.5f;

bool isAccentPart(const MaterialPtr& material) {
    return material && material->name.ends_with("Accent");
}

/// Sits on the bound object. Its copies (an item's picture in its slot, the level on which hints play) show the
/// accent as it is, since they stand for what was taken or recorded.
class AccentState : public Component {
public:
    explicit AccentState(std::function<bool()> spent) : spent(std::move(spent)) {}
    AccentState(const AccentState& other) : Component(other), isCopy(true), shownLive(other.shownLive) {}

    void onLateFrame() override {
        if (isCopy) return showLive(true);
        if (!element) element = ElementReference::of(object());
        if (!element) return;
        if (busy && busy()) {
            heldBackFor = Patience;
            return showLive(false);
        }
        const bool usable = (element->usable || (live && live())) && !(spent && spent());
        heldBackFor = usable ? 0 : heldBackFor + LevelTime::deltaTime;
        showLive(usable || heldBackFor < Patience);
    }

    void setSpent(std::function<bool()> test) { spent = std::move(test); }
    void setLive(std::function<bool()> test) { live = std::move(test); }
    void setBusy(std::function<bool()> test) { busy = std::move(test); }

private:
    void showLive(bool live) {
        if (shownLive == live) return;
        shownLive = live;
        paint(object(), live);
    }

    /// Its own meshes and those of the unbound objects under it; a bound one has a state of its own.
    void paint(SceneObject& holder, bool live) {
        if (Renderer* renderer = holder.get<MeshRenderer>())
            for (int i = 0; i < renderer->materialCount(); ++i)
                if (isAccentPart(renderer->sharedMaterial(i)))
                    renderer->ownMaterial(i).color = live ? Color::white : Toned;
        for (SceneObject* child : holder.children())
            if (!child->get<AccentState>() && !ElementReference::of(*child)) paint(*child, live);
    }

    std::function<bool()> spent, live, busy;
    Element* element = nullptr;
    bool isCopy = false;
    bool shownLive = true;
    float heldBackFor = 0;
};

bool hasAccent(const SceneObject& holder) {
    if (const Renderer* renderer = holder.get<MeshRenderer>())
        for (int i = 0; i < renderer->materialCount(); ++i)
            if (isAccentPart(renderer->sharedMaterial(i))) return true;
    return std::ranges::any_of(holder.children(), [](const SceneObject* child) { return hasAccent(*child); });
}

} // namespace

void accentFollowsUse(Prop& prop) {
    SceneObject& object = prop.object();
    if (!object.get<AccentState>() && hasAccent(object)) object.add<AccentState>(nullptr);
}

void accentSpentWhen(Prop& prop, std::function<bool()> spent) {
    SceneObject& object = prop.object();
    if (AccentState* state = object.get<AccentState>())
        state->setSpent(std::move(spent));
    else
        object.add<AccentState>(std::move(spent));
}

void accentLiveWhen(Prop& prop, std::function<bool()> live) {
    SceneObject& object = prop.object();
    AccentState* state = object.get<AccentState>();
    if (!state) state = &object.add<AccentState>(nullptr);
    state->setLive(std::move(live));
}

void accentHeldWhile(Prop& prop, std::function<bool()> busy) {
    SceneObject& object = prop.object();
    AccentState* state = object.get<AccentState>();
    if (!state) state = &object.add<AccentState>(nullptr);
    state->setBusy(std::move(busy));
}

void accentSpentOnceShown(Prop& socket, Prop& filling) {
    accentSpentWhen(socket, [shown = Ref<SceneObject>(&filling.object())] {
        const Element* element = shown ? ElementReference::of(*shown) : nullptr;
        return element && element->visible;
    });
}

void accentSpentOnceOpened(Scene& scene, std::initializer_list<std::vector<std::string>> controls,
                           Element* const& opened) {
    const auto isOpening = [&door = opened] { return door->stamp >= 0; };
    for (const std::vector<std::string>& names : controls)
        for (const std::string& name : names) accentSpentWhen(scene[name], isOpening);
}

std::vector<std::string> namesNumbered(std::string_view prefix, int first, int count, int digits) {
    std::vector<std::string> names;
    for (int number = first; number < first + count; ++number) names.push_back(numbered(prefix, number, digits));
    return names;
}

} // namespace tolvane
