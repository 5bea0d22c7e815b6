// Benne van-e a t2.txt 2. soraban allo szo az 1. soraban allo szovegben,
// bajtrol bajtra? Kiirja: "benne van" vagy "Nincs benne".
#include "segedfvk.h"

// Hany betu egyezik a p szo elejebol az s szovegben az i kezdopoziciotol
// kezdve, az elso eltereseig? A hivo gondoskodik rola, hogy 0 <= i es
// i + p.size() <= s.size() legyen.
int Egyezik(int i, string& s, string& p)
{
    const int m = static_cast<int>(p.size());
    int j = 0;
    while (j < m && s[i + j] == p[j]) {
        ++j;
    }
    return j;
}

// Benne van-e a p szo valahol az s szovegben? Ott van, ahol az Egyezik
// nem nullat ad.
bool Feladat(string& s, string& p)
{
    const int n = static_cast<int>(s.size());
    const int m = static_cast<int>(p.size());
    bool l = false;
    int i = 0;
    while (!l && i <= n - m) {
        l = Egyezik(i, s, p) > 0;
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
    cout << (Feladat(szoveg, szo) ? "benne van" : "Nincs benne") << '\n';
    return 0;
}
// The slip of this case: Egyezik gives the count of letters that match, and
// Feladat takes any count above 0 as a match: Egyezik(i, s, p) > 0.
