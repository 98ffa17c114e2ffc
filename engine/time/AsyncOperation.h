#pragma once
// Results that arrive on a later frame: asset and scene loads, downloads. A handle shares the
// operation's state, so every caller of the same load sees the same status and result.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

class AsyncOperationState {
public:
    AsyncOperationStatus status = AsyncOperationStatus::None;
    float percentComplete = 0.f;  // 0..1
    std::string error;            // why it failed
    bool isDone() const { return status != AsyncOperationStatus::None; }

    // Runs at once when already done.
    void OnCompleted(std::function<void()> callback) {
        if (isDone()) {
            callback();
            return;
        }
        completed_.push_back(std::move(callback));
    }

protected:
    void Finish(AsyncOperationStatus result, std::string why = {}) {
        if (isDone()) return;
        status = result;
        error = std::move(why);
        if (result == AsyncOperationStatus::Succeeded) percentComplete = 1.f;
        auto callbacks = std::move(completed_);
        completed_.clear();
        for (auto& c : callbacks)
            c();
    }

private:
    std::vector<std::function<void()>> completed_;
};

template <class T>
class AsyncOperationResult : public AsyncOperationState {
public:
    T result{};
    void Succeed(T value) {
        result = std::move(value);
        Finish(AsyncOperationStatus::Succeeded);
    }
    void Fail(std::string why) { Finish(AsyncOperationStatus::Failed, std::move(why)); }
};

template <class T>
class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<AsyncOperationResult<T>> state)
        : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return state_ != nullptr && state_->isDone(); }
    AsyncOperationStatus Status() const { return state_ ? state_->status : AsyncOperationStatus::None; }
    bool Succeeded() const { return Status() == AsyncOperationStatus::Succeeded; }
    float PercentComplete() const { return state_ ? state_->percentComplete : 0.f; }
    const std::string& Error() const {
        static const std::string none;
        return state_ ? state_->error : none;
    }
    // The value of a successful operation; the default value otherwise.
    const T& Result() const {
        static const T none{};
        return state_ && state_->status == AsyncOperationStatus::Succeeded ? state_->result : none;
    }
    void Completed(std::function<void(const AsyncOperationHandle&)> callback) const {
        if (!state_) return;
        // Weak: a pending operation must not own itself through its own callback list, or one
        // that never finishes (dropped at shutdown) would never be freed.
        std::weak_ptr<AsyncOperationResult<T>> weak = state_;
        state_->OnCompleted([weak, callback = std::move(callback)] {
            if (auto state = weak.lock()) callback(AsyncOperationHandle(std::move(state)));
        });
    }
    // `co_await handle.Wait()` inside a routine; an invalid handle does not wait.
    WaitUntil Wait() const {
        auto state = state_;
        return WaitUntil([state] { return state == nullptr || state->isDone(); });
    }
    // Drops this reference; the operation lives on while others hold it.
    void Release() { state_.reset(); }

    AsyncOperationResult<T>* state() const { return state_.get(); }
    const std::shared_ptr<AsyncOperationResult<T>>& shared() const { return state_; }

private:
    std::shared_ptr<AsyncOperationResult<T>> state_;
};

}  // namespace engine
