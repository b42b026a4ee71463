/*
 * Keeps the process's single sound output in a function-local static, created on first use, so it
 * is never null.
 */
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"

namespace eng::Audio {
namespace {
std::unique_ptr<AudioBackend>& Slot() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}
}  // namespace

AudioBackend& Backend() { return *Slot(); }

void SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Replacing destroys the old backend, so a reference kept from an earlier Backend() call
    // dangles.
    Slot() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

double Now() { return Time::unscaledTimeAsDouble(); }

}  // namespace eng::Audio
