/*
 * Translates SDL events one at a time into entries of the shared input queue. Mouse and touch
 * compete for a single pointer: Press claims it for one device, and until that device's Release
 * the other's buttons and moves are dropped. The last queued pointer position is remembered,
 * because wheel events are placed there. Keys and typed text bypass this ownership and go straight
 * to the queue.
 */
#include "engine/ui/SdlInputSource.h"

#include <SDL.h>

#include "engine/ui/KeyNames.h"
#ifdef __EMSCRIPTEN__
#include "engine/ui/web/BrowserBack.h"
#endif

namespace engine {

namespace {

// Our key names for the keys input cares about; printable keys by their character.
std::string KeyName(SDL_Keycode key) {
    // An empty result means the key has no name here, and Handle then queues nothing for it.
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return std::string(keys::kEscape);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return std::string(keys::kReturn);
        case SDLK_BACKSPACE:
            return std::string(keys::kBackspace);
        case SDLK_DELETE:
            return "Delete";
        case SDLK_TAB:
            return "Tab";
        case SDLK_SPACE:
            return "Space";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_HOME:
            return "Home";
        case SDLK_END:
            return "End";
        case SDLK_PAGEUP:
            return "PageUp";
        case SDLK_PAGEDOWN:
            return "PageDown";
        default:
            break;
    }
    // The F1 to F12 codes are consecutive, so SDLK_F5 - SDLK_F1 + 1 gives "F5".
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(key - SDLK_F1 + 1);
    // SDL codes for printable keys equal their ASCII character; 32, the space, was named above.
    if (key > 32 && key < 127) return keys::Canonical(std::string(1, static_cast<char>(key))).value_or("");
    return {};
}

}  // namespace

// The queue is held by reference and must outlive this object.
SdlInputSource::SdlInputSource(InputQueue& queue, PixelsToDesign map, int windowWidth, int windowHeight)
    : queue_(queue), map_(std::move(map)), width_(windowWidth), height_(windowHeight) {
#ifdef __EMSCRIPTEN__
    web::RouteBrowserBackToBackKey();
#endif
}

void SdlInputSource::SetWindowSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void SdlInputSource::Press(Owner owner, Vector2 p) {
    if (owner_ != Owner::None) return;  // the other device holds the pointer
    owner_ = owner;
    last_ = p;
    queue_.Push(InputEvent::Down(p));
}

void SdlInputSource::Release(Owner owner, Vector2 p) {
    // The end of a press that was ignored is ignored too, so an Up is queued only after a Down
    // from the same device.
    if (owner_ != owner) return;
    owner_ = Owner::None;
    last_ = p;
    queue_.Push(InputEvent::Up(p));
}

bool SdlInputSource::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events SDL makes up from touches would count the finger twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            Vector2 p = map_(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                Press(Owner::Mouse, p);
            } else {
                Release(Owner::Mouse, p);
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            // With no owner the mouse still queues moves, which lets it hover without a button
            // held.
            if (e.motion.which == SDL_TOUCH_MOUSEID || owner_ == Owner::Finger) return true;
            last_ = map_(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            queue_.Push(InputEvent::Move(last_));
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // A flipped wheel reports reversed signs; multiplying by -1 restores the usual
            // direction.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            queue_.Push(InputEvent::Scroll(
                last_, {static_cast<float>(e.wheel.x) * dir, static_cast<float>(e.wheel.y) * dir}));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // made up from the mouse
            // Fractions become window pixels before mapping: 0.5 across an 800 pixel window is
            // 400.
            Vector2 p =
                map_(e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_));
            std::int64_t finger = static_cast<std::int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // Must come before Press, which takes ownership. A second finger finds the pointer
                // owned and leaves finger_ alone, so its later motion and lift fail the id check
                // below.
                if (owner_ == Owner::None) finger_ = finger;
                Press(Owner::Finger, p);
            } else if (owner_ == Owner::Finger && finger == finger_) {
                if (e.type == SDL_FINGERUP) {
                    Release(Owner::Finger, p);
                } else {
                    last_ = p;
                    queue_.Push(InputEvent::Move(p));
                }
            }
            return true;
        }
        case SDL_KEYDOWN: {
            std::string name = KeyName(e.key.keysym.sym);
            // Key repeats from SDL pass as well, so a held key queues a KeyPress for each.
            if (!name.empty()) queue_.Push(InputEvent::KeyPress(std::move(name)));
            return true;
        }
        case SDL_TEXTINPUT:
            // Separate from SDL_KEYDOWN: one keystroke can queue both a KeyPress and its text.
            queue_.Push(InputEvent::Typed(e.text.text));
            return true;
        case SDL_WINDOWEVENT:
            // The size is taken in, yet the result is false: a window event is not input, and the
            // caller may still need it.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetWindowSize(e.window.data1, e.window.data2);
            return false;
        default:
            return false;
    }
}

}  // namespace engine
