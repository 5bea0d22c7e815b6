// A learner's main.cpp: the school program's first lines, using namespace std.
#include "segedfvk.h"
#include <iostream>
#include <string>
using namespace std;

// Tries the word at each start in the text, left to right, until Egyezik meets no differing byte.
bool Egyezik(int i, string& s, string& p)
{
    bool l = true;
    int j = 0;
    int m = p.size();
    while (l && j < m) {
        l = s[i + j] == p[j];
        j++;
    }
    return l;
}

bool Feladat(string& s, string& p)
{
    int n = s.size();
    int m = p.size();
    bool l = false;
    int i = 0;
    // Signed lengths matter: text 2, word 3 gives 0, so no start is tried and s[i + j] stays
    // inside the text.
    while (!l && i < n - m + 1) {
        l = Egyezik(i, s, p);
        i++;
    }
    return l;
}

int main()
{
    string szoveg, szo;
    // Without data, main prints neither answer and exits with 1.
    if (!AdatokFajlbol("t2.txt", szoveg, szo)) {
        return 1;
    }
    cout << (Feladat(szoveg, szo) ? "benne van" : "Nincs benne") << endl;
    return 0;
}
