#include "engine/math/Functions.h"
#include "levels/episode6/189/Scene189.h"

#include <algorithm>

// The key of four pieces, the machine that joins and engraves them, and the portal that reads the result.
namespace tolvane::scene189 {
namespace {

using namespace solids;

constexpr float KeyRadius = 2, KeyFace = 0.16f, SymbolSize = 1.1f;
constexpr int Symbols[Level189::KeySymbols] = {9, 3, 5, 10, 11, 20, 17, 27};
/// Where the tray and the button's hatch lie on the key maker's panel.
constexpr Vec2 TrayAt{-2.6f, -2.75f}, HatchAt{2.5f, -2.75f};
constexpr float TraySize = 4.7f, HatchRadius = 1.55f;

/// The signs of a tile's quarter of the key.
Vec2 quarter(int tile) {
    return gridCell(tile, 2, 2, {2, 2});
}

Vec2 tileCentre(int tile) {
    return {quarter(tile).x * KeyRadius * 0.43f, quarter(tile).y * KeyRadius * 0.37f};
}

/// Round the tile's own centre, `gap` short of its neighbours.
Outline tileOutline(int tile, float gap) {
    const Vec2 top = polar(KeyRadius, 0), corner = polar(KeyRadius, 60);
    Outline outline{{}, top, corner, {corner.x, 0}};
    for (Vec2& point : outline) point = Vec2{point.x * quarter(tile).x, point.y * quarter(tile).y} - tileCentre(tile);
    return inset(outline, gap);
}

Shape symbol(int index, Paint paint) {
    return glyphs::symbol(Symbols[index], paint).scaled(SymbolSize);
}

Shape keyPiece(int tile) {
    const Shape front = plate(tileOutline(tile, 0.02f), KeyFace, Accent, 0.08f);
    return front + front.scaled({1, 1, -1});
}

Shape wholeKey() {
    Shape key = plate(polygon(4, 0.3f), KeyFace + 0.12f, shining(Energy), 0.1f);
    for (int tile = 0; tile < Level189::KeyTiles; ++tile) key += keyPiece(tile).at(Spot(tileCentre(tile)));
    return key;
}

/// Every symbol on every tile; the level shows one of each tile's.
void placeSymbols(Place& key, std::string_view prefix, Paint paint, const Spot& face, float scale = 1) {
    for (int tile = 0; tile < Level189::KeyTiles; ++tile) {
        const Vec2 centre = tileCentre(tile) * scale;
        for (int index = 0; index < Level189::KeySymbols; ++index)
            key.place(numbered(prefix, tile * Level189::KeySymbols + index, 2), symbol(index, paint),
                      face.moved(centre.x, centre.y))
                .castsNoShadow();
    }
}

void buildEngraver(Prop& face) {
    constexpr float TileScale = 1.2f, SymbolRing = 2.05f;
    const Spot tiles{-2.75f, 2.7f}, wheel{2.5f, 2.7f};
    for (int tile = 0; tile < Level189::KeyTiles; ++tile) {
        Outline outline = tileOutline(tile, 0.08f);
        for (Vec2& point : outline) point = point * TileScale;
        const Vec2 centre = tileCentre(tile) * TileScale;
        makeSelectable(face.place(numbered("PkeyTile", tile), darkTile(outline), tiles.moved(centre.x, centre.y)),
                       outline);
    }
    placeSymbols(face, "PkeySymbol", shining(theme().ink), tiles.moved(0, 0, -props::TileDepth - TileLift), TileScale);

    face.place("PortalHexWheel", props::dial(1.4f, Vec3::left), wheel);
    // The wheel's value rises counter-clockwise as it faces the player, so the symbols follow it that way round and
    // its pointer stands on the symbol that the selected tile takes.
    for (int index = 0; index < Level189::KeySymbols; ++index) {
        const Vec2 stop = onCircle(SymbolRing, -360.0f * float(index) / Level189::KeySymbols);
        face.decorate(symbol(index, theme().ink).scaled(0.72f), wheel.moved(stop.x, stop.y));
    }
}

/// It withdraws into the machine, and a shutter then rises over its hollow.
void buildTray(Prop& face) {
    constexpr float Size = TraySize, Depth = 0.2f;
    const Spot hollow{TrayAt.x, TrayAt.y};
    Shape bed =
        plate(Size, Size, Depth, theme().metal.shaded(0.7f)) + rim(rectangle(Size, Size), 0.12f, Depth + 0.08f, Accent);
    for (int tile = 0; tile < Level189::KeyTiles; ++tile)
        bed += plate(tileOutline(tile, 0.04f), Depth + 0.02f, theme().panel, 0).at(Spot(tileCentre(tile)));
    Prop& tray = face.place("PortalTray", touchable(bed), hollow.moved(0, 0, -0.3f));
    tray.moves([](float value) { return Vec3{0, 0, 1.3f * smoothStep(0, 1, 2 * value)}; });

    const Spot onTray{0, 0, -Depth - KeyFace};
    for (int tile = 0; tile < Level189::KeyTiles; ++tile)
        tray.place(numbered("PortalKeyPartPlaced", tile), keyPiece(tile),
                   onTray.moved(tileCentre(tile).x, tileCentre(tile).y));
    Prop& key = tray.place("PortalKeyPickup", touchable(wholeKey()), onTray)
                    .item(Level189::itemKinds[Level189::Items::PortalKey]);
    placeSymbols(key, "PkeyActualSymbol", theme().panel, {0, 0, -KeyFace});

    // The shutter rises before the panel's rim, which stands 0.15 proud of the face, and not through it.
    constexpr float Drop = 5.75f, ShutterDepth = 0.2f, Clear = 0.15f + 0.07f;
    face.place("PortalMakerDoor",
               box({Size + 0.3f, Size + 0.3f, ShutterDepth}, theme().trim) +
                   rim(polygon(6, 1.6f), 0.2f, 0.16f, shining(Energy)),
               hollow.moved(0, -Drop, -Clear - ShutterDepth / 2))
        .moves([](float value) {
            return Vec3{0, Drop * smoothStep(0, 1, 2 * value - 1), 0};
        });
}

void buildEjectButton(Prop& face) {
    const Spot hatch{HatchAt.x, HatchAt.y};
    face.decorate(ring(HatchRadius, 1.7f, 0.08f, theme().metal) +
                      stroke({{-1.7f, 0}, {-2.6f, 0}}, 0.14f, 0.04f, theme().metal),
                  hatch);
    Prop& door = face.place("PortalMakerButtonDoor", disc(1.5f, 0.1f, theme().trim), hatch.moved(0, 0, 0.7f))
                     .glides({0, 0, -0.75f});
    door.place("PortalMakerBFrame", props::buttonFrame(1), {0, 0, -0.1f})
        .place("PortalMakerButton", props::button(1, glyphs::check(theme().panel).scaled(1.2f)));
}

} // namespace

Shape keyDiagram(const Level189::KeyPattern& pattern, std::initializer_list<int> tiles) {
    Shape diagram;
    for (int tile = 0; tile < Level189::KeyTiles; ++tile) {
        const Outline outline = tileOutline(tile, 0.05f);
        const Shape told = plate(outline, 0.04f, shining(theme().ink), 0) +
                           symbol(Level189::symbolOn(pattern, tile), theme().panel).at(0, 0, -0.04f);
        diagram += (std::ranges::count(tiles, tile) ? told : rim(outline, 0.08f, 0.04f, theme().ink))
                       .at(Spot(tileCentre(tile)));
    }
    return diagram;
}

Shape noteTablet(std::initializer_list<int> tiles) {
    const props::Tablet tablet = props::tablet({6.6f, 9.4f});
    const Shape clue =
        keyDiagram(Level189::note3Correct, tiles).scaled(1.65f).at(0, -1) + props::noteSign().scaled(1.7f).at(0, 3.5f);
    return tablet.shape + clue.at(tablet.face);
}

void placeKeyPiece(Place& place, int tile, Level189::Items item, const Spot& spot) {
    // As large as a fingertip, it is touched on itself, and not over the sill of the niche that it stands in.
    place.place(numbered("PortalKeyPartPickup", tile), keyPiece(tile), spot)
        .item(Level189::itemKinds[int(item)])
        .touchShape();
}

void buildKeyMaker(View& cross, const Spot& spot) {
    // The tray and the button's hatch withdraw into the machine through openings in its panel.
    const props::Opening openings[] = {{TrayAt, Vec2{TraySize, TraySize} + Vec2{0.2f, 0.2f}},
                                       {HatchAt, Vec2{2, 2} * HatchRadius, true}};
    const props::Stand maker =
        props::stand(cross, {"PortalTable", "PortalMaker", "", "camMachine"}, spot, {10.6f, 11}, openings, 1.1f);
    const Shape flue = prism(8, 1, 23, theme().trim) + prism(8, 1.4f, 1, theme().metal).at(0, 22.5f);
    maker.body.decorate(block({11.4f, 17.6f, 6}, theme().stone).at(0, 0, 4.5f) +
                        buildings::dome(4.6f).at(0, 17.6f, 3.6f) + flue.at(5.6f, 0, 7.5f));
    maker.body.emit(effects::steam(2), {5.6f, 23.5f, 7.5f});
    buildEngraver(maker.panel);
    buildTray(maker.panel);
    buildEjectButton(maker.panel);
    cross.zoom("zoomMachine");
}

// The socket is larger than usual, so that the key's symbols can be read.
void buildPortal(View& cross, const Spot& spot) {
    Scene& scene = cross.scene();
    Prop& gate = cross.place("Portal", props::portalGate(), spot);
    View& view = scene.view("camPortal", gate.world({0, 0, -28}).position, gate.world({0, 11, 0}).position);
    // Touched across its opening, and wherever else the gate and the key's stand are seen.
    gate.from(view).touch({14, 14, 1}, props::PortalCentre).touchShape();
    scene.via("camThroughPortal", gate.world(props::PortalCentre + Vec3{0, 0, -0.9f}));
    gate.place("PortalEnergy", props::portalEnergy(), props::PortalCentre).unit(38).castsNoShadow();
    cross.zoomArea("zoomPortal", gate.world(props::PortalCentre), {20, 24, 3});

    const Spot socket = Spot(0, 5.2f, -12.2f).tilted(32);
    gate.decorate(block({6, 0.7f, 4}, theme().trim) + taperedBlock({4, 4.4f, 2.6f}, 0.8f, theme().stone),
                  {0, 0, -10.6f});
    gate.decorate(plate(polygon(6, 3), 1.2f, theme().stone, 0.2f), socket.moved(0, 0, 1.2f));
    // Touched where it is drawn, and not over the stand round it.
    gate.place("PortalKeyTarget", props::closeSocket(polygon(6, KeyRadius + 0.1f)), socket);
    // A tap on the key in the socket is one on the socket, which gives the key back.
    placeSymbols(gate.place("PortalKeyPlaced", wholeKey(), socket.moved(0, 0, -KeyFace))
                     .touchShape()
                     .forwardsTo("PortalKeyTarget"),
                 "PkeyPSymbol", theme().panel, {0, 0, -KeyFace});
    gate.decorate(nature::seedling(), {5.6f, 0, -9});

    // Half of the note's pattern stands here, and spins round when the whole is tried: it rises first, so that its
    // base turns above the gate's sill and not through it, and settles again once round. The other half is on the ice.
    gate.place("Note3Hint0", noteTablet({0, 1}).scaled(0.55f), Spot(-6.7f, 0, -7.6f).yawed(-15)).moves([](float value) {
        constexpr float Lift = 1.6f, Rising = 0.2f;
        const float way = smoothStep(0, 1, 2 * value);
        const float lifted = std::min({1.0f, way / Rising, (1 - way) / Rising});
        const float turn = std::clamp((way - Rising) / (1 - 2 * Rising), 0.0f, 1.0f);
        return Spot(0, Lift * smoothStep(0, 1, lifted), 0).yawed(360 * smoothStep(0, 1, turn));
    });
    // The note rises from the base in the first half of its way, and bobs in the second.
    gate.place("note3", props::note(), {3.4f, 0.4f, -3}).moves([](float value) {
        return Vec3{0, 11, -6} * smoothStep(0, 1, 2 * value) + Vec3{0, 0.25f * maths::sin(4 * Pi * value), 0};
    });
}

} // namespace tolvane::scene189
