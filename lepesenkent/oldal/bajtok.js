  // The state on show, and what each byte of the text and the word shows.
  function $(id) { return document.getElementById(id); }
  // The data on show: the page's own, or the last the built search gave.
  var A, n, m, poz, kihPoz, S, P, L, szamjegyek;

  // Bytes come in sorted segments; a gap between them is a stretch the
  // companion left out (a long text), shown as "...".
  function Bajtok(szegmensek, hossz) {
    this.sz = szegmensek || [];
    this.hossz = hossz;
  }
  Bajtok.prototype.bajt = function (k) {   // byte, -1 when left out, -2 outside
    if (k < 0 || k >= this.hossz) { return -2; }
    var lo = 0, hi = this.sz.length - 1;
    while (lo <= hi) {
      var kozep = (lo + hi) >> 1, s = this.sz[kozep];
      if (k < s.kezd) { hi = kozep - 1; }
      else if (k >= s.kezd + s.bajtok.length) { lo = kozep + 1; }
      else { return s.bajtok[k - s.kezd]; }
    }
    return -1;
  };

  // Length of the valid UTF-8 sequence that starts at t (RFC 3629: no
  // overlong forms, no surrogates, nothing past U+10FFFF), 0 if none.
  function sorozat(B, t) {
    var b0 = B.bajt(t);
    if (b0 < 0) { return 0; }
    if (b0 < 0x80) { return 1; }
    var db, lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) { db = 2; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { db = 3; if (b0 === 0xE0) { lo = 0xA0; } if (b0 === 0xED) { hi = 0x9F; } }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { db = 4; if (b0 === 0xF0) { lo = 0x90; } if (b0 === 0xF4) { hi = 0x8F; } }
    else { return 0; }
    for (var q = 1; q < db; q++) {
      var b = B.bajt(t + q);
      if (b < (q === 1 ? lo : 0x80) || b > (q === 1 ? hi : 0xBF)) { return 0; }
    }
    return db;
  }

  function hex2(b) { return (b < 16 ? '0' : '') + b.toString(16).toUpperCase(); }

  var LATHATATLAN = /[\p{C}\p{Z}]/u, JELOLO = /\p{M}/u;
  // Symbols most fonts have; CR, LF and NUL by name, since few fonts draw their pictures.
  var NEVES = { 0x20: '\u2423', 0x09: '\u21E5' }, ROVID = { 0x0D: 'CR', 0x0A: 'LF', 0x00: 'NUL' };

  // What the byte at k shows: a letter (over all its bytes), a symbol for a
  // blank or a control byte, or hex; never an empty or invisible cell.
  function jel(B, k) {
    var b = B.bajt(k);
    if (b === -2) { return { tol: k, db: 1, fajta: 'kivul', szoveg: '' }; }
    if (b === -1) { return { tol: k, db: 1, fajta: 'kihagyva', szoveg: '\u2026' }; }
    var t = k, db = 0;
    if ((b & 0xC0) === 0x80) {
      for (var v = k - 1; v >= k - 3; v--) {
        var bv = B.bajt(v);
        if (bv < 0) { break; }
        if ((bv & 0xC0) !== 0x80) {
          var d = sorozat(B, v);
          if (d > k - v) { t = v; db = d; }
          break;
        }
      }
    } else {
      db = sorozat(B, k);
    }
    if (db === 0) { return { tol: k, db: 1, fajta: 'hex', szoveg: hex2(b) }; }
    var b0 = B.bajt(t), cp;
    if (db === 1) {
      if (NEVES.hasOwnProperty(b0)) { return { tol: t, db: 1, fajta: 'szimbolum', szoveg: NEVES[b0] }; }
      if (ROVID.hasOwnProperty(b0)) { return { tol: t, db: 1, fajta: 'hex', szoveg: ROVID[b0] }; }
      if (b0 < 0x20 || b0 === 0x7F) { return { tol: t, db: 1, fajta: 'hex', szoveg: hex2(b0) }; }
      return { tol: t, db: 1, fajta: 'betu', szoveg: String.fromCharCode(b0) };
    }
    cp = b0 & (db === 2 ? 0x1F : db === 3 ? 0x0F : 0x07);
    for (var q = 1; q < db; q++) { cp = cp * 64 + (B.bajt(t + q) & 0x3F); }
    var ch = String.fromCodePoint(cp);
    if (JELOLO.test(ch)) { return { tol: t, db: db, fajta: 'betu', szoveg: '\u25CC' + ch }; }
    if (LATHATATLAN.test(ch)) {
      var h = cp.toString(16).toUpperCase();
      return { tol: t, db: db, fajta: 'kodpont', szoveg: 'U+' + '0000'.slice(h.length) + h };
    }
    return { tol: t, db: db, fajta: 'betu', szoveg: ch };
  }

