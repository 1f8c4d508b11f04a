// The list section: a CSV file chosen or dropped goes to the list worker,
// a progress bar follows it, and what comes back is shown as claves lote
// prints it, with the list and its keys ready for Descargar. A new file
// stops the list under way.

// The name of the file given back: empleados.csv → empleados-claves.csv.
const outputName = (name) => name.replace(/(\.[^.]*)?$/, (extension) => `-claves${extension}`);

const StatusTexts = [
  'Lista calculada: descárguela con sus claves.',
  'Lista calculada; algunas filas quedan sin clave o con aviso (vea los mensajes).',
  'La lista no se puede leer: no hay archivo que descargar.',
];

export function wireList(section) {
  const chooser = section.querySelector('input[type="file"]');
  const zone = section.querySelector('.drop-zone');
  const progress = section.querySelector('progress');
  const status = section.querySelector('.status');
  const download = section.querySelector('.download');
  const messages = section.querySelector('.messages');
  const lines = messages.querySelector('ul');
  // One worker keeps the compiled module from list to list; a new file
  // while a list is under way ends that worker and starts another.
  let worker = null;
  let listed = null;  // the file of the list under way
  let output = null;  // { url, name } of the last list's output

  const show = (shownLines) => {
    lines.replaceChildren(...shownLines.map((line) => Object.assign(document.createElement('li'), { textContent: line })));
    messages.hidden = shownLines.length === 0;
  };
  const end = (text, shownLines) => {
    listed = null;
    progress.hidden = true;
    status.textContent = text;
    show(shownLines);
  };

  const startWorker = () => {
    worker = new Worker(new URL('list_worker.js', import.meta.url), { type: 'module' });
    worker.addEventListener('message', ({ data, target }) => {
      if (target !== worker) return;  // from a worker ended meanwhile
      if (data.progress) {
        progress.value = data.progress.bytesRead;
      } else if (data.failure) {
        end(StatusTexts[2], [data.failure]);
      } else {
        const { status: exitStatus, output: list, lines: resultLines } = data.result;
        if (list) {
          output = { url: URL.createObjectURL(list), name: outputName(listed.name) };
          download.hidden = false;
        }
        end(StatusTexts[exitStatus], resultLines);
      }
    });
    worker.addEventListener('error', ({ target }) => {
      if (target !== worker) return;
      worker = null;
      end('No se pudo cargar el cálculo de las listas; vuelva a abrir la página.', []);
    });
  };

  const start = (file) => {
    if (listed) {
      worker.terminate();
      worker = null;
    }
    if (output) URL.revokeObjectURL(output.url);
    output = null;
    download.hidden = true;
    show([]);
    progress.max = Math.max(file.size, 1);
    progress.value = 0;
    progress.hidden = false;
    status.textContent = `Calculando las claves de «${file.name}»…`;
    listed = file;
    if (!worker) startWorker();
    worker.postMessage(file);
  };

  chooser.addEventListener('change', () => {
    if (chooser.files.length > 0) start(chooser.files[0]);
  });
  // A file dropped anywhere on the section is taken; dropped anywhere else,
  // it is refused, not opened by the browser in place of the page.
  const dragsFiles = (event) => event.dataTransfer.types.includes('Files');
  for (const type of ['dragover', 'drop']) {
    document.addEventListener(type, (event) => {
      if (!dragsFiles(event) || section.contains(event.target)) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = 'none';
    });
  }
  section.addEventListener('dragover', (event) => {
    if (!dragsFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    zone.classList.add('dropping');
  });
  section.addEventListener('dragleave', (event) => {
    if (!section.contains(event.relatedTarget)) zone.classList.remove('dropping');
  });
  section.addEventListener('drop', (event) => {
    zone.classList.remove('dropping');
    if (event.dataTransfer.files.length === 0) return;
    event.preventDefault();
    start(event.dataTransfer.files[0]);
  });
  download.addEventListener('click', () => {
    const link = document.createElement('a');
    link.href = output.url;
    link.download = output.name;
    link.click();
  });
}
