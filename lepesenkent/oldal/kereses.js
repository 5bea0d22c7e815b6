  // --- The search itself, where the build put it in the page ---
  var modul = $('modul').textContent;
  var MAX_BAJT = 16 * 1024 * 1024;
  var futasok = 0, munkas = null, fut = false, orakutya = null, helyben = null;

  function allapot(mi, uzenetSzoveg, hiba) {
    document.body.dataset.allapot = mi;
    var a = $('bemenet-allapot');
    a.textContent = uzenetSzoveg || '';
    a.classList.toggle('hiba', Boolean(hiba));
  }
  function mib(b) { return (b / (1024 * 1024)).toFixed(1).replace('.', ',') + ' MiB'; }

  // The search runs in a worker made from the module's text: a long text
  // never freezes the page, and a run that does not end can be stopped.
  // Each search runs on a program of its own, as each run of szokereso does:
  // a static or global that the learner's code changes starts from its first
  // value again. The next one is made while the pupil reads the steps.
  function munkasKod() {
    // Emscripten's factory gives a promise, or (older ones) the module with its promise in ready.
    function uj() { var r = SzokeresoModul(); return typeof r.then === 'function' ? r : r.ready; }
    var kesz = uj();
    self.onmessage = function (e) {
      var ez = kesz || uj();
      kesz = null;
      ez.then(function (M) {
        var a = e.data.szoveg, b = e.data.szo;
        var pa = M._malloc(a.length + 1), pb = M._malloc(b.length + 1);
        M.HEAPU8.set(a, pa);
        M.HEAPU8.set(b, pb);
        var json = M.UTF8ToString(M._lepesenkent_kovet(pa, a.length, pb, b.length));
        M._free(pa);
        M._free(pb);
        self.postMessage({ json: json });
        kesz = uj();
      }).catch(function (h) { self.postMessage({ hiba: String(h) }); kesz = uj(); });
    };
  }
  function munkasIndit() {
    var kod = modul + '\n;(' + munkasKod.toString() + ')();\n';
    return new Worker(URL.createObjectURL(new Blob([kod], { type: 'text/javascript' })));
  }

  function eredmeny(v) {
    clearTimeout(orakutya);
    if (v.hiba) {
      allapot('hiba', 'A keres\u00E9s nem futott le: ' + v.hiba, true);
      return;
    }
    var uj;
    try { uj = JSON.parse(v.json); } catch (e) { allapot('hiba', 'A keres\u00E9s v\u00E1lasza hib\u00E1s.', true); return; }
    if (uj.hiba) { allapot('hiba', uj.hiba, true); return; }
    megall();
    betolt(uj);
    akt = 0;
    rajzol();
    // The message says to step with the arrow keys, which a text field keeps for itself.
    var f = document.activeElement;
    if (f && f.tagName === 'INPUT' && f.type === 'text') { f.blur(); }
    futasok += 1;
    document.body.dataset.futasok = String(futasok);
    allapot('kesz', 'K\u00E9sz: ' + csoport(L.length) + ' l\u00E9p\u00E9s. L\u00E9pj el\u0151re a \u2192 billenty\u0171vel vagy az El\u0151re gombbal.' + kereses.megjegyzes);
  }

  function keres(e) {
    if (e) { e.preventDefault(); }
    var a = mezoBajtjai('szoveg-mezo'), b = mezoBajtjai('szo-mezo'), szoveg = a.bajtok, szo = b.bajtok;
    kereses.megjegyzes = [a, b].map(function (x) { return x.mondat; }).join('');
    if (szoveg.length > MAX_BAJT || szo.length > MAX_BAJT) {
      allapot('hiba', (szoveg.length > MAX_BAJT ? 'A sz\u00F6veg' : 'A sz\u00F3') + ' t\u00FAl hossz\u00FA: ' +
        mib(Math.max(szoveg.length, szo.length)) + '. Legfeljebb ' + mib(MAX_BAJT) + ' lehet.', true);
      return;
    }
    allapot('fut', 'Keresek\u2026');
    // A search still under way is given up: a worker cannot be interrupted, only ended.
    if (fut) { munkasEldob(); }
    munkasKell();
    if (helyben) {
      // No worker here: the search runs in the page, once it is drawn.
      setTimeout(function () { eredmeny(helyben(szoveg, szo)); }, 0);
      return;
    }
    clearTimeout(orakutya);
    // The recorder stops a loop without end on its own; this is for the rest.
    orakutya = setTimeout(function () {
      munkasEldob();
      allapot('hiba', 'A keres\u00E9s 30 m\u00E1sodperc alatt sem \u00E9rt v\u00E9get, ez\u00E9rt az oldal le\u00E1ll\u00EDtotta.', true);
    }, 30000);
    fut = true;
    munkas.postMessage({ szoveg: szoveg, szo: szo });
  }

  // The worker is made once, when the page opens, and kept: its module is
  // compiled, and its code made fast by the searches before, for the next.
  function munkasKell() {
    if (munkas || helyben) { return; }
    try {
      munkas = munkasIndit();
    } catch (h) {
      helyben = helybenIndit();
      return;
    }
    munkas.onmessage = function (ev) { fut = false; eredmeny(ev.data); };
    munkas.onerror = function (ev) {
      ev.preventDefault();
      munkasEldob();
      eredmeny({ hiba: ev.message || 'a keres\u0151 hib\u00E1t jelzett' });
    };
  }
  function munkasEldob() {
    if (munkas) { munkas.terminate(); }
    munkas = null;
    fut = false;
  }

  // Where the browser makes no worker of a blob: the module in the page.
  function helybenIndit() {
    var s = document.createElement('script');
    s.textContent = modul;
    document.head.appendChild(s);
    var M = null;
    function uj() {
      M = null;
      var r = SzokeresoModul();
      (typeof r.then === 'function' ? r : r.ready).then(function (kesz) { M = kesz; });
    }
    uj();
    return function (a, b) {
      if (!M) { return { hiba: 'a keres\u0151 m\u00E9g nem t\u00F6lt\u0151d\u00F6tt be, pr\u00F3b\u00E1ld \u00FAjra' }; }
      // A program of its own for each search, as in the worker.
      setTimeout(uj, 0);
      var pa = M._malloc(a.length + 1), pb = M._malloc(b.length + 1);
      M.HEAPU8.set(a, pa);
      M.HEAPU8.set(b, pb);
      var json = M.UTF8ToString(M._lepesenkent_kovet(pa, a.length, pb, b.length));
      M._free(pa);
      M._free(pb);
      return { json: json };
    };
  }

  // The fields start with the record's own text and word, where the page
  // holds all their bytes. Until the pupil edits a field, the search runs on
  // those very bytes (a BOM, ANSI bytes, a CR included): what the field shows
  // is only their reading. An edited field is searched as UTF-8, and the page
  // says so where that is not what the file held.
  var eredeti = {}, kereses = { megjegyzes: '' };
  var MEZONEV = { 'szoveg-mezo': 'Sz\u00F6veg', 'szo-mezo': 'Keresett sz\u00F3' };
  function mezoKitolt(id, B, hossz) {
    var mezo = $(id);
    eredeti[id] = null;
    if (hossz > 0 && (B.sz.length !== 1 || B.sz[0].kezd !== 0 || B.sz[0].bajtok.length !== hossz)) { mezo.value = ''; return null; }
    var bajtok = new Uint8Array(hossz > 0 ? B.sz[0].bajtok : []), mi = '', szoveg;
    try {
      szoveg = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(bajtok);
      if (szoveg.charAt(0) === '\uFEFF') { mi = 'bom'; }
    } catch (e) {
      // Not UTF-8: most likely a Hungarian Windows (ANSI) file.
      szoveg = new TextDecoder('windows-1250').decode(bajtok);
      mi = 'ansi';
    }
    mezo.value = szoveg;
    eredeti[id] = { bajtok: bajtok, ertek: mezo.value, mi: mi || (mezo.value !== szoveg ? 'vezerlo' : '') };
    return eredeti[id].mi;
  }
  function mezoBajtjai(id) {
    var e = eredeti[id], ertek = $(id).value, nev = MEZONEV[id];
    if (e && ertek === e.ertek) {
      return { bajtok: e.bajtok, mondat: e.mi ? ' A ' + nev + ': a t2.txt b\u00E1jtjai, ahogy a f\u00E1jlban \u00E1llnak' +
        (e.mi === 'bom' ? ' (a BOM-mal egy\u00FCtt).' : e.mi === 'ansi' ? ' (ANSI b\u00E1jtokkal).' : '.') : '' };
    }
    var bajtok = new TextEncoder().encode(ertek), mondat = '';
    if (e && e.mi) {
      mondat = ' A ' + nev + ' mez\u0151t \u00E1t\u00EDrtad: most az oldal a mez\u0151 sz\u00F6veg\u00E9t keresi UTF-8 b\u00E1jtokk\u00E9nt (' + csoport(bajtok.length) + ' b\u00E1jt), nem a t2.txt b\u00E1jtjait' +
        (ertek.charAt(0) === '\uFEFF' ? '; az elej\u00E9n ott maradt a BOM (EF BB BF).' : '.');
    }
    return { bajtok: bajtok, mondat: mondat };
  }

