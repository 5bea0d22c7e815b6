// A learner's main.cpp: the strings by value, using std::string, a long
// index and a helper of the learner's own.
#include "segedfvk.h"
#include <iostream>
#include <string>
using std::string;

bool Azonos(char a, char b)
{
    return a == b;
}

bool Egyezik(long i, string s, string p)
{
    bool l = true;
    long j = 0;
    const long m = static_cast<long>(p.size());
    while (l && j < m) {
        l = Azonos(s[i + j], p[j]);
        ++j;
    }
    return l;
}

bool Feladat(string s, string p)
{
    const long n = static_cast<long>(s.size());
    const long m = static_cast<long>(p.size());
    bool l = false;
    long i = 0;
    while (!l && i <= n - m) {
        l = Egyezik(i, s, p);
        ++i;
    }
    return l;
}

int main()
{
    string szoveg;
    string szo;
    if (!AdatokFajlbol("t2.txt", szoveg, szo)) {
        return 1;
    }
    std::cout << (Feladat(szoveg, szo) ? "benne van" : "Nincs benne") << '\n';
    return 0;
}
