// The page that lepesenkent --html writes, where the build put the search in
// it: a text and a word typed into its fields, searched there, and every step
// of what it shows compared with the companion run on the same bytes.
//
//   node tests/bongeszo/gepelt.test.mjs --companion PATH/lepesenkent --examples PATH/examples --work DIR
//        [--botlas PATH/lepesenkent_s_i] [--vegtelen PATH/lepesenkent_helyben]
//        [--allapot PATH/lepesenkent_allapot] [--mag SEED] [--chromium PATH] [--csak NAME] [--szelet K/N]
//
// One page, opened once, takes every case in turn: each case of
// examples/README.md (lines 1 and 2 of its t2.txt, where a text field can
// carry them), texts and words drawn at random from --mag SEED, a 1 MiB
// text, and texts over the page's limit. For each, the companion runs in a
// folder under --work on a t2.txt of the same bytes: its text trace is what
// the page must show (tests/bongeszo/osszevetes.mjs), and its own page, walked
// step by step, must show the very same. --botlas: a companion built on a
// learner's slip, its page run the same way; --vegtelen: one whose Feladat
// never moves on, which the page must stop and say so; --allapot: one whose
// search keeps a count across calls, searched twice in a row. No request may leave
// the page but for itself and its worker's blob:, and nothing may go to the
// console as an error.
//
// Exit status: 0 all passed; 1 a case failed (the case, the step, what was
// expected; a random case gives its seed); 2 a wrong command line; 77 it
// cannot run here (no puppeteer-core, no Chromium, the browser does not
// start, or the companion's page has no search in it), with the reason.
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
  bongeszoIndit, bongeszoKeres, kapcsolok, puppeteerBetolt, szeletben,
} from './oldal.mjs';
import {
  ALLAPOT, Hiba, MAGASSAG, SZELESSEG, bajtolvaso, elvart, eloreEllenoriz, hiba, lepteto,
  nyomkovetesbol, t2Sorai,
} from './osszevetes.mjs';

const LEGNAGYOBB_OLDAL = 1000 * 1000;     // the page with its search: under 1 MB
const HATAR = 16 * 1024 * 1024;           // the page's limit on a field, in UTF-8 bytes
const VARAKOZAS = 20000;                  // a run's answer, well before the page's own 30 s

let k;
try {
  k = kapcsolok(process.argv.slice(2), ['companion', 'examples', 'work', 'botlas', 'vegtelen', 'allapot', 'mag', 'chromium', 'csak', 'szelet']);
} catch (e) {
  console.error(e.message);
  process.exit(2);
}
if (!k.work || !k.companion || !k.examples || (k.mag !== undefined && !/^\d+$/.test(k.mag))) {
  console.error('usage: node gepelt.test.mjs --companion LEPESENKENT --examples EXAMPLES_DIR --work DIR\n' +
    '       [--botlas LEPESENKENT_ON_A_SLIP] [--vegtelen LEPESENKENT_NEVER_ENDING]\n' +
    '       [--allapot LEPESENKENT_WITH_STATE]\n' +
    '       [--mag SEED] [--chromium PATH] [--csak NAME]');
  process.exit(2);
}
const MAG = Number(k.mag ?? 20240917);

function kihagy(ok) {
  console.log(`skipped: ${ok}`);
  process.exit(77);
}
const munka = resolve(k.work);
rmSync(munka, { recursive: true, force: true });
mkdirSync(munka, { recursive: true });

function fut(program, args, cwd) {
  const r = spawnSync(program, args, { cwd, encoding: 'latin1', timeout: 120000, maxBuffer: 64 << 20 });
  if (r.error) { hiba(`${[basename(program), ...args].join(' ')} did not run: ${r.error.message}`); }
  return r;
}

// A folder of its own under --work with a t2.txt of these two lines.
let mappak = 0;
function t2Mappa(nev, s, p) {
  const ide = join(munka, `${String(++mappak).padStart(3, '0')}-${nev.replace(/[^A-Za-z0-9_]+/g, '_')}`);
  mkdirSync(ide, { recursive: true });
  writeFileSync(join(ide, 't2.txt'), Buffer.concat([s, Buffer.from('\n'), p, Buffer.from('\n')]));
  return ide;
}

// The companion's page for these two lines: where it is, and the data in it.
function oldalIr(companion, ide) {
  const h = fut(companion, ['--html'], ide);
  if (h.status !== 0) { hiba(`${basename(companion)} --html exited ${h.status}: ${h.stderr}`); }
  const fajl = join(ide, 'lepesek.html');
  const html = readFileSync(fajl, 'utf8');
  const adatok = /<script type="application\/json" id="adatok">([\s\S]*?)<\/script>/.exec(html);
  const modul = /<script type="text\/plain" id="modul">([\s\S]*?)<\/script>/.exec(html);
  if (!adatok || !modul) { hiba(`${fajl} holds no data or no place for the search`); }
  return { fajl, A: JSON.parse(adatok[1]), modul: modul[1].trim(), meret: statSync(fajl).size };
}

// Lines a text field holds as they are: valid UTF-8, with no CR, LF or NUL
// (a field drops line breaks, and a NUL cannot be typed). Else why not.
const utf8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });
function nemHordozhato(b) {
  for (const [bajt, nev] of [[0x0D, 'CR'], [0x0A, 'LF'], [0x00, 'NUL']]) {
    if (b.includes(bajt)) { return `holds ${nev}, which a text field cannot carry`; }
  }
  try { utf8.decode(b); } catch { return 'is not valid UTF-8, which a text field cannot carry'; }
  return null;
}

// --- The browser and the live page ----------------------------------------------
const puppeteer = await puppeteerBetolt();
if (!puppeteer) { kihagy('puppeteer-core is not installed (npm ci --prefix tests/bongeszo)'); }
const bongeszoUt = bongeszoKeres(k.chromium);
if (!bongeszoUt) { kihagy('no Chromium on PATH (give one with --chromium PATH)'); }

// The companion's page on a t2.txt of its own; the test needs the search in it.
const companion = resolve(k.companion);
const ELSO = ['Az alma nem esik messze a f\u00E1j\u00E1t\u00F3l.', 'messze'];
let elsoOldal;
try {
  elsoOldal = oldalIr(companion, t2Mappa('elo', Buffer.from(ELSO[0]), Buffer.from(ELSO[1])));
} catch (e) {
  console.log(`FAILED  the companion's page: ${e.message}`);
  process.exit(1);
}
if (elsoOldal.modul === '') {
  kihagy('the companion was built without the search in its page (no working em++ when it was configured)');
}

let bongeszo;
try {
  bongeszo = await bongeszoIndit(puppeteer, bongeszoUt, munka);
} catch (e) {
  kihagy(`the browser (${bongeszoUt}) does not start here: ${e.message.split('\n')[0]}`);
}

// A page, watched: any request but its own file and its blob: worker, any
// worker from elsewhere, any script error and anything logged as an error
// (the Log domain also gets what the worker's policy refused) is kept and
// reported by tiszta.
async function megnyit(fajl) {
  const lap = await bongeszo.newPage();
  const url = pathToFileURL(fajl).href;
  const gond = [];
  await lap.setViewport({ width: SZELESSEG, height: MAGASSAG, deviceScaleFactor: 1 });
  await lap.setRequestInterception(true);
  lap.on('request', (r) => {
    if (r.url() === url || r.url().startsWith('blob:')) { r.continue(); } else { gond.push(`the page asked for ${r.url()}`); r.abort(); }
  });
  lap.on('workercreated', (w) => { if (!w.url().startsWith('blob:')) { gond.push(`a worker from ${w.url()}`); } });
  lap.on('pageerror', (e) => gond.push(`script error: ${e.message}`));
  lap.on('console', (m) => { if (m.type() === 'error' || m.type() === 'assert') { gond.push(`console error: ${m.text()}`); } });
  const naplo = await lap.createCDPSession();
  naplo.on('Log.entryAdded', ({ entry }) => { if (entry.level === 'error') { gond.push(`logged as an error: ${entry.text}`); } });
  await naplo.send('Log.enable');
  await lap.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (e) => console.error(`blocked by the page's policy: ${e.blockedURI}`));
  });
  await lap.goto(url, { waitUntil: 'load' });
  await lap.waitForSelector('body[data-lepesszam]', { timeout: 10000 }).catch(() => hiba('the page never set body[data-lepesszam]'));
  lap.tiszta = (hol) => {
    if (gond.length) { hiba(`${hol}: ${gond.splice(0).join('; ')}`); }
  };
  return lap;
}

// The state of the page's search; with ertekek, what the fields hold too.
const mezok = (ertekek) => ({
  allapot: document.body.dataset.allapot,
  futasok: document.body.dataset.futasok,
  uzenet: document.getElementById('bemenet-allapot').textContent,
  hibas: document.getElementById('bemenet-allapot').classList.contains('hiba'),
  szoveg: ertekek ? document.getElementById('szoveg-mezo').value : null,
  szo: ertekek ? document.getElementById('szo-mezo').value : null,
});

// Types the two lines into the fields as a learner would (a field emptied
// first), or with beilleszt sets them by script with an input event, the way
// a paste lands; then submits with Enter in the word field, or with the
// button. Gives the fields' state before the submit.
async function gepel(lap, s, p, { beilleszt = false, gombbal = false } = {}) {
  const [sz, pz] = [s, p].map((b) => utf8.decode(b));
  for (const [id, ertek] of [['#szoveg-mezo', sz], ['#szo-mezo', pz]]) {
    if (beilleszt) {
      await lap.$eval(id, (el, v) => { el.value = v; el.dispatchEvent(new Event('input', { bubbles: true })); }, ertek);
      continue;
    }
    await lap.click(id);
    await lap.keyboard.down('Control');
    await lap.keyboard.press('KeyA');
    await lap.keyboard.up('Control');
    await lap.keyboard.press('Backspace');
    // A control character as text: its key would do something else (Tab moves on).
    for (const ch of ertek) {
      if (ch < ' ' || ch === '\u007F') { await lap.keyboard.sendCharacter(ch); } else { await lap.keyboard.type(ch); }
    }
  }
  const elotte = await lap.evaluate(mezok, true);
  // What the fields hold now is what the learner meant, byte for byte.
  const kodolo = new TextEncoder();
  if (!Buffer.from(kodolo.encode(elotte.szoveg)).equals(Buffer.from(s))) { hiba(`the text field holds ${JSON.stringify(elotte.szoveg.slice(0, 80))}, not what was typed`); }
  if (!Buffer.from(kodolo.encode(elotte.szo)).equals(Buffer.from(p))) { hiba(`the word field holds ${JSON.stringify(elotte.szo.slice(0, 80))}, not what was typed`); }
  if (gombbal) { await lap.click('#g-keres'); } else { await lap.focus('#szo-mezo'); await lap.keyboard.press('Enter'); }
  return elotte;
}

// Waits for the run that the submit started to end, and for the page to be
// ready again at step 0 of it.
async function lefutott(lap, elotte) {
  await lap.waitForFunction((f) => document.body.dataset.futasok !== f || document.body.dataset.allapot === 'hiba',
    { timeout: VARAKOZAS, polling: 50 }, elotte.futasok).catch(async () => {
    const most = await lap.evaluate(mezok);
    hiba(`no answer in ${VARAKOZAS / 1000} s: data-allapot ${most.allapot}, ${JSON.stringify(most.uzenet)}`);
  });
  const most = await lap.evaluate(mezok);
  if (most.allapot === 'hiba') { hiba(`the run ended in an error: ${JSON.stringify(most.uzenet)}`); }
  elvart('runs completed (data-futasok)', Number(elotte.futasok) + 1, most.futasok);
  elvart('data-allapot after a run', 'kesz', most.allapot);
  if (most.hibas) { hiba(`#bemenet-allapot still says it failed: ${JSON.stringify(most.uzenet)}`); }
  elvart('the step after a run', 0, await lap.evaluate(() => document.body.dataset.lepes));
}

// Every step of a page, from the first, as the keys reach them.
async function lepesei(fajl) {
  const lap = await megnyit(fajl);
  try {
    const { allapotMost, nyomSor } = await lepteto(lap);
    const elso = await allapotMost();
    const minden = [elso, ...await nyomSor('ArrowRight', elso.lepesszam - 1)];
    lap.tiszta(`the companion's own page ${fajl}`);
    return minden;
  } finally {
    await lap.close();
  }
}

// What the live page shows at each step, against the companion's own page.
const MINDEN = [...ALLAPOT, 'lepesszam', 'uzenet', 'tankonyv', 'megjegyzesek', 'lathato'];
function ugyanaz(elo, sajat) {
  elvart('steps, against the companion\'s own page', sajat.length, elo.length);
  elo.forEach((a, s) => {
    for (const m of MINDEN) {
      const x = JSON.stringify(a[m]), y = JSON.stringify(sajat[s][m]);
      if (x !== y) { hiba(`step ${s} (${a.fajta}): ${m} is ${x}, the companion's own page shows ${y}`); }
    }
  });
}

// The run the page just made on s and p, step by step, against the
// companion's on the same bytes: its text trace, then its own page.
async function osszevet(lap, program, nev, s, p) {
  const ide = t2Mappa(nev, s, p);
  const r = fut(program, [], ide);
  if (r.status !== 0) { hiba(`${basename(program)} exited ${r.status}: ${r.stderr}`); }
  const vart = nyomkovetesbol(r.stdout);
  const sajat = oldalIr(program, ide);
  const [S, P] = t2Sorai(readFileSync(join(ide, 't2.txt')));
  for (const [mi, szegm, sor] of [['text', sajat.A.szoveg, S], ['word', sajat.A.szo, P]]) {
    for (const sz of szegm) { sz.bajtok.forEach((b, q) => elvart(`the companion's page's ${mi} byte ${sz.kezd + q}`, sor[sz.kezd + q], b)); }
  }
  const lefedett = (szegm, sor) => { const b = bajtolvaso(szegm); return (x) => (b(x) === undefined ? undefined : sor[x]); };
  // The typed search's sentences are the module's, the same as the companion's record.
  const elo = await eloreEllenoriz(lap, vart, lefedett(sajat.A.szoveg, S), lefedett(sajat.A.szo, P), sajat.A);
  ugyanaz(elo, await lepesei(sajat.fajl));
  return { vart, elo };
}

// A run by the learner's hand: typed, submitted, and the first step taken
// with the key the page's message names.
async function gepelveFut(lap, s, p, mod = {}) {
  const elotte = await gepel(lap, s, p, mod);
  await lefutott(lap, elotte);
  await lap.keyboard.press('ArrowRight');
  const most = await lap.evaluate(() => document.body.dataset.lepes);
  if (most !== '1') { hiba(`ArrowRight after the run left the page at step ${most}, not 1 (is the focus still in a field?)`); }
  await lap.keyboard.press('Home');
}

// --- Random cases -----------------------------------------------------------------
// mulberry32: small, and the same numbers from the same seed everywhere.
function veletlen(mag) {
  let a = mag >>> 0;
  return () => {
    a = (a + 0x6D2B79F5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
// Few letters, so the word is often there or nearly; a two-byte letter and
// a space among them. The word is half the time cut from the text.
function veletlenEset(r) {
  const ABC = ['a', 'a', 'a', 'b', 'b', '\u00E9', ' '];
  const szo = (db) => Array.from({ length: db }, () => ABC[Math.floor(r() * ABC.length)]).join('');
  const s = szo(Math.floor(r() * 25));
  let p;
  if (s.length && r() < 0.5) {
    const t = [...s], tol = Math.floor(r() * t.length);
    p = t.slice(tol, tol + 1 + Math.floor(r() * 4)).join('');
  } else {
    p = szo(Math.floor(r() * 5));
  }
  return [Buffer.from(s), Buffer.from(p)];
}

// --- The cases ----------------------------------------------------------------------
const esetek = [];
const eset = (nev, futtat) => esetek.push({ nev, futtat });
const kihagyottak = [];
const lap = await megnyit(elsoOldal.fajl);

eset('the live page', async () => {
  if (elsoOldal.meret >= LEGNAGYOBB_OLDAL) { hiba(`lepesek.html with its search is ${elsoOldal.meret} bytes`); }
  const m = await lap.evaluate(() => ({
    bemenet: !document.getElementById('bemenet').hidden, nincs: !document.getElementById('modul-nincs').hidden,
  }));
  if (!m.bemenet || m.nincs) { hiba('the page has its search, yet shows no fields, or says it has none'); }
  const most = await lap.evaluate(mezok, true);
  elvart('data-allapot on loading', 'kesz', most.allapot);
  elvart('data-futasok on loading', '0', most.futasok);
  elvart('the text field on loading (line 1 of t2.txt)', ELSO[0], most.szoveg);
  elvart('the word field on loading (line 2 of t2.txt)', ELSO[1], most.szo);
  lap.tiszta('on loading');
  console.log(`        lepesek.html with its search: ${elsoOldal.meret} bytes`);
});

// The cases of examples/, each typed into the same page in turn.
const peldak = resolve(k.examples);
const sorok = [...readFileSync(join(peldak, 'README.md'), 'utf8').matchAll(/^\|\s*`([^`]+)`\s*\|.*\|\s*`([^`]+)`\s*\|\s*$/gm)];
if (!sorok.length) { eset('examples/README.md', () => hiba('no case listed (rows "| `folder` | ... | `verdict` |")')); }
sorok.forEach(([, mappa, valasz], x) => {
  const [s, p] = t2Sorai(readFileSync(join(peldak, mappa, 't2.txt')));
  const miert = nemHordozhato(s) ? `its text ${nemHordozhato(s)}` : nemHordozhato(p) ? `its word ${nemHordozhato(p)}` : null;
  if (miert) { kihagyottak.push(`${mappa}: ${miert}`); return; }
  eset(`typed: ${mappa}`, async () => {
    await gepelveFut(lap, s, p, { gombbal: x % 2 === 1 });
    const { vart } = await osszevet(lap, companion, mappa, s, p);
    elvart('the verdict, as examples/README.md lists it', valasz, vart.valasz);
    lap.tiszta(`${mappa}, after its run and steps`);
  });
});

const r = veletlen(MAG);
for (let x = 1; x <= 12; x++) {
  const [s, p] = veletlenEset(r);
  eset(`random ${x} (--mag ${MAG}): ${JSON.stringify(utf8.decode(s))} / ${JSON.stringify(utf8.decode(p))}`, async () => {
    await gepelveFut(lap, s, p, { gombbal: x % 2 === 0 });
    await osszevet(lap, companion, `random_${x}`, s, p);
    lap.tiszta(`random ${x}`);
  });
}

// A long text pasted: the same counts and the same steps as the companion's.
eset('1 MiB text, set by script with an input event as a paste', async () => {
  const mondat = Buffer.from('Az alma nem esik messze a f\u00E1j\u00E1t\u00F3l. ');
  const p = Buffer.from('kortefa');
  const s = Buffer.alloc(1 << 20, 0x20);
  for (let q = 0; q + mondat.length <= s.length - p.length; q += mondat.length) { mondat.copy(s, q); }
  p.copy(s, s.length - p.length);
  await lefutott(lap, await gepel(lap, s, p, { beilleszt: true, gombbal: true }));
  const { vart } = await osszevet(lap, companion, 'egy_mib', s, p);
  elvart('the verdict on the 1 MiB text', 'benne van', vart.valasz);
  lap.tiszta('1 MiB text');
});

// The limit counts UTF-8 bytes: 8 Mi two-byte letters are 16 MiB, just in.
eset('the 16 MiB limit, in UTF-8 bytes', async () => {
  const set = (szoveg, szo) => lap.evaluate((a, b) => {
    for (const [id, v] of [['szoveg-mezo', a], ['szo-mezo', b]]) {
      const el = document.getElementById(id);
      el.value = v.kind === 'ismetles' ? v.mit.repeat(v.db) + v.utana : v;
      el.dispatchEvent(new Event('input', { bubbles: true }));
    }
  }, szoveg, szo);
  const bekuld = async () => {
    const elotte = await lap.evaluate(mezok);
    await lap.click('#g-keres');
    return elotte;
  };
  for (const [mi, szoveg, szo, kezdet] of [
    ['text', { kind: 'ismetles', mit: '\u00E9', db: HATAR / 2, utana: 'a' }, 'a', 'A sz\u00F6veg t\u00FAl hossz\u00FA: 16,0 MiB.'],
    ['word', 'alma', { kind: 'ismetles', mit: 'a', db: HATAR + 1, utana: '' }, 'A sz\u00F3 t\u00FAl hossz\u00FA: 16,0 MiB.'],
  ]) {
    await set(szoveg, szo);
    const elotte = await bekuld();
    const most = await lap.evaluate(mezok);
    elvart(`data-allapot with a ${mi} of 16 MiB and a byte`, 'hiba', most.allapot);
    if (!most.hibas || !most.uzenet.startsWith(kezdet) || !most.uzenet.includes('Legfeljebb 16,0 MiB lehet.')) {
      hiba(`with a ${mi} over the limit the page says ${JSON.stringify(most.uzenet)}`);
    }
    elvart('data-futasok after a refused run', elotte.futasok, most.futasok);
  }
  // Exactly at the limit it runs, to the same end as the companion's.
  await set({ kind: 'ismetles', mit: '\u00E9', db: HATAR / 2, utana: '' }, 'a');
  await lefutott(lap, await bekuld());
  const s = Buffer.from('\u00E9'.repeat(HATAR / 2)), p = Buffer.from('a');
  const ide = t2Mappa('hatar', s, p);
  const nat = fut(companion, [], ide);
  if (nat.status !== 0) { hiba(`lepesenkent exited ${nat.status}: ${nat.stderr}`); }
  const vart = nyomkovetesbol(nat.stdout);
  await lap.keyboard.press('End');
  const vege = await lap.evaluate(() => ({
    poziciok: document.getElementById('poziciok').textContent,
    osszehasonlitasok: document.getElementById('osszehasonlitasok').textContent,
    valasz: document.getElementById('valasz').textContent,
  }));
  elvart('positions tried on 16 MiB', vart.osszesen.poziciok, vege.poziciok);
  elvart('comparisons on 16 MiB', vart.osszesen.osszehasonlitasok, vege.osszehasonlitasok);
  elvart('the verdict on 16 MiB', vart.valasz, vege.valasz);
  lap.tiszta('at the limit');
});

// A learner's slip, built into the page's search too: what the page runs
// is that code, the textbook beside it where it differs.
if (k.botlas) {
  const botlas = resolve(k.botlas);
  let blap = null;
  const botlasLap = async () => {
    if (blap) { return blap; }
    const o = oldalIr(botlas, t2Mappa('botlas', Buffer.from('alma'), Buffer.from('fa')));
    if (o.modul === '') { hiba(`${basename(botlas)}'s page has no search in it`); }
    if (o.meret >= LEGNAGYOBB_OLDAL) { hiba(`${basename(botlas)}'s lepesek.html is ${o.meret} bytes`); }
    blap = await megnyit(o.fajl);
    return blap;
  };
  const rb = veletlen(MAG + 1);
  const botlasEsetek = [['aaab', 'aab'], ['almafa', 'fa'], ...Array.from({ length: 3 }, () => veletlenEset(rb))];
  botlasEsetek.forEach(([s, p], x) => {
    [s, p] = [Buffer.from(s), Buffer.from(p)];
    eset(`slip ${basename(botlas)}: ${JSON.stringify(utf8.decode(s))} / ${JSON.stringify(utf8.decode(p))}` +
      (x >= 2 ? ` (--mag ${MAG}, plus 1)` : ''), async () => {
      const bl = await botlasLap();
      await gepelveFut(bl, s, p, { gombbal: x % 2 === 1 });
      const { elo } = await osszevet(bl, botlas, `botlas_${x}`, s, p);
      // On aaab the slip differs from the textbook scan, and the page says where.
      if (x === 0 && !elo.some((a) => a.tankonyv)) { hiba('the textbook\'s comparison is shown at no step'); }
      bl.tiszta(`slip ${x}`);
    });
  });
}

// Feladat never moves on: the recorder stops it, the page says so, shows no
// verdict, and is ready for the next text.
if (k.vegtelen) {
  eset(`a loop without end: ${basename(k.vegtelen)}`, async () => {
    const vegtelen = resolve(k.vegtelen);
    // A text its search ends on (the word at 0), for a page at all.
    const o = oldalIr(vegtelen, t2Mappa('vegtelen_oldal', Buffer.from('alma'), Buffer.from('al')));
    if (o.modul === '') { hiba(`${basename(vegtelen)}'s page has no search in it`); }
    const vl = await megnyit(o.fajl);
    try {
      const [s, p] = [Buffer.from('aaab'), Buffer.from('aab')];
      await gepelveFut(vl, s, p);
      const ide = t2Mappa('vegtelen', s, p);
      const nat = fut(vegtelen, [], ide);
      if (nat.status === 0) { hiba(`${basename(vegtelen)} on aaab / aab exited 0: not the slip meant`); }
      const leallas = nat.stderr.trim();
      if (!leallas.startsWith('A lepesenkent megallitotta a keresest')) { hiba(`${basename(vegtelen)} said ${JSON.stringify(nat.stderr)}`); }
      const vart = nyomkovetesbol(nat.stdout, true);
      vart.korlat = String((s.length - p.length + 1) * p.length);
      const elo = await eloreEllenoriz(vl, vart, (x) => s[x], (x) => p[x]);
      const vege = elo[elo.length - 1];
      // The page says it in accented Hungarian, the console without accents.
      const ekezetNelkul = (x) => x.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
      if (!vege.megjegyzesek || !ekezetNelkul(vege.megjegyzesek).includes(leallas)) {
        hiba(`the notes do not say the scan was stopped: ${JSON.stringify(vege.megjegyzesek)}`);
      }
      if (!ekezetNelkul(vege.uzenet).includes(leallas)) { hiba(`the last step does not say the scan was stopped: ${JSON.stringify(vege.uzenet)}`); }
      // And the next text runs as ever.
      const elotte = await gepel(vl, Buffer.from('alma'), Buffer.from('al'), { gombbal: true });
      await lefutott(vl, elotte);
      vl.tiszta('a loop without end');
    } finally {
      await vl.close();
    }
  });
}

// A learner's Egyezik that keeps a count in a global and gives up after 100
// comparisons: two searches typed in a row, the second must be what the
// program does on its own bytes, not what it does after the first.
if (k.allapot) {
  eset(`two searches in a row on code with state: ${basename(k.allapot)}`, async () => {
    const allapot = resolve(k.allapot);
    const o = oldalIr(allapot, t2Mappa('allapot_oldal', Buffer.from('alma'), Buffer.from('al')));
    if (o.modul === '') { hiba(`${basename(allapot)}'s page has no search in it`); }
    const al = await megnyit(o.fajl);
    try {
      // 58 positions of 3 comparisons each: the count passes 100.
      await gepelveFut(al, Buffer.from('a'.repeat(60)), Buffer.from('aab'));
      const [s, p] = [Buffer.from('abc'), Buffer.from('abc')];
      await gepelveFut(al, s, p, { gombbal: true });
      await osszevet(al, allapot, 'allapot', s, p);
      al.tiszta('two searches in a row');
    } finally {
      await al.close();
    }
  });
}

let jo = 0, rossz = 0;
for (const e of esetek) {
  if (k.csak && !e.nev.includes(k.csak)) { continue; }
  if (!szeletben(k.szelet, esetek.indexOf(e))) { continue; }
  const kezd = Date.now();
  try {
    await e.futtat();
    jo += 1;
    console.log(`ok      ${e.nev} (${((Date.now() - kezd) / 1000).toFixed(1)} s)`);
  } catch (x) {
    rossz += 1;
    console.log(`FAILED  ${e.nev}: ${x instanceof Hiba ? x.message : x.stack}`);
  }
}
for (const ok of kihagyottak) { console.log(`not typed: ${ok}`); }
await bongeszo.close();
console.log(`${jo} passed, ${rossz} failed`);
process.exit(rossz ? 1 : 0);
