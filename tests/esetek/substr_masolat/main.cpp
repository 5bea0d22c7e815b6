// A learner's Egyezik that copies the part of the text under the word
// into a string of its own with substr, and compares there, byte by byte:
// each byte it reads of the copy is the text's, at its place in the text.
// Benne van-e a t2.txt 2. soraban allo szo az 1. soraban allo szovegben,
// bajtrol bajtra? Kiirja: "benne van" vagy "Nincs benne".
#include "segedfvk.h"

// Ott all-e a p szo az s szovegben az i kezdopoziciotol kezdve? A hivo
// gondoskodik rola, hogy 0 <= i es i + p.size() <= s.size() legyen.
bool Egyezik(int i, string& s, string& p)
{
    const string resz = s.substr(static_cast<string::size_type>(i), p.size());
    bool l = true;
    string::size_type j = 0;
    while (l && j < p.size()) {
        l = resz[j] == p[j];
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
    bool l = false;
    int i = 0;
    // Az "i <= n - m" ugyanaz, mint az "i < n - m + 1", de n = INT_MAX es
    // m = 0 eseten sem csordul tul. Szandekosan elojeles: ha a szo hosszabb
    // a szovegnel, n - m negativ, es egyetlen kezdopoziciot sem probal ki.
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
