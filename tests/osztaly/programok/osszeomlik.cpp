// A pupil's program that writes through a pointer it never set right: here
// one that points at no memory a program may have, so it crashes on every
// system (address 0 itself is mapped under Wine).
#include <cstdint>
#include <iostream>

int main()
{
    std::cout << "benne" << std::flush;
    const std::uintptr_t rossz = ~std::uintptr_t{0} - 7;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a pointer made of a number is the fault
    *reinterpret_cast<volatile int*>(rossz) = 1;
    std::cout << " van\n";
    return 0;
}
