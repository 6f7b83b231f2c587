/*
 * Applies one operation to a whole list of elements, or asks one question of it, through
 * LevelBase, CameraControls or the members' own fields. The two save functions at the end pass
 * copies through the block and check what comes back, one against the level's own list and the
 * other against the lists that are allowed.
 */
#include "levels/common/Elements.h"

#include "core/SaveBlock.h"

#include <algorithm>

namespace tolvane {

int Elements::indexOf(const Element* element) const {
    const auto found = std::ranges::find(*this, element);
    return found == end() ? -1 : int(found - begin());
}

int Elements::focusedIndex() const {
    const auto found = std::ranges::find_if(*this, &Element::focused);
    return found == end() ? -1 : int(found - begin());
}

void setUsable(Elements elements, bool usable) {
    for (Element* element : elements) element->usable = usable;
}

void setVisible(Elements elements, bool visible) {
    for (Element* element : elements) element->visible = visible;
}

void setHighlight(Elements elements, float highlight) {
    for (Element* element : elements) element->animateMaterialTo = highlight;
}

void setCameraType(Elements cameras, CameraType type) {
    for (Element* camera : cameras) camera->cameraType = type;
}

void setAxis(Elements elements, Vec3 axis, RepeatMode mode) {
    for (Element* element : elements) CameraControls::setElementAxis(element, axis, mode);
}

void stampAll(Elements elements, float direction, float delay) {
    for (Element* element : elements) LevelBase::stampNow(element, direction, delay);
}

// An element that was stamped before is not stamped again and gives false; otherwise the result is
// that of stampNow.
bool stampOnce(Element* element, float direction, float delay) {
    return !LevelBase::wasStamped(element) && LevelBase::stampNow(element, direction, delay);
}

void resetToStart(Element* element) {
    LevelBase::unstamp(element);
    LevelBase::stateSet(element, 0);
}

// True for an empty list, as are the two tests below.
bool allAtEnd(Elements elements) {
    return std::ranges::all_of(elements, [](const Element* element) { return LevelBase::isAtEnd(element); });
}

bool allAtStart(Elements elements) {
    return std::ranges::all_of(elements, [](const Element* element) { return LevelBase::isAtStart(element); });
}

bool allVisible(Elements elements) {
    return std::ranges::all_of(elements, &Element::visible);
}

// The block works on copies of the length and of each member, so the list itself stays as the
// level's start made it.
void ownElementList(SaveBlock& block, const ElementList& list) {
    int count = int(list.size());
    block.field(count);
    block.require(count == int(list.size()), "a list of elements has another length");
    for (Element* member : list) {
        Element* stored = member;
        block.field(stored);
        block.require(stored == member, "a list of elements differs from the level's own");
    }
}

void elementAmong(SaveBlock& block, Element*& element, std::initializer_list<Elements> lists) {
    Element* stored = element;
    block.field(stored);
    // Null passes as "none". The check runs on the copy, before the caller's element takes the
    // value.
    const bool listed = !stored || std::ranges::any_of(lists, [&](Elements list) { return list.indexOf(stored) >= 0; });
    block.require(listed, "an element is none of those it may be");
    element = stored;
}

} // namespace tolvane
