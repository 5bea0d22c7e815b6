// Put before every copy of src/main.cpp that the companion runs: the
// program's main runs inside the companion, so what would read its input or
// end its process is turned towards the recorder. Its readers give it the
// bytes the companion read (the file, the console or the page's text),
// exit() ends its main only, and what it prints with printf, puts or
// putchar goes where its cout goes, so that it is caught as its output.
#ifndef SZOKERESO_FUTTATAS_H
#define SZOKERESO_FUTTATAS_H

#include "kovetes.h"

// The headers a learner's file names, before exit is renamed below, so
// that none of theirs sees the new name.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdio.h>  // NOLINT(hicpp-deprecated-headers,modernize-deprecated-headers)
#include <stdlib.h> // NOLINT(hicpp-deprecated-headers,modernize-deprecated-headers)
#include <string>
#include <type_traits>
#include <vector>

// The readers of segedfvk.h under these names in the copy: the recorder's
// (kovetes.h).
#define AdatokFajlbol kovetett_AdatokFajlbol
#define AdatokBillrol kovetett_AdatokBillrol

[[noreturn]] inline void kovetett_exit(int kod)
{
    throw kovetes::Kilepes{kod};
}
// std::exit as well, which the header above has already declared.
namespace std { // NOLINT(cert-dcl58-cpp)
using ::kovetett_exit;
} // namespace std
#define exit(kod) kovetett_exit(kod)

// C's output to the console, as the program's cout: written there, in
// order with what it writes through cout.
// NOLINTNEXTLINE(cert-dcl50-cpp): printf's own signature, as the program calls it
inline int kovetett_printf(const char* forma, ...)
{
    std::va_list parameterek;
    va_start(parameterek, forma);
    std::va_list masolat;
    va_copy(masolat, parameterek);
    const int hossz = std::vsnprintf(nullptr, 0, forma, masolat);
    va_end(masolat);
    if (hossz > 0) {
        std::vector<char> szoveg(static_cast<std::size_t>(hossz) + 1);
        std::vsnprintf(szoveg.data(), szoveg.size(), forma, parameterek);
        std::cout.write(szoveg.data(), hossz);
    }
    va_end(parameterek);
    return hossz;
}
inline int kovetett_puts(const char* szoveg)
{
    std::cout << szoveg << '\n';
    return std::cout ? 1 : EOF;
}
inline int kovetett_putchar(int c)
{
    std::cout.put(static_cast<char>(c));
    return std::cout ? static_cast<unsigned char>(c) : EOF;
}
namespace std { // NOLINT(cert-dcl58-cpp)
using ::kovetett_printf;
using ::kovetett_putchar;
using ::kovetett_puts;
} // namespace std
// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#define printf kovetett_printf
#define puts kovetett_puts
#define putchar kovetett_putchar
// NOLINTEND(cppcoreguidelines-macro-usage)

namespace kovetes {

// The program's main, with or without its parameters.
template <class F> int Inditas(F f)
{
    if constexpr (std::is_invocable_v<F>) {
        return f();
    } else {
        static char nev[] = "szokereso";             // NOLINT(modernize-avoid-c-arrays)
        static char* parameterek[] = {nev, nullptr}; // NOLINT(modernize-avoid-c-arrays)
        return f(1, parameterek);
    }
}

} // namespace kovetes

#endif
