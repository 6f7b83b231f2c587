#include "engine/math/Functions.h"
#include "levels/episode5/154/Scene154.h"
#include "scenery/Accent.h"

#include <algorithm>
#include <string>

namespace tolvane {

using namespace solids;
using namespace episode5;
using namespace scene154;

namespace {

constexpr float GateX = 30, GateWidth = 10, GateHeight = 14;
constexpr float StorageDoorX = 44;
/// The crossbow shoots along the deck at this height and depth, from its groove to the mainmast.
constexpr float ShotY = Deck + 3.8f, ShotZ = -74, CrossbowX = 20.5f, MastX = 30.5f, RopeX = 24;

/// The hull, broken open at its stern, lying on the sand with its cargo gate towards the beach.
void buildHull(Scene& scene) {
    const float length = HullRight - HullLeft, middle = (HullLeft + HullRight) / 2, beam = HullNear - HullFar;
    const Color hull = theme().wood.shaded(0.8f), planks = theme().wood;
    const float leftPart = GateX - GateWidth / 2 - HullLeft, rightPart = HullRight - GateX - GateWidth / 2;
    scene
        .place("ShipHaul_0",
               box({leftPart, Deck, 1.2f}, hull, 0.1f).at(-(GateX - HullLeft) + leftPart / 2, Deck / 2, 0) +
                   box({rightPart, Deck, 1.2f}, hull, 0.1f).at(GateWidth / 2 + rightPart / 2, Deck / 2, 0) +
                   box({GateWidth, Deck - GateHeight, 1.2f}, hull, 0.1f).at(0, (Deck + GateHeight) / 2, 0) +
                   box({length + 1, 0.8f, 1.6f}, SeaGreen, 0.06f).at(middle - GateX, Deck + 0.4f, 0) +
                   box({length + 1, 0.8f, 1.6f}, SeaGreen, 0.06f).at(middle - GateX, 4, -0.2f),
               onWay(GateX, 0, HullNear))
        .untouchable();
    scene
        .place("ShipHaul_2", box({length, Deck + 2, 1.2f}, hull, 0.1f).at(0, Deck / 2 + 1, 0),
               onWay(middle, 0, HullFar))
        .untouchable();
    scene
        .place("ShipHaul_4", box({1.2f, Deck + 4, beam}, hull, 0.1f).at(0, Deck / 2 + 2, 0),
               onWay(HullLeft, 0, (HullNear + HullFar) / 2))
        .untouchable();
    scene
        .place("ShipHaul_5", box({1.2f, Deck * 0.6f, beam}, hull, 0.1f).at(0, Deck * 0.3f, 0),
               onWay(HullRight, 0, (HullNear + HullFar) / 2))
        .untouchable();
    // The hold's inner wall, and behind it the storage, whose door the second table opens.
    const float doorLeft = StorageDoorX - 4 - HullLeft, doorRight = HullRight - StorageDoorX - 4;
    scene
        .place("ShipHaul_6",
               box({doorLeft, Deck, 0.8f}, planks, 0.05f).at(-(StorageDoorX - HullLeft) + doorLeft / 2, Deck / 2, 0) +
                   box({doorRight, Deck, 0.8f}, planks, 0.05f).at(4 + doorRight / 2, Deck / 2, 0) +
                   box({8, Deck - 14, 0.8f}, planks, 0.05f).at(0, (Deck + 14) / 2, 0),
               onWay(StorageDoorX, 0, Bulkhead))
        .untouchable();
    scene
        .place("HullWreck", box({length, 1, beam}, hull.shaded(0.8f), 0.05f).at(0, 0.2f, 0),
               onWay(middle, 0, (HullNear + HullFar) / 2))
        .untouchable();
    // The stern's planks lie broken on the sand.
    scene.place("ShipMast_09", box({14, 1, 2}, hull, 0.1f), onWay(HullRight + 6, 0.5f, -70).yawed(30)).untouchable();
    scene.place("ShipMast_10", box({9, 1, 2}, hull, 0.1f), onWay(HullRight + 4, 0.5f, -84).yawed(-20)).untouchable();
    scene
        .place("ShipMast_11", rod({0, 0.8f, 0}, {20, 1.6f, 0}, 0.6f, planks, 8), onWay(HullRight + 2, 0, -60).yawed(70))
        .untouchable();
    scene.place("ShipMast_15", box({6, 0.8f, 1.6f}, hull, 0.1f), onWay(HullLeft - 6, 0.4f, -50).yawed(10))
        .untouchable();
    scene
        .place("ShipMast_18", rod({0, 0.5f, 0}, {10, 0.6f, 0}, 0.4f, planks, 8), onWay(HullLeft + 4, 0, -48).yawed(-30))
        .untouchable();
    scene.place("ShipMast_19", box({4, 0.6f, 3}, hull, 0.1f), onWay(GateX + 14, 0.3f, -48).yawed(40)).untouchable();
    scene.place("ShipMast_20", box({5, 0.6f, 2}, hull, 0.1f), onWay(GateX - 10, 0.3f, -46).yawed(-50)).untouchable();
    // The foremast lies along the beach, fallen in the storm that drove her ashore.
    Prop& foremast = scene.place("ShipHaul_3", rod({0, 0.8f, 0}, {34, 1.4f, 0}, 0.8f, planks, 8),
                                 onWay(HullLeft - 10, 0, -58).yawed(84));
    foremast.untouchable();
    for (int piece = 3; piece <= 8; ++piece)
        foremast
            .place(numbered("ShipMast_0", piece), box({0.6f, 0.6f, 7}, planks, 0.05f).at(0, 0, 0),
                   Spot(4.0f * float(piece) - 8, 1.4f, 0).yawed(float(piece) * 13))
            .untouchable();
}

/// The crossbow on the deck, its lever beside it, and the shot's way to the mainmast over the rope of the cargo gate.
View& buildDeck(Scene& scene, View& strand) {
    // The deck's parts stand in the frame of the beach itself.
    Prop& upper = scene.place("ShipHaul_1", {}, Spot{});
    upper.untouchable();
    // The view stands at the near rail and looks across the deck, the crossbow on its left and the mast on its right.
    const Vec3 eye = ahead(24, Deck, HullNear - 1.6f);
    View& deckView = scene.view("camCrossbow", eye, ahead(24, Deck + 4, ShotZ));
    const float deckLength = HullRight - HullLeft - 14;
    upper
        .place("ShipDeck_0", box({deckLength - 20, 0.6f, HullNear - HullFar}, theme().wood, 0.04f)
                                 .at(ahead(HullLeft + 20 + (deckLength - 20) / 2, Deck, (HullNear + HullFar) / 2)))
        .untouchable();
    Prop& deck = upper.place("ShipDeck_1", box({20, 0.6f, HullNear - HullFar}, theme().wood.shaded(1.08f), 0.04f)
                                               .at(ahead(HullLeft + 10, Deck, (HullNear + HullFar) / 2)));
    deck.untouchable();

    // The crossbow, like its arrow, points along the deck towards the mainmast, on the walker's right.
    const Spot bowAt = onWay(CrossbowX, Deck + 0.3f, ShotZ).facing(west);
    Prop& crossbow =
        deck.place("Crossbow",
                   box({1.6f, 1.2f, 7}, theme().wood, 0.1f).at(0, 2.6f, 0) +
                       box({0.8f, 2.4f, 0.8f}, theme().wood, 0.05f).at(0, 1.2f, 1) +
                       rod({-4, 3, 3}, {4, 3, 3}, 0.3f, Brass, 6) + box({2.6f, 0.4f, 2.6f}, SeaGreen, 0.05f),
                   bowAt);
    crossbow.untouchable();
    // Where the arrow goes: its groove along the stock.
    crossbow.place("ArrowTarget", box({1.8f, 0.25f, 4.4f}, Accent, 0.05f).at(0, 3.18f, 0.4f), {})
        .from(deckView)
        .touch(0.4f);
    const Spot nock = bowAt.moved(0, 3.5f, -2.8f);
    const Shape arrow = rod({0, 0, 0}, {0, 0, 6}, 0.14f, theme().wood, 6) +
                        cone(4, 0.4f, 0, 0.9f, Brass).tilted(90).at(0, 0, 6) +
                        box({0.05f, 0.35f, 1}, Shell, 0).at(0, 0.17f, 0.6f);
    // The shot: level along the groove, clear above it, through the rope at three tenths of its flight, into the mast.
    const Spot rope = onWay(RopeX - 4, ShotY, ShotZ).facing(west);
    const Spot mast = onWay(MastX - 6.4f, ShotY, ShotZ).facing(west);
    crossbow.place("ArrowAnim_5", arrow, Spot(0, 3.5f, -2.8f))
        .follows({{0, nock}, {0.3f, rope}, {1, mast}})
        .untouchable();
    crossbow
        .place("ArrowAnim_6",
               rod({-3.6f, 0, 0}, {0, 0, -1.6f}, 0.08f, Shell, 4) + rod({3.6f, 0, 0}, {0, 0, -1.6f}, 0.08f, Shell, 4),
               Spot(0, 2.9f, 3.2f))
        .moves([](float t) { return Spot(0, 0, t < 0.05f ? 1.6f * t / 0.05f : 1.6f); })
        .untouchable();
    crossbow.place("ArrowAnim_7", box({0.4f, 1.4f, 0.4f}, Brass, 0.05f), Spot(0, 1.6f, -2))
        .swings(30, Vec3::right)
        .untouchable();
    // The target where the arrow lands, on the mast, to take it back.
    scene
        .place("ArrowAnim_5Target", ring(0.9f, 1.5f, 0.4f, Accent, 16).at(0, 0, 0),
               onWay(MastX - 1.4f, ShotY, ShotZ).facing(west))
        .from(deckView)
        .touch({2.4f, 2.4f, 5}, {0, 0, -1.5f});
    // The mast's face is painted as a butt, rings round the hole where the arrow sticks, so that what the crossbow
    // shoots at reads from the rail.
    scene.decorate(ring(0.45f, 1.1f, 0.2f, Shell, 24) + ring(1.1f, 1.55f, 0.2f, Coral, 24) +
                       ring(1.55f, 2, 0.2f, Shell, 24),
                   onWay(MastX - 1, ShotY, ShotZ).facing(west));
    accentSpentWhen(scene["ArrowAnim_5Target"],
                    [] { return !LevelBase::closeEnough(L::ArrowAnim_5->current, 1) || !L::ArrowAnim_5->visible; });

    // The lever beside the crossbow, pulled to the right to loose it; it springs back.
    const Spot leverAt = onWay(23, Deck + 0.3f, ShotZ + 8).seenFrom(eye);
    Prop& leverBase = scene.place("Lever_base", box({7, 3, 1.6f}, theme().wood, 0.1f).at(2, 1.5f, 0), leverAt);
    leverBase.from(deckView).untouchable();
    const float pull = std::min(leverBase.fingerTravel(0.6f, Spot(0, 3.6f, -1), Vec3::right), 5.0f);
    leverBase.decorate(props::groove({pull, 0}), Spot(0, 3.2f, -0.9f));
    Prop& lever = leverBase.place("CrossLever", props::handle({pull, 0}), Spot(0, 3.2f, -1.1f));
    lever.slides({pull, 0, 0}).from(deckView);
    lever.place("CrossLeverTarget", {}, {}).untouchable();
    // The lever is the crossbow's trigger: an arrow on its block shows the pull, and a cord runs from the block to the
    // catch under the stock.
    leverBase.decorate(glyphs::arrow(SignInk).rolled(90).scaled(1.1f), Spot(pull / 2, 1.5f, -0.85f));
    scene.decorate(rod(ahead(23, Deck + 3, ShotZ + 7.2f), ahead(CrossbowX, Deck + 1.9f, ShotZ), 0.09f, Thatch, 5));

    // The mainmast, the post that the rope is made fast to, and the rope down over the rail to the gate.
    Prop& mainmast = upper.place("ShipMast_01",
                                 rod({0, 0, 0}, {0, 30, 0}, 0.9f, theme().wood, 10) +
                                     box({14, 0.8f, 0.8f}, theme().wood, 0.05f).at(0, 14.5f, 0),
                                 onWay(MastX, Deck, ShotZ));
    mainmast.untouchable();
    mainmast.place("ArrowAnim_8", plate(rectangle(4, 2), 0.05f, Coral, 0).at(2, 0, 0), Spot(0, 29, 0))
        .swings(40, Vec3::up)
        .untouchable();
    upper
        .place("ShipMast_00", rod({0, 0, 0}, {0, 22, 0}, 0.6f, theme().wood, 8), onWay(HullLeft + 3, Deck, HullFar + 6))
        .untouchable();
    upper.place("ShipMast_02", rod({0, 0, 0}, {0, 6, 0}, 0.5f, theme().wood, 8), onWay(RopeX, Deck, ShotZ - 1.2f))
        .untouchable();
    // The rope in pieces, which fall to the deck as the arrow cuts it. It is made fast to its post below the sweep of
    // the bowstring.
    const Vec3 ropeFrom = ahead(RopeX, Deck + 2.6f, ShotZ - 0.6f), ropeTo = ahead(GateX - 2, Deck + 0.8f, HullNear);
    const char* pieces[] = {"ArrowAnim_0", "ArrowAnim_1", "ArrowAnim_2", "ArrowAnim_3", "ArrowAnim_4", "ArrowAnim_9"};
    for (int k = 0; k < 6; ++k) {
        const Vec3 a = lerp(ropeFrom, ropeTo, float(k) / 6), b = lerp(ropeFrom, ropeTo, float(k + 1) / 6);
        const float drop = std::max(0.0f, a.y - Deck - 0.5f);
        upper.place(pieces[k], rod(Vec3{}, b - a, 0.18f, Thatch, 5), Spot(a))
            .follows(
                {{0, Spot(a)}, {0.3f, Spot(a)}, {0.45f, Spot(a - Vec3::up * drop)}, {1, Spot(a - Vec3::up * drop)}})
            .untouchable();
    }
    // The gate of the cargo hold, held by the rope, which falls open outwards once the rope is cut.
    upper
        .place("CargoHoldGate",
               box({GateWidth, GateHeight, 0.8f}, theme().wood.shaded(1.1f), 0.08f).at(0, GateHeight / 2, 0) +
                   box({GateWidth, 0.5f, 1}, Brass, 0.05f).at(0, GateHeight - 1, 0),
               onWay(GateX, 0, HullNear - 0.2f))
        .swings(-85, Vec3::right)
        .untouchable();
    // The furled sail on the mast's yard, which the third shot shakes loose, and the page in it.
    Prop& cloth = upper.place("note3Cloth", rod({-4, 0, 0}, {4, 0, 0}, 1, Shell, 8), onWay(MastX, Deck + 13.4f, ShotZ));
    cloth.follows({{0, onWay(MastX, Deck + 13.4f, ShotZ)}, {1, onWay(MastX + 0.5f, Deck + 0.9f, ShotZ + 4)}})
        .untouchable();
    cloth.place("note3", props::note(), Spot(-3, 1.2f, -1).tilted(20)).from(deckView);
    scene.via("note3Cinema", ahead(MastX - 16, Deck + 14, ShotZ + 14), ahead(MastX - 2, Deck + 6, ShotZ));
    // A ladder against the hull leads up to the deck.
    const Spot ladder = onWay(CrossbowX - 2, 0, HullNear + 1.4f);
    scene.decorate(box({0.4f, Deck + 2, 0.4f}, theme().wood, 0).at(-1.6f, Deck / 2 + 1, 0).withMirror(), ladder);
    for (int rung = 1; rung < 8; ++rung)
        scene.decorate(box({3.2f, 0.3f, 0.3f}, theme().wood, 0), ladder.moved(0, 2.2f * float(rung), 0));
    strand.zoom("zoomCrossbow", ahead(CrossbowX - 2, 0, HullNear + 4));
    return deckView;
}

/// A table of gears: its board on its legs, and a home mark over each gear.
Prop& buildTable(Scene& scene, const std::string& name, const Spot& at, Vec2 board) {
    // A tall board stands lower on its legs, under the deck.
    const float legs = std::min(6.0f, Deck - 2.5f - board.y);
    Prop& stand =
        scene.place(name + "Legs",
                    box({0.8f, legs, 0.8f}, theme().wood, 0.05f).at(board.x / 2 - 1, legs / 2, 0).withMirror() +
                        box({board.x + 1, 0.8f, 3}, theme().wood, 0.08f).at(0, legs - 0.4f, 0.6f),
                    at);
    stand.untouchable();
    Prop& table = stand.place(name + "Table",
                              plate(board.x, board.y, 0.6f, theme().panel, 0.06f).at(0, 0, 0.4f) +
                                  rim(rectangle(board.x, board.y), 0.3f, 0.8f, SeaGreen).at(0, 0, 0.2f),
                              Spot(0, legs + board.y / 2, 0));
    table.untouchable();
    return table;
}

void placeGear(Prop& holder, const View& close, const std::string& stem, int number, const Spot& spot, float radius) {
    Prop& gearProp = holder.place(stem + "Gear_" + std::to_string(number), gear(radius), spot);
    gearProp.orient(Vec3::forward, towardsViewer).from(close).touchShape(disc(radius * 1.05f, 0.6f, Accent, 20));
    gearProp.place(stem + "Turner_" + std::to_string(number), disc(radius * 0.18f, 0.4f, Brass, 10).at(0, 0, -0.6f), {})
        .untouchable();
}

void homeMark(Prop& table, const Spot& gearAt, float radius) {
    table.decorate(glyphs::triangle(Brass).rolled(180).scaled(0.4f), gearAt.moved(0, radius + 0.45f, 0.15f));
}

void buildTables(Scene& scene, View& below, View& storage) {
    constexpr float Radius = 1.3f;
    const Vec3 eye = below.eye();
    // The boards leave room over their top gears for the notches, which their rims would hide otherwise; the gears
    // stand apart, their teeth clear of one another, since each turns alone.
    Prop& a1 = buildTable(scene, "A1", onWay(34, 0, -80).seenFrom(eye), {8, 8});
    View& closeA1 = a1.closeUp("camA1", {9, 9});
    for (int g = 0; g < 4; ++g) {
        const Spot at((float(g % 2) - 0.5f) * 3.6f, (0.5f - float(g / 2)) * 3.4f - 0.4f, -0.4f);
        homeMark(a1, at, Radius);
        placeGear(a1, closeA1, "A1", g, at, Radius);
    }
    below.zoom("zoomA1");
    Prop& a2 = buildTable(scene, "A2", onWay(18, 0, -80).seenFrom(eye), {11, 8});
    View& closeA2 = a2.closeUp("camA2", {14, 9});
    for (int g = 0; g < 6; ++g) {
        const Spot at((float(g % 3) - 1) * 3.5f, (0.5f - float(g / 3)) * 3.4f - 0.4f, -0.4f);
        homeMark(a2, at, Radius);
        placeGear(a2, closeA2, "A2", g, at, Radius);
    }
    // Each wing slides out to its side, round the board's edge, and in again behind it.
    for (const auto& wing : {std::pair{"A2Wing1", -1.0f}, std::pair{"A2Wing2", 1.0f}}) {
        const float side = wing.second;
        a2.place(wing.first, box({5.5f, 8.2f, 0.4f}, Coral, 0.05f), Spot(side * 2.8f, 0, -1.6f))
            .moves([side](float t) {
                const float out = std::clamp(std::min(t, 1 - t) * 2.5f, 0.0f, 1.0f);
                const float back = 3.4f * std::clamp((t - 0.4f) * 5, 0.0f, 1.0f);
                return Spot(side * 6 * out, 0, back);
            })
            .untouchable();
    }
    below.zoom("zoomA2");
    scene.via("camA1Cinema", eye + Vec3{0, 2, 0}, a2.world().position);
    scene.via("camA2Cinema", eye + Vec3{0, 2, 0}, ahead(StorageDoorX, 6, Bulkhead));
    scene.via("camBelowCinema", eye + Vec3{0, 3, 0}, ahead(30, 4, -80));

    // The storage's door in the hold's inner wall.
    Prop& frame = scene.place("StorageDoorBase", rim(rectangle(8.6f, 14.6f), 0.6f, 1.4f, SeaGreen).at(0, 7.3f, 0),
                              onWay(StorageDoorX, 0, Bulkhead));
    frame.untouchable();
    frame.place("StorageDoor", block({8, 14, 0.6f}, theme().wood.shaded(1.1f)), Spot(0, 0, -0.2f))
        .glides({8.2f, 0, 0})
        .untouchable();
    below.zoomArea("zoomStorage", onWay(StorageDoorX, 7, Bulkhead + 1), {8, 14, 1});

    // The third table: three fixed gears above, three carried below on sleds that two buttons exchange. Each sled and
    // each slot shows its number.
    // The board runs on under the slots, so that each slot's number shows below its sled.
    Prop& a3 = buildTable(scene, "A3", onWay(StorageDoorX, 0, -106).seenFrom(storage.eye()), {15, 12.4f});
    // In the table's own measure its sleds back out far enough, and travel far enough apart, to pass one another.
    a3.unit(250);
    View& closeA3 = a3.closeUp("camA3", {16, 13.4f});
    for (int g = 2; g <= 4; ++g) {
        const Spot at(1.4f + (float(g) - 3) * 3.6f, 3, -0.4f);
        homeMark(a3, at, Radius);
        placeGear(a3, closeA3, "A3", g, at, Radius);
    }
    const char* slots[] = {"A3Door_0", "A3Door_1", "A3Door_5"};
    for (int k = 0; k < 3; ++k) {
        const Spot slot(1.4f + (float(k) - 1) * 3.6f, -1.9f, -0.3f);
        a3.place(slots[k],
                 rim(rectangle(3.3f, 4.4f), 0.2f, 0.3f, Brass) +
                     glyphs::pips(k + 1, Shell).scaled(1.3f).at(0, -2.85f, -0.45f),
                 slot.moved(0, 0, 0.3f))
            .untouchable();
        const int gearNumber = L::A3CarriedGears[k];
        Prop& sled = a3.place(numbered("A3GearCtrl_", gearNumber),
                              box({3, 4, 0.3f}, theme().wood.shaded(1.15f), 0.05f) +
                                  glyphs::pips(k + 1, SignInk).scaled(1.3f).at(0, -1.45f, -0.2f),
                              slot.moved(0, 0, -0.5f));
        sled.untouchable();
        homeMark(sled, Spot(0, 0.45f, -0.3f), Radius);
        placeGear(sled, closeA3, "A3", gearNumber, Spot(0, 0.45f, -0.3f), Radius);
    }
    for (int b = 0; b < 2; ++b) {
        const Spot spot(-5.6f, 1.6f - 3.4f * float(b), -0.3f);
        Prop& base = a3.place(numbered("A3ButtonBase", b), props::buttonFrame(0.75f), spot);
        base.untouchable();
        const int other = L::A3ButtonSlots[b][1] + 1;
        base.place(numbered("A3Button", b), props::button(0.75f, glyphs::pips(other, Shell).scaled(0.8f)),
                   Spot(0, 0, -0.05f))
            .from(closeA3);
        a3.decorate(glyphs::pips(1, Shell).scaled(1.1f), spot.moved(0, 1.3f, -0.1f));
    }
    storage.zoom("zoomA3");
    // The ball drops from a chute on the table's right and rolls out onto a crate.
    const Spot chute = onWay(StorageDoorX + 13, 0, -100).seenFrom(storage.eye());
    scene.decorate(box({3, 9, 3}, theme().wood, 0.08f).at(0, 4.5f, 0) +
                       box({4, 3, 4}, theme().wood.shaded(1.1f), 0.1f).at(-2, 1.5f, -4),
                   chute);
    scene.place("CannonBallPickUp", ball(1.2f, theme().ink, 1), chute.moved(0, 10, 0))
        .follows({{0, chute.moved(0, 10, 0)}, {0.5f, chute.moved(0, 4.2f, -2)}, {1, chute.moved(-2, 4.2f, -4)}})
        .from(storage)
        .touch(0.4f)
        .item(L::itemKinds[L::Items::Ball]);
    scene.via("camA3Cinema", storage.eye() + Vec3{0, 2, 0}, chute.moved(-2, 4, -4).position);
}

} // namespace

void scene154::buildShip(Scene& scene, View& strand) {
    buildHull(scene);
    buildDeck(scene, strand);
    View& below = scene.view("camBelowDeck", ahead(30, 0.3f, -59), ahead(28, 6, -80));
    strand.zoom("zoomBelowDeck", ahead(GateX, 0, HullNear + 6));
    scene.via("zoomBelowDeck", 0, ahead(GateX, 11, HullNear + 2), ahead(GateX, 6, -80));
    View& storage = scene.view("camStorage", ahead(StorageDoorX + 3, 0.3f, Bulkhead - 4), ahead(StorageDoorX, 6, -106));
    buildTables(scene, below, storage);
}

} // namespace tolvane
