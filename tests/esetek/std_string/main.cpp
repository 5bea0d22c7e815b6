// A learner's main.cpp: std::string spelled out, by const reference, the
// index unsigned, Egyezik giving an int.
#include "segedfvk.h"
#include <cstddef>
#include <iostream>
#include <string>

int Egyezik(unsigned i, const std::string& s, const std::string& p)
{
    int l = 1;
    std::size_t j = 0;
    while (l == 1 && j < p.size()) {
        l = s[i + j] == p[j] ? 1 : 0;
        ++j;
    }
    return l;
}

bool Feladat(const std::string& s, const std::string& p)
{
    bool l = false;
    unsigned i = 0;
    while (!l && i + p.size() <= s.size()) {
        l = Egyezik(i, s, p) == 1;
        ++i;
    }
    return l;
}

int main()
{
    std::string szoveg;
    std::string szo;
    if (!AdatokFajlbol("t2.txt", szoveg, szo)) {
        return 1;
    }
    std::cout << (Feladat(szoveg, szo) ? "benne van" : "Nincs benne") << '\n';
    return 0;
}
