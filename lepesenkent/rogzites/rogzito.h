// The recorder's own state and the steps its parts share: internal to the
// recorder's sources (kovetes.h is what the rest of the companion sees).
#ifndef SZOKERESO_ROGZITO_H
#define SZOKERESO_ROGZITO_H

#include "kovetes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kovetes {

// A search after main's first runs unrecorded, but one that cannot end is
// still stopped: its calls of Egyezik are counted, and the reads of each
// call or outside them. Its strings may be other than the text and the
// word (swapped, or one of main's own), so the bounds take the longer.
struct Rejtett {
    std::int64_t hivasok = 0;
    std::int64_t olvasasok = 0;
    std::int64_t i = 0;
    bool hivasban = false;
};

// Thrown from inside the program's search to stop a scan that cannot end:
// the exception unwinds through its loops, which hold nothing to free.
struct Elszabadult {
    Megallitas miert;
};

// Its fields lie by size, the flags last, as the comments group them.
struct Rogzito {
    Nyomkovetes nyom;
    Pozicio utolso; // the last position past those kept, when not taken fast
    const char* sd = nullptr;
    const char* pd = nullptr;
    std::int64_t n = 0;
    std::int64_t m = 0;
    // What the program's reader gives it while it runs: the companion's bytes.
    KovetettSzoveg* bemenet_s = nullptr;
    KovetettSzoveg* bemenet_p = nullptr;
    // Main's calls of Feladat so far, and how deep the one under way is (a
    // Feladat may call itself), and the searches after the first, unrecorded.
    std::int64_t feladat_hivasok = 0;
    Rejtett rejtett;

    // The position under way: a call of Egyezik, or comparisons outside one:
    // its first LEPESEK steps and the last past them, its library calls.
    std::vector<Lepes> lepesek;
    std::vector<KonyvtarHivasa> konyvtar;
    Lepes utolso_lepes;
    std::int64_t i = 0;
    std::int64_t sorszam = 0;
    std::int64_t elotte = 0;
    std::int64_t lepesszam = 0; // its comparisons and lone reads, kept or passed
    std::int64_t j = 0;         // its comparisons
    std::int64_t konyvtari = 0; // the library's comparisons in it
    std::int64_t olvasasok = 0; // its reads
    std::int64_t elso_elteres = -1;
    // A read waiting for its pair: the other string's next read.
    std::int64_t fuggo_index = 0;
    // A pair whose first read was printed: a comparison unless the second
    // is printed too before anything else happens (cout << s[k] << p[j]).
    Lepes kiirt_par;
    // A printed pair dropped, until a comparison of the same two indexes
    // next to it shows that the code compared them itself.
    Lepes kiirt_var;
    // The last comparison of the position under way.
    Lepes utolso_par;
    // The last at() that threw, until the program is seen to catch it or
    // to end by it.
    std::optional<Kivul> dobott;

    // The scan so far; calls taken fast since tk0 are not in yet.
    std::int64_t egysegek = 0; // positions shown (calls, and comparisons outside them)
    std::int64_t hivasok = 0;  // calls of Egyezik
    std::int64_t poziciok = 0; // positions tried
    std::int64_t elozo_i = 0;  // the last position's i, and the one's before it
    std::int64_t utolso_elotti = 0;
    std::int64_t kivuli_olvasasok = 0;

    unsigned hivas = 0;     // the line of Feladat's call
    unsigned fuggo_sor = 0; // the waiting read's line
    int feladat_melyseg = 0;
    Honnan fuggo = Honnan::Egyik;
    char fuggo_ertek = 0;
    bool fuggo_kiirt = false; // the waiting read was printed
    bool van_kiirt_par = false;
    bool van_kiirt_var = false;
    bool nyitva = false;
    bool hivasban = false;
    bool tankonyvi = true;          // every comparison so far is the textbook's, in its order
    bool utolso_gyors = false;      // the last position was a call taken fast
    bool elozo_kivuli = false;      // the position before was comparisons outside a call
    bool elteres = false;           // the code has done otherwise than the textbook scan
    bool konyvtar_hasonlit = false; // the library was called to compare in it (even none)
    bool utolag = false;            // steps told after they were taken (fast ones)
};

// The one recorder, made anew by each run (Kovet). The state every read
// needs (gyors) stays apart, so that the reads the fast path takes touch
// nothing else.
extern Rogzito r;

// The recorder's steps, shared by its sources.
namespace belso {

// Positions and comparisons (poziciok.cpp).
void Tarol(const Lepes& l);
void Osszevet(const Lepes& l);
void KiirtNemLatszik();
void KiirtParBe();
void Magany();
void Nyit(bool hivas, std::int64_t i, unsigned sor);
// szam: what an Egyezik giving no bool returned; eredmeny is false then.
void Zar(bool eredmeny, bool megallitva = false, std::optional<std::int64_t> szam = std::nullopt);
void KivulZar();
void Parosit(Honnan honnan, std::int64_t index, char ertek, unsigned sor);
void Par(const Lepes& l);

// The fast path (gyors.cpp).
void Egyeztet();
void Anyagiasit();
bool GyorsanVeheto(Honnan honnan, Hely k, std::int64_t meret);
void UtolsoPozicio(Nyomkovetes& nyom);

// The library's comparisons (konyvtar.cpp).
void Konyvtari(Konyvtar mi, std::int64_t c, unsigned sor);

// The bound on a scan that cannot end (rejtett.cpp).
void OlvasasSzamol();
void RejtettOlvasas();
void RejtettHivas(std::int64_t i);
void RejtettVege();

// The program's output (kimenet.cpp).
void Kiiras();
void Valaszolt(Nyomkovetes& nyom);

} // namespace belso

} // namespace kovetes

#endif
