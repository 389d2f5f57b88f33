// SPDX-FileCopyrightText: 2027 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own words in the language asked for (?lang=CODE, as a teacher's
// link gives it), German unless asked: the translators' texts of every
// language (translations/, context "Page"), built into the script
// (web/page-texts.py). The window speaks the same language: the page starts
// the program with --language CODE.
/* global QUENDRIX_TEXTS, QUENDRIX_RIGHT_TO_LEFT, QUENDRIX_WIDE_FACE */
import { $ } from './state.js';

export const language = (() => {
  const asked = new URLSearchParams(location.search).get('lang');
  return asked && Object.hasOwn(QUENDRIX_TEXTS, asked) ? asked : 'de';
})();

// The built-in face lacks this language's letters: the window takes them
// from the face the page fetches (window.js).
export const needsWideFace = QUENDRIX_WIDE_FACE.includes(language);

// `text`, German, in the page's language; %1, %2 … stand for `values`.
export function tr(text, ...values) {
  const said = (language !== 'de' && QUENDRIX_TEXTS[language][text]) || text;
  return said.replace(/%(\d)/g, (whole, n) => (n - 1 < values.length ? String(values[n - 1]) : whole));
}

// The page's fixed texts, written in German into it, in its language; its
// texts read from the right where the language does, and a screen reader
// reads them in its voice. The window and its canvas keep their places.
export function translatePage() {
  if (language === 'de')
    return;
  document.documentElement.lang = language;
  const put = (id, text) => {
    const element = $(id);
    if (element)
      element.textContent = text;
  };
  //: The loading note, while the program's files come.
  put('loading-text', tr('Quendrix wird geladen …'));
  //: Button under a message that the program could not be loaded.
  put('retry', tr('Erneut versuchen'));
  //: Shown after "Ende" in the window.
  put('ended-text', tr('Quendrix ist beendet.'));
  //: Button: starts the program again after "Ende".
  put('restart', tr('Neu starten'));
  //: Shown where the page is in a frame too small for the window even at its smallest.
  put('small-text', tr('Quendrix hat hier zu wenig Platz, auch ganz verkleinert.'));
  //: Link under the note for a frame too small: the page in a browser window of its own.
  put('small-link', tr('In einem eigenen Fenster öffnen'));
  //: Link at the foot of the page to the licences of Quendrix and what it is made of.
  put('licences-link', tr('Lizenzen'));
  put('lizenzen-title', tr('Lizenzen'));
  //: Button: closes the licences shown on the page.
  put('lizenzen-close', tr('Schließen'));
  if (QUENDRIX_RIGHT_TO_LEFT.includes(language))
    for (const part of document.querySelectorAll('.message, .small, .about, .licences'))
      part.dir = 'rtl';
}
