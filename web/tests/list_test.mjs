// The list section in Chromium: claves' fixtures chosen through the file
// input or dropped on the section, each download compared byte for byte with
// what claves lote writes for the same file, and the lines shown with what
// it prints; a refused list gives its message and no file; a long list shows
// its progress while the forms go on computing; axe-core's rules, and the
// section at phone and desktop widths.
//
//   node list_test.mjs CLAVES FIXTURE_FOLDER   (WEB_SCREENSHOTS in the
//   environment, as for the other browser tests)
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  axeSource, formOf, launchChromium, openOfflineAfterOneVisit, openPage, servePage, typeInto,
} from './browser_support.mjs';
import { clavesLote, madeUpList, withoutTime } from './list_files.mjs';

const [claves, fixtures] = process.argv.slice(2);
const screenshots = process.env.WEB_SCREENSHOTS;

let browser;
let server;
let work;
before(async () => {
  browser = await launchChromium();
  server = await servePage();
  work = mkdtempSync(path.join(tmpdir(), 'claves-list-page-'));
  mkdirSync(screenshots, { recursive: true });
});
after(async () => {
  await browser?.close();
  await server?.stop();
  rmSync(work, { recursive: true, force: true });
});

// A new page showing the list section, which the tab named Lista opens.
async function openList(options) {
  const { context, page } = await openPage(browser, server.address, options);
  await page.getByRole('tab', { name: 'Lista' }).click();
  return { context, page, section: formOf(page, 'Lista') };
}

const statusOf = (section) => section.getByRole('status');
const shownLines = async (section) => {
  const box = section.getByRole('region', { name: 'Mensajes' });
  return (await box.isVisible()) ? box.getByRole('listitem').allTextContents() : [];
};

// What the section gives for the file that deliver() hands it, against
// claves lote's output, lines and status for the same file.
async function sameAsClaves(section, file, deliver) {
  const want = clavesLote(claves, file);
  await deliver();
  await section.page().waitForFunction(
    (status) => status.textContent !== '' && !status.textContent.startsWith('Calculando'),
    await statusOf(section).elementHandle(), { polling: 50 });
  assert.deepEqual(withoutTime(await shownLines(section)), withoutTime(want.lines));
  const download = section.getByRole('button', { name: 'Descargar' });
  if (want.status === 2) {
    assert.equal(await download.isVisible(), false, 'a refused list gives no file');
    assert.match(await statusOf(section).textContent(), /no se puede leer/);
    return want;
  }
  const [saved] = await Promise.all([section.page().waitForEvent('download'), download.click()]);
  assert.equal(saved.suggestedFilename(), path.basename(file).replace(/\.csv$/, '-claves.csv'));
  assert.ok(readFileSync(await saved.path()).equals(want.output), `${path.basename(file)}: the download differs`);
  return want;
}

const chosen = (section, file) => () => section.getByLabel('Archivo CSV').setInputFiles(file);

// A drop of the file's bytes on the section, as a file manager's drag
// ends; the drop zone shows that it takes the file while it is dragged over.
const dropped = (section, file) => async () => {
  const zone = section.locator('.drop-zone');
  const transfer = await section.page().evaluateHandle(({ name, bytes }) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(bytes)], name, { type: 'text/csv' }));
    return data;
  }, { name: path.basename(file), bytes: [...readFileSync(file)] });
  await zone.dispatchEvent('dragover', { dataTransfer: transfer });
  assert.match(await zone.getAttribute('class'), /dropping/);
  await zone.dispatchEvent('drop', { dataTransfer: transfer });
  assert.doesNotMatch(await zone.getAttribute('class'), /dropping/);
};

test('each fixture chosen gives claves lote\'s file and lines, or its message and no file', async (t) => {
  const { context, section } = await openList();
  const names = readdirSync(fixtures).filter((n) => n.endsWith('.csv') && !n.includes('.salida')).sort();
  const statuses = new Set();
  // One page for all: each new file replaces what the one before gave.
  for (const name of names) {
    await t.test(name, async () => {
      statuses.add((await sameAsClaves(section, path.join(fixtures, name), chosen(section, path.join(fixtures, name))))
        .status);
    });
  }
  assert.deepEqual([...statuses].sort(), [0, 1, 2]);
  await context.close();
});

test('a dropped file gives the same as a chosen one', async (t) => {
  const { context, section } = await openList();
  for (const name of ['excel_windows1252.csv', 'texto_unicode.csv', 'comillas_sin_cerrar.csv']) {
    await t.test(name, () => sameAsClaves(section, path.join(fixtures, name), dropped(section, path.join(fixtures, name))));
  }
  await context.close();
});

// The list takes the worker a second or more; the CURP form, filled but for
// its name before, takes the name typed and computes its key meanwhile.
test('a long list shows its progress while the page goes on computing keys', async () => {
  const file = path.join(work, 'larga.csv');
  writeFileSync(file, madeUpList(600000));
  const { context, page } = await openPage(browser, server.address);
  const form = formOf(page, 'CURP');
  await typeInto(form, 'A. Paterno', 'robledo');
  await typeInto(form, 'A. Materno', 'muñoz');
  await typeInto(form, 'Fecha Nac.', '09031987');
  await form.getByLabel('Sexo').selectOption({ index: 1 });
  await form.getByLabel('Entidad').selectOption('JC: JALISCO');

  await page.getByRole('tab', { name: 'Lista' }).click();
  const section = formOf(page, 'Lista');
  await section.getByLabel('Archivo CSV').setInputFiles(file);
  const bar = section.getByRole('progressbar', { name: 'Avance' });
  await page.waitForFunction((bar) => bar.value > 0 && bar.value < bar.max, await bar.elementHandle(), { polling: 20 });
  await page.screenshot({ path: path.join(screenshots, 'lista-avance.png') });

  await page.getByRole('tab', { name: 'CURP' }).click();
  await typeInto(form, 'Nombre(s)', 'elvira');
  await page.keyboard.press('Enter');
  assert.equal(await form.getByRole('textbox', { name: 'CURP' }).inputValue(), 'ROME-870309-M-JC-BXL-0-7');
  // The section is hidden behind its tab, out of the roles' reach.
  assert.match(await page.locator('#lista .status').textContent(), /^Calculando/, 'the list should still be under way');

  await page.getByRole('tab', { name: 'Lista' }).click();
  assert.equal((await sameAsClaves(section, file, async () => {})).status, 1);
  await context.close();
});

test('after one visit a list is worked out with the network cut off', async () => {
  const { context, page } = await openOfflineAfterOneVisit(browser);
  await page.getByRole('tab', { name: 'Lista' }).click();
  const section = formOf(page, 'Lista');
  const file = path.join(fixtures, 'excel_utf8.csv');
  await sameAsClaves(section, file, chosen(section, file));
  await context.close();
});

// Screenshots for people to look at, after a list with named rows.
test('the section fits a phone 320 pixels wide and a desktop, and axe-core finds no violation', async (t) => {
  for (const [width, height] of [[320, 900], [1280, 900]]) {
    await t.test(`${width} px`, async () => {
      const { context, page, section } = await openList({ width, height, bypassCSP: true });
      await section.getByLabel('Archivo CSV').setInputFiles(path.join(fixtures, 'malas_filas.csv'));
      await section.getByRole('button', { name: 'Descargar' }).waitFor();
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
        'the section scrolls sideways');
      for (const control of await section.locator('input, button, progress, li').filter({ visible: true }).all()) {
        const box = await control.boundingBox();
        assert.ok(box.x >= 0 && box.x + box.width <= width, 'a control reaches past the edge');
      }
      await page.screenshot({ path: path.join(screenshots, `lista-${width}px.png`), fullPage: true });
      await page.addScriptTag({ path: axeSource });
      const { violations } = await page.evaluate(() => window.axe.run());
      assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), []);
      await context.close();
    });
  }
});
