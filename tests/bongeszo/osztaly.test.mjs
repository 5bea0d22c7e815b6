// The class check's page (osztaly.html) as a teacher shows it on a projector,
// at 1024x768: every text at least 18 px, nothing cut off or wider than the
// screen, the groups in their order with their counts, each step page's link
// leading to a file beside it, and not one request off the pupils' folder.
// A screenshot of it is written for a reader to look at.
//
//   node tests/bongeszo/osztaly.test.mjs --oldal DIR/osztaly.html --kep FILE.png --work DIR
//        [--chromium PATH]
//
// Exit status: 0 passed; 1 failed; 2 a wrong command line; 77 it cannot run
// here (no puppeteer-core, no Chromium), with the reason.
import { existsSync, mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { bongeszoIndit, bongeszoKeres, kapcsolok, puppeteerBetolt } from './oldal.mjs';

const LEGKISEBB = 18;
// The test class's groups, in the page's order: the faults, largest first,
// then those that do not build, do not stop, crash, and the right ones.
const CSOPORTOK = [
  'a j nincs visszaállítva 0-ra: 2 tanuló',
  'az i nem 0-ról indul: 1 tanuló',
  'az utolsó kezdőpozíció kimarad (< áll <= helyett): 1 tanuló',
  's[j] áll s[i + j] helyett: 1 tanuló',
  'többet ír ki a válasznál: 1 tanuló',
  'nem fordul le: 1 tanuló',
  'nem áll meg: 1 tanuló',
  'összeomlik vagy vég nélkül ír: 1 tanuló',
  'jó: 5 tanuló',
];

let k;
try {
  k = kapcsolok(process.argv.slice(2), ['oldal', 'kep', 'work', 'chromium']);
} catch (e) {
  console.error(e.message);
  process.exit(2);
}
if (!k.oldal || !k.kep || !k.work) {
  console.error('usage: node osztaly.test.mjs --oldal OSZTALY.HTML --kep FILE.png --work DIR');
  process.exit(2);
}
const puppeteer = await puppeteerBetolt();
if (!puppeteer) { console.log('skipped: puppeteer-core is not installed (npm ci --prefix tests/bongeszo)'); process.exit(77); }
const ut = bongeszoKeres(k.chromium);
if (!ut) { console.log('skipped: no Chromium on PATH (give one with --chromium PATH)'); process.exit(77); }
mkdirSync(resolve(k.work), { recursive: true });

const hibak = [];
const oldal = resolve(k.oldal);
const bongeszo = await bongeszoIndit(puppeteer, ut, resolve(k.work));
try {
  const lap = await bongeszo.newPage();
  await lap.setViewport({ width: 1024, height: 768 });
  const kerelmek = [];
  await lap.setRequestInterception(true);
  lap.on('request', (r) => {
    if (r.url() !== pathToFileURL(oldal).href) { kerelmek.push(r.url()); r.abort(); } else { r.continue(); }
  });
  await lap.goto(pathToFileURL(oldal).href, { waitUntil: 'load' });
  const adat = await lap.evaluate((legkisebb) => {
    const kicsik = [];
    const kilogok = [];
    for (const e of document.body.querySelectorAll('*')) {
      const sajat = [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim() !== '');
      if (!sajat) { continue; }
      const st = getComputedStyle(e);
      if (parseFloat(st.fontSize) < legkisebb) { kicsik.push(`${e.tagName}: ${st.fontSize} "${e.textContent.trim().slice(0, 40)}"`); }
      const r = e.getBoundingClientRect();
      if (r.left < 0 || r.right > document.documentElement.clientWidth + 0.5 || e.scrollWidth > e.clientWidth + 1 && st.overflowX === 'hidden') {
        kilogok.push(`${e.tagName} "${e.textContent.trim().slice(0, 40)}" ${r.left}..${r.right}`);
      }
    }
    return {
      kicsik, kilogok,
      szeles: document.documentElement.scrollWidth,
      csoportok: [...document.querySelectorAll('h2')].map((h) => h.textContent),
      leggyakoribb: [...document.querySelectorAll('.leggyakoribb li')].map((l) => l.textContent),
      linkek: [...document.querySelectorAll('a')].map((a) => a.getAttribute('href')),
    };
  }, LEGKISEBB);
  if (adat.kicsik.length) { hibak.push(`texts under ${LEGKISEBB} px: ${adat.kicsik.join('; ')}`); }
  if (adat.kilogok.length) { hibak.push(`cut off or off the screen: ${adat.kilogok.join('; ')}`); }
  if (adat.szeles > 1024) { hibak.push(`the page is ${adat.szeles} px wide, wider than the screen`); }
  if (JSON.stringify(adat.csoportok) !== JSON.stringify(CSOPORTOK)) {
    hibak.push(`groups: ${JSON.stringify(adat.csoportok)}, expected ${JSON.stringify(CSOPORTOK)}`);
  }
  if (adat.leggyakoribb.length !== 3 || adat.leggyakoribb[0] !== CSOPORTOK[0]) {
    hibak.push(`the three commonest: ${JSON.stringify(adat.leggyakoribb)}`);
  }
  // Every pupil whose program built has a step page, and each is there.
  if (adat.linkek.length !== 13) { hibak.push(`${adat.linkek.length} step pages linked, expected 13`); }
  for (const h of adat.linkek) {
    if (!/^lepesek_[A-Za-z0-9_]+\.html$/.test(h) || !existsSync(join(dirname(oldal), h))) {
      hibak.push(`link ${h} leads to no step page beside the page`);
    }
  }
  if (kerelmek.length) { hibak.push(`requests: ${kerelmek.join(' ')}`); }
  await lap.screenshot({ path: resolve(k.kep) });
  console.log(`screenshot: ${resolve(k.kep)}`);
} finally {
  await bongeszo.close();
}
if (hibak.length) {
  console.error(hibak.join('\n'));
  process.exit(1);
}
console.log('osztaly.html: readable at 1024x768, groups and links as expected, no request');
