// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the program: fetched (from a server, or from inside the page as
// one file), unpacked where it comes gzipped, compiled while it comes, in
// pieces that leave the page's thread free, with a progress bar; what breaks
// on the way is told apart, for messages.js to explain. main.js starts it
// once it is loaded.
import { $, addressOf, page, sources } from './state.js';
import { Problem, STALL_SECONDS, failed, forbiddenByPolicy, httpProblem, networkProblem } from './messages.js';
import { inPieces, unpacked } from './files.js';
import { keep } from './offline.js';
import { tr } from './texts.js';

// Watches the loading as a whole: when nothing has arrived for a while,
// the download is stopped and `stalled` rejects.
function watchdog() {
  const controller = new AbortController();
  let last = Date.now();
  let timer = null;
  const stalled = new Promise((resolve, reject) => {
    timer = setInterval(() => {
      if (Date.now() - last > STALL_SECONDS * 1000) {
        clearInterval(timer);
        controller.abort();
        reject(new Problem('stalled'));
      }
    }, 1000);
  });
  stalled.catch(() => {});
  return {
    signal: controller.signal,
    stalled,
    moved() { last = Date.now(); },
    stop() { clearInterval(timer); },
  };
}

async function get(file, watch) {
  try {
    return await fetch(addressOf(file), { signal: watch.signal });
  } catch (error) {
    throw networkProblem(file);
  }
}

// A school's server often sends the program as it is, three times the
// bytes it takes gzipped: a slow line then waits half a minute. The site
// carries it gzipped beside it (file.gz), which the page then takes and
// unpacks itself; the browser caches it as any file. A server that sent
// the page itself as it is compresses nothing, and is asked for that file
// straight away; any other is asked for the program, and only where that
// comes uncompressed, for the file beside it. Where there is no such
// file, or no means to unpack it, the program comes as it is.
async function programBody(file, watch) {
  const canUnpack = typeof DecompressionStream === 'function';
  // The page as one file holds the program gzipped: unpacked as it comes.
  if (file.startsWith('data:'))
    return unpacked((await get(file, watch)).body);
  if (canUnpack && serverCompressesNothing()) {
    const packed = await get(file + '.gz', watch);
    if (packed.ok)
      return unpacked(packed.body);
  }
  const response = await get(file, watch);
  if (!response.ok)
    throw httpProblem(file, response);
  if (!canUnpack || response.headers.has('Content-Encoding'))
    return response.body;
  const packed = await get(file + '.gz', watch).catch(() => null);
  if (!packed || !packed.ok)
    return response.body;
  response.body.cancel();
  return unpacked(packed.body);
}

function serverCompressesNothing() {
  const page = performance.getEntriesByType ? performance.getEntriesByType('navigation')[0] : null;
  return Boolean(page && page.decodedBodySize > 0 && page.encodedBodySize === page.decodedBodySize);
}

// The program, compiled while it downloads (and unpacks), with the bar
// following its bytes. What breaks is told apart by what arrived: the
// first bytes say whether it is a program at all, the count whether it is
// whole. The size is the one the build wrote into the page: a compressed
// answer gives no usable length of its own.
async function downloadAndCompile(file, watch) {
  const total = Number(document.body.dataset.wasmBytes) || 0;
  const body = await programBody(file, watch);
  let received = 0;
  const head = [];  // the first four bytes
  let lost = null;  // why the download broke off
  const pieces = []; // the program's bytes, to keep once it compiled
  const next = inPieces(body.getReader());
  const counted = new ReadableStream({
    async pull(controller) {
      try {
        const value = await next();
        if (!value)
          return controller.close();
        for (let i = 0; head.length < 4 && i < value.length; ++i)
          head.push(value[i]);
        received += value.length;
        pieces.push(value);
        watch.moved();
        if (total)
          showProgress(received / total);
        return controller.enqueue(value);
      } catch (error) {
        lost = watch.signal.aborted ? new Problem('stalled')
          : received ? new Problem('cut', { file, got: received, want: total || received }) : networkProblem(file);
        return controller.error(lost);
      }
    },
  });
  const program = new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
  let compiled;
  try {
    compiled = WebAssembly.compileStreaming ? await WebAssembly.compileStreaming(program)
      : await WebAssembly.compile(await program.arrayBuffer());
  } catch (error) {
    console.warn(error);
    if (lost)
      throw lost;
    // A policy's event comes after the error, a task later.
    await new Promise((resolve) => setTimeout(resolve, 100));
    if (forbiddenByPolicy(error))
      throw new Problem('policy');
    const magic = [0x00, 0x61, 0x73, 0x6d]; // "\0asm"
    if (magic.some((b, i) => head[i] !== b))
      throw new Problem('wrong', { file });
    if (total && received < total)
      throw new Problem('cut', { file, got: received, want: total });
    throw new Problem('broken', { file });
  }
  if (total && received !== total)
    throw received < total ? new Problem('cut', { file, got: received, want: total }) : new Problem('wrong', { file });
  keep('quendrix.wasm', new Blob(pieces), 'application/wasm');
  return compiled;
}

// The bar moves a few times a second, not at every piece that arrives: a
// screen reader hears of each move, and a hundred in a second flood it.
function showProgress(part) {
  const now = performance.now();
  if (part < 1 && now - (showProgress.at || -Infinity) < 200)
    return;
  showProgress.at = now;
  $('progress').value = Math.min(part, 1);
}

function loadScript(file, watch) {
  // The page as one file has it already.
  if (typeof createQtAppInstance === 'function')
    return Promise.resolve();
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = addressOf(file);
    script.onload = () => {
      watch.moved();
      resolve();
    };
    // A script element does not tell why; the server is asked again.
    script.onerror = async () => {
      try {
        const response = await fetch(addressOf(file), { method: 'HEAD', cache: 'no-store' });
        reject(response.ok ? new Problem('broken', { file }) : httpProblem(file, response));
      } catch (error) {
        reject(networkProblem(file));
      }
    };
    document.body.appendChild(script);
  });
}

// Whether the program is there, compiled, to start; where it is not, the
// page says why.
export async function load() {
  if (typeof WebAssembly !== 'object') {
    failed(new Problem('no-wasm'));
    return false;
  }
  const watch = watchdog();
  try {
    [page.compiled] = await Promise.race([
      Promise.all([downloadAndCompile(sources.program, watch), loadScript(sources.loader, watch)]), watch.stalled]);
    //: The loading note, once the program's files are there and it starts.
    $('loading-text').textContent = tr('Quendrix wird gestartet …');
    return true;
  } catch (error) {
    failed(error);
    return false;
  } finally {
    watch.stop();
  }
}
