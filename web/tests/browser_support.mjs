// What the browser tests share: Debian's chromium driven by playwright-core
// (both found through the environment that ctest sets), the built page served
// on 127.0.0.1, and the fields found by their labels.
import { accessSync, constants } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

import { startServer } from '../serve.mjs';

// WEB_TEST_PACKAGES: the folder with playwright-core and axe-core installed
// from web/package-lock.json; WEB_PAGE: the built page.
const packages = createRequire(path.resolve(process.env.WEB_TEST_PACKAGES, 'node_modules', 'packages.js'));
export const { chromium } = packages('playwright-core');
export const axeSource = packages.resolve('axe-core/axe.min.js');
export const pageFolder = path.resolve(process.env.WEB_PAGE);

// The first chromium on PATH, or the one CHROMIUM names.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error('chromium is not on PATH (set CHROMIUM to its path)');
}

// Chromium with no traffic of its own: no component updates, no sync, no
// background requests, no first-run pages.
const launchOptions = () => ({
  executablePath: chromiumPath(),
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});

export const launchChromium = () => chromium.launch(launchOptions());

// A browser with a profile in userDataDir, as a person's is: its context is
// no private window.
export const launchProfile = (userDataDir) => chromium.launchPersistentContext(userDataDir, launchOptions());

// The page served on a free port; stop() closes the server.
export async function servePage() {
  const server = await startServer(pageFolder);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const stop = () => new Promise((resolve) => {
    server.closeAllConnections();
    server.close(resolve);
  });
  return { address, stop };
}

// A new page of its own context at address, with the module loaded and the
// lists filled; width and height in CSS pixels; bypassCSP lets a test inject
// axe-core, which the page's own policy refuses.
export async function openPage(browser, address,
  { width = 1024, height = 800, permissions = [], bypassCSP = false } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, permissions, bypassCSP });
  const page = await context.newPage();
  await page.goto(address);
  await page.locator('#curp-ent option').first().waitFor({ state: 'attached' });
  return { context, page };
}

// A page opened once on a server of its own, until the service worker holds
// it, then reloaded with that server stopped and the network cut off; address
// is where it was served.
export async function openOfflineAfterOneVisit(browser) {
  const own = await servePage();
  const { context, page } = await openPage(browser, own.address);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await own.stop();
  await context.setOffline(true);
  await page.reload();
  return { context, page, address: own.address };
}

// The form shown under the tab named key ('CURP' or 'RFC').
export const formOf = (page, key) => page.getByRole('tabpanel', { name: key, exact: true });

// Types text with the keyboard into the field of form that label names,
// entering it by a click, as a person does.
export async function typeInto(form, label, text) {
  const field = form.getByLabel(label, { exact: true });
  await field.click();
  await field.press('ControlOrMeta+A');
  await form.page().keyboard.type(text);
}

// The accessible name of the element that has the focus.
export function focusedName(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    return element.labels?.[0]?.textContent ?? element.getAttribute('aria-label') ?? element.textContent;
  });
}

// The names of the fields the focus visits from where it is, then after each
// of presses Tab (or Shift+Tab) presses.
export async function focusVisits(page, presses, key = 'Tab') {
  const visited = [await focusedName(page)];
  for (let i = 0; i < presses; ++i) {
    await page.keyboard.press(key);
    visited.push(await focusedName(page));
  }
  return visited;
}

// Presses Alt with a letter through the browser's input pipeline. Chromium
// finds access keys by the text a key types, which playwright's keyboard
// leaves out for a key held with Alt; the protocol's key events carry it.
export async function pressAccessKey(page, letter) {
  const cdp = await page.context().newCDPSession(page);
  const code = `Key${letter.toUpperCase()}`;
  const key = { modifiers: 1, key: letter, code, windowsVirtualKeyCode: letter.toUpperCase().charCodeAt(0) };
  await cdp.send('Input.dispatchKeyEvent', { ...key, type: 'keyDown', text: letter, unmodifiedText: letter });
  await cdp.send('Input.dispatchKeyEvent', { ...key, type: 'keyUp' });
  await cdp.detach();
}
