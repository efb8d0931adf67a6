// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fuzzer's own checks: a condition that fails names its file, line and text and
// aborts, which libFuzzer takes for a crash and keeps the input that led to it. A
// fuzzer that needs more than the input to replay a fault sets beforeAbort.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzcheck {

inline void (*beforeAbort)() = nullptr;

inline void CheckAt(bool ok, const char* what, const char* file, int line) {
    if (ok) return;
    std::fprintf(stderr, "%s:%d: %s\n", file, line, what);
    if (beforeAbort) beforeAbort();
    std::abort();
}

}  // namespace fuzzcheck

#define Check(ok) ::fuzzcheck::CheckAt(ok, #ok, __FILE_NAME__, __LINE__)
