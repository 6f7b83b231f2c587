/*
 * Holds the table of a level's interactive elements, ties each one to its scene object and its
 * level data, and turns an element's value into a pose. Registration looks a dotted path up in
 * both places and fills the next free slot; axis, sounds and highlights are set up on the
 * registered elements afterwards. The slots are reused from level to level, so the table has to be
 * reset before the next level registers its own. Level data is indexed at the first lookup and
 * held until that reset.
 */
#include "core/LevelBase.h"
#include "core/controller/Steps.h"
#include "engine/io/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <unordered_map>

namespace tolvane {

using namespace controller;

namespace {

constexpr float BreakMinDistance = 80, BreakMaxDistance = 200;

/// Every level's elements take these places in turn, so a pointer kept from an earlier level never dangles.
std::array<Element, Controls::MaxElements> storage;
Element interfacePlaceholder;

/// Holds on to the level data, which the elements point into, until the next level.
std::shared_ptr<const Level> indexedLevel;
// The pointers lead into indexedLevel, so this map must be emptied no later than that level is
// released. Of several instances with the same path, the first is kept.
std::unordered_map<std::string, const Instance*> instancesByPath;

const Instance* findInstance(std::string_view path) {
    if (!indexedLevel) {
        indexedLevel = Controls::levelContainer->levelData;
        for (const Instance& instance : indexedLevel->instances) instancesByPath.emplace(instance.path(), &instance);
    }
    const auto found = instancesByPath.find(std::string(path));
    return found == instancesByPath.end() ? nullptr : found->second;
}

SceneObject* findObject(std::string_view path) {
    // For "Hut.camSlider" the root "Hut" is sought under the level first and then in the whole
    // scene; "camSlider" is then sought among its children. A missing step ends the walk with
    // null.
    std::size_t dot = path.find('.');
    const std::string_view rootName = path.substr(0, dot);
    SceneObject* object = Controls::levelContainer->object().findChild(rootName);
    if (!object) object = SceneObject::find(rootName);
    while (object && dot != path.npos) {
        path.remove_prefix(dot + 1);
        dot = path.find('.');
        object = object->findChild(path.substr(0, dot));
    }
    return object;
}

void applyTags(Element& element) {
    for (const Tag& tag : element.instance->tags) {
        if (tag.name == "break") {
            element.breakable = true;
            element.soundActivate = Sound(AudioLib::crystalBreak, false, BreakMinDistance, BreakMaxDistance);
            ++Controls::numBreakablesOnLevel;
        } else if (tag.name == "fw" && !tag.properties.empty()) {
            element.forwardId = tag.properties.front();
        }
    }
}

} // namespace

Element* const CameraControls::fakeGuiElement = &interfacePlaceholder;

void controller::resetElements() {
    // The list of registered elements depends on the count, so the slots must be cleared before
    // the count returns to zero.
    for (Element* element : Controls::registeredElements()) *element = {};
    interfacePlaceholder = {};
    Controls::elements.fill(nullptr);
    Controls::elementCount = 0;
    Controls::numBreakablesOnLevel = Controls::numBreakablesBroken = 0;
    // The cached laser positions go by slot, and a new element would otherwise inherit the one
    // left by its predecessor.
    Controls::invalidateLaserCache();
    instancesByPath.clear();
    indexedLevel.reset();
}

void controller::rememberHighlights() {
    for (Element* element : Controls::registeredElements()) {
        const MeshRenderer* renderer = element->gameObject ? element->gameObject->get<MeshRenderer>() : nullptr;
        if (!renderer) continue;
        // Each material gets an entry, so the list matches the renderer's slots. The entries stay
        // zero when the element has no material animation.
        element->originalHighlight.assign(renderer->materialCount(), 0);
        if (element->animateMaterialTo == 0) continue;
        for (int i = 0; i < renderer->materialCount(); ++i)
            element->originalHighlight[i] = renderer->sharedMaterial(i)->highlight;
    }
}

Element* ElementReference::of(const SceneObject& object) {
    const ElementReference* link = object.get<ElementReference>();
    return link ? link->reference : nullptr;
}

void registerElements(Bindings bindings) {
    // A path that can't be registered leaves null in its field.
    for (const Binding& binding : bindings) *binding.field = CameraControls::registerElement(binding.path);
}

Element* CameraControls::registerElement(std::string_view name) {
    if (elementCount == MaxElements) {
        Log::error("No room in the element table for: " + std::string(name));
        return nullptr;
    }
    const Instance* description = findInstance(name);
    SceneObject* object = findObject(name);
    if (!description || !object) {
        Log::warning("Trying to register element with bad name: " + std::string(name));
        return nullptr;
    }

    // Wiping the slot drops what an earlier use left behind. The count rises only at the end, so a
    // failed lookup above uses up no slot.
    Element& element = storage[elementCount] = {};
    element.gameObject = object;
    element.instance = description;
    element.name = name;
    element.usable = element.visible = true;
    // The rest pose is taken before anything moves the object; turns and scaling are later applied
    // relative to it, so they don't add up from frame to frame.
    element.originalLocalRotation = object->localRotation();
    element.originalLocalScale = object->localScale();
    applyTags(element);
    object->add<ElementReference>(&element);
    return elements[elementCount++] = &element;
}

Element* CameraControls::setElementAxis(Element* element, Vec3 axis, RepeatMode repeatMode, float min, float max) {
    element->axis = axis;
    element->repeatMode = repeatMode;
    LevelBase::boundsSet(element, min, max);
    return element;
}

void CameraControls::forceDisplayElementSync(Element* element) {
    SceneObject* object = element->gameObject;
    if (!object) return;
    if (element->axis != Vec3::zero) {
        // The value counts whole turns, so 0.25 is 90 degrees. An axis takes precedence over
        // keyframes.
        const Quat turn = Quat::angleAxis(element->current * 360, element->axis);
        object->setLocalRotation(element->originalLocalRotation * turn);
    } else if (!element->instance->frames.empty()) {
        const std::vector<ObjectFrame>& frames = element->instance->frames;
        const ObjectFrame frame = sampleFrame(frames, element->current);
        object->setLocalPosition(frame.position);
        object->setLocalRotation(frame.rotation);
        // Only keyframes that grow or shrink the object own its scale; the logic may set that of others.
        if (frames.front().scale != frames.back().scale)
            object->setLocalScale(element->originalLocalScale * (frame.scale.x / frames.front().scale.x));
    }
}

ObjectFrame CameraControls::sampleFrame(std::span<const ObjectFrame> frames, float samplePosition) {
    const int last = int(frames.size()) - 1;
    // The range is split into as many parts as there are frames, and the last part holds the final
    // frame. With 5 frames, 0.5 gives place 2.5, halfway between frames 2 and 3, while anything
    // from 0.8 up gives frame 4. The list must not be empty.
    const float place = clamp01(samplePosition) * float(frames.size());
    if (!(place < float(last))) return frames[last];

    const int index = int(place);
    const ObjectFrame &from = frames[index], &to = frames[index + 1];
    const float blend = place - float(index);
    return {lerp(from.position, to.position, blend), nlerp(from.rotation, to.rotation, blend),
            lerp(from.scale, to.scale, blend)};
}

void CameraControls::syncFocusedState() {
    // Goes over every element, so those that lost the focus or the hit are cleared in the same
    // pass.
    for (Element* element : registeredElements()) {
        element->focused = element == focusObject;
        element->hit = element == hitObject;
    }
}

void CameraControls::createAudioSourcesForElements() {
    for (Element* element : registeredElements()) {
        if (!element->gameObject) continue;
        for (std::optional<Sound>* sound :
             {&element->soundSlide, &element->soundActivate, &element->soundLoop, &element->soundHotspot,
              &element->soundGrab, &element->soundRelease, &element->soundCustom})
            if (*sound) AudioPlayer::create3DSource(**sound, *element->gameObject);
        // Slide sounds start silent, and motion raises their volume later. Counting rest from now
        // keeps the start of the level from being taken for a movement.
        if (element->soundSlide) element->soundSlide->source->volume = 0;
        element->slideStartedTime = LevelTime::time;
    }
}

} // namespace tolvane
