#include "levels/episode6/190/Scene190.h"
#include "scenery/shapes/Cut.h"

// The machines that the key passes through.
namespace tolvane::scene190 {
namespace {

using namespace solids;

constexpr int Small = Level190::Small, Medium = Level190::Medium, Large = Level190::Large;
constexpr float PictureLength = 4, KeyLengths[] = {2, 2.7f, 3.4f};
constexpr Color Hollow = Color::hex(0x0f1630), Faint = Color::hex(0x5a6c9e);
/// It adds up, so that what is cast twice shines brighter than the rest.
constexpr Paint Molten = glow(Color::hex(0xff7a30), 0.4f);
/// How the bound names of keys and holes tell the size.
const std::string SpecialKeys[] = {"SpecialKeySmall", "SpecialKey", "SpecialKeyBig"}, SizeLetters[] = {"S", "M", "L"};

/// The caster cuts the key in four parts, from bow to tip. Each tile has some of them, as bits.
constexpr float PartEdges[] = {-2.1f, -0.7f, 0.5f, 1.35f, 2.1f};
constexpr int TileParts[] = {0b0010, 0b0110, 0b0001, 0b1100, 0b1000, 0b1010}, WholeKey = 0b1111;

constexpr bool onlyAnswersMakeWholeKey() {
    for (int chosen = 0; chosen < 1 << std::size(TileParts); ++chosen) {
        int covered = 0, total = 0;
        bool isFirst = true, isSecond = true;
        for (int tile = 0; tile < int(std::size(TileParts)); ++tile) {
            const int on = chosen >> tile & 1;
            covered |= on * TileParts[tile];
            total += on * TileParts[tile];
            isFirst &= on == Level190::I1Answers[0][tile];
            isSecond &= on == Level190::I1Answers[1][tile];
        }
        if ((covered == WholeKey && total == WholeKey) != (isFirst || isSecond)) return false;
    }
    return true;
}
static_assert(onlyAnswersMakeWholeKey());

Shape keyParts(int parts, Paint paint) {
    Shape shape;
    for (int part = 0; part < 4; ++part) {
        if (!(parts >> part & 1)) continue;
        const float from = PartEdges[part], to = PartEdges[part + 1];
        const Vec2 middle{(from + to) / 2, 0};
        shape += cutOut(keyPicture(Medium, paint), rectangle(to - from - 0.05f, 2), middle).at(Spot(middle));
    }
    return shape;
}

Shape key(int size) {
    const Shape front = keyPicture(size, Accent, 0.16f).scaled(KeyLengths[size] / PictureLength);
    return front + front.scaled({1, 1, -1});
}

/// A round bed with the imprint of a key, and the toothed collar round it.
float bedRadius(int size) {
    return KeyLengths[size] / 2 + 0.12f;
}
Shape keyBed(int size) {
    return disc(bedRadius(size), 0.04f, Hollow) + keySign(size, Faint).at(0, 0, -0.04f);
}
Model collar(int size) {
    const float radius = bedRadius(size);
    Shape shape = ring(radius, radius + 0.2f, 0.25f, Accent, 24);
    for (int tooth = 0; tooth < 8; ++tooth)
        shape += plate(0.35f, 0.2f, 0.25f, Accent, 0).at(0, radius + 0.24f).rolled(45.0f * float(tooth));
    return touchable(shape);
}

/// A white casing on a cobalt plinth, whose front is at z = 0.
Shape cabinet(Vec3 size) {
    return (block(size, Salt) + block({size.x + 1.4f, 1.4f, size.z + 1.4f}, Cobalt) +
            block({size.x + 0.9f, 0.7f, size.z + 0.9f}, Cobalt).at(0, size.y))
        .at(0, 0, size.z / 2);
}

/// A riveted copper box whose front is at z = 0, into which a tray disappears.
Shape hood(Vec3 size) {
    const Shape rivets = disc(0.11f, 0.08f, Salt, 6).at(size.x / 2 - 0.35f, size.y / 2 - 0.35f).withMirror();
    return box(size, Copper).at(0, 0, size.z / 2) + rivets + rivets.rolled(180);
}

void placeCasterTiles(Prop& frame) {
    constexpr Spot Mould{0, 2.75f};
    constexpr float MouldScale = 1.5f, Rise = 0.2f;
    frame.decorate(plate(rectangle(6.7f, 2.5f, 0.3f), 0.02f, Hollow, 0) +
                       rim(rectangle(6.9f, 2.7f, 0.35f), 0.1f, 0.1f, Copper) +
                       keyPicture(Medium, Faint.shaded(0.7f)).scaled(MouldScale),
                   Mould);
    // No part may be cast twice.
    const Shape square = plate(0.5f, 0.5f, 0.02f, Molten, 0);
    frame.decorate(square.at(-0.6f, 0.08f) + square.at(-0.35f, -0.08f, -0.02f) +
                       glyphs::cross().scaled(0.45f).at(0.45f, 0),
                   {0, 0.9f});

    const Outline outline = rectangle(3.1f, 1.3f, 0.15f);
    for (int i = 0; i < int(std::size(TileParts)); ++i) {
        const Spot cell = gridCell(i, 2, 3, {3.45f, 1.55f}) + Vec2{0, -1.85f};
        const Shape face = keyPicture(Medium, Accent.shaded(0.84f), 0.02f) + keyParts(TileParts[i], Hollow);
        frame.decorate(props::tileBed(outline), cell);
        Prop& tile =
            frame.place(numbered("I1Tile", i),
                        touchable(plate(outline, 0.45f, Accent, 0.07f) + face.scaled(0.66f).at(0, 0.03f, -0.45f)),
                        cell.moved(0, 0, Rise));
        tile.slides({0, 0, -Rise});
        // Its parts wait just behind the mould, and come out with the tile.
        tile.attach("Casting", keyParts(TileParts[i], Molten).scaled(MouldScale),
                    tile.local(frame.world(Mould.moved(0, 0, 0.1f))));
    }
}

/// A revolving hatch with the note on its back, and the lock for the large key.
void placeNoteHatch(Prop& machine) {
    constexpr Spot Hatch{-2.3f, 5.3f}, Lock{2.1f, 5.3f};
    Prop& frame =
        machine.place("note3DoorParent",
                      plate(3.4f, 3.4f, 0.04f, Hollow, 0) + rim(rectangle(3.7f, 3.7f), 0.2f, 0.25f, Cobalt), Hatch);
    frame.decorate(plate(0.7f, 0.25f, 0.1f, Copper, 0), {2.2f, 0});
    frame
        .place("note3Door", box({3.1f, 3.1f, 0.3f}, Copper) + props::noteSign().scaled(1.3f).at(0, 0, -0.15f),
               {0, 0, -0.1f})
        .swings(180, Vec3::up)
        .place("note3", props::note(), Spot(0, 0, 0.35f).yawed(180));
    machine.decorate(keyBed(Large), Lock);
    machine.place("note3Target", collar(Large), Lock);
    machine.place("note3Key", key(Large), Lock.moved(0, 0, -0.25f)).swings(360, towardsViewer);
}

void placeTray(Prop& plane) {
    constexpr Spot Rest{-1.6f, -1.9f};
    constexpr float Way = 3.9f;
    plane.decorate(plate(0.2f, Way + 2, 0.05f, Copper, 0).at(1.3f, Way / 2).withMirror(), Rest);
    const Shape sizes = keySign(Small, Salt).at(0, 0.75f) + keySign(Large, Salt).at(0, -0.55f);
    plane.decorate(hood({4.8f, 3.2f, 0.9f}) + sizes, Rest.moved(0, Way, -0.9f));

    const Outline outline = rectangle(4.2f, 2.2f, 0.25f);
    Prop& tray =
        plane.place("I3Tray", touchable(plate(outline, 0.15f, Hollow, 0) + rim(outline, 0.2f, 0.35f, Accent)), Rest);
    tray.glides({0, Way, 0});
    for (int size : {Small, Medium, Large}) {
        // Only the large key fills its slot, so that the sizes can be told apart there too.
        const float slotScale = keyPose().scale.x * KeyLengths[Large] / KeyLengths[size];
        tray.place("KeyScaler" + SizeLetters[size], key(size), {0, 0, -0.4f}).item(keyPose(slotScale * 0.93f));
    }
}

void placeClonerTiles(Prop& table) {
    constexpr float Pitch = 1.65f, Width = 2.4f, ColumnX = 2.5f;
    constexpr int Pieces = Level190::I5SetSize;
    const auto upright = [](Paint paint) { return keyPicture(Medium, paint).scaled(Pitch * 0.97f).rolled(90); };
    const Outline outline = rectangle(Width, Pitch - 0.06f, 0.1f);
    table.decorate(upright(shining(Energy)).scaled(0.6f));
    // The tiles of a column lie closer together than a bed's groove is wide, so each column lies in one bed: a groove
    // of its own round every tile would run under its neighbours' edges.
    const Outline column = rectangle(Width, Pitch * float(Pieces) - 0.06f, 0.1f);
    for (const float x : {-ColumnX, ColumnX}) table.decorate(props::tileBed(column), {x, 0});
    for (int i = 0; i < 2 * Pieces; ++i) {
        const Vec2 inPicture = gridCell(i % Pieces, 1, Pieces, {0, Pitch});
        // A hair off the table, so that a tile that comes to rest in another's place does not sink into it by the
        // rounding of its way there.
        const Spot slot{i < Pieces ? -ColumnX : ColumnX, inPicture.y, -0.01f};
        table.place(numbered("I5Tile", i),
                    props::tile(outline, cutOut(upright(Cobalt), inset(outline, 0.09f), inPicture)), slot);
    }
    table.decorate(plate(0.3f, 1.6f, 0.2f, Copper, 0).at(ColumnX, 4.15f).withMirror());
}

/// Bars up to just above the last step but one, and a numbered scale beside them.
Shape pillarCage(float stepHeight) {
    const float top = stepHeight * (Level190::PillarSteps - 1) + 0.9f;
    Shape cage = rowOf(rod({0, -2.5f, 0}, {0, top, 0}, 0.07f, Copper), 5, {-1.5f, 0, -2.2f}, {1.5f, 0, -2.2f});
    for (float y : {-2.2f, top})
        cage += tube({{-1.55f, y, 0}, {-1.55f, y, -2.2f}, {1.55f, y, -2.2f}, {1.55f, y, 0}}, 0.13f, Copper);
    for (int step = 0; step <= Level190::PillarSteps; ++step) {
        const Paint paint = step == Level190::PillarSteps ? shining(Energy) : Paint(Salt);
        cage += glyphs::numeral(step, paint).scaled(0.9f).at(-2.3f, stepHeight * float(step));
    }
    return cage + ring(1.2f, 1.35f, 0.05f, shining(Energy), 6).at(0, stepHeight * Level190::PillarSteps);
}

} // namespace

Shape keyPicture(int size, Paint paint, float depth) {
    constexpr float Shaft = 0.15f, Tooth = 0.21f;
    Outline blade{{-0.72f, -Shaft}, {-0.72f, Shaft}, {-0.5f, Shaft}, {-0.5f, 0.3f},
                  {-0.28f, 0.3f},   {-0.28f, Shaft}, {2, Shaft},     {2, -Shaft}};
    for (int tooth = 0; tooth <= size; ++tooth) {
        const float x = 1.7f - 0.7f * float(tooth), tip = tooth == 1 ? -0.52f : -0.68f;
        blade.insert(blade.end(), {{x + Tooth, -Shaft}, {x + Tooth, tip}, {x - Tooth, tip}, {x - Tooth, -Shaft}});
    }
    blade.insert(blade.end(), {{-0.28f, -Shaft}, {-0.28f, -0.3f}, {-0.5f, -0.3f}, {-0.5f, -Shaft}});
    return plate(blade, depth, paint, 0) + ring(0.34f, 0.66f, depth, paint).at(-1.34f, 0);
}

Shape keySign(int size, Paint paint) {
    return keyPicture(size, paint).scaled(KeyLengths[size] / PictureLength);
}

// The tiles that are chosen must fill the mould once. The front then rises, and the key is pushed out.
View& buildCaster(Place& place, const Spot& spot) {
    constexpr Spot Niche{0, 10.6f};
    Prop& machine = place.place("I1Machine", cabinet({10, 17.6f, 6}), spot);
    const Shape crucible = lathe(10, {{0, 0}, {1.2f, 0}, {1.2f, 1}, {3.2f, 3}, {3.4f, 5}, {2.9f, 5}, {0, 4}}, Copper);
    machine.decorate(crucible, {0, 18.3f, 3.8f});
    machine.emit(effects::steam(2.5f), {0, 23, 3.8f});
    machine.decorate(gear(2.6f, 0.6f).yawed(-90).at(5, 12, 3).withMirror() +
                     block({0.5f, 15, 0.8f}, Cobalt).at(4.3f, 7.8f, -0.3f).withMirror());
    machine.decorate(
        plate(rectangle(6, 3.6f, 0.5f), 0.04f, Hollow, 0) + rim(rectangle(6.4f, 4, 0.6f), 0.25f, 0.15f, Copper), Niche);
    // The panel over the niche, and the same risen to show it.
    constexpr float FrameRise = 5.2f;
    View& view = machine.closeUp("camI1", {10, 14.8f}, {0, 10.2f, -0.5f}, FrameRise);

    Prop& frame = machine.place("I1Frame", props::panel({7.6f, 9}), {0, 12.6f, -0.6f}).glides({0, FrameRise, 0});
    placeCasterTiles(frame);
    machine.place("SpecialKey0Pickup", touchable(key(Medium), 0.6f), Niche.moved(0, 0, 0.4f)).moves([](float value) {
        return Vec3{0, 0, -1.6f * smoothStep(0, 1, inverseLerp(0.7f, 1, value))};
    });
    placeNoteHatch(machine);
    return view;
}

View& buildKeyMachine(Place& place, const Spot& spot) {
    constexpr Spot Face{0, 10.5f, -1.6f};
    Prop& table = place.place("I2Table", cabinet({7, 4.4f, 4.4f}).at(0, 0, -2), spot);
    table.decorate(taperedBlock({6, 4, 2.6f}, 0.7f, Salt).at(0, 5) + disc(4.3f, 3, Salt, 24).at(0, 10.5f, 1.5f));
    table.decorate(gear(5.3f, 0.9f).at(0, 10.5f, 0.8f) + gear(1.9f, 0.9f, Cobalt).at(-4.6f, 15.3f, 0.8f));
    View& view = table.closeUp("camI2", {10, 11}, Face);

    Shape dialPlate = disc(3.9f, 0.1f, theme().panel, 24) + ring(3.05f, 3.2f, 0.16f, shining(Energy), 24, 12, 158);
    dialPlate += glyphs::triangle(shining(Energy)).scaled(0.6f).rolled(90).at(0, 3.12f, -0.14f).rolled(160);
    dialPlate += glyphs::padlock().scaled(0.75f).at(0, 3.2f, -0.1f) +
                 glyphs::symbol(14, shining(Energy)).scaled(0.75f).at(0, -3.2f, -0.1f);
    table.place("I2MachineRing", dialPlate, Face.moved(0, 0, 0.1f));

    Model wheel = props::dial(2.5f, towardsViewer, keySign(Medium, Faint));
    wheel.shape += plate(polygon(3, 0.3f), 0.55f, Salt, 0).at(0, 2.35f);
    table.place("I2Machine", wheel, Face)
        .swings(180, towardsViewer)
        .place("SpecialKey0Placed", key(Medium), {0, 0, -0.65f});
    return view;
}

// The works rise out of the bench as the shutter lifts. The handle's stops run from the small key down to the large.
View& buildScaler(Place& place, const Spot& spot) {
    constexpr Spot Raised{0, 13.2f, 1.7f};
    constexpr Vec2 Size{8.6f, 7.8f};
    constexpr float Rise = 8.8f;
    Prop& table = place.place("tableI3", cabinet({10.6f, 8.2f, 5}), spot);
    table.decorate(block({1, 10, 4}, Cobalt).at(5.2f, 8.9f, 2.2f).withMirror() +
                   block({10, 9.6f, 0.6f}, Salt).at(0, 8.9f, 3.6f) + block({12.4f, 1.2f, 5}, Salt).at(0, 18, 2.6f));
    const Shape lens = ring(2.5f, 3.2f, 0.8f, Copper, 24) + disc(2.5f, 0.3f, Color::hex(0xa9d6f2), 24) +
                       keySign(Large, Cobalt).at(0, 0, -0.3f);
    table.decorate(lens, {0, 22.2f, 3});
    table.decorate(gear(2, 0.3f).at(-1.5f, 4.6f) + gear(1.3f, 0.3f, Cobalt).at(1.7f, 4.6f));
    View& view = table.closeUp("camI3", {10, 10}, Raised.moved(0, 0, -1.2f));

    // The bench takes the touches that would reach the works inside it, and the rest of it those on itself.
    table.touch({10.6f, 8.9f, 1}, {0, 4.45f, 0}).touchShape();
    // The lock bears the sign of the workshop that opens it.
    const Shape lock = hood({9.4f, 9, 0.4f}) + glyphs::padlock(theme().panel).scaled(3).at(0, 1.2f) +
                       sumsSign(Salt).scaled(1.6f).at(0, -2.2f);
    table.place("I3Lock", lock, {0, 13.4f, 0.25f}).glides({0, -9.4f, 0});

    Prop& plane = table.place("PlaneI3", props::panel(Size), Raised.moved(0, -Rise)).glides({0, Rise, 0});
    placeTray(plane);
    const Vec2 travel{0, -props::fingerTravel(0.4f, 11.5f)};
    Prop& slider = plane.place("A3SliderFrame", props::groove(travel, Level190::KeySizes), {1.6f, -travel.y / 2});
    for (int size : {Small, Medium, Large})
        slider.decorate(keySign(size, Salt).scaled(0.52f), {1.6f, travel.y * float(size) / Large});
    slider.place("A3Handle", props::handle(travel));
    return view;
}

// Each key draws one bolt, and uncovers a light.
View& buildKeyPanel(Place& place, const Spot& spot) {
    constexpr float Heights[] = {4.2f, 0.75f, -3.45f}, BedX = -1.3f, BoltX = 2.1f;
    const props::Stand stand =
        props::stand(place, {"PuzzleStandI4", "PuzzleSlabI4", "panelI4", "camI4"}, spot, {7.6f, 12});
    for (int size : {Small, Medium, Large}) {
        const Spot bed{BedX, Heights[size]}, bolt{BoltX, Heights[size]};
        stand.panel.decorate(stroke({bed.position.xy(), {3.6f, Heights[size]}}, 0.3f, 0.02f, Copper) +
                             keyBed(size).at(bed) + disc(0.36f, 0.1f, shining(Energy), 12).at(bolt));
        stand.panel.place(SpecialKeys[size] + "1Target", collar(size), bed).swings(180, towardsViewer);
        stand.panel.place(SpecialKeys[size] + "1Placed", key(size), bed.moved(0, 0, -0.25f));
        stand.panel
            .place("I4FrameHighlight" + SizeLetters[size],
                   plate(1.05f, 1.2f, 0.25f, Salt) + glyphs::padlock(Cobalt).scaled(0.7f).at(0, 0, -0.25f), bolt)
            .glides({1.05f, 0, 0});
    }
    return stand.view;
}

// Under each slot the tiles must show the key, as the pattern between them does.
View& buildCloner(Place& place, const Spot& spot) {
    constexpr float SlotHeight = 14.1f, Way = 2.9f;
    Prop& stand = place.place("I5Stand", cabinet({11, 19, 6}), spot);
    const Shape vat = lathe(10, {{0, 0}, {2, 0}, {2, 3}, {1.4f, 4.4f}, {0.5f, 5}, {0.5f, 6.5f}, {0, 6.5f}}, Copper);
    stand.decorate(vat.at(2.8f, 19.7f, 3).withMirror() +
                   rod({-2.8f, 25.6f, 3}, {2.8f, 25.6f, 3}, 0.35f, shining(Energy)));
    const Shape sign = keySign(Medium, Salt);
    const Shape oneToTwo =
        sign.at(-2.6f, 0) + glyphs::arrow(Salt).rolled(90) + sign.at(2.6f, 0.55f) + sign.at(2.6f, -0.55f);
    stand.decorate(hood({10, 2.9f, 1.4f}) + oneToTwo, {0, SlotHeight + Way, -1.4f});
    View& view = stand.closeUp("camI5", {10.4f, 14.6f}, {0, 11.5f, -0.5f});
    placeClonerTiles(stand.place("tableI5", props::panel({8.6f, 7.4f}), {0, 8.5f, -0.3f}));

    Prop& frame = stand.place("I5ClonerFrame", plate(rectangle(9.2f, 2.4f, 0.3f), 0.4f, Cobalt), {0, SlotHeight});
    frame.glides({0, Way, 0});
    for (int i : {0, 1}) {
        Model slot = props::socket(rectangle(3.1f, 1.5f, 0.2f));
        slot.shape += keySign(Medium, Faint).at(0, 0, -0.04f);
        // The key's box encloses the slot's, which stays usable under a copy, and hands the touches on it to the copy
        // while there is one.
        frame.place(numbered("SpecialKey2Target", i), slot, {i == 0 ? -2.5f : 2.5f, 0, -0.4f})
            .forwardsTo(numbered("SpecialKey2Placed", i))
            .place(numbered("SpecialKey2Placed", i), key(Medium), {0, 0, -0.25f})
            .touch({4.8f, 3.2f, 1.6f});
    }
    return view;
}

// A key lifts the portal's by a step for each of its teeth, and five steps clear the cage.
View& buildPillars(Place& place, const Spot& spot) {
    constexpr float Step = 2, Lowest = 6.2f, HooksX = -2.7f, CageX = 3.1f, HooksRise = 3;
    Prop& stand = place.place("I6Stand", cabinet({13, 18.6f, 3}) + cabinet({11, 3, 3.4f}).at(0, 0, -3.4f), spot);
    stand.decorate(props::panel({11, 13.8f}), {0, 11.2f, -0.2f});
    stand.decorate(pillarCage(Step), {CageX, Lowest, -0.2f});
    for (int size : {Small, Medium, Large}) {
        const Shape worth = keySign(size, Salt).scaled(0.75f).at(-1, 0) + glyphs::sign('=').scaled(0.5f).at(0.85f, 0) +
                            glyphs::numeral(size + 1).scaled(0.8f).at(1.7f, 0);
        stand.decorate(worth, {HooksX, 16.9f - 1.35f * float(size), -0.2f});
    }
    View& view = stand.closeUp("camI6", {12, 15}, {0, 11, -2});

    const Outline board = rectangle(4.2f, 4.4f, 0.3f);
    Shape hooks = plate(board, 0.3f, Hollow, 0) + rim(board, 0.22f, 0.5f, Accent);
    hooks += rim(rectangle(1.5f, 3.6f, 0.3f), 0.06f, 0.04f, Faint).at(0.95f, 0, -0.3f).withMirror() +
             glyphs::sign('+').scaled(0.35f).at(0, 0, -0.3f);

    // Touched round its board, and on the post under it.
    Prop& left = stand.place("I6Pillar0", touchable(hooks, 0.3f), {HooksX, 7.2f, -1.2f}).slides({0, HooksRise, 0});
    left.decorate(prism(8, 0.7f, 6, Copper), {0, -7, 0.45f});
    left.touchShape();
    for (int size : {Small, Medium, Large})
        for (int hook : {0, 1})
            left.place(numbered(SpecialKeys[size], 3 + hook) + "Placed", key(size),
                       Spot(hook == 0 ? -0.95f : 0.95f, 0, -0.55f).rolled(90));

    const float rise = Step * Level190::PillarSteps;
    Prop& right = stand.place(
        "I6Pillar1", (prism(8, 0.6f, rise + 1, Salt).at(0, -rise - 1) + prism(8, 0.95f, 0.3f, Cobalt)).at(0, -1.5f),
        {CageX, Lowest, -1.3f});
    right.slides({0, rise, 0}).place("PortalKeyPickup", props::portalKey()).item(keyPose());
    return view;
}

} // namespace tolvane::scene190
