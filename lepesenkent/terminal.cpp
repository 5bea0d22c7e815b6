#include "terminal.h"

#ifdef _WIN32
#include <cstdint>

// The five calls of kernel32 it makes, declared by hand: the MSVC-mode
// build of .ci/modes compiles with Wine's headers, whose windows.h clashes
// with clang-cl's builtins (as .ci/msvc/standin_fs.cpp says).
extern "C" {
__declspec(dllimport) void* __stdcall GetStdHandle(unsigned long);
__declspec(dllimport) unsigned long __stdcall GetFileType(void*);
__declspec(dllimport) int __stdcall GetConsoleMode(void*, unsigned long*);
__declspec(dllimport) unsigned __stdcall GetConsoleOutputCP(void);
__declspec(dllimport) int __stdcall SetConsoleOutputCP(unsigned);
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
const unsigned UTF8 = 65001;                                      // CP_UTF8

} // namespace

// Standard output is a console (not a pipe or a file), and takes UTF-8 once
// switched. The code page is the console's, not the process's: it is put
// back when the companion ends, so the window is left as it was found.
Terminal::Terminal()
{
    void* const ki = GetStdHandle(STD_OUTPUT);
    unsigned long mod = 0;
    // INVALID_HANDLE_VALUE is the all-ones pointer.
    konzol_.windows_konzol = ki != nullptr && ki != reinterpret_cast<void*>(~std::uintptr_t{0}) &&
                             GetFileType(ki) == KARAKTERES && GetConsoleMode(ki, &mod) != 0;
    if (!konzol_.windows_konzol) {
        return;
    }
    regi_kodlap_ = GetConsoleOutputCP();
    konzol_.utf8ra_valtott = SetConsoleOutputCP(UTF8) != 0;
}

Terminal::~Terminal()
{
    if (konzol_.utf8ra_valtott && regi_kodlap_ != 0 && regi_kodlap_ != UTF8) {
        SetConsoleOutputCP(regi_kodlap_);
    }
}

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
