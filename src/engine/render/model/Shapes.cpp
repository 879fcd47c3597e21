/*
 * Makes the triangle lists of the basic shapes, in their own space. Most shapes list the corners
 * of flat faces, which AddFace fans into triangles and AddTriangle filters. Globe and Torus only
 * draw a profile and leave the turning to Lathe, Beam lays out boxes, and Quad stands a Plane
 * upright. Corner order matters throughout: the cross product of the edges from the first corner
 * to the second and third points out of a solid, up from a Plane, and towards negative z from a
 * Quad or FadingDisc.
 */
#include "engine/render/model/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <numbers>

namespace Engine::Shapes {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

Vertex Corner(Vec3 position, Vec2 uv = {}) {
    return {.position = position, .uv = uv};
}

/// Triangles without an area, as at a pole, are left out.
void AddTriangle(Triangles& triangles, const Vertex& first, const Vertex& second, const Vertex& third) {
    // The comparison is exact, so shapes that rely on it must make meeting corners equal to the
    // last bit, as Globe does at its poles. Three different points in a line still pass.
    if (first.position != second.position && second.position != third.position && third.position != first.position) {
        triangles.insert(triangles.end(), {first, second, third});
    }
}

/// A face of a box around the origin, with its corners in either order.
void AddBoxFace(Triangles& triangles, std::vector<Vec3> points, Vec3 size) {
    Vec3 normal = glm::cross(points[1] - points[0], points[2] - points[0]);
    // The box surrounds the origin, so an outward normal points the same way as any point on the
    // face. If it doesn't, the order is turned round.
    if (glm::dot(normal, points[0]) < 0) {
        std::ranges::reverse(points);
        normal = -normal;
    }
    const Vec3 lean = glm::abs(normal);
    std::vector<Vertex> corners;
    for (const Vec3& point : points) {
        // Brings the point to between -0.5 and 0.5 on each axis. The floor on the size avoids
        // dividing by zero for a box with no thickness.
        const Vec3 place = point / glm::max(size, Vec3(1e-6f));
        // The axis the face leans to most picks the texture directions, and the signs keep
        // opposite sides from being mirrored. On the side towards negative z, the corner at least
        // x and greatest y gets (0, 0).
        const float across = lean.x > lean.z ? place.z * glm::sign(normal.x) : normal.z > 0 ? -place.x : place.x;
        const float up = lean.y > std::max(lean.x, lean.z) ? place.z : place.y;
        corners.push_back(Corner(point, {0.5f + across, 0.5f - up}));
    }
    AddFace(triangles, corners);
}

/// Positive when the way through the three points turns left.
float Turn(Vec2 first, Vec2 second, Vec2 third) {
    // This is twice the signed area of the triangle, and zero when the points lie in a line.
    return (second.x - first.x) * (third.y - first.y) - (second.y - first.y) * (third.x - first.x);
}

/// Cuts the ears off a clockwise outline, one by one.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    // A simple outline of n corners gives n - 2 ears. It must be clockwise, as the tests below
    // take a negative turn to mean a corner that points outward.
    std::vector<std::array<Vec2, 3>> ears;
    // Misses counts the corners refused since the last cut. A whole round without an ear ends the
    // loop, so an outline that crosses itself can't hold it forever; what is left then stays
    // uncut.
    for (std::size_t index = 0, misses = 0; outline.size() >= 3 && misses < outline.size();) {
        const std::size_t count = outline.size();
        index %= count;
        const std::array ear{outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
        const auto isCovered = [&ear](Vec2 point) {
            // Points equal to a corner of the ear don't count, so an outline that touches itself
            // there can still be cut. Points on the ear's edges do count.
            return std::ranges::find(ear, point) == ear.end() && Turn(ear[0], ear[1], point) <= 0 &&
                   Turn(ear[1], ear[2], point) <= 0 && Turn(ear[2], ear[0], point) <= 0;
        };
        if (Turn(ear[0], ear[1], ear[2]) < 0 && std::ranges::none_of(outline, isCovered)) {
            ears.push_back(ear);
            // The index stays put, as the next corner has moved into its place; the remainder
            // above wraps it when the last one was cut.
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(index));
            misses = 0;
        } else {
            ++index;
            ++misses;
        }
    }
    return ears;
}

Triangles Icosahedron() {
    // Two rings of five corners between the poles, the one half a step on from the other.
    const auto corner = [](int step) {
        // The remainder makes steps 10 and 11 the very corners 0 and 1, so the last triangles meet
        // the first exactly.
        const float angle = FullTurn * static_cast<float>(step % 10) / 10;
        return Corner(glm::normalize(Vec3(std::sin(angle), step % 2 == 0 ? 0.5f : -0.5f, -std::cos(angle))));
    };
    Triangles triangles;
    // Each pass covers a fifth of the turn: a triangle at the top, two in the belt and one at the
    // bottom, 20 in all.
    for (int step = 0; step < 10; step += 2) {
        AddTriangle(triangles, corner(step), Corner({0, 1, 0}), corner(step + 2));
        AddTriangle(triangles, corner(step), corner(step + 2), corner(step + 1));
        AddTriangle(triangles, corner(step + 1), corner(step + 2), corner(step + 3));
        AddTriangle(triangles, corner(step + 1), corner(step + 3), Corner({0, -1, 0}));
    }
    return triangles;
}

} // namespace

// Fans out from the first corner, so the face must be convex. Four corners make two triangles, and
// fewer than three make none.
void AddFace(Triangles& triangles, const std::vector<Vertex>& corners) {
    for (std::size_t index = 2; index < corners.size(); ++index) {
        AddTriangle(triangles, corners[0], corners[index - 1], corners[index]);
    }
}

Triangles Box(Vec3 size, float bevel) {
    const Vec3 outer = size * 0.5f;
    // The cap keeps the inner box from shrinking to nothing or turning inside out: with a
    // thickness of 0.2, a bevel of 0.5 is cut to 0.099.
    const Vec3 inner = outer - std::min({bevel, outer.x * 0.99f, outer.y * 0.99f, outer.z * 0.99f});
    // Each corner of the box has three points, one on the face across each axis.
    const auto point = [&](Vec3 signs, int axis) {
        Vec3 place = inner;
        place[axis] = outer[axis];
        return place * signs;
    };

    Triangles triangles;
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3;
        const int third = (axis + 2) % 3;
        const auto at = [&](float alongAxis, float alongSecond, float alongThird, int face) {
            Vec3 signs;
            signs[axis] = alongAxis;
            signs[second] = alongSecond;
            signs[third] = alongThird;
            return point(signs, face);
        };
        for (const float side : {-1.0f, 1.0f}) {
            AddBoxFace(triangles,
                       {at(side, -1, -1, axis), at(side, -1, 1, axis), at(side, 1, 1, axis), at(side, 1, -1, axis)},
                       size);
            // Each axis bevels only the edges it shares with the next axis, so the three passes
            // cover the twelve edges once each. Without a bevel the strip's points coincide in
            // pairs and AddTriangle drops it.
            for (const float edge : {-1.0f, 1.0f}) {
                AddBoxFace(triangles,
                           {at(side, edge, -1, axis), at(side, edge, 1, axis), at(side, edge, 1, second),
                            at(side, edge, -1, second)},
                           size);
            }
        }
    }
    // The three bits choose the signs of x, y and z; these triangles fill the holes where three
    // bevels meet.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        AddBoxFace(triangles, {point(signs, 0), point(signs, 1), point(signs, 2)}, size);
    }
    return triangles;
}

// Turns the profile about the y axis. It must have at least one point, and run upward along its
// outer side for the faces to point outward.
Triangles Lathe(std::span<const Vec2> profile, int sides, float arcDegrees) {
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, [](Vec2 point) { return point.y; });
    // Avoids dividing by zero when the whole profile lies at one height, as a flat disc does.
    const float height = std::max(highest.y - lowest.y, 1e-6f);
    const auto corner = [&](Vec2 point, int side) {
        // The middle of the arc, and of a texture, faces the camera. A full turn ends exactly where it began.
        const float across = static_cast<float>(side) / static_cast<float>(sides);
        // Four sides of a full turn stand at -180, -90, 0, 90 and again -180 degrees. Only the
        // angle goes back to the start; the texture coordinate goes on to 1, so the last side
        // isn't drawn with the texture run backwards.
        const float angle = glm::radians(arcDegrees) * (side == sides && arcDegrees >= 360 ? -0.5f : across - 0.5f);
        return Corner({point.x * std::sin(angle), point.y, -point.x * std::cos(angle)},
                      {across, (highest.y - point.y) / height});
    };

    Triangles triangles;
    for (std::size_t index = 1; index < profile.size(); ++index) {
        const Vec2 lower = profile[index - 1];
        const Vec2 upper = profile[index];
        for (int side = 0; side < sides; ++side) {
            // Where the profile touches the axis two corners coincide, and the face becomes a
            // single triangle.
            AddFace(triangles,
                    {corner(lower, side), corner(upper, side), corner(upper, side + 1), corner(lower, side + 1)});
        }
    }
    return triangles;
}

Triangles Globe(float radius, int sides, float fromLatitude) {
    // Keeps rings about as far apart as sides: 12 sides give 6 rings from pole to pole, and 3 for
    // a dome that starts at 0.
    const int rings = std::max(2, RoundToInt(static_cast<float>(sides) * (90 - fromLatitude) / 360));
    // Starts on the axis, which gives a dome its flat base. From -90 the point equals the lower
    // pole, and the faces between them are dropped.
    std::vector<Vec2> profile{{0, radius * std::sin(glm::radians(fromLatitude))}};
    for (int ring = 0; ring <= rings; ++ring) {
        const float latitude = Lerp(fromLatitude, 90, static_cast<float>(ring) / static_cast<float>(rings));
        // The cosine of 90 degrees isn't exactly zero in floating point, and AddTriangle would
        // then keep slivers at the pole.
        const float width = std::abs(latitude) == 90 ? 0 : std::cos(glm::radians(latitude));
        profile.push_back(Vec2(width, std::sin(glm::radians(latitude))) * radius);
    }
    return Lathe(profile, sides);
}

Triangles Torus(float radius, float thickness, int sides, float arcDegrees) {
    constexpr int TubeSides = 6;
    std::vector<Vec2> profile;
    for (int side = 0; side <= TubeSides; ++side) {
        // The remainder brings the last point back exactly onto the first, so the tube closes
        // without a seam.
        const float angle = FullTurn * static_cast<float>(side % TubeSides) / TubeSides;
        profile.emplace_back(radius + thickness * std::cos(angle), thickness * std::sin(angle));
    }
    return Lathe(profile, sides, arcDegrees);
}

// Works on a unit sphere and scales only at the end, because the normalized midpoints have length
// 1. Each level turns a triangle into four, so 20 become 80 and then 320; a detail of 0 leaves the
// icosahedron.
Triangles Icosphere(float radius, int detail) {
    const auto between = [](const Vertex& from, const Vertex& to) {
        return Corner(glm::normalize(from.position + to.position));
    };
    Triangles triangles = Icosahedron();
    for (int level = 0; level < detail; ++level) {
        Triangles finer;
        for (std::size_t index = 0; index < triangles.size(); index += 3) {
            const std::span corners(&triangles[index], 3);
            const std::array middles{between(corners[0], corners[1]), between(corners[1], corners[2]),
                                     between(corners[2], corners[0])};
            finer.insert(finer.end(), {corners[0], middles[0], middles[2], middles[0], corners[1], middles[1],
                                       middles[2], middles[1], corners[2], middles[0], middles[1], middles[2]});
        }
        triangles = std::move(finer);
    }
    for (Vertex& vertex : triangles) {
        vertex.position *= radius;
    }
    return triangles;
}

Triangles Extrusion(std::vector<Vec2> outline, float depth) {
    float leftTurns = 0;
    for (std::size_t index = 2; index < outline.size(); ++index) {
        // The sum is twice the outline's signed area, and holds for hollow outlines too, as the
        // parts outside cancel. The square (0, 0), (1, 0), (1, 1), (0, 1) gives 2, so it runs
        // anticlockwise and is reversed for Triangulate.
        leftTurns += Turn(outline[0], outline[index - 1], outline[index]);
    }
    if (leftTurns > 0) {
        std::ranges::reverse(outline);
    }
    const auto front = [depth](Vec2 point) { return Corner({point, -depth / 2}, {point.x, -point.y}); };
    const auto back = [depth](Vec2 point) { return Corner({point, depth / 2}, {point.x, -point.y}); };

    Triangles triangles;
    for (const auto& [first, second, third] : Triangulate(outline)) {
        AddTriangle(triangles, front(first), front(second), front(third));
        // The opposite order makes the back face the other way.
        AddTriangle(triangles, back(third), back(second), back(first));
    }
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 from = outline[index];
        // The remainder joins the last corner to the first, which closes the wall.
        const Vec2 to = outline[(index + 1) % outline.size()];
        AddFace(triangles, {front(from), back(from), back(to), front(to)});
    }
    return triangles;
}

// Lays a separate box along each stretch between neighbouring points, with no joint where they
// meet. Three points make two boxes.
Triangles Beam(std::span<const Vec3> points, float width) {
    Triangles triangles;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Vec3 way = points[index] - points[index - 1];
        // A repeated point gives no direction to turn the box in.
        if (way == Vec3(0)) {
            continue;
        }
        // The up direction must not be parallel to the way, so a stretch straight along z takes y
        // instead.
        const Vec3 up = way.x == 0 && way.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        const Mat4 placement =
            glm::translate(Mat4(1), points[index] - way * 0.5f) * glm::mat4_cast(LookRotation(way, up));
        AppendTransformed(triangles, Box({width, width, glm::length(way)}), placement);
    }
    return triangles;
}

Triangles Plane(Vec2 size, int cells) {
    const auto corner = [&](int column, int row) {
        const Vec2 place = Vec2(column, row) / static_cast<float>(cells);
        return Corner({(place.x - 0.5f) * size.x, 0, (place.y - 0.5f) * size.y}, {place.x, 1 - place.y});
    };
    Triangles triangles;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            AddFace(triangles, {corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                                corner(column + 1, row)});
        }
    }
    return triangles;
}

Triangles Quad(Vec2 size) {
    Triangles triangles = Plane(size, 1);
    for (Vertex& vertex : triangles) {
        // Plane's z becomes y, so the edge where the texture's second coordinate is 0 ends up on
        // top.
        vertex.position = {vertex.position.x, vertex.position.z, 0};
        vertex.textured = 1;
    }
    return triangles;
}

// Each ring is a radius and an alpha, listed from the inside out, and the alpha blends between
// neighbours. A ring of radius 0 closes the middle.
Triangles FadingDisc(std::initializer_list<Vec2> rings, int spokes, float notch) {
    const auto corner = [=](Vec2 ring, int spoke) {
        const float angle = FullTurn * static_cast<float>(spoke) / static_cast<float>(spokes);
        // Pulls in the odd spokes to make a star. With a notch other than 1 the number of spokes
        // must be even, since the last spoke has to meet spoke 0.
        const float radius = spoke % 2 == 0 ? ring.x : ring.x * notch;
        return Vertex{
            .position = {radius * std::sin(angle), radius * std::cos(angle), 0}, .color = {1, 1, 1, ring.y}, .glow = 1};
    };
    Triangles triangles;
    for (const Vec2* outer = rings.begin() + 1; outer < rings.end(); ++outer) {
        const Vec2 inner = outer[-1];
        for (int spoke = 0; spoke < spokes; ++spoke) {
            AddFace(triangles,
                    {corner(inner, spoke), corner(*outer, spoke), corner(*outer, spoke + 1), corner(inner, spoke + 1)});
        }
    }
    return triangles;
}

} // namespace Engine::Shapes
