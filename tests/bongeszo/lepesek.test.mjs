// The page that lepesenkent --html writes, opened from disk in a headless
// Chromium and stepped through with the keys.
//
//   node tests/bongeszo/lepesek.test.mjs --companion PATH/lepesenkent --examples PATH/examples --work DIR
//        [--sablon lepesenkent/lepesek.html --minta tests/bongeszo/minta] [--szelet K/N]
//        [--chromium PATH | --firefox PATH] [--csak NAME]
//
// For each case of examples/README.md the companion's text trace, run in that
// folder, is what the page must show; lepesenkent --html writes the page into
// a copy of the folder under --work. With --sablon and --minta (either mode
// or both), each sample JSON is put into the template as the companion does,
// and the sample's own record is what the page must show. --csak NAME runs
// the cases whose name contains NAME; --szelet K/N the K-th of N parts of
// them (tests/bongeszo/oldal.mjs). The browser is the Chromium named, or
// the first on PATH; with --firefox, that Firefox instead.
//
// What this test reads of the page: tests/bongeszo/osszevetes.mjs.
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
  HELYORZO, bongeszoIndit, bongeszoKeres, jsonOlvas, kapcsolok, mondatokkal, puppeteerBetolt, sablonbol, szeletben,
} from './oldal.mjs';
import {
  ALLAPOT, Hiba, MAGASSAG, SZELESSEG, bajtolvaso, elvart, eloreEllenoriz, hex2, hiba, lepteto,
  nyomkovetesbol, t2Sorai,
} from './osszevetes.mjs';

const LEGNAGYOBB_OLDAL = 1024 * 1024;         // the template plus the companion's JSON cap

let k;
try {
  k = kapcsolok(process.argv.slice(2), ['companion', 'examples', 'work', 'chromium', 'firefox', 'sablon', 'minta', 'csak', 'szelet']);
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

// A sample's own record.
function rekordbol(A) {
  const kp = A.kihagyott_poziciok;
  return {
    valasz: A.valasz,
    korlat: A.korlat,
    // A position worked out from the comparisons shows no i: the code's is not known.
    poziciok: A.poziciok.map((e) => ({
      i: e.szamolt ? '' : e.i, sorszam: BigInt(e.sorszam),
      osszeg: BigInt(e.elotte) + BigInt(e.osszehasonlitas) + BigInt(e.konyvtari || 0), eredmeny: e.eredmeny,
      hivas_nelkul: Boolean(e.hivas_nelkul),
    })),
    kihagyas: kp ? { utan: kp.utan, poziciok: BigInt(kp.poziciok), osszehasonlitasok: BigInt(kp.osszehasonlitasok) } : null,
    osszesen: { poziciok: BigInt(A.osszesen.poziciok), osszehasonlitasok: BigInt(A.osszesen.osszehasonlitasok) },
  };
}

async function lapProba(oldal, vart, bajtS, bajtP, rekord) {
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
    const { allapotMost, nyom, nyomSor } = await lepteto(lap);
    const elore = await eloreEllenoriz(lap, vart, bajtS, bajtP, rekord);
    const utolso = elore.length - 1;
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
        await lapProba(oldal, vart, lefedett(A.szoveg, s), lefedett(A.szo, p), A);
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
      if (b.length > 80 * 1024) { hiba(`the template is ${b.length} bytes`); }
      // The script writes no sentence of the trace and runs no scan of its
      // own: the sentences come with the record (comments left out).
      const szkript = sz.slice(sz.lastIndexOf('<script>'))
        .replace(/\\u([0-9A-Fa-f]{4})/g, (_, h) => String.fromCharCode(parseInt(h, 16)))
        .replace(/^\s*\/\/.*$/gm, '');
      for (const szo of ['\u00D6sszehasonl\u00EDt\u00E1s', '\u00F6sszehasonl\u00EDt\u00E1s', 'kezd\u0151poz\u00EDci\u00F3',
        'Egyezik', 'A tank\u00F6nyvi keres\u00E9s', 'egyeznek', 'elt\u00E9rnek', 'tankonyviProba']) {
        if (szkript.includes(szo)) { hiba(`the page's script holds ${JSON.stringify(szo)}: the trace's words come with the record`); }
      }
    },
  });
  for (const f of readdirSync(mintak).filter((x) => x.endsWith('.json')).sort()) {
    esetek.push({
      nev: `sample ${basename(f, '.json')}`,
      futtat: async () => {
        const A = mondatokkal(jsonOlvas(join(mintak, f)));
        const ide = join(munka, 'mintak');
        mkdirSync(ide, { recursive: true });
        const oldal = join(ide, basename(f, '.json') + '.html');
        writeFileSync(oldal, sablonbol(readFileSync(sablonUt, 'utf8'), A));
        await lapProba(oldal, rekordbol(A), bajtolvaso(A.szoveg), bajtolvaso(A.szo), A);
      },
    });
  }
}

let jo = 0, rossz = 0;
for (const e of esetek) {
  if (k.csak && !e.nev.includes(k.csak)) { continue; }
  if (!szeletben(k.szelet, esetek.indexOf(e))) { continue; }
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
