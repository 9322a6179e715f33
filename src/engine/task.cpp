#include "engine/task.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/log.h"

namespace wr {
namespace {
// Frame times are sums of 1/60 s; a wait of 1 s must not miss its frame by a rounding error.
constexpr double kTimeSlack = 1e-6;

// Hands a task its own runner without suspending it.
struct CurrentRunner {
    TaskRunner* runner = nullptr;
    bool await_ready() noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept {
        runner = h.promise().runner;
        return false;
    }
    TaskRunner& await_resume() noexcept { return *runner; }
};
}  // namespace

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

void Wait::await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept {
    TaskRunner& r = *h.promise().runner;
    r.resumeAt = h;
    r.wakeFrame = r.scheduler->frame() + 1;
    r.wakeTime = r.scheduler->time() + seconds;
}

void NextFrame::await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept {
    TaskRunner& r = *h.promise().runner;
    r.resumeAt = h;
    r.wakeFrame = r.scheduler->frame() + 1;
    r.wakeTime = r.scheduler->time();
}

Task Sequence(std::vector<Task> tasks) {
    for (Task& task : tasks) co_await std::move(task);
}

// Each task gets a runner of its own, resumed from here while this one is resumed every frame, so
// they all end with this task.
Task Together(std::vector<Task> tasks) {
    TaskRunner& self = co_await CurrentRunner{};
    Scheduler& scheduler = *self.scheduler;
    std::vector<std::unique_ptr<TaskRunner>> runners;
    for (Task& task : tasks) {
        if (!task.handle_) continue;
        TaskRunner& r = *runners.emplace_back(std::make_unique<TaskRunner>());
        r.scheduler = &scheduler;
        r.owner = self.owner;
        r.holder = self.holder;
        r.resumeAt = task.handle_;
        task.handle_.promise().runner = &r;
        scheduler.Resume(r);
    }
    auto running = [&runners] {
        return std::any_of(runners.begin(), runners.end(), [](auto& r) { return !r->done; });
    };
    while (running()) {
        co_await NextFrame();
        for (auto& r : runners)
            if (!r->done && scheduler.Due(*r)) scheduler.Resume(*r);
    }
}

Scheduler::~Scheduler() {
    StopAll();
}

uint64_t Scheduler::Start(Task task, uint64_t owner, std::string holder) {
    if (!task.handle_) return 0;
    auto runner = std::make_unique<TaskRunner>();
    TaskRunner& r = *runner;
    r.scheduler = this;
    r.owner = owner;
    r.holder = std::move(holder);
    r.resumeAt = task.handle_;
    task.handle_.promise().runner = &r;
    const uint64_t id = nextId_++;
    running_.push_back({std::move(task), std::move(runner), id});
    Resume(r);  // may start other tasks, which moves the entries (not their runners)
    return id;
}

void Scheduler::Stop(uint64_t task) {
    // Marked, not removed: the task may be the one running now. The next tick sweeps it.
    for (Entry& e : running_)
        if (e.id == task) {
            e.runner->done = true;
            e.runner->resumeAt = {};
        }
}

size_t Scheduler::Count() const {
    return std::count_if(running_.begin(), running_.end(),
                         [](const Entry& e) { return !e.runner->done; });
}

double Scheduler::NextWakeTime() const {
    double next = std::numeric_limits<double>::infinity();
    for (const Entry& e : running_)
        if (!e.runner->done && e.runner->resumeAt) next = std::min(next, e.runner->wakeTime);
    return next;
}

bool Scheduler::Due(const TaskRunner& r) const {
    return !r.done && r.resumeAt && frame_ >= r.wakeFrame && time_ + kTimeSlack >= r.wakeTime;
}

void Scheduler::Resume(TaskRunner& runner) {
    std::coroutine_handle<> next = runner.resumeAt;
    runner.resumeAt = {};
    next.resume();
    if (runner.error) {
        const std::string step =
            runner.holder.empty() ? "A timed step" : "A timed step of " + runner.holder;
        try {
            std::rethrow_exception(runner.error);
        } catch (const std::exception& e) {
            log_.Line(step + " ended with an error: " + e.what());
        } catch (...) {
            log_.Line(step + " ended with an error");
        }
        runner.error = nullptr;
    }
}

void Scheduler::Tick(const std::function<bool(uint64_t)>& alive) {
    // Tasks started during the loop are appended; their wake frame keeps them for the next tick.
    for (size_t i = 0; i < running_.size(); ++i) {
        TaskRunner& r = *running_[i].runner;
        if (!Due(r) || (r.owner && !alive(r.owner))) continue;
        Resume(r);
    }
    Sweep();
}

void Scheduler::Sweep() {
    std::erase_if(running_, [](const Entry& e) { return e.runner->done; });
}

void Scheduler::StopOwnedBy(uint64_t owner) {
    std::erase_if(running_, [owner](const Entry& e) { return e.runner->owner == owner; });
}

void Scheduler::StopAll() {
    // Destroying a task's frame can run destructors that start nothing; still, move out first.
    auto ending = std::move(running_);
    running_.clear();
    ending.clear();
}

}  // namespace wr
