/*
 * Builds level furniture, mostly as shapes and models for the caller to place, and the stand as a
 * set of linked props placed at once. Both ways to make a stand end in buildStand(), which puts
 * the slab on the body and the panel on the slab. The panel and the niche therefore ride up with
 * the slab, while the shutter, a child of the body, moves on its own. The measures of a stand
 * follow from the size of its panel, and fronts face negative z.
 */
#include "scenery/props/Fixtures.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace tolvane::props {
namespace {

using namespace solids;

// Height of a panel's centre above the ground. A tablet keeps to it; a stand goes higher when its
// panel is too tall to leave room for the niche below.
constexpr float PanelHeight = 11.6f;

Prop& placeOrAttach(Place& place, std::string_view name, Model model, const Spot& spot = {}) {
    // An unbound object still has to be drawn, so it is attached under a common name instead of
    // being placed under its own.
    return name.empty() ? place.attach("Part", std::move(model), spot) : place.place(name, std::move(model), spot);
}

/// A plinth, an apron deep enough to swallow slab and shutter, and two posts that guide them.
Shape standBody(float width, float apronHeight, float postHeight) {
    const Theme& colors = theme();
    const Shape post =
        (block({0.8f, postHeight, 1.9f}, colors.trim) + block({1.1f, 0.5f, 2.3f}, colors.stone).at(0, postHeight))
            .at(0, 0, 0.7f);
    Shape body =
        block({width + 3, 0.9f, 6}, colors.trim) + block({width + 1.4f, apronHeight - 0.5f, 4.2f}, colors.stone);
    body += block({width + 2, 0.5f, 4.6f}, colors.trim).at(0, apronHeight - 0.5f);
    // A post is 0.8 wide and centred 0.4 outside the slab, so its inner side is flush with the
    // slab's edge: at x = 4 for a slab 8 wide.
    return body + post.at(width / 2 + 0.4f, 0, 0).withMirror();
}

/// Three diamonds across the front of the apron of a stand whose close-up has its eye at `eye`. They sit low enough
/// that the close-up does not show them even on the tallest screen, which sees 45 degrees below its eye, for there the
/// buttons along the foot of the screen would half cover them. A close-up that sees the apron down to the plinth
/// leaves no such room, and that stand goes without.
Shape frieze(float apronHeight, Vec3 eye) {
    constexpr float ApronFront = -2.1f, Radius = 0.42f, Clearance = 0.3f, PlinthTop = 0.9f;
    // At 45 degrees the view drops by as much as it goes forward. An eye at y = 11.6, z = -10 is
    // 7.9 before the apron, so it sees down to 3.7 there, and the diamonds go no higher than 2.98.
    // The eye must be given in the stand's own frame.
    const float lowestSeen = eye.y - (ApronFront - eye.z);
    const float height = std::min(apronHeight - 1.9f, lowestSeen - Radius - Clearance);
    Shape shape;
    // The diamonds need their radius and a gap above the plinth, so below 1.62 the shape stays
    // empty.
    if (height < PlinthTop + Radius + Clearance) return shape;
    for (float x : {-1, 0, 1}) shape += plate(polygon(4, Radius), 0.1f, theme().trim).at(x * 1.5f, height, ApronFront);
    return shape;
}

Shape shutter(Vec2 size) {
    constexpr int Slats = 5;
    Shape shape;
    for (int slat = 0; slat < Slats; ++slat)
        shape += box({size.x, size.y / Slats, 0.4f}, theme().metal.shaded(slat % 2 ? 0.85f : 0.95f), 0.08f)
                     .at(Spot(gridCell(slat, 1, Slats, size / Slats)));
    return shape + ring(0.6f, 0.9f, 0.1f, theme().panel, 6).at(0, 0, -0.2f);
}

} // namespace

namespace {

/// The holes that openings leave in a panel: a round one is a square whose corners a ring fills again.
std::vector<Rect> holesFor(std::span<const Opening> openings, float margin = 0) {
    std::vector<Rect> holes;
    for (const Opening& opening : openings) {
        // The square for a round opening is 1.1 times its diameter, which keeps the straight edges
        // of the hole behind the ring that rounds it.
        const Vec2 size = (opening.round ? opening.size * 1.1f : opening.size) + Vec2{margin, margin};
        holes.push_back({opening.centre.x - size.x / 2, opening.centre.y - size.y / 2, size.x, size.y});
    }
    return holes;
}

Shape piercedFace(Vec2 panelSize, std::span<const Opening> openings) {
    Shape shape = piercedPanel(panelSize, holesFor(openings));
    for (const Opening& opening : openings)
        if (opening.round)
            shape += ring(opening.size.x / 2, opening.size.x * 0.55f * std::sqrt(2.0f) + 0.05f, 0.3f, theme().panel, 24)
                         .at(opening.centre.x, opening.centre.y, 0.3f);
    return shape;
}

// No openings means a solid slab. `depth` is measured from the panel's face, and the span must
// stay valid while the stand is built.
struct Hollows {
    std::span<const Opening> openings;
    float depth;
};

Stand buildStand(Place& place, const StandNames& names, const Spot& spot, Vec2 panelSize, float headroom,
                 std::optional<float> travel, const Hollows& hollows) {
    constexpr float NicheHeight = 3.4f, Rise = SlabRise, SlabFront = -0.5f;
    const Vec2 slabSize = panelSize + Vec2{1, 1};
    // The niche and its sill hang 4.2 below the slab, and this minimum keeps them on or above the
    // plinth, whose top is at 0.9. Panels up to 12 high stay at 11.6; one 14 high has a slab of 15
    // and its centre at 12.6.
    const float centre = std::max(PanelHeight, slabSize.y / 2 + Rise + 1);
    const float apronHeight = centre - slabSize.y / 2;

    Prop& body = placeOrAttach(place, names.stand, standBody(slabSize.x, apronHeight, centre + slabSize.y / 2), spot);
    // A slab that rises keeps its panel in the picture, clear of the item slots, as the niche comes out below it.
    View& view = body.closeUp(names.camera, panelSize + Vec2{1.3f, 1.3f + headroom},
                              {0, centre + headroom / 2, SlabFront}, travel.value_or(names.slab.empty() ? 0 : Rise));
    // The frieze depends on where the close-up has its eye, so it can only follow closeUp().
    body.decorate(frieze(apronHeight, body.local(view.eye()).position));

    const float nicheY = -slabSize.y / 2 - NicheHeight / 2 - 0.1f;
    // Leaves a niche 3.8 wide between the cheeks: a slab 8 wide gets cheeks of 2.1. The slab must
    // be wider than 3.8, so the panel wider than 2.8.
    const float cheekWidth = (slabSize.x - 3.8f) / 2;
    constexpr float SlabDepth = 1.6f, SlabMiddle = 0.6f;
    const Vec3 slabBox{slabSize.x, slabSize.y + 0.2f, SlabDepth};
    Shape slabShape;
    if (hollows.openings.empty()) {
        slabShape = box(slabBox, theme().stone).at(0, -0.1f, SlabMiddle);
    } else {
        // The slab's stone is hollowed behind the openings as deep as the hollows go, with a dark back to them.
        const float slabTop = SlabMiddle - SlabDepth / 2, hollowBack = SlabFront + hollows.depth;
        const float behind = SlabMiddle + SlabDepth / 2 - hollowBack;
        std::vector<Rect> holes = holesFor(hollows.openings);
        // The stone is placed 0.1 lower than the slab's origin, so its holes move up by as much to
        // stay in line with those of the panel.
        for (Rect& hole : holes) hole.y += 0.1f;
        slabShape =
            box({slabBox.x, slabBox.y, behind}, theme().stone).at(0, -0.1f, hollowBack + behind / 2) +
            piercedPlate({slabBox.x, slabBox.y}, holes, hollowBack - slabTop, theme().stone).at(0, -0.1f, hollowBack);
        for (const Rect& hole : holesFor(hollows.openings))
            slabShape += plate(hole.width, hole.height, 0.02f, theme().panel.shaded(0.5f), 0)
                             .at(hole.center().x, hole.center().y, hollowBack - 0.01f);
    }
    slabShape +=
        box({cheekWidth, NicheHeight, 1.8f}, theme().stone).at(1.9f + cheekWidth / 2, nicheY, 0.5f).withMirror();
    slabShape += box({4, NicheHeight, 0.4f}, theme().panel).at(0, nicheY, 1.15f);
    slabShape += box({slabSize.x, 0.8f, 1.8f}, theme().trim).at(0, nicheY - NicheHeight / 2 - 0.3f, 0.5f);
    Prop& slab = placeOrAttach(body, names.slab, std::move(slabShape), {0, centre, 0});
    Shape faceShape = hollows.openings.empty() ? panel(panelSize) : piercedFace(panelSize, hollows.openings);
    Prop& face = placeOrAttach(slab, names.panel, std::move(faceShape), {0, 0, SlabFront});
    face.orient(Vec3::up, towardsViewer);
    // Without a name there is nothing for a level to raise, so the slab gets no glide.
    if (!names.slab.empty()) slab.glides({0, Rise, 0});

    if (!names.door.empty())
        body.place(names.door, shutter(slabSize), {0, centre, -1.4f}).glides({0, -slabSize.y - 0.1f, 0});
    // The niche is given in the slab's frame, so what lies in it should be a child of the slab to
    // rise with it.
    return {body, slab, face, view, {0, nicheY, 0.1f}};
}

} // namespace

Stand stand(Place& place, const StandNames& names, const Spot& spot, Vec2 panelSize, float headroom,
            std::optional<float> travel) {
    return buildStand(place, names, spot, panelSize, headroom, travel, {});
}

Stand stand(Place& place, const StandNames& names, const Spot& spot, Vec2 panelSize, std::span<const Opening> openings,
            float hollowDepth) {
    return buildStand(place, names, spot, panelSize, 0, {}, {openings, hollowDepth});
}

Tablet tablet(Vec2 panelSize) {
    const float width = panelSize.x + 1.8f, top = PanelHeight + panelSize.y / 2 + 0.9f;
    const Outline stone{{-width / 2, 0},
                        {width / 2, 0},
                        {width / 2, top},
                        {width / 2 - 1.2f, top + 1.2f},
                        {1.2f - width / 2, top + 1.2f},
                        {-width / 2, top}};
    // The stone's front is at z = -1 and the panel's face at -1.1, so the panel is let into the
    // stone. The returned spot must match where the panel is placed here.
    return {block({width + 1.6f, 1, 4}, theme().trim) + plate(stone, 2, theme().stone, 0.25f).at(0, 0, 1) +
                box({width - 0.1f, top, 0.2f}, theme().stone).at(0, top / 2, 1) +
                panel(panelSize).at(0, PanelHeight, -1.1f),
            {0, PanelHeight, -1.1f}};
}

Shape door(float width, float height) {
    const Color color = theme().trim;
    Shape leaf = block({width, height, 1.2f}, color);
    const Shape edging =
        rim(rectangle(width - 1.2f, height - 1.2f, 0.8f), 0.35f, 0.15f, color.shaded(1.2f)).at(0, height / 2, -0.6f);
    return leaf + edging + edging.yawed(180);
}

Shape doorFrame(float width, float height) {
    // The posts' shafts are flush with the doorway, but their wider feet reach 0.3 into it on
    // either side.
    const Shape post = block({2, height, 4.4f}, theme().stone) + block({2.6f, 1.6f, 5}, theme().trim);
    return post.at(width / 2 + 1, 0).withMirror() + block({width + 5.4f, 2.2f, 5}, theme().stone).at(0, height) +
           plate(polygon(6, 0.8f), 0.25f, theme().trim).at(0, height + 1.1f, -2.5f);
}

Shape pedestal(float height, float radius) {
    return prism(8, radius * 1.15f, 0.7f, theme().trim) +
           cone(8, radius * 0.8f, radius * 0.62f, height - 0.6f, theme().stone) +
           prism(8, radius, 0.6f, theme().trim).at(0, height - 0.6f);
}

Model key(const Outline& outline, const Shape& sign) {
    constexpr float Depth = 0.25f;
    const Shape gem = plate(polygon(6, 0.42f), 0.2f, shining(Energy), 0.15f);
    const Shape front = plate(outline, Depth, Accent, 0.12f) + (sign.empty() ? gem : sign).at(0, 0, -Depth);
    // The mirrored copy gives the key a front on both sides, 0.5 thick in all between the faces of
    // its plates. A sign reads reversed from behind.
    return touchable(front + front.scaled({1, 1, -1}), 0.4f);
}

Model portalKey() {
    return key(polygon(6, 1.2f),
               ring(0.62f, 0.9f, 0.05f, theme().panel, 6) + plate(polygon(6, 0.55f), 0.25f, shining(Energy), 0.2f));
}

Model note() {
    constexpr Color Paper = Color::hex(0xfbf3dc), Writing = Color::hex(0x8d8470);
    Shape sheet = box({1.8f, 2.3f, 0.06f}, Paper, 0);
    // The last line is shorter and shifted by -0.25, so that its left end stays at x = -0.6 like
    // the others.
    for (int line = 0; line < 4; ++line)
        sheet += plate(line == 3 ? 0.7f : 1.2f, 0.08f, 0.01f, Writing, 0)
                     .at(line == 3 ? -0.25f : 0, 0.55f - 0.32f * line, -0.03f);
    sheet += rod({-0.98f, 1.15f, 0}, {0.98f, 1.15f, 0}, 0.16f, Paper.shaded(0.9f));
    sheet += disc(0.24f, 0.07f, Accent, 10).at(0.48f, -0.75f, -0.03f);
    Model model = touchable(std::move(sheet), 0.8f);
    // A note that is taken turns its own z to the viewer.
    model.axes = Quat::euler(0, 180, 0);
    return model;
}

Shape noteSign() {
    Shape sign = plate(0.8f, 1, 0.04f, theme().ink, 0);
    for (float y : {0.25f, 0.0f, -0.25f}) sign += plate(0.5f, 0.08f, 0.07f, theme().panel, 0).at(0, y);
    return sign;
}

Model laser(Color color, float radius) {
    constexpr float ModelledLength = 100;
    const Vec3 end{0, 0, ModelledLength};
    // A thin white core lies inside a wider, fainter glow of the beam's colour: radii 0.06 and
    // 0.192 by default.
    Model model(rod({}, end, radius * 0.5f, glow(Color::white), 8) +
                rod({}, end, radius * 1.6f, glow(color, 0.45f), 8));
    model.axes = Quat::fromTo(Vec3::right, Vec3::forward);
    model.unit = 1;
    return model;
}

Shape emitter(float size) {
    const Shape barrel = lathe(
        8, {{0, -1.6f}, {0.7f, -1.4f}, {0.9f, -0.6f}, {0.9f, 0}, {0.55f, 0.2f}, {0.45f, 1}, {0, 1}}, theme().metal);
    // The barrel is turned round the y axis, so the tilt comes last to lay it along z together
    // with its shining tip.
    return (barrel + prism(8, 0.32f, 0.25f, shining(Energy)).at(0, 1)).tilted(90).scaled(size);
}

Shape lift(float radius) {
    constexpr float RailHeight = 6;
    Shape shape = prism(12, radius, 1, theme().metal).at(0, -1) +
                  ring(radius * 0.5f, radius * 0.58f, 0.05f, theme().trim, 12).laidFlat();
    std::vector<Vec3> rail;
    // Nine posts, 30 degrees apart, with 0 at the back. The 120 degrees left out are the gap
    // towards the viewer.
    for (float angle = -120; angle <= 120; angle += 30) {
        const Vec2 foot = onCircle(radius - 0.5f, angle);
        // emplace_back() returns the new point, so the post's top and the handrail share it.
        shape += rod({foot.x, 0, foot.y}, rail.emplace_back(Vec3{foot.x, RailHeight, foot.y}), 0.14f, theme().trim);
    }
    return shape + tube(rail, 0.2f, theme().trim);
}

} // namespace tolvane::props
