#pragma once
#include <cmath>
#include <cstdint>

namespace wr {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
};

// 8-bit colour with opacity.
struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color, Color) = default;
};

// A 2D affine map of the design plane plus the depth axis (scaled and possibly mirrored).
// x' = a·x + b·y + tx, y' = c·x + d·y + ty, z' = zs·z + tz.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, zs = 1, tz = 0;

    Vec3 Apply(Vec3 p) const {
        return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, zs * p.z + tz};
    }
    Vec3 ApplyInverse(Vec3 p) const {
        const float det = a * d - b * c;
        if (det == 0 || zs == 0) return {tx, ty, tz};
        const float x = p.x - tx, y = p.y - ty;
        return {(d * x - b * y) / det, (-c * x + a * y) / det, (p.z - tz) / zs};
    }
    friend Affine operator*(const Affine& m, const Affine& n) {
        return {m.a * n.a + m.b * n.c,
                m.a * n.b + m.b * n.d,
                m.c * n.a + m.d * n.c,
                m.c * n.b + m.d * n.d,
                m.a * n.tx + m.b * n.ty + m.tx,
                m.c * n.tx + m.d * n.ty + m.ty,
                m.zs * n.zs,
                m.zs * n.tz + m.tz};
    }
    bool Mirrored() const { return a * d - b * c < 0; }
    // Counter-clockwise angle in degrees of the x axis, read after undoing a mirror.
    float AngleDegrees() const {
        const float sign = Mirrored() ? -1.f : 1.f;
        return std::atan2(sign * c, sign * a) * 57.29578f;
    }
    float ScaleX() const { return std::hypot(a, c); }
    float ScaleY() const {
        const float sx = ScaleX();
        return sx == 0 ? std::hypot(b, d) : std::fabs(a * d - b * c) / sx;
    }
};

}  // namespace wr
