// A learner's Egyezik that copies the part of the text under the word, and
// the word, into arrays of its own with copy, and compares there: what it
// reads of them the companion cannot see, and it names the lines of the
// copies.
// Benne van-e a t2.txt 2. soraban allo szo az 1. soraban allo szovegben,
// bajtrol bajtra? Kiirja: "benne van" vagy "Nincs benne".
#include "segedfvk.h"

// Ott all-e a p szo az s szovegben az i kezdopoziciotol kezdve? A hivo
// gondoskodik rola, hogy 0 <= i es i + p.size() <= s.size() legyen.
bool Egyezik(int i, string& s, string& p)
{
    char resz[64] = {};
    char szo[64] = {};
    const string::size_type db = s.copy(resz, p.size(), static_cast<string::size_type>(i));
    const string::size_type m = p.copy(szo, p.size());
    bool l = db == m;
    string::size_type j = 0;
    while (l && j < m) {
        l = resz[j] == szo[j];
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
