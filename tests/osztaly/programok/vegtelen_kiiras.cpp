// A pupil's program that prints its verdict without end.
#include <cstdio>

int main()
{
    // It stops only where a write fails, which the cap does not wait for.
    while (std::fputs("benne van\n", stdout) >= 0) {
    }
    return 1;
}
