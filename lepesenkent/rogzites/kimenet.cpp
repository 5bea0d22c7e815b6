// What the program printed: the recorder told of each write, and the
// verdict read from it.
#include "kimenet.h"

#include <istream>
#include <sstream>
#include <string>

namespace kovetes::belso {

// The program wrote to its output. Since C++17, cout << s[k] reads s[k]
// before it writes: a read still waiting for its pair when a write comes
// was printed, not compared.
void Kiiras()
{
    if (!gyors.fut) {
        return;
    }
    // A read taken fast and still waiting for its pair is being printed:
    // the call is recorded in full from here.
    if (gyors.be && (gyors.olvasas & 1) != 0) {
        Anyagiasit();
    }
    if (r.van_kiirt_par) {
        // Both reads of the pair printed: not a comparison, unless one of the
        // same indexes beside it shows the code compared them itself.
        r.van_kiirt_par = false;
        const Lepes& l = r.kiirt_par;
        const bool elotte = r.j > 0 && r.utolso_par.s == l.s && r.utolso_par.p == l.p;
        if (!elotte) {
            KiirtNemLatszik();
            r.kiirt_var = l;
            r.van_kiirt_var = true;
        }
        gyors.szabad = false;
    } else if (r.fuggo != Honnan::Egyik) {
        r.fuggo_kiirt = true;
        gyors.szabad = false;
    }
}

// The verdict in what the program printed: its last line that is one,
// whatever it printed after it (a count, a debug line).
void Valaszolt(Nyomkovetes& nyom)
{
    std::string sor;
    std::istringstream kimenet(nyom.kimenet);
    nyom.valaszolt = false;
    while (std::getline(kimenet, sor)) {
        if (!sor.empty() && sor.back() == '\r') {
            sor.pop_back();
        }
        if (sor == "benne van" || sor == "Nincs benne") {
            nyom.valaszolt = true;
            nyom.l = sor == "benne van";
        }
    }
}

} // namespace kovetes::belso
