// A pupil's program that starts another program and never ends: the copy it
// starts (with the argument "gyerek") keeps writing into el.txt, so what is
// left running after a stop shows.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char* argv[])
{
    if (argc > 1 && std::string(argv[1]) == "gyerek") {
        for (;;) {
            std::ofstream("el.txt", std::ios::app) << 'x' << std::flush;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
#ifdef _WIN32
    const std::string parancs = "start \"\" /b \"" + std::string(argv[0]) + "\" gyerek";
#else
    const std::string parancs = "'" + std::string(argv[0]) + "' gyerek &";
#endif
    std::system(parancs.c_str()); // NOLINT(cert-env33-c): what a pupil's program may do
    volatile unsigned long n = 0;
    for (;;) {
        n = n + 1;
    }
}
