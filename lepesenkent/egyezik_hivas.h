// Put before the companion's copy of src/main.cpp when its Egyezik can be
// followed call by call. The copy's definition (and declarations) of
// Egyezik are named EredetiEgyezik there; each call Egyezik(i, s, p) makes
// one of these instead, which tells the recorder where a call begins, at
// which position and on which line, and what it gave, whatever the types
// of the learner's parameters and result.
#ifndef SZOKERESO_EGYEZIK_HIVAS_H
#define SZOKERESO_EGYEZIK_HIVAS_H

#include "kovetett.h"

#include <cstdint>
#include <utility>

namespace kovetes {
void Kezd(std::int64_t i, unsigned sor);
void Vege(bool eredmeny);
} // namespace kovetes

template <class Eredmeny> class Egyezik {
public:
    template <class I, class S, class P> Egyezik(I i, S&& s, P&& p, unsigned sor = __builtin_LINE())
    {
        kovetes::Kezd(static_cast<std::int64_t>(i), sor);
        eredmeny_ = EredetiEgyezik(i, std::forward<S>(s), std::forward<P>(p));
        kovetes::Vege(static_cast<bool>(eredmeny_));
    }
    // What the learner's Egyezik gave, as its own type.
    // NOLINTNEXTLINE(google-explicit-constructor,hicpp-explicit-conversions)
    operator Eredmeny() const { return eredmeny_; }

private:
    Eredmeny eredmeny_{};
};

template <class I, class S, class P>
Egyezik(I, S&&, P&&)
    -> Egyezik<decltype(EredetiEgyezik(std::declval<I>(), std::declval<S>(), std::declval<P>()))>;

#endif
