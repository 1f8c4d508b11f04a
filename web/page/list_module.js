// claves' list code as a WebAssembly module (lists.wasm), as the list worker
// and node call it: a whole list goes in, and out come what claves lote with
// its default options writes on standard output, the lines it prints on
// standard error (without "claves: ") and its exit status.
import { compileModule } from './key_module.js';

// loadListModule() compiles the module from its address (worker) or from its
// bytes (node).
export async function loadListModule(source) {
  return new ListModule(await compileModule(source));
}

class ListModule {
  #module;

  constructor(module) {
    this.#module = module;
  }

  // Works out the list in bytes (a Uint8Array), named name in the lines;
  // onProgress(bytesRead, rows) hears of it after each batch of rows.
  // Returns { status, output, lines }: the exit status (0, 1, or 2 when the
  // list cannot be read), the list with its keys as a Blob of type text/csv
  // (null for 2), and the lines, the summary's time being that of this call.
  // A trap inside the module is thrown as a WebAssembly.RuntimeError.
  compute(bytes, name, onProgress = () => {}) {
    const started = performance.now();
    // An instance for each list: the memory that a list took goes with it.
    const instance = new WebAssembly.Instance(this.#module, { worker: { ListProgress: onProgress } });
    const calls = instance.exports;
    calls._initialize();
    const nameBytes = new TextEncoder().encode(name);
    const at = calls.InputBuffer(nameBytes.length + bytes.length);
    const input = new Uint8Array(calls.memory.buffer, at, nameBytes.length + bytes.length);
    input.set(nameBytes);
    input.set(bytes, nameBytes.length);
    const status = calls.ComputeList(nameBytes.length);
    const output = status === 2 ? null
      : new Blob([new Uint8Array(calls.memory.buffer, calls.OutputData(), calls.OutputSize())], { type: 'text/csv' });
    const count = calls.TakeLines((performance.now() - started) / 1000);
    const decoder = new TextDecoder();
    const lines = Array.from({ length: count }, (_, i) =>
      decoder.decode(new Uint8Array(calls.memory.buffer, calls.LineData(i), calls.LineSize(i))));
    return { status, output, lines };
  }
}
