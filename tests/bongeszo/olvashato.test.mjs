// The page that lepesenkent --html writes, as a class sees it off a
// projector: at 1024x768 and 1280x720, every step of every case of
// examples/ and of a learner's slip (its long notes too) is checked for
//   - every text at least 18 px, the fields' text included;
//   - nothing cut off: the page never scrolls, every text lies on the screen
//     or in a panel that shows a sign where it goes on; the notes and the
//     legend whole, the pair compared in the rows' view; the line being run
//     in the source panel's view, no line of a function the trace steps
//     through folded;
//   - every mark drawn named in the legend, the textbook's T over no mark,
//     the rows never moved by the answer's box;
//   - each =/!= mark between the two cells it compares;
// on the slip (s[i] for s[i + j]), the pair the textbook compares marked in
// the cells and named in the legend; and on an ANSI and a BOM t2.txt, the
// search run from the fields on the file's very bytes until a field is
// edited, and the page saying what it searched after that.
//
//   node tests/bongeszo/olvashato.test.mjs --companion PATH/lepesenkent --examples PATH/examples
//        --botlas PATH/lepesenkent_s_i --work DIR [--chromium PATH] [--sablon BUILD/lepesenkent-build/oldal/lepesek.html]
// --sablon: the companions' data and search put into this template instead of
// their own, for working on the template without building them again.
//
// Exit status: 0 passed; 1 failed (case, size, step, what); 2 a wrong command
// line; 77 it cannot run here (no puppeteer-core, no Chromium), with the reason.
import { spawnSync } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { bongeszoIndit, bongeszoKeres, kapcsolok, puppeteerBetolt } from './oldal.mjs';

const MERETEK = [[1024, 768], [1280, 720]];
const LEGKISEBB = 18;   // px: what the back row still reads

let k;
try {
  k = kapcsolok(process.argv.slice(2), ['companion', 'examples', 'botlas', 'j-marad', 'i-egytol', 'felcserelt', 'work', 'chromium', 'sablon']);
} catch (e) {
  console.error(e.message);
  process.exit(2);
}
if (!k.companion || !k.examples || !k.botlas || !k['j-marad'] || !k['i-egytol'] || !k.felcserelt || !k.work) {
  console.error('usage: node olvashato.test.mjs --companion LEPESENKENT --examples DIR --botlas LEPESENKENT_S_I\n' +
    '       --j-marad LEPESENKENT_J_MARAD --i-egytol LEPESENKENT_I_EGYTOL --felcserelt LEPESENKENT_FELCSERELT --work DIR');
  process.exit(2);
}
const puppeteer = await puppeteerBetolt();
if (!puppeteer) { console.log('skipped: puppeteer-core is not installed (npm ci --prefix tests/bongeszo)'); process.exit(77); }
const ut = bongeszoKeres(k.chromium);
if (!ut) { console.log('skipped: no Chromium on PATH (give one with --chromium PATH)'); process.exit(77); }

const munka = resolve(k.work);
rmSync(munka, { recursive: true, force: true });
mkdirSync(munka, { recursive: true });

// The page a companion writes for a t2.txt of these bytes.
function oldal(companion, nev, t2) {
  const ide = join(munka, nev);
  mkdirSync(ide, { recursive: true });
  writeFileSync(join(ide, 't2.txt'), t2);
  const r = spawnSync(resolve(companion), ['--html'], { cwd: ide, encoding: 'latin1', timeout: 120000 });
  if (r.status !== 0) { throw new Error(`${nev}: --html exited ${r.status}: ${r.stderr}`); }
  const fajl = join(ide, 'lepesek.html');
  if (k.sablon) {
    const html = readFileSync(fajl, 'utf8'), darab = (id) => new RegExp(`<script type="[^"]+" id="${id}">([\\s\\S]*?)</script>`).exec(html)[1];
    const [adatok, modul] = [darab('adatok'), darab('modul')];
    writeFileSync(fajl, readFileSync(resolve(k.sablon), 'utf8').replace('@ADATOK@', () => adatok).replace('@MODUL@', () => modul));
  }
  return fajl;
}

// Run inside the page: what a back-row pupil could not read at this step.
function gondok(legkisebb, teteje) {
  const ki = [];
  // The rows stay where they were at the first step: the answer box, filled
  // at the last, moves nothing.
  const cellak = document.getElementById('cellak').getBoundingClientRect().top;
  if (teteje !== null && Math.abs(cellak - teteje) > 0.5) { ki.push(`the rows moved from ${teteje} to ${cellak} px`); }
  // Every mark drawn has its line in the legend.
  const legenda = (document.getElementById('jelek').dataset.jelek || '').split(' ');
  const lathato = (el) => el.getClientRects().length > 0;
  const JELOLES = [
    ['.sor-jel .jelolo.egyezo', 'egyezo'], ['.sor-jel .jelolo.eltero', 'eltero'], ['.sor-jel .jelolo.ismeretlen', 'ismeretlen'],
    ['.sor-p .cella.talalt', 'talalt'], ['#sorok .cella.kivul', 'kivul'], ['#sorok .jel.hex.zaro', 'zaro'],
    ['#sorok .cella.tankonyvi, #sorok .tk-cimke', 'tankonyvi'], ['#sorok .tovabb-jel', 'tovabb'],
    ['#sorok .cella.kihagyva', 'kihagyva'], ['#sorok .ures-szo', 'ures'], ['#sorok .jel.kodpont', 'kodpont'],
    ['#sorok .cella.folyt', 'tobbbajtos'],
  ];
  for (const [valaszto, kulcs] of JELOLES) {
    if ([...document.querySelectorAll(valaszto)].some(lathato) && !legenda.includes(kulcs)) {
      ki.push(`a mark (${valaszto}) is drawn with no line in the legend`);
    }
  }
  for (const j of document.querySelectorAll('#sorok .jel.szimbolum, #sorok .jel.hex:not(.zaro)')) {
    const x = j.textContent, kulcs = { '\u2423': 'szokoz', '\u21E5': 'tab', CR: 'cr', LF: 'lf', NUL: 'nul' }[x];
    if (kulcs ? !legenda.includes(kulcs) : !legenda.includes('vezerlo') && !legenda.includes('utf8')) {
      ki.push(`the byte sign ${x} has no line in the legend`);
    }
  }
  // The textbook's T covers no mark's symbol.
  const szovegTeglalap = (el) => { const r = document.createRange(); r.selectNodeContents(el); return r.getBoundingClientRect(); };
  for (const tk of document.querySelectorAll('.tk-cimke')) {
    const a = tk.getBoundingClientRect();
    for (const jl of document.querySelectorAll('.sor-jel .jelolo')) {
      const b = szovegTeglalap(jl);
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) { ki.push(`the T covers the mark ${jl.textContent}`); }
    }
  }
  const W = innerWidth, H = innerHeight;
  const d = document.documentElement;
  if (d.scrollHeight > H || d.scrollWidth > W) { ki.push(`the page scrolls (${d.scrollWidth}x${d.scrollHeight})`); }
  // The notes and the legend are read whole: their panel never goes on below.
  const magy = document.getElementById('magyarazat');
  if (magy.scrollHeight > magy.clientHeight + 1) { ki.push(`the notes' panel goes on below (${magy.scrollHeight - magy.clientHeight} px)`); }
  const jelek = document.getElementById('jelek');
  if (!jelek.hidden) {
    const r = jelek.getBoundingClientRect();
    if (r.top < -0.5 || r.bottom > H + 0.5 || r.right > W + 0.5) { ki.push('the legend is not wholly on the screen'); }
  }
  // The pair being compared, in view in the rows of s and p.
  const sorok = document.getElementById('sorok').getBoundingClientRect();
  for (const c of document.querySelectorAll('#sorok .cella.aktiv')) {
    const r = c.getBoundingClientRect();
    if (r.left < sorok.left - 0.5 || r.right > Math.min(sorok.right, W) + 0.5) { ki.push(`the compared cell ${c.dataset.s ?? c.dataset.p} is out of the rows' view`); }
  }
  if (document.body.dataset.fajta === 'osszehasonlitas') {
    const most = document.querySelector('.sor-jel .jelolo:not(.korabbi)');
    if (!most) { ki.push('the pair compared now has no mark in view'); }
    else {
      if (most.dataset.s !== '' && !document.querySelector(`.sor-s .cella[data-s="${most.dataset.s}"]`)) { ki.push(`s[${most.dataset.s}], compared now, is not drawn`); }
      if (most.dataset.p !== '' && !document.querySelector(`.sor-p .cella[data-p="${most.dataset.p}"]`)) { ki.push(`p[${most.dataset.p}], compared now, is not drawn`); }
    }
  }
  const gorgetok = [...document.querySelectorAll('#forras, #magyarazat')];
  for (const g of gorgetok) {
    const lent = g.scrollTop + g.clientHeight < g.scrollHeight - 2, fent = g.scrollTop > 2;
    if (lent && !g.classList.contains('van-lent') || fent && !g.classList.contains('van-fent')) {
      ki.push(`#${g.id} goes on with no sign of it`);
    }
  }
  const nev = (el) => el.id ? '#' + el.id : el.className ? `${el.tagName.toLowerCase()}.${String(el.className).split(' ').join('.')}` : el.tagName.toLowerCase();
  for (const el of document.body.querySelectorAll('*')) {
    if (el.tagName === 'SCRIPT') { continue; }
    const sajat = el.tagName === 'INPUT' && el.type === 'text' ? el.value :
      [...el.childNodes].filter((c) => c.nodeType === 3).map((c) => c.textContent).join('').trim();
    if (!sajat || !el.getClientRects().length || getComputedStyle(el).visibility === 'hidden') { continue; }
    const cs = getComputedStyle(el);
    if (parseFloat(cs.fontSize) < legkisebb) { ki.push(`${nev(el)} "${sajat.slice(0, 30)}" is ${cs.fontSize}`); }
    if (el.scrollWidth > el.clientWidth + 1 && el.tagName !== 'INPUT' && cs.overflowX !== 'visible' && !el.closest('#forras')) {
      ki.push(`${nev(el)} "${sajat.slice(0, 30)}" is cut at its right edge`);
    }
    const r = el.getBoundingClientRect();
    const g = gorgetok.find((x) => x.contains(el));
    if (g) { continue; }   // a panel's own sign says where it goes on
    if (r.left < -0.5 || r.right > W + 0.5 || r.top < -0.5 || r.bottom > H + 0.5) {
      ki.push(`${nev(el)} "${sajat.slice(0, 30)}" lies off the screen`);
    }
  }
  // The line being run in the source's view; no line of a function the
  // record steps through folded (the panel scrolls to the rest).
  const pre = document.getElementById('forras'), pr = pre.getBoundingClientRect();
  for (const sor of pre.querySelectorAll('.kodsor.aktiv')) {
    const r = sor.getBoundingClientRect();
    if (sor.hidden || r.top < pr.top - 0.5 || r.bottom > pr.bottom + 0.5) {
      ki.push(`source line ${sor.firstChild.textContent} (being run) is out of view`);
    }
  }
  const terkep = JSON.parse(document.getElementById('adatok').textContent).forras || {};
  const sorSzama = (d) => Number(d.firstChild.textContent);
  const nevezett = [...pre.querySelectorAll('.kodsor.sajat, .kodsor.aktiv')].map(sorSzama);
  for (const f of terkep.fuggvenyek || []) {
    if (!nevezett.some((x) => f.elso <= x && x <= f.utolso)) { continue; }
    for (const d of pre.querySelectorAll('.kodsor:not(.rejtett)')) {
      if (d.hidden && f.elso <= sorSzama(d) && sorSzama(d) <= f.utolso) { ki.push(`source line ${sorSzama(d)} of ${f.nev} is folded`); }
    }
  }
  // The current mark stands halfway between the two cells it compares.
  const jel = document.querySelector('.sor-jel .jelolo:not(.korabbi)');
  if (jel) {
    const kozep = (r) => (r.left + r.right) / 2;
    const j = jel.getBoundingClientRect();
    const s = document.querySelector(`.sor-s .cella[data-s="${jel.dataset.s}"]`);
    const p = document.querySelector(`.sor-p .cella[data-p="${jel.dataset.p}"]`);
    if (s && p) {
      const a = kozep(s.getBoundingClientRect()), b = kozep(p.getBoundingClientRect());
      if (Math.abs(kozep(j) - (a + b) / 2) > 1.5) {
        ki.push(`the mark of s[${jel.dataset.s}] and p[${jel.dataset.p}] is not between their cells`);
      }
    }
  }
  return ki;
}

// Where the code at a comparison compares another pair than the textbook:
// the textbook's cells and the legend.
function tankonyviJelek() {
  return {
    fajta: document.body.dataset.fajta,
    // The code's own i and j, from their boxes.
    j: (document.querySelector('#valtozok .valtozo[data-nev="j"] .ertek') || {}).textContent,
    i: (document.querySelector('#valtozok .valtozo[data-nev="i"] .ertek') || {}).textContent,
    s: [...document.querySelectorAll('.sor-s .cella.tankonyvi')].map((c) => Number(c.dataset.s)),
    p: [...document.querySelectorAll('.sor-p .cella.tankonyvi')].map((c) => Number(c.dataset.p)),
    t: document.querySelectorAll('.sor-jel .tk-cimke').length,
    jelmagyarazat: document.getElementById('jelek').dataset.jelek.split(' '),
  };
}

let bongeszo;
try {
  bongeszo = await bongeszoIndit(puppeteer, ut, munka);
} catch (e) {
  console.log(`skipped: Chromium does not start here: ${e.message.split('\n')[0]}`);
  process.exit(77);
}
let hibak = 0;
async function eset(nev, fn) {
  try {
    await fn();
    console.log(`ok      ${nev}`);
  } catch (e) {
    hibak += 1;
    console.log(`FAILED  ${nev}: ${e.message}`);
  }
}
async function megnyit(fajl, [szel, mag]) {
  const lap = await bongeszo.newPage();
  await lap.setViewport({ width: szel, height: mag, deviceScaleFactor: 1 });
  await lap.goto(pathToFileURL(fajl).href);
  await lap.waitForSelector('body[data-lepesszam]');
  return lap;
}

try {
  const lapok = readdirSync(resolve(k.examples), { withFileTypes: true }).filter((d) => d.isDirectory()).map((d) => d.name).sort()
    .map((nev) => [nev, oldal(k.companion, nev, readFileSync(join(resolve(k.examples), nev, 't2.txt')))]);
  // The slip's page carries the longest notes of these: the textbook's answer and why it differs.
  const botlas = oldal(k.botlas, 'botlas_s_i', Buffer.from('aaab\naab\n'));
  lapok.push(['s[i] for s[i + j]', botlas]);
  // The slips a class makes most. j kept from the call before: at i = 1 the
  // loop compares nothing and returns true, so nothing there is drawn found.
  const jMarad = oldal(k['j-marad'], 'j_marad', Buffer.from('ab\nb\n'));
  lapok.push(['static int j', jMarad]);
  // The first position skipped, on a text wider than the screen.
  lapok.push(['i = 1 at the start', oldal(k['i-egytol'], 'i_egytol', Buffer.from('x'.repeat(120) + 'alma\nalma\n'))]);
  // s[j] with p[i]: p read past its end, the notes at their longest.
  lapok.push(['s[j] with p[i]', oldal(k.felcserelt, 'felcserelt', Buffer.from('almafa alma\nfa\n'))]);

  for (const meret of MERETEK) {
    for (const [nev, fajl] of lapok) {
      await eset(`${nev} at ${meret.join('x')}`, async () => {
        const lap = await megnyit(fajl, meret);
        const szam = Number(await lap.$eval('body', (b) => b.dataset.lepesszam));
        const teteje = await lap.$eval('#cellak', (c) => c.getBoundingClientRect().top);
        for (let s = 0; s < szam; s++) {
          if (s > 0) { await lap.keyboard.press('ArrowRight'); }
          const g = await lap.evaluate(gondok, LEGKISEBB, teteje);
          if (g.length) { throw new Error(`step ${s}: ${g.join('; ')}`); }
        }
        await lap.close();
      });
    }
  }

  // The word is drawn found (green) only on bytes the code compared equal
  // there: the slip's found position compared nothing; the example's found
  // word is green at its last step.
  await eset('the word drawn found only where the code compared it', async () => {
    for (const [fajl, vart] of [[jMarad, 0], [lapok.find(([nev]) => nev === 'atfedes')[1], 3]]) {
      const lap = await megnyit(fajl, MERETEK[0]);
      const szam = Number(await lap.$eval('body', (b) => b.dataset.lepesszam));
      let legtobb = 0;
      for (let s = 0; s < szam; s++) {
        if (s > 0) { await lap.keyboard.press('ArrowRight'); }
        legtobb = Math.max(legtobb, await lap.$$eval('.sor-p .cella.talalt', (c) => c.length));
      }
      if (legtobb !== vart) { throw new Error(`${fajl}: ${legtobb} cells of the word drawn found, not ${vart}`); }
      await lap.close();
    }
  });

  // The boxes are the code's variables, as it held them: on the slip, the
  // i of its Egyezik is the position and its j the word's index at each
  // comparison; between comparisons they are named, with no value.
  await eset('the code\'s own variables in their boxes', async () => {
    const lap = await megnyit(botlas, MERETEK[0]);
    const szam = Number(await lap.$eval('body', (b) => b.dataset.lepesszam));
    let lattuk = 0;
    for (let s = 1; s < szam; s++) {
      await lap.keyboard.press('ArrowRight');
      const t = await lap.evaluate(() => ({
        fajta: document.body.dataset.fajta, pozicio: document.body.dataset.pozicio, p: document.body.dataset.p,
        dobozok: [...document.querySelectorAll('#valtozok .valtozo')].map((v) => [v.dataset.nev, v.querySelector('.ertek').textContent]),
      }));
      const nevek = t.dobozok.map((d) => d[0]).join(' ');
      if (['kezdet', 'osszehasonlitas', 'vege'].includes(t.fajta) && nevek !== 'i l j m') {
        throw new Error(`step ${s} (${t.fajta}): the boxes are ${nevek}, not the code's i l j m`);
      }
      const ertek = Object.fromEntries(t.dobozok);
      if (t.fajta === 'osszehasonlitas') {
        if (ertek.i !== t.pozicio || ertek.j !== t.p || ertek.l !== 'true' || ertek.m !== '3') {
          throw new Error(`step ${s}: the boxes show ${JSON.stringify(ertek)} at the position ${t.pozicio}, p[${t.p}]`);
        }
        lattuk += 1;
      } else if (t.dobozok.some((d) => d[1] !== '')) {
        throw new Error(`step ${s} (${t.fajta}): a value shown where the record took none: ${JSON.stringify(ertek)}`);
      }
    }
    if (lattuk === 0) { throw new Error('no comparison step was seen'); }
    await lap.close();
  });

  await eset('the textbook\'s pair on the slip s[i] for s[i + j]', async () => {
    const lap = await megnyit(botlas, MERETEK[0]);
    const szam = Number(await lap.$eval('body', (b) => b.dataset.lepesszam));
    let lattuk = 0;
    for (let s = 1; s < szam; s++) {
      await lap.keyboard.press('ArrowRight');
      const t = await lap.evaluate(tankonyviJelek);
      // The code compares s[i] with p[j]; the textbook s[i + j] with p[j].
      if (t.fajta === 'osszehasonlitas' && Number(t.j) > 0) {
        const i = Number(t.i), j = Number(t.j);
        if (String(t.s) !== String([i + j]) || String(t.p) !== String([j]) || t.t !== 1) {
          throw new Error(`step ${s}: the textbook compares s[${i + j}] and p[${j}], the page marks s ${JSON.stringify(t.s)}, p ${JSON.stringify(t.p)}, ${t.t} T marks`);
        }
        lattuk += 1;
      } else if (t.s.length || t.p.length) {
        throw new Error(`step ${s}: textbook cells marked where the code compares the textbook's pair`);
      }
      if (!t.jelmagyarazat.includes('tankonyvi')) { throw new Error('the legend does not name the textbook\'s mark'); }
    }
    if (lattuk === 0) { throw new Error('no step of the slip compares another pair than the textbook'); }
    await lap.close();
  });

  // The fields of an ANSI and of a BOM file: the search runs on the file's
  // bytes until edited; then on the field's UTF-8, and says so.
  const FAJLOK = [
    ['ANSI', Buffer.from('\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p\n\xFCk\xF6r\n', 'latin1'), 22, 'ANSI'],
    ['BOM', Buffer.from('\uFEFF\u00C1rv\u00EDzt\u0171r\u0151 t\u00FCk\u00F6rf\u00FAr\u00F3g\u00E9p\nt\u00FCk\u00F6r\n', 'utf8'), 34, 'BOM'],
  ];
  for (const [nev, t2, n, szo] of FAJLOK) {
    await eset(`the fields on a ${nev} file`, async () => {
      const lap = await megnyit(oldal(k.companion, nev, t2), MERETEK[0]);
      if (await lap.$eval('#bemenet', (f) => f.hidden)) { throw new Error('this companion\'s page carries no search'); }
      const keres = async () => {
        const f = await lap.$eval('body', (b) => b.dataset.futasok);
        await lap.click('#g-keres');
        await lap.waitForFunction((x) => document.body.dataset.futasok !== x || document.body.dataset.allapot === 'hiba', { timeout: 20000 }, f);
        return lap.evaluate(() => ({ nm: document.getElementById('nm').textContent, allapot: document.getElementById('bemenet-allapot').textContent }));
      };
      const elotte = await lap.evaluate(() => document.getElementById('bemenet-allapot').textContent);
      if (!elotte.includes(szo)) { throw new Error(`before a search the page does not say the fields hold a ${nev} file: ${JSON.stringify(elotte)}`); }
      const egy = await keres();
      if (!egy.nm.startsWith(`n = ${n},`)) { throw new Error(`searched unedited, n is not the file's ${n}: ${egy.nm}`); }
      await lap.$eval('#szoveg-mezo', (m) => { m.value += '!'; });
      const ket = await keres();
      const vart = nev === 'BOM' ? n + 1 : new TextEncoder().encode(await lap.$eval('#szoveg-mezo', (m) => m.value)).length;
      if (!ket.nm.startsWith(`n = ${vart},`)) { throw new Error(`searched edited, n is ${ket.nm}, not ${vart}`); }
      if (!/\u00E1t\u00EDrtad.*UTF-8/.test(ket.allapot)) { throw new Error(`after an edit the page does not say what it searched: ${JSON.stringify(ket.allapot)}`); }
      await lap.close();
    });
  }
} finally {
  await bongeszo.close();
}
console.log(hibak ? `${hibak} failed` : 'all passed');
process.exit(hibak ? 1 : 0);
