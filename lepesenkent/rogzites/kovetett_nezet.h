// The recording view: the copy of src/main.cpp names it for each
// string_view, as it names the recording string (kovetett.h) for each
// string; and how either is printed whole.
#ifndef SZOKERESO_KOVETETT_NEZET_H
#define SZOKERESO_KOVETETT_NEZET_H

#include "kovetett.h"
#include "olvasas.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

// A std::string_view that records its reads as the string it views: the
// copy of src/main.cpp names it for each string_view. A view of the text
// or the word reads it at the view's start plus the index, so s[i + j]
// through a parameter taken as a view is the text's s[i + j]. A view of
// other bytes reads them unrecorded, as a string that is neither.
class KovetettNezet {
public:
    using iterator = KovetettBejaro;
    using const_iterator = KovetettBejaro;
    using reverse_iterator = std::reverse_iterator<KovetettBejaro>;
    using const_reverse_iterator = std::reverse_iterator<KovetettBejaro>;
    using value_type = char;
    using traits_type = std::string_view::traits_type;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const char&;
    using const_reference = const char&;
    static constexpr std::size_t npos = std::string_view::npos;

    KovetettNezet() = default;
    // cppcheck-suppress noExplicitConstructor
    KovetettNezet(const char* t) : v_(t) {}
    KovetettNezet(const char* t, std::size_t n) : v_(t, n) {}
    // cppcheck-suppress noExplicitConstructor
    KovetettNezet(std::string_view v) : v_(v) {}
    // cppcheck-suppress noExplicitConstructor
    KovetettNezet(const std::string& t) : v_(t) {}
    // cppcheck-suppress noExplicitConstructor
    KovetettNezet(const KovetettSzoveg& x) : v_(x.Bajtok(), x.size()), x_(&x) {}

    // What reads no byte of it.
    [[nodiscard]] std::size_t size() const noexcept { return v_.size(); }
    [[nodiscard]] std::size_t length() const noexcept { return v_.size(); }
    [[nodiscard]] bool empty() const noexcept { return v_.empty(); }
    [[nodiscard]] std::size_t max_size() const noexcept { return v_.max_size(); }
    void remove_prefix(std::size_t n) { v_.remove_prefix(n); }
    void remove_suffix(std::size_t n) { v_.remove_suffix(n); }

    const char& operator[](Hely k) const
    {
        if (x_ == nullptr) {
            return v_[static_cast<std::size_t>(k.index)];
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
            return v_.at(static_cast<std::size_t>(k.index));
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
        return x_ != nullptr ? const_iterator(x_, Eleje(), sor) : const_iterator(v_.data(), 0);
    }
    [[nodiscard]] const_iterator end(unsigned sor = __builtin_LINE()) const
    {
        const auto n = static_cast<std::ptrdiff_t>(size());
        return x_ != nullptr ? const_iterator(x_, Eleje() + n, sor) : const_iterator(v_.data(), n);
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
        KovetettNezet v(v_.substr(pos, n));
        v.x_ = x_;
        v.forrassor = sor;
        return v;
    }
    [[nodiscard]] int compare(KovetettNezet v, unsigned sor = __builtin_LINE()) const
    {
        kovetes::Sorrend(kovetes::Konyvtar::Compare, v_, v.v_, sor);
        return v_.compare(v.v_);
    }
    [[nodiscard]] std::size_t find(KovetettNezet v, std::size_t pos = 0,
                                   unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(v_, v.v_, pos, false, sor);
        return v_.find(v.v_, pos);
    }
    [[nodiscard]] std::size_t find(char c, std::size_t pos = 0,
                                   unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(v_, std::string_view(&c, 1), pos, false, sor);
        return v_.find(c, pos);
    }
    [[nodiscard]] std::size_t rfind(KovetettNezet v, std::size_t pos = npos,
                                    unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(v_, v.v_, pos, true, sor);
        return v_.rfind(v.v_, pos);
    }
    [[nodiscard]] std::size_t rfind(char c, std::size_t pos = npos,
                                    unsigned sor = __builtin_LINE()) const
    {
        kovetes::Kereses(v_, std::string_view(&c, 1), pos, true, sor);
        return v_.rfind(c, pos);
    }
    [[nodiscard]] std::size_t find_first_of(KovetettNezet v, std::size_t pos = 0,
                                            unsigned sor = __builtin_LINE()) const
    {
        return kovetes::Keszletben(kovetes::Konyvtar::FindFirstOf, v_, v.v_, pos, sor);
    }
    [[nodiscard]] std::size_t find_last_of(KovetettNezet v, std::size_t pos = npos,
                                           unsigned sor = __builtin_LINE()) const
    {
        return kovetes::Keszletben(kovetes::Konyvtar::FindLastOf, v_, v.v_, pos, sor);
    }
    [[nodiscard]] std::size_t find_first_not_of(KovetettNezet v, std::size_t pos = 0,
                                                unsigned sor = __builtin_LINE()) const
    {
        return kovetes::Keszletben(kovetes::Konyvtar::FindFirstNotOf, v_, v.v_, pos, sor);
    }
    [[nodiscard]] std::size_t find_last_not_of(KovetettNezet v, std::size_t pos = npos,
                                               unsigned sor = __builtin_LINE()) const
    {
        return kovetes::Keszletben(kovetes::Konyvtar::FindLastNotOf, v_, v.v_, pos, sor);
    }
    // Ways to the bytes past the recorder's sight, named at their line.
    [[nodiscard]] const char* data(unsigned sor = __builtin_LINE()) const
    {
        if (x_ != nullptr) {
            kovetes::KonyvtarHivas(kovetes::Konyvtar::Bejaro, x_, nullptr, sor);
        }
        return v_.data();
    }
    std::size_t copy(char* hova, std::size_t n, std::size_t pos = 0,
                     unsigned sor = __builtin_LINE()) const
    {
        if (x_ != nullptr) {
            kovetes::KonyvtarHivas(kovetes::Konyvtar::Copy, x_, nullptr, sor);
        }
        return v_.copy(hova, n, pos);
    }

    // Its bytes for the companion itself, unrecorded.
    [[nodiscard]] std::string_view Tartalom() const { return v_; }

    unsigned forrassor = 0; // where a substr made it

private:
    // Where the view starts in its string.
    [[nodiscard]] std::ptrdiff_t Eleje() const { return v_.data() - x_->Bajtok(); }

    std::string_view v_;
    const KovetettSzoveg* x_ = nullptr;
};

// Two views compared whole, by the library: counted, with the line of the
// substr that made one of them, then made.
inline bool operator==(const KovetettNezet& a, const KovetettNezet& b)
{
    kovetes::Egyenloseg(a.Tartalom(), b.Tartalom(), a.forrassor != 0 ? a.forrassor : b.forrassor);
    return a.Tartalom() == b.Tartalom();
}
inline bool operator!=(const KovetettNezet& a, const KovetettNezet& b)
{
    return !(a == b);
}

// A string or a view printed whole, with the line that printed it: their
// << takes it, so the line is where the code wrote <<.
struct Kiirt {
    // cppcheck-suppress noExplicitConstructor
    Kiirt(const KovetettSzoveg& x, unsigned hol = __builtin_LINE()) : bajtok(x.Tartalom()), sor(hol)
    {
    }
    // cppcheck-suppress noExplicitConstructor
    Kiirt(const KovetettNezet& v, unsigned hol = __builtin_LINE()) : bajtok(v.Tartalom()), sor(hol)
    {
    }
    std::string_view bajtok;
    unsigned sor;
};
// Printed, not compared: named as a copy where the search runs, then written.
inline std::ostream& operator<<(std::ostream& ki, Kiirt k)
{
    kovetes::KonyvtarHivas(kovetes::Konyvtar::Kiiras, nullptr, nullptr, k.sor);
    return ki << k.bajtok;
}

#endif
