/*
 * Starts Level4 in its scene, in a temporary data folder, and checks its save order, its save
 * block, the reach of its two laser beams and the placing of a plug. The beam tests set a ball's
 * angles directly and let the loop step, since laserHit shows the new target only after frames
 * have run. Turning a ball this way does not go through its crane, so the crane's limits are
 * checked apart from the hit.
 */
#include "levels/episode1/4/Level4.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/math/Functions.h"
#include "engine/platform/Loop.h"
#include "shell/text/Localization.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvane {
namespace {

using Level = Level4;

void run(float seconds) {
    // Sums up frame times, so any positive wait takes at least one step; 0.1 seconds are about
    // six.
    for (float waited = 0; waited < seconds; waited += 1.0f / 60) Loop::step();
}

TEST(Level4, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(4);
    EXPECT_EQ(CameraControls::elementCount, 107);
    EXPECT_EQ(indexOf(Level::camBallVia), 0);
    EXPECT_EQ(indexOf(Level::camMain), 58);
    EXPECT_EQ(indexOf(Level::smallBallLaser), 61);
    EXPECT_EQ(indexOf(Level::bigBallLaser), 65);
    EXPECT_EQ(indexOf(Level::portal), 77);
    EXPECT_EQ(indexOf(Level::pot9_3), 106);
    // The root block and the cover's grip are two objects, whose fields the code tells apart by more than case.
    EXPECT_EQ(Level::Cube->name, "Cube");
    EXPECT_EQ(Level::leversCoverCube->name, "leversCover.cube");
    // The family goes by the exact spelling: the third piece is named without the "t", so it is
    // missing here and forms a list of its own.
    EXPECT_EQ(Level::pot28_List, (ElementList{Level::pot28_1, Level::pot28_2, Level::pot28_4}));
    EXPECT_EQ(Level::po28_List, ElementList{Level::po28_3});
}

// The bytes expected of a save, built without the level's own code: a single 32-bit count.
Bytes block(int placed) {
    BinaryWriter writer;
    writer.writeInt32(placed);
    return writer.bytes();
}

TEST(Level4, ItsBlockIsTheCountOfPlacedPlugsAndRefusesAnyOther) {
    const TempDataFolder folder;
    startLevel(4);
    BinaryWriter writer;
    SaveBlock written(writer);
    // The same function writes or reads, depending on what the SaveBlock was made with, so both
    // directions share one order of fields.
    Level::fields(written);
    EXPECT_EQ(writer.bytes(), block(0));
    // The count is checked on reading: -1 is too few and 5 too many, while 3 is accepted below.
    for (int placed : {-1, 5, 1000}) {
        const Bytes bad = block(placed);
        BinaryReader reader(bad);
        SaveBlock read(reader);
        EXPECT_THROW(Level::fields(read), DataError) << placed;
    }
    const Bytes three = block(3);
    BinaryReader reader(three);
    SaveBlock read(reader);
    Level::fields(read);
    EXPECT_EQ(Level::placedPuzzlePieces, 3);
}

/// World yaw and pitch, as the crane stores them, that point a ball's beam at a point.
Vec2 aimAt(const Element* ball, Vec3 point) {
    // Yaw is measured from the z axis towards x, so a way of (1, 0, 1) gives 45. Looking up is a
    // negative pitch: (0, 1, 1) gives -45, which wraps to 315.
    const Vec3 way = point - ball->gameObject->position();
    const float yaw = wrap(degrees(maths::atan2(way.x, way.z)), 360);
    const float pitch = wrap(-degrees(maths::atan2(way.y, length(Vec2{way.x, way.z}))), 360);
    return {yaw, pitch};
}

void turn(Element* ball, Vec2 angles) {
    // The angles come as yaw and pitch, but the engine takes the pitch first, so the two change
    // places.
    ball->gameObject->setEulerAngles({angles.y, angles.x, 0});
    run(0.1f);
}

// Needs least to be no greater than most: a range across zero, such as 350 to 10, would hold no
// angle.
bool within(float angle, float least, float most) {
    return angle >= least && angle <= most;
}

TEST(Level4, EachBeamReachesItsTargetWithinItsCrane) {
    const TempDataFolder folder;
    startLevel(4);
    run(0.2f);
    EXPECT_NE(Level::smallBallLaser->laserHit, Level::smallTarget) << "the small beam starts on its target";
    EXPECT_NE(Level::bigBallLaser->laserHit, Level::bigTarget) << "the big beam starts on its target";

    const Vec2 small = aimAt(Level::smallBall, Level::smallTarget->gameObject->position());
    EXPECT_TRUE(within(small.x, Level::SmallYawLeast, Level::SmallYawMost)) << small.x;
    EXPECT_TRUE(within(small.y, Level::SmallPitchLeast, Level::SmallPitchMost)) << small.y;
    turn(Level::smallBall, small);
    EXPECT_EQ(Level::smallBallLaser->laserHit, Level::smallTarget);

    const Vec2 big = aimAt(Level::bigBall, Level::bigTarget->gameObject->position());
    EXPECT_TRUE(within(big.y, Level::BigPitchLeast, Level::BigPitchMost)) << big.y;
    turn(Level::bigBall, big);
    EXPECT_EQ(Level::bigBallLaser->laserHit, Level::bigTarget);
}

/// Every pitch that the big crane allows, on the headings near the receiver, one degree apart.
bool bigBeamFindsTheReceiversEye() {
    // Taken once, from where the eye stands at the call. The search covers 8 degrees to either
    // side, which is 17 headings for each pitch.
    const float heading = aimAt(Level::bigBall, Level::noteMiddle->gameObject->position()).x;
    for (float pitch = Level::BigPitchLeast; pitch <= Level::BigPitchMost; pitch += 1)
        for (float yaw = heading - 8; yaw <= heading + 8; yaw += 1) {
            Level::bigBall->gameObject->setEulerAngles({pitch, yaw, 0});
            // The beam is cast anew only when the loop steps, so each pose needs a frame of its
            // own.
            Loop::step();
            if (Level::bigBallLaser->laserHit == Level::noteMiddle) return true;
        }
    return false;
}

TEST(Level4, TheReceiversEyeIsInReachOnlyWhileTheBigBeamHasRaisedIt) {
    const TempDataFolder folder;
    startLevel(4);
    EXPECT_FALSE(bigBeamFindsTheReceiversEye()) << "the eye is in reach before the receiver has risen";
    EXPECT_FALSE(LevelBase::wasStamped(Level::flap));

    turn(Level::bigBall, aimAt(Level::bigBall, Level::bigTarget->gameObject->position()));
    run(1.2f);
    // An ASSERT, because the rest of the test makes sense only with the receiver fully raised.
    ASSERT_TRUE(LevelBase::isAtEnd(Level::empNoteReciver, 0.01f));
    // Once the beam has left its target the receiver sinks at a tenth a second, and the eye is still in reach.
    const Vec2 eye = aimAt(Level::bigBall, Level::noteMiddle->gameObject->position());
    EXPECT_TRUE(within(eye.y, Level::BigPitchLeast, Level::BigPitchMost)) << eye.y;
    // Turns the beam off its target, at a pitch of 335, which is 25 degrees upwards.
    turn(Level::bigBall, {0, 335});
    run(2);
    // The receiver has sunk for the 0.1 seconds inside turn and the 2 after it, at a tenth a
    // second: about 0.79, within the tolerance around 0.8.
    EXPECT_NEAR(Level::empNoteReciver->current, 0.8f, 0.02f);
    // Aimed afresh, because the eye has come down with the receiver since its place was last
    // taken.
    turn(Level::bigBall, aimAt(Level::bigBall, Level::noteMiddle->gameObject->position()));
    EXPECT_EQ(Level::bigBallLaser->laserHit, Level::noteMiddle);
    EXPECT_TRUE(LevelBase::wasStamped(Level::flap));
    EXPECT_TRUE(Level::note3->usable);
}

TEST(Level4, APlugSitsInItsSocketWhateverTheSocketHangsFrom) {
    const TempDataFolder folder;
    startLevel(4);
    run(0.2f);
    // A socket moved into another object's frame, where it looks the same.
    SceneObject& carrier = *Level::thing->gameObject;
    carrier.setPosition({5, 3, -2});
    carrier.setEulerAngles({0, 30, 0});
    SceneObject& socket = *Level::puzzlePieceTwoPlacement->gameObject;
    // The socket keeps its world pose, so its local values now differ from it. A plug placed by
    // those local values would end up elsewhere.
    socket.setParent(&carrier, Keep::WorldPose);

    ASSERT_TRUE(CameraControls::takeItem(Level::Items::PuzzlePieceFour));
    // The plug just taken is the only item carried, so it is in the first slot.
    CameraControls::selectedItemIndex = 0;
    Level::puzzlePieceTwoPlacement->hit = true;
    Level::onTap();
    Level::puzzlePieceTwoPlacement->hit = false;

    const SceneObject& plug = *Level::item_puzzlePieceFour->gameObject;
    EXPECT_EQ(Level::placedPuzzlePieces, 1);
    // Compared in world space, the only frame in which a plug and a socket with different parents
    // can be matched.
    EXPECT_LT(distance(plug.position(), socket.position()), 0.001f);
    EXPECT_LT(distance(plug.worldScale(), socket.worldScale()), 0.001f);
    EXPECT_FALSE(Level::puzzlePieceTwoPlacement->visible);
    EXPECT_TRUE(Level::item_puzzlePieceFour->visible);
}

} // namespace
} // namespace tolvane
