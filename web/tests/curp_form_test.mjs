// The CURP form in Chromium, driven by real key presses: the window's worked
// examples, Enter, the focus order, the selection on entering a name box,
// pasted text, and the date field read by the desktop picker's rules.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { focusVisits, focusedName, formOf, launchChromium, openPage, servePage, typeInto } from './browser_support.mjs';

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

// A new page; form is its CURP form.
async function open(options) {
  const { context, page } = await openPage(browser, server.address, options);
  return { context, page, form: formOf(page, 'CURP') };
}
const shownCurp = (form) => form.getByRole('textbox', { name: 'CURP', exact: true }).inputValue();

// Fills the form with key presses; the lists by typing on them, as the
// browser's own look-up takes it.
async function fillCurp(form, { ap, am, nm, fb, sexo, ent }) {
  await typeInto(form, 'A. Paterno', ap);
  await typeInto(form, 'A. Materno', am);
  await typeInto(form, 'Nombre(s)', nm);
  await typeInto(form, 'Fecha Nac.', fb);
  for (const [label, typed] of [['Sexo', sexo], ['Entidad', ent]]) {
    if (!typed) continue;
    await form.getByLabel(label).focus();
    await form.page().keyboard.type(typed);
  }
}

const Elvira = { ap: 'ROBLEDO', am: 'MUÑOZ', nm: 'ELVIRA', fb: '09031987', sexo: '1', ent: 'JC' };

test('the worked examples give the windows\' keys', async (t) => {
  const rows = [
    ['ROBLEDO MUÑOZ ELVIRA, Femenino, Jalisco', Elvira, 'ROME-870309-M-JC-BXL-0-7'],
    ['the same typed in lower case', { ...Elvira, ap: 'robledo', am: 'muñoz', nm: 'elvira' }, 'ROME-870309-M-JC-BXL-0-7'],
    ['no state chosen', { ...Elvira, ent: '' }, '   R-OME870-3-09-MBX-L-0'],
    // H for M changes the check sum by 40, which leaves the digit.
    ['Masculino passes H', { ...Elvira, sexo: '' }, 'ROME-870309-H-JC-BXL-0-7'],
    ['born abroad passes NE', { ...Elvira, ent: 'NE' }, 'ROME-870309-M-NE-BXL-0-7'],
  ];
  for (const [name, fields, key] of rows) {
    await t.test(name, async () => {
      const { context, page, form } = await open();
      await fillCurp(form, fields);
      await form.getByRole('button', { name: 'Calcular' }).click();
      assert.equal(await shownCurp(form), key);
      await context.close();
    });
  }
});

// The boxes keep what was typed: the key routine's cleaning reaches only its
// copies, and a second press shows the same text again.
test('JOSE LUIS stays in the box while the key is drawn from LUIS', async () => {
  const { context, page, form } = await open();
  await fillCurp(form, { ...Elvira, nm: 'LUIS' });
  await page.keyboard.press('Enter');
  const fromLuis = await shownCurp(form);
  await typeInto(form, 'Nombre(s)', 'jose luis');
  await page.keyboard.press('Enter');
  assert.equal(await form.getByLabel('Nombre(s)').inputValue(), 'JOSE LUIS');
  assert.equal(await shownCurp(form), fromLuis);
  await form.getByRole('button', { name: 'Calcular' }).click();
  await form.getByRole('button', { name: 'Calcular' }).click();
  assert.equal(await shownCurp(form), fromLuis);
  await context.close();
});

test('Enter in any field computes, and the focus stays where it was', async (t) => {
  await t.test('right after start, Enter shows the bare mask', async () => {
    const { context, page, form } = await open();
    assert.equal(await focusedName(page), 'A. Paterno');
    await page.keyboard.press('Enter');
    assert.equal(await shownCurp(form), '    -      - -  -   - - ');
    await context.close();
  });
  for (const label of ['A. Paterno', 'A. Materno', 'Nombre(s)', 'Fecha Nac.', 'Sexo', 'Entidad', 'CURP']) {
    await t.test(label, async () => {
      const { context, page, form } = await open();
      await fillCurp(form, Elvira);
      await form.getByLabel(label, { exact: true }).focus();
      await page.keyboard.press('Enter');
      assert.equal(await shownCurp(form), 'ROME-870309-M-JC-BXL-0-7');
      assert.equal(await focusedName(page), label);
      await context.close();
    });
  }
});

test('Tab and Shift+Tab go through the fields in the window\'s order', async () => {
  const { context, page, form } = await open();
  const order = ['A. Paterno', 'A. Materno', 'Nombre(s)', 'Fecha Nac.', 'Sexo', 'Entidad', 'Calcular', 'CURP',
    'Copiar', 'Copiar sin guiones'];
  assert.deepEqual(await focusVisits(page, order.length - 1), order);
  assert.deepEqual(await focusVisits(page, order.length - 1, 'Shift+Tab'), [...order].reverse());
  await context.close();
});

// Entering a name box selects its first 1000 characters, a character beyond
// the BMP at the end taken whole; typing then replaces what is selected.
test('entering a name box selects its first 1000 characters', async (t) => {
  const rows = [
    ['1200 letters', 'A'.repeat(1200), 1000],
    ['an emoji across the end', `${'A'.repeat(999)}\u{1F600}${'B'.repeat(200)}`, 1001],
    ['a short text whole', 'ROBLEDO', 7],
  ];
  for (const [name, text, selected] of rows) {
    await t.test(name, async () => {
      const { context, page, form } = await open();
      const box = form.getByLabel('A. Paterno');
      await box.fill(text);
      await form.getByLabel('A. Materno').focus();
      await page.keyboard.press('Shift+Tab');
      assert.deepEqual(await box.evaluate((b) => [b.selectionStart, b.selectionEnd]), [0, selected]);
      await page.keyboard.type('x');
      assert.equal(await box.inputValue(), `X${text.slice(selected)}`);
      await context.close();
    });
  }
});

test('typed letters show in capitals; a pasted text stays as pasted and computes in capitals', async () => {
  const { context, page, form } = await open({ permissions: ['clipboard-read', 'clipboard-write'] });
  await typeInto(form, 'A. Paterno', 'pérez núñez ß');
  assert.equal(await form.getByLabel('A. Paterno').inputValue(), 'PÉREZ NÚÑEZ ß');
  await fillCurp(form, { ...Elvira, ap: '' });
  await page.evaluate(() => navigator.clipboard.writeText('robledo'));
  await form.getByLabel('A. Paterno').focus();
  await page.keyboard.press('ControlOrMeta+V');
  assert.equal(await form.getByLabel('A. Paterno').inputValue(), 'robledo');
  await page.keyboard.press('Enter');
  assert.equal(await shownCurp(form), 'ROME-870309-M-JC-BXL-0-7');
  await context.close();
});

// The rows of the desktop picker's tests that type a whole date: each typed
// over a date held before, then Tab; the field then shows the date the
// picker would hold.
test('the date field reads a typed date as the desktop picker does', async (t) => {
  const rows = [
    ['31 March over 30 April', '30041987', '31031987', '31/03/1987'],
    ['30 January over 28 February', '28021999', '30011999', '30/01/1999'],
    ['leap day over a common February', '28022001', '29022000', '29/02/2000'],
    ['slashes', '15022001', '4/5/1987', '04/05/1987'],
    ['dashes after whole parts', '15022001', '09-09-1983', '09/09/1983'],
    ['dots, one digit each', '15022001', '9.9.1983', '09/09/1983'],
    ['the year first', '15022001', '1987-03-09', '09/03/1987'],
    ['31 February', '01011980', '31022001', '28/02/2001'],
    ['29 February of a common year', '01011980', '29021900', '28/02/1900'],
    ['31 April', '01011980', '31042001', '30/04/2001'],
    ['31 September', '01011980', '31091983', '30/09/1983'],
    ['month 13 keeps the date held', '01011980', '15132001', '01/01/1980'],
    ['day and month 00', '01011980', '00002001', '01/01/2001'],
    ['first day', '01011980', '01011601', '01/01/1601'],
    ['last day', '01011980', '31129999', '31/12/9999'],
    ['before the first day keeps the date held', '01011980', '31121600', '01/01/1980'],
    ['year 0000 keeps the date held', '01011980', '15060000', '01/01/1980'],
    ['two-digit year', '01011980', '150287', '15/02/1987'],
    ['two-digit year 29 is 2029', '01011980', '1/2/29', '01/02/2029'],
    ['two-digit year 30 is 1930', '01011980', '1/2/30', '01/02/1930'],
    ['words keep the date held', '07091983', '9 de marzo', '07/09/1983'],
  ];
  const { context, page, form } = await open();
  const date = form.getByLabel('Fecha Nac.');
  assert.equal(await date.inputValue(), '01/01/1980');
  for (const [name, held, typed, shown] of rows) {
    await t.test(name, async () => {
      await typeInto(form, 'Fecha Nac.', held);
      await page.keyboard.press('Tab');
      await page.keyboard.press('Shift+Tab');
      await page.keyboard.type(typed);
      await page.keyboard.press('Tab');
      assert.equal(await date.inputValue(), shown);
    });
  }
  await t.test('Enter in the date field reads it before computing', async () => {
    await fillCurp(form, { ...Elvira, fb: '9/3/87', sexo: '', ent: '' });
    await form.getByLabel('Fecha Nac.').press('Enter');
    assert.equal(await date.inputValue(), '09/03/1987');
    assert.equal(await shownCurp(form), '   R-OME870-3-09-HBX-L-0');
  });
  await context.close();
});
