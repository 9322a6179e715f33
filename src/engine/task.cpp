#include "engine/task.h"

#include <algorithm>
#include <string>

#include "platform/log.h"

namespace wr {
namespace {
// Frame times are sums of 1/60 s; a wait of 1 s must not miss its frame by a rounding error.
constexpr double kTimeSlack = 1e-6;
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

Scheduler::~Scheduler() {
    StopAll();
}

void Scheduler::Start(Task task, uint64_t owner) {
    if (!task.handle_) return;
    auto runner = std::make_unique<TaskRunner>();
    runner->scheduler = this;
    runner->owner = owner;
    runner->resumeAt = task.handle_;
    task.handle_.promise().runner = runner.get();
    running_.push_back({std::move(task), std::move(runner)});
    Resume(running_.back());
}

void Scheduler::Resume(Entry& entry) {
    TaskRunner* runner = entry.runner.get();
    std::coroutine_handle<> next = runner->resumeAt;
    runner->resumeAt = {};
    next.resume();  // may start other tasks, so `entry` is not used after this
    if (runner->error) {
        try {
            std::rethrow_exception(runner->error);
        } catch (const std::exception& e) {
            log_.Line(std::string("A timed step ended with an error: ") + e.what());
        } catch (...) {
            log_.Line("A timed step ended with an error");
        }
        runner->error = nullptr;
    }
}

void Scheduler::Tick(const std::function<bool(uint64_t)>& alive) {
    // Tasks started during the loop are appended; their wake frame keeps them for the next tick.
    for (size_t i = 0; i < running_.size(); ++i) {
        TaskRunner& r = *running_[i].runner;
        if (r.done || !r.resumeAt || frame_ < r.wakeFrame || time_ + kTimeSlack < r.wakeTime)
            continue;
        if (r.owner && !alive(r.owner)) continue;
        Resume(running_[i]);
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
