  // --- Drawing ---
  var sorok = $('sorok');
  var sorSI = sorok.querySelector('.sor-si'), sorS = sorok.querySelector('.sor-s'),
      sorJ = sorok.querySelector('.sor-jel'), sorP = sorok.querySelector('.sor-p'),
      sorPI = sorok.querySelector('.sor-pi');
  var cimkek = $('cellak').firstElementChild;
  var akt = 0, lejatszik = false, idozito = null, aktivSor = null;

  function csoport(x) { return String(x).replace(/\B(?=(\d{3})+(?!\d))/g, '\u202F'); }
  // Where the word lies at step x: the position being tried, else the one
  // nearest in time (faded).
  function hely(x) {
    if (x.fajta === 'eleje' || x.fajta === 'kihagyott-poziciok') {
      var kov = poz[x.e + 1];
      return { i: kov ? kov.i : (poz.length ? poz[poz.length - 1].i : 0), halvany: true };
    }
    if (x.fajta === 'valasz') {
      return poz.length ? { i: poz[poz.length - 1].i, halvany: !poz[poz.length - 1].eredmeny }
                        : { i: 0, halvany: true };
    }
    return { i: poz[x.e].i, halvany: false };
  }

  // The pairs marked at step x: those compared so far at this position.
  function jelolesek(x) {
    if (x.e < 0 || x.fajta === 'eleje' || x.fajta === 'kihagyott-poziciok' || x.fajta === 'valasz') { return []; }
    var lep = poz[x.e].lepesek;
    var ig = x.fajta === 'kezdet' ? -1 : x.fajta === 'vege' ? lep.length - 1 : x.k;
    return lep.slice(0, ig + 1);
  }

  function elem(sor, osztaly, bal, szel) {
    var d = document.createElement('div');
    d.className = osztaly;
    d.style.left = bal + 'px';
    d.style.width = szel + 'px';
    sor.appendChild(d);
    return d;
  }

  // eltolas: where the row's byte 0 lies in text columns (the word sits at i).
  function jelRajz(sor, J, eltolas, kezdo, w) {
    var d = elem(sor, 'jel ' + J.fajta, (eltolas + J.tol - kezdo) * w, J.db * w);
    d.dataset.tol = J.tol;
    d.dataset.db = J.db;
    if (J.fajta === 'hex' || J.fajta === 'kodpont' || J.fajta === 'hex zaro') {
      var s = document.createElement('span');
      s.textContent = J.szoveg;
      d.appendChild(s);
    } else {
      d.textContent = J.szoveg;
    }
  }

  // Measured once per window size: reading layout at every step would make
  // each step wait for a layout of the one before.
  var meret = null;
  function mer() {
    var cf = parseFloat(getComputedStyle(sorok).fontSize);
    var ixf = parseFloat(getComputedStyle(document.documentElement).fontSize);
    var w = Math.max(Math.round(cf * 1.45), Math.round(szamjegyek * ixf * 0.62 + ixf * 0.5));
    var hSI = Math.round(ixf * 1.15), hS = Math.round(cf * 1.45), hJ = Math.round(cf * 1.05);
    meret = { cf: cf, w: w, W: Math.max(5, Math.floor(sorok.clientWidth / w)), sAlja: hSI + hS, pTeteje: hSI + hS + hJ };
    sorSI.style.height = sorPI.style.height = hSI + 'px';
    sorS.style.height = sorP.style.height = hS + 'px';
    sorJ.style.height = hJ + 'px';
    cimkek.textContent = '';
    [['', sorSI], ['s', sorS], ['', sorJ], ['p', sorP], ['', sorPI]].forEach(function (c) {
      var d = document.createElement('div');
      d.className = 'cimke';
      d.textContent = c[0];
      d.style.height = c[1].style.height;
      cimkek.appendChild(d);
    });
    // The legend names the signs at the row's edges where this width needs them.
    jelekEpit();
  }

  // The first and last index of the letter that holds byte k (k itself where
  // it is no letter of more bytes).
  function betu(B, k) {
    var J = jel(B, k);
    return J.fajta === 'kivul' ? { tol: k, ig: k } : { tol: J.tol, ig: J.tol + J.db - 1 };
  }

  // Which of the word's cells show the word found at step x: where the code
  // found it, the bytes it compared equal there; all of them where its
  // comparisons are not all listed (left out, the library's, not seen). A
  // position that returned true having compared nothing shows none green.
  function talaltCellak(x, h) {
    var P0 = x.fajta === 'valasz' && !h.halvany ? poz[poz.length - 1]
      : x.fajta === 'vege' && poz[x.e].eredmeny ? poz[x.e] : null;
    if (!P0) { return function () { return false; }; }
    if (P0.kihagyva || P0.nem_latszik || P0.szamolt || BI(P0.konyvtari || 0) > 0n) { return function () { return true; }; }
    var egyezo = {};
    P0.lepesek.forEach(function (st) {
      if (st[2] === 1 && st[1] !== null && (st[0] === null || st[0] === P0.i + st[1])) { egyezo[st[1]] = true; }
    });
    return function (p) { return egyezo[p] === true; };
  }

  function rajzolCellak(x) {
    if (!meret) { mer(); }
    var w = meret.w, W = meret.W;
    var h = hely(x), jelek = jelolesek(x);
    var most = x.fajta === 'osszehasonlitas' ? poz[x.e].lepesek[x.k] : null;
    var tkPar = x.tkPar ? { s: x.tkPar[0], p: x.tkPar[1] } : null;

    // The stretch that must be in view: the word where it lies, or, for a
    // word wider than the screen, the pair being compared.
    var lo, hi, f;
    if (m + 2 <= W - 2) {
      lo = h.i; hi = h.i + Math.max(m, 1) - 1;
      jelek.forEach(function (st) {
        var a = st[0] !== null ? st[0] : h.i + st[1], b = st[1] !== null ? h.i + st[1] : a;
        lo = Math.min(lo, a, b); hi = Math.max(hi, a, b);
      });
    } else {
      var utolso = jelek.length ? jelek[jelek.length - 1] : null;
      if (x.fajta === 'kihagyott-osszehasonlitasok' && poz[x.e].lepesek[x.k + 1]) { utolso = poz[x.e].lepesek[x.k + 1]; }
      f = utolso ? (utolso[0] !== null ? utolso[0] : h.i + utolso[1]) : h.i;
      lo = f - 2; hi = f + 2;
      if (utolso && utolso[1] !== null) { lo = Math.min(lo, h.i + utolso[1]); hi = Math.max(hi, h.i + utolso[1]); }
    }
    if (tkPar) { lo = Math.min(lo, tkPar.s); hi = Math.max(hi, tkPar.s); }
    // All of it in view where it fits; else a window with a sign at each
    // edge where the text goes on, which takes a column of its own.
    var eleje = Math.min(lo, 0), egesz = Math.max(hi, n - 1) - eleje < W;
    var V = egesz ? W : W - 2, kezdo;
    if (egesz) { kezdo = eleje; }
    else if (hi - lo + 1 >= V) { kezdo = lo - 1; }
    else {
      // Page by page, so the word is seen moving along the text, not the text under it.
      var lepes = Math.max(1, V - (hi - lo + 1) - 1);
      kezdo = Math.floor(lo / lepes) * lepes;
      if (kezdo + V - 1 > Math.max(hi, n - 1)) { kezdo = Math.max(eleje, Math.max(hi, n - 1) - V + 1); }
    }
    var veg = kezdo + V, bal = egesz ? kezdo : kezdo - 1;
    // At the text's start nothing goes on to the left: no sign, no column for one.
    if (!egesz && kezdo <= eleje) { kezdo = eleje; bal = kezdo; veg = kezdo + W - 1; }
    // No letter cut in half at an edge: its bytes stay out of view together.
    if (!egesz) {
      // The window moves on past a letter cut at its left edge, or back to
      // its start where moving on would lose the pair in view.
      if (kezdo > eleje && kezdo < n) {
        var b0 = betu(S, kezdo);
        if (b0.tol < kezdo) {
          kezdo = b0.ig + 1 <= lo ? b0.ig + 1 : b0.tol;
          bal = kezdo - 1;
          veg = kezdo + V;
        }
      }
      if (veg > 0 && veg <= n) { var b1 = betu(S, veg - 1); if (b1.ig >= veg) { veg = b1.tol; } }
    }

    [sorSI, sorS, sorJ, sorP, sorPI].forEach(function (s) { s.textContent = ''; s.style.width = (W * w) + 'px'; });
    function xk(k) { return (k - bal) * w; }

    // Outside cells are drawn only where something lies or is read there.
    var kellKivul = {};
    for (var q = Math.max(0, kezdo - h.i); q < Math.min(m, veg - h.i); q++) { kellKivul[h.i + q] = true; }
    jelek.forEach(function (st) { if (st[0] !== null) { kellKivul[st[0]] = true; } });
    if (tkPar) { kellKivul[tkPar.s] = true; }

    sorP.className = 'sor sor-p' + (h.halvany ? ' halvany' : '');
    for (var k = kezdo; k < veg; k++) {
      var bent = k >= 0 && k < n;
      if (!bent && !kellKivul[k]) { continue; }
      var c = elem(sorS, 'cella' + (bent ? '' : ' kivul'), xk(k), w);
      c.dataset.s = k;
      var ix = elem(sorSI, 'index' + (bent ? '' : ' kivul') + (k === h.i && !h.halvany ? ' i-jel' : ''), xk(k), w);
      ix.textContent = String(k);
      if (bent) {
        var J = jel(S, k);
        if (J.fajta === 'kihagyva') { c.classList.add('kihagyva'); }
        if (k > J.tol) { c.classList.add('folyt'); }
        if (k < J.tol + J.db - 1) { c.classList.add('tovabb'); }
        if (J.tol === k || k === kezdo) { jelRajz(sorS, J, 0, bal, w); }
      } else if (k === n) {
        jelRajz(sorS, { tol: k, db: 1, fajta: 'hex zaro', szoveg: 'NUL' }, 0, bal, w);
      }
    }
    if (!egesz) {
      if (kezdo > 0) { elem(sorS, 'tovabb-jel', 0, w).textContent = '\u25C0'; }
      if (veg < n) { elem(sorS, 'tovabb-jel', (W - 1) * w, w).textContent = '\u25B6'; }
    }
    var q0 = Math.max(0, kezdo - h.i), q1 = Math.min(m, veg - h.i);
    if (q0 > 0 && q0 < m) { var c0 = betu(P, q0); if (c0.tol < q0) { q0 = c0.ig + 1; } }
    if (q1 > 0 && q1 < m) { var c1 = betu(P, q1 - 1); if (c1.ig >= q1) { q1 = c1.tol; } }
    var kulsoP = {};
    jelek.forEach(function (st) { if (st[1] !== null && (st[1] < 0 || st[1] >= m)) { kulsoP[st[1]] = true; } });
    Object.keys(kulsoP).forEach(function (pk) {
      var col = h.i + Number(pk) - bal;
      if (col < 0 || col >= W) { return; }
      var c = elem(sorP, 'cella kivul', col * w, w);
      c.dataset.p = pk;
      if (Number(pk) === m) { jelRajz(sorP, { tol: m, db: 1, fajta: 'hex zaro', szoveg: 'NUL' }, h.i, bal, w); }
      var ix = elem(sorPI, 'index kivul', col * w, w);
      ix.textContent = pk;
    });
    var talalt = talaltCellak(x, h);
    for (var p = q0; p < q1; p++) {
      var cp = elem(sorP, 'cella' + (talalt(p) ? ' talalt' : ''), xk(h.i + p), w);
      cp.dataset.p = p;
      var ixp = elem(sorPI, 'index' + (h.halvany ? ' halvany' : ''), xk(h.i + p), w);
      ixp.textContent = String(p);
      var JP = jel(P, p);
      if (JP.fajta === 'kihagyva') { cp.classList.add('kihagyva'); }
      if (p > JP.tol) { cp.classList.add('folyt'); }
      if (p < JP.tol + JP.db - 1) { cp.classList.add('tovabb'); }
      if (JP.tol === p || p === q0) { jelRajz(sorP, JP, h.i, bal, w); }
    }
    if (m === 0) {
      // An empty word has no cell; a dashed frame where it lies says so.
      var u = document.createElement('div');
      u.className = 'ures-szo';
      u.style.left = xk(h.i) + 'px';
      u.textContent = '\u00FCres sz\u00F3 (m = 0)';
      sorP.appendChild(u);
    } else if (!egesz && (q0 > 0 || q1 < m)) {
      if (q0 > 0 && xk(h.i + q0) >= w) { elem(sorP, 'tovabb-jel', xk(h.i + q0) - w, w).textContent = '\u25C0'; }
      if (q1 < m && xk(h.i + q1) < (W - 1) * w + 1) { elem(sorP, 'tovabb-jel', xk(h.i + q1), w).textContent = '\u25B6'; }
    }

    // Marks between the rows, each between the two cells it compares: this
    // position's earlier pairs small, the current one large; a pair that is
    // not one above the other gets a line from cell to cell.
    var vonalak = [];
    jelek.forEach(function (st) {
      var cs = st[0] !== null ? st[0] : h.i + st[1], cpv = st[1] !== null ? h.i + st[1] : cs;
      var xs = xk(cs) + w / 2, xp = xk(cpv) + w / 2, kozep = (xs + xp) / 2;
      if (kozep < 0 || kozep > W * w) { return; }
      var fajta = st[2] === 1 ? 'egyezo' : st[2] === 0 ? 'eltero' : 'ismeretlen';
      var utolso = st === most;
      if (cs !== cpv) { vonalak.push({ xs: xs, xp: xp, fajta: fajta, utolso: utolso }); }
      var d = elem(sorJ, 'jelolo ' + fajta + (utolso ? '' : ' korabbi'), kozep - w / 2, w);
      d.textContent = st[2] === 1 ? '=' : st[2] === 0 ? '\u2260' : '?';
      d.dataset.s = st[0] === null ? '' : st[0];
      d.dataset.p = st[1] === null ? '' : st[1];
    });
    var svg = $('osszekoto');
    if (svg) { svg.remove(); }
    if (vonalak.length) {
      var NS = 'http://www.w3.org/2000/svg';
      svg = document.createElementNS(NS, 'svg');
      svg.id = 'osszekoto';
      svg.setAttribute('width', W * w);
      svg.setAttribute('height', meret.pTeteje + 4);
      var SZIN = { egyezo: '#0b6e0b', eltero: '#b0001b', ismeretlen: '#7a5b00' };
      vonalak.forEach(function (v) {
        var l = document.createElementNS(NS, 'line');
        l.setAttribute('x1', v.xs); l.setAttribute('y1', meret.sAlja);
        l.setAttribute('x2', v.xp); l.setAttribute('y2', meret.pTeteje);
        l.setAttribute('stroke', v.utolso ? SZIN[v.fajta] : '#999');
        l.setAttribute('stroke-width', v.utolso ? 3 : 1.5);
        svg.appendChild(l);
      });
      sorok.appendChild(svg);
    }
    if (most) {
      var fajta = most[2] === 1 ? 'egyezo' : most[2] === 0 ? 'eltero' : 'ismeretlen';
      if (most[0] !== null) {
        var cs = sorS.querySelector('[data-s="' + most[0] + '"]');
        if (cs) { cs.classList.add('aktiv', fajta); }
      }
      if (most[1] !== null) {
        var cpp = sorP.querySelector('.cella[data-p="' + most[1] + '"]');
        if (cpp) { cpp.classList.add('aktiv', fajta); }
      }
    }
    // The textbook's pair, where the code compares another: both cells
    // framed, and a T between them.
    if (tkPar) {
      var ts = sorS.querySelector('.cella[data-s="' + tkPar.s + '"]'), tp = sorP.querySelector('.cella[data-p="' + tkPar.p + '"]');
      if (ts) { ts.classList.add('tankonyvi'); }
      if (tp) { tp.classList.add('tankonyvi'); }
      var tk = (xk(tkPar.s) + xk(h.i + tkPar.p)) / 2 + w / 2;
      // Never over a mark: the nearest place beside the marks in its row.
      var foglalt = [].map.call(sorJ.querySelectorAll('.jelolo'), function (d) { return parseFloat(d.style.left) + w / 2; });
      var szabad = function (x) { return x >= w * 0.35 && x <= W * w - w * 0.35 && foglalt.every(function (c) { return Math.abs(c - x) >= w * 0.6; }); };
      for (var d = 0; d <= 4 * w; d += w / 4) {
        if (szabad(tk + d)) { tk += d; break; }
        if (szabad(tk - d)) { tk -= d; break; }
      }
      if (tk > 0 && tk < W * w) {
        var tc = elem(sorJ, 'tk-cimke', tk - w * 0.35, w * 0.7);
        tc.textContent = 'T';
        tc.title = 'a tank\u00F6nyvi keres\u00E9s p\u00E1rja';
      }
    }
  }
