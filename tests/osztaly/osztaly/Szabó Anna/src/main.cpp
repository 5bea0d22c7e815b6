/*
 * Tries the word at successive places in the text until a flag marks a match.
 */
#include "segedfvk.h"

bool Egyezik(int i, string& s, string& p)
{
    int j = 0;
    while (j < (int)p.size() && s[i + j] == p[j])
        j++;
    // j reaches the word's length only if no letter differed, so an empty word matches.
    return j == (int)p.size();
}

bool Feladat(string& s, string& p)
{
    int i = 0;
    bool talalt = false;
    while (!talalt && i + (int)p.size() <= (int)s.size()) {
        talalt = Egyezik(i, s, p);
        i++;
    }
    return talalt;
}

int main()
{
    string szoveg;
    string szo;
    if (!AdatokFajlbol("t2.txt", szoveg, szo))
        return 1;
    cout << (Feladat(szoveg, szo) ? "benne van" : "Nincs benne") << "\n";
    return 0;
}
