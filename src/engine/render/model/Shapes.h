#pragma once

#include "engine/render/Mesh.h"

#include <span>

/// White triangles in the basic shapes.
namespace Engine::Shapes {

/// Appends a convex polygon, whose corners go clockwise when seen from outside.
void AddFace(Triangles& triangles, const std::vector<Vertex>& corners);

Triangles Box(Vec3 size, float bevel = 0);
/// Turns (radius, y) points around y, bottom first.
Triangles Lathe(std::span<const Vec2> profile, int sides, float arcDegrees = 360);
/// The upper part of a sphere, from a latitude to the pole.
Triangles Globe(float radius, int sides, float fromLatitude = -90);
Triangles Torus(float radius, float thickness, int sides, float arcDegrees = 360);
Triangles Icosphere(float radius, int detail);
Triangles Extrusion(std::vector<Vec2> outline, float depth);
Triangles Beam(std::span<const Vec3> points, float width);
Triangles Plane(Vec2 size, int cells);
Triangles Quad(Vec2 size);

/// A disc that faces -z, from rings of (radius, alpha), innermost first. Every other spoke is shortened by `notch`,
/// which makes a star.
Triangles FadingDisc(std::initializer_list<Vec2> rings, int spokes, float notch = 1);

} // namespace Engine::Shapes
