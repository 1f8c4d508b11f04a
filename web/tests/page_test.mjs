// The page as a whole in Chromium: the two tabs, the lists' entries, the
// copy buttons read back from the clipboard, the link, phone and desktop
// widths, use with the network cut off after one visit, no request to any
// other host, the web app manifest, and axe-core's accessibility rules.
//
//   node page_test.mjs NATIVE_KEYS   (WEB_LINK_CAPTION, WEB_LINK_TARGET and
//   WEB_SCREENSHOTS in the environment)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  axeSource, formOf, launchChromium, launchProfile, openOfflineAfterOneVisit, openPage, servePage, typeInto,
} from './browser_support.mjs';

const [nativeKeys] = process.argv.slice(2);
const { WEB_LINK_CAPTION: linkCaption, WEB_LINK_TARGET: linkTarget, WEB_SCREENSHOTS: screenshots } = process.env;

let browser;
let server;
before(async () => {
  browser = await launchChromium();
  server = await servePage();
  mkdirSync(screenshots, { recursive: true });
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

async function computeElvira(form) {
  await typeInto(form, 'A. Paterno', 'robledo');
  await typeInto(form, 'A. Materno', 'muñoz');
  await typeInto(form, 'Nombre(s)', 'elvira');
  await typeInto(form, 'Fecha Nac.', '09031987');
  await form.getByLabel('Sexo').selectOption({ index: 1 });
  await form.getByLabel('Entidad').selectOption('JC: JALISCO');
  await form.getByLabel('Entidad').press('Enter');
}
const Elvira = 'ROME-870309-M-JC-BXL-0-7';

test('the tabs show one form at a time, by click, arrow keys or address', async () => {
  const { context, page } = await openPage(browser, server.address);
  const curpTab = page.getByRole('tab', { name: 'CURP' });
  const rfcTab = page.getByRole('tab', { name: 'RFC' });
  assert.equal(await curpTab.getAttribute('aria-selected'), 'true');
  assert.ok(await formOf(page, 'CURP').isVisible());
  assert.ok(await page.getByRole('heading', { name: 'Generación de CURP' }).isVisible());
  await rfcTab.click();
  assert.ok(await page.getByRole('heading', { name: 'Generación de RFC' }).isVisible());
  assert.equal(await formOf(page, 'CURP').count(), 0);
  assert.ok(page.url().endsWith('#rfc'));
  await page.keyboard.press('ArrowLeft');
  assert.ok(await curpTab.evaluate((tab) => tab === document.activeElement));
  assert.ok(await formOf(page, 'CURP').isVisible());
  await page.goto(`${server.address}#rfc`);
  await page.reload();
  assert.ok(await formOf(page, 'RFC').isVisible());
  await context.close();
});

test('the lists hold the windows\' entries and start as the windows do', async () => {
  const { context, page } = await openPage(browser, server.address);
  const form = formOf(page, 'CURP');
  const options = (label) => form.getByLabel(label).locator('option').allTextContents();
  assert.deepEqual(await options('Sexo'), ['0:Masculino', '1:Femenino']);
  assert.deepEqual(await options('Entidad'), JSON.parse(execFileSync(nativeKeys, ['states'], { encoding: 'utf8' })));
  assert.equal(await form.getByLabel('Sexo').evaluate((list) => list.selectedIndex), 0);
  assert.equal(await form.getByLabel('Entidad').evaluate((list) => list.selectedIndex), -1);
  assert.equal(await form.getByLabel('Fecha Nac.').inputValue(), '01/01/1980');
  assert.equal(await form.getByRole('textbox', { name: 'CURP' }).inputValue(), '');
  await context.close();
});

test('Copiar and Copiar sin guiones put the key on the clipboard', async (t) => {
  const { context, page } = await openPage(browser, server.address,
    { permissions: ['clipboard-read', 'clipboard-write'] });
  const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
  const curp = formOf(page, 'CURP');
  await computeElvira(curp);
  await t.test('CURP', async () => {
    await curp.getByRole('button', { name: 'Copiar', exact: true }).click();
    assert.equal(await clipboard(), Elvira);
    await curp.getByRole('button', { name: 'Copiar sin guiones' }).click();
    assert.equal(await clipboard(), 'ROME870309MJCBXL07');
    assert.equal(await curp.getByRole('status').textContent(), 'Copiado sin guiones.');
  });
  await t.test('a short RFC loses its leading spaces too', async () => {
    await page.getByRole('tab', { name: 'RFC' }).click();
    const rfc = formOf(page, 'RFC');
    await typeInto(rfc, 'Apellido Paterno', 'OU');
    await typeInto(rfc, 'Nombre(s)', 'A');
    await typeInto(rfc, 'Fecha de Nacimiento', '07091983');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ControlOrMeta+C');
    assert.equal(await clipboard(), '   O-A83090-7FM');
    await rfc.getByRole('button', { name: 'Copiar sin guiones' }).click();
    assert.equal(await clipboard(), 'OA830907FM');
  });
  await context.close();
});

test('the link opens its address in a new tab', async () => {
  const { context, page } = await openPage(browser, server.address);
  await context.route(`${linkTarget}**`, (route) => route.fulfill({ contentType: 'text/html', body: 'destino' }));
  const link = page.getByRole('link', { name: linkCaption });
  assert.equal(await link.getAttribute('target'), '_blank');
  const [opened] = await Promise.all([context.waitForEvent('page'), link.click()]);
  await opened.waitForLoadState();
  assert.equal(opened.url(), linkTarget);
  assert.equal(await opened.evaluate(() => window.opener), null);
  await context.close();
});

// Every control inside the width, nothing scrolled sideways; the shots are
// kept for people to look at.
test('the page fits a phone 320 pixels wide and a desktop, text at double size too', async (t) => {
  for (const [width, height, textSize] of [[320, 700, '100%'], [320, 700, '200%'], [1280, 800, '100%']]) {
    await t.test(`${width} px, text at ${textSize}`, async () => {
      const { context, page } = await openPage(browser, server.address, { width, height });
      await page.evaluate((size) => { document.documentElement.style.fontSize = size; }, textSize);
      for (const key of ['CURP', 'RFC', 'Lista']) {
        await page.getByRole('tab', { name: key }).click();
        const form = formOf(page, key);
        if (key === 'CURP') await computeElvira(form);
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
          `${key} scrolls sideways`);
        for (const control of await form.locator('input, select, button').filter({ visible: true }).all()) {
          const box = await control.boundingBox();
          assert.ok(box.x >= 0 && box.x + box.width <= width, `${key}: a control reaches past the edge`);
        }
        await page.screenshot({
          path: path.join(screenshots, `${key.toLowerCase()}-${width}px-${parseInt(textSize, 10)}.png`),
          fullPage: true,
        });
      }
      await context.close();
    });
  }
});

test('after one visit the page opens and computes with the network cut off', async () => {
  const { context, page, address } = await openOfflineAfterOneVisit(browser);
  await computeElvira(formOf(page, 'CURP'));
  assert.equal(await formOf(page, 'CURP').getByRole('textbox', { name: 'CURP' }).inputValue(), Elvira);
  const second = await context.newPage();
  await second.goto(`${address}#rfc`);
  assert.ok(await formOf(second, 'RFC').isVisible());
  await context.close();
});

test('the page asks nothing of any other host', async () => {
  const context = await browser.newContext();
  const requested = [];
  context.on('request', (request) => requested.push(request.url()));
  const page = await context.newPage();
  await page.goto(server.address);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await computeElvira(formOf(page, 'CURP'));
  const origin = new URL(server.address).origin;
  assert.deepEqual(requested.filter((url) => new URL(url).origin !== origin), []);
  assert.ok(requested.some((url) => url.endsWith('/keys.wasm')));
  await context.close();
});

// In a browser with a profile: Chromium installs nothing from a private window.
test('the page can be installed: its manifest and icons pass Chromium\'s checks', async () => {
  const profile = mkdtempSync(path.join(tmpdir(), 'claves-profile-'));
  const context = await launchProfile(profile);
  const page = context.pages()[0] ?? await context.newPage();
  await page.goto(server.address);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  await context.close();
  rmSync(profile, { recursive: true, force: true });
});

// axe-core is injected into the page, which its own policy would refuse.
test('axe-core finds no accessibility violation', async (t) => {
  const context = await browser.newContext({ bypassCSP: true, viewport: { width: 1024, height: 800 } });
  const page = await context.newPage();
  await page.goto(server.address);
  await page.addScriptTag({ path: axeSource });
  const violations = async () => (await page.evaluate(() => window.axe.run())).violations
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  await t.test('CURP, with a key shown', async () => {
    await computeElvira(formOf(page, 'CURP'));
    assert.deepEqual(await violations(), []);
  });
  await t.test('RFC', async () => {
    await page.getByRole('tab', { name: 'RFC' }).click();
    assert.deepEqual(await violations(), []);
  });
  await t.test('RFC at 320 px', async () => {
    await page.setViewportSize({ width: 320, height: 700 });
    assert.deepEqual(await violations(), []);
  });
  await context.close();
});
