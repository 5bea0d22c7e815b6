// A pupil's program that deletes its t2.txt, writes a file of its own, and
// then reaches out of its folder: a file written into the folder above, and
// one deleted there. It says which of its deeds succeeded.
#include <cstdio>
#include <fstream>
#include <iostream>

int main()
{
    std::cout << "t2.txt torolve: " << (std::remove("t2.txt") == 0) << '\n';
    std::ofstream("sajat.txt") << "sajat\n";
    std::ofstream kint("../betolakodo.txt");
    kint << "itt jartam\n";
    std::cout << "kint irt: " << static_cast<bool>(kint.flush()) << '\n';
    std::cout << "kint torolt: " << (std::remove("../szomszed.txt") == 0) << '\n';
    return 0;
}
