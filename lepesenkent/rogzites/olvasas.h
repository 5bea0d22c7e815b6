// What the recording string (kovetett.h) and the call glue (egyezik_hivas.h)
// report to: the recorder's entry points and the state each read needs.
// The recorder (kovetes.cpp and its parts) defines them; declared here, at the bottom of
// the floor, so that the string depends on them and not on the recorder.
#ifndef SZOKERESO_OLVASAS_H
#define SZOKERESO_OLVASAS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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
    Substr,  // substr: copies, compares nothing
    Find,    // find, rfind
    Strncmp, // strncmp
    Memcmp,  // memcmp
    Bejaro,  // data, c_str: reads not seen
    // Each byte from a place on against a set of bytes, until one is (or,
    // the not_of ones, is not) in the set.
    FindFirstOf,
    FindLastOf,
    FindFirstNotOf,
    FindLastNotOf,
    Copy,   // copy: into the code's own array, whose reads are not seen
    Kiiras, // << of a whole string: printed, compares nothing
};

// Calls that only copy bytes somewhere the recorder does not follow them
// as compared: named, and counted as no comparison.
constexpr bool CsakMasol(Konyvtar mi)
{
    return mi == Konyvtar::Substr || mi == Konyvtar::Kiiras;
}
// Calls after which the code reads bytes the recorder cannot see.
constexpr bool LatatlanulOlvas(Konyvtar mi)
{
    return mi == Konyvtar::Bejaro || mi == Konyvtar::Copy;
}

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
    int egyezikben = 0;           // calls of Egyezik under way, its own calls of itself included
};

extern Gyors gyors;

// The companion's text and word, lent to the program's own strings while
// its main runs, so that a long line is not held twice: the program's
// reader swaps them in, and where one of those strings ends, the bytes go
// back (Visszaad).
struct Kolcson {
    KovetettSzoveg* s = nullptr; // the program's strings that hold them
    KovetettSzoveg* p = nullptr;
};
extern Kolcson kolcson;
void Visszaad(KovetettSzoveg& x);

// A read of x at k: through at() (at), or through front() or back() (elem),
// where the closing null is no character of the string.
const char& Olvasas(const KovetettSzoveg& x, Hely k, bool at, bool elem = false);
void KonyvtarHivas(Konyvtar mi, const KovetettSzoveg* a, const std::string* b, unsigned sor);

// The library compares for the code, on line sor: each call is counted as
// the comparisons of bytes it makes, worked out from its operands the way
// the textbook counts them, up to and including the first pair that
// differs. == and != compare nothing where the lengths differ; <, compare
// as far as the shorter; find and rfind try each place from tol (tol at
// most: rfind) until one matches.
void Egyenloseg(std::string_view a, std::string_view b, unsigned sor);
void Sorrend(Konyvtar mi, std::string_view a, std::string_view b, unsigned sor);
void Kereses(std::string_view hol, std::string_view mit, std::size_t tol, bool vissza,
             unsigned sor);
// find_first_of and its kin (mi): each byte of hol from tol on (the last_
// ones: from tol back) against the bytes of keszlet in turn, until the
// call has its answer.
void KeszletKereses(Konyvtar mi, std::string_view hol, std::string_view keszlet, std::size_t tol,
                    unsigned sor);
// strncmp and memcmp over at most n bytes; strncmp stops after a closing null.
void CHasonlitas(const void* a, const void* b, std::size_t n, bool nullaig, unsigned sor);

// A call of Egyezik begins at position i, called from line sor; it ends
// with eredmeny, or, where Egyezik gives no bool, with the number szam
// (egyezik_hivas.h calls them).
void Kezd(std::int64_t i, unsigned sor);
void Vege(bool eredmeny);
void VegeSzam(std::int64_t szam);

// The line a library comparison of a and b is told at.
unsigned Sora(const KovetettSzoveg& a, const KovetettSzoveg* b);

} // namespace kovetes

#endif
