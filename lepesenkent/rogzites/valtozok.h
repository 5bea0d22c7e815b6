// The code's own variables, watched as they are: the copy of src/main.cpp
// declares a watcher after each integer, bool or char local, parameter and
// loop variable of its functions (olvaso/masolat.h), and each step the
// recorder keeps carries what they hold at that moment, read from the
// variables themselves. Nothing of them is guessed from names.
#ifndef SZOKERESO_VALTOZOK_H
#define SZOKERESO_VALTOZOK_H

#include "olvasas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

namespace kovetes {

// How a value is told: a number, true or false, or a character.
enum class Ertekfajta : unsigned char { Egesz, Logikai, Karakter };

// One variable as a step saw it.
struct Valtozo {
    const char* fuggveny = ""; // the function it belongs to
    const char* nev = "";
    std::int64_t ertek = 0;
    Ertekfajta fajta = Ertekfajta::Egesz;
};

// What a step carries: the innermost variables in scope, the most recently
// declared last. A function's own fit: more than this are the outer ones'.
struct Valtozok {
    static constexpr unsigned MERET = 8;
    std::array<Valtozo, MERET> v{};
    unsigned darab = 0;
};

// The variables in scope while the program runs, as a stack: a watcher is
// pushed where its variable is declared and popped where its scope ends.
class Figyelo {
public:
    static constexpr unsigned MERET = 64;
    using Olvaso = std::int64_t (*)(const void*);

    void Betesz(const char* fuggveny, const char* nev, const void* hol, Olvaso olvaso,
                Ertekfajta fajta)
    {
        if (darab_ < MERET) {
            bejegyzes_[darab_] = {fuggveny, nev, hol, olvaso, fajta};
        }
        ++darab_;
    }
    void Kivesz() { --darab_; }
    void Torol() { darab_ = 0; }

    // What they hold now: the innermost ones, read from the variables.
    [[nodiscard]] Valtozok Most() const
    {
        Valtozok ki;
        // Past MERET they were counted, not kept: the innermost kept ones.
        const unsigned lathato = std::min(darab_, MERET);
        ki.darab = std::min(lathato, Valtozok::MERET);
        for (unsigned k = 0; k < ki.darab; ++k) {
            const Bejegyzes& b = bejegyzes_[lathato - ki.darab + k];
            ki.v[k] = {b.fuggveny, b.nev, b.olvaso(b.hol), b.fajta};
        }
        return ki;
    }

private:
    struct Bejegyzes {
        const char* fuggveny;
        const char* nev;
        const void* hol;
        Olvaso olvaso;
        Ertekfajta fajta;
    };
    std::array<Bejegyzes, MERET> bejegyzes_{};
    unsigned darab_ = 0;
};

extern Figyelo figyelo;

// A variable's value, read where the step is taken.
template <class T> std::int64_t Olvas(const void* hol)
{
    return static_cast<std::int64_t>(*static_cast<const T*>(hol));
}

// The watcher of one variable for as long as its scope lasts. A type that
// is not an integer, bool or char is not watched.
template <class T> class Figyelt {
public:
    Figyelt(const char* fuggveny, const char* nev, const T& x)
    {
        if constexpr (Figyelheto()) {
            // A call taken fast keeps no steps of its own to carry them.
            if (gyors.be) {
                return;
            }
            bent_ = true;
            using U = std::remove_cv_t<T>;
            const Ertekfajta fajta = std::is_same_v<U, bool>   ? Ertekfajta::Logikai
                                     : std::is_same_v<U, char> ? Ertekfajta::Karakter
                                                               : Ertekfajta::Egesz;
            figyelo.Betesz(fuggveny, nev, &x, &Olvas<U>, fajta);
        }
    }
    ~Figyelt()
    {
        if (bent_) {
            figyelo.Kivesz();
        }
    }
    Figyelt(const Figyelt&) = delete;
    Figyelt& operator=(const Figyelt&) = delete;
    Figyelt(Figyelt&&) = delete;
    Figyelt& operator=(Figyelt&&) = delete;

private:
    static constexpr bool Figyelheto() { return std::is_integral_v<T>; }
    bool bent_ = false;
};

// Made where the copy declares it: auto w = kovetes::Figyel("Egyezik", "j", j);
template <class T> Figyelt<T> Figyel(const char* fuggveny, const char* nev, const T& x)
{
    return Figyelt<T>(fuggveny, nev, x);
}

} // namespace kovetes

#endif
