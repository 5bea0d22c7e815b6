// The page that lepesenkent --html writes, opened from disk in a headless
// Chromium and stepped through with the keys.
//
//   node tests/bongeszo/lepesek.test.mjs --companion PATH/lepesenkent --examples PATH/examples --work DIR
//        [--sablon lepesenkent/lepesek.html --minta tests/bongeszo/minta]
//        [--chromium PATH | --firefox PATH] [--csak NAME]
//
// For each case of examples/README.md the companion's text trace, run in that
// folder, is what the page must show; lepesenkent --html writes the page into
// a copy of the folder under --work. With --sablon and --minta (either mode
// or both), each sample JSON is put into the template as the companion does,
// and the sample's own record is what the page must show. --csak NAME runs
// the cases whose name contains NAME. The browser is the Chromium named, or
// the first on PATH; with --firefox, that Firefox instead.
//
// The page's side (all this test reads of it):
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
// Keys: ArrowRight / ArrowLeft a step, ArrowDown / ArrowUp the next / previous
// position's start, space play and pause, Home and End.
//
// Exit status: 0 all passed; 1 a case failed (the case, the step, what was
// expected); 2 a wrong command line; 77 it cannot run here (no puppeteer-core,
// no Chromium, or the browser does not start), with the reason.
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
  HELYORZO, bongeszoIndit, bongeszoKeres, jsonOlvas, kapcsolok, puppeteerBetolt, sablonbol,
} from './oldal.mjs';

const SZELESSEG = 1280, MAGASSAG = 720;       // a projector's screen
const LEGNAGYOBB_OLDAL = 1024 * 1024;         // the template plus the companion's JSON cap
const FAJTAK = ['eleje', 'kezdet', 'osszehasonlitas', 'kihagyott-osszehasonlitasok', 'vege',
  'kihagyott-poziciok', 'valasz'];

let k;
try {
  k = kapcsolok(process.argv.slice(2), ['companion', 'examples', 'work', 'chromium', 'firefox', 'sablon', 'minta', 'csak']);
} catch (e) {
  console.error(e.message);
  process.exit(2);
}
if (!k.work || !((k.companion && k.examples) || (k.sablon && k.minta))) {
  console.error('usage: node lepesek.test.mjs --companion LEPESENKENT --examples EXAMPLES_DIR --work DIR\n' +
    '       [--sablon TEMPLATE --minta SAMPLE_DIR] [--chromium PATH | --firefox PATH] [--csak NAME]');
  process.exit(2);
}

function kihagy(ok) {
  console.log(`skipped: ${ok}`);
  process.exit(77);
}
const puppeteer = await puppeteerBetolt();
if (!puppeteer) { kihagy('puppeteer-core is not installed (npm ci --prefix tests/bongeszo)'); }
const bongeszoUt = k.firefox || bongeszoKeres(k.chromium);
if (!bongeszoUt) { kihagy('no Chromium on PATH (give one with --chromium PATH)'); }
const munka = resolve(k.work);
mkdirSync(munka, { recursive: true });
let bongeszo;
try {
  bongeszo = await bongeszoIndit(puppeteer, bongeszoUt, munka, Boolean(k.firefox));
} catch (e) {
  kihagy(`the browser (${bongeszoUt}) does not start here: ${e.message.split('\n')[0]}`);
}

class Hiba extends Error {}
function hiba(uzenet) { throw new Hiba(uzenet); }
function elvart(mi, vart, kapott) {
  if (String(vart) !== String(kapott)) { hiba(`${mi}: expected ${JSON.stringify(String(vart))}, got ${JSON.stringify(String(kapott))}`); }
}

// --- What the page must show -------------------------------------------------
// { valasz, korlat, poziciok: [{ i, sorszam, osszeg, eredmeny }], kihagyas: { utan,
//   poziciok, osszehasonlitasok } | null, osszesen: { poziciok, osszehasonlitasok } }
// Counts are BigInt; osszeg is the comparisons made up to the end of that position.

// The companion's text trace.
function nyomkovetesbol(szoveg) {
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
    } else if ((t = /^Kiprobalt kezdopoziciok: (\d+), osszehasonlitasok: (\d+), legfeljebb \(n - m \+ 1\) \* m = (\d+)$/.exec(sor))) {
      v.osszesen = { poziciok: BigInt(t[1]), osszehasonlitasok: BigInt(t[2]) };
      v.korlat = t[3];
    }
  }
  if (!v.valasz || !v.osszesen) { hiba(`the text trace has no verdict or no counts line:\n${szoveg}`); }
  elvart('the text trace: its positions add up to', v.osszesen.poziciok, P);
  elvart('the text trace: its comparisons add up to', v.osszesen.osszehasonlitasok, C);
  return v;
}

// A sample's own record.
function rekordbol(A) {
  const kp = A.kihagyott_poziciok;
  return {
    valasz: A.valasz,
    korlat: A.korlat,
    poziciok: A.poziciok.map((e) => ({
      i: e.i, sorszam: BigInt(e.sorszam), osszeg: BigInt(e.elotte) + BigInt(e.osszehasonlitas), eredmeny: e.eredmeny,
    })),
    kihagyas: kp ? { utan: kp.utan, poziciok: BigInt(kp.poziciok), osszehasonlitasok: BigInt(kp.osszehasonlitasok) } : null,
    osszesen: { poziciok: BigInt(A.osszesen.poziciok), osszehasonlitasok: BigInt(A.osszesen.osszehasonlitasok) },
  };
}

// The byte at k as the record holds it, undefined where it was left out.
function bajtolvaso(szegmensek) {
  const m = new Map();
  for (const s of szegmensek) { s.bajtok.forEach((b, q) => m.set(s.kezd + q, b)); }
  return (k) => m.get(k);
}

// Lines 1 and 2 of t2.txt as the reader takes them: up to a line feed, less a
// carriage return right before it.
function t2Sorai(bajtok) {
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
function hex2(b) { return b.toString(16).toUpperCase().padStart(2, '0'); }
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
function allapot() {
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
    i: t('i'), j: t('j'), l: t('l'), poziciok: t('poziciok'), osszehasonlitasok: t('osszehasonlitasok'),
    korlat: t('korlat'), valasz: t('valasz'), sor: sor ? sor.textContent : null,
    aktiv: [...document.querySelectorAll('.cella.aktiv')].map((c) => {
      const r = c.getBoundingClientRect();
      return [r.left, r.right, r.top, r.bottom];
    }),
    tulcsordul: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
    lathato: ['eleje', 'kezdet', 'valasz'].includes(d.fajta)
      ? { s: cellak('sor-s', 's'), p: cellak('sor-p', 'p') } : null,
  };
}
const ALLAPOT = ['lepes', 'fajta', 'i', 'j', 'l', 'poziciok', 'osszehasonlitasok', 'korlat', 'valasz', 'sor'];

// Every byte cell in view shows what its byte is, letter, symbol or hex.
function jelEllenor(lathato, bajtS, bajtP) {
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

async function lapProba(oldal, vart, bajtS, bajtP) {
  const lap = await bongeszo.newPage();
  const url = pathToFileURL(oldal).href;
  const kulso = [], hibak = [];
  try {
    await lap.setViewport({ width: SZELESSEG, height: MAGASSAG, deviceScaleFactor: 1 });
    await lap.setRequestInterception(true);
    lap.on('request', (r) => {
      if (r.url() === url) { r.continue(); } else { kulso.push(r.url()); r.abort(); }
    });
    lap.on('pageerror', (e) => hibak.push(`script error: ${e.message}`));
    lap.on('console', (m) => { if (m.type() === 'error' || m.type() === 'assert') { hibak.push(`console error: ${m.text()}`); } });
    await lap.evaluateOnNewDocument(() => {
      document.addEventListener('securitypolicyviolation', (e) => console.error(`blocked by the page's policy: ${e.blockedURI}`));
    });
    await lap.goto(url, { waitUntil: 'load' });
    const tiszta = (hol) => {
      if (kulso.length) { hiba(`${hol}: the page asked for ${kulso.join(', ')}`); }
      if (hibak.length) { hiba(`${hol}: ${hibak.join('; ')}`); }
    };
    tiszta('on loading');
    await lap.waitForSelector('body[data-lepesszam]', { timeout: 10000 }).catch(() => hiba('the page never set body[data-lepesszam]'));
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

    // Forward, one ArrowRight at a time, every step checked against the last.
    const elore = [await allapotMost()];
    const utolso = elore[0].lepesszam - 1;
    if (!(utolso >= 1)) { hiba(`data-lepesszam is ${elore[0].lepesszam}`); }
    let q = -1, resKihagyas = false;   // the position listed last seen; the gap seen
    function lepesEllenor(a, e) {
      if (!FAJTAK.includes(a.fajta)) { hiba(`unknown kind of step ${JSON.stringify(a.fajta)}`); }
      if (a.fajta === 'eleje' ? a.lepes !== 0 : a.lepes === 0) { hiba('only step 0 is the start'); }
      if ((a.fajta === 'valasz') !== (a.lepes === utolso)) { hiba('the verdict comes at the last step, and only there'); }
      elvart('the bound', vart.korlat, a.korlat);
      elvart('the verdict shown', a.fajta === 'valasz' ? vart.valasz : '', a.valasz);
      if (a.tulcsordul) { hiba(`the page does not fit a ${SZELESSEG}x${MAGASSAG} screen`); }
      for (const [bal, jobb, fent, lent] of a.aktiv) {
        if (bal < 0 || jobb > SZELESSEG || fent < 0 || lent > MAGASSAG) { hiba('the cell compared now is off the screen'); }
      }
      const P = BigInt(a.poziciok), C = BigInt(a.osszehasonlitasok);
      const eP = e ? BigInt(e.poziciok) : 0n, eC = e ? BigInt(e.osszehasonlitasok) : 0n;
      const x = vart.poziciok[q];
      switch (a.fajta) {
        case 'eleje':
          elvart('positions tried', 0, P);
          elvart('comparisons', 0, C);
          break;
        case 'kezdet': {
          q += 1;
          const y = vart.poziciok[q];
          if (!y) { hiba(`a position starts, but only ${vart.poziciok.length} are listed`); }
          elvart('i', y.i, a.i);
          elvart('j', 0, a.j);
          elvart('positions tried', eP + 1n, P);
          elvart('positions tried', y.sorszam, P);
          elvart('comparisons', eC, C);
          if (!a.sor || !a.sor.includes('Egyezik(')) { hiba(`the line lit is not the call of Egyezik: ${a.sor}`); }
          break;
        }
        case 'osszehasonlitas':
          elvart('i', x.i, a.i);
          elvart('positions tried', eP, P);
          elvart('comparisons', eC + 1n, C);
          if (!['true', 'false', '?'].includes(a.l)) { hiba(`l is ${JSON.stringify(a.l)}`); }
          if (!a.aktiv.length) { hiba('no cell is lit'); }
          if (!a.sor || !/\[|\.at\(/.test(a.sor)) { hiba(`the line lit reads no byte: ${a.sor}`); }
          break;
        case 'kihagyott-osszehasonlitasok':
          elvart('positions tried', eP, P);
          if (!(C > eC)) { hiba(`comparisons left out, yet the count went from ${eC} to ${C}`); }
          break;
        case 'vege':
          elvart('i', x.i, a.i);
          elvart('positions tried', x.sorszam, P);
          elvart('comparisons at the end of the position', x.osszeg, C);
          if (!(C >= eC)) { hiba(`comparisons went back from ${eC} to ${C}`); }
          if (x.eredmeny !== null) { elvart('l (what Egyezik returned)', x.eredmeny, a.l); }
          if (!a.sor || !a.sor.includes('Egyezik(')) { hiba(`the line lit is not the call of Egyezik: ${a.sor}`); }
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
    tiszta('stepping forward');

    // Back, one ArrowLeft at a time: the very same steps in reverse.
    const egyezik = (a, b, mi) => {
      for (const m of ALLAPOT) {
        if (a[m] !== b[m]) { hiba(`${mi}: step ${b.lepes} shows ${m} = ${JSON.stringify(a[m])}, going forward it was ${JSON.stringify(b[m])}`); }
      }
    };
    (await nyomSor('ArrowLeft', utolso)).forEach((a, x) => {
      const s = utolso - 1 - x;
      if (a.lepes !== s) { hiba(`ArrowLeft at step ${s + 1} went to step ${a.lepes}`); }
      egyezik(a, elore[s], 'ArrowLeft');
    });
    egyezik(await nyom('ArrowLeft'), elore[0], 'ArrowLeft at the start');
    egyezik(await nyom('End'), elore[utolso], 'End');
    egyezik(await nyom('ArrowRight'), elore[utolso], 'ArrowRight at the end');
    egyezik(await nyom('Home'), elore[0], 'Home');

    // ArrowDown visits each position's start, then the end; ArrowUp the same back.
    const kezdetek = elore.filter((a) => a.fajta === 'kezdet').map((a) => a.lepes);
    for (const s of [...kezdetek, utolso]) { egyezik(await nyom('ArrowDown'), elore[s], 'ArrowDown'); }
    for (const s of [...kezdetek].reverse().concat([0])) { egyezik(await nyom('ArrowUp'), elore[s], 'ArrowUp'); }

    // Space plays and pauses; playing stops by itself at the end. Waits are
    // for what must happen, never for how long it takes.
    elvart('playing before space', 'nem', (await nyom('Home')).lejatszas);
    await lap.keyboard.press(' ');
    await lap.waitForFunction(() => Number(document.body.dataset.lepes) > 0, { timeout: 60000 })
      .catch(() => hiba('space started nothing: the page stayed at step 0'));
    let b = await nyom(' ');
    // Had it reached the end already, space started it over from the start.
    if (b.lejatszas === 'igen' && b.lepes === 0) { b = await nyom(' '); }
    elvart('playing after a second space', 'nem', b.lejatszas);
    egyezik(b, elore[b.lepes], 'paused');
    await nyom('End');
    await nyom('ArrowLeft');
    await lap.keyboard.press(' ');
    await lap.waitForFunction((u) => Number(document.body.dataset.lepes) === u && document.body.dataset.lejatszas === 'nem',
      { timeout: 60000 }, utolso).catch(() => hiba('playing from the step before the end did not stop at the end'));
    egyezik(await allapotMost(), elore[utolso], 'played to the end');
    tiszta('with the keys');
  } finally {
    await lap.close();
  }
}

// --- The cases ------------------------------------------------------------------
const esetek = [];

function fut(program, args, cwd) {
  const r = spawnSync(program, args, { cwd, encoding: 'latin1', timeout: 120000 });
  if (r.error) { hiba(`${[basename(program), ...args].join(' ')} did not run: ${r.error.message}`); }
  return r;
}

if (k.companion && k.examples) {
  const companion = resolve(k.companion), peldak = resolve(k.examples);
  let readme = '';
  try { readme = readFileSync(join(peldak, 'README.md'), 'utf8'); } catch { /* no cases: said below */ }
  const sorok = [...readme.matchAll(/^\|\s*`([^`]+)`\s*\|.*\|\s*`([^`]+)`\s*\|\s*$/gm)];
  if (!sorok.length) {
    esetek.push({ nev: 'examples/README.md', futtat: () => hiba('no case listed (rows "| `folder` | ... | `verdict` |")') });
  }
  for (const [, mappa, valasz] of sorok) {
    esetek.push({
      nev: mappa,
      futtat: async () => {
        const hol = join(peldak, mappa);
        const r = fut(companion, [], hol);
        if (r.status !== 0) { hiba(`lepesenkent exited ${r.status}: ${r.stderr}`); }
        const vart = nyomkovetesbol(r.stdout);
        elvart('the verdict in the text trace, as examples/README.md lists it', valasz, vart.valasz);

        const ide = join(munka, 'peldak', mappa);
        rmSync(ide, { recursive: true, force: true });
        mkdirSync(ide, { recursive: true });
        copyFileSync(join(hol, 't2.txt'), join(ide, 't2.txt'));
        const h = fut(companion, ['--html'], ide);
        if (h.status !== 0) { hiba(`lepesenkent --html exited ${h.status}: ${h.stderr}`); }
        // The verdict, as the trace gives it, then where the page is.
        const sorok = h.stdout.split('\n').filter((x) => x !== '');
        if (sorok.length !== 2 || sorok[0] !== vart.valasz || !sorok[1].startsWith('Kesz a lepesek.html')) {
          hiba(`lepesenkent --html printed ${JSON.stringify(h.stdout)}, not the verdict and where the page is`);
        }
        elvart('the files in the folder after lepesenkent --html', 'lepesek.html,t2.txt', readdirSync(ide).sort().join(','));
        const oldal = join(ide, 'lepesek.html');
        const meret = statSync(oldal).size;
        if (meret > LEGNAGYOBB_OLDAL) { hiba(`lepesek.html is ${meret} bytes`); }

        // The bytes the page draws must be the file's: the reader's lines 1 and 2.
        const html = readFileSync(oldal, 'utf8');
        const t = /<script type="application\/json" id="adatok">([\s\S]*?)<\/script>/.exec(html);
        if (!t) { hiba('lepesek.html holds no <script type="application/json" id="adatok">'); }
        const A = JSON.parse(t[1]);
        const [s, p] = t2Sorai(readFileSync(join(ide, 't2.txt')));
        elvart('n', s.length, A.n);
        elvart('m', p.length, A.m);
        for (const [nev, szegm, sor] of [['text', A.szoveg, s], ['word', A.szo, p]]) {
          for (const sz of szegm) {
            sz.bajtok.forEach((b, q) => elvart(`the page's ${nev} byte ${sz.kezd + q}`, sor[sz.kezd + q], b));
          }
        }
        const lefedett = (szegm, sor) => { const b = bajtolvaso(szegm); return (x) => (b(x) === undefined ? undefined : sor[x]); };
        await lapProba(oldal, vart, lefedett(A.szoveg, s), lefedett(A.szo, p));
      },
    });
  }
}

if (k.sablon && k.minta) {
  const sablonUt = resolve(k.sablon), mintak = resolve(k.minta);
  esetek.push({
    nev: 'template',
    // The companion embeds the template in C++ raw strings, and no compiler's
    // source code page may change it.
    futtat: async () => {
      const b = readFileSync(sablonUt);
      // CR too: a Windows checkout may end its lines so.
      const nemAscii = b.findIndex((x) => x > 0x7E || (x < 0x20 && x !== 0x0A && x !== 0x0D));
      if (nemAscii >= 0) { hiba(`byte ${nemAscii} of the template is 0x${hex2(b[nemAscii])}: the template is ASCII only`); }
      const sz = b.toString('latin1');
      elvart(`how often the template holds ${HELYORZO}`, 1, sz.split(HELYORZO).length - 1);
      if (!sz.includes(`<script type="application/json" id="adatok">${HELYORZO}</script>`)) {
        hiba(`${HELYORZO} does not stand alone in <script type="application/json" id="adatok">`);
      }
      if (sz.includes(')szokereso"')) { hiba('the template holds )szokereso", which ends the C++ raw string'); }
      if (b.length > 64 * 1024) { hiba(`the template is ${b.length} bytes`); }
    },
  });
  for (const f of readdirSync(mintak).filter((x) => x.endsWith('.json')).sort()) {
    esetek.push({
      nev: `sample ${basename(f, '.json')}`,
      futtat: async () => {
        const A = jsonOlvas(join(mintak, f));
        const ide = join(munka, 'mintak');
        mkdirSync(ide, { recursive: true });
        const oldal = join(ide, basename(f, '.json') + '.html');
        writeFileSync(oldal, sablonbol(readFileSync(sablonUt, 'utf8'), A));
        await lapProba(oldal, rekordbol(A), bajtolvaso(A.szoveg), bajtolvaso(A.szo));
      },
    });
  }
}

let jo = 0, rossz = 0;
for (const e of esetek) {
  if (k.csak && !e.nev.includes(k.csak)) { continue; }
  try {
    await e.futtat();
    jo += 1;
    console.log(`ok      ${e.nev}`);
  } catch (x) {
    rossz += 1;
    console.log(`FAILED  ${e.nev}: ${x instanceof Hiba ? x.message : x.stack}`);
  }
}
await bongeszo.close();
console.log(`${jo} passed, ${rossz} failed`);
process.exit(rossz ? 1 : 0);
