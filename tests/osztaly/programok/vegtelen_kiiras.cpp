// A pupil's program that prints its verdict without end.
#include <cstdio>

int main()
{
    for (;;) {
        std::fputs("benne van\n", stdout);
    }
}
