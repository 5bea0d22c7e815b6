// A learner's Feladat that gives where it found the word, or -1, and a main
// that tests it with >= 0: at position 0 its result as a bool is false.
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

// Hol all elsokent a p szo az s szovegben? A kezdopoziciojat adja, vagy
// -1-et, ha sehol. Balrol jobbra sorra veszi a kezdopoziciokat, es az elso
// egyezesnel megall.
int Feladat(string& s, string& p)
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
    return l ? i - 1 : -1;
}

int main()
{
    string szoveg;
    string szo;
    if (!AdatokFajlbol("t2.txt", szoveg, szo)) {
        return 1; // az olvaso mar megirta, mi a baj; adat nelkul nincs valasz
    }
    if (Feladat(szoveg, szo) >= 0) {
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
