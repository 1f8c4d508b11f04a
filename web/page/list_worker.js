// Works out a list that the page hands over (a File), away from the page, so
// that the page stays responsive: posts { progress: { bytesRead, rows } }
// after each batch of rows, then { result } (list_module.js), or { failure }
// with the line to show.
import { loadListModule } from './list_module.js';

const lists = loadListModule(new URL('lists.wasm', import.meta.url));

self.addEventListener('message', async ({ data: file }) => {
  const fail = (failure) => self.postMessage({ failure });
  let module;
  let bytes;
  try {
    module = await lists;
  } catch {
    fail('no se pudo cargar el cálculo de las listas; vuelva a abrir la página');
    return;
  }
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch {
    fail(`no se puede leer «${file.name}»`);
    return;
  }
  try {
    const result = module.compute(bytes, file.name,
      (bytesRead, rows) => self.postMessage({ progress: { bytesRead, rows } }));
    self.postMessage({ result });
  } catch (error) {
    if (!(error instanceof WebAssembly.RuntimeError)) {
      fail(`${file.name}: no se pudo calcular la lista (${error})`);
      throw error;
    }
    // The module's one trap: memory ran out.
    fail(`${file.name}: falta memoria para la lista`);
  }
});
