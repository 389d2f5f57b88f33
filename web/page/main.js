// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page around Quendrix: loads the program with a progress bar, gives it
// a canvas as its screen, and keeps, for screen readers, hidden elements
// that stand for the window's controls (the program sends what they are,
// window/browser/webmirror.cpp). What a screen reader does to them goes back
// to the program. When the program ends, the page says so and can start it
// again; when it cannot load, the page says why and what to do. Its parts,
// one job each, are bundled into one script (page.js) as the page is built,
// since a module script does not load from a folder (file://) in Chromium.
import './calls.js';
import { load } from './loading.js';
import { sources } from './state.js';
import { about } from './about.js';
import { offline } from './offline.js';
import { offerLanguages, translatePage } from './texts.js';
import { start, switchLanguage } from './window.js';

// The page's own script has come: the note for a page whose script is
// missing stays away (page.css). Its texts in the language asked for.
document.documentElement.classList.add('scripted');
translatePage();
offerLanguages(switchLanguage);

// The page as one file carries the program and its font inside it.
for (const [name, id] of [['program', 'quendrix-wasm'], ['wideFont', 'quendrix-wide-font']]) {
  const held = document.getElementById(id);
  if (held)
    sources[name] = 'data:application/gzip;base64,' + held.textContent.trim();
}

// The program's files are asked for once the page has shown its loading
// note (the browser's first contentful paint), so that the browser puts the
// note on the screen before it starts on the program's megabytes. A page
// that has painted nothing after 0.3 s (a tab in the background, a
// browser whose graphics are still starting) asks all the same.
const FIRST_PICTURE_WAIT_MS = 300;

function afterFirstPicture(then) {
  let started = false;
  const once = () => {
    if (!started) {
      started = true;
      then();
    }
  };
  if (window.PerformanceObserver && PerformanceObserver.supportedEntryTypes?.includes('paint')) {
    new PerformanceObserver((list, observer) => {
      if (list.getEntriesByName('first-contentful-paint').length) {
        observer.disconnect();
        setTimeout(once);
      }
    }).observe({ type: 'paint', buffered: true });
  } else {
    requestAnimationFrame(() => setTimeout(once));
  }
  setTimeout(once, FIRST_PICTURE_WAIT_MS);
}

// Loaded, then started.
afterFirstPicture(async () => {
  if (await load())
    start();
});
offline();
about();
