/*
 * Builds the playable scene of level 171, from the start to the portal, along a way that runs
 * towards negative z. buildLevelScene makes the Scene first, then the gate, lever, bridge, button
 * stand and temple in the order they are walked. The zoom to the next station hangs on the view of
 * the one before, so a view has to exist before its zooms. Drag distances, patterns and the key's
 * item entry come from Level171, which keeps scene and rules on the same numbers.
 */
#include "levels/episode6/171/Scene171.h"
#include "levels/episode6/171/Level171.h"
#include "scenery/Accent.h"

namespace tolvane {
namespace {

using namespace scene171;
using namespace solids;

// Three columns at 1.9 take 5.7 and four rows at 1.75 take 7, which fits the stand's 6.6 by 7.8.
constexpr Vec2 ButtonPitch{1.9f, 1.75f};

/// The hidden pattern, beside a lever that leans left: it counts only with the lever put back.
Shape noteClue() {
    // The arm runs from 0 to 1 above its foot, so the roll turns it about the foot. The base plate
    // is added after the roll and stays level.
    const Shape lever =
        (plate(0.14f, 1, 0.04f, theme().ink, 0).at(0, 0.5f) + disc(0.22f, 0.05f, theme().ink).at(0, 1)).rolled(-30) +
        plate(1, 0.16f, 0.04f, theme().ink, 0);
    return clues::plaque(clues::pattern(3, 4, Level171::notePattern) + lever.at(-0.7f, -3.5f) +
                         props::noteSign().at(0.8f, -3));
}

View& buildGate(Scene& scene) {
    const Spot gate = onWay(0, 0, GateZ);
    // The opening, 12 wide and 18 high, is repeated by the frame and the door below: the three
    // sizes have to change together.
    Prop& gatehouse = scene.place("Cube", buildings::wall(56, 25, {{0, 12, 18}}), gate);
    gatehouse.decorate(buildings::tower(7, 38).at(31, 0).withMirror());
    gatehouse.decorate(noteClue(), {10.7f, 7, -1});
    gatehouse.decorate(buildings::paving(30, 60), {0, 0, 10});
    scene.place("DoorFooter", props::doorFrame(12, 18), gate);

    // The door is 18 high and sinks by 17.9, so 0.1 of it stays above the threshold. The handle
    // ends at 14.8 - 17.9 = -3.1, below the ground.
    constexpr float Sunk = 17.9f, HandleHeight = 14.8f;
    Prop& door = scene.place("Door", props::door(12, 18), gate);
    for (float y : {10.0f, 7.5f, 5.0f}) door.decorate(glyphs::chevron().rolled(180).scaled(2.2f), {0, y, -0.6f});
    View& view = scene.view("camDoor", {0, 0, GateZ + 31}, {0, 12, GateZ});
    const Prop& handle =
        door.place("DoorHandleCol", touchable(props::handle({}, {6, 2.4f}).shape.scaled({1, 1, 1.4f}), 1.5f),
                   {0, HandleHeight, -0.6f})
            .from(view);
    // The finger's share of the slide is worked out from the handle, so the handle has to be
    // placed and given its view first.
    door.slidesThenRuns({0, -Sunk, 0}, handle.fingerTravel(Level171::DoorDrag.y));

    scene.place("pottedPlantAlt1", nature::pottedPlant(1), onWay(-10.5f, 0, GateZ + 5));
    scene.place("pottedPlantAlt2", nature::pottedPlant(4), onWay(17, 0, GateZ + 5));
    return view;
}

/// A pier sunk in a well, with the lever on its top and the disc on its front.
View& buildMechanism(Scene& scene) {
    const Spot well = onWay(0, 0, LeverZ);
    View& view = scene.view("camLever", {0, 0, LeverZ + 14}, {0, 9.5f, LeverZ});
    scene.decorate(block({9.4f, 1.4f, 5.4f}, theme().trim), well);

    // The block reaches from -7.2 to 1.8, just over the well's rim at 1.4. Raised by 7.4 it stands
    // from 0.2 to 9.2, and the panel on its front goes from -5.5 to 1.1 up to 1.9 to 8.5, clear of
    // the rim.
    Prop& pier = scene.place("HiddenInteact", block({7.6f, 9, 3.4f}, theme().stone).at(0, -7.2f), well)
                     .from(view)
                     .glides({0, 7.4f, 0});
    const Spot face{0, -2.2f, -1.9f};
    pier.decorate(props::panel({6.4f, 6.6f}), face);
    // Angles count from straight up, so the arc ends at 90 degrees, where the arrowhead sits at
    // 2.25, midway between the two radii. Three arcs of 80 degrees leave gaps of 40.
    const Shape arrow = ring(2.15f, 2.35f, 0.04f, theme().ink, 24, 10, 90) +
                        glyphs::triangle().scaled(0.8f).rolled(180).at(2.25f, -0.2f);
    for (float angle : {0, 120, 240}) pier.decorate(arrow.rolled(angle).at(0, -0.55f), face);
    pier.place("HexRotator", props::dial(1.7f, Vec3::forward, {}, 6), face.moved(0, -0.55f));
    pier.decorate(plate(5.4f, 0.7f, 0.04f, theme().panel.shaded(0.5f), 0), face.moved(0, 2.65f));
    // The plate is shifted by half its width and placed back by as much. Its pivot is thus its end
    // at -2.6, and a scale in x fills the bar from there.
    pier.place("HexBar", plate(5.2f, 0.5f, 0.1f, shining(Energy), 0).at(2.6f, 0), face.moved(-2.6f, 2.65f));

    constexpr float ArmLength = 6.66f;
    // The drag is turned into an angle at the height of the grip, 1.8 + 6.66 = 8.46. The arm leans
    // half of it to either side of upright: a swing of 60 would run from -30 to 30, in a slot from
    // -38 to 38.
    const float swing = pier.fingerSwing(Level171::LeverDrag.x, ArmLength, {0, 1.8f + ArmLength}), lean = swing / 2;
    // The arm swings in a slot of its base.
    const Shape slot = ring(1.5f, 1.72f, 0.6f, theme().panel.shaded(0.5f), 10, -lean - 8, lean + 8).at(0, 0, 0.3f);
    Prop& base =
        pier.place("leverBase0", ring(0, 1.7f, 1.8f, theme().trim, 10, -90, 90).at(0, 0, 0.9f) + slot, {0, 1.8f, 0});
    Prop& pivot = base.place("leverRotator", {}, Spot(0, 0.4f).rolled(-lean)).swings(swing, towardsViewer);
    pivot.place("lever0", props::leverArm(ArmLength));
    // The grip hangs on the pivot, so the part that is touched travels with the arm it turns.
    pivot.place("leverTarget0", props::leverGrip(), {0, ArmLength}).touch({3, 5, 2}, {0, -1, 0});
    return view;
}

/// Three spans of three slabs, each on a pier. The two outer spans stand out from the rims over the gorge's slopes; the
/// middle one rises out of the river between them as one, its outer slabs coming up a little further.
void buildBridge(Scene& scene) {
    constexpr float SlabLength = BridgeLength / 9;
    const Shape slab = box({12, 1.6f, SlabLength - 0.2f}, theme().stone).at(0, -0.6f) +
                       block({1, 3.4f, SlabLength - 1.6f}, theme().trim).at(5.5f, 0).withMirror();
    // Slabs are 6 long, so slab 0 sits at z -104, slab 4 at -128 and slab 8 at -152. Slabs 3 to 5
    // start sunk, 4 at -34 and its neighbours at -38. The glide of 3 and 5 covers their lag of 4
    // alone; the 34 they share with slab 4 is not part of it.
    for (int i = 0; i < 9; ++i) {
        const bool middle = i % 3 == 1, rises = i / 3 == 1;
        const float sunk = rises ? 34 : 0, lag = rises && !middle ? 4 : 0;
        Prop& segment =
            scene.place(numbered("BridgeSegment_", i), slab, onWay(0, -sunk - lag, GorgeZ - SlabLength * float(i - 4)));
        if (rises) segment.glides({0, middle ? sunk : lag, 0});
        // The pier's top at -1 reaches into the slab, whose underside is at -1.4, so no gap shows.
        if (middle) segment.decorate(block({7, 48, 4}, theme().trim), {0, -49, 0});
    }
}

void buildButtonStand(Scene& scene, View& cross) {
    const props::Stand stand = props::stand(scene, {"PuzzleStandR", "PuzzleSlabR", "Panel", "camPuzzle"},
                                            onWay(12.5f, 0, CrossZ - 42).yawed(12), {6.6f, 7.8f});
    // The buttons open the temple with one pattern and uncover a note with another: once both have, they are done.
    const auto done = [] { return Level171::Door1->stamp >= 0 && Level171::PuzzleSlabR->stamp >= 0; };
    for (int i = 0; i < 12; ++i) {
        Prop& frame =
            stand.panel.place(numbered("ButtonBase_", i, 2), props::buttonFrame(), gridCell(i, 3, 4, ButtonPitch));
        // The test reads Door1, which buildTemple places later. That works because the pointers
        // are followed when the test runs, not while the button is being built.
        accentSpentWhen(frame.place(numbered("Button_", i, 2), props::button()), done);
    }
    stand.slab.place("note3", props::note(), stand.niche);
    // Once the slab has risen, this one is above the close-up. From the cross it stands inside the way to the stand,
    // and its touch reaches out in front of that, so that a tap on it takes it and does not walk up to the stand.
    stand.slab.place("note1", props::note(), Spot(1.6f, 5.55f, 0.4f).rolled(6))
        .touch(Vec3{3.4f, 3.9f, 5}, {0, 0, -2})
        .alsoFrom(cross);
    cross.zoom("zoomPuzzle");

    const props::Tablet tablet = props::tablet({6.6f, 7.8f});
    Prop& stone = scene.place("HintSlab", tablet.shape, onWay(-12.5f, 0, CrossZ - 42).yawed(-12));
    // Drawn from buttonsCorrect itself, so a change of the solution changes the clue with it.
    Prop& clue = stone.place("HintSlabPanel", clues::pattern(3, 4, Level171::buttonsCorrect).scaled(1.8f), tablet.face);
    clue.closeUp("camHint", {10, 10});
    cross.zoom("zoomHint");
}

void buildTemple(Scene& scene, View& cross) {
    // The room is centred half its depth behind the front and runs from z -247 to -303.
    scene.place("interiorRoomTall",
                buildings::room({.width = 42, .depth = TempleDepth, .height = 32, .back = {{0, 30, 29}}}),
                onWay(0, 0, TempleZ - TempleDepth / 2 - 1));
    scene.decorate(buildings::templeFront(46, 30), onWay(0, 0, TempleZ + 1));
    Prop& footer = scene.place("DoorFooter1", props::doorFrame(12, 20), onWay(0, 0, TempleZ));
    Prop& door = footer.place("Door1", props::door(12, 20)).glides({0, -19.9f, 0});
    // The parentheses make twelve zeros, a grid with nothing marked. Braces would make a vector of
    // the two numbers 12 and 0.
    door.decorate(clues::pattern(3, 4, std::vector(12, 0)).scaled(2), {0, 11, -0.6f});
    scene.via("camPuzzleCinema", {9, 7, TempleZ + 34}, {0, 12, TempleZ});

    // Stops on the walk from the cross at z -166: first -196, then -214, and at last the porch
    // view at -226.
    scene.via("zoomTemple", 0, {0, 12, CrossZ - 30}, {0, 14, TempleZ});
    scene.via("zoomTemple", 1, {0, 12, CrossZ - 48}, {0, 13, TempleZ});
    View& porch = scene.view("camTemple", {0, 0, TempleZ + 20}, {0, 13, TempleZ - TempleDepth});
    cross.zoom("zoomTemple");

    const props::Portal portal = props::portal(scene, onWay(0, 0, TempleZ - TempleDepth + 7));
    porch.zoom("zoomRoom");
    portal.gate.decorate(props::pedestal(5, 1.5f), {-5.2f, 0, -9.5f});
    portal.gate.place("PortalKeyPickup", props::portalKey(), {-5.2f, 6.3f, -9.5f})
        .item(Level171::itemKinds[Level171::Items::PortalKey]);
    portal.gate.decorate(nature::seedling(), {5.6f, 0, -9});
}

} // namespace

template <>
void buildLevelScene<171>() {
    // The palette is a copy, changed before the Scene takes it. In this body the local name hides
    // the theme() function that the builders call.
    Theme theme = themes::dawn;
    theme.sunDirection = {0.36f, 0.62f, 0.7f};
    theme.trim = Color::hex(0xb87666);
    theme.blossom = Color::hex(0xffb8c8);
    Scene scene(171, Level171::bindings, Level171::zooms, theme);
    buildGrounds(scene);

    View& start = scene.view("camMain", {-10, 0, 22}, {0, 20, GateZ});
    View& gate = buildGate(scene);
    View& lever = buildMechanism(scene);
    View& cross = scene.view("camCross", {0, 0, CrossZ}, {0, 13, TempleZ});
    start.zoom("zoomDoor");
    // The touch box has the size of the doorway, with its centre at half the height, and lies 6
    // behind the door.
    gate.zoom("zoomLever", {0, 0, GateZ - 6}).touch({12, 18, 1}, {0, 9, 0});
    lever.zoom("zoomCross", {0, 0.4f, GorgeZ - 8});
    buildBridge(scene);
    buildButtonStand(scene, cross);
    buildTemple(scene, cross);

    // Spots from here on count from the view they hang on, so moving a view takes them along.
    // CrystalPile2 is the exception: it is placed on the way.
    cross.decorate(buildings::roundPaving(24), {0, 0, 30});
    cross.decorate(buildings::bench(), Spot(-17, 0, 26).yawed(-60));
    cross.place("note2", props::note(), Spot(-16.5f, 4.6f, 25.5f).yawed(-35).tilted(15));
    props::pot(start, "Pot10", {-10, 0, 30});
    props::pot(gate, "Pot20", {-8.5f, 0, 22});
    props::pot(cross, "Pot30", {17, 0, 27});
    cross.place("pot31_3", nature::pottedPlant(2), {21, 0, 31});
    start.place("Crystal", nature::crystal(), {13, 0, 36});
    start.place("CrystalPile", nature::crystalPile(1), {17, 0, 42});
    scene.place("CrystalPile2", nature::crystalPile(2), onWay(-20, 0, CrossZ + 6));
    scene.finish();
}

} // namespace tolvane
