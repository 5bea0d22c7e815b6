#include "terminal.h"

#ifdef _WIN32
#include <cstdint>

// The three calls of kernel32 it makes, declared by hand: the MSVC-mode
// build of .ci/modes compiles with Wine's headers, whose windows.h clashes
// with clang-cl's builtins (as .ci/msvc/standin_fs.cpp says).
extern "C" {
__declspec(dllimport) void* __stdcall GetStdHandle(unsigned long);
__declspec(dllimport) unsigned long __stdcall GetFileType(void*);
__declspec(dllimport) int __stdcall GetConsoleMode(void*, unsigned long*);
}
#else
#include <clocale>
#include <langinfo.h>
#include <string>
#endif

#ifdef _WIN32

namespace {

const unsigned long STD_OUTPUT = static_cast<unsigned long>(-11); // STD_OUTPUT_HANDLE
const unsigned long KARAKTERES = 2;                               // FILE_TYPE_CHAR

} // namespace

// Standard output is a console (not a pipe or a file). Its code page is
// left as it is, so the texts go without their accents: switched to UTF-8
// (SetConsoleOutputCP), Wine's console showed the bytes written after it in
// the old code page all the same, "Kipróbált" as "KiprÃ³bÃ¡lt". Accents on
// a Windows console want the text handed to it as UTF-16 (WriteConsoleW).
Terminal::Terminal()
{
    void* const ki = GetStdHandle(STD_OUTPUT);
    unsigned long mod = 0;
    // INVALID_HANDLE_VALUE is the all-ones pointer.
    konzol_.windows_konzol = ki != nullptr && ki != reinterpret_cast<void*>(~std::uintptr_t{0}) &&
                             GetFileType(ki) == KARAKTERES && GetConsoleMode(ki, &mod) != 0;
}

Terminal::~Terminal() = default;

#else

// The codeset of the locale the environment names, read without keeping
// that locale: the learner's code, traced, runs in the C locale as
// szokereso does (tolower and the like would answer otherwise).
Terminal::Terminal()
{
    const char* const most = std::setlocale(LC_CTYPE, nullptr);
    const std::string eredeti = most == nullptr ? "C" : most;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        const char* const kodkeszlet = nl_langinfo(CODESET);
        konzol_.kodkeszlet = kodkeszlet == nullptr ? "" : kodkeszlet;
    }
    // The name setlocale gave back is one it takes again.
    static_cast<void>(std::setlocale(LC_CTYPE, eredeti.c_str()));
}

Terminal::~Terminal() = default;

#endif
