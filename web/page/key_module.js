// The key core's WebAssembly module (keys.wasm), as the page, a worker or
// node calls it. Texts cross as UTF-16 code units, exactly as typed: lone
// surrogates included, which a text decoder would replace.

export const KeyMask = Object.freeze({ Curp: 0, Rfc: 1 });

// loadKeyModule() compiles the module from its address (page and worker) or
// from its bytes (node).
export async function loadKeyModule(source) {
  return new KeyModule(await compileModule(source));
}

// compileModule() compiles a module from its address or from its bytes.
export async function compileModule(source) {
  if (!(source instanceof URL || typeof source === 'string')) return WebAssembly.compile(source);
  try {
    return await WebAssembly.compileStreaming(fetch(source));
  } catch {
    // A host that serves the module under another media type.
    const response = await fetch(source);
    if (!response.ok) throw new Error(`${source}: ${response.status}`);
    return WebAssembly.compile(await response.arrayBuffer());
  }
}

class KeyModule {
  #module;
  #calls;

  constructor(module) {
    this.#module = module;
    this.#start();
  }

  // A fresh instance: at start, and after a call ended in a trap, which may
  // have left the instance's memory half-way through the call.
  #start() {
    const instance = new WebAssembly.Instance(this.#module, {});
    instance.exports._initialize();
    this.#calls = instance.exports;
  }

  // Runs a call; a trap (memory running out, which the native build's catch
  // answers with the empty key) gives null and a fresh instance.
  #run(call) {
    try {
      return call(this.#calls);
    } catch (error) {
      if (!(error instanceof WebAssembly.RuntimeError)) throw error;
      this.#start();
      return null;
    }
  }

  // Writes the texts one after another into the input buffer; their lengths.
  #write(calls, texts) {
    const total = texts.reduce((sum, text) => sum + text.length, 0);
    const at = calls.InputBuffer(total);
    const units = new Uint16Array(calls.memory.buffer, at, total);
    let i = 0;
    for (const text of texts) {
      for (let k = 0; k < text.length; ++k) units[i++] = text.charCodeAt(k);
    }
    return texts.map((text) => text.length);
  }

  #read(calls, length) {
    const units = new Uint16Array(calls.memory.buffer, calls.OutputBuffer(), length);
    let text = '';
    for (let i = 0; i < length; i += 8192) text += String.fromCharCode(...units.subarray(i, i + 8192));
    return text;
  }

  #text(call) {
    return this.#run((calls) => this.#read(calls, call(calls)));
  }

  #shown(mask, call) {
    return this.#text(call) ?? this.#text((calls) => calls.EmptyKeyShown(mask));
  }

  // The CURP as the result box shows it. names: the three boxes' texts as
  // typed; date: the picker's {year, month, day}; sexIndex: the position of
  // the sex entry; stateIndex: that of the state entry, -1 for none.
  curpShown({ ap, am, nm }, date, sexIndex, stateIndex) {
    return this.#shown(KeyMask.Curp, (calls) =>
      calls.CurpShown(...this.#write(calls, [ap, am, nm]), date.year, date.month, date.day,
        sexIndex, stateIndex));
  }

  // The RFC as the result box shows it.
  rfcShown({ ap, am, nm }, date) {
    return this.#shown(KeyMask.Rfc, (calls) =>
      calls.RfcShown(...this.#write(calls, [ap, am, nm]), date.year, date.month, date.day));
  }

  // What a name box shows of typed characters: each in capitals, where its
  // capital is one character.
  typedInCapitals(typed) {
    return this.#text((calls) => calls.TypedInCapitals(...this.#write(calls, [typed])));
  }

  // The date that the desktop picker makes of a written date, or null.
  birthDate(text) {
    const packed = this.#run((calls) => calls.BirthDate(...this.#write(calls, [text])));
    if (!packed) return null;
    return { year: Math.floor(packed / 10000), month: Math.floor(packed / 100) % 100, day: packed % 100 };
  }

  // The key without dashes and leading spaces; mask is a KeyMask.
  bareKey(shown, mask) {
    return this.#text((calls) => calls.BareKey(...this.#write(calls, [shown]), mask));
  }

  // The entries of the state list, in order.
  stateList() {
    return this.#run((calls) =>
      Array.from({ length: calls.StateCount() }, (_, i) => this.#read(calls, calls.StateEntry(i))));
  }
}
