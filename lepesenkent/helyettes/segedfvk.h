// Stands in for the program's segedfvk.h where the companion compiles its
// copy of src/main.cpp. There string is the recording string, and the
// Egyezik that Feladat calls is the companion's: it tells the recorder which
// position is tried, then calls the program's own Egyezik, which the copy
// names EredetiEgyezik.
#ifndef SEGEDFVK_H
#define SEGEDFVK_H

#include "kovetett.h"

#include <iostream>
#include <string>

using std::cerr;
using std::cin;
using std::cout;
using string = KovetettSzoveg;

// The readers, for the copy's main, which the companion never runs.
bool AdatokFajlbol(std::string fname, std::string& szoveg, std::string& szo);
void AdatokBillrol(std::string& szoveg, std::string& szo);

// The search: the program's own functions, and the companion's Egyezik in
// between, which is given the line of Feladat's call. Inline, so that it
// costs next to nothing where Feladat calls it.
bool EredetiEgyezik(int i, string& s, string& p);
bool Feladat(string& s, string& p);

inline bool Egyezik(int i, string& s, string& p, unsigned sor = __builtin_LINE())
{
    kovetes::Kezd(i, sor);
    const bool eredmeny = EredetiEgyezik(i, s, p);
    kovetes::Vege(eredmeny);
    return eredmeny;
}

#endif
