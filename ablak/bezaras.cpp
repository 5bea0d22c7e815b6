#include "bezaras.h"

const char* const BEZARAS_UZENET = "Nyomj Entert a bezarashoz.";

bool VarjonEnterre(unsigned long konzolFolyamatok, bool bemenetKonzol, bool kimenetKonzol)
{
    // A console shared with anyone else (cmd, PowerShell, a script's cmd, an
    // IDE's runner) stays open after the program: nothing to wait for. One
    // that is redirected has no reader at the window, or no keyboard.
    return konzolFolyamatok == 1 && bemenetKonzol && kimenetKonzol;
}
