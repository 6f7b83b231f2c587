#include "levels/common/TileSwap.h"

#include "core/SaveBlock.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float SelectSpeed = 10;
constexpr float StartDelay = 0.1f;
/// The least the two tiles leave the board by, in its own units, however thin they are.
constexpr float FirstDip = 0.02f, SecondDip = 0.01f;
/// Each tile leaves the board by its own depth and a little more, one twice as far as the other, so that they pass
/// each other and their neighbours without touching.
constexpr float Clearance = 1.15f;
/// The parts of an exchange, in parts of its time: out of the board, across, and back in.
constexpr float OutUntil = 0.3f, AcrossUntil = 0.7f;

/// How far a tile, with all that it carries, reaches along `dip` in its board's space.
float depthAlong(SceneObject& tile, Vec3 dip) {
    const SceneObject* board = tile.parent();
    const Affine toBoard = board ? board->worldToLocal() : Affine();
    float low = Infinity, high = -Infinity;
    tile.visit([&](SceneObject& part) {
        const MeshRenderer* renderer = part.get<MeshRenderer>();
        if (!renderer || !renderer->mesh || !part.activeInHierarchy()) return;
        const Bounds bounds = renderer->mesh->bounds().transformed(toBoard * part.localToWorld());
        for (int corner = 0; corner < 8; ++corner) {
            const float along = dot(bounds.corner(corner), dip);
            low = std::min(low, along);
            high = std::max(high, along);
        }
    });
    return high > low ? high - low : 0;
}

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
    const float depth = std::max(depthAlong(*swapElem1->gameObject, dip), depthAlong(*swapElem2->gameObject, dip));
    const float clear = std::max(SecondDip, depth * Clearance);
    swapTime += LevelTime::deltaTime * speed;
    const bool over = swapTime > EndTime;
    // The tiles wait a moment, as the selected one settles, then rise out of the board, cross, and sink into their new
    // places.
    const float part = clamp01((swapTime - StartDelay) / (EndTime - StartDelay));
    const float way = over ? 1 : smoothStep(0, 1, (part - OutUntil) / (AcrossUntil - OutUntil));
    const float out = over ? 0 : smoothStep(0, 1, std::min(part / OutUntil, (1 - part) / (1 - AcrossUntil)));
    const float second = clear * out, first = std::max(FirstDip, 2 * clear) * out;
    swapElem1->gameObject->setLocalPosition(lerp(swapElemDestPos2, swapElemDestPos1, way) - dip * first);
    swapElem2->gameObject->setLocalPosition(lerp(swapElemDestPos1, swapElemDestPos2, way) - dip * second);
    return over;
}

void TileSwap::fields(SaveBlock& block) {
    block.fields(swapElem1, swapElem2, swapElemDestPos1, swapElemDestPos2, swapTime, swapCamera);
    block.require(swapElem1 || !swapElem2, "an exchange without its first tile");
}

} // namespace tolvane
