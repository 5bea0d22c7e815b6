// A string that records every character read from it. The build compiles a
// copy of the program's own src/main.cpp with this type in place of each
// string it names (olvaso/masolat.h), so the steps the companion shows
// are what that code does as it runs, a learner's edit included: each read,
// each pair compared, each library call that compares for it.
#ifndef SZOKERESO_KOVETETT_H
#define SZOKERESO_KOVETETT_H

#include "olvasas.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

class KovetettSzoveg;

// The recording string's iterator: the string, an index into it, and the
// line where begin() or end() made it. Each character read through it is a
// read of that index, as s[k] is, so range-for, std::equal and
// *(s.begin() + k) are seen. It only reads: the search never writes.
class KovetettBejaro {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    KovetettBejaro() = default;
    KovetettBejaro(const KovetettSzoveg* x, difference_type k, unsigned sor)
        : x_(x), k_(k), sor_(sor)
    {
    }
    // Over bytes that are neither the text nor the word (a view of a
    // literal): read as they are.
    KovetettBejaro(const char* nyers, difference_type k) : nyers_(nyers), k_(k) {}

    reference operator*() const;
    reference operator[](difference_type d) const;
    pointer operator->() const { return &**this; }

    KovetettBejaro& operator++()
    {
        ++k_;
        return *this;
    }
    // As the standard iterators' own, a plain copy.
    KovetettBejaro operator++(int) // NOLINT(cert-dcl21-cpp)
    {
        KovetettBejaro volt = *this;
        ++k_;
        return volt;
    }
    KovetettBejaro& operator--()
    {
        --k_;
        return *this;
    }
    KovetettBejaro operator--(int) // NOLINT(cert-dcl21-cpp)
    {
        KovetettBejaro volt = *this;
        --k_;
        return volt;
    }
    KovetettBejaro& operator+=(difference_type d)
    {
        k_ += d;
        return *this;
    }
    KovetettBejaro& operator-=(difference_type d)
    {
        k_ -= d;
        return *this;
    }
    friend KovetettBejaro operator+(KovetettBejaro a, difference_type d) { return a += d; }
    friend KovetettBejaro operator+(difference_type d, KovetettBejaro a) { return a += d; }
    friend KovetettBejaro operator-(KovetettBejaro a, difference_type d) { return a -= d; }
    friend difference_type operator-(const KovetettBejaro& a, const KovetettBejaro& b)
    {
        return a.k_ - b.k_;
    }
    friend bool operator==(const KovetettBejaro& a, const KovetettBejaro& b)
    {
        return a.x_ == b.x_ && a.nyers_ == b.nyers_ && a.k_ == b.k_;
    }
    friend bool operator!=(const KovetettBejaro& a, const KovetettBejaro& b) { return !(a == b); }
    friend bool operator<(const KovetettBejaro& a, const KovetettBejaro& b) { return a.k_ < b.k_; }
    friend bool operator>(const KovetettBejaro& a, const KovetettBejaro& b) { return b < a; }
    friend bool operator<=(const KovetettBejaro& a, const KovetettBejaro& b) { return !(b < a); }
    friend bool operator>=(const KovetettBejaro& a, const KovetettBejaro& b) { return !(a < b); }

private:
    const KovetettSzoveg* x_ = nullptr;
    const char* nyers_ = nullptr;
    difference_type k_ = 0;
    unsigned sor_ = 0;
};

class KovetettSzoveg : public std::string {
public:
    using std::string::basic_string;
    // Its iterators record what they read; there is no writing one.
    using iterator = KovetettBejaro;
    using const_iterator = KovetettBejaro;
    using reverse_iterator = std::reverse_iterator<KovetettBejaro>;
    using const_reverse_iterator = std::reverse_iterator<KovetettBejaro>;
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
    // The first and the last character: reads of index 0 and size() - 1, on
    // the line that called them. An empty string has neither: its back()
    // reads before it, and its front() is not its closing null.
    [[nodiscard]] const char& front(unsigned sor = __builtin_LINE()) const
    {
        if (empty()) {
            return kovetes::Olvasas(*this, Hely(0, sor), false, true);
        }
        return (*this)[Hely(0, sor)];
    }
    [[nodiscard]] const char& back(unsigned sor = __builtin_LINE()) const
    {
        return (*this)[Hely(static_cast<std::int64_t>(size()) - 1, sor)];
    }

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

    // Iterators that record each read, with the line that made them.
    [[nodiscard]] const_iterator begin(unsigned sor = __builtin_LINE()) const
    {
        return {this, 0, sor};
    }
    [[nodiscard]] const_iterator end(unsigned sor = __builtin_LINE()) const
    {
        return {this, static_cast<std::ptrdiff_t>(size()), sor};
    }
    [[nodiscard]] const_iterator cbegin(unsigned sor = __builtin_LINE()) const
    {
        return begin(sor);
    }
    [[nodiscard]] const_iterator cend(unsigned sor = __builtin_LINE()) const { return end(sor); }
    [[nodiscard]] const_reverse_iterator rbegin(unsigned sor = __builtin_LINE()) const
    {
        return const_reverse_iterator(end(sor));
    }
    [[nodiscard]] const_reverse_iterator rend(unsigned sor = __builtin_LINE()) const
    {
        return const_reverse_iterator(begin(sor));
    }

    // Ways to the bytes that pass no index through this type: what is read
    // through them is not seen, and the companion says where it lost sight.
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

inline KovetettBejaro::reference KovetettBejaro::operator*() const
{
    return x_ != nullptr ? (*x_)[Hely(k_, sor_)] : nyers_[k_];
}
inline KovetettBejaro::reference KovetettBejaro::operator[](difference_type d) const
{
    return x_ != nullptr ? (*x_)[Hely(k_ + d, sor_)] : nyers_[k_ + d];
}

// A std::string_view that records its reads as the string it views: the
// copy of src/main.cpp names it for each string_view. A view of the text
// or the word reads it at the view's start plus the index, so s[i + j]
// through a parameter taken as a view is the text's s[i + j]. A view of
// other bytes reads them unrecorded, as a string that is neither.
class KovetettNezet : public std::string_view {
public:
    using std::string_view::basic_string_view;
    using iterator = KovetettBejaro;
    using const_iterator = KovetettBejaro;
    using reverse_iterator = std::reverse_iterator<KovetettBejaro>;
    using const_reverse_iterator = std::reverse_iterator<KovetettBejaro>;

    KovetettNezet() = default;
    // cppcheck-suppress noExplicitConstructor
    KovetettNezet(std::string_view v) : std::string_view(v) {}
    // cppcheck-suppress noExplicitConstructor
    KovetettNezet(const std::string& t) : std::string_view(t) {}
    // cppcheck-suppress noExplicitConstructor
    KovetettNezet(const KovetettSzoveg& x) : std::string_view(x.Bajtok(), x.size()), x_(&x) {}

    const char& operator[](Hely k) const
    {
        if (x_ == nullptr) {
            return std::string_view::operator[](static_cast<std::size_t>(k.index));
        }
        // Past the view is undefined, even where the string goes on; read
        // as the string's front() would, so its end is no character.
        const std::int64_t hely = Eleje() + k.index;
        if (k.index < 0 || static_cast<std::uint64_t>(k.index) >= size()) {
            return kovetes::Olvasas(*x_, Hely(hely, k.sor), false, true);
        }
        return (*x_)[Hely(hely, k.sor)];
    }
    [[nodiscard]] const char& at(Hely k) const
    {
        if (x_ == nullptr || k.index < 0 || static_cast<std::uint64_t>(k.index) >= size()) {
            // The library's own exception, past the view.
            return std::string_view::at(static_cast<std::size_t>(k.index));
        }
        return x_->at(Hely(Eleje() + k.index, k.sor));
    }
    [[nodiscard]] const char& front(unsigned sor = __builtin_LINE()) const
    {
        return (*this)[Hely(0, sor)];
    }
    [[nodiscard]] const char& back(unsigned sor = __builtin_LINE()) const
    {
        return (*this)[Hely(static_cast<std::int64_t>(size()) - 1, sor)];
    }
    [[nodiscard]] const_iterator begin(unsigned sor = __builtin_LINE()) const
    {
        return x_ != nullptr ? const_iterator(x_, Eleje(), sor) : const_iterator(data(), 0);
    }
    [[nodiscard]] const_iterator end(unsigned sor = __builtin_LINE()) const
    {
        const auto n = static_cast<std::ptrdiff_t>(size());
        return x_ != nullptr ? const_iterator(x_, Eleje() + n, sor) : const_iterator(data(), n);
    }
    [[nodiscard]] const_iterator cbegin(unsigned sor = __builtin_LINE()) const
    {
        return begin(sor);
    }
    [[nodiscard]] const_iterator cend(unsigned sor = __builtin_LINE()) const { return end(sor); }
    [[nodiscard]] const_reverse_iterator rbegin(unsigned sor = __builtin_LINE()) const
    {
        return const_reverse_iterator(end(sor));
    }
    [[nodiscard]] const_reverse_iterator rend(unsigned sor = __builtin_LINE()) const
    {
        return const_reverse_iterator(begin(sor));
    }
    // A part of it is still a view of the same string; its line names a
    // comparison of it by the library.
    [[nodiscard]] KovetettNezet substr(std::size_t pos = 0, std::size_t n = npos,
                                       unsigned sor = __builtin_LINE()) const
    {
        KovetettNezet v(std::string_view::substr(pos, n));
        v.x_ = x_;
        v.forrassor = sor;
        return v;
    }
    [[nodiscard]] int compare(KovetettNezet v, unsigned sor = __builtin_LINE()) const
    {
        kovetes::Sorrend(kovetes::Konyvtar::Compare, *this, v, sor);
        return std::string_view::compare(v);
    }

    unsigned forrassor = 0; // where a substr made it

private:
    // Where the view starts in its string.
    [[nodiscard]] std::ptrdiff_t Eleje() const { return data() - x_->Bajtok(); }

    const KovetettSzoveg* x_ = nullptr;
};

// Two views compared whole, by the library: counted, with the line of the
// substr that made one of them, then made.
inline bool operator==(const KovetettNezet& a, const KovetettNezet& b)
{
    kovetes::Egyenloseg(a, b, a.forrassor != 0 ? a.forrassor : b.forrassor);
    return static_cast<std::string_view>(a) == static_cast<std::string_view>(b);
}
inline bool operator!=(const KovetettNezet& a, const KovetettNezet& b)
{
    return !(a == b);
}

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
