// A learner's Egyezik that compares the first letter on a line of its
// own: each comparison is shown with the line that made it.
#include "segedfvk.h"

// Does the word p lie in the text s from position i onwards? The caller
// guarantees 0 <= i and i + p.size() <= s.size().
bool Egyezik(int i, string& s, string& p)
{
    bool l = true;
    int j = 0;
    const int m = static_cast<int>(p.size());
    while (l && j < m) {
        if (j == 0) {
            l = s[i] == p[0];
        } else {
            l = s[i + j] == p[j];
        }
        ++j;
    }
    return l;
}

// Does the word p occur anywhere in the text s? Tries the start positions
// from left to right and stops at the first match. Both lengths fit in an
// int: the file reader refuses longer lines.
bool Feladat(string& s, string& p)
{
    const int n = static_cast<int>(s.size());
    const int m = static_cast<int>(p.size());
    bool l = false;
    int i = 0;
    // "i <= n - m" is "i < n - m + 1" without the overflow of n - m + 1 when
    // n is INT_MAX and m is 0. Signed on purpose: a word longer than the text
    // makes n - m negative, so no position is tried.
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
        return 1; // the reader has said why; no verdict on data we do not have
    }
    if (Feladat(szoveg, szo)) {
        cout << "benne van\n";
    } else {
        cout << "Nincs benne\n";
    }
    // A verdict that never reached its reader must not end in success.
    cout.flush();
    if (!cout) {
        cerr << "Irasi hiba\n";
        return 1;
    }
    return 0;
}
