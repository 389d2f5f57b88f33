// SPDX-FileCopyrightText: 2027 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own words in the language asked for (?lang=CODE, as a teacher's
// link gives it), German unless asked: the translators' texts of every
// language (translations/, context "Page"), built into the script
// (web/page-texts.py). The window speaks the same language: the page starts
// the program with --language CODE, and tells it of a language chosen at
// the page's foot.
/* global QUENDRIX_TEXTS, QUENDRIX_LANGUAGES, QUENDRIX_RIGHT_TO_LEFT, QUENDRIX_WIDE_FACE */
import { $ } from './state.js';

const offered = (code) => code === 'de' || Object.hasOwn(QUENDRIX_TEXTS, code);

// The language the page and the window speak now.
export let language = (() => {
  const asked = new URLSearchParams(location.search).get('lang');
  return asked && offered(asked) ? asked : 'de';
})();

// A second language beside it (?also=CODE): each of the window's controls
// gives its words in it too, as its tooltip and to a screen reader after its
// name; null for none.
export const secondLanguage = (() => {
  const asked = new URLSearchParams(location.search).get('also');
  return asked && offered(asked) ? asked : null;
})();

// The built-in face lacks this language's letters: the window takes them
// from the face the page fetches (window.js).
export const needsWideFace = (code = language) => QUENDRIX_WIDE_FACE.includes(code);

// `text`, German, in the page's language; %1, %2 … stand for `values`.
export function tr(text, ...values) {
  const said = (language !== 'de' && QUENDRIX_TEXTS[language][text]) || text;
  return said.replace(/%(\d)/g, (whole, n) => (n - 1 < values.length ? String(values[n - 1]) : whole));
}

// The page's fixed texts by the element that shows them, in German as the
// page is written; a script-made text (a message) is made anew in its
// language where it is next shown.
const fixed = {
  //: The loading note, while the program's files come.
  'loading-text': () => tr('Quendrix wird geladen …'),
  //: Button under a message that the program could not be loaded.
  'retry': () => tr('Erneut versuchen'),
  //: Shown after "Ende" in the window.
  'ended-text': () => tr('Quendrix ist beendet.'),
  //: Button: starts the program again after "Ende".
  'restart': () => tr('Neu starten'),
  //: Shown where the page is in a frame too small for the window even at its smallest.
  'small-text': () => tr('Quendrix hat hier zu wenig Platz, auch ganz verkleinert.'),
  //: Link under the note for a frame too small: the page in a browser window of its own.
  'small-link': () => tr('In einem eigenen Fenster öffnen'),
  //: Link at the foot of the page to the licences of Quendrix and what it is made of.
  'licences-link': () => tr('Lizenzen'),
  'lizenzen-title': () => tr('Lizenzen'),
  //: Button: closes the licences shown on the page.
  'lizenzen-close': () => tr('Schließen'),
  //: Beside the page's list of languages, at its foot: the language of the page and the window.
  'language-label': () => tr('Sprache'),
};

// The page's fixed texts in its language; its texts read from the right
// where the language does, and a screen reader reads them in its voice.
// The window and its canvas keep their places.
export function translatePage() {
  document.documentElement.lang = language;
  // The manifest in the language: an installed page starts in it.
  const manifest = document.querySelector('link[rel="manifest"]');
  if (manifest)
    manifest.href = (language === 'de' ? 'manifest.webmanifest' : `manifest-${language}.webmanifest`) +
      `?v=${document.body.dataset.assets}`;
  for (const [id, text] of Object.entries(fixed)) {
    const element = $(id);
    if (element)
      element.textContent = text();
  }
  const rightToLeft = QUENDRIX_RIGHT_TO_LEFT.includes(language);
  for (const part of document.querySelectorAll('.message, .small, .about, .licences')) {
    if (rightToLeft)
      part.dir = 'rtl';
    else
      part.removeAttribute('dir'); // as the page reads
  }
}

// The chooser at the page's foot: each language by its own name, read in
// its own voice. A choice changes the page and the window at once, keeping
// what the pupil has set, and goes into the address, so that a reload or a
// link copied from it keeps it too. `switchWindow(code)` gives the window
// the new language; the page follows once it has.
export function offerLanguages(switchWindow) {
  const chooser = $('language');
  if (!chooser)
    return;
  for (const [code, own] of QUENDRIX_LANGUAGES) {
    const option = new Option(own, code, false, code === language);
    option.lang = code;
    chooser.add(option);
  }
  chooser.addEventListener('change', async () => {
    const code = chooser.value;
    if (!offered(code) || code === language)
      return;
    chooser.disabled = true;
    try {
      await switchWindow(code);
      language = code;
      translatePage();
      const address = new URL(location.href);
      if (code === 'de')
        address.searchParams.delete('lang');
      else
        address.searchParams.set('lang', code);
      history.replaceState(history.state, '', address);
    } finally {
      chooser.value = language;
      chooser.disabled = false;
    }
  });
}
