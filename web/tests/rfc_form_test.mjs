// The RFC form in Chromium, driven by real key presses: the window's worked
// examples, Enter and Alt+C with the focus ending on the key, the focus
// order, and the selection on entering a name box.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  focusVisits, focusedName, formOf, launchChromium, openPage, pressAccessKey, servePage, typeInto,
} from './browser_support.mjs';

let browser;
let server;
before(async () => {
  browser = await launchChromium();
  server = await servePage();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

// A new page opened on the RFC form (#rfc); form is that form.
async function open(options) {
  const { context, page } = await openPage(browser, `${server.address}#rfc`, options);
  return { context, page, form: formOf(page, 'RFC') };
}
const shownRfc = (form) => form.getByLabel('R.F.C.').inputValue();

async function fillRfc(form, { ap, am, nm, fb }) {
  await typeInto(form, 'Apellido Paterno', ap);
  await typeInto(form, 'Apellido Materno', am);
  await typeInto(form, 'Nombre(s)', nm);
  await typeInto(form, 'Fecha de Nacimiento', fb);
}

const Barrena = { ap: 'DE LA BARRENA', am: 'QUINTERO', nm: 'JOSE ELIAS', fb: '07091983' };
const BareRfc = '    -      -   ';

test('the worked examples give the window\'s keys, and the focus ends on the key', async (t) => {
  const rows = [
    ['DE LA BARRENA QUINTERO JOSE ELIAS', Barrena, 'BAQE-830907-TT6'],
    ['the same typed in lower case', { ...Barrena, ap: 'de la barrena', am: 'quintero', nm: 'jose elias' },
      'BAQE-830907-TT6'],
    ['a 12-character key', { ap: 'OU', am: 'PEREZ', nm: 'A', fb: '7/9/83' }, ' OPA-830907-RT1'],
    ['a 10-character key', { ap: 'OU', am: '', nm: 'A', fb: '1983-09-07' }, '   O-A83090-7FM'],
    ['an accented letter gives no key', { ...Barrena, ap: 'PÉREZ' }, BareRfc],
  ];
  for (const [name, fields, key] of rows) {
    await t.test(name, async () => {
      const { context, form } = await open();
      await fillRfc(form, fields);
      await form.getByRole('button', { name: 'Calcular' }).click();
      const result = form.getByLabel('R.F.C.');
      assert.equal(await result.inputValue(), key);
      assert.equal(await focusedName(form.page()), 'R.F.C.');
      assert.deepEqual(await result.evaluate((r) => [r.selectionStart, r.selectionEnd]), [0, key.length]);
      await context.close();
    });
  }
});

test('Enter and Alt+C compute from any field; the given names stay as typed', async (t) => {
  await t.test('right after start, Enter shows the bare mask', async () => {
    const { context, page, form } = await open();
    assert.equal(await focusedName(page), 'Apellido Paterno');
    await page.keyboard.press('Enter');
    assert.equal(await shownRfc(form), BareRfc);
    assert.equal(await focusedName(page), 'R.F.C.');
    await context.close();
  });
  for (const [label, keys] of [['Apellido Paterno', 'Enter'], ['Nombre(s)', 'Enter'],
    ['Fecha de Nacimiento', 'Enter'], ['R.F.C.', 'Enter'], ['Apellido Materno', 'Alt+C'],
    ['Fecha de Nacimiento', 'Alt+C']]) {
    await t.test(`${keys} in ${label}`, async () => {
      const { context, page, form } = await open();
      await fillRfc(form, Barrena);
      await form.getByLabel(label, { exact: true }).focus();
      if (keys === 'Alt+C') await pressAccessKey(page, 'c');
      else await page.keyboard.press(keys);
      assert.equal(await shownRfc(form), 'BAQE-830907-TT6');
      assert.equal(await form.getByLabel('Nombre(s)').inputValue(), 'JOSE ELIAS');
      assert.equal(await focusedName(page), 'R.F.C.');
      await context.close();
    });
  }
});

test('Tab and Shift+Tab go through the fields in the window\'s order', async () => {
  const { context, page } = await open();
  const order = ['Apellido Paterno', 'Apellido Materno', 'Nombre(s)', 'Fecha de Nacimiento', 'Calcular', 'R.F.C.',
    'Copiar', 'Copiar sin guiones'];
  assert.deepEqual(await focusVisits(page, order.length - 1), order);
  assert.deepEqual(await focusVisits(page, order.length - 1, 'Shift+Tab'), [...order].reverse());
  await context.close();
});

test('entering a name box selects its whole text, and typing replaces it', async () => {
  const { context, page, form } = await open();
  const box = form.getByLabel('Apellido Paterno');
  await box.fill('A'.repeat(1200));
  await form.getByLabel('Apellido Materno').focus();
  await page.keyboard.press('Shift+Tab');
  assert.deepEqual(await box.evaluate((b) => [b.selectionStart, b.selectionEnd]), [0, 1200]);
  await page.keyboard.type('ou');
  assert.equal(await box.inputValue(), 'OU');
  await context.close();
});
