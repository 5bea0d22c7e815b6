// A string that records every character read from it. The build compiles a
// copy of the program's own src/main.cpp with this type in place of each
// string it names (masolat.cmake), so the steps the companion shows
// are what that code does as it runs, a learner's edit included: each read,
// each pair compared, each library call that compares for it.
#ifndef SZOKERESO_KOVETETT_H
#define SZOKERESO_KOVETETT_H

#include "olvasas.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

class KovetettSzoveg : public std::string {
public:
    using std::string::basic_string;
    KovetettSzoveg() = default;
    KovetettSzoveg(const KovetettSzoveg&) = default;
    KovetettSzoveg(KovetettSzoveg&&) = default;
    KovetettSzoveg& operator=(const KovetettSzoveg&) = default;
    KovetettSzoveg& operator=(KovetettSzoveg&&) = default;
    ~KovetettSzoveg()
    {
        if (this == kovetes::kolcson.s || this == kovetes::kolcson.p) {
            kovetes::Visszaad(*this);
        }
    }
    // cppcheck-suppress noExplicitConstructor
    KovetettSzoveg(const std::string& t) : std::string(t) {}
    // cppcheck-suppress noExplicitConstructor
    KovetettSzoveg(std::string&& t) : std::string(std::move(t)) {}

    // Reads. A write through the result does not compile: the search never
    // writes into its strings.
    const char& operator[](Hely k) const
    {
        kovetes::Gyors& g = kovetes::gyors;
        if (g.be && !g.kulonbozott) {
            const bool masodik = (g.olvasas & 1) != 0;
            const bool szoveg = szerep == kovetes::Honnan::Szoveg;
            // The text and the word take turns, in the order of the first pair.
            const bool sorrend = (szerep == g.elso) != masodik && szerep != kovetes::Honnan::Egyik;
            const std::int64_t vart = (szoveg ? g.i : 0) + g.olvasas / 2;
            if (sorrend && k.index == vart && k.sor == (szoveg ? g.sor_s : g.sor_p) &&
                static_cast<std::uint64_t>(k.index) < size()) {
                const char& c = Bajtok()[k.index];
                if (masodik) {
                    g.kulonbozott = c != g.elozo;
                } else {
                    g.elozo = c;
                }
                ++g.olvasas;
                return c;
            }
        }
        return kovetes::Olvasas(*this, k, false);
    }
    // As the library's at(): past the end it throws std::out_of_range.
    [[nodiscard]] const char& at(Hely k) const { return kovetes::Olvasas(*this, k, true); }

    // Library calls that compare out of sight: named with their line.
    [[nodiscard]] KovetettSzoveg substr(std::size_t pos = 0, std::size_t n = npos,
                                        unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Substr, this, nullptr, sor);
        KovetettSzoveg t(std::string::substr(pos, n));
        t.forrassor = sor;
        return t;
    }
    [[nodiscard]] int compare(const std::string& t, unsigned sor = __builtin_LINE()) const
    {
        kovetes::Sorrend(kovetes::Konyvtar::Compare, *this, t, sor);
        return std::string::compare(t);
    }
    [[nodiscard]] int compare(std::size_t pos, std::size_t n, const std::string& t,
                              unsigned sor = __builtin_LINE()) const
    {
        Resze(pos, n, t, 0, npos, sor);
        return std::string::compare(pos, n, t);
    }
    [[nodiscard]] int compare(std::size_t pos, std::size_t n, const std::string& t,
                              std::size_t pos2, std::size_t n2,
                              unsigned sor = __builtin_LINE()) const
    {
        Resze(pos, n, t, pos2, n2, sor);
        return std::string::compare(pos, n, t, pos2, n2);
    }
    [[nodiscard]] int compare(const char* t, unsigned sor = __builtin_LINE()) const
    {
        kovetes::Sorrend(kovetes::Konyvtar::Compare, *this, t, sor);
        return std::string::compare(t);
    }
    [[nodiscard]] std::size_t find(const std::string& t, std::size_t pos = 0,
                                   unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(*this, t, pos, false, sor);
        return std::string::find(t, pos);
    }
    [[nodiscard]] std::size_t find(const char* t, std::size_t pos = 0,
                                   unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(*this, t, pos, false, sor);
        return std::string::find(t, pos);
    }
    [[nodiscard]] std::size_t find(char c, std::size_t pos = 0,
                                   unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(*this, std::string_view(&c, 1), pos, false, sor);
        return std::string::find(c, pos);
    }
    [[nodiscard]] std::size_t rfind(const std::string& t, std::size_t pos = npos,
                                    unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(*this, t, pos, true, sor);
        return std::string::rfind(t, pos);
    }

    // Ways to the bytes that pass no index through this type: what is read
    // through them is not seen, and the companion says where it lost sight.
    [[nodiscard]] const_iterator begin(unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Bejaro, this, nullptr, sor);
        return std::string::begin();
    }
    [[nodiscard]] const_iterator end(unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Bejaro, this, nullptr, sor);
        return std::string::end();
    }
    [[nodiscard]] const char* data(unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Bejaro, this, nullptr, sor);
        return std::string::data();
    }
    [[nodiscard]] const char* c_str(unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Bejaro, this, nullptr, sor);
        return std::string::c_str();
    }

    // The string's bytes for the recorder itself, unrecorded.
    [[nodiscard]] const char* Bajtok() const { return std::string::data(); }

    kovetes::Honnan szerep = kovetes::Honnan::Egyik;
    unsigned forrassor = 0; // where a substr made it

private:
    // compare of a part with a part: counted where the library compares,
    // not where it throws (a pos past the end).
    void Resze(std::size_t pos, std::size_t n, std::string_view t, std::size_t pos2, std::size_t n2,
               unsigned sor) const
    {
        const std::string_view a(*this);
        if (pos <= a.size() && pos2 <= t.size()) {
            kovetes::Sorrend(kovetes::Konyvtar::Compare, a.substr(pos, n), t.substr(pos2, n2), sor);
        }
    }
};

// Comparisons of whole strings, by the library: counted, then made. ==
// and != count as equality (szamol is Egyenloseg), the others as order.
// One macro for the six operators: muvelet is the operator itself, which
// parentheses would not leave one.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SZOKERESO_OSSZEVETES(muvelet, szamol)                                                      \
    inline bool operator muvelet(const KovetettSzoveg& a, const KovetettSzoveg& b)                 \
    {                                                                                              \
        szamol(a, b, kovetes::Sora(a, &b));                                                        \
        return static_cast<const std::string&>(a) muvelet static_cast<const std::string&>(b);      \
    }                                                                                              \
    inline bool operator muvelet(const KovetettSzoveg& a, const std::string& b)                    \
    {                                                                                              \
        szamol(a, b, kovetes::Sora(a, nullptr));                                                   \
        return static_cast<const std::string&>(a) muvelet b;                                       \
    }                                                                                              \
    inline bool operator muvelet(const std::string& a, const KovetettSzoveg& b)                    \
    {                                                                                              \
        szamol(a, b, kovetes::Sora(b, nullptr));                                                   \
        return a muvelet static_cast<const std::string&>(b);                                       \
    }                                                                                              \
    inline bool operator muvelet(const KovetettSzoveg& a, const char* b)                           \
    {                                                                                              \
        szamol(a, b, kovetes::Sora(a, nullptr));                                                   \
        return static_cast<const std::string&>(a) muvelet b;                                       \
    }
namespace kovetes {
inline void Rendezes(std::string_view a, std::string_view b, unsigned sor)
{
    Sorrend(Konyvtar::Rendez, a, b, sor);
}
} // namespace kovetes
SZOKERESO_OSSZEVETES(==, kovetes::Egyenloseg)
SZOKERESO_OSSZEVETES(!=, kovetes::Egyenloseg)
SZOKERESO_OSSZEVETES(<, kovetes::Rendezes)
SZOKERESO_OSSZEVETES(>, kovetes::Rendezes)
SZOKERESO_OSSZEVETES(<=, kovetes::Rendezes)
SZOKERESO_OSSZEVETES(>=, kovetes::Rendezes)
#undef SZOKERESO_OSSZEVETES
// NOLINTEND(bugprone-macro-parentheses)

#endif
