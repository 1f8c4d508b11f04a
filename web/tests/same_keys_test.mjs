// The page's key module against the native build: the cases that
// native_keys prints, with what the windows show for them, computed again
// through key_module.js, as the page computes them.
//
//   node same_keys_test.mjs NATIVE_KEYS KEYS_WASM [COUNT] [SEED]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import test from 'node:test';

import { KeyMask, loadKeyModule } from '../page/key_module.js';

const [nativeKeys, wasm, count = '10000', seed = '24'] = process.argv.slice(2);
const cases = execFileSync(nativeKeys, ['cases', count, seed], { maxBuffer: 1 << 30, encoding: 'utf8' })
  .trimEnd().split('\n').map((line) => JSON.parse(line));
const keys = await loadKeyModule(readFileSync(wasm));

const show = (text) => JSON.stringify(text.length > 60 ? `${text.slice(0, 60)}… (${text.length})` : text);

// Every field of every case; the first mismatches in full, then how many.
function compare(name, compute) {
  const wrong = [];
  for (const c of cases) {
    const [got, want] = compute(c);
    if (got !== want) wrong.push(`${show(c.ap)} ${show(c.am)} ${show(c.nm)} ${c.year}-${c.month}-${c.day}` +
      ` ${show(c.dateText)}: page ${show(String(got))}, native ${show(String(want))}`);
  }
  assert.equal(wrong.length, 0, `${name}: ${wrong.length} of ${cases.length} differ\n${wrong.slice(0, 5).join('\n')}`);
}

const date = (c) => ({ year: c.year, month: c.month, day: c.day });
const packed = (d) => (d ? d.year * 10000 + d.month * 100 + d.day : 0);

test(`${cases.length} cases (seed ${seed}) give the native keys`, async (t) => {
  await t.test('CURP', () => compare('CURP', (c) => [keys.curpShown(c, date(c), c.sex, c.state), c.curp]));
  await t.test('RFC', () => compare('RFC', (c) => [keys.rfcShown(c, date(c)), c.rfc]));
  await t.test('keys without dashes', () => {
    compare('bare CURP', (c) => [keys.bareKey(c.curp, KeyMask.Curp), c.bareCurp]);
    compare('bare RFC', (c) => [keys.bareKey(c.rfc, KeyMask.Rfc), c.bareRfc]);
  });
  await t.test('written dates', () => compare('date', (c) => [packed(keys.birthDate(c.dateText)), c.birthDate]));
});

// The cases must reach what they are there for: keys of every length, the
// failures inside the core, and dates read and refused.
test('the cases hold full, short and empty keys, and dates read and refused', () => {
  const lengths = new Set(cases.map((c) => c.bareCurp.length));
  for (const length of [0, 15, 16, 18]) assert.ok(lengths.has(length), `no CURP of ${length} characters`);
  assert.ok(cases.some((c) => c.ap.length > 32767 && c.bareCurp === ''), 'no surname with a vowel beyond 32767');
  assert.ok(cases.some((c) => c.birthDate === 0) && cases.some((c) => c.birthDate !== 0));
});

// After a failure inside the core, the module goes on with a fresh instance.
test('a key after a failure inside the core is computed as before', () => {
  const far = { ap: `${'B'.repeat(40000)}A`, am: 'LOPEZ', nm: 'JUAN' };
  const worked = { ap: 'ROBLEDO', am: 'MUÑOZ', nm: 'ELVIRA' };
  const march9 = { year: 1987, month: 3, day: 9 };
  assert.equal(keys.curpShown(far, march9, 1, 13), '    -      - -  -   - - ');
  assert.equal(keys.rfcShown(far, march9), '    -      -   ');
  assert.equal(keys.curpShown(worked, march9, 1, 13), 'ROME-870309-M-JC-BXL-0-7');
});
