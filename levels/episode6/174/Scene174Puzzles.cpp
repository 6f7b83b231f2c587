#include "levels/episode6/174/Level174.h"
#include "levels/episode6/174/Scene174.h"

namespace tolvane::meadow {
namespace {

using namespace solids;

/// In a space of this unit, two tiles rise just far enough to pass over each other.
constexpr float TileUnit = 35;
constexpr Spot DoorFace{0, 12, -0.95f};
constexpr int SunSymbol = 13, BoltSymbol = 10;

Outline templeKeyOutline() {
    return polygon(8, 1.15f);
}

Model templeKey() {
    return props::key(templeKeyOutline(), glyphs::symbol(SunSymbol, theme().panel).scaled(1.5f));
}

Model rotator() {
    return props::dial(2.1f, Vec3::down);
}

/// A flat light that comes up through the panel's face. It hangs under its element, whose highlight would dim it.
void placeLight(Prop& panel, std::string_view name, const Shape& light) {
    panel.place(name, {}, {0, 0, 0.1f}).slides({0, 0, -0.13f}).attach("Light", light).castsNoShadow();
}

// The table

constexpr float TableTravel = 2.6f, CaseHeight = 3.5f;
/// How far the face of a track stands out of the table.
constexpr float TrackFace = 0.07f;
constexpr Vec2 BridgeGrip{-3.1f, -1.7f}, BoltGrip{1.5f, 0}, TrayGrip{3.3f, -1.7f};
constexpr Vec3 CaseFoot{0, 3.3f, 1.6f};

/// Its frame is the middle of the panel's face, `height` above the ground.
Shape tableBody(float height) {
    const Theme& colors = theme();
    const Shape leg = taperedBlock({1, height - 3.6f, 1}, 1.5f, colors.wood).at(4.6f, -height, 0);
    Shape body = (leg.at(0, 0, -0.6f) + leg.at(0, 0, 3.4f)).withMirror();
    body += block({12, 0.7f, 6.6f}, colors.wood).at(0, -3.9f, 1.4f);
    body += block({10, 6.5f, 3.2f}, colors.stone).at(0, -3.2f, 1.75f) + props::panel({9, 5.4f});
    Shape frame = block({0.6f, CaseHeight, 2.8f}, colors.trim).at(2.3f, 0).withMirror();
    frame += plate({{2.6f, 0}, {4.8f, 0}, {2.6f, 2.6f}}, 1.6f, colors.stone).at(0, 0, 0.8f).withMirror();
    frame += box({4, CaseHeight, 0.05f}, glass(colors.crystal, 0.3f), 0).at(0, CaseHeight / 2, -1.3f);
    return body + frame.at(CaseFoot);
}

/// Two rails for the bolt's grip, between two places of the panel.
Shape track(float from, float to) {
    const Shape rail = plate(to - from, 0.16f, 0.2f, theme().ink).at((from + to) / 2, 0);
    return rail.at(0, 0.62f) + rail.at(0, -0.62f) +
           plate(to - from, 1.2f, TrackFace, theme().trim).at((from + to) / 2, 0);
}

// The boards of sums

/// Where a board's places and the sums of its areas lie in a square grid.
struct SumLayout {
    std::string_view tilePrefix;
    int columns;
    float pitch;
    std::vector<int> cellOfPlace, cellOfSum;
};

/// Each area is a field of its own colour within an outline, and holds its sum.
void laySumBoard(Prop& panel, const Level174::SumBoard& board, const SumLayout& layout) {
    constexpr Color AreaColors[] = {Color::hex(0x3f8486), Color::hex(0x8a5a78), Color::hex(0x4c6598),
                                    Color::hex(0x5d8050)};
    const auto centre = [&](int cell) {
        return gridCell(cell, layout.columns, layout.columns, {layout.pitch, layout.pitch});
    };
    const int cells = layout.columns * layout.columns;
    const float tileSize = layout.pitch * 0.7f;
    std::vector<int> areaOfCell(cells, -1);
    for (int place = 0; place < int(board.values.size()); ++place) {
        const int cell = layout.cellOfPlace[place];
        areaOfCell[cell] = board.areaOfPlace[place];
        const Shape pips = glyphs::pips(board.values[place], props::tileInk()).scaled(tileSize * 0.8f);
        panel.decorate(props::tileBed(rectangle(tileSize, tileSize, 0.1f)).at(0, 0, -0.03f), centre(cell));
        panel.place(numbered(layout.tilePrefix, place), props::tile(tileSize, pips), centre(cell));
    }
    for (int area = 0; area < int(board.sums.size()); ++area) {
        areaOfCell[layout.cellOfSum[area]] = area;
        const Shape sum =
            glyphs::sign('=').scaled(0.42f).at(-0.36f, 0) + glyphs::numeral(board.sums[area]).at(0.25f, 0);
        panel.decorate(sum.scaled(layout.pitch * 0.5f).at(0, 0, -0.03f), centre(layout.cellOfSum[area]));
    }

    const float inner = layout.pitch * 0.88f;
    for (int cell = 0; cell < cells; ++cell) {
        if (areaOfCell[cell] < 0) continue;
        const Color color = AreaColors[areaOfCell[cell]];
        const auto joins = [&](int other) { return other < cells && areaOfCell[other] == areaOfCell[cell]; };
        const bool right = (cell + 1) % layout.columns != 0 && joins(cell + 1), below = joins(cell + layout.columns);
        const float gap = layout.pitch - inner, half = layout.pitch / 2;
        Shape field = plate(inner, inner, 0.02f, color, 0);
        if (right) field += plate(gap, inner, 0.02f, color, 0).at(half, 0);
        if (below) field += plate(inner, gap, 0.02f, color, 0).at(0, -half);
        if (right && below && joins(cell + layout.columns + 1))
            field += plate(gap, gap, 0.02f, color, 0).at(half, -half);
        panel.decorate(field, centre(cell));
    }
    panel.decorate(clues::outlines(layout.columns, layout.columns, areaOfCell).scaled({layout.pitch, layout.pitch, 1}));
}

// The ship's door

/// One unbroken line that winds outwards as often as the dial must turn, and the same way.
Shape windings(int turns) {
    constexpr int StepsPerTurn = 24;
    constexpr float Outer = 0.92f, Gap = 0.25f;
    const int steps = std::abs(turns) * StepsPerTurn;
    const float way = sign(float(turns));
    std::vector<Vec2> line;
    for (int step = 0; step <= steps; ++step)
        line.push_back(
            onCircle(Outer - Gap * float(steps - step) / StepsPerTurn, way * 360 * float(step) / StepsPerTurn));
    return stroke(line, 0.09f, 0.04f, theme().ink) + disc(0.1f, 0.05f, theme().ink, 8).at(Spot(line.front())) +
           plate(polygon(3, 0.24f), 0.06f, theme().ink, 0).rolled(90 * way).at(0.05f * way, Outer);
}

// The panels of paths

constexpr int PathColumns = 3;
constexpr float PathPitch = 2.05f, ChartHeight = 3.1f;

/// A path's figure without the buttons round it: where it fits is for the player to find.
Shape constellation(std::span<const int> buttons) {
    clues::Points stars;
    for (int button : buttons) stars.push_back({float(button % PathColumns), -float(button / PathColumns)});
    Shape figure = clues::path(stars, shining(Energy.shaded(0.8f)));
    for (std::size_t i = 1; i + 1 < stars.size(); ++i)
        figure += disc(0.17f, 0.07f, shining(theme().ink), 10).at(Spot(stars[i]));
    const Vec3 middle = figure.bounds().center();
    return figure.at(-middle.x, -middle.y, -0.03f);
}

struct PathLayout {
    std::string name;
    int rows, buttonDigits;
    std::span<const Level174::Link> links;
};

props::Stand pathStand(Place& place, const Spot& spot, const PathLayout& layout, const Shape& chart) {
    const std::string& name = layout.name;
    const Vec2 size{8, PathPitch * float(layout.rows) + ChartHeight + 0.7f};
    const props::Stand stand = props::stand(
        place, {"PuzzleStand" + name, "PuzzleSlab" + name, "panel" + name, "cam" + name, "PuzzleDoor" + name}, spot,
        size);
    Prop& panel = stand.panel;
    panel.decorate(plate(rectangle(7.4f, ChartHeight - 0.3f, 0.3f), 0.03f, theme().panel.shaded(0.55f), 0) + chart,
                   {0, (size.y - ChartHeight) / 2 - 0.1f});

    const auto centre = [&](int button) {
        return gridCell(button, PathColumns, layout.rows, {PathPitch, PathPitch}) + Vec2{-0.75f, -ChartHeight / 2};
    };
    for (int button = 0; button < PathColumns * layout.rows; ++button) {
        panel.decorate(props::buttonFrame(0.55f), centre(button));
        panel.place(numbered(name + "Button", button, layout.buttonDigits), props::button(0.55f), centre(button));
    }
    for (int laser = 0; laser < int(layout.links.size()); ++laser) {
        const std::vector<Vec2> ends{centre(layout.links[laser][0]), centre(layout.links[laser][1])};
        panel.decorate(stroke(ends, 0.08f, 0.02f, theme().panel.shaded(1.6f)));
        placeLight(panel, numbered(name + "Laser", laser, 2), stroke(ends, 0.26f, 0.08f, shining(Energy)));
    }
    const Vec2 corner{3.15f, 0.95f - size.y / 2};
    panel.place(name + "ResetFrame", props::buttonFrame(0.5f, 6), corner);
    panel.place(name + "ResetButton", props::button(0.5f, glyphs::cross(theme().panel).scaled(0.5f), 6), corner);
    return stand;
}

/// The first stand of each pair is open from the start: its shutter has already sunk into the apron.
void leaveOpen(Prop& shutter, float height) {
    shutter.moves([&](float) { return Vec3{0, -height, 0}; });
}

} // namespace

// The lower grip brings a missing piece of track, on which the upper grip draws its bolt from over the tray's grip.
View& buildTable(Place& place, const Spot& spot) {
    constexpr float Height = 7.6f;
    const Theme& colors = theme();
    Prop& table = place.place("tableI1", tableBody(Height), spot.moved(0, Height));
    View& view = table.closeUp("camI1", {10.4f, 14.4f}, {0, 3.7f});
    const Vec3 caseMiddle = CaseFoot + Vec3{0, CaseHeight / 2, 0};

    table.decorate(props::groove({TableTravel, 0}).at(Spot(BridgeGrip)) +
                   props::groove({0, CaseHeight}).at(Spot(TrayGrip)));
    table.decorate(track(0.75f, 2.2f) + rim(rectangle(2.5f, 1.4f), 0.05f, 0.02f, colors.metal).at(-0.5f, 0));
    table.decorate(glyphs::chevron().scaled(0.5f).at(TrayGrip.x, 2.3f));
    // This lies under the first grip, and shows once that has moved: come back here.
    table.decorate(props::noteSign().scaled(0.85f).at(BridgeGrip.x, BridgeGrip.y, -0.05f));
    // Each grip is touched on what it is drawn with, the piece of track or the bolt that it carries too: a box round
    // the grip would stand over the other's bolt or track.
    Prop& bridge = table.place("I1Handle0", props::handle({TableTravel, 0}, {1.1f, 1.1f}), BridgeGrip);
    bridge.decorate(track(-1.22f, 1.22f).at(0, -BridgeGrip.y) + plate(0.4f, 0.6f, 0.15f, colors.trim).at(0, 0.8f));
    bridge.untouchable().touchShape();
    // The bolt rides just clear of the face of the track that the lower grip brings.
    Prop& bolt =
        table.place("I1Handle1", props::handle({-TableTravel, 0}), Spot(BoltGrip).moved(0, 0, -TrackFace - 0.01f));
    bolt.decorate(plate(2.2f, 0.5f, 0.45f, colors.metal.shaded(1.3f)).at(1.6f, 0));
    bolt.untouchable().touchShape();

    Shape tray = block({3.8f, 0.3f, 2.2f}, colors.metal) + block({3.8f, CaseHeight, 0.3f}, colors.panel).at(0, 0, 1);
    tray += block({5.6f, 0.4f, 3.2f}, colors.trim).at(0, CaseHeight);
    tray += prism(8, 0.45f, CaseHeight + 0.5f, colors.metal).at(0, -CaseHeight - 0.5f);
    // Behind the key: undo it all for a note.
    tray += (glyphs::turnArrow(false).scaled(2.1f) + props::noteSign().scaled(0.7f)).at(0, CaseHeight / 2, 0.85f);
    Prop& door = table.place("I1DoorUnlock").glides({0, 0.3f, 0}).place("I1Door0", tray.at(CaseFoot));
    const Vec3 grip{TrayGrip.x, TrayGrip.y - 0.3f, 0};
    door.decorate(props::handle({0, 1}).shape, grip);
    // The tray is drawn up by its grip or by any of it that is seen; what it carries is out of reach until it is up.
    door.touchShape().slides({0, CaseHeight, 0});
    door.place("key0Pickup", templeKey(), caseMiddle).item(Level174::itemKinds[Level174::Items::Key0]);
    door.place("note3", props::note(), caseMiddle).untouchable().touch(0.2f);
    return view;
}

View& buildTempleLock(Prop& door) {
    Shape sun = props::panel(polygon(16, 2.4f));
    for (int ray = 0; ray < 16; ++ray)
        sun += plate({{-0.45f, 3}, {0.45f, 3}, {0, ray % 2 ? 4 : 4.9f}}, 0.3f, theme().stone)
                   .at(0, 0, 0.35f)
                   .rolled(22.5f * float(ray));
    door.decorate(sun, DoorFace);
    View& view = door.closeUp("camDoor", {15, 20}, DoorFace);
    door.place("key0Target", props::socket(templeKeyOutline()), DoorFace)
        .place("key0Placed", templeKey().shape, {0, 0, -0.25f})
        .swings(135, towardsViewer);
    return view;
}

View& buildFirstSums(Place& place, const Spot& spot) {
    constexpr Vec2 Size{7.6f, 7.6f};
    const props::Stand stand =
        props::stand(place, {"PuzzleStandA1", "PuzzleSlabA1", "panelA1", "camA1", "PuzzleDoorA1"}, spot, Size);
    stand.slab.orient(Vec3::right, towardsViewer).unit(TileUnit);
    leaveOpen(place.scene()["PuzzleDoorA1"], Size.y + 1.1f);
    laySumBoard(stand.panel, Level174::A1Board, {"A1Tile", 3, 2.4f, {1, 2, 4, 3, 6, 7}, {0, 5, 8}});
    return stand.view;
}

View& buildSecondSums(Place& place, const Spot& spot) {
    const props::Stand stand =
        props::stand(place, {"PuzzleStandA2", "PuzzleSlabA2", "panelA2", "camA2", "PuzzleDoorA2"}, spot, {8.8f, 8.8f});
    stand.panel.orient(Vec3::down, towardsViewer).unit(TileUnit);
    laySumBoard(stand.panel, Level174::A2Board, {"A2Tile", 4, 2.1f, {4, 1, 2, 5, 6, 7, 10, 11, 9, 13}, {3, 8, 14, 12}});
    stand.slab.place("I2RotatorPickup", touchable(rotator().shape.scaled(0.65f), 0.3f), stand.niche)
        .item(Level174::itemKinds[Level174::Items::I2Rotator]);
    return stand.view;
}

View& buildShipLock(Prop& door) {
    constexpr Vec2 Dial{0, -1.7f};
    Prop& frame = door.place("I2Frame", props::panel({9, 9}), DoorFace);
    View& view = frame.closeUp("camI2", {11.5f, 12});
    frame.decorate(clues::ticks(12, 2.35f, theme().metal), Dial);
    frame.place("I2RotatorTarget", props::socket(polygon(20, 1.7f)), Dial);
    frame.place("I2RotatorPlaced", rotator(), Dial);
    for (int phase = 0; phase < Level174::I2Phases; ++phase) {
        const Spot spot{2.9f * float(phase - 1), 2.8f};
        frame.decorate(windings(Level174::I2Turns[phase]) + ring(1.24f, 1.3f, 0.03f, theme().metal, 24), spot);
        placeLight(frame, numbered("I2Highlight", phase), ring(1.15f, 1.4f, 0.08f, shining(Energy), 24).at(spot));
    }
    return view;
}

View& buildFirstPaths(Place& place, const Spot& spot) {
    const props::Stand stand =
        pathStand(place, spot, {"B1", 3, 1, Level174::B1Paths}, constellation(Level174::B1PuzzleCorrect));
    leaveOpen(place.scene()["PuzzleDoorB1"], 11.2f);
    return stand.view;
}

// The two figures fit on the buttons side by side in one way only.
View& buildSecondPaths(Place& place, const Spot& spot) {
    const Shape chart =
        constellation(Level174::B2PuzzleCorrect1).at(-1.8f, 0) + constellation(Level174::B2PuzzleCorrect2).at(1.8f, 0);
    const props::Stand stand = pathStand(place, spot, {"B2", 4, 2, Level174::B2Paths}, chart);
    place.scene()["PuzzleDoorB2"].touch();
    stand.slab.place("PortalKeyPickup", props::portalKey(), stand.niche)
        .item(Level174::itemKinds[Level174::Items::PortalKey]);
    return stand.view;
}

// The first tile is a power cell, and a wire leads from two of the places to the latch of a handle.
View& buildLiftLock(Prop& door) {
    constexpr float Travel = 3, TileRow = -2.7f;
    constexpr Vec2 Latches[] = {{-1.9f, 2.6f}, {1.9f, 0.9f}};
    const auto placeOf = [](int place) { return Vec2{2.6f * float(place - 1), TileRow}; };
    const Theme& colors = theme();
    Prop& panel =
        door.place("I3Panel", props::panel({9, 8.4f}), DoorFace).orient(Vec3::down, towardsViewer).unit(TileUnit);
    View& view = panel.closeUp("camI3", {11, 12});

    for (int place = 0; place < 3; ++place) {
        const Shape cell =
            disc(0.72f, 0.04f, colors.panel) + glyphs::symbol(BoltSymbol, shining(Energy)).at(0, 0, -0.04f);
        panel.decorate(props::tileBed(rectangle(2, 2)), placeOf(place));
        panel.place(numbered("I3Tile", place), props::tile(1.9f, place == 0 ? cell : Shape{}), placeOf(place));
    }
    for (int handle = 0; handle < 2; ++handle) {
        const Vec2 latch = Latches[handle], source = placeOf(Level174::I3HandlePlaces[handle]) + Vec2{0, 1.05f};
        const Vec2 travel{sign(latch.x) * Travel, 0}, start = latch - travel / 2;
        const Color wire = Energy.shaded(0.8f);
        panel.decorate(stroke({source, {source.x, -0.9f}, {latch.x, -0.9f}, latch}, 0.14f, 0.02f, wire) +
                       plate(0.7f, 0.25f, 0.1f, wire).at(Spot(source)));
        panel.decorate(props::groove(travel).at(Spot(start)) +
                       (plate(0.9f, 1.5f, 0.1f, wire) + glyphs::padlock(colors.panel).scaled(0.7f).at(0, 0, -0.1f))
                           .at(Spot(latch)));
        panel.decorate(rim(rectangle(1.4f, 1.4f, 0.2f), 0.08f, 0.04f, colors.ink), start + travel);
        panel.place(numbered("I3Handle", handle), props::handle(travel, {1.1f, 1.1f}), start);
    }
    return view;
}

} // namespace tolvane::meadow
