  // --- The steps: built once for each record, nothing recomputed. ---
  // Each step carries its words as the record gives them (uzenet; tk, what
  // the textbook scan does there; tkPar, the pair it compares where the code
  // compares another): the page shows them, it writes none of its own.
  function BI(x) { return BigInt(x); }
  function lepesekEpit() {
    L = [];
    var mondat = A.mondatok || {};
    L.push({ fajta: 'eleje', e: -1, poz: '0', ossz: '0', uzenet: mondat.eleje });
    function pozicioKihagyas(e) {
      var elozo = e >= 0 ? L[L.length - 1] : { poz: '0', ossz: '0' };
      L.push({ fajta: 'kihagyott-poziciok', e: e, uzenet: mondat.kihagyott_poziciok,
        poz: String(BI(elozo.poz) + BI(kihPoz.poziciok)),
        ossz: String(BI(elozo.ossz) + BI(kihPoz.osszehasonlitasok)) });
    }
    if (kihPoz && kihPoz.utan === 0) { pozicioKihagyas(-1); }
    poz.forEach(function (P0, e) {
      var elotte = BI(P0.elotte), c = elotte, kih = P0.kihagyva, kihVolt = false;
      var M = P0.mondatok || { lepesek: [] }, T = P0.tankonyvi || { lepesek: [], parok: [] };
      L.push({ fajta: 'kezdet', e: e, poz: P0.sorszam, ossz: String(elotte), sor: P0.hivas,
        uzenet: M.kezdet, tk: T.kezdet });
      // kihagyva.utan listed comparisons come before the ones left out; the
      // last listed one is the last made.
      function kihagyas() {
        c += BI(kih.db);
        kihVolt = true;
        L.push({ fajta: 'kihagyott-osszehasonlitasok', e: e, k: Math.min(kih.utan, P0.lepesek.length) - 1,
          poz: P0.sorszam, ossz: String(c), uzenet: M.kihagyva, tk: T.kihagyva });
      }
      P0.lepesek.forEach(function (st, k) {
        if (kih && !kihVolt && k >= kih.utan) { kihagyas(); }
        c += 1n;
        L.push({ fajta: 'osszehasonlitas', e: e, k: k, poz: P0.sorszam, ossz: String(c), sor: st[3],
          uzenet: M.lepesek[k], tk: T.lepesek[k], tkPar: T.parok[k] });
      });
      if (kih && !kihVolt) { kihagyas(); }
      // What the record says this position cost, whatever was listed of it.
      L.push({ fajta: 'vege', e: e, poz: P0.sorszam, ossz: String(elotte + BI(P0.osszehasonlitas) + BI(P0.konyvtari || 0)), sor: P0.hivas,
        uzenet: M.vege, tk: T.vege });
      if (kihPoz && kihPoz.utan === e + 1) { pozicioKihagyas(e); }
    });
    L.push({ fajta: 'valasz', e: poz.length - 1, poz: A.osszesen.poziciok, ossz: A.osszesen.osszehasonlitasok,
      sor: poz.length === 0 && !kihPoz ? ciklusSor() : undefined, uzenet: mondat.valasz,
      tk: A.tankonyv && A.tankonyv.elter ? A.tankonyv.magyarazat : '' });
    L.forEach(function (x) { x.uzenet = x.uzenet || ''; x.tk = x.tk || ''; x.tkPar = x.tkPar || null; });

    // Cells keep one width for the whole record, wide enough for the longest index.
    szamjegyek = 2;
    function merd(x) { if (x !== null) { szamjegyek = Math.max(szamjegyek, String(x).length); } }
    merd(n); merd(m);
    poz.forEach(function (P0) {
      merd(P0.i + m);
      P0.lepesek.forEach(function (st) { merd(st[0]); merd(st[1]); });
    });
  }

