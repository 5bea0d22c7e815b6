// A string that records every character read from it. The companion compiles
// the program's own search with this type standing in for string, so the
// steps it shows are what that code does as it was built, a learner's edit
// included: the characters it reads, the pairs it compares, the positions
// it tries.
#ifndef SZOKERESO_KOVETETT_H
#define SZOKERESO_KOVETETT_H

#include <cstdint>
#include <string>

// An index, and the source line that used it. The line is taken where the
// caller's index becomes a Hely, that is, on the line of s[i + j] itself.
struct Hely {
    // Not explicit: s[i + j] converts its index implicitly.
    template <class Egesz>
    // cppcheck-suppress noExplicitConstructor
    Hely(Egesz ertek, unsigned forrassor = __builtin_LINE())
        : index(static_cast<std::int64_t>(ertek)), sor(forrassor)
    {
    }
    std::int64_t index;
    unsigned sor;
};

class KovetettSzoveg;

namespace kovetes {

// How many positions are recorded read by read from the start; the last
// position tried is always replayed so too.
constexpr std::int64_t RESZLETES = 30;

// Which string a read came from.
enum class Honnan : unsigned char { Egyik, Szoveg, Szo };

// The recorder's state at each read and each call, kept together.
//
// Most calls are recorded read by read: each read of one string is paired
// with the next read of the other. A long scan would spend most of its time
// on that, so a call past the first RESZLETES, while the code has done all
// the textbook does, is recorded fast: each string keeps only the last index
// read from it. At the end of the call its comparisons are those of the
// textbook scan at its position exactly when the last indexes are where the
// textbook's reads end and the answer is the textbook's; otherwise, or when
// a read was unusual (past its string, or the same index twice in a row),
// the call is replayed read by read, so what is shown and counted is always
// what the code did.
struct Allapot {
    KovetettSzoveg* s = nullptr; // the text
    KovetettSzoveg* p = nullptr; // the word
    const char* sd = nullptr;
    const char* pd = nullptr;
    std::int64_t n = 0;
    std::int64_t m = 0;

    // The scan so far.
    std::int64_t hivasok = 0; // calls of Egyezik
    std::int64_t osszes = 0;  // comparisons
    // The textbook scan would stop before another call, and whether it
    // found the word; whether the code has already done otherwise.
    bool tankonyv_kesz = false;
    bool tankonyv_talalt = false;
    bool elteres = false;

    // The call under way, or the last one.
    bool hivasban = false;
    bool gyors = false;
    bool zavart = false;    // a fast call met a read it cannot take
    bool reszletes = false; // its steps are kept
    std::int64_t i = 0;
    std::int64_t elozo_i = 0; // the call before's
    unsigned sor = 0;         // the line of Feladat's call
    std::int64_t elotte = 0;  // comparisons before it
    std::int64_t c = 0;       // its comparisons, once ended
    bool eredmeny = false;

    // Read by read: comparisons, reads, and a read waiting for its pair
    // (the other string's next read).
    std::int64_t j = 0;
    std::int64_t olvasasok = 0;
    std::int64_t olvasas_korlat = 0;
    Honnan fuggo = Honnan::Egyik;
    std::int64_t fuggo_index = 0;
    char fuggo_ertek = 0;
    // So far every comparison is the one the textbook scan makes, in its
    // order (whether it stopped at the first difference is judged when the
    // call ends).
    bool tankonyvi = true;
    std::int64_t elso_elteres = -1; // the first comparison that differed
};

extern Allapot allapot;

const char& RitkaOlvasas(const KovetettSzoveg& x, Hely k);
void LassuKezd(std::int64_t i, unsigned sor);
void LassuVege(bool eredmeny);
void ZavartVege(bool eredmeny);

} // namespace kovetes

class KovetettSzoveg : public std::string {
public:
    // Only reads: the search never writes into its strings, and a write
    // through the result does not compile.
    const char& operator[](Hely k) const
    {
        if (kovetes::allapot.gyors && k.index != utolso &&
            static_cast<std::uint64_t>(k.index) < size()) {
            utolso = k.index;
            return data()[k.index];
        }
        return kovetes::RitkaOlvasas(*this, k);
    }
    const char& at(Hely k) const { return (*this)[k]; }

    // The last index read in a fast call.
    mutable std::int64_t utolso = -1;
};

namespace kovetes {

// A call of Egyezik at i begins, from line sor of Feladat.
inline void Kezd(std::int64_t i, unsigned sor)
{
    Allapot& a = allapot;
    ++a.hivasok;
    if (a.hivasok <= RESZLETES + 1 || a.hivasok > a.n + 2 || a.tankonyv_kesz || a.elteres ||
        i < 0) {
        LassuKezd(i, sor);
        return;
    }
    a.elozo_i = a.i;
    a.i = i;
    a.sor = sor;
    a.elotte = a.osszes;
    a.s->utolso = i - 1;
    a.p->utolso = -1;
    a.gyors = true;
    a.hivasban = true;
}

// A call has ended with eredmeny: would the textbook scan stop after this
// position, and has it found the word?
inline void TankonyvUtan(bool eredmeny)
{
    Allapot& a = allapot;
    a.tankonyv_kesz = eredmeny || a.hivasok - 1 >= a.n - a.m;
    a.tankonyv_talalt = eredmeny;
}

// The call ends, and Egyezik gives eredmeny.
inline void Vege(bool eredmeny)
{
    Allapot& a = allapot;
    if (!a.gyors) {
        LassuVege(eredmeny);
        return;
    }
    // The textbook scan at this point, k: its reads end at s[k + c - 1] and
    // p[c - 1].
    const std::int64_t k = a.hivasok - 1;
    const std::int64_t c = a.p->utolso + 1;
    const bool helyen = !a.zavart && a.i == k && k <= a.n - a.m && a.s->utolso - k == a.p->utolso;
    bool l = true;
    std::int64_t j = 0;
    while (helyen && l && j < a.m) {
        l = a.sd[k + j] == a.pd[j];
        ++j;
    }
    if (!helyen || j != c || l != eredmeny) {
        ZavartVege(eredmeny);
        return;
    }
    a.gyors = false;
    a.hivasban = false;
    a.c = c;
    a.osszes += c;
    a.eredmeny = eredmeny;
    TankonyvUtan(eredmeny);
}

} // namespace kovetes

#endif
