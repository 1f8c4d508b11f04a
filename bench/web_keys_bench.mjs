// Per key in the page against native, in one run: the same eight people
// through the windows' handler path natively (web_keys_bench) and through
// the page's key module in Chromium, each timed over the same number of
// rounds, the native side first and last.
//
//   node web_keys_bench.mjs WEB_KEYS_BENCH ROUNDS   (WEB_TEST_PACKAGES and
//   WEB_PAGE in the environment, as for the browser tests)
import { execFileSync } from 'node:child_process';

import { launchChromium, openPage, servePage } from '../web/tests/browser_support.mjs';

const [bench, rounds = '200000'] = process.argv.slice(2);
const native = () => JSON.parse(execFileSync(bench, ['time', rounds], { encoding: 'utf8' }));
const people = JSON.parse(execFileSync(bench, ['people'], { encoding: 'utf8' }));

const before = native();
const browser = await launchChromium();
const server = await servePage();
const { page } = await openPage(browser, server.address);
const inPage = await page.evaluate(async ({ people, rounds }) => {
  const { loadKeyModule } = await import('./key_module.js');
  const keys = await loadKeyModule('keys.wasm');
  const perKey = (compute) => {
    let total = 0;
    const start = performance.now();
    for (let r = 0; r < rounds; ++r) for (const p of people) total += compute(p).length;
    if (total === 0) throw new Error('no keys');
    return ((performance.now() - start) * 1e6) / (rounds * people.length);
  };
  // A first pass of each warms the compilers up; the second counts.
  const curp = (p) => keys.curpShown(p, p, 1, 13);
  const rfc = (p) => keys.rfcShown(p, p);
  perKey(curp);
  perKey(rfc);
  return { curp: perKey(curp), rfc: perKey(rfc) };
}, { people, rounds: Number(rounds) });
await browser.close();
await server.stop();
const after = native();

for (const key of ['curp', 'rfc']) {
  const nativeNs = Math.min(before[key], after[key]);
  console.log(`${key.toUpperCase()}: page ${inPage[key].toFixed(0)} ns per key, native ${before[key].toFixed(0)}` +
    ` and ${after[key].toFixed(0)} ns; page / native ${(inPage[key] / nativeNs).toFixed(2)}`);
}
