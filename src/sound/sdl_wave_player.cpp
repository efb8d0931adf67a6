// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sdl_wave_player.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "platform/resources.h"
#include "sound/sdl_library.h"

namespace korvalis {

namespace {

// Plays one sound at a time by queueing converted bytes on an SDL audio device. play() opens the
// device when needed, takes the clip from a cache, replaces whatever is queued and estimates the
// end in endsAt_. A timer closes the idle device, and the next open() brings it back. While a
// window waits for its first paint, the asynchronous sound is kept in held_. open() must have
// succeeded before clip() or convert() runs, since both work in the device's format.
constexpr int BeepRate = 22050;
constexpr std::uint32_t WaitStepMs = 5;

}  // namespace

// The timer goes first so it cannot fire on a closed device, and the device closes before the
// subsystem is given back. A player that never opened makes no SDL call here.
SdlWavePlayer::~SdlWavePlayer() {
    idleTimer_.reset();
    if (device_ != 0) {
        sdl_->ClearQueuedAudio(device_);
        sdl_->CloseAudioDevice(device_);
    }
    if (subsystem_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::int16_t> SdlWavePlayer::DefaultBeep() {
    // A tenth of a second is 2205 samples, and the fade is 110 of them: sample 55 has half the
    // volume, and the first and last samples are zero.
    const int n = BeepRate / 10;
    const int fade = BeepRate / 200;  // 5 ms in and out, so the beep does not click
    std::vector<std::int16_t> out(n);
    for (int i = 0; i < n; ++i) {
        const double env = std::min({1.0, double(i) / fade, double(n - 1 - i) / fade});
        const double s = std::sin(2.0 * std::numbers::pi * 880.0 * i / BeepRate);
        out[i] = static_cast<std::int16_t>(std::lround(12000.0 * env * s));
    }
    return out;
}

// Loading the library and starting the subsystem are tried once; if either fails, later calls
// answer false without trying again.
bool SdlWavePlayer::open() {
    if (tried_) {
        // A device that went away (unplugged) leaves the program silent from then on.
        if (device_ != 0 && sdl_->GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
            closeDevice();
            asleep_ = false;
        }
        if (device_ == 0 && asleep_) {
            // Cleared before the attempt, so a reopening that fails is not repeated and the player
            // stays silent.
            asleep_ = false;
            openDevice();
        }
        return device_ != 0;
    }
    tried_ = true;
    sdl_ = sdl::Load();
    if (!sdl_) return false;
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystem_ = true;
    if (!openDevice()) {
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return false;
    }
    return true;
}

// Opens the device, paused: play() starts it once the sound is queued.
bool SdlWavePlayer::openDevice() {
    SDL_AudioSpec want{};
    want.freq = wanted_.rate;
    want.format = AUDIO_S16SYS;
    want.channels = std::uint8_t(std::clamp(wanted_.channels, 1, 8));
    want.samples = 512;
    SDL_AudioSpec have{};
    // SDL may pick another rate, format or channel count than wanted, so the real ones are taken
    // from have and clips are converted to them. Stereo 16-bit sound, for example, has 4 bytes per
    // frame.
    device_ = sdl_->OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device_ == 0) return false;
    const int bytesPerFrame = int(SDL_AUDIO_BITSIZE(have.format) / 8) * have.channels;
    if (have.freq <= 0 || bytesPerFrame <= 0) {
        closeDevice();
        return false;
    }
    // Opened again in another format (the system's output changed meanwhile): the
    // kept recordings were converted for the old one.
    if (have.freq != freq_ || have.channels != channels_ || have.format != format_) cache_.clear();
    freq_ = have.freq;
    channels_ = have.channels;
    format_ = have.format;
    bytesPerFrame_ = bytesPerFrame;
    bufferFrames_ = have.samples;
    sleepLater();  // a device opened for nothing closes again
    return true;
}

void SdlWavePlayer::closeDevice() {
    sdl_->CloseAudioDevice(device_);
    device_ = 0;
    endsAt_ = 0;
}

void SdlWavePlayer::sleepWhenIdle() {
    if (device_ == 0) return;
    if (isPlaying()) return sleepLater();
    closeDevice();
    // Marks a device closed for idleness, which open() may bring back, unlike one that stopped by
    // itself.
    asleep_ = true;
}

// Looks again IdleGraceMs after the queued sound is expected to end.
void SdlWavePlayer::sleepLater() {
    // The timer needs the application's event loop; without it the device simply stays open.
    if (!QCoreApplication::instance()) return;
    if (!idleTimer_) {
        idleTimer_ = std::make_unique<QTimer>();
        idleTimer_->setSingleShot(true);
        QObject::connect(idleTimer_.get(), &QTimer::timeout, [this] { sleepWhenIdle(); });
    }
    const std::uint64_t now = sdl_->GetTicks64();
    const std::uint64_t left = endsAt_ > now ? endsAt_ - now : 0;
    // The cap keeps the cast to int in range; a longer sound is merely checked early, and
    // sleepWhenIdle() sets the timer again.
    idleTimer_->start(int(std::min<std::uint64_t>(left, 60000)) + IdleGraceMs);
}

bool SdlWavePlayer::hasDevice() { return open(); }

namespace {
// Calls `painted` once, just after the widget's first paint has been delivered.
class FirstPaint : public QObject {
public:
    FirstPaint(QObject& widget, std::function<void()> painted) : painted_(std::move(painted)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && painted_) {
            watched->removeEventFilter(this);
            // The filter sees the event before the widget does, so the call waits for the next
            // turn of the event loop. Emptying painted_ keeps it from running twice.
            QTimer::singleShot(0, this, std::exchange(painted_, nullptr));
        }
        return false;
    }

private:
    std::function<void()> painted_;
};
}  // namespace

void SdlWavePlayer::holdUntilPainted(QObject& window) {
    holding_ = true;
    paintWatch_ = std::make_unique<FirstPaint>(window, [this] { release(); });
}

void SdlWavePlayer::release() {
    // Cleared first, or play() would put the sound straight back into held_.
    holding_ = false;
    if (auto held = std::exchange(held_, std::nullopt)) play(held->name, true, held->noStop);
}

std::uint32_t SdlWavePlayer::latencyMs() const {
    if (freq_ <= 0) return 0;
    // One device buffer, rounded up: 512 frames at 44100 Hz are 11.6 ms and give 12.
    return static_cast<std::uint32_t>((std::int64_t(bufferFrames_) * 1000 + freq_ - 1) / freq_);
}

bool SdlWavePlayer::convert(const std::uint8_t* data, std::uint32_t len, const void* specPtr,
                            Clip& out) const {
    const auto& spec = *static_cast<const SDL_AudioSpec*>(specPtr);
    SDL_AudioCVT cvt;
    const int built = sdl_->BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, format_,
                                          std::uint8_t(channels_), freq_);
    if (built < 0) return false;
    const int frameIn = int(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameIn <= 0 || spec.freq <= 0) return false;
    // Drops an incomplete last frame: with 4-byte frames, 1001 bytes become 1000.
    len -= len % std::uint32_t(frameIn);
    if (built == 0) {
        out.bytes.assign(data, data + len);
    } else {
        // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult
        // times the input; len_cvt then tells how much of it is the result.
        std::vector<std::uint8_t> work(std::size_t(len) * std::size_t(cvt.len_mult) + 64);
        std::copy(data, data + len, work.begin());
        cvt.buf = work.data();
        cvt.len = int(len);
        if (sdl_->ConvertAudio(&cvt) != 0) return false;
        work.resize(std::size_t(cvt.len_cvt));
        out.bytes = std::move(work);
    }
    out.bytes.resize(out.bytes.size() - out.bytes.size() % std::size_t(bytesPerFrame_));
    const std::uint64_t frames = out.bytes.size() / std::size_t(bytesPerFrame_);
    out.ms = static_cast<std::uint32_t>(frames * 1000 / std::uint64_t(freq_));
    return true;
}

// A resource that is missing, empty or not decodable gives the beep, cached under the same name.
// If even that cannot be converted, the clip is empty and play() stays silent. The reference
// points into cache_, which openDevice() may clear.
const SdlWavePlayer::Clip& SdlWavePlayer::clip(const QString& name) {
    const QString key = name.toLower();
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;

    Clip result;
    bool ok = false;
    if (const auto bytes = LoadResource(QStringLiteral("wave"), name); bytes && !bytes->isEmpty()) {
        SDL_RWops* rw = sdl_->RWFromConstMem(bytes->constData(), int(bytes->size()));
        SDL_AudioSpec spec{};
        Uint8* buf = nullptr;
        Uint32 len = 0;
        // The 1 makes SDL close rw, on failure too; buf is SDL's memory and goes back through
        // FreeWAV.
        if (rw && sdl_->LoadWAV_RW(rw, 1, &spec, &buf, &len)) {
            ok = convert(buf, len, &spec, result) && !result.bytes.empty();
            sdl_->FreeWAV(buf);
        }
    }
    if (!ok) {
        const auto beep = DefaultBeep();
        SDL_AudioSpec spec{};
        spec.freq = BeepRate;
        spec.format = AUDIO_S16SYS;
        spec.channels = 1;
        if (!convert(reinterpret_cast<const std::uint8_t*>(beep.data()),
                     std::uint32_t(beep.size() * sizeof(std::int16_t)), &spec, result))
            result = Clip{};
    }
    return cache_.emplace(key, std::move(result)).first->second;
}

bool SdlWavePlayer::isPlaying() const {
    if (device_ == 0) return false;
    // The queue runs empty while the last buffer is still being heard; endsAt_ covers that rest.
    return sdl_->GetQueuedAudioSize(device_) > 0 || sdl_->GetTicks64() < endsAt_;
}

std::uint32_t SdlWavePlayer::queuedMs() const {
    if (device_ == 0) return 0;
    const std::uint64_t frames = sdl_->GetQueuedAudioSize(device_) / std::uint32_t(bytesPerFrame_);
    return static_cast<std::uint32_t>(frames * 1000 / std::uint64_t(freq_));
}

void SdlWavePlayer::stop() {
    if (device_ == 0) return;
    sdl_->ClearQueuedAudio(device_);
    endsAt_ = 0;
}

void SdlWavePlayer::play(const QString& name, bool async, bool noStop) {
    if (holding_) {
        if (async) {
            // At most one sound waits: a newer one replaces it, unless the newer one is noStop.
            if (!(noStop && held_)) held_ = Held{name, noStop};
            return;
        }
        holding_ = false;  // it would cut off what waits
        held_.reset();
    }
    if (!open()) return;
    if (noStop && isPlaying()) return;
    const Clip& c = clip(name);
    sdl_->ClearQueuedAudio(device_);
    endsAt_ = 0;
    if (c.bytes.empty()) return;
    if (sdl_->QueueAudio(device_, c.bytes.data(), Uint32(c.bytes.size())) != 0) return;
    sdl_->PauseAudioDevice(device_, 0);
    ++accepted_;
    const std::uint64_t start = sdl_->GetTicks64();
    // A 200 ms clip started at tick 1000 with 12 ms latency is expected to end at 1212.
    endsAt_ = start + c.ms + latencyMs();
    sleepLater();
    if (async) return;
    // A stalled device never keeps the program waiting far beyond the sound's length.
    const std::uint64_t giveUp = start + 3ull * c.ms + 1000;
    // For a 200 ms clip the wait is given up 1600 ms after the start.
    while (sdl_->GetQueuedAudioSize(device_) > 0 && sdl_->GetTicks64() < giveUp) {
        if (sdl_->GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) return;
        sdl_->Delay(WaitStepMs);
    }
    // The device still holds its last buffer when the queue runs dry.
    endsAt_ = std::max(endsAt_, sdl_->GetTicks64() + latencyMs());
    while (sdl_->GetTicks64() < std::min(endsAt_, giveUp)) sdl_->Delay(WaitStepMs);
    // The blocking wait may have moved endsAt_, so the idle check is timed anew from it.
    sleepLater();
}

}  // namespace korvalis
