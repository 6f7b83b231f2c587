#pragma once

#include "engine/io/Bytes.h"
#include "engine/math/Random.h"
#include "tools/dev/Play.h"

namespace tolvane {

/// Saves that the game wrote at random frames of a level's walkthrough, from its start to its end.
std::vector<Bytes> savesAlongWalkthrough(int levelId, Random& random);

/// Starts the program on the level with this as its save.
void resumeLevel(int levelId, ByteView save);

/// A player with no idea and no patience. It mostly goes for what can be touched, and also for the interface, the
/// window's size and the program's pause.
class Monkey {
public:
    Monkey(int levelId, Random& random) : levelId(levelId), random(random) {}

    /// Does one thing. False once the level has ended or been left.
    bool gesture();

private:
    void run(int frames);
    Vec2 anywhere();
    Vec2 somethingTouchable();
    void press(Vec2 point);
    void release();
    void tap(Vec2 point);
    void tapControl(const SceneObject* control);

    void tapOnce();
    void tapTwice();
    void drag();
    void circle();
    void goBack();
    void useItem();
    void tapInterface();
    void pressEscape();
    void watchHint();
    void resize();
    void restartMidGesture();
    void dawdle();
    void leaveScreens();

    int levelId;
    Random& random;
};

/// Lets a monkey make this many gestures, starting again and again from random points of the walkthrough. It fails on
/// anything that the game logs as a problem, which a refused save or a pose that is no number is.
PlayResult runMonkey(int levelId, std::uint64_t seed, int gestures);

} // namespace tolvane
