// Put before the companion's copy of src/main.cpp when its Feladat can be
// followed call by call. The copy's definition (and declarations) of
// Feladat are named EredetiFeladat there; each call of Feladat makes this
// one instead, which tells the recorder when it begins and ends, so that
// the trace is of main's first search, and the calls are counted.
#ifndef SZOKERESO_FELADAT_HIVAS_H
#define SZOKERESO_FELADAT_HIVAS_H

#include "kovetes.h"

#include <utility>

// A call of Feladat, whatever its parameters and result; told even where
// it ends by an exception.
class FeladatHivas {
public:
    FeladatHivas() { kovetes::FeladatKezd(); }
    FeladatHivas(const FeladatHivas&) = delete;
    FeladatHivas& operator=(const FeladatHivas&) = delete;
    FeladatHivas(FeladatHivas&&) = delete;
    FeladatHivas& operator=(FeladatHivas&&) = delete;
    ~FeladatHivas() { kovetes::FeladatVege(); }
};

template <class... Parameterek> decltype(auto) Feladat(Parameterek&&... parameterek)
{
    const FeladatHivas hivas;
    return EredetiFeladat(std::forward<Parameterek>(parameterek)...);
}

#endif
