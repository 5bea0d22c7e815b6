// Benne van-e a t2.txt 2. soraban allo szo az 1. soraban allo szovegben?
// Az Egyezik rekurzivan, betunkent hivja magat.
#include "segedfvk.h"

bool Betuk(int i, int j, string& s, string& p)
{
    if (j == static_cast<int>(p.size())) {
        return true;
    }
    if (s[i + j] != p[j]) {
        return false;
    }
    return Betuk(i, j + 1, s, p);
}

bool Egyezik(int i, string& s, string& p)
{
    return Betuk(i, 0, s, p);
}

bool Feladat(string& s, string& p)
{
    const int n = static_cast<int>(s.size());
    const int m = static_cast<int>(p.size());
    bool l = false;
    int i = 0;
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
    if (Feladat(szoveg, szo)) {
        cout << "benne van\n";
    } else {
        cout << "Nincs benne\n";
    }
    return 0;
}
