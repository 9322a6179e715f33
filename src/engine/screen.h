#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/physics.h"
#include "engine/task.h"

namespace wr {

class Engine;

// Builds an object tree into the (new, empty) object it is given.
using Template = std::function<void(Object&)>;

// One screen: its objects, its physics world and its timed steps, all ending with it.
class Screen {
  public:
    Screen(Engine& engine, std::string name);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    Object& root() { return *root_; }
    Physics& physics() { return physics_; }
    Scheduler& tasks() { return tasks_; }

    // A new empty object under `parent` (the screen's root when null).
    Object& Create(std::string_view name, Object* parent = nullptr);
    // A copy of the template under `parent`; placing it twice gives two independent copies.
    Object& Place(const Template& make, Object& parent);
    // Lays the screen out with a registered builder, then wakes every object.
    void Build(const std::function<void(Screen&)>& builder);

    // Active objects only, searched in tree order.
    Object* Find(std::string_view name);
    Object* FindWithTag(std::string_view tag);
    std::vector<Object*> FindAllWithTag(std::string_view tag);
    // The first whose label (Text) reads exactly `text`.
    Object* FindWithText(std::string_view text);

    // Called by the engine at the end of the frame.
    void RemoveDestroyed();

  private:
    friend class Object;
    Engine& engine_;
    std::string name_;
    Scheduler tasks_;
    Physics physics_;
    std::unique_ptr<Object> root_;
    int building_ = 0;
};

// Every screen of the game by name; the screen folders add theirs (RegisterMenuScreens...).
class ScreenRegistry {
  public:
    using Builder = std::function<void(Screen&)>;
    void Add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    const Builder* Find(std::string_view name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // Every builder registered so far becomes what `wrap` makes of it and the screen's name.
    void WrapEach(const std::function<Builder(const std::string&, Builder)>& wrap) {
        for (auto& [name, builder] : builders_) builder = wrap(name, std::move(builder));
    }

  private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace wr
