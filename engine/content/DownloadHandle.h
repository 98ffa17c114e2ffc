#pragma once
// An operation that moves bytes from the content server: besides its status and result it
// reports, every frame, how many bytes it has to fetch and how many have arrived.
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/time/AsyncOperation.h"

namespace engine {

struct DownloadStatus {
    std::uint64_t totalBytes = 0;
    std::uint64_t downloadedBytes = 0;
    bool isDone = false;
    // Downloaded fraction, 0..1; an operation with nothing to fetch is whole once done.
    float Percent() const {
        if (totalBytes == 0) return isDone ? 1.f : 0.f;
        return static_cast<float>(static_cast<double>(downloadedBytes) / static_cast<double>(totalBytes));
    }
};

template <class T>
class DownloadHandle : public AsyncOperationHandle<T> {
public:
    DownloadHandle() = default;
    DownloadHandle(std::shared_ptr<AsyncOperationResult<T>> state, std::shared_ptr<DownloadStatus> status)
        : AsyncOperationHandle<T>(std::move(state)), status_(std::move(status)) {}

    DownloadStatus GetDownloadStatus() const {
        DownloadStatus s = status_ ? *status_ : DownloadStatus{};
        s.isDone = this->IsDone();
        return s;
    }
    void Release() {
        AsyncOperationHandle<T>::Release();
        status_.reset();
    }

private:
    std::shared_ptr<DownloadStatus> status_;
};

}  // namespace engine
