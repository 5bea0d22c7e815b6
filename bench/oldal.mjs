// The page's own search, measured in a headless Chromium: a long text set
// in the page and traced there, against the companion writing the page for
// the same t2.txt; the page's size with its search; and how soon the page
// is ready for its first step.
//
//   node bench/oldal.mjs --companion PATH/lepesenkent --work DIR --meret BYTES --futasok N --ki OUT.json
//        [--chromium PATH]
//
// The t2.txt is the benchmark's sentence repeated to --meret bytes and a
// word not in it (as bench/run makes its big line). Each figure is taken
// --futasok times:
// - native: lepesenkent --html in that folder, wall time from its start to
//   its end, as Node starts it;
// - typed: the text set in the page's field by script with an input event
//   (a paste), the word typed there, then from the click on the search
//   button to body[data-futasok] going up (the new trace drawn at step 0);
// - ready: from the navigation's start to body[data-lepesszam] set, and to
//   the frame after the one that drew it, on a fresh tab each time.
// The counts the page ends on are checked against the companion's text
// trace, so a fast wrong answer is no figure. Writes the raw times (ms) and
// the page's size to --ki; exits 77 with the reason where it cannot measure
// (no puppeteer-core, no Chromium, or a page without the search in it).
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
  bongeszoIndit, bongeszoKeres, kapcsolok, puppeteerBetolt,
} from '../tests/bongeszo/oldal.mjs';

let k;
try {
  k = kapcsolok(process.argv.slice(2), ['companion', 'work', 'meret', 'futasok', 'ki', 'chromium']);
} catch (e) {
  console.error(e.message);
  process.exit(2);
}
if (!k.companion || !k.work || !k.ki || !/^\d+$/.test(k.meret ?? '') || !/^[1-9]\d*$/.test(k.futasok ?? '')) {
  console.error('usage: node bench/oldal.mjs --companion LEPESENKENT --work DIR --meret BYTES --futasok N --ki OUT.json [--chromium PATH]');
  process.exit(2);
}
const meret = Number(k.meret), futasok = Number(k.futasok);
function kihagy(ok) {
  console.log(`skipped: ${ok}`);
  process.exit(77);
}
function baj(uzenet) {
  console.error(`bench/oldal.mjs: ${uzenet}`);
  process.exit(1);
}

const companion = resolve(k.companion), munka = resolve(k.work);
mkdirSync(munka, { recursive: true });
const mondat = 'Az alma nem esik messze a fajatol. ', szo = 'kortefa';
const szoveg = mondat.repeat(Math.ceil(meret / mondat.length)).slice(0, meret);
writeFileSync(join(munka, 't2.txt'), `${szoveg}\n${szo}\n`);

// The companion: its counts for programs (key=value lines, the same under
// any locale), then its page, timed.
const trace = spawnSync(companion, ['--osszegzes'], { cwd: munka, encoding: 'utf8', maxBuffer: 64 << 20 });
if (trace.status !== 0) { baj(`lepesenkent exited ${trace.status}: ${trace.stderr}`); }
const kulcs = (k) => { const m = new RegExp(`^${k}=(.*?)\\r?$`, 'm').exec(trace.stdout); return m ? m[1] : null; };
const osszesen = [null, kulcs('kezdopoziciok'), kulcs('osszehasonlitasok')];
const valasz = [null, kulcs('valasz')];
if (osszesen.includes(null, 1) || valasz[1] === null) { baj('the companion gave no counts or no verdict'); }
const nativ = [];
for (let x = 0; x < futasok; x++) {
  const t0 = process.hrtime.bigint();
  const h = spawnSync(companion, ['--html'], { cwd: munka, stdio: 'ignore' });
  nativ.push(Number(process.hrtime.bigint() - t0) / 1e6);
  if (h.status !== 0) { baj(`lepesenkent --html exited ${h.status}`); }
}
const oldal = join(munka, 'lepesek.html');
const oldalBajt = statSync(oldal).size;
const html = readFileSync(oldal, 'utf8');
const modul = /<script type="text\/plain" id="modul">([\s\S]*?)<\/script>/.exec(html);
if (!modul || modul[1].trim() === '') { kihagy('the companion was built without the search in its page'); }

const puppeteer = await puppeteerBetolt();
if (!puppeteer) { kihagy('puppeteer-core is not installed (npm ci --prefix tests/bongeszo)'); }
const bongeszoUt = bongeszoKeres(k.chromium);
if (!bongeszoUt) { kihagy('no Chromium on PATH (give one with --chromium PATH)'); }
let bongeszo;
try {
  bongeszo = await bongeszoIndit(puppeteer, bongeszoUt, munka);
} catch (e) {
  kihagy(`the browser (${bongeszoUt}) does not start here: ${e.message.split('\n')[0]}`);
}
const url = pathToFileURL(oldal).href;

async function lapNyit() {
  const lap = await bongeszo.newPage();
  await lap.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1 });
  // When the page sets body[data-lepesszam], and when the frame that shows
  // that step has been drawn: the start of the frame after it, so never early.
  await lap.evaluateOnNewDocument(() => {
    window.__mer = { lepesszam: null, rajzolva: null };
    new MutationObserver((_, o) => {
      if (document.body && document.body.dataset.lepesszam) {
        window.__mer.lepesszam = performance.now();
        o.disconnect();
        requestAnimationFrame(() => requestAnimationFrame(() => { window.__mer.rajzolva = performance.now(); }));
      }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-lepesszam'] });
  });
  await lap.goto(url, { waitUntil: 'load' });
  await lap.waitForFunction(() => window.__mer.rajzolva !== null, { timeout: 30000 });
  return lap;
}

const kesz = [], rajzolva = [], gepelt = [];
try {
  for (let x = 0; x < futasok; x++) {
    const lap = await lapNyit();
    const m = await lap.evaluate(() => window.__mer);
    kesz.push(m.lepesszam);
    rajzolva.push(m.rajzolva);
    await lap.close();
  }

  const lap = await lapNyit();
  await lap.$eval('#szoveg-mezo', (el, v) => { el.value = v; el.dispatchEvent(new Event('input', { bubbles: true })); }, szoveg);
  await lap.click('#szo-mezo', { clickCount: 3 });
  await lap.keyboard.type(szo);
  for (let x = 0; x < futasok; x++) {
    const ms = await lap.evaluate(() => new Promise((kesz, hiba) => {
      const elotte = document.body.dataset.futasok;
      let t0;
      const o = new MutationObserver(() => {
        if (document.body.dataset.futasok !== elotte) { o.disconnect(); kesz(performance.now() - t0); }
        if (document.body.dataset.allapot === 'hiba') { o.disconnect(); hiba(new Error(document.getElementById('bemenet-allapot').textContent)); }
      });
      o.observe(document.body, { attributes: true, attributeFilter: ['data-futasok', 'data-allapot'] });
      t0 = performance.now();
      document.getElementById('g-keres').click();
    }));
    gepelt.push(ms);
  }
  await lap.keyboard.press('End');
  const vege = await lap.evaluate(() => ['poziciok', 'osszehasonlitasok', 'valasz'].map((id) => document.getElementById(id).textContent));
  const vart = [osszesen[1], osszesen[2], valasz[1]];
  if (vege.join('|') !== vart.join('|')) { baj(`the page ended on ${vege.join(', ')}, the companion on ${vart.join(', ')}`); }
} finally {
  await bongeszo.close();
}

writeFileSync(resolve(k.ki), JSON.stringify({
  meret, futasok, oldal_bajt: oldalBajt, nativ_ms: nativ, gepelt_ms: gepelt, kesz_ms: kesz, rajzolva_ms: rajzolva,
}, null, 1));
const min = (t) => Math.min(...t).toFixed(1);
console.log(`lepesenkent --html ${min(nativ)} ms, the page's run ${min(gepelt)} ms, ` +
  `ready ${min(kesz)} ms (drawn by ${min(rajzolva)} ms), lepesek.html ${oldalBajt} bytes`);
