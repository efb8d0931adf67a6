// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sdl_library.h"

#include <QLibrary>

namespace korvalis::sdl {

namespace {

// ALSA's error handler, as <alsa/asoundlib.h> declares it; written out here so the
// build needs no ALSA headers for one function that is looked up at run time.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

// ALSA tells every failure to open an output on the terminal (eight or nine lines
// on a machine without a sound card, where SDL tries ALSA before its other outputs),
// and SDL has no hint for it. The handler is set in the one libasound of the process,
// which SDL's own loading then finds, before SDL opens anything. With
// KORVALIS_SOUND_ERRORS=1 in the environment ALSA's lines show again.
void QuietAlsa() {
    if (qEnvironmentVariableIntValue("KORVALIS_SOUND_ERRORS") != 0) return;
    static QLibrary alsa(QStringLiteral("asound"), 2);  // never unloaded, as SDL's
    if (!alsa.load()) return;                           // no ALSA here: SDL does not use it either
    const auto set =
        reinterpret_cast<AlsaSetErrorHandler>(alsa.resolve("snd_lib_error_set_handler"));
    if (set) set(SayNothing);
}

}  // namespace

const Api* Load() {
    static const Api* const api = []() -> const Api* {
        QuietAlsa();
        // Never unloaded: SDL's threads and its atexit handlers live in it.
        static QLibrary library(QStringLiteral("SDL2-2.0"), 0);
        if (!library.load()) return nullptr;
        static Api loaded;
        bool complete = true;
#define KORVALIS_SDL_RESOLVE(name)                                                        \
    loaded.name = reinterpret_cast<decltype(loaded.name)>(library.resolve("SDL_" #name)); \
    complete = complete && loaded.name;
        KORVALIS_SDL_FUNCTIONS(KORVALIS_SDL_RESOLVE)
#undef KORVALIS_SDL_RESOLVE
        return complete ? &loaded : nullptr;
    }();
    return api;
}

}  // namespace korvalis::sdl
