#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "scenery/props/Fixtures.h"

namespace tolvane::props {
namespace {

constexpr int ProfilePoints = 6;
/// Radius and height, from the foot to the lip.
constexpr Vec2 Profiles[][ProfilePoints] = {
    {{0.9f, 0}, {1.7f, 1.3f}, {1.85f, 2.3f}, {1.5f, 3.3f}, {0.7f, 4.1f}, {1, 4.8f}},
    {{1.1f, 0}, {1.9f, 0.9f}, {2.05f, 1.6f}, {1.9f, 2.2f}, {1.3f, 2.8f}, {1.5f, 3.2f}},
    {{0.8f, 0}, {1.2f, 1.6f}, {1.5f, 3.2f}, {1.4f, 4.1f}, {0.6f, 5}, {0.85f, 5.9f}},
};
/// A cask of staves: straight at its heads, bellied at its middle.
constexpr Vec2 BarrelProfile[ProfilePoints] = {{1.45f, 0},    {1.75f, 1.1f}, {1.9f, 2.3f},
                                               {1.75f, 3.5f}, {1.45f, 4.5f}, {1.45f, 4.6f}};
constexpr int GlazedBand = 2;
constexpr int LeastSides = 8;
/// The clay of a pot that was gilded all over.
constexpr Color Gilt = Color::hex(0xd9a93a);

/// What a vessel is made of: its wall, and the band round its belly.
struct Make {
    Color body, band;
};

Make potMake(bool gilded) {
    return gilded ? Make{Gilt, Gilt.shaded(1.2f)}
                  : Make{lerp(Color::hex(0xb9714f), theme().stone, 0.25f), theme().crystal};
}

/// The wall between two angles and two points of the profile, closed all round so that it still looks solid when it
/// lies on the ground.
Shape shard(std::span<const Vec2> profile, int low, int high, float from, float to, int facets, const Make& make) {
    const auto corner = [&](int point, int facet, bool inner) {
        const Vec2 around =
            onCircle(profile[point].x - (inner ? 0.18f : 0), lerp(from, to, float(facet) / float(facets)));
        return Vec3{around.x, profile[point].y, around.y};
    };
    const Color clay = make.body, inside = clay.shaded(0.55f), broken = clay.shaded(0.8f), band = make.band;
    Shape shape;
    for (int f = 0; f < facets; ++f) {
        for (int p = low; p < high; ++p) {
            const Color color = p == GlazedBand ? band : clay.shaded(p == 0 ? 0.85f : 1);
            shape.addQuad(corner(p, f, false), corner(p, f + 1, false), corner(p + 1, f + 1, false),
                          corner(p + 1, f, false), color);
            shape.addQuad(corner(p, f + 1, true), corner(p, f, true), corner(p + 1, f, true),
                          corner(p + 1, f + 1, true), inside);
        }
        const Color lip = high == ProfilePoints - 1 ? clay : broken;
        shape.addQuad(corner(high, f, false), corner(high, f + 1, false), corner(high, f + 1, true),
                      corner(high, f, true), lip);
        shape.addQuad(corner(low, f + 1, false), corner(low, f, false), corner(low, f, true), corner(low, f + 1, true),
                      broken);
    }
    for (int p = low; p < high; ++p) {
        shape.addQuad(corner(p, 0, true), corner(p, 0, false), corner(p + 1, 0, false), corner(p + 1, 0, true), broken);
        shape.addQuad(corner(p, facets, false), corner(p, facets, true), corner(p + 1, facets, true),
                      corner(p + 1, facets, false), broken);
    }
    return shape;
}

/// Falls from the pot and lies about its foot with its glaze up, turned along the pot's round, where it stays: a broken
/// pot is seen as a ring of shards where it stood, however near the next pot stands. It is modelled round its own
/// middle, `rise` above the foot of the pot, with its outside along z.
void scatter(Prop& piece, float rise, Random& random) {
    const float reach = random.range(0.1f, 0.3f), fall = random.range(84, 96);
    const float turn = random.range(75, 105);
    const float twist = random.range(0, 1) < 0.5f ? turn : -turn;
    // A short fall, and the shards lie in the open beside the puff of dust that rises from the pot.
    constexpr float Landed = 0.3f, Lying = 0.25f;
    piece.moves(
        [&](float value) {
            const float t = clamp01(value / Landed);
            const Vec3 flight{0, (Lying - rise) * t + 0.6f * maths::sin(t * Pi), reach * t};
            return Spot(Pose{flight, Quat::euler(-fall * t, twist * t, 0)});
        },
        30);
}

/// The pot's wall, cut into pieces for its bound children. A piece that carries a bound thing of its own is the pot's
/// foot when `footCarries`: it stays standing where the pot stood, and the rest of the wall flies off above it. The
/// child named `find` is no piece: it is what the pot holds, and its placing is the caller's.
Prop& breakInto(Place& place, std::string_view name, const Spot& spot, bool footCarries, std::string_view find,
                const Make& make, std::span<const Vec2> profile) {
    const Shape foot = solids::prism(LeastSides, profile[0].x, 0.15f, theme().trim);
    Prop& whole = place.place(name, foot, spot);
    whole.breakable();
    // Touched on the pot as it stands, its pieces put together, and nowhere round it, so that a pot beside it or
    // behind it keeps its own outline: a box round the belly would reach over its neighbours at the corners.
    Shape standing = foot;

    // A bound child that the scene has put in place already, or the one named `find`, is a find that lies loose in the
    // pot: it stays where it lies as the wall flies off round it.
    std::vector<const Prop*> flying, staying;
    for (const Prop* child : whole.children()) {
        if (child->isPlaced() || (!find.empty() && child->name() == find)) continue;
        (footCarries && !child->children().empty() ? staying : flying).push_back(child);
    }
    // Without a foot the wall rises from the ground; the foot is the band below the first bend of the profile.
    const int floor = staying.empty() ? 0 : 1;
    for (std::size_t i = 0; i < staying.size(); ++i) {
        const float share = 360.0f / float(staying.size()), from = share * float(i), to = from + share;
        const int facets = std::max(1, int(std::ceil(share / 360.0f * LeastSides)));
        const Pose at{Vec3{0, profile[floor].y, 0}, Quat::euler(0, (from + to) / 2, 0)};
        const Shape wall = shard(profile, 0, floor, from, to, facets, make);
        standing += wall;
        Prop& foot = whole.place(staying[i]->path(), wall.at(at.inverse()), Spot(at));
        // What it carries lies flat in it, as it lay in the pot.
        for (const Prop* find : foot.children()) foot.place(find->path(), {}, Spot{}.tilted(90));
    }

    const int count = int(flying.size());
    Random random(name.back());
    // With four pieces or more the wall breaks in two rows as well, so that no piece is a whole stave.
    const int rows = count >= 4 ? 2 : 1, columns = (count + rows - 1) / rows;
    constexpr int Break = GlazedBand + 1;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = rows == 1 || i / columns == 0 ? 0 : 1;
        const bool lastOfRow = column == columns - 1 || i == count - 1;
        const float share = 360.0f / float(i < columns ? columns : count - columns);
        const float from = share * float(i < columns ? column : i - columns), to = lastOfRow ? 360 : from + share;
        const int low = rows == 1 || row == 0 ? floor : Break, high = rows == 1 || row == 1 ? ProfilePoints - 1 : Break;
        const Prop& child = *flying[std::size_t(i)];
        const int facets = std::max(1, int(std::ceil((to - from) / 360.0f * LeastSides)));
        const Vec2 middle{(profile[low].x + profile[high].x) / 2, (profile[low].y + profile[high].y) / 2};
        const Pose at{Quat::euler(0, (from + to) / 2, 0) * Vec3{0, middle.y, middle.x},
                      Quat::euler(0, (from + to) / 2, 0)};
        const Shape wall = shard(profile, low, high, from, to, facets, make);
        standing += wall;
        Prop& piece = whole.place(child.path(), wall.at(at.inverse()), Spot(at));
        scatter(piece, middle.y, random);
        for (const Prop* splinter : piece.children()) piece.place(splinter->path());
    }
    return whole.touchShape(standing);
}

/// "Pot10" and "Pot11" are two of the first form.
std::span<const Vec2> potProfile(std::string_view name) {
    const std::size_t digit = name.find_first_of("123456789");
    return Profiles[digit == name.npos ? 0 : (name[digit] - '1') % std::size(Profiles)];
}

} // namespace

Prop& pot(Place& place, std::string_view name, const Spot& spot) {
    return breakInto(place, name, spot, false, {}, potMake(false), potProfile(name));
}

Prop& gildedPot(Place& place, std::string_view name, const Spot& spot) {
    return breakInto(place, name, spot, false, {}, potMake(true), potProfile(name));
}

Prop& barePot(Place& place, std::string_view name, const Spot& spot) {
    const Color clay = potMake(false).body;
    return breakInto(place, name, spot, false, {}, {clay, clay.shaded(0.92f)}, potProfile(name));
}

Prop& potWithFind(Place& place, std::string_view name, const Spot& spot) {
    return breakInto(place, name, spot, true, {}, potMake(false), potProfile(name));
}

Prop& potHolding(Place& place, std::string_view name, const Spot& spot, std::string_view find) {
    return breakInto(place, name, spot, false, find, potMake(false), potProfile(name));
}

Prop& barrel(Place& place, std::string_view name, const Spot& spot, Color hoops) {
    return breakInto(place, name, spot, false, {}, {theme().wood, hoops}, BarrelProfile);
}

Prop& barrelWithFind(Place& place, std::string_view name, const Spot& spot, Color hoops) {
    return breakInto(place, name, spot, true, {}, {theme().wood, hoops}, BarrelProfile);
}

} // namespace tolvane::props
