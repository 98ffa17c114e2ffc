#pragma once
// The size of the game's output in pixels: the window's drawable size, or exactly the design
// canvas (1080×1920) when headless. The window layer keeps it current.
namespace engine {

class Screen {
public:
    static int width() { return State().width; }
    static int height() { return State().height; }
    static void SetSize(int width, int height) {
        State().width = width;
        State().height = height;
    }

private:
    struct Size {
        int width = 1080;
        int height = 1920;
    };
    static Size& State() {
        static Size size;
        return size;
    }
};

}  // namespace engine
