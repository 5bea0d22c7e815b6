// A learner's Feladat that moves on by the word's length less one after a
// miss, and a main that also tries it on a word of one letter: that second
// search never ends (it moves on by 0), though the first, the one traced,
// does.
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

// Ahol nem egyezik, a szo hossza - 1 hellyel lep tovabb.
bool Feladat(string& s, string& p)
{
    const int n = static_cast<int>(s.size());
    const int m = static_cast<int>(p.size());
    bool l = false;
    int i = 0;
    while (!l && i <= n - m) {
        l = Egyezik(i, s, p);
        if (!l) {
            i += m - 1;
        }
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
    // Es egyetlen betuvel?
    string betu = "x";
    cout << "Az x betu: " << Feladat(szoveg, betu) << "\n";
    return 0;
}
