// A list in the page against claves lote, in one run: the same file worked
// out by claves lote (its whole process, output to /dev/null) and by the
// page's list section in Chromium (from the file chosen to the result
// shown: the worker, the file read, the list module, the output handed
// back), RUNS times each, the native side before and after the page; the
// minimum and the median of each, and the page's first list apart, which
// also fetches and compiles the list module.
//
//   node web_list_bench.mjs CLAVES LIST.csv [RUNS]   (WEB_TEST_PACKAGES and
//   WEB_PAGE in the environment, as for the browser tests)
import { spawnSync } from 'node:child_process';
import { openSync } from 'node:fs';

import { launchChromium, openPage, servePage } from '../web/tests/browser_support.mjs';

const [clavesPath, list, runs = '10'] = process.argv.slice(2);
const figures = (times) => {
  const sorted = [...times].sort((a, b) => a - b);
  return { min: sorted[0], median: sorted[Math.floor(sorted.length / 2)] };
};

const nullDevice = openSync('/dev/null', 'w');
function native() {
  const times = [];
  for (let r = 0; r < Number(runs); ++r) {
    const start = process.hrtime.bigint();
    const run = spawnSync(clavesPath, ['lote', list], { stdio: ['ignore', nullDevice, 'ignore'] });
    if (run.status === 2 || run.error) throw new Error(`claves lote failed on ${list}`);
    times.push(Number(process.hrtime.bigint() - start) / 1e9);
  }
  return times;
}

async function inPage() {
  const browser = await launchChromium();
  const server = await servePage();
  const { page } = await openPage(browser, server.address);
  await page.getByRole('tab', { name: 'Lista' }).click();
  const chooser = page.getByLabel('Archivo CSV');
  const times = [];
  let first;
  for (let r = 0; r < Number(runs) + 1; ++r) {
    // The page times itself: from the change event to the status that ends
    // the list.
    const done = page.evaluate(() => new Promise((resolve) => {
      const status = document.querySelector('#lista .status');
      let start;
      document.getElementById('list-file').addEventListener('change', () => { start = performance.now(); },
        { capture: true, once: true });
      new MutationObserver((_, observer) => {
        if (start === undefined || status.textContent.startsWith('Calculando')) return;
        observer.disconnect();
        resolve((performance.now() - start) / 1000);
      }).observe(status, { childList: true, characterData: true, subtree: true });
    }));
    await chooser.setInputFiles(list);
    const seconds = await done;
    if (r === 0) first = seconds;
    else times.push(seconds);
    await chooser.setInputFiles([]);
  }
  await browser.close();
  await server.stop();
  return { first, times };
}

const before = native();
const { first, times } = await inPage();
const page = figures(times);
const claves = figures([...before, ...native()]);
const shown = ({ min, median }) => `minimum ${min.toFixed(3)} s, median ${median.toFixed(3)} s`;
console.log(`the list in the page: ${shown(page)} (the first list ${first.toFixed(3)} s); claves lote: ${shown(claves)}`);
console.log(`page / claves lote: ${(page.min / claves.min).toFixed(2)} by minimum, ` +
  `${(page.median / claves.median).toFixed(2)} by median`);
