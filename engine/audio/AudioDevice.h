#pragma once
// The one sound output of the process. Init picks the backend once at start-up: the SDL_mixer
// device in a windowed run, the silent backend in --headless runs, in tests, and whenever no
// sound device opens (one warning, then the game goes on without sound).
#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"

namespace engine {

class SilentAudioBackend;

class AudioDevice {
public:
    static AudioDevice& Instance();

    // Replaces any backend in use (its voices stop).
    void Init(bool headless);
    // Uses this backend from now on (tests, tools); null gives a silent one.
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    // Stops everything, closes the device and forgets the clips; the next use starts silent.
    // Call before SDL_Quit.
    void Shutdown();

    // The backend in use; a silent one if Init was never called.
    AudioBackend& backend();
    // The backend when it is the silent one, else null.
    SilentAudioBackend* silent();
    std::string_view backendName() { return backend().name(); }
    // Changes whenever the backend is replaced, so voice ids of the old one are known to be gone.
    unsigned generation() const { return generation_; }

    // Clips by name; the game adds its assets/audio folder.
    ClipLibrary& clips() { return clips_; }

private:
    AudioDevice() = default;

    std::unique_ptr<AudioBackend> backend_;
    unsigned generation_ = 0;
    ClipLibrary clips_;
};

}  // namespace engine
