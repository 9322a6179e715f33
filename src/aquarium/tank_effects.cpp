#include "aquarium/tank_effects.h"

#include "engine/engine.h"
#include "engine/particle_burst.h"

namespace wr {
namespace {

Task RemoveAfter(Object& o, double seconds) {
    co_await Wait(seconds);
    o.Destroy();
}

}  // namespace

void Burst(Object& at, const std::string& picture, int count, float speed, float gravity) {
    // Behind the tank's fish and decorations: flying pictures in front would take the taps meant
    // for what lies under them.
    Object* layer = at.screen().Find("TankEffects");
    Object& holder = at.screen().Create("Burst", layer ? layer : at.parent());
    holder.SetPosition(at.position());
    ParticleBurst& burst = holder.Add<ParticleBurst>();
    burst.picture = picture;
    burst.count = count;
    burst.speed = speed;
    burst.gravity = gravity;
    burst.size = 48;
    burst.Play();
    holder.StartTask(RemoveAfter(holder, burst.lifetime + 0.1));
}

}  // namespace wr
