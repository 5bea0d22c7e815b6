// Put before every copy of src/main.cpp that the companion runs: the
// program's main runs inside the companion, so what would read its input or
// end its process is turned towards the recorder. Its readers give it the
// bytes the companion read (the file, the console or the page's text), and
// exit() ends its main only.
#ifndef SZOKERESO_FUTTATAS_H
#define SZOKERESO_FUTTATAS_H

#include "kovetes.h"

// The headers a learner's file names, before exit is renamed below, so
// that none of theirs sees the new name.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdlib.h> // NOLINT(hicpp-deprecated-headers,modernize-deprecated-headers)
#include <string>
#include <type_traits>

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
