#include "engine/audio/AudioDevice.h"

#include <string>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/Log.h"

namespace engine {

AudioDevice& AudioDevice::Instance() {
    // Never destroyed: sources on objects that outlive static destruction may still stop their
    // voices. The game closes the device with Shutdown before SDL_Quit.
    static AudioDevice* device = new AudioDevice;
    return *device;
}

void AudioDevice::Init(bool headless) {
    if (headless) {
        UseBackend(std::make_unique<SilentAudioBackend>());
        return;
    }
    // Let the old device go first: only one mixer can be open.
    UseBackend(std::make_unique<SilentAudioBackend>());
    std::string error;
    if (auto mixer = MixerAudioBackend::Open(&error)) {
        UseBackend(std::move(mixer));
        return;
    }
    Log::Warning("No audio device opened (" + error + "); playing silently");
}

void AudioDevice::UseBackend(std::unique_ptr<AudioBackend> backend) {
    if (backend_) backend_->StopAll();
    backend_.reset();
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    ++generation_;
}

void AudioDevice::Shutdown() {
    if (backend_) backend_->StopAll();
    backend_.reset();
    ++generation_;
    clips_.Clear();
}

AudioBackend& AudioDevice::backend() {
    if (!backend_) {
        backend_ = std::make_unique<SilentAudioBackend>();
        ++generation_;
    }
    return *backend_;
}

SilentAudioBackend* AudioDevice::silent() {
    return dynamic_cast<SilentAudioBackend*>(&backend());
}

}  // namespace engine
