/*
 * Plays level 38 from its opening notes to the final tap by driving a Player through taps, slides,
 * holds and waits, stage by stage up the tower. The rotating rings are handled by a small search:
 * the labels on display are read, a breadth-first plan finds the shortest run of holds to the
 * wanted arrangement, and one hold is carried out before the rings are read again. That search
 * rests on a model of a ring's step which has to agree with how the live rings move. The fixed
 * stages wait on the state of level elements before going on, so their order matters.
 */
#include "engine/render/Camera.h"
#include "levels/episode2/38/Level38.h"
#include "tools/player/Player.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

// Holds static functions alone, so no instance is needed. The ring helpers work on plain label
// lists, where the index is the slot, and solve and play are the parts that touch the live level.
struct Walkthrough38 : Level38 {
    using Labels = std::vector<int>;

    /// What a ring shows after one step with `held` kept in its slot, as the carved pieces move on.
    static Labels stepped(Labels labels, int held) {
        // Needs at least two labels, since the wrap may read the last but one. With {1,2,3,4} and
        // nothing held the result is {4,1,2,3}; with slot 1 held it is {4,2,1,3}, the 2 staying
        // while the 1 jumps over it.
        const int count = int(labels.size());
        // The label that comes round to the front is saved before the loop overwrites it. It is
        // the last one, or the last but one when the last slot is held: {1,2,3,4} with slot 3 held
        // gives {3,1,2,4}.
        const int wrap = labels[std::size_t(held == count - 1 ? count - 2 : count - 1)];
        // Runs from the last slot down so that each source is read before it is itself
        // overwritten; going upward would smear one label along the ring.
        for (int cur = count - 1; cur >= 0; --cur) {
            if (cur == held) continue;
            // A slot just after the held one takes its label from two back. A source below zero
            // means the wrapped label, which also covers slot 0 being held: slot 1 then gets the
            // wrap. With held at -1 and cur at 0 the source is -2, which wraps just as -1 would.
            const int src = cur - 1 == held ? cur - 2 : cur - 1;
            labels[std::size_t(cur)] = src < 0 ? wrap : labels[std::size_t(src)];
        }
        return labels;
    }

    // Reads the live ring into the form that stepped and plan work on. The order of
    // rotationElements has to match the slot order of rotationClickable, because solve turns an
    // index in these labels into a slot to press.
    static Labels shown(const RotationContext& ring) {
        Labels labels;
        for (const Element* piece : ring.rotationElements) labels.push_back(label(piece));
        return labels;
    }

    /// Whether the labels count round the ring in order, as the window's carving shows.
    static bool inOrder(const Labels& labels) {
        const int count = int(labels.size());
        for (int i = 0; i < count; ++i) {
            // Neighbours may differ by 1, or by count - 1 where the run closes on itself, and the
            // modulo pairs the last slot with the first. So {3,4,1,2} passes with differences 1,
            // 3, 1, 1, its reverse passes too, and {1,3,2,4} fails on its first pair. This
            // presumes distinct labels that form one unbroken run.
            const int diff = std::abs(labels[std::size_t(i)] - labels[std::size_t((i + 1) % count)]);
            if (diff != 1 && diff != count - 1) return false;
        }
        return true;
    }

    /// The shortest run of holds, one a step (-1 for none), that brings the rings to `done`. Two rings turn together
    /// at the twins, and one finger holds a slot of either.
    template <class Done>
    static std::vector<int> plan(const std::vector<Labels>& start, Done done) {
        using State = std::vector<Labels>;
        // Holds are numbered through the rings one after another, which takes all rings to be the
        // size of the first. For two rings of four, 0 to 3 are the first ring's slots and 4 to 7
        // the second's.
        const int slots = int(start[0].size()) * int(start.size());
        // Maps each arrangement reached to the holds that led there, and also keeps the search
        // from going round in circles. The start itself is not tested against done, so a plan
        // found has at least one step.
        std::map<State, std::vector<int>> seen{{start, {}}};
        std::deque<State> queue{start};
        while (!queue.empty()) {
            const State state = queue.front();
            queue.pop_front();
            for (int hold = -1; hold < slots; ++hold) {
                State next = state;
                bool solved = false;
                for (std::size_t ring = 0; ring < next.size() && !solved; ++ring) {
                    // Turns the overall number into a slot of this ring. Hold 5 with two rings of
                    // four gives 5 for the first ring, out of range and so turning freely, and 1
                    // for the second, which keeps its slot 1.
                    const int size = int(next[ring].size()), own = hold - int(ring) * size;
                    next[ring] = stepped(next[ring], own >= 0 && own < size ? own : -1);
                    // The first twin is tested before the second has turned.
                    solved = done(next);
                }
                // The entry is there already, since a state is put in the queue only once it is in
                // the map.
                std::vector<int> holds = seen[state];
                holds.push_back(hold);
                if (solved) return holds;
                // The first route to an arrangement is kept and later ones are dropped.
                // Breadth-first order makes that first route a shortest one, so the first solution
                // returned is shortest as well.
                if (seen.emplace(next, holds).second) queue.push_back(next);
            }
        }
        // Reached when every arrangement that can be got to has been tried without success. A
        // solved plan has at least one entry, so an empty result stands for failure alone.
        return {};
    }

    /// Holds the slots that bring the rings round, each from just after one step until just after the next. The rings
    /// are read again before every hold, as a player watches them, so that a hold that comes too late for its step, or
    /// a restart between two holds, costs a step and not the plan.
    template <class Done>
    static void solve(Player& player, std::vector<RotationContext*> rings, Done done, std::string_view what) {
        const auto nextStep = [&] {
            // The timestamp is copied into the predicate, so the wait ends on the first change
            // after this call, whatever the new value is.
            const float last = rotationTimestamp;
            player.waitUntil([last] { return rotationTimestamp != last; }, "the ring steps", 5);
        };
        nextStep();
        // The end is taken from the live ring's own flag and not from the planned labels, and with
        // twins the first ring's flag stands for both. The counter also includes the steps let
        // pass without a hold, so the bound of 100 limits steps and not presses.
        for (int holds = 0; !rings[0]->isFinished; ++holds) {
            player.expect(holds < 100, what);
            // Late in a step there is no time to reach a slot before the next.
            if (LevelTime::time - rotationTimestamp > rings[0]->speed / 2) nextStep();
            // Must be read after any wait above, or the plan would start from an arrangement that
            // has already moved on.
            std::vector<Labels> now;
            for (const RotationContext* ring : rings) now.push_back(shown(*ring));
            const std::vector<int> planned = plan(now, done);
            player.expect(!planned.empty(), "the rings can be brought round");
            // Only the first hold is carried out; the rest of the plan is worked out afresh from
            // what the rings show next time round.
            const int hold = planned.front();
            if (hold < 0) {
                nextStep();
                continue;
            }
            // Undoes the numbering used by plan: with two rings of four, hold 5 is ring 5 / 4 = 1
            // and slot 5 % 4 = 1. This works only while a ring has as many clickable slots as it
            // has labels.
            const RotationContext& ring = *rings[std::size_t(hold) / rings[0]->rotationClickable.size()];
            const Element* slot = ring.rotationClickable[std::size_t(hold) % ring.rotationClickable.size()];
            player.press(slot);
            // The finger stays down across the step, because it is the step that the hold must
            // affect. Letting go earlier would let the piece move on with the others.
            nextStep();
            player.release();
        }
    }

    /// The pips that each slot must show, from the slot under the jade tooth and on clockwise.
    template <std::size_t N>
    static std::string pipsAnswer(const int (&pattern)[N]) {
        // A pattern of {2, 1, 3} becomes "2, 1, 3", the separator being left out before the first
        // number. The length comes from the array type, so the pattern must be passed as an array
        // and not as a pointer.
        std::string words;
        for (std::size_t k = 0; k < N; ++k) words += (k ? ", " : "") + std::to_string(pattern[k]);
        return "from the slot under the jade tooth and on clockwise, stones of " + words + " pips";
    }
    static constexpr std::string_view RingQuestion =
        "The carved stones of the ring shuffle round by one slot at a time; a finger held on a slot keeps its stone "
        "there while the others pass. How must the stones stand for the window named to open?";
    static constexpr std::string_view OrderAnswer =
        "with their pips counting round the ring in order, each stone followed by the one of one pip more, from any "
        "stone and either way round, as the carving over the ring shows";

    static void pushDown(Player& player, Element* push) {
        player.slide(push, 0.85f);
        player.waitUntil([push] { return isAtEnd(push); }, "the push stone has gone home");
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        player.tap(noteRock);
        player.tap(note2);

        // From here the stages follow one pattern: name the quest, do the moves, then wait until
        // the element they set going reaches its end, before anything that depends on it is
        // touched.
        player.quest(Quest::OpenDominoDoor);
        player.tap(betweenDominosZoom, dominoLeftZoom);
        player.tap(dom1);
        player.waitUntil([] { return isAtEnd(leftDominoTargetButton); }, "the left row's button is down");
        player.back();
        player.tap(dominoRightZoom);
        player.tap(domr1);
        player.waitUntil([] { return isAtEnd(rightDominoTargetButton); }, "the right row's button is down");
        player.back();
        player.waitUntil([] { return isAtEnd(doorMainOut); }, "the main door is down");

        player.quest(Quest::OpenFirstFloor);
        player.tap(doorMainOutZoom, towerEnterZoom, step1Zoom, window1Zoom);
        player.clue({.question = std::string(RingQuestion).append(" This is the first floor's ring of four."),
                     .puzzle = camWindow1,
                     .shownIn = {camWindow1},
                     .answer = std::string(OrderAnswer),
                     .notes = {"t2level8Note2"}});
        // The contexts are numbered by ring and not by floor: 0, 1 and 2 belong to the first,
        // second and fourth floors, and 3 and 4 are the twins.
        solve(
            player, {&contexts[0]}, [](const std::vector<Labels>& rings) { return inOrder(rings[0]); },
            "the first ring counts round");
        player.back();
        player.settle();
        // The push stone that the ring has uncovered, on the slab across the stair, leads up to the slab: a tap on
        // the middle of its face, which looks out from the slab.
        const SceneObject& stone = *w1dominoPush->gameObject;
        player.tapOn(step2Zoom, stone.position() - stone.forward() * 0.5f);
        pushDown(player, w1dominoPush);
        player.waitUntil([] { return isAtEnd(w1d2); }, "the first floor's slabs have fallen");

        player.quest(Quest::OpenSecondFloor);
        player.tap(step2Zoom, window2Zoom);
        player.clue({.question = std::string(RingQuestion).append(" This is the second floor's ring of six."),
                     .puzzle = camWindow2,
                     .shownIn = {camWindow2},
                     .answer = std::string(OrderAnswer),
                     .notes = {"t2level8Note2"}});
        solve(
            player, {&contexts[1]}, [](const std::vector<Labels>& rings) { return inOrder(rings[0]); },
            "the second ring counts round");
        player.back();
        player.tap(step3Zoom);
        pushDown(player, w2dominoPush);
        player.waitUntil([] { return isAtEnd(w2d2); }, "the second floor's slabs have fallen");

        player.quest(Quest::OpenFourthFloor);
        player.tap(step3Zoom, step4Zoom, window4Zoom);
        // Copied into a Labels so that the goal can be compared with a ring by ==. That demands
        // the same label in each slot, so unlike the counting rings, a rotated or reversed
        // arrangement does not count as solved.
        const Labels fourth(std::begin(FourthFloorPattern), std::end(FourthFloorPattern));
        player.clue({.question = std::string(RingQuestion).append(" This is the fourth floor's ring of eight."),
                     .puzzle = camWindow4,
                     .shownIn = {camWindow4},
                     .answer = pipsAnswer(FourthFloorPattern) + ", as the carving over the ring shows",
                     .notes = {"t2level8Note2"}});
        solve(
            player, {&contexts[2]}, [&](const std::vector<Labels>& rings) { return rings[0] == fourth; },
            "the fourth ring shows its carving");
        player.back();
        player.tap(step5Zoom);
        pushDown(player, w4dominoPush);
        player.waitUntil([] { return isAtEnd(w4d2); }, "the fourth floor's slabs have fallen");

        player.quest(Quest::OpenFifthFloor);
        player.tap(step5Zoom, window5Zoom);
        player.clue({.question = "The fifth floor's window holds a round lid that a finger can wind. Which way must it "
                                 "be wound, and how far, to open?",
                     .puzzle = camWindow5,
                     .shownIn = {camWindow5},
                     .answer = "clockwise, as its carved arrow shows, from the stud where its eye starts to the stud "
                               "where it stands open"});
        // Clockwise, as the arrow over it is carved.
        player.circle(wheelLid, 0.36f);
        player.waitUntil([] { return wasStamped(wheelLid); }, "the lid is wound open");
        player.back();
        player.tap(step6Zoom);
        pushDown(player, w5dominoPush);
        player.waitUntil([] { return isAtEnd(w5d2); }, "the fifth floor's slabs have fallen");

        player.quest(Quest::GetPortalKey);
        player.tap(step6Zoom, towerDoorInsideTopZoom);
        // Held right over, the lever winds the door up; let go past its catch, the door runs on by itself.
        player.press(leverTopDoor);
        player.moveBy({0, -1.2f}, 2);
        // The finger is kept down until the door is 0.05 beyond DoorCatch, so that the release
        // falls clearly past the catch.
        player.waitUntil([] { return towerDoorInsideTop->current > DoorCatch + 0.05f; }, "the upper door is raised",
                         10);
        player.release();
        player.waitUntil([] { return isAtEnd(item_portalKey); }, "the portal key has dropped");
        player.tap(portalKey);

        player.quest(Quest::GetKey1);
        // The door goes on rising while the portal key is fetched, so its full opening is awaited
        // here, just before the way through it is needed.
        player.waitUntil([] { return isAtEnd(towerDoorInsideTop); }, "the upper door is open");
        player.tap(topOutsideZoom, topMiddleZoom, topLeftZoom);
        // The rings' carving is on the wall across from them.
        player.inspect(leftInsideLeftZoom);
        player.tap(leftInsideRightZoom);
        const Labels twin(std::begin(TwinPattern), std::end(TwinPattern));
        player.clue({.question = "The twin rings of four turn together, one step each at a time; a finger held on a "
                                 "slot of either keeps that stone while the others pass. How must both stand for the "
                                 "stone on the back wall to slide aside?",
                     .puzzle = camLeftInsideRight,
                     .shownIn = {camLeftInsideLeft},
                     .answer = "both rings alike, " + pipsAnswer(TwinPattern) +
                               ", as the carving on the wall "
                               "across from them shows",
                     .notes = {"t2level8Note2"}});
        solve(
            player, {&contexts[3], &contexts[4]},
            [&](const std::vector<Labels>& rings) { return rings[0] == twin && rings[1] == twin; },
            "the twin rings show their carving");
        player.settle();
        player.back();
        player.tap(leftInsideMiddleZoom);
        player.waitUntil([] { return isAtEnd(leftKeyCover); }, "the left key's cover is open");
        player.tap(leftKey);

        player.quest(Quest::GetKey2);
        // The left and right side rooms are both entered from the top middle view, so the walk
        // returns there before the second key and again before the keys are placed.
        player.backTo(camTopMiddle);
        player.tap(topRightZoom, rightInsideMiddleZoom);
        player.slide(rightKeyCover, 0.85f);
        player.waitUntil([] { return isAtEnd(rightKeyCover); }, "the right key's cover has dropped");
        player.tap(rightKey);

        player.quest(Quest::OpenPortalRoom);
        player.backTo(camTopMiddle);
        player.use(Items::LeftKey, keyOnePlacement);
        player.use(Items::RightKey, keyTwoPlacement);
        // Both keys have to be in place before this wait, and the push stone is slid only after
        // its cover has reached the end.
        player.waitUntil([] { return isAtEnd(topDominoCover); }, "the top push stone is uncovered");
        pushDown(player, topDominoPush);
        player.waitUntil([] { return isAtEnd(topDomino3); }, "the top dominoes have fallen");

        player.quest(Quest::UsePortalKey);
        player.tap(topMiddleFrontZoom);
        player.use(Items::Key, portalKeyHit);

        // The bench's wall shows where each cube must stop.
        player.aside();
        player.tap(topMiddleDoorZoom);
        player.clue({.question = "Two stone cubes run in grooves along the bench. Where must each stop to open the "
                                 "casket under it?",
                     .puzzle = camMiddleInside,
                     .shownIn = {camMiddleInside},
                     .answer = "each cube under the mark on its groove in the wall above the bench",
                     .notes = {"t2level8Note3"}});
        // The stops are looked up through NoteSecretStops, first entry for the left cube and
        // second for the right, so the moves follow the level's own data and not copied
        // coordinates.
        player.slide(cubeLeft, hotspots4[std::size_t(NoteSecretStops[0])].position);
        player.slide(cubeRight, hotspots4[std::size_t(NoteSecretStops[1])].position);
        player.waitUntil([] { return wasStamped(note3Lid); }, "the casket's lid opens");
        player.tap(note3);
        player.back();

        player.finish();
        player.tap(prednji);
    }
};

} // namespace

// Walkthrough38 sits in an unnamed namespace and cannot be named from other source files, so this
// specialization is the way in for callers.
template <>
void walkThrough<38>(Player& player) {
    Walkthrough38::play(player);
}

} // namespace tolvane
