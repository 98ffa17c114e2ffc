#pragma once
// The coroutine types routines are built on. The browser toolchain's C++ library still ships them
// only as <experimental/coroutine>, which its compiler accepts for C++20 coroutines as well.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
