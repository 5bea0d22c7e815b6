// Put before the companion's copy of src/main.cpp when its Feladat can be
// followed call by call. The copy's definition (and declarations) of
// Feladat are named EredetiFeladat there; each call of Feladat makes this
// one instead, which tells the recorder when it begins and ends, so that
// the trace is of main's first search, and the calls are counted.
#ifndef SZOKERESO_FELADAT_HIVAS_H
#define SZOKERESO_FELADAT_HIVAS_H

#include "kovetes.h"

#include <type_traits>
#include <utility>

namespace kovetes {

// Which of the search's strings an argument is, if it is one.
template <class T> Honnan Szerepe(const T& x)
{
    if constexpr (std::is_base_of_v<KovetettSzoveg, std::decay_t<T>>) {
        return x.szerep;
    } else {
        return Honnan::Egyik;
    }
}

// Whether main hands Feladat the word before the text: Feladat(szo, szoveg).
template <class... T> bool SzoElobb(const T&... x)
{
    bool szo = false;
    bool elobb = false;
    (((Szerepe(x) == Honnan::Szo && (szo = true)) ||
      (Szerepe(x) == Honnan::Szoveg && (elobb = elobb || szo))),
     ...);
    return elobb;
}

} // namespace kovetes

// A call of Feladat, whatever its parameters and result; told even where
// it ends by an exception.
class FeladatHivas {
public:
    explicit FeladatHivas(bool szo_elobb) { kovetes::FeladatKezd(szo_elobb); }
    FeladatHivas(const FeladatHivas&) = delete;
    FeladatHivas& operator=(const FeladatHivas&) = delete;
    FeladatHivas(FeladatHivas&&) = delete;
    FeladatHivas& operator=(FeladatHivas&&) = delete;
    ~FeladatHivas() { kovetes::FeladatVege(); }
};

// Emscripten's exceptions are JavaScript's: in a function with a cleanup
// (the call's destructor above), each call that may throw goes through
// JavaScript. The learner's search is kept out of that function, so its
// loop calls Egyezik directly.
#if defined(__EMSCRIPTEN__)
#define SZOKERESO_KULON __attribute__((noinline))
#else
#define SZOKERESO_KULON
#endif
template <class... Parameterek>
SZOKERESO_KULON decltype(auto) FeladatKulon(Parameterek&&... parameterek)
{
    return EredetiFeladat(std::forward<Parameterek>(parameterek)...);
}
#undef SZOKERESO_KULON

template <class... Parameterek> decltype(auto) Feladat(Parameterek&&... parameterek)
{
    const FeladatHivas hivas(kovetes::SzoElobb(parameterek...));
    return FeladatKulon(std::forward<Parameterek>(parameterek)...);
}

#endif
