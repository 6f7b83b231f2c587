#pragma once

#include "scenery/Theme.h"
#include "scenery/shapes/Shape.h"

namespace tolvane {

/// The land before anything is dug or levelled. Points of two numbers are x and z.
struct Landscape {
    Vec2 center;
    float radius = 200;  ///< Of the finely faceted part, which should hold the whole level.
    float height = 0;    ///< Of the plain.
    float roughness = 3; ///< How far the ground swells and dips within the radius.
    float hills = 45;    ///< How high it rolls beyond.
    int seed = 1;
};

/// Where and how shapes are strewn. Each is turned at random.
struct Scatter {
    int count = 40;
    Vec2 center;
    float radius = 0;    ///< Zero stands for the landscape's own centre and radius.
    float clearance = 3; ///< From the edges of pads and paths.
    float smallest = 0.7f, largest = 1.3f;
    float lowest = -Infinity, highest = Infinity; ///< Of the ground beneath.
    int seed = 1;
};

/// A faceted landscape that reaches the horizon, in the theme's colours. Form it first, then ask for heights and
/// shapes:
///
///     Terrain land({.center = {0, 80}});
///     land.pad({0, 0, 0}, 20).pad({0, 6, 120}, 35).path({{0, 0, 0}, {15, 2, 60}, {0, 6, 120}});
///     Shape place = land.shape() + land.meadow() + land.woods({nature::tree(1), nature::pine(2)});
class Terrain {
public:
    explicit Terrain(const Landscape& landscape = {});

    /// Level ground at the centre's height, which nothing else disturbs and on which nothing is strewn. It stays level
    /// for about 7 units more, and meets the land around it within a further 16.
    Terrain& pad(Vec3 center, float radius);
    Terrain& pad(Vec3 center, float width, float depth);
    /// A worn track through these points, at their heights.
    Terrain& path(const std::vector<Vec3>& points, float width = 8);
    /// Keeps strewn shapes away, for a line of sight or a camera's flight, and leaves the ground as it is.
    Terrain& keepClear(Vec2 from, Vec2 to, float radius);

    /// These four apply in the order in which they are given. A hill below zero is a hollow.
    Terrain& hill(Vec2 center, float radius, float height);
    /// Ground at the height of `top`, ending in cliffs outside the radius.
    Terrain& plateau(Vec3 top, float radius);
    /// A bed for a sheet of water at `surface`; the shore lies at about the radius.
    Terrain& basin(Vec3 surface, float radius, float depth = 6);
    /// A gorge or river bed whose floor runs through these points; `width` is from rim to rim.
    Terrain& chasm(const std::vector<Vec3>& floor, float width);
    /// A pit for walls of stone to line, such as a channel's: its floor lies level at the centre's height, `width`
    /// along x and `depth` along z as far as the walls' outer faces, and its sides rise within the outermost `walls`,
    /// which the walls hide. It is cut after level ground is laid, so that no pad beside it can fill it.
    Terrain& pit(Vec3 center, float width, float depth, float walls);

    /// Exactly on the facets.
    float heightAt(float x, float z) const;
    Vec3 at(float x, float z) const { return {x, heightAt(x, z), z}; }

    /// About 14,000 triangles.
    Shape shape() const;
    /// Copies of these shapes in loose groups, off pads, paths, basins and cliffs.
    Shape scatter(const std::vector<Shape>& kinds, const Scatter& how = {}) const;
    /// Grass, flowers, bushes and stones, thickest along the pads and paths: about 13,000 triangles times `density`.
    Shape meadow(float density = 1) const;
    /// Stones and boulders alone, likewise, for barren places: about 5,000 triangles.
    Shape stones(float density = 1) const;
    /// Trees or other tall things, well back from pads and paths, and some beyond the radius.
    Shape woods(const std::vector<Shape>& kinds, int count = 60) const;

private:
    enum class Form { Pad, Path, Clear, Hill, Plateau, Basin, Chasm, Pit };
    /// All within `radius` of a line, which a rectangular pad widens by `halfSize`.
    struct Feature {
        Form form;
        Vec3 from, to;
        float radius = 0, amount = 0;
        Vec2 halfSize;

        struct Nearest {
            float outside; ///< Below zero within.
            float height;
        };
        Nearest nearest(Vec2 point) const;
    };
    /// The facets between two circles of corners, in clockwise order.
    struct Band {
        float outerRadius;
        std::size_t first, count;
    };
    struct Facet {
        std::size_t corners[3];
    };

    void layOutFacets();
    void joinCircles(std::size_t inner, std::size_t outer, float outerRadius);
    Terrain& addLine(Form form, const std::vector<Vec3>& points, float radius);
    float wildHeight(Vec2 point) const;
    float formedHeight(Vec2 point) const;
    float levelledHeight(Vec2 point) const;
    Vec3 corner(std::size_t index) const;
    float distanceTo(Form form, Vec2 point) const;
    Color groundColor(Vec3 point) const;
    Color facetColor(Vec3 a, Vec3 b, Vec3 c) const;
    Shape track(const Feature& path) const;
    Shape flagstones(const Feature& path) const;
    bool hasRoom(Vec2 point, const Scatter& how) const;
    Shape strew(const std::vector<Shape>& kinds, const Scatter& how, bool alongWays) const;

    Landscape land;
    float facetSize;
    std::vector<Feature> features;
    std::vector<Vec2> corners;
    std::vector<Facet> facets;
    std::vector<Band> bands;
};

} // namespace tolvane
