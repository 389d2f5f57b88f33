// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Offline after one visit: a service worker (sw.js) keeps the program's own
// files, the page, its script and styles, the program and its fonts, and
// nothing else, so that the next lesson starts with the line down. A school
// that does not want it builds the page without it (QUENDRIX_WEB_OFFLINE=OFF:
// no sw.js, and the page says so here), or has its server refuse workers
// (Content-Security-Policy: worker-src 'none'); either way a worker the page
// registered before is let go. Not from a folder (file://) or the page as one
// file, which need none.
import { addressOf } from './state.js';

// Whether the page keeps its files: served (not from a folder), with
// offline use built in, and a browser that lets it.
const keeping = /^https?:$/.test(location.protocol) && document.body.dataset.offline === 'on' &&
  typeof caches === 'object' && window.isSecureContext;

// The program and its wide font, which the page has just downloaded, go
// into the cache of its version as they are: the service worker takes the
// rest itself, and so nothing large comes over the line twice.
export function keep(file, bytes, type) {
  if (!keeping)
    return;
  caches.open('quendrix-' + document.body.dataset.assets)
    .then((cache) => cache.put(addressOf(file), new Response(bytes, { headers: { 'Content-Type': type } })))
    .catch(() => {});
}

export function offline() {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol))
    return;
  const forget = () =>
    navigator.serviceWorker.getRegistrations().then((all) => all.forEach((r) => r.unregister())).catch(() => {});
  if (document.body.dataset.offline !== 'on') {
    forget();
    return;
  }
  // Once the window shows: its files come first, and the worker then finds
  // them in the browser's cache.
  const register = () => navigator.serviceWorker.register('sw.js').catch(forget);
  if (document.readyState === 'complete')
    register();
  else
    window.addEventListener('load', register, { once: true });
}
