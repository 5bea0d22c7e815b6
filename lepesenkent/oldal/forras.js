  // --- Source ---
  // Each line gets a weight: the lines the record names (reads, calls, the
  // library, the notes) and the loop the scan ends in most, then code, then
  // braces, then comments and blanks. Where the panel is too short, the
  // lightest runs fold into one line that says how many it holds, so the
  // learner's own lines and the line being run are in view together.
  var forrasSorok = [];
  // The first loop of Feladat, as the copy maker's map of the source has it.
  function ciklusSor() {
    var c = ((A.forras || {}).ciklusok || []).filter(function (x) { return x.fuggveny === 'Feladat'; })[0];
    return c ? c.elso : undefined;
  }
  // The function a line stands in, by the map.
  function fuggvenye(szam) {
    return ((A.forras || {}).fuggvenyek || []).filter(function (f) { return f.elso <= szam && szam <= f.utolso; })[0];
  }
  function forrasEpit() {
    var f = A.forras || { elso: 1, sorok: [] }, pre = $('forras');
    pre.textContent = '';
    forrasSorok = [];
    var nevezett = {};
    function nevez(sz) { if (sz !== undefined && sz !== null) { nevezett[sz] = true; } }
    poz.forEach(function (P0) {
      nevez(P0.hivas);
      P0.lepesek.forEach(function (st) { nevez(st[3]); });
    });
    nevez(ciklusSor());
    // The functions the record's lines lie in, whole.
    var bejart = {};
    Object.keys(nevezett).forEach(function (sz) {
      var fv = fuggvenye(Number(sz));
      for (var q = fv ? fv.elso : 1; fv && q <= fv.utolso; q++) { bejart[q] = true; }
    });
    (A.megjegyzesek || []).concat(poz.reduce(function (t, P0) { return t.concat(P0.konyvtar || []); }, []), [A.leallas || ''])
      .forEach(function (sz) { String(sz).replace(/(\d+)\. sor/g, function (x, d) { nevez(Number(d)); return x; }); });
    var fel = document.createElement('div');
    fel.className = 'gorgeto-jel fel';
    fel.innerHTML = '<span>\u25B2 fent is van</span>';
    pre.appendChild(fel);
    f.sorok.forEach(function (szoveg, k) {
      var d = document.createElement('div'), sz = document.createElement('span'), kod = document.createElement('span');
      var szam = f.elso + k;
      d.className = 'kodsor' + (nevezett[szam] ? ' sajat' : '');
      // A line of a function the trace steps through never folds; of the
      // others, blanks and comments first, then brackets, then code.
      var fajta = ((A.forras || {}).sorfajtak || '').charAt(szam - 1);
      d.suly = nevezett[szam] || bejart[szam] ? 3 : fajta === 'u' || fajta === 'm' || fajta === '' ? 0 : fajta === 'z' ? 1 : 2;
      sz.className = 'szam';
      sz.textContent = String(szam);
      kod.textContent = szoveg.length ? szoveg : ' ';
      d.appendChild(sz);
      d.appendChild(kod);
      pre.appendChild(d);
      forrasSorok.push(d);
    });
    var le = document.createElement('div');
    le.className = 'gorgeto-jel le';
    le.innerHTML = '<span>\u25BC lent folytat\u00F3dik</span>';
    pre.appendChild(le);
    var elso = f.elso;
    forrasSorok.sor = function (szam) { return forrasSorok[szam - elso]; };
  }
  // Folds the lightest lines until the source fits its panel; runs of one
  // line stay, a fold would take the same room.
  var forrasMagassag = -1;
  function forrasIllesztes() {
    var pre = $('forras');
    forrasMagassag = pre.clientHeight;
    [].slice.call(pre.querySelectorAll('.rejtett')).forEach(function (r) { r.remove(); });
    forrasSorok.forEach(function (d) { d.hidden = false; });
    function tul() { return pre.scrollHeight > pre.clientHeight + 1; }
    // Runs of lines no heavier than suly, not yet folded whole: [from, to).
    function futamok(suly) {
      var ki = [], k = 0;
      while (k < forrasSorok.length) {
        var v = k;
        while (v < forrasSorok.length && (forrasSorok[v].suly <= suly || forrasSorok[v].hidden)) { v++; }
        var lathato = 0;
        for (var q = k; q < v; q++) { if (!forrasSorok[q].hidden) { lathato++; } }
        if (v - k >= 2 && lathato >= 1) { ki.push([k, v, lathato]); }
        k = Math.max(v, k + 1);
      }
      // The longest first: it gives back the most room.
      return ki.sort(function (x, y) { return y[2] - x[2]; });
    }
    function hajt(k, v) {
      [].slice.call(pre.querySelectorAll('.rejtett')).forEach(function (x) {
        if (Number(x.dataset.tol) >= k && Number(x.dataset.tol) < v) { x.remove(); }
      });
      for (var q = k; q < v; q++) { forrasSorok[q].hidden = true; }
      var r = document.createElement('div');
      r.className = 'kodsor rejtett';
      r.dataset.tol = k;
      r.innerHTML = '<span class="szam"></span><span></span>';
      r.lastChild.textContent = '\u22EF ' + (v - k) + ' sor (' + forrasSorok[k].firstChild.textContent + '\u2013' +
        forrasSorok[v - 1].firstChild.textContent + '.) itt nem l\u00E1tszik';
      pre.insertBefore(r, forrasSorok[k]);
    }
    for (var suly = 0; suly < 3 && tul(); suly++) {
      var lista = futamok(suly);
      for (var t = 0; t < lista.length && tul(); t++) { hajt(lista[t][0], lista[t][1]); }
    }
  }

  // The sign that a panel goes on, where it does.
  function gorgetoJel(el) {
    el.classList.toggle('van-lent', el.scrollTop + el.clientHeight < el.scrollHeight - 2);
    el.classList.toggle('van-fent', el.scrollTop > 2);
  }

  function megjegyzesekEpit() {
    var mj = (A.megjegyzesek || []).slice(), doboz = $('megjegyzesek');
    if (A.leallas) { mj.push(A.leallas); }
    while (doboz.children.length > 1) { doboz.removeChild(doboz.lastChild); }
    // What the program printed, as it printed it, before the notes (its
    // output first, then its error output).
    [['A program hibakimenete:', A.hibakimenet], ['A program kimenete:', A.kimenet]].forEach(function (k) {
      if (k[1]) { mj.unshift(k[0] + '\n' + k[1].replace(/\n$/, '')); }
    });
    mj.forEach(function (sor) {
      var d = document.createElement('div');
      d.textContent = sor;
      doboz.appendChild(d);
    });
    doboz.hidden = mj.length === 0;
    // Notes fill the left column; the legend then goes under the source.
    (mj.length ? $('jobb') : $('magyarazat')).appendChild($('jelek'));
  }

  // The legend: only the signs this record's bytes and steps use.
  function jelekEpit() {
    var van = {};
    [[S, n], [P, m]].forEach(function (par) {
      var B = par[0];
      var elozo = 0;
      B.sz.forEach(function (sz) {
        if (sz.kezd > elozo) { van.kihagyva = true; }
        elozo = sz.kezd + sz.bajtok.length;
        for (var k = sz.kezd; k < elozo; k++) {
          var J = jel(B, k), b = B.bajt(k);
          if (J.fajta === 'szimbolum') { van[b === 0x20 ? 'szokoz' : 'tab'] = true; }
          else if (J.fajta === 'hex') { van[J.szoveg === 'CR' ? 'cr' : J.szoveg === 'LF' ? 'lf' : J.szoveg === 'NUL' ? 'nul' : (b < 0x20 || b === 0x7F ? 'vezerlo' : 'utf8')] = true; }
          else if (J.fajta === 'kodpont') { van.kodpont = true; }
          else if (J.db > 1) { van.tobbbajtos = true; }
        }
      });
      if (elozo < par[1]) { van.kihagyva = true; }
    });
    poz.forEach(function (P0, e) {
      // A word that overhangs the text lies over s[n], its closing zero.
      if (P0.i + m > n || P0.i < 0) { van.kivul = true; }
      if (P0.i <= n && P0.i + m > n) { van.zaro = true; }
      if (P0.eredmeny) { van.talalt = true; }
      P0.lepesek.forEach(function (st, k) {
        if (st[2] === 1) { van.egyezo = true; } else if (st[2] === 0) { van.eltero = true; } else { van.ismeretlen = true; }
        if (st[0] !== null && (st[0] < 0 || st[0] >= n) || st[1] !== null && (st[1] < 0 || st[1] >= m)) { van.kivul = true; }
        if (st[0] === n || st[1] === m) { van.zaro = van.kivul = true; }
        if (P0.tankonyvi && P0.tankonyvi.parok[k]) { van.tankonyvi = true; }
      });
    });
    if (m > n) { van.kivul = van.zaro = true; }
    if (m === 0) { van.ures = true; }
    // The signs at a window's edge, where the text is wider than the row.
    if (meret && n + 2 > meret.W) { van.tovabb = true; }
    // The legend's lines are the markup's (#jelek-lista): those this record
    // uses are shown, in their order, joined by the style's "; " alone.
    [].slice.call($('jelek-lista').childNodes).forEach(function (c) { if (c.nodeType === 3) { c.remove(); } });
    var lista = [].filter.call($('jelek-lista').children, function (s) {
      s.hidden = !van[s.dataset.jel];
      return !s.hidden;
    });
    $('jelek').hidden = lista.length === 0;
    $('jelek').dataset.jelek = lista.map(function (s) { return s.dataset.jel; }).join(' ');
  }

  // Takes a record: the page's own, or one the built search just gave.
  function betolt(uj) {
    A = uj;
    n = A.n; m = A.m;
    poz = A.poziciok || [];
    kihPoz = A.kihagyott_poziciok;
    S = new Bajtok(A.szoveg, n);
    P = new Bajtok(A.szo, m);
    lepesekEpit();
    forrasEpit();
    megjegyzesekEpit();
    jelekEpit();
    $('korlat').textContent = A.korlat;
    // The answer's room, taken before it shows: its box never moves the page.
    $('valasz-arnyek').textContent = A.leallas ? '' : A.valasz;
    $('korlat').classList.toggle('hosszu', A.korlat.length > 12);
    // A sentence, not a number, where the word does not fit the text.
    $('korlat').classList.toggle('mondat', !/^\d+$/.test(A.korlat));
    $('nm').textContent = 'n = ' + csoport(n) + ', m = ' + csoport(m);
    $('nm').title = 'n: a sz\u00F6veg hossza, m: a sz\u00F3 hossza (b\u00E1jtban)';
    $('idovonal').max = String(L.length - 1);
    aktivSor = null;
    forrasMagassag = -1;
    meret = null;
  }

