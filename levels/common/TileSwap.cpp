#include "levels/common/TileSwap.h"

#include "core/SaveBlock.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float SelectSpeed = 10;
constexpr float StartDelay = 0.1f;
constexpr float FirstDip = 0.02f, SecondDip = 0.01f;

} // namespace

void TileSwap::arrange(Elements tiles, std::span<const int> current) {
    std::vector<Vec3> places;
    for (const Element* tile : tiles) places.push_back(tile->gameObject->position());
    for (std::size_t i = 0; i < current.size(); ++i) tiles[i]->gameObject->setPosition(places[current[i]]);
}

int TileSwap::tileOn(std::span<const int> current, int place) {
    return int(std::ranges::find(current, place) - current.begin());
}

bool TileSwap::isInOrder(std::span<const int> current) {
    return std::ranges::is_sorted(current);
}

bool TileSwap::tap(Elements tiles, std::span<int> current, const Element* guard, std::span<const int> leads) {
    const int tapped = tiles.focusedIndex();
    if (tapped < 0 || swapElem2 || (guard && LevelBase::wasStamped(guard))) return false;

    if (!swapElem1) {
        if (leads.empty() || leads[tapped] != 0) select(tiles[tapped]);
        return false;
    }
    if (swapElem1 == tiles[tapped]) {
        deselect();
        return false;
    }
    const int selected = tiles.indexOf(swapElem1);
    if (selected < 0) return false;
    exchangeWith(tiles[tapped]);
    std::swap(current[tapped], current[selected]);
    return true;
}

void TileSwap::select(Element* tile) {
    swapElem1 = tile;
    swapElemDestPos2 = tile->gameObject->localPosition();
    swapCamera = CameraControls::getCurrentCamera();
    LevelBase::stampNow(tile, SelectSpeed);
}

void TileSwap::deselect() {
    LevelBase::stampNow(swapElem1, -SelectSpeed);
    swapElem1 = nullptr;
}

void TileSwap::exchangeWith(Element* tile) {
    swapElem2 = tile;
    swapElemDestPos1 = tile->gameObject->localPosition();
    swapTime = 0;
    LevelBase::stampNow(swapElem1, -SelectSpeed);
}

bool TileSwap::advance(float speed, Vec3 dip) {
    if (!isExchanging()) {
        if (swapElem1 && swapCamera != CameraControls::getCurrentCamera()) deselect();
        return false;
    }
    swapTime += LevelTime::deltaTime * speed;
    const bool over = swapTime > EndTime;
    const float way = swapTime - StartDelay;
    const float depth = over || swapTime <= 0 ? 0 : pingPong(swapTime / EndTime * 2, 1);
    swapElem1->gameObject->setLocalPosition(lerp(swapElemDestPos2, swapElemDestPos1, way) + dip * (FirstDip * depth));
    swapElem2->gameObject->setLocalPosition(lerp(swapElemDestPos1, swapElemDestPos2, way) + dip * (SecondDip * depth));
    return over;
}

void TileSwap::fields(SaveBlock& block) {
    block.fields(swapElem1, swapElem2, swapElemDestPos1, swapElemDestPos2, swapTime, swapCamera);
    block.require(swapElem1 || !swapElem2, "an exchange without its first tile");
}

} // namespace tolvane
