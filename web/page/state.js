// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's parts share: its elements, what it knows of the program,
// and the few small helpers they all use.

export const $ = (id) => document.getElementById(id);
export const windowEl = $('window');
export const client = $('client');
export const mirrorEl = $('mirror');
export const live = $('live');

export const page = {
  module: null,   // the running program's Emscripten module
  compiled: null, // the compiled program
  canvas: null,
  running: false, // the program has started
  wideFaceAdded: false, // the face for the language's letters is the program's (texts.js)
  mirrored: false, // and told the page its controls
};

// How long a screen reader is given to take in a focus that has moved.
export const SETTLE_MS = 250;

// Where the program's files come from: beside the page, or, in the page as
// one file, from inside it (data: addresses the page makes of what it holds).
export const sources = {
  program: 'quendrix.wasm',
  wideFont: 'DejaVuSans.ttf',
  loader: 'quendrix.js',
};

// A file's address: beside the page with its version (?v=, which the
// service worker's cache and a browser's go by), or one the page made.
export function addressOf(file) {
  const version = document.body.dataset.assets;
  return file.startsWith('data:') || !version ? file : `${file}?v=${version}`;
}

export function show(id) {
  for (const section of ['loading', 'problem', 'ended'])
    $(section).hidden = section !== id;
  windowEl.classList.toggle('running', id === 'window');
}

// Only what changes is written: a browser tells a screen reader of a name
// or description written again as of a change, and it is said once more.
export function setAttr(element, name, value) {
  if (value === undefined || value === null || value === '')
    element.removeAttribute(name);
  else if (element.getAttribute(name) !== String(value))
    element.setAttribute(name, String(value));
}

// Gives the page's thread back, to a key, a frame or a screen reader's
// question, before the next piece of work: pieces already there would
// otherwise be taken one after the other in a single stretch, near a second
// long on a slow machine.
export function nextTask() {
  if (window.scheduler && typeof scheduler.yield === 'function')
    return scheduler.yield();
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });
}
