/*
 * Holds a pick and an exchange as states of two pointers: swap1 alone is a piece waiting for its
 * partner, both together are an exchange under way. A tap or a direct exchange records both ends
 * of the glide and rewrites the list of places at once. Later calls of update work from those
 * recorded ends and the clock, carry both objects across and then clear the pointers.
 */
#include "levels/common/PieceSwap.h"

#include "core/SaveBlock.h"

#include <algorithm>

namespace tolvane {

void PieceSwap::reset() {
    swap1 = swap2 = clickCamera = pickedRaises = nullptr;
    swapDestPos1 = swapDestPos2 = {};
    swapDestRot1 = swapDestRot2 = {};
    swapTime = 0;
}

// With places {2, 0, 1}, place 0 gives piece 1; if two pieces share a place, the first wins.
int PieceSwap::pieceOn(std::span<const int> places, int place) {
    const auto found = std::ranges::find(places, place);
    return found == places.end() ? -1 : int(found - places.begin());
}

bool PieceSwap::tap(Elements pieces, std::span<int> places, const Rules& rules, std::span<const Quat> rotations) {
    const int tapped = pieces.focusedIndex();
    if (tapped < 0) return false;
    // A place outside the rotations, a negative one included, gives the default rotation instead
    // of reading past the span.
    const auto restOf = [&](int piece) {
        const std::size_t place = std::size_t(places[std::size_t(piece)]);
        return settings.turns && place < rotations.size() ? rotations[place] : Quat{};
    };

    if (!swap1) {
        if (!rules.mayPick || rules.mayPick(tapped))
            pick(pieces[tapped], rules.raises ? rules.raises(tapped) : nullptr, restOf(tapped));
        return false;
    }
    if (swap2) return false;
    if (swap1 == pieces[tapped]) {
        drop();
        return false;
    }
    // The picked piece stands on another board, which has no place for this one.
    const int picked = pieces.indexOf(swap1);
    if (picked < 0) return false;
    if (rules.mayPartner && !rules.mayPartner(picked, tapped)) return false;
    // The rotation must be looked up before the swap below, or the picked piece would be sent to
    // its own. Places {0, 1, 2} with piece 0 picked and 2 tapped become {2, 1, 0}.
    sendTo(pieces[tapped], restOf(tapped));
    std::swap(places[tapped], places[picked]);
    return true;
}

void PieceSwap::exchange(Elements pieces, std::span<int> places, int moved, int partner) {
    swap1 = pieces[moved];
    swap2 = pieces[partner];
    // A leftover view would make fields refuse the save where picks is off.
    pickedRaises = clickCamera = nullptr;
    swapDestPos1 = placeOf(swap2);
    swapDestPos2 = placeOf(swap1);
    // Pieces that turn take each other's rotation along with the place.
    swapDestRot1 = swap2->gameObject->localRotation();
    swapDestRot2 = swap1->gameObject->localRotation();
    swapTime = 0;
    std::swap(places[std::size_t(moved)], places[std::size_t(partner)]);
}

void PieceSwap::pick(Element* piece, Element* raises, Quat rotation) {
    swap1 = piece;
    pickedRaises = raises;
    // Recorded before the stamp starts the piece rising, so that the partner is later sent to its
    // resting place.
    swapDestPos2 = placeOf(piece);
    swapDestRot2 = rotation;
    LevelBase::stampNow(raised(), PickSpeed);
    clickCamera = CameraControls::getCurrentCamera();
}

void PieceSwap::drop() {
    // Stamped before the pointers are cleared, because raised reads both.
    LevelBase::stampNow(raised(), -PickSpeed);
    swap1 = pickedRaises = nullptr;
}

void PieceSwap::sendTo(Element* partner, Quat rotation) {
    swap2 = partner;
    swapDestPos1 = placeOf(partner);
    swapDestRot1 = rotation;
    LevelBase::stampNow(raised(), -PickSpeed);
    swapTime = 0;
}

Vec3 PieceSwap::placeOf(const Element* piece) const {
    return settings.space == Space::World ? piece->gameObject->position() : piece->gameObject->localPosition();
}

void PieceSwap::place(Element* piece, Vec3 at, Quat rotation, float height) {
    SceneObject& object = *piece->gameObject;
    if (settings.space == Space::World)
        object.setPosition(at);
    else
        object.setLocalPosition(at);
    // Turned before the lift, since OwnForward reads the direction the piece faces now.
    if (settings.turns) object.setLocalRotation(rotation);
    if (height == 0) return;
    const Lift& lift = settings.lift;
    switch (lift.axis) {
    case LiftAxis::World: object.setPosition(object.position() + lift.direction * height); break;
    case LiftAxis::Local: object.setLocalPosition(object.localPosition() + lift.direction * height); break;
    case LiftAxis::OwnForward: object.setPosition(object.position() + object.forward() * height); break;
    }
}

void PieceSwap::update() {
    if (!isExchanging()) {
        if (swap1 && clickCamera != CameraControls::getCurrentCamera()) drop();
        return;
    }
    swapTime += LevelTime::deltaTime * settings.speed;
    // Held at 0 through the wait: clock 0.05 gives 0, 0.6 gives 0.5, and 1.1 or later gives 1.
    const float t = clamp01(swapTime - StartTime);
    // Past the end pingPong would start climbing again, at clock 1.2 to about 0.18, so this flag
    // forces the lift to 0.
    const bool over = swapTime > EndTime;
    // Both rise and fall back in one stroke, highest half way, and are exactly home on the last frame.
    const float rise = over ? 0 : pingPong(swapTime / EndTime * 2, 1);
    Element* const picked = swap1;
    Element* const partner = swap2;
    place(picked, lerp(swapDestPos2, swapDestPos1, t), slerp(swapDestRot2, swapDestRot1, t),
          settings.lift.picked * rise);
    place(partner, lerp(swapDestPos1, swapDestPos2, t), slerp(swapDestRot1, swapDestRot2, t),
          settings.lift.partner * rise);
    if (!over) return;
    // Cleared before the callback, which can therefore start the next exchange; the local copies
    // still name the two pieces.
    swap1 = swap2 = pickedRaises = nullptr;
    if (settings.finished) settings.finished(picked, partner);
}

void PieceSwap::fields(SaveBlock& block, std::initializer_list<Elements> boards) {
    elementAmong(block, swap1, boards);
    elementAmong(block, swap2, boards);
    if (block.loading()) pickedRaises = nullptr;
    block.fields(swapDestPos1, swapDestPos2);
    if (settings.turns) block.fields(swapDestRot1, swapDestRot2);
    block.fields(swapTime, clickCamera);
    block.require(swap1 || !swap2, "an exchange without its picked piece");
    // Without picks, either both pieces are named or neither is.
    block.require(settings.picks || (!clickCamera && !swap1 == !swap2), "a piece picked on a board that picks none");
    block.require(!swap1 || swap1 != swap2, "a piece exchanged with itself");
    const bool oneBoard = !swap2 || std::ranges::any_of(boards, [&](Elements board) {
        return board.indexOf(swap1) >= 0 && board.indexOf(swap2) >= 0;
    });
    block.require(oneBoard, "an exchange between two boards");
}

} // namespace tolvane
