/*
 * Moves the cart along waypoint lists and keeps the view, the turning tracks and the back button
 * in step with it. cartStep reads the lever, asks canMoveForward or canMoveBack whether the way is
 * open, lets updateWp choose the waypoint, then moves the cart and has carryTheView shift the
 * camera. The place on the ride is the pair currentCartWP and currentCartRoute: an index means
 * nothing without its route, so the two have to change together. cartFallingState goes from 0
 * through 1 to 2 as the trestle falls, and while it is 1 the lever's position no longer sets the
 * direction.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "levels/episode3/60/Level60.h"

#include <algorithm>

namespace tolvane {
namespace {

using Route = Level60::Route;

bool held(const Element* element) {
    return element->focused;
}

bool reached(const Element* cart, const Element* waypoint) {
    // At 60 frames a second one step is about 1.7 units, far more than this reach, so cartStep has
    // to land on a waypoint rather than step past it.
    return distance(cart->gameObject->position(), waypoint->gameObject->position()) < Level60::WaypointReach;
}

} // namespace

const ElementList& Level60::routeList(Route route) {
    switch (route) {
    case Route::A: return wpaList;
    case Route::B: return wpbList;
    case Route::Standard: break;
    }
    return wpList;
}

int Level60::stopOf(const Element* track) {
    return pickHotspotIndex(track, hotspot6);
}

// The caller stores the returned index. `wps` is a reference because a change of route must also
// switch the caller's list, or the new index would be looked up in the old one.
int Level60::updateWp(int currentWP, const ElementList*& wps, bool forward) {
    const Element* target = (*wps)[currentWP];
    const bool arrived = reached(cart, target);
    // Arrival is judged on the old target, before the index moves on, so a dock raises the flag as
    // the cart gets there.
    const bool atDock = arrived && std::ranges::find(docks, target) != docks.end();
    if (atDock) slowDownForDock = true;
    const bool standard = currentCartRoute == Route::Standard;
    if (forward) {
        // A cart that was backing turns round towards the waypoint that it has just left.
        if (arrived || lastMove == 1) ++currentWP;
        // After the fall the broken trestle's waypoint is passed by.
        if (standard && cartFallingState == 2 && currentWP == 4) currentWP = 5;
        lastMove = 0;
        // A range, not just 15: a cart that has backed off branch A heads for 15, and going
        // forward again makes that 16, which must still lead onto the branch while the track
        // points there.
        if (standard && currentWP >= 15 && currentWP <= 18 && stopOf(roPlatform1) == BranchAStop) {
            currentCartRoute = Route::A;
            wps = &wpaList;
            currentWP = 0;
        } else if (standard && currentWP >= 43 && currentWP <= 47 && stopOf(ro2Platform2) == BranchBStop) {
            currentCartRoute = Route::B;
            wps = &wpbList;
            currentWP = 0;
        }
    } else {
        // Going back from between 7 and 8, the target 8 becomes 7 at once, although 8 was never
        // reached.
        if (arrived || lastMove == 0) --currentWP;
        if (standard && cartFallingState == 2 && currentWP == 4) currentWP = 3;
        if (currentWP < 0 && currentCartRoute != Route::Standard) {
            // Backing off a branch puts the cart back on the main line where the branch left it.
            currentWP = currentCartRoute == Route::A ? 15 : 43;
            currentCartRoute = Route::Standard;
            wps = &wpList;
        }
        lastMove = 1;
    }
    // At either end of a list the index stays on the last valid waypoint, so the list must not be
    // empty.
    return std::clamp(currentWP, 0, int(wps->size()) - 1);
}

bool Level60::canMoveForward() {
    const int wp = currentCartWP;
    if (currentCartRoute == Route::Standard) {
        // `wp` is the waypoint ahead, not the one passed: with wp 3 and doorBig1 at 0.5, the cart
        // is kept from going on towards waypoint 3.
        const bool blocked =
            platformDownSecret->current > 0.1f || (wp <= 1 && stopOf(roPlatformStart) != StartTrackStop) ||
            (wp == 3 && doorBig1->current < 0.9f) || (wp == 5 && cartFallingState != 2) ||
            (wp == 10 && puzzleDoor1->current < 0.9f) ||
            (wp == 15 && stopOf(roPlatform1) != BranchAStop && stopOf(roPlatform1) != MainLineStop1) ||
            (wp == 19 && stopOf(roPlatform2) != MainLineStop2) || (wp == 27 && risingPlatform1->current < 0.95f) ||
            (wp == 39 && stopOf(ro2Platform1) != 1) ||
            (wp == 43 && stopOf(ro2Platform2) != 1 && stopOf(ro2Platform2) != BranchBStop) ||
            (wp == 47 && stopOf(ro2Platform4) != 5) || (wp == 52 && stopOf(ro2Platform5) != 0) ||
            (wp == 59 && risingPlatform2->current < 0.95f);
        if (blocked) return false;
    }
    // Branch B has this one gate; branch A has none.
    return !(currentCartRoute == Route::B && wp == 5 && stopOf(ro2Platform3) != 1);
}

bool Level60::canMoveBack() {
    if (currentCartRoute != Route::Standard) return true;
    // On the main line there is no backing before the first ride, during the fall, or once the
    // secret platform has started down.
    return platformDownSecret->current <= 0.1f && cartInitialMoved && cartFallingState != 1;
}

void Level60::rotateTracks(Elements handles, Elements tracks) {
    // Handles and tracks are paired by index, so `tracks` needs at least as many entries as
    // `handles`.
    for (std::size_t i = 0; i < handles.size(); ++i) {
        Element* handle = handles[i];
        Element* track = tracks[i];
        if (held(handle)) {
            // Between 0.4 and 0.6 a held handle leaves its track where it is, even between two
            // stops; only letting go draws it to one.
            if (handle->current > 0.6f) stateOffset(track, -0.2f * LevelTime::deltaTime, true);
            if (handle->current < 0.4f) stateOffset(track, 0.2f * LevelTime::deltaTime, true);
        } else {
            moveTowardsHotspot(handle, hotspot3[1], LevelTime::deltaTime);
            moveTowardsHotspot(track, pickHotspot(track, hotspot6), 0.2f * LevelTime::deltaTime);
        }
    }
}

void Level60::moveFromCart(Element* zoomArea, Element* targetCamera, Element* viaCamera) {
    if (!zoomArea->focused) return;
    if (distance(zoomArea->gameObject->position(), camCart->gameObject->position()) >= CartReach) return;
    CameraControls::pushCamera(targetCamera, viaCamera, 1);
}

void Level60::cameraLockAndSecret(const Element* top) {
    keepCartOnTheSecretPlatform();
    // Indexes restart at 0 on a branch, so at 0 or 1 there the back button's limit is left as it
    // was instead of being lifted.
    if (top == camCart) {
        // Once the cart has left its shed, the back button cannot step out of it onto the rails.
        if (currentCartWP > 1)
            CameraControls::limitCameraStackFromHere();
        else if (currentCartRoute == Route::Standard)
            CameraControls::unlockCameraStackLimit();

        const bool seen = secretHintRenderer && secretHintRenderer->isSeen();
        if (currentCartWP == 12 && seen && platformDownSecret->current < 0.1f) {
            secretLookingAtHint += LevelTime::deltaTime;
            if (secretLookingAtHint > SECRET_LOOKING_TIME) {
                stampNow(platformDownSecret, 1, 0);
                // Repeated right after the stamp, so that the cart need not wait a frame to be
                // attached to the platform.
                keepCartOnTheSecretPlatform();
            }
        } else {
            // Watching must be unbroken while the cart's view is on top: looking away after 6
            // seconds starts the count from zero.
            secretLookingAtHint = 0;
        }
    } else if (top == camElevator && elevator->current > 0.1f) {
        CameraControls::limitCameraStackFromHere();
    } else {
        CameraControls::unlockCameraStackLimit();
    }
}

// Once the secret platform has gone down with the cart, the cart rides on it, also after the level is restored.
void Level60::keepCartOnTheSecretPlatform() {
    if (!wasStamped(platformDownSecret) || !cart->gameObject || !platformDownSecret->gameObject) return;
    // This runs repeatedly, so the parent is changed only when it differs; keeping the world pose
    // stops the cart from jumping.
    if (cart->gameObject->parent() != platformDownSecret->gameObject)
        cart->gameObject->setParent(platformDownSecret->gameObject, Keep::WorldPose);
}

void Level60::cartStep(const Element* top) {
    if (cartFallingState == 0 && reached(cart, wp4)) {
        // The plank trestle gives way under the cart, shaking the snow from its beams.
        if (!wasStamped(tracksDrop) && pParticlesSnowDrop) pParticlesSnowDrop->play();
        stampAll({plankBridge1, plankBridge2, plankBridge3, plankBridge4}, 0.6f, 0);
        // Has to come after the wasStamped test above, which lets the snow play only for the first
        // stamp.
        stampNow(tracksDrop, 1, 0);
    }
    if (cartFallingState == 0 && tracksDrop->current > 0.4f) cartFallingState = 1;
    if (cartFallingState == 1 && reached(cart, wp9)) cartFallingState = 2;

    const ElementList* wps = &routeList(currentCartRoute);
    const bool lever = held(cartControl);
    bool moving = false;
    // The fall carries the cart forward without asking canMoveForward, which keeps waypoint 5
    // closed until the state is 2.
    if (cartFallingState == 1) {
        currentCartWP = updateWp(currentCartWP, wps, true);
        moving = !slowDownForDock || lever;
    } else if (cartControl->current > 0.6f) {
        // Asked before updateWp changes the index, so a gate on the newly chosen waypoint takes
        // hold on the next step.
        const bool free = canMoveForward();
        currentCartWP = updateWp(currentCartWP, wps, true);
        moving = free && (!slowDownForDock || lever);
    } else if (cartControl->current < 0.4f) {
        const bool free = canMoveBack();
        currentCartWP = updateWp(currentCartWP, wps, false);
        moving = free && (!slowDownForDock || lever);
    }

    if (moving && top == camCart) {
        cartInitialMoved = true;
        SceneObject& body = *cart->gameObject;
        const SceneObject& target = *(*wps)[currentCartWP]->gameObject;
        // Must be taken before the cart moves, as carryTheView works from the difference.
        const Pose before = camCart->gameObject->pose();
        const float step = CartSpeed * LevelTime::deltaTime;
        body.setPosition(moveTowards(body.position(), target.position(), step));
        // The cart faces a quarter turn away from its waypoint's own heading.
        body.setRotation(rotateTowards(body.rotation(), target.rotation() * Quat::euler(0, -90, 0), step));
        if (cart->soundCustom && cart->soundCustom->source && !cart->soundCustom->isPlaying())
            AudioPlayer::play(cart->soundCustom);
        if (CameraControls::getCurrentCamera() == camCart) carryTheView(before);
    } else {
        if (cart->soundCustom && cart->soundCustom->isPlaying()) AudioPlayer::stop(cart->soundCustom);
        // A released lever returns to the middle when the cart is stopped, so a gate that opens
        // later does not set it off by itself.
        if (!lever) moveTowardsHotspot(cartControl, hotspot3[1], 5 * LevelTime::deltaTime);
    }
    // Cleared only after `moving` is decided: a held lever drives through a dock, while a released
    // one leaves the cart waiting there until it is grasped again.
    if (lever)
        slowDownForDock = false;
    else
        moveTowardsHotspot(cartControl, pickHotspot(cartControl, hotspot3), LevelTime::deltaTime);
}

// The view has already been placed at the cart's seat for this frame; it goes along with the seat's move, so that the
// cart's inside, and the drive lever under the finger, do not lag a frame behind. That holds for the cart's very first
// move too: the seat's move is known from `before`, whatever was seen of it in earlier frames.
void Level60::carryTheView(const Pose& before) {
    const Pose now = camCart->gameObject->pose();
    if (CameraControls::mainCamera) {
        SceneObject& view = CameraControls::mainCamera->object();
        view.setPosition(view.position() + (now.position - before.position));
        // Applies only the seat's turn, so a player looking 20 degrees aside still does so after
        // the cart has turned.
        view.setRotation(now.rotation * before.rotation.inverse() * view.rotation());
    }
    camInsideCartPastFrameRot = now.rotation;
    camInsideCartPastFramePos = now.position;
}

} // namespace tolvane
