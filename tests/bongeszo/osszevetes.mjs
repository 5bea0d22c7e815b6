// What the browser tests share about the page lepesenkent --html writes:
// the companion's text trace read as what the page must show, what a byte
// must look like, the page's state after a key, and the walk forward through
// every step, each checked against the one before and against the trace.
//
// The page's side (all these read of it):
//   body[data-lepes], body[data-lepesszam]  the current step (0 ..) and the number of steps
//   body[data-fajta]    the kind of step: eleje (before the first position), kezdet (a position
//                       starts: Feladat calls Egyezik), osszehasonlitas (one comparison),
//                       kihagyott-osszehasonlitasok (comparisons of this position not listed),
//                       vege (Egyezik returned), kihagyott-poziciok (positions not listed),
//                       valasz (the verdict; the last step)
//   body[data-lejatszas]  "igen" while playing, "nem" otherwise
//   #i #j #l #poziciok #osszehasonlitasok #korlat #valasz  textContent is the plain value;
//                       #valasz is empty until the last step, #l is true / false / ? or empty
//   .sor-s .cella[data-s=K], .sor-p .cella[data-p=K]  the cell of text byte K, word byte K
//                       (class kivul: outside the string; class aktiv: the pair compared now)
//   .sor-s .jel, .sor-p .jel  [data-tol], [data-db]: what bytes tol .. tol + db - 1 show
//   #forras .kodsor.aktiv  the source line lit
//   #uzenet, #tankonyv, #megjegyzesek  the step in words, the textbook beside the code, the notes:
//                       the first two are the record's sentences for the step, as they are
//                       (mondatok, tankonyvi: see rekordMondata)

export const SZELESSEG = 1280, MAGASSAG = 720;       // a projector's screen
export const FAJTAK = ['eleje', 'kezdet', 'osszehasonlitas', 'kihagyott-osszehasonlitasok', 'vege',
  'kihagyott-poziciok', 'valasz'];

export class Hiba extends Error {}
export function hiba(uzenet) { throw new Hiba(uzenet); }
export function elvart(mi, vart, kapott) {
  if (String(vart) !== String(kapott)) { hiba(`${mi}: expected ${JSON.stringify(String(vart))}, got ${JSON.stringify(String(kapott))}`); }
}

// --- What the page must show -------------------------------------------------
// { valasz, korlat, poziciok: [{ i, sorszam, osszeg, eredmeny }], kihagyas: { utan,
//   poziciok, osszehasonlitasok } | null, osszesen: { poziciok, osszehasonlitasok } }
// Counts are BigInt; osszeg is the comparisons made up to the end of that position.

// The companion's text trace. With leallt, of a scan the companion stopped
// (a loop without end): it ends with no verdict and no counts line, so the
// page must show no verdict, and the counts the positions listed add up to.
export function nyomkovetesbol(szoveg, leallt = false) {
  const v = { valasz: null, korlat: null, poziciok: [], kihagyas: null, osszesen: null };
  let P = 0n, C = 0n;
  for (const sor of szoveg.split(/\r?\n/)) {
    let t;
    if ((t = /^i = (-?\d+): (\d+) osszehasonlitas, (.*)$/.exec(sor))) {
      P += 1n;
      C += BigInt(t[2]);
      const eredmeny = /^egyezik\b/.test(t[3]) ? true : /^elteres\b/.test(t[3]) ? false : null;
      v.poziciok.push({ i: Number(t[1]), sorszam: P, osszeg: C, eredmeny });
    } else if ((t = /^\.\.\. i = (-?\d+) \.\. (-?\d+): meg (\d+) kezdopozicio, (\d+) osszehasonlitas/.exec(sor))) {
      if (v.kihagyas) { hiba('the text trace has two lines of positions left out'); }
      v.kihagyas = { utan: v.poziciok.length, poziciok: BigInt(t[3]), osszehasonlitasok: BigInt(t[4]) };
      P += v.kihagyas.poziciok;
      C += v.kihagyas.osszehasonlitasok;
    } else if (sor === 'benne van' || sor === 'Nincs benne') {
      if (v.valasz) { hiba('the text trace has two verdicts'); }
      v.valasz = sor;
    } else if ((t = /^Kiprobalt kezdopoziciok: (\d+), osszehasonlitasok: (\d+), (?:legfeljebb \(n - m \+ 1\) \* m = (\d+)|(a szo hosszabb a szovegnel, .*))$/.exec(sor))) {
      v.osszesen = { poziciok: BigInt(t[1]), osszehasonlitasok: BigInt(t[2]) };
      // The bound, or the sentence in its place where the word does not fit.
      v.korlat = t[3] || t[4];
    }
  }
  if (leallt) {
    if (v.valasz || v.osszesen) { hiba(`the text trace of a stopped scan has a verdict or a counts line:\n${szoveg}`); }
    v.valasz = '';
    v.osszesen = { poziciok: P, osszehasonlitasok: C };
  }
  if (!v.valasz && !leallt || !v.osszesen) { hiba(`the text trace has no verdict or no counts line:\n${szoveg}`); }
  elvart('the text trace: its positions add up to', v.osszesen.poziciok, P);
  elvart('the text trace: its comparisons add up to', v.osszesen.osszehasonlitasok, C);
  return v;
}

// The byte at k as the record holds it, undefined where it was left out.
export function bajtolvaso(szegmensek) {
  const m = new Map();
  for (const s of szegmensek) { s.bajtok.forEach((b, q) => m.set(s.kezd + q, b)); }
  return (k) => m.get(k);
}

// Lines 1 and 2 of t2.txt as the reader takes them: up to a line feed, less a
// carriage return right before it.
export function t2Sorai(bajtok) {
  const sorok = [];
  let tol = 0;
  for (let s = 0; s < 2; s++) {
    let lf = bajtok.indexOf(0x0A, tol);
    const vege = lf < 0 ? bajtok.length : lf;
    let v = vege;
    if (lf >= 0 && v > tol && bajtok[v - 1] === 0x0D) { v -= 1; }
    sorok.push(bajtok.subarray(Math.min(tol, v), v));
    tol = lf < 0 ? bajtok.length : lf + 1;
  }
  return sorok;
}

// --- What a byte must look like ------------------------------------------------
// Worked out here on its own, from the bytes: the UTF-8 character that holds
// byte k (the platform's strict decoder decides), else the byte in hex.
const szigoru = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });
export function hex2(b) { return b.toString(16).toUpperCase().padStart(2, '0'); }
function vartJel(bajt, k) {
  const b = bajt(k);
  if (b === undefined) { return { tol: k, db: 1, szoveg: '\u2026' }; }
  for (let t = k; t >= k - 3; t--) {
    for (let db = k - t + 1; db <= 4; db++) {
      const bs = [];
      for (let q = 0; q < db && bajt(t + q) !== undefined; q++) { bs.push(bajt(t + q)); }
      if (bs.length < db) { continue; }
      let ch;
      try { ch = szigoru.decode(Uint8Array.from(bs)); } catch { continue; }
      if ([...ch].length !== 1) { continue; }
      const cp = ch.codePointAt(0);
      if (db === 1) {
        const nevek = { 0x20: '\u2423', 0x09: '\u21E5', 0x0D: 'CR', 0x0A: 'LF', 0x00: 'NUL' };
        if (nevek[cp]) { return { tol: t, db, szoveg: nevek[cp] }; }
        if (cp < 0x20 || cp === 0x7F) { return { tol: t, db, szoveg: hex2(cp) }; }
        return { tol: t, db, szoveg: ch };
      }
      if (/\p{M}/u.test(ch)) { return { tol: t, db, szoveg: '\u25CC' + ch }; }
      if (/[\p{C}\p{Z}]/u.test(ch)) { return { tol: t, db, szoveg: 'U+' + cp.toString(16).toUpperCase().padStart(4, '0') }; }
      return { tol: t, db, szoveg: ch };
    }
  }
  return { tol: k, db: 1, szoveg: hex2(b) };
}

// --- The page --------------------------------------------------------------------
// Run inside the page after each key: what it shows now, and for the steps
// where the word is laid down anew, the cells in view and what they show.
export function allapot() {
  const t = (id) => document.getElementById(id).textContent;
  const d = document.body.dataset;
  const sor = document.querySelector('#forras .kodsor.aktiv');
  const cellak = (osztaly, attr) => ({
    cellak: [...document.querySelectorAll(`.${osztaly} .cella[data-${attr}]`)]
      .filter((c) => !c.classList.contains('kivul')).map((c) => Number(c.dataset[attr])),
    jelek: [...document.querySelectorAll(`.${osztaly} .jel`)]
      .map((j) => ({ tol: Number(j.dataset.tol), db: Number(j.dataset.db), szoveg: j.textContent })),
  });
  return {
    lepes: Number(d.lepes), lepesszam: Number(d.lepesszam), fajta: d.fajta, lejatszas: d.lejatszas,
    // The code's own variables, as the page shows them: "nev=ertek" each.
    valtozok: [...document.querySelectorAll('#valtozok .valtozo')]
      .map((v) => `${v.dataset.nev}=${v.querySelector('.ertek').textContent}`).join(' '),
    egyezes: d.egyezes, poziciok: t('poziciok'), osszehasonlitasok: t('osszehasonlitasok'),
    korlat: t('korlat'), valasz: t('valasz'), sor: sor ? sor.textContent : null,
    uzenet: t('uzenet'),
    tankonyv: document.getElementById('tankonyv').hidden ? null : t('tankonyv'),
    megjegyzesek: document.getElementById('megjegyzesek').hidden ? null : t('megjegyzesek'),
    aktiv: [...document.querySelectorAll('.cella.aktiv')].map((c) => {
      const r = c.getBoundingClientRect();
      return [r.left, r.right, r.top, r.bottom];
    }),
    tulcsordul: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
    lathato: ['eleje', 'kezdet', 'valasz'].includes(d.fajta)
      ? { s: cellak('sor-s', 's'), p: cellak('sor-p', 'p') } : null,
  };
}
export const ALLAPOT = ['lepes', 'fajta', 'valtozok', 'poziciok', 'osszehasonlitasok', 'korlat', 'valasz', 'sor'];

// Every byte cell in view shows what its byte is, letter, symbol or hex.
export function jelEllenor(lathato, bajtS, bajtP) {
  for (const [nev, sor, bajt] of [['text', lathato.s, bajtS], ['word', lathato.p, bajtP]]) {
    for (const k of sor.cellak) {
      const j = sor.jelek.find((x) => x.tol <= k && k < x.tol + x.db);
      if (!j) { hiba(`${nev} byte ${k} shows nothing`); }
      const v = vartJel(bajt, k);
      if (j.tol !== v.tol || j.db !== v.db || j.szoveg !== v.szoveg) {
        hiba(`${nev} byte ${k} (${bajt(k) === undefined ? 'left out' : '0x' + hex2(bajt(k))}): expected ` +
          `${JSON.stringify(v.szoveg)} over bytes ${v.tol}..${v.tol + v.db - 1}, ` +
          `got ${JSON.stringify(j.szoveg)} over bytes ${j.tol}..${j.tol + j.db - 1}`);
      }
    }
  }
}

// A key goes through the browser's own input path, about 12 ms a press here.
// A page of more than VALODI steps gets its first VALODI presses of a walk
// that way and the rest as key events sent inside the page, in batches, to
// the same handler: long samples would take many minutes otherwise.
const VALODI = 400, KOTEG = 500;

// The page's state now, and keys that return the state they lead to; the
// page must have set body[data-lepesszam].
export async function lepteto(lap) {
  await lap.evaluate(`window.__allapot = ${allapot.toString()}`);
  const allapotMost = () => lap.evaluate(() => window.__allapot());
  const nyom = async (gomb) => { await lap.keyboard.press(gomb); return allapotMost(); };
  const nyomSor = async (gomb, db) => {
    const ki = [];
    while (ki.length < db) {
      if (ki.length < VALODI) {
        ki.push(await nyom(gomb));
      } else {
        ki.push(...await lap.evaluate((g, n) => {
          const r = [];
          for (let x = 0; x < n; x++) {
            (document.activeElement || document.body).dispatchEvent(
              new KeyboardEvent('keydown', { key: g, bubbles: true, cancelable: true }));
            r.push(window.__allapot());
          }
          return r;
        }, gomb, Math.min(KOTEG, db - ki.length)));
      }
    }
    return ki;
  };
  return { allapotMost, nyom, nyomSor };
}

// The sentences the record A gives the step of kind fajta (of the q-th
// position listed, its k-th comparison listed): { uzenet, tankonyv }, the
// textbook's null where it says nothing there, as the page hides it then.
export function rekordMondata(A, fajta, q, k) {
  const P0 = A.poziciok[q] || {}, M = P0.mondatok || {}, T = P0.tankonyvi || {};
  const tk = A.tankonyv || {};
  const [uzenet, tankonyv] = {
    eleje: () => [A.mondatok.eleje, ''],
    kezdet: () => [M.kezdet, T.kezdet],
    osszehasonlitas: () => [M.lepesek[k], T.lepesek && T.lepesek[k]],
    'kihagyott-osszehasonlitasok': () => [M.kihagyva, T.kihagyva],
    vege: () => [M.vege, T.vege],
    'kihagyott-poziciok': () => [A.mondatok.kihagyott_poziciok, ''],
    valasz: () => [A.mondatok.valasz, tk.elter ? tk.magyarazat : ''],
  }[fajta]();
  if (typeof uzenet !== 'string' || uzenet === '') { hiba(`the record holds no sentence for this step (${fajta})`); }
  return { uzenet, tankonyv: tankonyv || null };
}

// From step 0 forward, one ArrowRight at a time, every step checked against
// the last, against what the page must show (vart) and, where the word is
// laid down anew, every byte in view against bajtS and bajtP; with rekord,
// the record the page was made of, the sentences shown against its own.
// Gives the states of all steps.
export async function eloreEllenoriz(lap, vart, bajtS, bajtP, rekord = null) {
  const { allapotMost, nyomSor } = await lepteto(lap);
  const elore = [await allapotMost()];
  const utolso = elore[0].lepesszam - 1;
  if (!(utolso >= 1)) { hiba(`data-lepesszam is ${elore[0].lepesszam}`); }
  let q = -1, resKihagyas = false;   // the position listed last seen; the gap seen
  let nyitott = false;                // between a position's start and its end
  let k = 0;                          // the comparisons listed of the position so far
  function lepesEllenor(a, e) {
    if (!FAJTAK.includes(a.fajta)) { hiba(`unknown kind of step ${JSON.stringify(a.fajta)}`); }
    if (a.fajta === 'eleje' ? a.lepes !== 0 : a.lepes === 0) { hiba('only step 0 is the start'); }
    if ((a.fajta === 'valasz') !== (a.lepes === utolso)) { hiba('the verdict comes at the last step, and only there'); }
    // The console says it without accents, the page with them.
    const alap = (x) => String(x).normalize('NFD').replace(/[\u0300-\u036f]/g, '');
    elvart('the bound', alap(vart.korlat), alap(a.korlat));
    elvart('the verdict shown', a.fajta === 'valasz' ? vart.valasz : '', a.valasz);
    if (a.tulcsordul) { hiba(`the page does not fit a ${SZELESSEG}x${MAGASSAG} screen`); }
    for (const [bal, jobb, fent, lent] of a.aktiv) {
      if (bal < 0 || jobb > SZELESSEG || fent < 0 || lent > MAGASSAG) { hiba('the cell compared now is off the screen'); }
    }
    const P = BigInt(a.poziciok), C = BigInt(a.osszehasonlitasok);
    const eP = e ? BigInt(e.poziciok) : 0n, eC = e ? BigInt(e.osszehasonlitasok) : 0n;
    const x = vart.poziciok[q];
    // A position's steps lie between its start and its end, and each that
    // starts ends before anything else comes.
    const benne = ['osszehasonlitas', 'kihagyott-osszehasonlitasok', 'vege'].includes(a.fajta);
    if (benne !== nyitott) {
      hiba(nyitott ? `the position i = ${x.i} never ends (no step vege before this one)` : 'a step of a position that never started');
    }
    nyitott = a.fajta === 'kezdet' || (nyitott && a.fajta !== 'vege');
    if (rekord) {
      const v = rekordMondata(rekord, a.fajta, a.fajta === 'kezdet' ? q + 1 : q, k);
      elvart('the step in words, against the record\'s', v.uzenet, a.uzenet);
      elvart('the textbook beside the code, against the record\'s', v.tankonyv, a.tankonyv);
    }
    k = a.fajta === 'osszehasonlitas' ? k + 1 : a.fajta === 'kezdet' ? 0 : k;
    switch (a.fajta) {
      case 'eleje':
        elvart('positions tried', 0, P);
        elvart('comparisons', 0, C);
        break;
      case 'kezdet': {
        q += 1;
        const y = vart.poziciok[q];
        if (!y) { hiba(`a position starts, but only ${vart.poziciok.length} are listed`); }
        elvart('positions tried', eP + 1n, P);
        elvart('positions tried', y.sorszam, P);
        elvart('comparisons', eC, C);
        if (!y.hivas_nelkul && (!a.sor || !a.sor.includes('Egyezik('))) { hiba(`the line lit is not the call of Egyezik: ${a.sor}`); }
        break;
      }
      case 'osszehasonlitas':
        elvart('positions tried', eP, P);
        elvart('comparisons', eC + 1n, C);
        if (!['1', '0', ''].includes(a.egyezes)) { hiba(`the pair's result is ${JSON.stringify(a.egyezes)}`); }
        if (!a.aktiv.length) { hiba('no cell is lit'); }
        if (!a.sor || !/\[|\.at\(/.test(a.sor)) { hiba(`the line lit reads no byte: ${a.sor}`); }
        break;
      case 'kihagyott-osszehasonlitasok':
        elvart('positions tried', eP, P);
        if (!(C > eC)) { hiba(`comparisons left out, yet the count went from ${eC} to ${C}`); }
        break;
      case 'vege':
        elvart('positions tried', x.sorszam, P);
        elvart('comparisons at the end of the position', x.osszeg, C);
        if (!(C >= eC)) { hiba(`comparisons went back from ${eC} to ${C}`); }
        if (!x.hivas_nelkul && (!a.sor || !a.sor.includes('Egyezik('))) { hiba(`the line lit is not the call of Egyezik: ${a.sor}`); }
        break;
      case 'kihagyott-poziciok': {
        const g = vart.kihagyas;
        if (!g) { hiba('positions left out, where none are'); }
        if (resKihagyas) { hiba('positions left out twice'); }
        resKihagyas = true;
        elvart('positions listed before the ones left out', g.utan, q + 1);
        const elotte = q >= 0 ? vart.poziciok[q] : { sorszam: 0n, osszeg: 0n };
        elvart('positions tried after the ones left out', elotte.sorszam + g.poziciok, P);
        elvart('comparisons after the ones left out', elotte.osszeg + g.osszehasonlitasok, C);
        break;
      }
      case 'valasz':
        elvart('positions shown', vart.poziciok.length, q + 1);
        if (vart.kihagyas && !resKihagyas) { hiba('the positions left out are never shown'); }
        elvart('positions tried at the end', vart.osszesen.poziciok, P);
        elvart('comparisons at the end', vart.osszesen.osszehasonlitasok, C);
        break;
    }
  }

  elore.push(...await nyomSor('ArrowRight', utolso));
  elore.forEach((a, s) => {
    try {
      if (a.lepes !== s) { hiba(`ArrowRight at step ${s - 1} went to step ${a.lepes}`); }
      lepesEllenor(a, s > 0 ? elore[s - 1] : null);
      if (a.lathato) { jelEllenor(a.lathato, bajtS, bajtP); }
    } catch (x) {
      if (x instanceof Hiba) { x.message = `step ${s} (${a.fajta}): ${x.message}`; }
      throw x;
    }
  });
  return elore;
}
