// A learner's Feladat that cuts the blanks off both ends of the word
// first, with find_first_not_of and find_last_not_of, and searches the
// part that substr copied: the library's comparisons are counted, and the
// copy's bytes read as the word's, at their places in it.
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
    // A szo elejerol es vegerol levagja a szokozoket.
    const string::size_type eleje = p.find_first_not_of(' ');
    if (eleje == string::npos) {
        return true;
    }
    const string::size_type vege = p.find_last_not_of(' ');
    string szo = p.substr(eleje, vege - eleje + 1);
    const int n = static_cast<int>(s.size());
    const int m = static_cast<int>(szo.size());
    bool l = false;
    int i = 0;
    while (!l && i <= n - m) {
        l = Egyezik(i, s, szo);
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
