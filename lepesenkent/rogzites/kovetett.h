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
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

class KovetettSzoveg;

namespace kovetes {
// find_first_of and its kin (mi) on hol, for the string and the view:
// counted, then made.
inline std::size_t Keszletben(Konyvtar mi, std::string_view hol, std::string_view keszlet,
                              std::size_t pos, unsigned sor)
{
    KeszletKereses(mi, hol, keszlet, pos, sor);
    switch (mi) {
    case Konyvtar::FindLastOf:
        return hol.find_last_of(keszlet, pos);
    case Konyvtar::FindFirstNotOf:
        return hol.find_first_not_of(keszlet, pos);
    case Konyvtar::FindLastNotOf:
        return hol.find_last_not_of(keszlet, pos);
    default:
        return hol.find_first_of(keszlet, pos);
    }
}
} // namespace kovetes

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

// It holds its bytes in a std::string it does not show: the code reaches
// them only through the members below, each of which records what it reads
// (a read of an index, or a library call named with its line and counted)
// or names its line as where the companion loses sight of them. Whatever
// else the code asks of a string (a member not here, a std::string
// parameter it would pass it to) does not compile, and the build falls
// back to a way that names that line (olvaso/masolat.h), instead of
// reading it unseen.
class KovetettSzoveg {
public:
    // Its iterators record what they read; there is no writing one.
    using iterator = KovetettBejaro;
    using const_iterator = KovetettBejaro;
    using reverse_iterator = std::reverse_iterator<KovetettBejaro>;
    using const_reverse_iterator = std::reverse_iterator<KovetettBejaro>;
    using value_type = char;
    using traits_type = std::string::traits_type;
    using allocator_type = std::string::allocator_type;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const char&;
    using const_reference = const char&;
    static constexpr std::size_t npos = std::string::npos;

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
    // The ways the code makes a string of what it holds; a part of another
    // string only through substr or its iterators, which record it.
    // cppcheck-suppress noExplicitConstructor
    KovetettSzoveg(const std::string& t) : t_(t) {}
    // cppcheck-suppress noExplicitConstructor
    KovetettSzoveg(std::string&& t) : t_(std::move(t)) {}
    // cppcheck-suppress noExplicitConstructor
    KovetettSzoveg(const char* t) : t_(t) {}
    KovetettSzoveg(const char* t, std::size_t n) : t_(t, n) {}
    KovetettSzoveg(std::size_t n, char c) : t_(n, c) {}
    KovetettSzoveg(std::initializer_list<char> t) : t_(t) {}
    template <class Bejaro, class = typename std::iterator_traits<Bejaro>::iterator_category>
    KovetettSzoveg(Bejaro eleje, Bejaro vege) : t_(eleje, vege)
    {
    }

    // What reads no byte of it: its size, and writes of a character or a
    // literal into it.
    [[nodiscard]] std::size_t size() const noexcept { return t_.size(); }
    [[nodiscard]] std::size_t length() const noexcept { return t_.size(); }
    [[nodiscard]] bool empty() const noexcept { return t_.empty(); }
    [[nodiscard]] std::size_t capacity() const noexcept { return t_.capacity(); }
    [[nodiscard]] std::size_t max_size() const noexcept { return t_.max_size(); }
    void clear() noexcept { t_.clear(); }
    void reserve(std::size_t n) { t_.reserve(n); }
    void shrink_to_fit() { t_.shrink_to_fit(); }
    void resize(std::size_t n) { t_.resize(n); }
    void resize(std::size_t n, char c) { t_.resize(n, c); }
    void push_back(char c) { t_.push_back(c); }
    void pop_back() { t_.pop_back(); }
    KovetettSzoveg& operator+=(char c)
    {
        t_ += c;
        return *this;
    }
    KovetettSzoveg& operator+=(const char* t)
    {
        t_ += t;
        return *this;
    }
    void swap(KovetettSzoveg& t) noexcept { t_.swap(t.t_); }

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
        KovetettSzoveg t(t_.substr(pos, n));
        t.forrassor = sor;
        // The part keeps where it came from, so that a read of it is the
        // read of the text or the word it copied.
        t.eredet = szerep != kovetes::Honnan::Egyik ? szerep : eredet;
        t.eltolas =
            (szerep != kovetes::Honnan::Egyik ? 0 : eltolas) + static_cast<std::int64_t>(pos);
        return t;
    }
    [[nodiscard]] int compare(const KovetettSzoveg& t, unsigned sor = __builtin_LINE()) const
    {
        kovetes::Sorrend(kovetes::Konyvtar::Compare, t_, t.t_, sor);
        return t_.compare(t.t_);
    }
    [[nodiscard]] int compare(std::size_t pos, std::size_t n, const KovetettSzoveg& t,
                              unsigned sor = __builtin_LINE()) const
    {
        Resze(pos, n, t.t_, 0, npos, sor);
        return t_.compare(pos, n, t.t_);
    }
    [[nodiscard]] int compare(std::size_t pos, std::size_t n, const KovetettSzoveg& t,
                              std::size_t pos2, std::size_t n2,
                              unsigned sor = __builtin_LINE()) const
    {
        Resze(pos, n, t.t_, pos2, n2, sor);
        return t_.compare(pos, n, t.t_, pos2, n2);
    }
    [[nodiscard]] int compare(const char* t, unsigned sor = __builtin_LINE()) const
    {
        kovetes::Sorrend(kovetes::Konyvtar::Compare, t_, t, sor);
        return t_.compare(t);
    }
    [[nodiscard]] std::size_t find(const KovetettSzoveg& t, std::size_t pos = 0,
                                   unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(t_, t.t_, pos, false, sor);
        return t_.find(t.t_, pos);
    }
    [[nodiscard]] std::size_t find(const char* t, std::size_t pos = 0,
                                   unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(t_, t, pos, false, sor);
        return t_.find(t, pos);
    }
    [[nodiscard]] std::size_t find(char c, std::size_t pos = 0,
                                   unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(t_, std::string_view(&c, 1), pos, false, sor);
        return t_.find(c, pos);
    }
    [[nodiscard]] std::size_t rfind(const KovetettSzoveg& t, std::size_t pos = npos,
                                    unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(t_, t.t_, pos, true, sor);
        return t_.rfind(t.t_, pos);
    }
    [[nodiscard]] std::size_t rfind(const char* t, std::size_t pos = npos,
                                    unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(t_, t, pos, true, sor);
        return t_.rfind(t, pos);
    }
    [[nodiscard]] std::size_t rfind(char c, std::size_t pos = npos,
                                    unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(t_, std::string_view(&c, 1), pos, true, sor);
        return t_.rfind(c, pos);
    }
    // A byte against a set of bytes: each pair counted as find's are.
    [[nodiscard]] std::size_t find_first_of(const KovetettSzoveg& t, std::size_t pos = 0,
                                            unsigned sor = __builtin_LINE()) const
    {
        return Keszlet(kovetes::Konyvtar::FindFirstOf, T(t), pos, sor);
    }
    [[nodiscard]] std::size_t find_first_of(const char* t, std::size_t pos = 0,
                                            unsigned sor = __builtin_LINE()) const
    {
        return Keszlet(kovetes::Konyvtar::FindFirstOf, T(t), pos, sor);
    }
    [[nodiscard]] std::size_t find_first_of(char c, std::size_t pos = 0,
                                            unsigned sor = __builtin_LINE()) const
    {
        return Keszlet(kovetes::Konyvtar::FindFirstOf, std::string_view(&c, 1), pos, sor);
    }
    [[nodiscard]] std::size_t find_last_of(const KovetettSzoveg& t, std::size_t pos = npos,
                                           unsigned sor = __builtin_LINE()) const
    {
        return Keszlet(kovetes::Konyvtar::FindLastOf, T(t), pos, sor);
    }
    [[nodiscard]] std::size_t find_last_of(const char* t, std::size_t pos = npos,
                                           unsigned sor = __builtin_LINE()) const
    {
        return Keszlet(kovetes::Konyvtar::FindLastOf, T(t), pos, sor);
    }
    [[nodiscard]] std::size_t find_last_of(char c, std::size_t pos = npos,
                                           unsigned sor = __builtin_LINE()) const
    {
        return Keszlet(kovetes::Konyvtar::FindLastOf, std::string_view(&c, 1), pos, sor);
    }
    [[nodiscard]] std::size_t find_first_not_of(const KovetettSzoveg& t, std::size_t pos = 0,
                                                unsigned sor = __builtin_LINE()) const
    {
        return Keszlet(kovetes::Konyvtar::FindFirstNotOf, T(t), pos, sor);
    }
    [[nodiscard]] std::size_t find_first_not_of(const char* t, std::size_t pos = 0,
                                                unsigned sor = __builtin_LINE()) const
    {
        return Keszlet(kovetes::Konyvtar::FindFirstNotOf, T(t), pos, sor);
    }
    [[nodiscard]] std::size_t find_first_not_of(char c, std::size_t pos = 0,
                                                unsigned sor = __builtin_LINE()) const
    {
        return Keszlet(kovetes::Konyvtar::FindFirstNotOf, std::string_view(&c, 1), pos, sor);
    }
    [[nodiscard]] std::size_t find_last_not_of(const KovetettSzoveg& t, std::size_t pos = npos,
                                               unsigned sor = __builtin_LINE()) const
    {
        return Keszlet(kovetes::Konyvtar::FindLastNotOf, T(t), pos, sor);
    }
    [[nodiscard]] std::size_t find_last_not_of(const char* t, std::size_t pos = npos,
                                               unsigned sor = __builtin_LINE()) const
    {
        return Keszlet(kovetes::Konyvtar::FindLastNotOf, T(t), pos, sor);
    }
    [[nodiscard]] std::size_t find_last_not_of(char c, std::size_t pos = npos,
                                               unsigned sor = __builtin_LINE()) const
    {
        return Keszlet(kovetes::Konyvtar::FindLastNotOf, std::string_view(&c, 1), pos, sor);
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
        return t_.data();
    }
    [[nodiscard]] const char* c_str(unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Bejaro, this, nullptr, sor);
        return t_.c_str();
    }
    std::size_t copy(char* hova, std::size_t n, std::size_t pos = 0,
                     unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Copy, this, nullptr, sor);
        return t_.copy(hova, n, pos);
    }

    // The string's bytes for the recorder and the companion itself,
    // unrecorded.
    [[nodiscard]] const char* Bajtok() const { return t_.data(); }
    [[nodiscard]] const std::string& Tartalom() const { return t_; }
    [[nodiscard]] std::string& Tartalom() { return t_; }

    kovetes::Honnan szerep = kovetes::Honnan::Egyik;
    unsigned forrassor = 0; // where a substr made it
    // A part that substr copied: of which string, and from where in it.
    kovetes::Honnan eredet = kovetes::Honnan::Egyik;
    std::int64_t eltolas = 0;

private:
    static std::string_view T(const KovetettSzoveg& t) { return t.t_; }
    static std::string_view T(const char* t) { return t; }

    std::string t_;

    // compare of a part with a part: counted where the library compares,
    // not where it throws (a pos past the end).
    void Resze(std::size_t pos, std::size_t n, std::string_view t, std::size_t pos2, std::size_t n2,
               unsigned sor) const
    {
        const std::string_view a(t_);
        if (pos <= a.size() && pos2 <= t.size()) {
            kovetes::Sorrend(kovetes::Konyvtar::Compare, a.substr(pos, n), t.substr(pos2, n2), sor);
        }
    }
    // find_first_of and its kin, counted, then made.
    [[nodiscard]] std::size_t Keszlet(kovetes::Konyvtar mi, std::string_view t, std::size_t pos,
                                      unsigned sor) const
    {
        return kovetes::Keszletben(mi, t_, t, pos, sor);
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

// Comparisons of whole strings, by the library: counted, then made. ==
// and != count as equality (szamol is Egyenloseg), the others as order.
// One macro for the six operators: muvelet is the operator itself, which
// parentheses would not leave one.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SZOKERESO_OSSZEVETES(muvelet, szamol)                                                      \
    inline bool operator muvelet(const KovetettSzoveg& a, const KovetettSzoveg& b)                 \
    {                                                                                              \
        szamol(a.Tartalom(), b.Tartalom(), kovetes::Sora(a, &b));                                  \
        return a.Tartalom() muvelet b.Tartalom();                                                  \
    }                                                                                              \
    inline bool operator muvelet(const KovetettSzoveg& a, const std::string& b)                    \
    {                                                                                              \
        szamol(a.Tartalom(), b, kovetes::Sora(a, nullptr));                                        \
        return a.Tartalom() muvelet b;                                                             \
    }                                                                                              \
    inline bool operator muvelet(const std::string& a, const KovetettSzoveg& b)                    \
    {                                                                                              \
        szamol(a, b.Tartalom(), kovetes::Sora(b, nullptr));                                        \
        return a muvelet b.Tartalom();                                                             \
    }                                                                                              \
    inline bool operator muvelet(const KovetettSzoveg& a, const char* b)                           \
    {                                                                                              \
        szamol(a.Tartalom(), b, kovetes::Sora(a, nullptr));                                        \
        return a.Tartalom() muvelet b;                                                             \
    }                                                                                              \
    inline bool operator muvelet(const char* a, const KovetettSzoveg& b)                           \
    {                                                                                              \
        szamol(a, b.Tartalom(), kovetes::Sora(b, nullptr));                                        \
        return a muvelet b.Tartalom();                                                             \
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
