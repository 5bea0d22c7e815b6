/*
 * Writes the results of a whole class in three forms: a plain text table, a semicolon-separated
 * file and one HTML page. The table and the page first sort the pupils into groups with Csoportok
 * and put the largest faulty groups, from LegtobbHiba, at the top; the CSV keeps the order of
 * o.tanulok, one row each. Mi and Osszehasonlitas word the fault and the comparison counts, so
 * that the forms agree where they share them. Each form then treats text in its own way: Html
 * escapes it, CsvMezo quotes it, Kitolt pads it. The results are only read here, never changed.
 */
#include "jelentes.h"

#include "szavak/nevelo.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <sstream>

namespace osztaly {

namespace {

// The characters of a UTF-8 text, for lining up columns.
std::size_t Szelesseg(const std::string& t)
{
    // Bytes of the form 10xxxxxx continue a character and are skipped: "Éva" is four bytes, C3 89
    // 76 61, and counts as 3.
    return static_cast<std::size_t>(std::count_if(
        t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Kitolt(const std::string& t, std::size_t szeles)
{
    const std::size_t sz = Szelesseg(t);
    // A text already wide enough comes back whole, never cut; the test also keeps the unsigned
    // subtraction from wrapping round.
    return sz >= szeles ? t : t + std::string(szeles - sz, ' ');
}

std::string Osszehasonlitas(const Tanulo& t)
{
    // A negative count means there is none to show. Otherwise 120 against 100 gives "120 / 100",
    // the pupil's number first.
    if (t.osszehasonlitas < 0) {
        return "-";
    }
    return std::to_string(t.osszehasonlitas) + " / " + std::to_string(t.tankonyvi);
}

// What a pupil's row says of the fault, in one line.
std::string Mi(const Tanulo& t)
{
    // A program that did not compile has no cases to speak of, so the compiler's error comes
    // first. An empty result after a good build means that no case failed.
    if (!t.forditas.sikerult) {
        return t.forditas.hiba;
    }
    const EsetEredmenye* h = t.ElsoHiba();
    if (h == nullptr) {
        return "";
    }
    return h->eset + ": " + h->hiba;
}

// Escapes text for the page, both between tags and inside attributes in double quotes. An
// apostrophe is left alone, so an attribute in single quotes must not take its value from here.
// The public Html with a stream is a separate overload.
std::string Html(const std::string& t)
{
    std::string ki;
    for (const char c : t) {
        switch (c) {
        case '&':
            ki += "&amp;";
            break;
        case '<':
            ki += "&lt;";
            break;
        case '>':
            ki += "&gt;";
            break;
        case '"':
            ki += "&quot;";
            break;
        default:
            ki += c;
        }
    }
    return ki;
}

// Each field is quoted and its inner quotes doubled, a"b becoming "a""b", so a semicolon or a line
// break in a compiler message stays within its field.
std::string CsvMezo(const std::string& t)
{
    std::string ki = "\"";
    for (const char c : t) {
        ki += c;
        if (c == '"') {
            ki += '"';
        }
    }
    return ki + "\"";
}

// Hungarian keeps the noun singular after a number, so one form does for 1 and for 30.
std::string Darab(std::size_t n)
{
    return std::to_string(n) + " tanuló";
}

// One pupil's row of the page.
void HtmlSor(std::ostream& ki, const Tanulo& t, std::size_t esetek)
{
    ki << "<tr><td>" << Html(t.nev) << "</td><td>"
       << (t.forditas.sikerult ? std::to_string(t.Jok()) + "/" + std::to_string(esetek)
                               : std::string("–"))
       << "</td><td>";
    // The third cell holds either the compiler's error with its sentence, or the first failed case
    // with the sentence on where the search departs from the textbook's.
    if (!t.forditas.sikerult) {
        ki << "<code>" << Html(t.forditas.hiba) << "</code><br>" << Html(t.forditas.mondat);
    } else {
        const std::string mi = Mi(t);
        if (!mi.empty()) {
            ki << "<b>" << Html(mi) << "</b>";
        }
        const auto mondat = t.kovetes.find("mondat");
        // The sentence is left out for a pupil in the Jo state, as it is in the CSV.
        if (t.allapot != Allapot::Jo && mondat != t.kovetes.end() && !mondat->second.empty()) {
            ki << "<br>" << Html(mondat->second);
        }
        if (mi.empty()) {
            ki << "minden eset jó";
        }
    }
    ki << "</td><td>" << Html(Osszehasonlitas(t)) << "</td><td>";
    // An empty oldal means there is no page of steps to link to, and the cell stays blank.
    if (!t.oldal.empty()) {
        ki << "<a href=\"" << Html(t.oldal) << "\" title=\"" << Html(t.kovetett_eset)
           << "\">lépések</a>";
    }
    ki << "</td></tr>\n";
}

} // namespace

std::vector<std::string> LegtobbHiba(const std::vector<Csoport>& cs)
{
    // Pointers into cs, so that sorting moves no groups and copies no pupil lists; they are used
    // only within this call.
    std::vector<const Csoport*> hibak;
    for (const Csoport& c : cs) {
        if (c.allapot != Allapot::Jo) {
            hibak.push_back(&c);
        }
    }
    // Stable, so groups of equal size keep the order they had in cs: sizes 2, 5, 2, 1 give the 5,
    // then the two 2s in their old order, and the 1 falls off the list of three.
    std::stable_sort(hibak.begin(), hibak.end(), [](const Csoport* a, const Csoport* b) {
        return a->tanulok.size() > b->tanulok.size();
    });
    std::vector<std::string> ki;
    for (std::size_t k = 0; k < hibak.size() && k < 3; ++k) {
        ki.push_back(hibak[k]->nev + ": " + Darab(hibak[k]->tanulok.size()));
    }
    return ki;
}

void Tablazat(std::ostream& ki, const Osztaly& o)
{
    const std::vector<Csoport> cs = Csoportok(o.tanulok);
    // The widths are found in a first pass over all pupils, so that the columns line up across the
    // groups too. Names are measured in characters, since they are printed with their accents; the
    // counts are plain ASCII, where size() is enough.
    std::size_t nev = 6;
    std::size_t szam = 1;
    for (const Tanulo& t : o.tanulok) {
        nev = std::max(nev, Szelesseg(t.nev));
        szam = std::max(szam, Osszehasonlitas(t).size());
    }
    const std::vector<std::string> leggyakoribb = LegtobbHiba(cs);
    ki << "Tanulo, jo esetek, osszehasonlitas a legrosszabb soron (kod / tankonyv), elso hiba\n\n";
    if (!leggyakoribb.empty()) {
        ki << "Leggyakoribb hibak:\n";
        for (const std::string& h : leggyakoribb) {
            ki << "  " << EkezetNelkul(h) << '\n';
        }
        ki << '\n';
    }
    for (const Csoport& c : cs) {
        ki << EkezetNelkul(c.nev + ": " + Darab(c.tanulok.size())) << '\n';
        for (const Tanulo* t : c.tanulok) {
            std::ostringstream jok;
            jok << t->Jok() << '/' << o.esetek.size();
            std::string sor = "  " + Kitolt(t->nev, nev) + "  " +
                              Kitolt(t->forditas.sikerult ? jok.str() : "-", 5) + "  " +
                              Kitolt(Osszehasonlitas(*t), szam) + "  " + EkezetNelkul(Mi(*t));
            // A pupil without a fault has an empty last column, which would leave padding at the
            // end of the line. The loop cannot empty sor, because the case column holds at least
            // "-".
            while (sor.back() == ' ') {
                sor.pop_back();
            }
            ki << sor << '\n';
        }
    }
}

void Csv(std::ostream& ki, const Osztaly& o)
{
    // Excel opens a UTF-8 file with its accents only after a byte-order mark,
    // and splits fields at the Hungarian list separator, the semicolon.
    ki << "\xEF\xBB\xBF";
    // The eight headings stand in the order in which the row below writes its fields; a column
    // added to one has to be added to the other.
    ki << "Név;Eredmény;Jó esetek;Esetek;Első hiba;Összehasonlítás (legrosszabb sor);"
          "Tankönyvi összehasonlítás;Eltérés a tankönyvitől\r\n";
    for (const Tanulo& t : o.tanulok) {
        const auto mondat = t.kovetes.find("mondat");
        // A number that does not exist is left as an empty field, not 0 or -1, so that a sum or an
        // average in the spreadsheet does not count it.
        ki << CsvMezo(t.nev) << ';' << CsvMezo(t.csoport_nev) << ';'
           << (t.forditas.sikerult ? std::to_string(t.Jok()) : std::string()) << ';'
           << o.esetek.size() << ';' << CsvMezo(Mi(t)) << ';'
           << (t.osszehasonlitas < 0 ? std::string() : std::to_string(t.osszehasonlitas)) << ';'
           << (t.tankonyvi < 0 ? std::string() : std::to_string(t.tankonyvi)) << ';'
           << CsvMezo(mondat == t.kovetes.end() || t.allapot == Allapot::Jo ? std::string()
                                                                            : mondat->second)
           << "\r\n";
    }
}

void Html(std::ostream& ki, const Osztaly& o)
{
    const std::vector<Csoport> cs = Csoportok(o.tanulok);
    // The style sheet is written into the page, so it needs no other file to look right. This raw
    // string ends at the first closing bracket followed by a double quote, so neither the markup
    // nor the CSS may contain that pair.
    ki << R"(<!DOCTYPE html>
<html lang="hu">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Osztály: )"
       << Html(o.mappa_neve) << R"(</title>
<style>
body { font-family: sans-serif; font-size: 20px; margin: 16px; color: #111; background: #fff; }
h1 { font-size: 28px; margin: 0 0 8px; }
h2 { font-size: 24px; margin: 24px 0 8px; padding: 4px 8px; background: #eee; border-left: 8px solid #888; }
h2.Hibas { border-color: #c60; } h2.NemFordul, h2.NemAllMeg, h2.Osszeomlik { border-color: #c00; }
h2.Jo { border-color: #080; }
.leggyakoribb { font-size: 22px; border: 2px solid #c60; padding: 8px 16px; }
.leggyakoribb ol { margin: 4px 0; }
table { border-collapse: collapse; width: 100%; table-layout: fixed; }
th, td { border: 1px solid #999; padding: 4px 6px; vertical-align: top; text-align: left;
  overflow-wrap: anywhere; font-size: 18px; }
th { background: #f4f4f4; }
th.nev { width: 15%; } th.esetek { width: 9%; } th.osszeh { width: 17%; } th.lepesek { width: 10%; }
.kicsi { font-size: 18px; color: #333; }
code { font-size: 18px; }
</style>
</head>
<body>
<h1>Osztály: )"
       << Html(o.mappa_neve) << "</h1>\n<p class=\"kicsi\">" << o.tanulok.size() << " tanuló, "
       << o.esetek.size() << " eset. Homokozó: "
       << (o.homokozo.empty() ? "nincs, csak korlátok (idő, memória, kimenet)" : Html(o.homokozo))
       << ". Összehasonlítás: a tanuló keresése / a tankönyvi keresés a leghosszabb, legrosszabb "
          "soron.</p>\n";
    const std::vector<std::string> leggyakoribb = LegtobbHiba(cs);
    if (!leggyakoribb.empty()) {
        ki << "<div class=\"leggyakoribb\"><b>A leggyakoribb hibák</b><ol>\n";
        for (const std::string& h : leggyakoribb) {
            ki << "<li>" << Html(h) << "</li>\n";
        }
        ki << "</ol></div>\n";
    }
    // Indexed by the value of Allapot, so the order here must follow the enum's, and the names
    // must match the h2 classes in the style sheet above. With at(), a state past the fifth throws
    // instead of reading beyond the array.
    static const std::array<const char*, 5> osztalyok = {"Hibas", "NemFordul", "NemAllMeg",
                                                         "Osszeomlik", "Jo"};
    for (const Csoport& c : cs) {
        ki << "<h2 class=\"" << osztalyok.at(static_cast<std::size_t>(c.allapot)) << "\">"
           << Html(c.nev) << ": " << Darab(c.tanulok.size()) << "</h2>\n"
           << "<table><tr><th class=\"nev\">Név</th><th class=\"esetek\">Jó esetek</th>"
              "<th>Első hiba, és ahol a keresése eltér a tankönyvitől</th>"
              "<th class=\"osszeh\">Összehasonlítás</th><th class=\"lepesek\">Lépések</th></tr>\n";
        for (const Tanulo* t : c.tanulok) {
            HtmlSor(ki, *t, o.esetek.size());
        }
        ki << "</table>\n";
    }
    ki << "</body>\n</html>\n";
}

} // namespace osztaly
