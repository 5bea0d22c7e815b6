/*
 * Looks for one string in another by trying each start from the left until one matches.
 */
#include "segedfvk.h"

bool Egyezik(int i, std::string& s, std::string& p)
{
    for (int j = 0; j < (int)p.size(); j++) {
        if (s[i + j] != p[j]) {
            return false;
        }
    }
    return true;
}

bool Feladat(std::string& s, std::string& p)
{
    int n = s.size();
    int m = p.size();
    // Signed lengths let a word longer than the text give a negative bound, so no start is tried.
    for (int i = 0; i <= n - m; i++) {
        if (Egyezik(i, s, p)) {
            return true;
        }
    }
    return false;
}

int main()
{
    std::string szoveg, szo;
    if (!AdatokFajlbol("t2.txt", szoveg, szo)) {
        return 1;
    }
    if (Feladat(szoveg, szo)) {
        std::cout << "benne van" << std::endl;
    } else {
        std::cout << "Nincs benne" << std::endl;
    }
    return 0;
}
