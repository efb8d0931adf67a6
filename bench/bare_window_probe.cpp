// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: a bare Qt main window with a menu bar and a button, of the
// size given (the program's main window), printing when it is first mapped (see
// first_map.h). With --sound it also opens SDL's audio at that moment, as the
// program does for its start cue, and plays the start cue's WAV once: the floor for
// the memory a second later (KORVALIS_PROBE_STEADY_MS).
//   bare_window_probe <width> <height> [--sound]
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <cstdio>
#include <cstring>

#include "first_map.h"
#include "platform/resources.h"
#include "sound/sdl_library.h"

namespace {

// The floor measures nothing when it cannot play: it says why and leaves with an error.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "bare_window_probe --sound: %s\n", what);
    std::fflush(stderr);
    _exit(1);
}

// SDL loaded the way the program loads it, the start cue's WAV (the resource the
// program plays for it, "#100") queued whole on the default output; nothing else of
// the program's player.
void PlayOneWave() {
    const korvalis::sdl::Api* sdl = korvalis::sdl::Load();
    if (!sdl) Fail("SDL 2 not loaded");
    const auto bytes = korvalis::LoadResource(QStringLiteral("wave"), QStringLiteral("#100"));
    if (!bytes) Fail("no recording #100");
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) Fail("no SDL audio");
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 len = 0;
    if (!sdl->LoadWAV_RW(sdl->RWFromConstMem(bytes->constData(), int(bytes->size())), 1, &spec,
                         &data, &len))
        Fail("recording #100 not decoded");
    const SDL_AudioDeviceID device = sdl->OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
    if (device == 0) Fail("no audio device");
    if (sdl->QueueAudio(device, data, len) != 0) Fail("recording #100 not queued");
    sdl->PauseAudioDevice(device, 0);
    sdl->FreeWAV(data);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int w = argc > 2 ? atoi(argv[1]) : 640, h = argc > 2 ? atoi(argv[2]) : 480;
    const bool sound = argc > 3 && std::strcmp(argv[3], "--sound") == 0;
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Joc"))->addAction(QStringLiteral("Iesire"));
    window.menuBar()->addMenu(QStringLiteral("Ajutor"));
    window.setCentralWidget(new QPushButton(QStringLiteral("Bombardeaza")));
    window.setFixedSize(w, h);
    korvalis::bench::FirstMap probe(window, sound ? PlayOneWave : std::function<void()>());
    window.show();
    return app.exec();
}
