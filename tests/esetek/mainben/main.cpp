// Benne van-e a t2.txt 2. soraban allo szo az 1. soraban allo szovegben?
// A keresest a main maga vegzi, Feladat nelkul.
#include "segedfvk.h"

bool Egyezik(int i, string& s, string& p)
{
    bool l = true;
    int j = 0;
    const int m = static_cast<int>(p.size());
    while (l && j < m) {
        l = s[i + j] == p[j];
        ++j;
    }
    return l;
}

int main()
{
    string s;
    string p;
    if (!AdatokFajlbol("t2.txt", s, p)) {
        return 1;
    }
    const int n = static_cast<int>(s.size());
    const int m = static_cast<int>(p.size());
    bool l = false;
    int i = 0;
    while (!l && i <= n - m) {
        l = Egyezik(i, s, p);
        ++i;
    }
    if (l) {
        cout << "benne van\n";
    } else {
        cout << "Nincs benne\n";
    }
    return 0;
}
