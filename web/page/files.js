// SPDX-FileCopyrightText: 2027 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file of the page's, from the server or from inside the page as one file
// (a data: address, gzipped), unpacked where it comes gzipped: the program
// (loading.js), the face for other scripts (window.js), the licences
// (about.js).
import { addressOf, nextTask } from './state.js';

// Unpacked and handed on in pieces of this size, each a few milliseconds
// even on a slow machine.
const PIECE_BYTES = 64 * 1024;

// A stream's bytes, gunzipped where they are gzip: a server may already
// have unpacked the file on the way (one that names .gz files an
// encoding), and then the browser has. The first piece tells.
export async function unpacked(body) {
  const reader = body.getReader();
  let first;
  try {
    first = await reader.read();
  } catch (error) {
    return new ReadableStream({ start: (controller) => controller.error(error) });
  }
  const next = inPieces(reader, first.done ? null : first.value);
  const all = new ReadableStream({
    async pull(controller) {
      const piece = await next();
      return piece ? controller.enqueue(piece) : controller.close();
    },
    cancel: (reason) => reader.cancel(reason),
  });
  const gzip = !first.done && first.value[0] === 0x1f && first.value[1] === 0x8b;
  return gzip ? all.pipeThrough(new DecompressionStream('gzip')) : all;
}

// A reader's bytes in pieces of at most PIECE_BYTES, each a task of its
// own: a piece is unpacked and compiled as it is handed on, and what the
// line or the cache delivers at once can be megabytes. Returns null at
// the end.
export function inPieces(reader, first = null) {
  let rest = first;
  return async () => {
    while (!rest || !rest.length) {
      const { done, value } = await reader.read();
      if (done)
        return null;
      rest = value;
    }
    await nextTask();
    const piece = rest.subarray(0, PIECE_BYTES);
    rest = rest.subarray(PIECE_BYTES);
    return piece;
  };
}

// The whole of `source` (a file beside the page, or a data: address), its
// bytes unpacked where they are gzip; rejects where the server refuses it.
export async function fileResponse(source) {
  const response = await fetch(addressOf(source));
  if (!response.ok)
    throw new Error(`HTTP ${response.status}`);
  return new Response(await unpacked(response.body));
}
