/*
 * Reaches the log, input, random source and frame times through the object's engine, so a
 * behaviour stores no pointers to them.
 */
#include "engine/behaviour.h"

#include "engine/engine.h"

namespace wr {

Log& Behaviour::log() const {
    return engine().log();
}
Input& Behaviour::input() const {
    return engine().input();
}
Random& Behaviour::random() const {
    return engine().random();
}
float Behaviour::deltaTime() const {
    return engine().deltaTime();
}
double Behaviour::time() const {
    return engine().time();
}

}  // namespace wr
