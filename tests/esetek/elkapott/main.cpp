// Benne van-e a t2.txt 2. soraban allo szo az 1. soraban allo szovegben?
// Az at() kivetelet a kod maga kapja el: a szoveg vegen tul nincs egyezes.
#include "segedfvk.h"

#include <stdexcept>

bool Egyezik(int i, string& s, string& p)
{
    bool l = true;
    int j = 0;
    const int m = static_cast<int>(p.size());
    while (l && j < m) {
        try {
            l = s.at(i + j) == p[j];
        } catch (const std::out_of_range&) {
            l = false;
        }
        ++j;
    }
    return l;
}

bool Feladat(string& s, string& p)
{
    const int n = static_cast<int>(s.size());
    bool l = false;
    int i = 0;
    while (!l && i < n) {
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
    if (Feladat(szoveg, szo)) {
        cout << "benne van\n";
    } else {
        cout << "Nincs benne\n";
    }
    return 0;
}
