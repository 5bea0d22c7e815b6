// C's comparisons of bytes as the companion's copy of src/main.cpp calls
// them (olvaso/masolat.h names each strncmp and memcmp so): the call is named
// with its line and counted as the library's comparisons, then made.
#ifndef SZOKERESO_C_HASONLITAS_H
#define SZOKERESO_C_HASONLITAS_H

#include "olvasas.h"

#include <cstddef>
#include <cstring>

inline int kovetett_strncmp(const char* a, const char* b, std::size_t n,
                            unsigned sor = __builtin_LINE())
{
    kovetes::CHasonlitas(a, b, n, true, sor);
    return std::strncmp(a, b, n);
}

inline int kovetett_memcmp(const void* a, const void* b, std::size_t n,
                           unsigned sor = __builtin_LINE())
{
    kovetes::CHasonlitas(a, b, n, false, sor);
    return std::memcmp(a, b, n);
}

#endif
