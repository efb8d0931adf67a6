/*
 * Resolves SDL's functions by name at run time and hands out one shared table of them, or null
 * when the library or a single function is absent. The outcome, failure included, is settled once
 * per process.
 */
#include "sound/sdl_library.h"

#include <QLibrary>

namespace korvalis::sdl {

const Api* Load() {
    static const Api* const api = []() -> const Api* {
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
