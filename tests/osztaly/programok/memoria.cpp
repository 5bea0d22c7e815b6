// A pupil's program that takes memory without end, touching every page so
// that it is really used. It stops by itself at 2 GiB, so that a system that
// sets no cap is not run out of memory; there it says so.
#include <cstring>
#include <iostream>
#include <new>
#include <vector>

int main()
{
    const std::size_t darab = std::size_t{16} * 1024 * 1024;
    std::vector<char*> foglalt;
    for (int k = 0; k < 128; ++k) {
        char* p = new char[darab];
        std::memset(p, k + 1, darab);
        foglalt.push_back(p);
    }
    std::cout << "nem fogyott el\n";
    for (char* p : foglalt) {
        delete[] p;
    }
    return 0;
}
