// Windows only: the wait for Enter when the program's console window is its
// own (a double click in File Explorer), so the last lines stay readable.
// The program's sources know nothing of it; the Windows build links this
// object into both programs, and its static object arranges the wait at
// start-up. The decision itself is bezaras.cpp's.
#include "bezaras.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

bool Konzol(HANDLE h)
{
    DWORD mod = 0;
    return h != INVALID_HANDLE_VALUE && h != nullptr && GetFileType(h) == FILE_TYPE_CHAR &&
           GetConsoleMode(h, &mod) != 0;
}

// Runs after main has returned or exit was called, with the exit status
// already chosen; the wait changes nothing of it.
void Bezaraskor()
{
    const HANDLE be = GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE ki = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD folyamatok[2] = {0, 0};
    const DWORD db = GetConsoleProcessList(folyamatok, 2);
    if (!VarjonEnterre(db, Konzol(be), Konzol(ki))) {
        return;
    }
    // What the program wrote must be on the screen before the prompt.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const DWORD hossz = static_cast<DWORD>(std::strlen(BEZARAS_UZENET));
    DWORD irt = 0;
    WriteConsoleA(ki, "\r\n", 2, &irt, nullptr);
    WriteConsoleA(ki, BEZARAS_UZENET, hossz, &irt, nullptr);
    // Keys pressed while the program ran must not end the wait at once.
    FlushConsoleInputBuffer(be);
    char sor[256];
    DWORD olvasott = 0;
    while (ReadConsoleA(be, sor, sizeof sor, &olvasott, nullptr) != 0 && olvasott > 0 &&
           std::memchr(sor, '\n', olvasott) == nullptr &&
           std::memchr(sor, '\r', olvasott) == nullptr) {
    }
}

// Made before main runs, after the standard streams (<iostream> above), so
// its handler runs while they are still there.
struct Bezaras {
    Bezaras() { std::atexit(Bezaraskor); }
};
const Bezaras bezaras;

} // namespace
