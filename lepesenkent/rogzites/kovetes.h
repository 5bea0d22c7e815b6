// The recorder: runs the program's own Feladat on the recording strings and
// keeps what a learner needs to see of it, in bounded memory whatever the
// input: the first positions tried in full, the last one, and counts.
#ifndef SZOKERESO_KOVETES_H
#define SZOKERESO_KOVETES_H

#include "kovetett.h"
#include "kovetett_nezet.h"
#include "tankonyv.h"
#include "valtozok.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kovetes {

// How many positions are kept read by read from the start; past them only
// the last one.
constexpr std::int64_t RESZLETES = 30;

// How many comparisons of one position are kept; past them only the last.
constexpr std::size_t LEPESEK = 200;

// An index that is not there: a read compared with nothing.
constexpr std::int64_t NINCS = std::numeric_limits<std::int64_t>::min();

// One comparison: the text's character s[s] against the word's p[p]. A
// read that was compared with nothing has NINCS on the other side. An index
// may lie outside its string: the code read past it.
struct Lepes {
    std::int64_t s = NINCS;
    std::int64_t p = NINCS;
    unsigned sor = 0;     // the source line of the read (the later one of a pair)
    bool egyenlo = false; // both sides present and equal
    Valtozok valtozok;    // the code's variables as they were then
};

// What the library did at the code's request, with its line.
struct KonyvtarHivasa {
    Konyvtar mi = Konyvtar::Egyenlo;
    unsigned sor = 0; // 0: not known
};

// One position tried: a call of Egyezik, or comparisons the code made
// outside any call, at one position of the word against the text. Where
// Egyezik returned a number (szam), eredmeny is only what its caller made
// of it: the scan stopped there and the program answered "benne van".
struct Pozicio {
    std::int64_t i = 0;                   // the position Feladat gave, or of the comparisons
    std::int64_t sorszam = 0;             // the how-manieth position tried, from 1
    unsigned hivas = 0;                   // the source line of Feladat's call
    bool egyezik_hivas = true;            // a call of Egyezik; else the comparisons alone
    std::int64_t elotte = 0;              // comparisons made before this position
    std::int64_t osszehasonlitas = 0;     // comparisons made here
    bool eredmeny = false;                // what Egyezik returned (else: all pairs equal)
    std::optional<std::int64_t> szam;     // what an Egyezik giving a number returned
    bool megallitva = false;              // stopped here as a loop without end
    std::vector<Lepes> lepesek;           // the first LEPESEK comparisons, then the last
    std::int64_t kihagyva = 0;            // comparisons between them that are not kept
    std::vector<KonyvtarHivasa> konyvtar; // the library's calls here (the first few, each once)
    std::int64_t konyvtari = 0;           // the comparisons the library made here
    bool nem_latszik = false; // the code read past sight and compared nothing that was seen
    bool szamolt = false;     // worked out from the comparisons: no call of Egyezik seen
};

// How the code that was built differs from the textbook scan, first.
enum class Elteres {
    Nincs,    // it tries the same positions, compares the same pairs, answers the same
    Mashol,   // at its k-th position it does otherwise
    Tobb,     // it tries a position after the textbook scan has stopped
    Kevesebb, // it stops before the textbook scan does
    Valasz,   // same steps, another answer
};

struct Tankonyv {
    Elteres elteres = Elteres::Nincs;
    std::int64_t k = 0;    // the position tried (counted from 0) where it differs
    Pozicio kod;           // what the code did there (Mashol, Tobb)
    std::int64_t i = 0;    // the textbook's position there (Mashol, Kevesebb)
    std::int64_t c = 0;    // the textbook's comparisons there
    bool egyezik = false;  // the textbook's answer there
    bool l = false;        // the textbook scan's verdict
    std::int64_t hol = -1; // where it finds the word, or -1
    std::int64_t m = 0;    // the word's length, which its Egyezik holds as m
};

// What the build could make of src/main.cpp (olvaso/masolo writes
// them beside the copy).
enum class Szint {
    Teljes,         // every read, and each call of Egyezik
    Olvasasok,      // every read; the calls of Egyezik are not seen
    Nem,            // Feladat runs, but its reads are not seen
    Futtathatatlan, // Feladat(s, p) could not be built: nothing runs
};
struct Forditas {
    Szint szint = Szint::Teljes;
    unsigned sor = 0;     // the line of src/main.cpp the copy could not take, or 0
    bool feladat = false; // each call of Feladat is seen: the trace is main's first
};
Forditas Forditasa();

// A read of a string outside it, the first of its kind.
struct Kivul {
    Honnan honnan = Honnan::Egyik;
    std::int64_t index = 0;
    std::int64_t hossz = 0; // the string's length
    unsigned sor = 0;
};

// Why the recorder stopped a scan that seemed not to end.
enum class Megallas {
    Nem,       // it was not stopped
    Hivasok,   // Feladat called Egyezik more times than there are positions, and one more
    Olvasasok, // a call of Egyezik read far more than the word is long
    Kivul,     // Feladat read, outside the calls, twice what any scan compares
};
struct Megallitas {
    Megallas miert = Megallas::Nem;
    std::int64_t hany = 0;   // the calls or the reads before the one it stopped
    std::int64_t i = 0;      // the call's position (Olvasasok)
    std::int64_t m = 0;      // the word's length (Olvasasok)
    std::int64_t helyek = 0; // the positions there are, n - m + 1 (Hivasok)
    // Main's call of Feladat it was stopped in, where not the one traced:
    // its strings may be others, so it has no n or m to hold it to.
    std::int64_t feladat = 0;
    // Whether the scan ran to its end.
    [[nodiscard]] bool empty() const { return miert == Megallas::Nem; }
};

struct Nyomkovetes {
    std::vector<Pozicio> poziciok;       // the first RESZLETES, then the last
    std::int64_t kihagyott_poziciok = 0; // positions tried between them
    std::int64_t kihagyott_osszehasonlitasok = 0;
    std::int64_t elso_kihagyott = 0; // the first of them, and the one before the last
    std::int64_t utolso_elotti = 0;
    std::int64_t osszes_pozicio = 0;
    std::int64_t osszes_osszehasonlitas = 0;
    bool l = false;                    // the program's verdict, as it printed it
    bool valaszolt = false;            // it printed one: its output's last line is a verdict
    std::string kimenet;               // what the program wrote to its standard output
    std::string hibakimenet;           // and to its error output
    int kilepesi_kod = 0;              // what main returned, or exit() was given
    std::int64_t feladat_hivasai = -1; // main's calls of Feladat; -1: not seen
    bool szo_elobb = false;            // the first was given the word before the text
    std::int64_t kivul = 0;            // reads of a string that is neither the text nor the word
    Megallitas megallt;                // why the scan was stopped; empty: it ended
    std::string kivetel;               // the exception that would end the program there, and where
    bool nem_definialt = false;        // a read through [] outside a string: undefined
    Kivul elso_kivul;                  // the first such read
    // Reads printed (cout << s[k]) are not comparisons; where no comparison
    // of the same indexes stands beside a printed pair, the code may have
    // compared copies of it out of sight: the line of the first such read.
    unsigned kiirt_sor = 0;
    std::vector<KonyvtarHivasa> konyvtar_kivul; // the library's comparisons outside positions
    std::vector<KonyvtarHivasa> lathatatlan;    // where the code read past the recorder's sight
    std::int64_t konyvtari = 0;                 // the library's comparisons, all told
    bool rejtett = false;                       // the code read past sight (lathatatlan)
    Forditas forditas;                          // what the build could follow
    Tankonyv tankonyv;
    // The at() outside its string that threw kivetel, if one did.
    std::optional<Kivul> at_kivul;
    // The first at() outside its string whose exception the program caught.
    std::optional<Kivul> elkapott;
};

// Runs the program as it was built, main and all, with s and p as what its
// reader gives it, recording each step of its search as it is made: of its
// first call of Feladat, where the calls are seen, else of all it does.
// What it prints is kept, not printed.
Nyomkovetes Kovet(KovetettSzoveg& s, KovetettSzoveg& p);

// A call of Feladat begins and ends (egyezik_hivas.h calls them).
// szo_elobb: main gave it the word before the text.
void FeladatKezd(bool szo_elobb = false);
void FeladatVege();

// Thrown by exit() in the program, so that it ends main and not the companion.
struct Kilepes {
    int kod = 0;
};

} // namespace kovetes

// The readers of segedfvk.h as the copy of src/main.cpp names them
// (futtatas.h): they give the program the bytes the companion read.
bool kovetett_AdatokFajlbol(std::string fname, KovetettSzoveg& szoveg, KovetettSzoveg& szo);
bool kovetett_AdatokFajlbol(std::string fname, std::string& szoveg, std::string& szo);
void kovetett_AdatokBillrol(KovetettSzoveg& szoveg, KovetettSzoveg& szo);
void kovetett_AdatokBillrol(std::string& szoveg, std::string& szo);

#endif
