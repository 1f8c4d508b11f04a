// What the list tests share: claves lote run on a file, lists made up of
// rows as people write them, and the summary's time left out for comparing.
import { spawnSync } from 'node:child_process';
import path from 'node:path';

// claves lote with its default options on file, named as the page names it
// (its base name); its output, its lines without "claves: ", its status.
export function clavesLote(claves, file) {
  const run = spawnSync(path.resolve(claves), ['lote', path.basename(file)],
    { cwd: path.dirname(file), maxBuffer: 1 << 30, env: { ...process.env, LANG: 'C.UTF-8' } });
  if (run.error) throw run.error;
  const lines = run.stderr.toString('utf8').split('\n').slice(0, -1).map((line) => line.replace(/^claves: /, ''));
  return { status: run.status, output: run.stdout, lines };
}

// The lines with the summary's time, which differs from run to run, left out.
export const withoutTime = (lines) =>
  lines.map((line) => line.replace(/^(.*: [\d ]+ filas? leídas?) en .*?(, [\d ]+ claves? escritas?)$/, '$1 en …$2'));

// A made-up list of rows lines, the same for the same seed: names with Ñ,
// accents, joining words and small letters, dates in several forms and some
// that do not exist, sexes and states as codes and as words, some wrong or
// missing, blank rows, and a note quoted with separators, quotes and line
// breaks. Characters of Windows-1252's Latin-1 part only, so that every
// encoding can write it. Returns the text, lines ending in lineEnd.
export function madeUpList(rows, { seed = 24, separator = ',', lineEnd = '\n' } = {}) {
  let state = seed;
  const next = () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state / 2147483648;
  };
  const pick = (list) => list[Math.floor(next() * list.length)];
  const paternos = ['ROBLEDO', 'Muñoz', 'DE LA BARRENA', 'garcía', 'OU', 'Ñúñez', "O'BRIEN", 'MC GREGOR', '', 'WU'];
  const nombres = ['ELVIRA', 'José Luis', 'MARIA DE LOS ANGELES', 'ana', 'J. ANTONIO', 'Ma. Elena', '', 'Ü'];
  const dates = [() => `${1930 + Math.floor(next() * 90)}-0${1 + Math.floor(next() * 9)}-1${Math.floor(next() * 10)}`,
    () => `0${1 + Math.floor(next() * 9)}/1${Math.floor(next() * 3)}/19${10 + Math.floor(next() * 90)}`,
    () => '09031987', () => '1987-02-30', () => '30/02/87 00:00:00', () => 'ayer', () => ''];
  const sexes = ['H', 'M', 'Mujer', 'hombre', 'X', ''];
  const states = ['JC', 'df', 'Jalisco', 'Nuevo León', 'NE', 'CDMX', 'JL', '', 'MN: MICHOACÁN'];
  const notes = ['', 'bien', 'dice "hola", y se va', `dos${lineEnd}líneas`, `con${separator}separador`];
  const field = (text) =>
    /["\r\n]/.test(text) || text.includes(separator) ? `"${text.replaceAll('"', '""')}"` : text;
  const lines = [['id', 'paterno', 'materno', 'nombre', 'nacimiento', 'sexo', 'entidad', 'nota'].join(separator)];
  for (let i = 1; i <= rows; ++i) {
    if (next() < 0.02) {
      lines.push('');
      continue;
    }
    const row = [String(i), pick(paternos), pick(paternos), pick(nombres), pick(dates)(), pick(sexes), pick(states),
      pick(notes)];
    lines.push(row.map(field).join(separator));
  }
  return lines.join(lineEnd) + lineEnd;
}

// The list's text in bytes, as a spreadsheet saves it in each encoding.
export const Encodings = {
  'UTF-8': (text) => Buffer.from(text, 'utf8'),
  'UTF-8 con BOM': (text) => Buffer.from(`\uFEFF${text}`, 'utf8'),
  'Windows-1252': (text) => Buffer.from(text, 'latin1'),
  'UTF-16 LE con BOM': (text) => Buffer.from(`\uFEFF${text}`, 'utf16le'),
};
