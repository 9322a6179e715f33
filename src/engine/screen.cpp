/*
 * Owns one screen's object tree and controls when its objects wake. Create hangs new objects below
 * the root, and building_ counts the layouts in progress, which Place and Build raise while their
 * callback runs. The finders share one walk over the tree, and objects marked destroyed stay
 * linked in it until RemoveDestroyed frees them.
 */
#include "engine/screen.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui.h"

namespace wr {

Screen::Screen(Engine& engine, std::string name)
    : engine_(engine),
      name_(std::move(name)),
      tasks_(engine.log(), engine.frameRef(), engine.timeRef()) {
    // The root has no parent, which is how the name and tag searches leave it out.
    root_.reset(new Object(*this, nullptr, name_));
}

Screen::~Screen() {
    // Timed steps end first, so none can resume into an object that is being taken apart.
    tasks_.StopAll();
    root_.reset();
}

Object& Screen::Create(std::string_view name, Object* parent) {
    Object* p = parent ? parent : root_.get();
    p->children_.push_back(std::unique_ptr<Object>(new Object(*this, p, name)));
    Object& created = *p->children_.back();
    // Built into a template or a screen being laid out: it wakes when that is finished.
    if (building_ == 0) created.awake_ = true;
    return created;
}

Object& Screen::Place(const Template& make, Object& parent) {
    ++building_;
    Object& placed = Create("", &parent);
    try {
        make(placed);
    } catch (...) {
        // A template that throws must not leave the count raised, or later calls to Create would
        // no longer mark their objects awake.
        --building_;
        throw;
    }
    --building_;
    placed.AwakeAll();
    return placed;
}

void Screen::Build(const std::function<void(Screen&)>& builder) {
    ++building_;
    builder(*this);
    --building_;
    root_->AwakeAll();
}

namespace {
template <class F>
Object* FindIn(Object& from, F&& match) {
    // An inactive or destroyed object hides its whole subtree, even active children below it.
    if (!from.activeSelf() || from.destroyed()) return nullptr;
    if (match(from)) return &from;
    for (auto& child : from.children())
        if (Object* found = FindIn(*child, match)) return found;
    return nullptr;
}
}  // namespace

Object* Screen::Find(std::string_view name) {
    return FindIn(*root_, [&](Object& o) { return o.parent() && o.name() == name; });
}

Object* Screen::FindWithTag(std::string_view tag) {
    return FindIn(*root_, [&](Object& o) { return o.parent() && o.tag() == tag; });
}

std::vector<Object*> Screen::FindAllWithTag(std::string_view tag) {
    std::vector<Object*> found;
    FindIn(*root_, [&](Object& o) {
        if (o.parent() && o.tag() == tag) found.push_back(&o);
        // Never matching keeps the walk going over the whole tree.
        return false;
    });
    return found;
}

Object* Screen::FindWithText(std::string_view text) {
    return FindIn(*root_, [&](Object& o) {
        const Text* label = o.Get<Text>();
        return label && label->text == text;
    });
}

void Screen::RemoveDestroyed() {
    std::vector<Object*> stack{root_.get()};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Erasing before pushing keeps freed objects off the stack; an erased object takes its
        // subtree with it.
        std::erase_if(o->children_, [](auto& c) { return c->destroyed_; });
        for (auto& c : o->children_) stack.push_back(c.get());
    }
}

}  // namespace wr
