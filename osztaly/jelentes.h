// What the check writes: the console's table, the gradebook's CSV and the
// class's page, all from the same grouped pupils.
#ifndef SZOKERESO_OSZTALY_JELENTES_H
#define SZOKERESO_OSZTALY_JELENTES_H

#include "tanulo.h"

#include <iosfwd>

namespace osztaly {

struct Osztaly {
    std::string mappa_neve; // the pupils' folder, as the page's title
    std::string homokozo;   // the sandbox used, or empty
    std::vector<std::string> esetek;
    std::vector<Tanulo> tanulok;
};

// The three commonest mistakes, as "name: N tanuló" (fewer where fewer).
std::vector<std::string> LegtobbHiba(const std::vector<Csoport>& cs);

void Tablazat(std::ostream& ki, const Osztaly& o);
void Csv(std::ostream& ki, const Osztaly& o);
void Html(std::ostream& ki, const Osztaly& o);

} // namespace osztaly

#endif
