#pragma once

#include "core/LevelBase.h"

namespace tolvane {

class SaveBlock;

/// Whether this tap uses the item in hand on the target. A tap on the inventory touches nothing behind its slots, so
/// the tap that chooses an item is no use of it.
template <ItemId Id>
bool itemUsedOn(Id item, const Element* target) {
    return LevelBase::usingItem(item) && target->hit;
}

/// One element, a list, or a few in braces, as the argument of a call. It owns nothing, so it costs nothing per frame.
class Elements : public std::span<Element* const> {
public:
    Elements(Element* const& one) : span(&one, 1) {}
    Elements(const ElementList& list) : span(list) {}
    Elements(std::initializer_list<Element*> few) : span(few.begin(), few.size()) {}
    Elements(std::span<Element* const> part) : span(part) {}

    /// -1 when it is not among them.
    int indexOf(const Element* element) const;
    /// The one on which the running touch began, or -1.
    int focusedIndex() const;
};

inline constexpr float ButtonGlow = 4;
inline constexpr float TileShade = -0.6f;

void setUsable(Elements elements, bool usable);
void setVisible(Elements elements, bool visible);
/// The highlight that the elements reach at a value of 1.
void setHighlight(Elements elements, float highlight);
void setCameraType(Elements cameras, CameraType type);
void setAxis(Elements elements, Vec3 axis, RepeatMode mode = RepeatMode::Clamp);

void stampAll(Elements elements, float direction = 1, float delay = 0);
/// Stamps the element unless it ever was. True in that one frame, which is when a solved puzzle gives its reward.
bool stampOnce(Element* element, float direction = 1, float delay = 0);
/// Stops it and puts it back at 0, so that the same stamp plays it again.
void resetToStart(Element* element);

bool allAtEnd(Elements elements);
bool allAtStart(Elements elements);
bool allVisible(Elements elements);

/// A list of the level's own elements as its save holds it: its length and their places in the element table. Only the
/// very list that the level's start made is read back, since the logic knows each member by its place in it.
void ownElementList(SaveBlock& block, const ElementList& list);
/// An element that must be one of these lists' members, or none: a save naming any other is refused, since the logic
/// looks the element up in its list.
void elementAmong(SaveBlock& block, Element*& element, std::initializer_list<Elements> lists);

} // namespace tolvane
