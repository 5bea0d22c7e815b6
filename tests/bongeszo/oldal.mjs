// What the browser test, the screenshot script and the sample builder share:
// finding and starting a Chromium, and filling the page template with data
// the way lepesenkent --html does.
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { delimiter, join } from 'node:path';

export const HELYORZO = '@ADATOK@';

// The command line as options: --name value pairs, repeated names kept last.
export function kapcsolok(argv, ismert) {
  const k = {};
  for (let a = 0; a < argv.length; a++) {
    const nev = argv[a];
    if (!nev.startsWith('--') || !ismert.includes(nev.slice(2))) {
      throw new Error(`unknown option ${nev} (known: ${ismert.map((x) => '--' + x).join(' ')})`);
    }
    if (a + 1 >= argv.length) { throw new Error(`${nev} needs a value`); }
    k[nev.slice(2)] = argv[++a];
  }
  return k;
}

// puppeteer-core, or null when it is not installed (npm ci in tests/bongeszo).
export async function puppeteerBetolt() {
  try {
    return (await import('puppeteer-core')).default;
  } catch {
    return null;
  }
}

// A Chromium-family browser: the one named, else the first on PATH. Never one
// that something downloads.
export function bongeszoKeres(megadott) {
  if (megadott) { return megadott; }
  for (const v of ['CHROME_PATH', 'PUPPETEER_EXECUTABLE_PATH']) {
    if (process.env[v]) { return process.env[v]; }
  }
  const nevek = ['chromium', 'chromium-browser', 'google-chrome-stable', 'google-chrome', 'chrome', 'microsoft-edge'];
  for (const mappa of (process.env.PATH || '').split(delimiter)) {
    for (const nev of nevek) {
      for (const vege of process.platform === 'win32' ? ['.exe'] : ['']) {
        const ut = join(mappa, nev + vege);
        try {
          accessSync(ut, constants.X_OK);
          return ut;
        } catch { /* not here */ }
      }
    }
  }
  return null;
}

// Headless, with a fresh profile and nothing of its own on the network: this
// machine refuses Chromium's background connections, and a test must not
// depend on them anyway. With firefox set, ut is a Firefox, driven the same way.
export async function bongeszoIndit(puppeteer, ut, munka, firefox = false) {
  const profil = mkdtempSync(join(munka, firefox ? 'firefox-' : 'chromium-'));
  const bongeszo = await puppeteer.launch(firefox ? {
    browser: 'firefox',
    executablePath: ut,
    headless: true,
    userDataDir: profil,
  } : {
    executablePath: ut,
    headless: true,
    userDataDir: profil,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-default-apps', '--disable-extensions', '--hide-scrollbars'],
  });
  const bezar = bongeszo.close.bind(bongeszo);
  bongeszo.close = async () => {
    await bezar();
    rmSync(profil, { recursive: true, force: true });
  };
  return bongeszo;
}

// The companion's JSON never holds <, > or & as they are, so it cannot end
// the script element it sits in.
export function jsonBeagyazva(adatok) {
  return JSON.stringify(adatok)
    .replace(/</g, '\\u003c').replace(/>/g, '\\u003e').replace(/&/g, '\\u0026');
}

export function sablonbol(sablon, adatok) {
  const hol = sablon.indexOf(HELYORZO);
  if (hol < 0 || sablon.indexOf(HELYORZO, hol + 1) >= 0) {
    throw new Error(`the template must hold ${HELYORZO} exactly once`);
  }
  return sablon.slice(0, hol) + jsonBeagyazva(adatok) + sablon.slice(hol + HELYORZO.length);
}

export function jsonOlvas(ut) {
  return JSON.parse(readFileSync(ut, 'utf8'));
}

// A hand-made sample with a sentence of its own for every step where it has
// none (the companion writes them): the page must show each as the record
// gives it, so none may be made up in the page.
export function mondatokkal(A) {
  const jel = (mi) => `minta: ${mi}`;
  A.mondatok = A.mondatok || { eleje: jel('eleje'), kihagyott_poziciok: jel('kihagyott-poziciok'), valasz: jel('valasz') };
  A.poziciok.forEach((P0, q) => {
    P0.mondatok = P0.mondatok || {
      kezdet: jel(`kezdet ${q}`), lepesek: P0.lepesek.map((_, k) => jel(`osszehasonlitas ${q}/${k}`)),
      kihagyva: jel(`kihagyott-osszehasonlitasok ${q}`), vege: jel(`vege ${q}`),
    };
  });
  return A;
}

// --szelet K/N: whether case number i (from 0) is in part K of N, the cases
// dealt out in turn; so CTest runs the parts side by side, each its own
// browser. No --szelet: every case.
export function szeletben(szelet, i) {
  if (szelet === undefined) { return true; }
  const m = /^(\d+)\/(\d+)$/.exec(szelet);
  if (!m || Number(m[1]) < 1 || Number(m[1]) > Number(m[2])) { throw new Error(`--szelet ${szelet}: not K/N with 1 <= K <= N`); }
  return i % Number(m[2]) === Number(m[1]) - 1;
}
