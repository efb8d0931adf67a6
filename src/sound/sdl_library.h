// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SDL 2, loaded with QLibrary the first time a sound is asked for instead of being
// linked. Linked, the library and the thirty it brings along (PulseAudio, ALSA,
// Wayland, X extensions, libsndfile's codecs) are mapped before main() runs and cost
// the first window about 2.5 MB and some milliseconds, though it needs none of them.
// The headers still give every function its type; only its address comes later.
#pragma once

#include <SDL.h>

namespace korvalis::sdl {

struct Api {
// The formatter lays this list out differently on each pass; it stays as written.
// clang-format off
#define KORVALIS_SDL_FUNCTIONS(X)                                                            \
    X(BuildAudioCVT) X(ClearQueuedAudio) X(CloseAudioDevice) X(ConvertAudio) X(Delay)         \
    X(FreeWAV) X(GetAudioDeviceStatus) X(GetQueuedAudioSize) X(GetTicks64) X(InitSubSystem)   \
    X(LoadWAV_RW) X(OpenAudioDevice) X(PauseAudioDevice) X(QueueAudio) X(QuitSubSystem)       \
    X(RWFromConstMem)
// clang-format on
#define KORVALIS_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
    KORVALIS_SDL_FUNCTIONS(KORVALIS_SDL_MEMBER)
#undef KORVALIS_SDL_MEMBER
};

// The functions, the library loaded on the first call; null when it cannot be
// loaded or lacks one of them (the program is then silent).
const Api* Load();

}  // namespace korvalis::sdl
