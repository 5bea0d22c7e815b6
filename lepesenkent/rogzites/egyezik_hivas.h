// Put before the companion's copy of src/main.cpp when its Egyezik can be
// followed call by call. The copy's definition (and declarations) of
// Egyezik are named EredetiEgyezik there; each call Egyezik(i, s, p) (and
// any with up to two more arguments after them) makes one of these instead, which tells the
// recorder where a call begins, at which position and on which line, and what it gave, whatever the
// types of the learner's parameters and result.
#ifndef SZOKERESO_EGYEZIK_HIVAS_H
#define SZOKERESO_EGYEZIK_HIVAS_H

#include "olvasas.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace kovetes {

// A call begins. Where the textbook scan would make it next, past the
// positions kept in full, it is taken fast: its reads are checked as they
// come (kovetett.h), and nothing else is kept of it.
inline void HivasKezd(std::int64_t i, unsigned sor)
{
    Gyors& g = gyors;
    if (g.szabad && i == g.tk) {
        g.i = i;
        g.sor_hivas = sor;
        g.olvasas = 0;
        g.kulonbozott = false;
        g.szabad = false;
        g.be = true;
        return;
    }
    Kezd(i, sor);
}

// The call ends with eredmeny. A fast call that did just what the textbook
// scan does there, in full, ends here; any other goes to the recorder.
inline void HivasVege(bool eredmeny)
{
    Gyors& g = gyors;
    if (g.be) {
        const std::int64_t c = g.olvasas / 2;
        if ((g.olvasas & 1) == 0 && (g.kulonbozott ? !eredmeny && c >= 1 : c == g.m && eredmeny)) {
            g.be = false;
            g.osszes += c;
            g.utolso_c = c;
            g.utolso_eredmeny = eredmeny;
            g.tankonyv_kesz = eredmeny || g.tk >= g.utolso_hely;
            g.tankonyv_talalt = eredmeny;
            ++g.tk;
            g.szabad = !g.tankonyv_kesz;
            return;
        }
    }
    Vege(eredmeny);
}

// An Egyezik that gives a number (an int, a char, an enum): the number is
// what is recorded, so that it is never told as a yes or no. Such a call
// is recorded in full; only bool results take the fast path above.
template <class Eredmeny>
constexpr bool SZAM = std::is_enum_v<Eredmeny> ||
                      (std::is_integral_v<Eredmeny> && !std::is_same_v<Eredmeny, bool>);

} // namespace kovetes

namespace kovetes {

// Inside a call of Egyezik, for as long as it runs, also when an exception
// leaves it.
struct Egyezikben {
    Egyezikben() { ++gyors.egyezikben; }
    ~Egyezikben() { --gyors.egyezikben; }
    Egyezikben(const Egyezikben&) = delete;
    Egyezikben& operator=(const Egyezikben&) = delete;
};

// The line of a call of Egyezik. Explicit, so that no argument of the
// learner's (an int& j after i, s and p) is ever taken for it.
struct HivasSora {
    explicit constexpr HivasSora(unsigned s) : sor(s) {}
    unsigned sor;
};

} // namespace kovetes

// A call Egyezik(i, s, p), or with more arguments after them (a j of
// Feladat's passed by reference), up to five.
template <class Eredmeny> class Egyezik {
public:
    template <class I, class S, class P>
    Egyezik(I i, S&& s, P&& p, kovetes::HivasSora sor = kovetes::HivasSora(__builtin_LINE()))
    {
        Hiv(sor, i, std::forward<S>(s), std::forward<P>(p));
    }
    template <class I, class S, class P, class Q>
    Egyezik(I i, S&& s, P&& p, Q&& q, kovetes::HivasSora sor = kovetes::HivasSora(__builtin_LINE()))
    {
        Hiv(sor, i, std::forward<S>(s), std::forward<P>(p), std::forward<Q>(q));
    }
    template <class I, class S, class P, class Q, class R>
    Egyezik(I i, S&& s, P&& p, Q&& q, R&& r,
            kovetes::HivasSora sor = kovetes::HivasSora(__builtin_LINE()))
    {
        Hiv(sor, i, std::forward<S>(s), std::forward<P>(p), std::forward<Q>(q), std::forward<R>(r));
    }
    // What the learner's Egyezik gave, as its own type.
    // NOLINTNEXTLINE(google-explicit-constructor,hicpp-explicit-conversions)
    operator Eredmeny() const { return eredmeny_; }

private:
    template <class I, class... Tobbi> void Hiv(kovetes::HivasSora sor, I i, Tobbi&&... tobbi)
    {
        // An Egyezik that calls itself (for the next letter) stays at the
        // position its first call opened: only the outermost call is one.
        if (kovetes::gyors.egyezikben > 0) {
            eredmeny_ = EredetiEgyezik(i, std::forward<Tobbi>(tobbi)...);
            return;
        }
        kovetes::Egyezikben bent;
        kovetes::HivasKezd(static_cast<std::int64_t>(i), sor.sor);
        eredmeny_ = EredetiEgyezik(i, std::forward<Tobbi>(tobbi)...);
        if constexpr (kovetes::SZAM<Eredmeny>) {
            kovetes::VegeSzam(static_cast<std::int64_t>(eredmeny_));
        } else {
            kovetes::HivasVege(static_cast<bool>(eredmeny_));
        }
    }

    Eredmeny eredmeny_{};
};

template <class I, class S, class P>
Egyezik(I, S&&, P&&)
    -> Egyezik<decltype(EredetiEgyezik(std::declval<I>(), std::declval<S>(), std::declval<P>()))>;
template <class I, class S, class P, class Q>
Egyezik(I, S&&, P&&, Q&&)
    -> Egyezik<decltype(EredetiEgyezik(std::declval<I>(), std::declval<S>(), std::declval<P>(),
                                       std::declval<Q>()))>;
template <class I, class S, class P, class Q, class R>
Egyezik(I, S&&, P&&, Q&&, R&&)
    -> Egyezik<decltype(EredetiEgyezik(std::declval<I>(), std::declval<S>(), std::declval<P>(),
                                       std::declval<Q>(), std::declval<R>()))>;

#endif
