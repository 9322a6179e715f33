/*
 * Throws out a fan or ring of small pictures and flies them until their lifetime ends. Play adds
 * each particle as a child with an Image and a starting velocity; Update then moves, scales and
 * fades them, and destroys those that have expired.
 */
#include "engine/particle_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui.h"

namespace wr {

void ParticleBurst::Play() {
    for (int i = 0; i < count; ++i) {
        // Spread evenly, with speeds scattered by the golden ratio: it looks random, it is the
        // same every time, and it draws nothing from the game's random numbers.
        const float share = (i + 0.5f) / count;
        // With count 4, direction 90 and spread 360 the angles are -45, 45, 135 and 225 degrees.
        const float degrees = direction + spread * (share - 0.5f);
        const float scatter = std::fmod(i * 0.618034f, 1.f);
        const float v = speed * (0.5f + 0.5f * scatter);
        const float rad = degrees * 3.14159265f / 180;
        Object& p = object().AddChild("Particle");
        p.size = {size, size};
        const Color color = colors.empty() ? Color{} : colors[i % colors.size()];
        p.Add<Image>(picture, color);
        particles_.push_back({&p, {v * std::cos(rad), v * std::sin(rad)}, color});
    }
}

void ParticleBurst::Update() {
    const float dt = deltaTime();
    for (Particle& p : particles_) {
        if (!p.object) continue;
        Object& o = *p.object;
        p.age += dt;
        if (p.age >= lifetime) {
            o.Destroy();
            continue;
        }
        p.velocity.y += gravity * dt;
        o.localPosition = o.localPosition + Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
        const float k = p.age / lifetime;
        const float scale = 1 + (endScale - 1) * k;
        o.localScale = {scale, scale, 1};
        // Capped at 1 until k reaches 0.5; at k 0.75 the factor is 0.5.
        const float fade = std::min(1.f, 2 * (1 - k));
        o.Get<Image>()->color.a = static_cast<uint8_t>(std::lround(p.color.a * fade));
    }
    // Destroy turns the Ref null at once, so particles that expired above leave the list in this
    // same call.
    std::erase_if(particles_, [](const Particle& p) { return !p.object; });
}

}  // namespace wr
