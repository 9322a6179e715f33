#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
#else
// The web build's standard library (libc++ 13) has coroutines only in <experimental/coroutine>.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace std
#endif
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wr {

class Log;
class Scheduler;

// Where a running task stands: the coroutine to resume next and when.
struct TaskRunner {
    Scheduler* scheduler = nullptr;
    std::coroutine_handle<> resumeAt;
    int64_t wakeFrame = 0;
    double wakeTime = 0;
    uint64_t owner = 0;  // the object it belongs to; 0 for the screen itself
    std::string holder;  // that object's name, for the log
    bool done = false;
    std::exception_ptr error;
};

// A timed sequence written as a coroutine:
//   Task PlayDirections() { _audio->Play(directions); co_await Wait(6); SelectSightWord(); }
// It does nothing until started (Behaviour::StartTask) or awaited by another task.
class [[nodiscard]] Task {
  public:
    struct promise_type {
        TaskRunner* runner = nullptr;
        std::coroutine_handle<> continuation;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    auto& p = h.promise();
                    if (p.continuation && !p.runner->error) return p.continuation;
                    if (!p.continuation) p.runner->done = true;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() {
            runner->error = std::current_exception();
            runner->done = true;
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    // Awaiting a task runs it inside the awaiting one, which goes on when it has finished.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle child;
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                child.promise().runner = parent.promise().runner;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() noexcept {}
        };
        return Awaiter{handle_};
    }

  private:
    friend class Scheduler;
    friend Task Together(std::vector<Task> tasks);
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Resumes after `seconds` of game time, at the earliest on the next frame (so Wait(0) is the next
// frame).
struct Wait {
    // Spelled out: the web build's compiler cannot make an aggregate from parentheses.
    explicit Wait(double s) : seconds(s) {}
    double seconds;
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept;
    void await_resume() noexcept {}
};

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept;
    void await_resume() noexcept {}
};

// Runs the tasks one after the other, each starting when the one before has finished.
Task Sequence(std::vector<Task> tasks);
// Runs the tasks side by side and goes on when the last of them has finished.
Task Together(std::vector<Task> tasks);

template <class... More>
Task Sequence(Task first, More... more) {
    std::vector<Task> all;
    all.push_back(std::move(first));
    (all.push_back(std::move(more)), ...);
    return Sequence(std::move(all));
}
template <class... More>
Task Together(Task first, More... more) {
    std::vector<Task> all;
    all.push_back(std::move(first));
    (all.push_back(std::move(more)), ...);
    return Together(std::move(all));
}

// The running tasks of one screen. A task that throws ends, and the error goes to the log.
class Scheduler {
  public:
    // Reads the game's frame number and time (seconds) from the engine.
    Scheduler(Log& log, const int64_t& frame, const double& time)
        : log_(log), frame_(frame), time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the task at once up to its first wait. The number returned stops it (Stop).
    uint64_t Start(Task task, uint64_t owner, std::string holder = {});
    // Ends one task; it is not resumed again. Unknown or finished numbers are ignored.
    void Stop(uint64_t task);
    // Resumes every task whose wait is over, except those whose owner is not `alive`.
    void Tick(const std::function<bool(uint64_t owner)>& alive);
    // Ends the tasks of an object that is going away.
    void StopOwnedBy(uint64_t owner);
    void StopAll();
    // Tasks that have not finished or been stopped.
    size_t Count() const;
    // The game time at which the first waiting task is due (one that waits for the next frame is
    // due at once); infinity when none waits.
    double NextWakeTime() const;

    int64_t frame() const { return frame_; }
    double time() const { return time_; }

  private:
    friend Task Together(std::vector<Task> tasks);
    struct Entry {
        Task task;
        std::unique_ptr<TaskRunner> runner;
        uint64_t id;
    };
    bool Due(const TaskRunner& r) const;
    // Runs the task up to its next wait; an error it ended with goes to the log.
    void Resume(TaskRunner& runner);
    void Sweep();

    Log& log_;
    std::vector<Entry> running_;
    uint64_t nextId_ = 1;
    const int64_t& frame_;
    const double& time_;
};

}  // namespace wr
