// Pages from the hand-made samples, for working on the template before (or
// without) the companion:
//   node tests/bongeszo/minta.mjs --sablon lepesenkent/lepesek.html --minta tests/bongeszo/minta --ki DIR
// writes DIR/<sample>.html for each DIR/<sample>.json of --minta.
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { jsonOlvas, kapcsolok, mondatokkal, sablonbol } from './oldal.mjs';

const k = kapcsolok(process.argv.slice(2), ['sablon', 'minta', 'ki']);
if (!k.sablon || !k.minta || !k.ki) {
  console.error('usage: node minta.mjs --sablon TEMPLATE --minta SAMPLE_DIR --ki OUT_DIR');
  process.exit(2);
}
const sablon = readFileSync(k.sablon, 'utf8');
mkdirSync(k.ki, { recursive: true });
for (const f of readdirSync(k.minta).filter((x) => x.endsWith('.json')).sort()) {
  const ki = join(k.ki, basename(f, '.json') + '.html');
  writeFileSync(ki, sablonbol(sablon, mondatokkal(jsonOlvas(join(k.minta, f)))));
  console.log(ki);
}
