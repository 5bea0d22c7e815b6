  // --- The page opened: its own record loaded and drawn ---
  sebessegKiir();
  document.body.dataset.lejatszas = 'nem';
  document.body.dataset.futasok = '0';
  var elso;
  try {
    elso = JSON.parse($('adatok').textContent);
  } catch (e) {
    // Opened as the bare template, or a damaged file: say so instead of a blank page.
    $('uzenet').textContent = 'Ebben a f\u00E1jlban nincsenek l\u00E9p\u00E9sek. A lepesenkent --html \u00EDrja meg a lepesek.html f\u00E1jlt.';
    console.error('lepesek.html: ' + e.message);
    return;
  }
  betolt(elso);
  // Empty: built without WebAssembly; its place mark: the bare template.
  if (modul.trim() === '' || modul.charAt(0) === '@') {
    $('modul-nincs').hidden = false;
  } else {
    $('bemenet').hidden = false;
    var sz = mezoKitolt('szoveg-mezo', S, n), p = mezoKitolt('szo-mezo', P, m);
    if (sz === null) { $('szoveg-mezo').placeholder = 'A t2.txt sz\u00F6vege hossz\u00FA (' + csoport(n) + ' b\u00E1jt): illeszd be ide, ha \u00FAjra keresn\u00E9l benne.'; }
    $('bemenet').addEventListener('submit', keres);
    var elsoMondat = sz === 'ansi' || p === 'ansi'
      ? 'A t2.txt nem UTF-8 (ANSI) b\u00E1jtjait a mez\u0151k Windows-1250 szerint mutatj\u00E1k; a Keres\u00E9s a f\u00E1jl b\u00E1jtjain fut, am\u00EDg \u00E1t nem \u00EDrod a mez\u0151t.'
      : sz === 'bom' || p === 'bom'
      ? 'A ' + MEZONEV[sz === 'bom' ? 'szoveg-mezo' : 'szo-mezo'] + ' mez\u0151 elej\u00E9n ott van a BOM (EF BB BF), csak nem l\u00E1tszik: a Keres\u00E9s a f\u00E1jl b\u00E1jtjain fut.'
      : sz === 'vezerlo' || p === 'vezerlo'
      ? 'A t2.txt egy b\u00E1jtj\u00E1t a mez\u0151 nem tudja mutatni; a Keres\u00E9s a f\u00E1jl b\u00E1jtjain fut, am\u00EDg \u00E1t nem \u00EDrod a mez\u0151t.' : '';
    allapot('kesz', elsoMondat);
    // After the first drawing, so the page is ready to step before it.
    setTimeout(munkasKell, 0);
  }
  rajzol();
