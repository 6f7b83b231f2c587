/*
 * Assembles wall controls from plates, rims and discs that grow from their own z towards the
 * viewer, who is at negative z. Some come back as a bare Shape; a Model adds to its shape how far
 * the part slides, the axes it turns in or how a touch finds it. Nothing is kept between calls,
 * and theme colours are read as a part is built.
 */
#include "scenery/props/Controls.h"

#include "core/ControllerRig.h"

namespace tolvane::props {
namespace {

using namespace solids;

constexpr float ButtonDepth = 0.42f;
constexpr float GripDepth = 0.6f;

Color hollow() {
    return theme().panel.shaded(0.5f);
}

/// The outline with every corner moved outwards by about `margin`.
Outline widened(Outline outline, float margin) {
    // The shift is radial, so the outline has to lie round the origin. With a margin of 0.3 the
    // corner (3, 3) goes to about (3.21, 3.21), which moves each side out by 0.21.
    for (Vec2& corner : outline) corner += normalized(corner) * margin;
    return outline;
}

/// Ribs lie across the way that a grip is pulled.
Shape grip(Vec2 travel, Vec2 size, Color color) {
    // Equal components, and a travel of zero, count as an upright pull and get level ribs.
    const bool sideways = std::abs(travel.x) > std::abs(travel.y);
    const Shape rib = sideways ? plate(size.x * 0.1f, size.y * 0.6f, 0.06f, color.shaded(0.68f))
                               : plate(size.x * 0.6f, size.y * 0.1f, 0.06f, color.shaded(0.68f));
    const Vec2 step = sideways ? Vec2{size.x * 0.22f, 0} : Vec2{0, size.y * 0.22f};
    Shape shape = plate(rectangle(size.x, size.y, 0.12f), GripDepth, color, 0.1f);
    for (float i : {-1, 0, 1}) shape += rib.at(step.x * i, step.y * i, -GripDepth);
    return shape;
}

} // namespace

Shape panel(Vec2 size) {
    return panel(rectangle(size.x, size.y, 0.35f));
}

Shape panel(const Outline& outline) {
    // The plate starts at z = 0.3 and is 0.3 deep, which brings its face to z = 0. The rim starts
    // there too but is 0.45 deep, so it stands 0.15 proud of the face.
    return plate(outline, 0.3f, theme().panel, 0).at(0, 0, 0.3f) +
           rim(widened(outline, 0.3f), 0.24f, 0.45f, theme().metal).at(0, 0, 0.3f);
}

Shape piercedPanel(Vec2 size, std::span<const Rect> openings) {
    const Outline outline = rectangle(size.x, size.y, 0.35f);
    return piercedPlate(size, openings, 0.3f, theme().panel).at(0, 0, 0.3f) +
           rim(widened(outline, 0.3f), 0.24f, 0.45f, theme().metal).at(0, 0, 0.3f);
}

Model button(float radius, const Shape& sign, int sides) {
    Model model =
        touchable(plate(polygon(sides, radius), ButtonDepth, Accent, radius * 0.18f) + sign.at(0, 0, -ButtonDepth),
                  radius * 0.15f);
    // Fully pressed, the button has sunk by 0.252 of its 0.42, and the 0.168 left still clears the
    // 0.14 deep rim of buttonFrame().
    model.travel = {0, 0, ButtonDepth * 0.6f};
    return model;
}

Shape buttonFrame(float radius, int sides) {
    return plate(polygon(sides, radius * 1.1f), 0.04f, hollow(), 0) +
           rim(polygon(sides, radius * 1.25f), radius * 0.16f, 0.14f, theme().metal);
}

Model handle(Vec2 travel, Vec2 size) {
    Model model = touchable(grip(travel, size, Accent), 0.2f);
    model.travel = {travel.x, travel.y, 0};
    return model;
}

Model lockedHandle(Vec2 travel, Vec2 size) {
    Model model(grip(travel, size, theme().metal.shaded(0.7f)));
    model.travel = {travel.x, travel.y, 0};
    return model;
}

Shape groove(Vec2 travel, int stops) {
    Shape shape = stroke({{}, travel}, 0.3f, 0.03f, hollow());
    // The spacing divides by `stops - 1`, so `stops` must be at least 2. Three stops put notches
    // at 0, 0.5 and 1 of the travel.
    for (int stop = 0; stop < stops; ++stop)
        shape += disc(0.28f, 0.04f, hollow(), 12).at(Spot(travel * (float(stop) / float(stops - 1))));
    return shape;
}

Shape swingGroove(float radius, float from, float to) {
    Shape shape = ring(radius - 0.3f, radius + 0.3f, 0.03f, hollow(), 32, from, to);
    for (float end : {from, to}) shape += disc(0.5f, 0.04f, hollow(), 12).at(Spot(polar(radius, end)));
    return shape;
}

float fingerTravel(float factor, float distance) {
    // A larger factor raises the value faster, so each unit of value must cover less ground: a
    // factor of 2 halves the travel. The sign is dropped, and the factor must not be zero.
    return worldUnitsPerPointerUnit(distance) / std::abs(factor);
}

Model dial(float radius, Vec3 axis, const Shape& face, int sides) {
    constexpr float Depth = 0.45f;
    Shape shape = plate(polygon(sides, radius), Depth, Accent, radius * 0.08f);
    shape += plate(polygon(sides, radius * 0.72f), 0.04f, theme().panel, 0).at(0, 0, -Depth);
    // Each knurl is set at the top and then rolled round the centre. Twelve steps of 30 degrees
    // close the circle, at 0.8 of the radius, on the band that the inlay of 0.72 leaves bare.
    for (int knurl = 0; knurl < 12; ++knurl)
        shape +=
            disc(radius * 0.045f, 0.03f, Accent.shaded(0.6f), 6).at(0, radius * 0.8f, -Depth).rolled(30.0f * knurl);
    const Shape pointer = plate(polygon(3, radius * 0.3f), 0.05f, theme().ink, 0).at(0, radius * 0.35f);
    shape += (face.empty() ? pointer : face).at(0, 0, -Depth - 0.04f);

    Model model(std::move(shape));
    model.touchedByShape = true;
    model.axes = Quat::fromTo(axis, towardsViewer);
    return model;
}

Shape leverArm(float length) {
    // The hub is 0.9 thick and starts at z = 0.45, which centres it on the rod.
    return rod({}, {0, length, 0}, 0.22f, theme().metal) + disc(0.8f, 0.9f, theme().metal, 12).at(0, 0, 0.45f);
}

Shape leverGrip() {
    return ball(0.85f, Accent);
}

Color tileInk() {
    return theme().panel;
}

Model tile(const Outline& outline, const Shape& face) {
    // The accent rim is 0.02 deeper than the tile, so its edge does not share a plane with the
    // tile's face.
    Model model(plate(outline, TileDepth, theme().ink, 0.05f) + rim(outline, 0.09f, TileDepth + 0.02f, Accent) +
                face.at(0, 0, -TileDepth));
    model.touchedByShape = true;
    return model;
}

Model tile(float size, const Shape& face) {
    return tile(rectangle(size, size, size * 0.08f), face);
}

Shape fixedTile(const Outline& outline, const Shape& face) {
    return plate(outline, TileDepth, theme().metal.shaded(0.8f), 0.05f) + face.at(0, 0, -TileDepth);
}

Shape tileBed(const Outline& outline) {
    // A groove round the tile's edge, and none under it: a tile that leaves its bed to cross the board and sinks into
    // another passes through no other bed on its way.
    return rim(inset(outline, -0.07f), 0.06f, 0.02f, hollow());
}

Shape light(float radius, Color color) {
    return ring(radius, radius * 1.25f, 0.12f, theme().panel.shaded(0.7f), 12) +
           plate(polygon(12, radius), 0.18f, color.shaded(0.45f), radius * 0.3f);
}

Model socket(const Outline& outline) {
    return touchable(plate(outline, 0.04f, hollow(), 0) + rim(widened(outline, 0.3f), 0.24f, 0.25f, Accent), 0.5f);
}

Model closeSocket(const Outline& outline) {
    Model model = socket(outline);
    // Clears the touch box that comes with socket(), so that the drawn shape decides what is
    // touched.
    model.touchBox.reset();
    model.touchedByShape = true;
    return model;
}

Model recessedSocket(const Outline& outline, float depth) {
    // The well's walls fill the band under the accent edge, so that nothing of what stands round it shows inside.
    const Shape well = rim(widened(outline, 0.3f), 0.3f, depth, hollow()).at(0, 0, depth) +
                       plate(outline, 0.04f, hollow(), 0).at(0, 0, depth);
    return touchable(well + rim(widened(outline, 0.3f), 0.24f, 0.25f, Accent), 0.5f);
}

} // namespace tolvane::props
