// A string that records every character read from it. The build compiles a
// copy of the program's own src/main.cpp with this type in place of each
// string it names (cmake/lepesenkent.cmake), so the steps the companion shows
// are what that code does as it runs, a learner's edit included: each read,
// each pair compared, each library call that compares for it.
#ifndef SZOKERESO_KOVETETT_H
#define SZOKERESO_KOVETETT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

// An index, and the source line that used it. The line is taken where the
// caller's index becomes a Hely, that is, on the line of s[i + j] itself.
struct Hely {
    // Not explicit: s[i + j] converts its index implicitly, whatever its
    // integer type.
    template <class Egesz, class = std::enable_if_t<std::is_integral_v<Egesz>>>
    // cppcheck-suppress noExplicitConstructor
    Hely(Egesz ertek, unsigned forrassor = __builtin_LINE())
        // An unsigned index that wrapped below zero reads as negative: a
        // read before the string, as the code meant it.
        : index(static_cast<std::int64_t>(ertek)), sor(forrassor)
    {
    }
    std::int64_t index;
    unsigned sor;
};

class KovetettSzoveg;

namespace kovetes {

// Which of the search's strings an object is: the text, the word, or
// neither. A copy is still the text or the word it was copied from.
enum class Honnan : unsigned char { Egyik, Szoveg, Szo };

// What the library did for the code, named, since its comparisons happen
// out of sight.
enum class Konyvtar : unsigned char {
    Egyenlo, // ==, !=
    Rendez,  // <, <=, >, >=
    Compare, // compare
    Substr,  // substr
    Find,    // find, rfind
    Bejaro,  // begin, end, data, c_str, front, back: reads not seen
};

// The recorder's state that every read needs, kept together. A read is
// recorded fast while the code does what the textbook scan does at that
// position, read by read (each kept in full or counted, nothing is run
// twice); otherwise it goes through Olvasas, which records it in full.
struct Gyors {
    bool fut = false;            // the search is running: its reads are recorded
    bool be = false;             // reads of the call under way are taken fast
    Honnan elso = Honnan::Egyik; // which string a pair reads first
    std::int64_t i = 0;          // the call's position
    std::int64_t olvasas = 0;    // reads so far in the call
    unsigned sor_s = 0;          // the lines of the text's and the word's reads
    unsigned sor_p = 0;
    char elozo = 0;           // the first read of the pair under way
    bool kulonbozott = false; // a pair differed: the textbook reads no more

    // The textbook scan beside it, kept here so that a call taken fast (most
    // calls of a long scan) touches nothing else. Each call taken fast to
    // its end is the textbook's at tk, which then moves on; the recorder
    // counts them from tk when it next needs its counts (Egyeztet).
    bool szabad = false;          // the next call may be taken fast, at tk
    std::int64_t tk = 0;          // the textbook scan's next position
    std::int64_t tk0 = 0;         // tk when the counts were last brought up to date
    std::int64_t utolso_hely = 0; // n - m: its last position
    std::int64_t m = 0;
    std::int64_t osszes = 0;   // comparisons, all told
    unsigned sor_hivas = 0;    // the line of Feladat's call under way
    std::int64_t utolso_c = 0; // the last fast call's comparisons and answer
    bool utolso_eredmeny = false;
    bool tankonyv_kesz = false;   // the textbook scan would stop here
    bool tankonyv_talalt = false; // and has found the word
};

extern Gyors gyors;

const char& Olvasas(const KovetettSzoveg& x, Hely k, bool at);
void KonyvtarHivas(Konyvtar mi, const KovetettSzoveg* a, const std::string* b, unsigned sor);

} // namespace kovetes

class KovetettSzoveg : public std::string {
public:
    using std::string::basic_string;
    KovetettSzoveg() = default;
    KovetettSzoveg(const KovetettSzoveg&) = default;
    KovetettSzoveg(KovetettSzoveg&&) = default;
    KovetettSzoveg& operator=(const KovetettSzoveg&) = default;
    KovetettSzoveg& operator=(KovetettSzoveg&&) = default;
    ~KovetettSzoveg() = default;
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
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Compare, this, &t, sor);
        return std::string::compare(t);
    }
    [[nodiscard]] int compare(std::size_t pos, std::size_t n, const std::string& t,
                              unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Compare, this, &t, sor);
        return std::string::compare(pos, n, t);
    }
    [[nodiscard]] int compare(std::size_t pos, std::size_t n, const std::string& t,
                              std::size_t pos2, std::size_t n2,
                              unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Compare, this, &t, sor);
        return std::string::compare(pos, n, t, pos2, n2);
    }
    [[nodiscard]] int compare(const char* t, unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Compare, this, nullptr, sor);
        return std::string::compare(t);
    }
    [[nodiscard]] std::size_t find(const std::string& t, std::size_t pos = 0,
                                   unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Find, this, &t, sor);
        return std::string::find(t, pos);
    }
    [[nodiscard]] std::size_t find(const char* t, std::size_t pos = 0,
                                   unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Find, this, nullptr, sor);
        return std::string::find(t, pos);
    }
    [[nodiscard]] std::size_t find(char c, std::size_t pos = 0,
                                   unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Find, this, nullptr, sor);
        return std::string::find(c, pos);
    }
    [[nodiscard]] std::size_t rfind(const std::string& t, std::size_t pos = npos,
                                    unsigned sor = __builtin_LINE()) const
    {
        kovetes::KonyvtarHivas(kovetes::Konyvtar::Find, this, &t, sor);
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
};

// Comparisons of whole strings, by the library: named, then made.
namespace kovetes {
unsigned Sora(const KovetettSzoveg& a, const KovetettSzoveg* b);
} // namespace kovetes

// One macro for the six operators: muvelet is the operator itself, which
// parentheses would not leave one.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SZOKERESO_OSSZEVETES(muvelet, fajta)                                                       \
    inline bool operator muvelet(const KovetettSzoveg& a, const KovetettSzoveg& b)                 \
    {                                                                                              \
        kovetes::KonyvtarHivas(kovetes::Konyvtar::fajta, &a, &b, kovetes::Sora(a, &b));            \
        return static_cast<const std::string&>(a) muvelet static_cast<const std::string&>(b);      \
    }                                                                                              \
    inline bool operator muvelet(const KovetettSzoveg& a, const std::string& b)                    \
    {                                                                                              \
        kovetes::KonyvtarHivas(kovetes::Konyvtar::fajta, &a, &b, kovetes::Sora(a, nullptr));       \
        return static_cast<const std::string&>(a) muvelet b;                                       \
    }                                                                                              \
    inline bool operator muvelet(const std::string& a, const KovetettSzoveg& b)                    \
    {                                                                                              \
        kovetes::KonyvtarHivas(kovetes::Konyvtar::fajta, &b, &a, kovetes::Sora(b, nullptr));       \
        return a muvelet static_cast<const std::string&>(b);                                       \
    }                                                                                              \
    inline bool operator muvelet(const KovetettSzoveg& a, const char* b)                           \
    {                                                                                              \
        kovetes::KonyvtarHivas(kovetes::Konyvtar::fajta, &a, nullptr, kovetes::Sora(a, nullptr));  \
        return static_cast<const std::string&>(a) muvelet b;                                       \
    }
SZOKERESO_OSSZEVETES(==, Egyenlo)
SZOKERESO_OSSZEVETES(!=, Egyenlo)
SZOKERESO_OSSZEVETES(<, Rendez)
SZOKERESO_OSSZEVETES(>, Rendez)
SZOKERESO_OSSZEVETES(<=, Rendez)
SZOKERESO_OSSZEVETES(>=, Rendez)
#undef SZOKERESO_OSSZEVETES
// NOLINTEND(bugprone-macro-parentheses)

#endif
