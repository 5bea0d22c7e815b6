#include "ekezetes.h"

#include "nevelo.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

using std::size_t;
using std::string;

namespace {

// Every word that takes an accent in the messages the companion prints (the
// program's prompts and errors among them), with its accents written after
// the vowels: a' is a with an acute, o: o with a diaeresis, o'' o with a
// double acute (u and the others alike). Without the marks it is the word
// as the console prints it, so the two forms cannot drift apart. The
// sources stay ASCII: MSVC reads a source in the machine's code page. A
// word is listed in every form the messages use it in.
constexpr std::array SZAVAK{
    "aha'ny",
    "a'llhat",
    "ane'lku:l",
    "a'ti'rod",
    "ba'jt",
    "ba'jtok",
    "ba'jtokat",
    "ba'jtsorrend",
    "ba'jtto'l",
    "belesza'mi't",
    "betu''",
    "billentyu''zet",
    "billentyu''zetro''l",
    "bo''l", // the suffix after a file's name: src/main.cpp-bol
    "bo:nge'szo''ben",
    "csina'l",
    "definia'lt",
    "ebbo''l",
    "ege'sz",
    "egyeze'st",
    "egyezo''",
    "egyezo''nek",
    "e'kezetes",
    "eleje'hez",
    "eleje'n",
    "elfe'rne",
    "elso''",
    "elte're's",
    "elte're'st",
    "elte'ro''",
    "enne'l",
    "e'rte'ke",
    "e's",
    "eze'rt",
    "fa'jl",
    "fa'jlja",
    "fa'jlne'v",
    "fa'jlra",
    "Feladate'", // the function's name, and whose: "a valasz a Feladate"
    "fordi'ta'sakor",
    "fordi'tsd",
    "fu:ggve'nyt",
    "hasonli't",
    "hasonli'tott",
    "haszna'lat",
    "hexa'ban",
    "hexadecima'lisan",
    "hia'nyzik",
    "hiba'k",
    "hiba's",
    "hi'va's",
    "hi'va'sait",
    "hi'vhato'",
    "hi'vja",
    "hi'vta",
    "hosszu'",
    "i'gy",
    "indi'tsd",
    "i'ra'si",
    "i'rd",
    "i'rhat",
    "i'rhatsz",
    "i'rja",
    "i'rt",
    "i'rta",
    "ja'r",
    "jegyzetto:mb",
    "jelo:le'ssel",
    "jo'",
    "kapcsolo'",
    "karakterenke'nti",
    "ke'rdezi",
    "ke'rem",
    "kerese's",
    "kerese'se",
    "kerese'st",
    "ke'sz",
    "ke'szu:lt",
    "ke't",
    "ke'tszerese",
    "kezdo''dik",
    "kezdo''pozi'cio'",
    "kezdo''pozi'cio'k",
    "kezdo''pozi'cio'kat",
    "kezdo''pozi'cio'n",
    "kezdo''pozi'cio'nke'nt",
    "kezdo''pozi'cio'ra",
    "kezdo''pozi'cio't",
    "kifejeze'st",
    "kii'rhato'",
    "kii'rja",
    "kile'pe'si",
    "kipro'ba'lja",
    "kipro'ba'lt",
    "ki'vu:l",
    "ko'd",
    "ko'dban",
    "ko'dja",
    "ko'dja't",
    "ko'dnak",
    "ko'dot",
    "ko'dna'l",
    "ko'dod",
    "ko'dola's",
    "ko'dola'ssal",
    "ko'dola'su'",
    "ko:nyvta'r",
    "ko:nyvta'rban",
    "kora'bbi",
    "ko:vetni",
    "ko:zo:ttu:k",
    "ku:lo:n",
    "ku:lo:nbo:znek",
    "la'sd",
    "la'tod",
    "la'tom",
    "la'tszanak",
    "la'tszik",
    "lea'llna",
    "legto:bb",
    "lehetse'ges",
    "le'pe'sei",
    "le'pe'seit",
    "le'pe'sek",
    "le'pe'sekben",
    "le'pe'seket",
    "le'pe'sre",
    "le'pe'sro''l",
    "le'pkedj",
    "levo''ket",
    "mappa'ba",
    "mappa'ban",
    "ma'r",
    "ma's",
    "ma'shogy",
    "ma'sik",
    "ma'ske'nt",
    "ma'st",
    "mega'lli'tottam",
    "mega'llt",
    "No''", // "No az i?": does i grow
    "megbi'zhato'",
    "megjegyze's",
    "megtala'lta",
    "memo'ria'ban",
    "mente's",
    "munkako:nyvta'r",
    "ne'lku:l",
    "ne'lku:li",
    "olvasa's",
    "olvasa'sait",
    "olvasa'sokat",
    "o:ssze",
    "o:sszegzi",
    "o:sszehasonli'ta's",
    "o:sszehasonli'ta'sai",
    "o:sszehasonli'ta'sok",
    "o:sszehasonli'ta'sokbo'l",
    "o:sszehasonli'tott",
    "pa'rja",
    "pro'ba'lja",
    "sora'ba",
    "sza'ma",
    "sza'mban",
    "sza'molom",
    "szo'",
    "szokeresoe'", // the program's name stays as it is typed
    "szokeresone'l",
    "szo'ko:z",
    "szo'n",
    "szo't",
    "szo:veg",
    "szo:vegben",
    "szo:vegbo''l",
    "szo:vegen",
    "szo:veget",
    "szo:vegne'l",
    "tabula'tor",
    "tala'l",
    "tanko:nyvben",
    "tanko:nyvi",
    "to:bb",
    "to:bbet",
    "to:bbit",
    "to:mo:r",
    "to:rte'nnek",
    "tu'l",
    "u'gy",
    "u'jra",
    "u'jrafordi'tod",
    "u:res",
    "uta'n",
    "uta'na",
    "utolso'",
    "utolso't",
    "va'lasz",
    "va'lasza",
    "va'laszolhat",
    "va'laszt",
    "valo'szi'nu''leg",
    "va'ltozata'bo'l",
    "va'ltoztatja",
    "ve'ge'n",
    "ve'gtelen",
    "viselkede's",
};

// Where the page says more than the console's word with accents.
struct Javitas {
    const char* konzol;
    const char* jelolt;
};
constexpr std::array JAVITASOK{
    Javitas{"szokozes", "szo'ko:zo:s"}, // a word with a blank in it
};

// Words read otherwise together than one by one; # stands for a number.
constexpr std::array KIFEJEZESEK{
    "me'g #",         // "meg 3 kezdopozicio": still, where "meg" alone is a prefix
    "ma'sik szo:veg", // the recorder's name of a string, as in "egy masik szoveg.at(3)"
};

// The marks, longest first: o'' before o'.
struct Jel {
    const char* jelolt;
    const char* utf8;
};
constexpr std::array JELEK{
    Jel{"o''", "\xC5\x91"}, Jel{"O''", "\xC5\x90"}, Jel{"u''", "\xC5\xB1"}, Jel{"U''", "\xC5\xB0"},
    Jel{"a'", "\xC3\xA1"},  Jel{"A'", "\xC3\x81"},  Jel{"e'", "\xC3\xA9"},  Jel{"E'", "\xC3\x89"},
    Jel{"i'", "\xC3\xAD"},  Jel{"I'", "\xC3\x8D"},  Jel{"o'", "\xC3\xB3"},  Jel{"O'", "\xC3\x93"},
    Jel{"o:", "\xC3\xB6"},  Jel{"O:", "\xC3\x96"},  Jel{"u'", "\xC3\xBA"},  Jel{"U'", "\xC3\x9A"},
    Jel{"u:", "\xC3\xBC"},  Jel{"U:", "\xC3\x9C"},
};

// The page's form: each vowel with its mark as the letter it stands for.
string Betukkel(const string& jelolt)
{
    string ki;
    size_t k = 0;
    while (k < jelolt.size()) {
        bool volt = false;
        for (const Jel& j : JELEK) {
            const string minta = j.jelolt;
            if (jelolt.compare(k, minta.size(), minta) == 0) {
                ki += j.utf8;
                k += minta.size();
                volt = true;
                break;
            }
        }
        if (!volt) {
            ki += jelolt[k];
            ++k;
        }
    }
    return ki;
}

// The console's form: the marks left out.
string JelekNelkul(const string& jelolt)
{
    string ki;
    for (const char c : jelolt) {
        if (c != '\'' && c != ':') {
            ki += c;
        }
    }
    return ki;
}

bool Kisbetu(char c)
{
    return c >= 'a' && c <= 'z';
}

// The first letter capital, as at the start of a sentence.
string Nagy(string t)
{
    if (!t.empty() && Kisbetu(t[0])) {
        t[0] = static_cast<char>(t[0] - 'a' + 'A');
    }
    return t;
}

struct Kifejezes {
    std::vector<string> szavak; // as the console has them; "#" a number
    std::vector<string> oldal;
};

struct Szotar {
    std::unordered_map<string, string> szavak;
    std::vector<Kifejezes> kifejezesek;
};

std::vector<string> Szavai(const string& t)
{
    std::vector<string> ki(1);
    for (const char c : t) {
        if (c == ' ') {
            ki.emplace_back();
        } else {
            ki.back() += c;
        }
    }
    return ki;
}

Szotar Felepit()
{
    Szotar sz;
    const auto felvesz = [&sz](const string& konzol, const string& jelolt) {
        sz.szavak[konzol] = Betukkel(jelolt);
        sz.szavak[Nagy(konzol)] = Betukkel(Nagy(jelolt));
    };
    for (const char* jelolt : SZAVAK) {
        felvesz(JelekNelkul(jelolt), jelolt);
    }
    for (const Javitas& j : JAVITASOK) {
        felvesz(j.konzol, j.jelolt);
    }
    for (const char* jelolt : KIFEJEZESEK) {
        for (const string& alak : {string(jelolt), Nagy(jelolt)}) {
            Kifejezes k;
            for (const string& szo : Szavai(alak)) {
                k.szavak.push_back(JelekNelkul(szo));
                k.oldal.push_back(Betukkel(szo));
            }
            sz.kifejezesek.push_back(k);
        }
    }
    return sz;
}

const Szotar& Szotara()
{
    static const Szotar sz = Felepit();
    return sz;
}

bool Szamjegy(char c)
{
    return c >= '0' && c <= '9';
}

// A letter, a digit, _ or a byte of a character past ASCII: part of a word.
bool Szoban(char c)
{
    return Kisbetu(c) || (c >= 'A' && c <= 'Z') || Szamjegy(c) || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool Egyik(char c, const char* jelek)
{
    for (; *jelek != '\0'; ++jelek) {
        if (c == *jelek) {
            return true;
        }
    }
    return false;
}

// Whether the quote that opens at t[k] may close at t[z]: the quote ends a
// word, with at most punctuation after it before a blank or the end.
bool Zaro(const string& t, size_t z)
{
    size_t k = z + 1;
    while (k < t.size() && Egyik(t[k], ".,;:!?)")) {
        ++k;
    }
    return k == t.size() || Egyik(t[k], " \t\r\n");
}

// Where the quote opened at t[k] closes, or npos. The word quoted is the
// learner's, and may hold quotes and backslashes: written as a C++ string
// (\" within), or as it was typed. So a quote escaped by a backslash closes
// it only where no other quote does.
size_t IdezetVege(const string& t, size_t k)
{
    size_t tartalek = string::npos;
    for (size_t z = k + 1; z < t.size(); ++z) {
        if (t[z] != '"' || !Zaro(t, z)) {
            continue;
        }
        size_t perek = 0;
        while (z - perek > k + 1 && t[z - perek - 1] == '\\') {
            ++perek;
        }
        if (perek % 2 == 0) {
            return z;
        }
        if (tartalek == string::npos) {
            tartalek = z;
        }
    }
    return tartalek;
}

bool Hexa(char c)
{
    return Szamjegy(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The length of the character in quotes at t[k], as the trace writes one:
// 'a', '\'', '\t', '\xC3'; 0 where there is none.
size_t Karakter(const string& t, size_t k)
{
    const auto van = [&t](size_t z, char c) { return z < t.size() && t[z] == c; };
    if (van(k + 1, '\\')) {
        if (van(k + 2, 'x') && k + 4 < t.size() && Hexa(t[k + 3]) && Hexa(t[k + 4]) &&
            van(k + 5, '\'')) {
            return 6;
        }
        return k + 2 < t.size() && van(k + 3, '\'') ? 4 : 0;
    }
    return k + 1 < t.size() && van(k + 2, '\'') ? 3 : 0;
}

// Code before a word: a member, a path's part, an option (--tomor, -t), a
// byte written in C++ (\t). A hyphen after a word is a suffix's: p[4]-t.
bool KodElotte(const string& t, size_t eleje)
{
    if (eleje == 0) {
        return false;
    }
    const char c = t[eleje - 1];
    if (Egyik(c, "./\\:")) {
        return true;
    }
    return c == '-' && (eleje == 1 || !(Szoban(t[eleje - 2]) || Egyik(t[eleje - 2], ")]\"'")));
}

// Code after a word: a call, an index, a file's extension, a path, std::.
bool KodUtana(const string& t, size_t vege)
{
    if (vege >= t.size()) {
        return false;
    }
    const char c = t[vege];
    const bool tovabb = vege + 1 < t.size() && (Szoban(t[vege + 1]) || t[vege + 1] == ':');
    return Egyik(c, "([/\\") || (Egyik(c, ".:") && tovabb);
}

// The suffix after the number t[eleje, vege), "-szor" or the object's
// "-t", in the page's form, added to ki with the number; its end, or npos
// where what follows is no suffix that nevelo.h would choose for it. An
// index's number takes it after its bracket: s[5]-ot.
size_t Toldalekkal(const string& t, size_t eleje, size_t vege, string& ki)
{
    size_t z = vege;
    if (z < t.size() && t[z] == ']') {
        ++z;
    }
    if (z >= t.size() || t[z] != '-') {
        return string::npos;
    }
    size_t rag_vege = z + 1;
    while (rag_vege < t.size() && Szoban(t[rag_vege])) {
        ++rag_vege;
    }
    const string szam = t.substr(eleje, vege - eleje);
    const string rag = t.substr(z + 1, rag_vege - z - 1);
    const std::array<string, 2> ragok{Szorrag(szam), Targyrag(szam)};
    const string* const utolso_utan = ragok.data() + ragok.size();
    const string* const talalt = std::find_if(
        ragok.data(), utolso_utan, [&](const string& r) { return rag == EkezetNelkul(r); });
    if (talalt == utolso_utan) {
        return string::npos;
    }
    ki += t.substr(eleje, z + 1 - eleje) + *talalt;
    return rag_vege;
}

// The words from t[eleje], where they are a phrase of the list: its end,
// and the page's form in ki; npos where they are not.
size_t Kifejezesben(const string& t, size_t eleje, const Kifejezes& kf, string& ki)
{
    string oldal;
    size_t z = eleje;
    for (size_t k = 0; k < kf.szavak.size(); ++k) {
        if (k > 0) {
            if (z >= t.size() || t[z] != ' ') {
                return string::npos;
            }
            oldal += ' ';
            ++z;
        }
        if (kf.szavak[k] == "#") {
            const size_t szam = z;
            while (z < t.size() && Szamjegy(t[z])) {
                ++z;
            }
            if (z == szam) {
                return string::npos;
            }
            oldal.append(t, szam, z - szam);
        } else {
            if (t.compare(z, kf.szavak[k].size(), kf.szavak[k]) != 0) {
                return string::npos;
            }
            z += kf.szavak[k].size();
            oldal += kf.oldal[k];
        }
    }
    if (z < t.size() && Szoban(t[z])) {
        return string::npos;
    }
    ki += oldal;
    return z;
}

// The word at t[eleje, vege) on the page, added to ki; its end (vege, or
// past the phrase it begins).
size_t Szo(const string& t, size_t eleje, size_t vege, string& ki)
{
    const Szotar& sz = Szotara();
    const string szo = t.substr(eleje, vege - eleje);
    if (szo.find_first_not_of("0123456789") == string::npos) {
        const size_t rag = Toldalekkal(t, eleje, vege, ki);
        if (rag != string::npos) {
            return rag;
        }
        ki += szo;
        return vege;
    }
    if (KodElotte(t, eleje)) {
        ki += szo;
        return vege;
    }
    for (const Kifejezes& kf : sz.kifejezesek) {
        const size_t z = Kifejezesben(t, eleje, kf, ki);
        if (z != string::npos) {
            return z;
        }
    }
    const auto hol = sz.szavak.find(szo);
    ki += hol != sz.szavak.end() && !KodUtana(t, vege) ? hol->second : szo;
    return vege;
}

} // namespace

string Ekezetes(const string& uzenet)
{
    string ki;
    ki.reserve(uzenet.size() + uzenet.size() / 4);
    size_t k = 0;
    while (k < uzenet.size()) {
        const char c = uzenet[k];
        size_t vege = k;
        if (c == '"') {
            const size_t zaro = IdezetVege(uzenet, k);
            vege = zaro == string::npos ? k : zaro + 1;
        } else if (c == '\'') {
            vege = k + Karakter(uzenet, k);
        } else if (Szoban(c)) {
            vege = k;
            while (vege < uzenet.size() && Szoban(uzenet[vege])) {
                ++vege;
            }
            k = Szo(uzenet, k, vege, ki);
            continue;
        }
        if (vege == k) {
            ki += c; // not a quote after all
            ++k;
        } else {
            ki.append(uzenet, k, vege - k); // quoted: as it is
            k = vege;
        }
    }
    return ki;
}
