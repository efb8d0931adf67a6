// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's wave player on SDL2 audio: one output device, opened the first time a
// sound is asked for, fed through one SDL audio queue.
//   cut off  = clear the queue, then queue the new sound;
//   no-stop  = drop the request while something is queued or still sounding;
//   sync     = queue, then wait until the queue has drained and the device has played
//              its last buffer.
// Recordings are the embedded WAVE resources, decoded with SDL_LoadWAV_RW once and kept
// converted to the device format. A name with no usable recording plays a short beep
// of our own. Without a sound device every request is silent and returns at once.
//
// Idle, the device is closed: SDL 2 keeps its audio thread feeding silence to an open
// device even while it is paused, 43 wake-ups a second. Once a sound has ended and
// nothing more came for IdleGraceMs, the device closes (a single-shot Qt timer, on
// the thread that plays, when there is an application); the next sound opens it
// again, queues, and only then starts it, so the sound starts as soon as it would on
// a device left open. SDL itself is loaded at the first sound (sdl_library.h).
#pragma once

#include <QString>
#include <QTimer>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/wave_player.h"

class QObject;

namespace korvalis {

namespace sdl {
struct Api;
}

class SdlWavePlayer : public WavePlayer {
public:
    // The format asked of the device; SDL may give another, and every sound is
    // converted to what it gives.
    struct DeviceFormat {
        int rate = 22050;
        int channels = 1;
    };
    SdlWavePlayer() = default;
    explicit SdlWavePlayer(DeviceFormat wanted) : wanted_(wanted) {}
    ~SdlWavePlayer() override;
    SdlWavePlayer(const SdlWavePlayer&) = delete;
    SdlWavePlayer& operator=(const SdlWavePlayer&) = delete;

    void play(const QString& name, bool async, bool noStop) override;

    // Sounds asked for before window has painted its first picture wait for it (the
    // last of them, as a cut-off would leave it); SDL is loaded and the device opened
    // only then, after the picture. A synchronous sound does not wait.
    void holdUntilPainted(QObject& window);
    // Opens the device when that has not been tried yet; false when there is none.
    bool hasDevice();
    // Something is queued or still sounding.
    bool isPlaying() const;
    // Requests that actually reached the device (dropped and silent ones do not count).
    int acceptedRequests() const { return accepted_; }
    // What the device gave (zeros before it is opened or without one).
    DeviceFormat deviceFormat() const { return {freq_, channels_}; }
    // Milliseconds of sound still waiting in the queue.
    std::uint32_t queuedMs() const;
    // Stops whatever is playing.
    void stop();
    // Closes the device when nothing is queued or sounding; the idle timer calls it.
    void sleepWhenIdle();
    // The device is open (SDL's audio thread runs).
    bool awake() const { return device_ != 0; }

    // How long the device stays open after a sound has ended.
    static constexpr int IdleGraceMs = 500;

    // The sound played for a name with no usable recording: 0.1 s, 880 Hz, signed
    // 16-bit mono at 22050 Hz.
    static std::vector<std::int16_t> DefaultBeep();

private:
    struct Clip {
        std::vector<std::uint8_t> bytes;  // in the device format
        std::uint32_t ms = 0;             // its length
    };
    bool open();
    bool openDevice();
    void closeDevice();
    void sleepLater();
    const Clip& clip(const QString& name);
    bool convert(const std::uint8_t* data, std::uint32_t len, const void* spec, Clip& out) const;
    std::uint32_t latencyMs() const;

    DeviceFormat wanted_;
    bool tried_ = false;
    bool subsystem_ = false;
    std::uint32_t device_ = 0;
    int freq_ = 0;
    int channels_ = 0;
    std::uint16_t format_ = 0;
    int bytesPerFrame_ = 0;
    int bufferFrames_ = 0;
    std::uint64_t endsAt_ = 0;  // SDL tick at which the queued sound is expected to end
    int accepted_ = 0;
    bool asleep_ = false;  // closed while idle, to be opened again for the next sound
    std::unique_ptr<QTimer> idleTimer_;
    const sdl::Api* sdl_ = nullptr;
    struct Held {
        QString name;
        bool noStop;
    };
    bool holding_ = false;
    std::optional<Held> held_;
    std::unique_ptr<QObject> paintWatch_;
    void release();
    std::map<QString, Clip> cache_;  // keyed by the name in lower case
};

}  // namespace korvalis
