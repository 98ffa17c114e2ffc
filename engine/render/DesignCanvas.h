#pragma once
// The portrait design canvas every layout is written in; the window shows it letterboxed.
namespace engine {

inline constexpr int kDesignWidth = 1080;
inline constexpr int kDesignHeight = 1920;

}  // namespace engine
