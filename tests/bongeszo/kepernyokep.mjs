// A PNG of a page that lepesenkent --html wrote, at a chosen step, in a
// projector-sized window:
//   node tests/bongeszo/kepernyokep.mjs --page lepesek.html --out lepesek.png
//        [--lepes N] [--meret 1280x720] [--chromium PATH] [--szoveg TEXT --szo WORD]
// --lepes: the step (0 is the start; negative counts from the end, -1 is the
// verdict); without it, the first comparison that differs, else the end.
// --szoveg and --szo: typed into the page's fields and searched first (a page
// that carries the search).
// Exits 77 when puppeteer-core or a Chromium is missing, like the test.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { bongeszoIndit, bongeszoKeres, kapcsolok, puppeteerBetolt } from './oldal.mjs';

let k;
try {
  k = kapcsolok(process.argv.slice(2), ['page', 'out', 'lepes', 'meret', 'chromium', 'szoveg', 'szo']);
} catch (e) {
  console.error(e.message);
  process.exit(2);
}
if (!k.page || !k.out) {
  console.error('usage: node kepernyokep.mjs --page FILE --out PNG [--lepes N] [--meret WxH] [--chromium PATH]');
  process.exit(2);
}
const [szel, mag] = (k.meret || '1280x720').split('x').map(Number);
const puppeteer = await puppeteerBetolt();
if (!puppeteer) {
  console.log('skipped: puppeteer-core is not installed (npm ci --prefix tests/bongeszo)');
  process.exit(77);
}
const ut = bongeszoKeres(k.chromium);
if (!ut) {
  console.log('skipped: no Chromium found (give one with --chromium PATH)');
  process.exit(77);
}
const munka = mkdtempSync(join(tmpdir(), 'kepernyokep-'));
let bongeszo;
try {
  bongeszo = await bongeszoIndit(puppeteer, ut, munka);
} catch (e) {
  console.log(`skipped: Chromium does not start here: ${e.message.split('\n')[0]}`);
  rmSync(munka, { recursive: true, force: true });
  process.exit(77);
}
try {
  const lap = await bongeszo.newPage();
  await lap.setViewport({ width: szel, height: mag, deviceScaleFactor: 1 });
  await lap.goto(pathToFileURL(resolve(k.page)).href);
  await lap.waitForSelector('body[data-lepesszam]');
  if (k.szoveg !== undefined || k.szo !== undefined) {
    if (await lap.$eval('#bemenet', (f) => f.hidden)) { throw new Error('this page does not carry the search'); }
    for (const [mezo, ertek] of [['#szoveg-mezo', k.szoveg || ''], ['#szo-mezo', k.szo || '']]) {
      await lap.$eval(mezo, (m) => { m.value = ''; });
      await lap.type(mezo, ertek);
    }
    await lap.keyboard.press('Enter');
    await lap.waitForFunction(() => document.body.dataset.futasok === '1' || document.body.dataset.allapot === 'hiba');
  }
  const lepesszam = Number(await lap.$eval('body', (b) => b.dataset.lepesszam));
  const allapot = () => lap.evaluate(() => ({
    lepes: Number(document.body.dataset.lepes),
    fajta: document.body.dataset.fajta,
    egyezes: document.body.dataset.egyezes,
  }));
  let cel;
  if (k.lepes !== undefined) {
    const x = Number(k.lepes);
    cel = x < 0 ? lepesszam + x : x;
    if (!Number.isInteger(x) || cel < 0 || cel >= lepesszam) {
      throw new Error(`--lepes ${k.lepes}: the page has steps 0 .. ${lepesszam - 1}`);
    }
  }
  for (;;) {
    const a = await allapot();
    if (cel === undefined ? (a.fajta === 'osszehasonlitas' && a.egyezes === '0') || a.lepes === lepesszam - 1
                          : a.lepes === cel) { break; }
    await lap.keyboard.press('ArrowRight');
  }
  await lap.screenshot({ path: k.out });
  console.log(`${k.out}: step ${(await allapot()).lepes} of ${lepesszam}, ${szel}x${mag}`);
} finally {
  await bongeszo.close();
  rmSync(munka, { recursive: true, force: true });
}
