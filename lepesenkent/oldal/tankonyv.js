  // --- The textbook scan beside the code ---
  // The textbook scan at position ti, from the bytes on hand: how many
  // comparisons it makes there and whether all match; null where a byte it
  // needs is not in the record.
  function tankonyviProba(ti) {
    for (var t = 0; t < m; t++) {
      var a = S.bajt(ti + t), b = P.bajt(t);
      if (a < 0 || b < 0) { return null; }
      if (a !== b) { return { c: t + 1, egyezik: false }; }
    }
    return { c: m, egyezik: true };
  }

  // The pair the textbook scan compares at comparison step x, where the
  // code compares another there: { s, p }; else null.
  function tankonyviPar(x) {
    var tk = A.tankonyv;
    if (!tk || !tk.elter || x.e < 0 || x.fajta !== 'osszehasonlitas') { return null; }
    var P0 = poz[x.e], ti = Number(P0.sorszam) - 1;
    if (ti > (tk.hol >= 0 ? tk.hol : n - m)) { return null; }
    var k = P0.kihagyva && x.k >= P0.kihagyva.utan ? -1 : x.k;
    var pr = tankonyviProba(ti), st = P0.lepesek[x.k];
    if (k < 0 || !pr || k >= pr.c || st[0] === ti + k && st[1] === k) { return null; }
    return { s: ti + k, p: k };
  }

  // Where the code does otherwise than the textbook scan at step x, what
  // the textbook does there, and why it matters; empty where they agree.
  function tankonyvi(x) {
    var tk = A.tankonyv;
    if (!tk || !tk.elter || x.e < 0 || x.fajta === 'kihagyott-poziciok') { return ''; }
    var eleje = 'A tank\u00F6nyvi keres\u00E9s ';
    if (x.fajta === 'valasz') {
      return tk.magyarazat;
    }
    var P0 = poz[x.e], ti = Number(P0.sorszam) - 1;
    var utolso = tk.hol >= 0 ? tk.hol : n - m;
    if (ti > utolso) {
      return eleje + 'ezt a kezd\u0151poz\u00EDci\u00F3t m\u00E1r nem pr\u00F3b\u00E1lja ki: ' +
        (tk.hol >= 0 ? 'az i = ' + tk.hol + ' kezd\u0151poz\u00EDci\u00F3n megtal\u00E1lta a sz\u00F3t.'
                     : 'a sz\u00F3 i = ' + (n - m) + ' ut\u00E1n m\u00E1r nem f\u00E9r el a sz\u00F6vegben.');
    }
    if (x.fajta === 'kezdet') {
      return P0.i === ti ? '' : eleje + 'itt az i = ' + ti + ' kezd\u0151poz\u00EDci\u00F3t pr\u00F3b\u00E1lja ki, a k\u00F3d az i = ' + P0.i + ' kezd\u0151poz\u00EDci\u00F3t.';
    }
    var pr = tankonyviProba(ti);
    if (!pr) { return ''; }
    if (x.fajta === 'vege') {
      // The code's comparisons and the library's; where none were seen, its answer alone.
      var kodC = BI(P0.osszehasonlitas) + BI(P0.konyvtari || 0);
      return P0.eredmeny === pr.egyezik && (P0.nem_latszik || kodC === BI(pr.c)) ? ''
        : eleje + 'ezen a kezd\u0151poz\u00EDci\u00F3n ' + pr.c + ' \u00F6sszehasonl\u00EDt\u00E1st v\u00E9gez, az eredm\u00E9nye ' +
          (pr.egyezik ? 'true' : 'false') + '; a k\u00F3d itt ' + (P0.nem_latszik ? '(az \u00F6sszehasonl\u00EDt\u00E1sai nem l\u00E1tszanak)'
            : csoport(String(kodC)) + ' \u00F6sszehasonl\u00EDt\u00E1st v\u00E9gez,') + ' az eredm\u00E9nye ' +
          (P0.eredmeny ? 'true' : 'false') + '.';
    }
    if (x.fajta !== 'osszehasonlitas') { return ''; }
    var st = P0.lepesek[x.k];
    // The k-th comparison listed is the k-th made while none are left out before it.
    var k = P0.kihagyva && x.k >= P0.kihagyva.utan ? -1 : x.k;
    if (k < 0) { return ''; }
    var kod = [];
    if (st[0] !== null) { kod.push(oldal('s', st[0], S, 'a sz\u00F6vegen')); }
    if (st[1] !== null) { kod.push(oldal('p', st[1], P, 'a sz\u00F3n')); }
    if (k >= pr.c) {
      return eleje + 'ezen a kezd\u0151poz\u00EDci\u00F3n ' + pr.c + ' \u00F6sszehasonl\u00EDt\u00E1s ut\u00E1n meg\u00E1ll (' +
        (pr.egyezik ? 'megtal\u00E1lta a sz\u00F3t' : 'elt\u00E9r\u00E9st tal\u00E1lt') + '), ez az \u00F6sszehasonl\u00EDt\u00E1s n\u00E1la nincs. A k\u00F3d itt ezt a p\u00E1rt hasonl\u00EDtja \u00F6ssze: ' +
        kod.join(' \u00E9s ') + '.';
    }
    if (st[0] === ti + k && st[1] === k) { return ''; }
    var a = S.bajt(ti + k), b = P.bajt(k);
    return eleje + 'itt ezt a p\u00E1rt hasonl\u00EDtja \u00F6ssze (T): ' + oldal('s', ti + k, S, 'a sz\u00F6vegen') + ' \u00E9s ' + oldal('p', k, P, 'a sz\u00F3n') +
      ' (' + (a === b ? 'egyeznek' : 'elt\u00E9rnek') + '); a k\u00F3d ezt: ' + kod.join(' \u00E9s ') + '.';
  }

