#pragma once
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/object.h"

namespace wr {

// A burst of small pictures flying out from an object and fading: fireworks, bubbles, the shell
// of a hatching egg. The particles are children of the object and end with it.
//   ParticleBurst& fireworks = o.Add<ParticleBurst>();
//   fireworks.colors = {{255, 90, 90, 255}, {255, 220, 80, 255}};
//   fireworks.Play();
class ParticleBurst final : public Behaviour {
  public:
    int count = 24;
    std::string picture;                              // "" draws plain squares of their colour
    std::vector<Color> colors{{255, 255, 255, 255}};  // each particle takes the next one
    float size = 28;                                  // design units
    float speed = 520;      // the fastest particle, design units a second; the slowest half
    float direction = 90;   // degrees, counter-clockwise from the right
    float spread = 360;     // degrees around `direction` that the particles fill
    float gravity = -500;   // design units a second²; upward (positive) for bubbles
    float lifetime = 1.4f;  // seconds; a particle fades over the second half of its life
    float endScale = 0.5f;  // its size at the end, from 1 at the start

    // Sends out `count` particles from the object's centre; a burst still flying goes on.
    void Play();
    size_t flying() const { return particles_.size(); }
    void Update() override;

  private:
    struct Particle {
        Ref<Object> object;
        Vec2 velocity;
        Color color;
        float age = 0;
    };
    std::vector<Particle> particles_;
};

}  // namespace wr
