#include "menus/parent_portal_gate.h"

#include <array>
#include <string_view>

#include "engine/engine.h"

namespace wr {
namespace {

constexpr std::string_view kPassName = "ParentPortalPass";

// The screens an adult moves through after the gate; the pass ends on any other one.
bool IsPortalScreen(std::string_view name) {
    constexpr std::array<std::string_view, 4> kPortal = {
        "ParentPortalSelectUser", "ParentPortalWordLists", "ParentPortalProgress", "EnterName"};
    for (std::string_view s : kPortal)
        if (s == name) return true;
    return false;
}

// Lives among the objects that outlive screens while an adult is in the portal.
class ParentPortalPass final : public Behaviour {
  public:
    void Update() override {
        if (!IsPortalScreen(engine().screenName())) object().Destroy();
    }
};

// Takes the pass if one is held: true when the gate need not be shown.
bool TakePass(Engine& engine) {
    Object* pass = engine.persistent().Find(kPassName);
    if (!pass || pass->destroyed()) return false;
    pass->Destroy();
    return true;
}

}  // namespace

ParentPortalGate& ParentPortalGate::Place(Screen& screen, std::function<void()> onPassed,
                                          std::function<void()> onRefused) {
    ParentalGate& gate = ParentalGate::Place(screen);
    ParentPortalGate& portalGate = gate.object().Add<ParentPortalGate>();
    portalGate.gate_ = &gate;
    portalGate.onPassed_ = std::move(onPassed);
    portalGate.onRefused_ = std::move(onRefused);
    return portalGate;
}

void ParentPortalGate::KeepOpen(Engine& engine) {
    Object* pass = engine.persistent().Find(kPassName);
    if (pass && !pass->destroyed()) return;
    engine.persistent().Create(kPassName).Add<ParentPortalPass>();
}

void ParentPortalGate::Start() {
    if (TakePass(engine())) {
        Pass();
        return;
    }
    gate_->Open([this] { Pass(); });
}

void ParentPortalGate::Update() {
    // The gate closes itself on its red X and on a wrong answer.
    if (!passed_ && !gate_->IsOpen()) {
        enabled = false;
        if (onRefused_) onRefused_();
    }
}

void ParentPortalGate::Pass() {
    passed_ = true;
    enabled = false;
    if (onPassed_) onPassed_();
}

}  // namespace wr
