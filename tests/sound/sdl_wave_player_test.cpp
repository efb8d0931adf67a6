// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SDL player on SDL's dummy output: the three ways of playing, the default beep
// for a missing recording, and silence without a device.
#include "sound/sdl_wave_player.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace korvalis {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class SdlPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_unique<SdlWavePlayer>();
        if (!player->hasDevice()) GTEST_SKIP() << "no audio device: " << SDL_GetError();
    }
    std::unique_ptr<SdlWavePlayer> player;
};

TEST_F(SdlPlayerTest, SyncPlayReturnsAfterTheSoundHasPlayed) {
    const auto start = Clock::now();
    player->play("#115", false, false);  // 1.01 s
    const double took = SecondsSince(start);
    EXPECT_EQ(player->acceptedRequests(), 1);
    EXPECT_GE(took, 0.9);
    EXPECT_LT(took, 3.0 * 1.01);
    EXPECT_EQ(player->queuedMs(), 0u);
}

TEST_F(SdlPlayerTest, NoStopGivesWayAndCutOffReplaces) {
    player->play("#140", true, false);  // 1.98 s, returns at once
    EXPECT_EQ(player->acceptedRequests(), 1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_GT(player->queuedMs(), 1000u);

    player->play("#101", true, true);  // typing during the long cue
    EXPECT_EQ(player->acceptedRequests(), 1);
    EXPECT_GT(player->queuedMs(), 1000u);

    player->play("#106", true, false);  // 0.05 s cuts it off
    EXPECT_EQ(player->acceptedRequests(), 2);
    EXPECT_LE(player->queuedMs(), 60u);

    // Once the short cue has ended a no-stop request plays again.
    const auto start = Clock::now();
    while (player->isPlaying() && SecondsSince(start) < 1.5) SDL_Delay(10);
    EXPECT_FALSE(player->isPlaying());
    player->play("#105", true, true);
    EXPECT_EQ(player->acceptedRequests(), 3);
}

TEST_F(SdlPlayerTest, MissingRecordingPlaysTheShortDefaultBeep) {
    const std::size_t beepMs = SdlWavePlayer::DefaultBeep().size() * 1000 / 22050;
    EXPECT_EQ(beepMs, 100u);
    player->play("#99", true, false);
    EXPECT_EQ(player->acceptedRequests(), 1);
    EXPECT_GT(player->queuedMs(), 50u);
    EXPECT_LE(player->queuedMs(), 110u);
    const auto start = Clock::now();
    player->play("no such sound", false, false);
    EXPECT_GE(SecondsSince(start), 0.08);
    EXPECT_EQ(player->acceptedRequests(), 2);
}

// SDL's audio threads of this process: one runs while a device is open, paused or
// not, and is gone once the device is closed.
int SdlAudioThreads() {
    int n = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        n += name.rfind("SDLAudio", 0) == 0;
    }
    return n;
}

TEST_F(SdlPlayerTest, AnIdleDeviceSleepsAndWakesForTheNextSound) {
    player->play("#140", true, false);  // 1.98 s
    player->sleepWhenIdle();            // still sounding: stays open, nothing cut
    EXPECT_TRUE(player->awake());
    EXPECT_GT(player->queuedMs(), 1000u);

    player->stop();
    player->sleepWhenIdle();
    EXPECT_FALSE(player->awake());
    EXPECT_EQ(SdlAudioThreads(), 0);
    EXPECT_FALSE(player->isPlaying());

    // A no-stop request finds nothing playing, opens the device and is heard whole.
    player->play("#101", true, true);
    EXPECT_TRUE(player->awake());
    EXPECT_EQ(player->acceptedRequests(), 2);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_GT(player->queuedMs(), 0u);

    // After a synchronous sound the device may sleep at once.
    player->play("#106", false, false);  // 0.05 s
    EXPECT_EQ(player->acceptedRequests(), 3);
    player->sleepWhenIdle();
    EXPECT_FALSE(player->awake());
    EXPECT_EQ(SdlAudioThreads(), 0);
}

TEST_F(SdlPlayerTest, SoundsAskedBeforeTheFirstPictureWaitForIt) {
    QWidget window;
    player->holdUntilPainted(window);
    player->play("#100", true, false);
    player->play("#101", true, true);  // gives way to the one waiting
    QCoreApplication::processEvents();
    EXPECT_EQ(player->acceptedRequests(), 0);
    EXPECT_FALSE(player->isPlaying());

    QPaintEvent paint(QRect(0, 0, 10, 10));
    QCoreApplication::sendEvent(&window, &paint);
    EXPECT_EQ(player->acceptedRequests(), 0);  // just after the picture, not inside it
    QCoreApplication::processEvents();
    EXPECT_EQ(player->acceptedRequests(), 1);
    EXPECT_GT(player->queuedMs(), 500u);  // #100, not the typing cue

    // Later pictures change nothing; sounds play at once.
    QCoreApplication::sendEvent(&window, &paint);
    QCoreApplication::processEvents();
    EXPECT_EQ(player->acceptedRequests(), 1);
    player->play("#106", true, false);
    EXPECT_EQ(player->acceptedRequests(), 2);
}

TEST_F(SdlPlayerTest, ASynchronousSoundDoesNotWaitForThePicture) {
    QWidget window;
    player->holdUntilPainted(window);
    player->play("#100", true, false);
    player->play("#106", false, false);  // 0.05 s, cuts the waiting one off
    EXPECT_EQ(player->acceptedRequests(), 1);
    QPaintEvent paint(QRect(0, 0, 10, 10));
    QCoreApplication::sendEvent(&window, &paint);
    QCoreApplication::processEvents();
    EXPECT_EQ(player->acceptedRequests(), 1);
}

// Two copies of the program in one process: the second may find no device of its own
// (SDL's dummy output has only one), but it never disturbs the first.
TEST_F(SdlPlayerTest, ASecondPlayerNeverDisturbsTheFirst) {
    player->play("#122", true, false);  // 1.34 s
    {
        SdlWavePlayer second;
        const auto start = Clock::now();
        second.play("#123", true, false);
        second.play("#110", false, false);
        EXPECT_LT(SecondsSince(start), 3.0);
        EXPECT_GT(player->queuedMs(), 500u);
    }
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    player.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);  // the last player shut audio down
}

// Devices that want another rate or two channels get the recordings converted, at
// their own length.
TEST(SdlPlayerDeviceFormat, RecordingsKeepTheirLengthOnAnyDevice) {
    const SdlWavePlayer::DeviceFormat formats[] = {{22050, 1}, {44100, 2}, {48000, 2}, {8000, 1}};
    for (const auto& format : formats) {
        SCOPED_TRACE(std::to_string(format.rate) + " Hz, " + std::to_string(format.channels));
        SdlWavePlayer player(format);
        if (!player.hasDevice()) GTEST_SKIP() << "no audio device: " << SDL_GetError();
        SCOPED_TRACE("device " + std::to_string(player.deviceFormat().rate) + " Hz, " +
                     std::to_string(player.deviceFormat().channels));
        player.play("#115", true, false);  // 1.015 s
        EXPECT_EQ(player.acceptedRequests(), 1);
        EXPECT_GE(player.queuedMs(), 940u);
        EXPECT_LE(player.queuedMs(), 1030u);
        player.play("#99", true, false);  // the default beep, 0.1 s
        EXPECT_GE(player.queuedMs(), 60u);
        EXPECT_LE(player.queuedMs(), 110u);
    }
}

TEST(SdlPlayerWithoutDevice, EveryRequestIsSilentAndNothingWaits) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    const std::string before = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlWavePlayer player;
        const auto start = Clock::now();
        player.play("#131", false, false);
        player.play("#140", true, false);
        player.play("#101", true, true);
        EXPECT_LT(SecondsSince(start), 0.5);
        EXPECT_FALSE(player.hasDevice());
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.acceptedRequests(), 0);
    }
    if (saved)
        setenv("SDL_AUDIODRIVER", before.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

// What the process writes on its standard error while run() runs.
std::string StandardErrorOf(const std::function<void()>& run) {
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    const int saved = ::dup(2);
    ::dup2(::fileno(capture), 2);
    run();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::string out;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;) out += char(c);
    std::fclose(capture);
    return out;
}

// ALSA with no output at all (a configuration that names no device, as on a machine
// without a sound card): opening it fails, silently. ALSA's own lines ("ALSA lib
// pcm.c:...: Unknown PCM default") do not reach the player's terminal.
TEST(SdlPlayerWithoutDevice, AlsaWithoutACardLeavesTheTerminalQuiet) {
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / "korvalis-no-sound-card.conf";
    std::ofstream(config) << "# no card, no devices\n";
    const ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
    const ScopedEnv alsaConfig("ALSA_CONFIG_PATH", config.string());
    const std::string said = StandardErrorOf([] {
        SdlWavePlayer player;
        player.play("#131", true, false);
        EXPECT_FALSE(player.hasDevice());
    });
    std::filesystem::remove(config);
    EXPECT_EQ(said.find("ALSA"), std::string::npos) << said;
}

}  // namespace
}  // namespace korvalis
