// The page's two forms and its list section (list_section.js). Each form
// does what its window does: the name boxes type in capitals and select their
// text on entry, the date field is read by the desktop picker's rules, Enter
// anywhere computes, and the result box shows the key through the mask. The
// key module decides every key; this file only reads the fields and writes
// the result.
import { KeyMask, loadKeyModule } from './key_module.js';
import { wireList } from './list_section.js';

// Until the module is there, no form is sent anywhere.
for (const form of document.forms) form.addEventListener('submit', (event) => event.preventDefault());

if ('serviceWorker' in navigator) {
  // Keeps the page's files for use without a network; where the browser
  // refuses (a plain file, a private window), the page works online only.
  navigator.serviceWorker.register('service-worker.js').catch(() => {});
}

// Whether position splits a character beyond the BMP into its two halves.
const splitsPair = (text, position) =>
  position > 0 && position < text.length && /[\uD800-\uDBFF]/.test(text[position - 1]) &&
  /[\uDC00-\uDFFF]/.test(text[position]);

// Each form's own ways. The CURP window selects the first 1000 characters
// of a name box on entry and keeps the focus where it is; the RFC window
// selects the whole text, and its handler moves the focus to the button and
// then to the key.
const FormKinds = {
  curp: {
    mask: KeyMask.Curp,
    entrySelection: (text) => (splitsPair(text, 1000) ? 1001 : 1000),
    focusMoves: false,
    shown: (keys, form, names, date) =>
      keys.curpShown(names, date, form.querySelector('.sex').selectedIndex,
        form.querySelector('.state').selectedIndex),
  },
  rfc: {
    mask: KeyMask.Rfc,
    entrySelection: (text) => text.length,
    focusMoves: true,
    shown: (keys, form, names, date) => keys.rfcShown(names, date),
  },
};

// A typed character shows as its capital; one whose capital is more than
// one character (ß) stays as typed. Pastes and drops stay as they are: the
// key is computed from the text in capitals anyway.
function typeInCapitals(keys, box) {
  box.addEventListener('beforeinput', (event) => {
    if (event.inputType !== 'insertText' || !event.data) return;
    const capitals = keys.typedInCapitals(event.data) ?? event.data;
    if (capitals === event.data) return;
    event.preventDefault();
    // Inserted as typing is, so that undo takes it back.
    if (!document.execCommand('insertText', false, capitals)) {
      box.setRangeText(capitals, box.selectionStart, box.selectionEnd, 'end');
      box.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: capitals }));
    }
  });
}

const twoDigits = (n) => String(n).padStart(2, '0');
const shownDate = ({ year, month, day }) => `${twoDigits(day)}/${twoDigits(month)}/${String(year).padStart(4, '0')}`;

// The date field always holds a date, as the picker does: a text that gives
// none brings back the date held before. Returns the function that settles
// the field on the date its text gives and returns that date.
function holdDate(keys, box) {
  let held = keys.birthDate(box.value);
  const settle = () => {
    held = keys.birthDate(box.value) ?? held;
    box.value = shownDate(held);
    return held;
  };
  box.addEventListener('change', settle);
  return settle;
}

// Copies through the clipboard API where the page may use it, and through
// the copy command otherwise (a page served without HTTPS).
async function copyText(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    const put = (event) => {
      event.clipboardData.setData('text/plain', text);
      event.preventDefault();
    };
    document.addEventListener('copy', put, { once: true });
    const copied = document.execCommand('copy');
    document.removeEventListener('copy', put);
    return copied;
  }
}

function wireForm(keys, form) {
  const kind = FormKinds[form.dataset.key];
  const boxes = [...form.querySelectorAll('.name')];
  const settleDate = holdDate(keys, form.querySelector('.date'));
  const button = form.querySelector('.calculate');
  const result = form.querySelector('.result');
  const status = form.querySelector('.status');

  for (const box of boxes) {
    typeInCapitals(keys, box);
    box.addEventListener('focus', () => box.setSelectionRange(0, kind.entrySelection(box.value)));
  }

  const calculate = () => {
    if (kind.focusMoves) button.focus();
    const [ap, am, nm] = boxes.map((box) => box.value);
    result.value = kind.shown(keys, form, { ap, am, nm }, settleDate());
    status.textContent = '';
    if (kind.focusMoves) {
      result.focus();
      result.select();
    }
  };
  form.addEventListener('submit', calculate);
  // Enter in any field, the lists and the result box included, presses
  // Calcular; on a button it presses that button.
  form.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing || event.altKey || event.ctrlKey || event.metaKey) return;
    if (!event.target.matches('input, select')) return;
    event.preventDefault();
    calculate();
  });

  for (const copy of form.querySelectorAll('[data-copy]')) {
    copy.addEventListener('click', async () => {
      const bare = copy.dataset.copy === 'bare';
      const text = bare ? keys.bareKey(result.value, kind.mask) : result.value;
      status.textContent = '';
      status.textContent = (await copyText(text)) ? (bare ? 'Copiado sin guiones.' : 'Copiado.') : 'No se pudo copiar.';
    });
  }
}

// The two forms as tabs: a click or the arrow keys pick one; the address
// keeps the choice (#rfc), so that a bookmark opens the same form.
function wireTabs() {
  const tabs = [...document.querySelectorAll('[role="tab"]')];
  const panelOf = (tab) => document.getElementById(tab.getAttribute('aria-controls'));
  const show = (tab) => {
    for (const t of tabs) {
      const chosen = t === tab;
      t.setAttribute('aria-selected', String(chosen));
      t.tabIndex = chosen ? 0 : -1;
      panelOf(t).hidden = !chosen;
    }
  };
  const choose = (tab) => {
    show(tab);
    history.replaceState(null, '', `#${panelOf(tab).id}`);
  };
  for (const tab of tabs) tab.addEventListener('click', () => choose(tab));
  tabs[0].parentElement.addEventListener('keydown', (event) => {
    const at = tabs.indexOf(event.target);
    const next = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: tabs.length - 1 }[event.key];
    if (at < 0 || next === undefined) return;
    event.preventDefault();
    const tab = tabs[(next + tabs.length) % tabs.length];
    choose(tab);
    tab.focus();
  });
  const linked = tabs.find((tab) => `#${panelOf(tab).id}` === location.hash) ?? tabs[0];
  show(linked);
  return panelOf(linked);
}

const shownPanel = wireTabs();
wireList(document.getElementById('lista'));
try {
  const keys = await loadKeyModule(new URL('keys.wasm', import.meta.url));
  for (const list of document.querySelectorAll('.state')) {
    for (const entry of keys.stateList()) list.add(new Option(entry));
    list.selectedIndex = -1;  // no state until the user picks one
  }
  for (const form of document.forms) wireForm(keys, form);
  if (!document.activeElement || document.activeElement === document.body) shownPanel.querySelector('.name')?.focus();
} catch (error) {
  for (const status of document.querySelectorAll('form .status')) {
    status.textContent = 'No se pudo cargar el cálculo de las claves; vuelva a abrir la página.';
  }
  throw error;
}
