// A learner's Feladat that jumps to the next place where the word's first
// letter stands, with find_first_of, and calls Egyezik only there: the
// library compares each byte it passes with that letter.
// Benne van-e a t2.txt 2. soraban allo szo az 1. soraban allo szovegben,
// bajtrol bajtra? Kiirja: "benne van" vagy "Nincs benne".
#include "segedfvk.h"

// Ott all-e a p szo az s szovegben az i kezdopoziciotol kezdve? A hivo
// gondoskodik rola, hogy 0 <= i es i + p.size() <= s.size() legyen.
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

// Benne van-e a p szo valahol az s szovegben? Balrol jobbra sorra veszi a
// kezdopoziciokat, es az elso egyezesnel megall. Mindket hossz elfer egy
// int-ben: a fajlolvaso a hosszabb sorokat nem fogadja el.
bool Feladat(string& s, string& p)
{
    const int n = static_cast<int>(s.size());
    const int m = static_cast<int>(p.size());
    if (m == 0) {
        return true;
    }
    bool l = false;
    int i = 0;
    while (!l && i <= n - m) {
        // Oda ugrik, ahol a szo elso betuje all.
        const string::size_type k = s.find_first_of(p[0], static_cast<string::size_type>(i));
        if (k == string::npos || static_cast<int>(k) > n - m) {
            return false;
        }
        i = static_cast<int>(k);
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
        return 1; // az olvaso mar megirta, mi a baj; adat nelkul nincs valasz
    }
    if (Feladat(szoveg, szo)) {
        cout << "benne van\n";
    } else {
        cout << "Nincs benne\n";
    }
    // Ha a valaszt nem sikerult kiirni, a program nem jelezhet sikert.
    cout.flush();
    if (!cout) {
        cerr << "Irasi hiba\n";
        return 1;
    }
    return 0;
}
