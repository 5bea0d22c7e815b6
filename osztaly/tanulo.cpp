#include "tanulo.h"

#include <algorithm>
#include <array>
#include <set>

namespace osztaly {

namespace {

// A name in ASCII letters, digits and _: Hungarian accents lose their
// marks, any other byte becomes _.
std::string Ascii(const std::string& nev)
{
    static const std::array<std::pair<const char*, char>, 18> ekezetek = {{{"\xC3\xA1", 'a'},
                                                                           {"\xC3\xA9", 'e'},
                                                                           {"\xC3\xAD", 'i'},
                                                                           {"\xC3\xB3", 'o'},
                                                                           {"\xC3\xB6", 'o'},
                                                                           {"\xC5\x91", 'o'},
                                                                           {"\xC3\xBA", 'u'},
                                                                           {"\xC3\xBC", 'u'},
                                                                           {"\xC5\xB1", 'u'},
                                                                           {"\xC3\x81", 'A'},
                                                                           {"\xC3\x89", 'E'},
                                                                           {"\xC3\x8D", 'I'},
                                                                           {"\xC3\x93", 'O'},
                                                                           {"\xC3\x96", 'O'},
                                                                           {"\xC5\x90", 'O'},
                                                                           {"\xC3\x9A", 'U'},
                                                                           {"\xC3\x9C", 'U'},
                                                                           {"\xC5\xB0", 'U'}}};
    std::string ki;
    std::size_t k = 0;
    while (k < nev.size()) {
        bool volt = false;
        for (const auto& [utf8, betu] : ekezetek) {
            if (nev.compare(k, 2, utf8) == 0) {
                ki += betu;
                k += 2;
                volt = true;
                break;
            }
        }
        if (volt) {
            continue;
        }
        const auto c = static_cast<unsigned char>(nev[k]);
        if (c >= 0x80) {
            // The rest of a character that is not Hungarian: one _ for it.
            ++k;
            while (k < nev.size() && (static_cast<unsigned char>(nev[k]) & 0xC0) == 0x80) {
                ++k;
            }
            ki += '_';
            continue;
        }
        ki += (std::isalnum(c) != 0 || c == '-') ? static_cast<char>(c) : '_';
        ++k;
    }
    return ki.empty() ? std::string("tanulo") : ki;
}

bool Cpp(const fs::path& p)
{
    std::string kit = p.extension().string();
    std::transform(kit.begin(), kit.end(), kit.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return kit == ".cpp";
}

std::string Utf8(const fs::path& p)
{
    const auto u = p.u8string();
    return {u.begin(), u.end()};
}

} // namespace

int Tanulo::Jok() const
{
    return static_cast<int>(std::count_if(esetek.begin(), esetek.end(),
                                          [](const EsetEredmenye& e) { return e.hiba.empty(); }));
}

const EsetEredmenye* Tanulo::ElsoHiba() const
{
    const auto it = std::find_if(esetek.begin(), esetek.end(),
                                 [](const EsetEredmenye& e) { return !e.hiba.empty(); });
    return it == esetek.end() ? nullptr : &*it;
}

std::vector<Tanulo> Tanulok(const fs::path& mappa)
{
    std::vector<Tanulo> t;
    for (const fs::directory_entry& d : fs::directory_iterator(mappa)) {
        Tanulo x;
        if (d.is_regular_file() && Cpp(d.path())) {
            x.nev = Utf8(d.path().stem());
            x.forras = d.path();
        } else if (d.is_directory()) {
            for (const fs::path& p : {d.path() / "main.cpp", d.path() / "src" / "main.cpp"}) {
                if (x.forras.empty() && fs::is_regular_file(p)) {
                    x.nev = Utf8(d.path().filename());
                    x.forras = p;
                }
            }
        }
        if (!x.forras.empty()) {
            t.push_back(std::move(x));
        }
    }
    std::sort(t.begin(), t.end(), [](const Tanulo& a, const Tanulo& b) { return a.nev < b.nev; });
    std::set<std::string> foglalt;
    for (Tanulo& x : t) {
        std::string a = Ascii(x.nev);
        for (int k = 2; foglalt.count(a) != 0; ++k) {
            a = Ascii(x.nev) + "_" + std::to_string(k);
        }
        foglalt.insert(a);
        x.azonosito = a;
    }
    return t;
}

void Besorol(Tanulo& t)
{
    const auto van = [&t](const std::string& mi) {
        return std::any_of(t.esetek.begin(), t.esetek.end(),
                           [&mi](const EsetEredmenye& e) { return e.hiba == mi; });
    };
    const EsetEredmenye* hiba = t.ElsoHiba();
    const auto kulcs = t.kovetes.find("csoport");
    const bool vegtelen = kulcs != t.kovetes.end() && kulcs->second == "nem_all_meg";
    if (!t.forditas.sikerult) {
        t.allapot = Allapot::NemFordul;
        t.csoport = "nem_fordul";
        t.csoport_nev = "nem fordul le";
    } else if (van("nem áll meg") || vegtelen) {
        // A loop the optimizer took for one that ends (it may) answers
        // something at once; the companion still sees it does not stop.
        t.allapot = Allapot::NemAllMeg;
        t.csoport = "nem_all_meg";
        t.csoport_nev = "nem áll meg";
    } else if (van("összeomlik") || van("vég nélkül ír")) {
        t.allapot = Allapot::Osszeomlik;
        t.csoport = "osszeomlik";
        t.csoport_nev = "összeomlik vagy vég nélkül ír";
    } else if (hiba == nullptr) {
        t.allapot = Allapot::Jo;
        t.csoport = "jo";
        t.csoport_nev = "jó";
    } else {
        t.allapot = Allapot::Hibas;
        if (kulcs != t.kovetes.end() && !kulcs->second.empty()) {
            t.csoport = kulcs->second;
            t.csoport_nev = t.kovetes.at("csoport_neve");
        } else {
            // The scan is the textbook's: what the program does around it.
            t.csoport = "futas: " + hiba->hiba;
            t.csoport_nev = hiba->hiba;
        }
    }
}

std::vector<Csoport> Csoportok(const std::vector<Tanulo>& tanulok)
{
    std::vector<Csoport> cs;
    for (const Tanulo& t : tanulok) {
        auto it = std::find_if(cs.begin(), cs.end(),
                               [&t](const Csoport& c) { return c.kulcs == t.csoport; });
        if (it == cs.end()) {
            cs.push_back({t.csoport, t.csoport_nev, t.allapot, {}});
            it = cs.end() - 1;
        }
        it->tanulok.push_back(&t);
    }
    std::stable_sort(cs.begin(), cs.end(), [](const Csoport& a, const Csoport& b) {
        if (a.allapot != b.allapot) {
            return static_cast<int>(a.allapot) < static_cast<int>(b.allapot);
        }
        if (a.tanulok.size() != b.tanulok.size()) {
            return a.tanulok.size() > b.tanulok.size();
        }
        return a.nev < b.nev;
    });
    return cs;
}

} // namespace osztaly
