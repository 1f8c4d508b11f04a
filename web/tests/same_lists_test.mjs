// The list module against claves lote built from the same sources: every
// list of claves' fixtures and made-up lists in each encoding, worked out
// through list_module.js as the page's worker does it, give the same bytes,
// the same lines and the same status.
//
//   node same_lists_test.mjs CLAVES LISTS_WASM FIXTURE_FOLDER
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';

import { loadListModule } from '../page/list_module.js';
import { Encodings, clavesLote, madeUpList, withoutTime } from './list_files.mjs';

const [claves, wasm, fixtures] = process.argv.slice(2);
const lists = await loadListModule(readFileSync(wasm));
const work = mkdtempSync(path.join(tmpdir(), 'claves-lists-'));
after(() => rmSync(work, { recursive: true, force: true }));

async function compare(file) {
  const want = clavesLote(claves, file);
  const bytes = readFileSync(file);
  let progressed = 0;
  const got = lists.compute(bytes, path.basename(file), (bytesRead) => {
    assert.ok(bytesRead >= progressed && bytesRead <= bytes.length, `progress ${bytesRead} of ${bytes.length}`);
    progressed = bytesRead;
  });
  assert.equal(got.status, want.status);
  assert.deepEqual(withoutTime(got.lines), withoutTime(want.lines));
  if (want.status === 2) {
    assert.equal(got.output, null);
  } else {
    assert.ok(Buffer.from(await got.output.arrayBuffer()).equals(want.output),
      'the list with its keys differs from claves lote\'s');
  }
  return want;
}

test('every fixture of claves gives what claves lote gives', async (t) => {
  const statuses = new Set();
  for (const name of readdirSync(fixtures).filter((n) => n.endsWith('.csv')).sort()) {
    await t.test(name, async () => statuses.add((await compare(path.join(fixtures, name))).status));
  }
  assert.deepEqual([...statuses].sort(), [0, 1, 2], 'the fixtures should hold good, named and refused lists');
});

// Long enough for several batches of rows and several pieces of input.
test('made-up lists of 30 000 rows give what claves lote gives', async (t) => {
  for (const [encoding, encode] of Object.entries(Encodings)) {
    for (const [separator, lineEnd] of [[',', '\n'], [';', '\r\n'], ['\t', '\r\n']]) {
      await t.test(`${encoding}, separator ${JSON.stringify(separator)}`, async () => {
        const file = path.join(work, `lista ${encoding}.csv`);
        writeFileSync(file, encode(madeUpList(30000, { separator, lineEnd })));
        const { status, lines } = await compare(file);
        assert.equal(status, 1);
        assert.ok(lines.length > 100, 'the made-up rows should reach every limit of named rows');
      });
    }
  }
});
