#pragma once
// Which window backend draws the game: the GL window (SdlRenderer) or frames drawn in memory and
// copied to the window by rectangles (SurfaceRenderer). With no GPU behind the display, GL
// rasterizes on the CPU and costs more than drawing in memory, and loads a large driver.
#include <optional>
#include <string_view>

namespace engine {

enum class WindowBackend { Gl, Memory };

// "gl" or "memory" force one into `forced`; "auto" or empty leave it to the display (nullopt);
// false for anything else.
bool ParseWindowBackend(std::string_view value, std::optional<WindowBackend>& forced);

// Whether the display renders directly on a GPU: an X11 display with DRI3 or DRI2. Asks the X
// server without loading GL. Other video drivers (Wayland, the browser, SDL's dummy) say yes, so
// they keep the GL window. Needs SDL's video subsystem started.
bool DisplayRendersDirectly();

// The backend for this run: ZR_RENDERER when it names one (a bad value is logged and ignored),
// else Memory when the display does not render directly, else Gl. Starts SDL's video subsystem.
WindowBackend ChooseWindowBackend();

}  // namespace engine
