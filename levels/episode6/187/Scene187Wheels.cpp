/*
 * Builds the wall of six glyph wheels and, in front of it, the casket whose levers bear the
 * wheels' numbers. A wheel, its hub and its lever are matched by the same index from 0 to 5, shown
 * as one to six pips. wheelGlyph alone decides which glyph a wheel shows at a value, and the
 * lantern hints call it too, so wheel and hint cannot disagree.
 */
#include "levels/episode6/187/Scene187.h"

namespace tolvane::mistTemple {
namespace {

constexpr int Symbols[Level187::WheelGlyphs] = {3, 9, 16, 10, 20};
/// The place in `Symbols` of each wheel's home glyph.
constexpr int Homes[] = {1, 4, 0, 3, 2, 4};
constexpr float WheelRadius = 6.3f, GlyphRadius = 4.15f;

Shape wheelFace(int wheel) {
    constexpr float Sector = 360.0f / Level187::WheelGlyphs;
    Shape face = disc(WheelRadius, 1, theme().ink, 30) + ring(WheelRadius - 0.3f, WheelRadius + 0.2f, 1.3f, Slate, 30);
    // Glyphs are set out against the direction in which buildWheels rolls the wheel, so rolling by
    // `value` sectors brings glyph `value` up into the hub's window. With five glyphs a sector is
    // 72 degrees, and the spokes, half a sector off, fall between them.
    for (int value = 0; value < Level187::WheelGlyphs; ++value) {
        const Shape spoke = plate(0.2f, 4, 1.1f, Slate, 0).at(0, 4).rolled(Sector / 2);
        face += (wheelGlyph(wheel, value, theme().panel).scaled(2.7f).at(0, GlyphRadius, -1) + spoke)
                    .rolled(-Sector * float(value));
    }
    return face;
}

/// The wheel's number on its hub, and the window in which its glyph counts. Neither turns.
Shape hub(int wheel) {
    return disc(2, 1.7f, theme().trim) + glyphs::pips(wheel + 1).scaled(2.2f).at(0, 0, -1.7f) +
           rim(rectangle(4.3f, 4.3f, 0.6f), 0.42f, 0.3f, theme().trim).at(0, GlyphRadius, -1.4f);
}

/// The levers stand on the two leaves of a casket, which part over the key.
void buildCasket(View& view) {
    // A leaf is as wide as its three levers. The two are centred 2.25 either side of the middle
    // and meet there, but for the 0.04 trimmed from each.
    constexpr float Pitch = 1.5f, Leaf = 3 * Pitch;
    const Spot lid = Spot(0, 7.7f, -0.6f).tilted(30);
    const Shape body = block({10.4f, 1, 6}, Slate).at(0, 0, 1) +
                       block({8.4f, 6.4f, 3.4f}, theme().stone).at(0, 0, 1.4f) +
                       (plate(9.4f, 5.2f, 0.6f, theme().panel).at(0, 0, 1.5f) +
                        rim(rectangle(9.6f, 5.4f), 0.4f, 1.2f, theme().trim).at(0, 0, 1.4f))
                           .at(lid);
    // Far enough that the leaves, parted, keep their levers in the picture.
    Prop& casket = view.place("Big1", body, {0, 0, 17});
    // The key lies 0.65 behind the lid's plane, so the closed leaves cover it.
    casket.place("PortalKeyPickup", props::portalKey(), lid.moved(0, 0, 0.65f))
        .item(Level187::itemKinds[Level187::Items::PortalKey]);
    const Vec2 travel{0, -props::fingerTravel(0.6f, 11)};
    for (int side = 0; side < 2; ++side) {
        const float outwards = side == 0 ? -1 : 1;
        Prop& leaf = casket.place(numbered("BigTrap", side), plate(Leaf - 0.04f, 4.9f, 0.2f, Slate).at(0, 0, 0.2f),
                                  lid.moved(outwards * Leaf / 2, 0));
        // Each leaf moves 2 outwards, which opens a gap of about 4. The levers are placed on the
        // leaf and travel with it.
        leaf.glides({2 * outwards, 0, 0});
        for (int i = 0; i < 3; ++i) {
            // The left leaf has wheels 0 to 2 and the right one 3 to 5, matching the wall's two
            // rows of three.
            const int wheel = 3 * side + i;
            const Spot top{Pitch * float(i - 1), 0.75f};
            leaf.decorate(props::groove(travel, 3) + glyphs::pips(wheel + 1).scaled(0.75f).at(0, 1.05f), top);
            leaf.place(numbered("Big1Handle", wheel), props::handle(travel, {1.05f, 0.8f}), top);
        }
    }
}

} // namespace

Shape wheelGlyph(int wheel, int value, Paint paint) {
    // The remainder wraps the count round the list. Wheel 1 at value 2 gives (4 + 2) % 5 = 1,
    // which is symbol 9; value 0 gives the home glyph.
    return glyphs::symbol(Symbols[(Homes[wheel] + value) % Level187::WheelGlyphs], paint);
}

void buildWheels(View& view) {
    // Wheels are 13 across with their rims, so a pitch of 13.8 leaves 0.8 between them. The rows
    // are centred at 15.6 and 29.4, within the frame's height of 38.
    constexpr float Pitch = 13.8f, Middle = 22.5f, Height = 38;
    const Spot wall{0, 0, 50};
    Shape frame = block({44, Height, 2}, theme().panel.shaded(1.4f)).at(0, 0, 1.1f) + block({48, 6, 7}, theme().stone) +
                  block({50, 1, 9}, Slate);
    frame += block({2.2f, Height, 4}, theme().trim).at(22.4f, 0).withMirror() + roof(58, 14, 7).at(0, Height) +
             roof(34, 10, 6).at(0, Height + 6);
    view.decorate(frame, wall);
    view.decorate(buildings::paving(34, 42), {0, 0, 26});
    for (int wheel = 0; wheel < 6; ++wheel) {
        const Vec2 cell = gridCell(wheel, 3, 2, {Pitch, Pitch});
        // The motion's value is a share of a full turn: 0.4 rolls the wheel by 144 degrees, two
        // sectors of 72, and brings glyph 2 to the window.
        view.place(numbered("BigGlyph", wheel), wheelFace(wheel), wall.moved(cell.x, Middle + cell.y))
            .moves([](float value) { return Spot().rolled(360 * value); }, 200);
        // The hub is fixed to the view and not to the wheel, or its window would turn along with
        // the glyphs.
        view.decorate(hub(wheel), wall.moved(cell.x, Middle + cell.y));
    }
    buildCasket(view);
}

} // namespace tolvane::mistTemple
