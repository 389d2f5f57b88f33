// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the window: the canvas the program draws on, its start, the
// window's reveal once the program runs and has told its controls, and the
// page's room as the browser window changes.
import { $, client, mirrorEl, page, show, sources, windowEl } from './state.js';
import { afterFocusTold, afterPageTold, restOnCanvas, watchCanvasFocus } from './focus.js';
import { Problem, failed, forbiddenByPolicy } from './messages.js';
import { fileResponse } from './files.js';
import { keep } from './offline.js';
import { language, needsWideFace, secondLanguage, tr } from './texts.js';

// Inside another site's page, as a learning platform shows a tool.
const framed = (() => {
  try {
    return window.top !== window.self;
  } catch (error) {
    return true;
  }
})();

// A canvas as Qt wants it: editable, so that it gets the clipboard's
// events, without the marks editing would show.
function newCanvas() {
  const c = document.createElement('canvas');
  c.id = 'screen'; // Qt finds its canvas by id
  c.contentEditable = true;
  c.style.outline = '0 solid transparent';
  c.style.caretColor = 'transparent';
  c.style.cursor = 'default';
  // Keys go to the program, which says through aria-activedescendant
  // which stand-in has its focus; an application takes the keys itself.
  c.setAttribute('role', 'application');
  c.setAttribute('aria-label', 'Quendrix');
  // The stand-ins stand beside the canvas, over the controls they stand
  // for; the one it names as focused must be its own, so it owns them all
  // (Chromium notes that, and keeps them where they are in its tree).
  c.setAttribute('aria-owns', 'mirror');
  // The window is drawn through the canvas's 2D context, not WebGL: for
  // one small window it is as quick, and a WebGL context would cost a
  // sixth of a second of the page's only thread at the first picture. Qt
  // finds the canvas taken and draws through the 2D context itself. Qt
  // puts whole pictures (putImageData), which a canvas kept in the
  // computer's memory takes at once; one in the graphics card's cost
  // another tenth of a second at the first.
  watchFirstPicture(c.getContext('2d', { willReadFrequently: true }));
  // The browser's zoom keys and Ctrl+wheel are the program's while it has
  // the focus; Qt still gets the events, only the browser does not act.
  c.addEventListener('keydown', (e) => {
    if ((e.ctrlKey || e.metaKey) && ['+', '-', '=', '0'].includes(e.key))
      e.preventDefault();
  });
  c.addEventListener('wheel', (e) => {
    if (e.ctrlKey)
      e.preventDefault();
  }, { passive: false });
  watchCanvasFocus(c);
  return c;
}

// The window shows once the program runs and has told its controls, so
// that a screen reader finds them with the first picture.
export function reveal() {
  if (!page.running || !page.mirrored || windowEl.classList.contains('running'))
    return;
  if (needsWideFace() && !page.wideFaceAdded) {
    page.wideFaceAdded = true;
    return addWideFont(page.module).then(reveal);
  }
  // A screen reader reads a page when it has loaded, from where the focus
  // is; the program takes the focus after that, not in the middle of it.
  if (document.readyState !== 'complete')
    return window.addEventListener('load', reveal, { once: true });
  // The loading note steps out of sight at once, but leaves the page only
  // once the canvas has taken the focus. A screen reader that was reading
  // the note then follows the focus into the program and turns to its
  // focus mode for it, as for any application on a page; were the note
  // gone first, it would set itself down on the canvas silently, in browse
  // mode, and the arrows and Space would not reach the program.
  $('loading').classList.add('unseen');
  windowEl.classList.add('running');
  markFirstPicture();
  if (!needsWideFace())
    addWideFont(page.module);
  const noteLeaves = () => afterFocusTold(() => {
    $('loading').classList.remove('unseen');
    if (windowEl.classList.contains('running'))
      show('window');
  });
  // A page of its own takes the focus, as any application does (unless
  // the pupil has put it somewhere meanwhile); one inside another page (a
  // learning platform's course) leaves it where the pupil has it, until
  // they enter the program with Tab, a click or a touch.
  if (framed)
    return noteLeaves();
  // The canvas is named as it will be with the focus now, well ahead of
  // it, so that the screen reader is told of it once, with the focus:
  // Chromium tells of a description given shortly before once more, after.
  restOnCanvas();
  afterPageTold(() => {
    if (page.canvas && [document.body, null].includes(document.activeElement))
      page.canvas.focus({ preventScroll: true });
    noteLeaves();
  });
}

// Marked, for the benchmarks, once the window shows with its picture. Qt
// puts the picture on the canvas in an animation frame of its own
// choosing (WebKit's came seconds after the reveal); the canvas tells of
// the first, so that no pixel is read back, which cost a quarter of a
// second on a slow machine.
let pictured = false;         // Qt has put its first picture on the canvas
let markWhenPictured = false; // the window shows and waits for it
function watchFirstPicture(context) {
  pictured = markWhenPictured = false;
  context.putImageData = function (...args) {
    delete context.putImageData; // the context's own from now on
    context.putImageData(...args);
    pictured = true;
    if (markWhenPictured)
      performance.mark('quendrix-first-picture');
  };
}

function markFirstPicture() {
  if (pictured)
    performance.mark('quendrix-first-picture');
  else
    markWhenPictured = true;
}

// The window draws with Liberation Sans, built in. A face for the scripts
// it lacks (what a pupil may type into the note) comes after the first
// picture, so that the window waits for none of it; without it only such
// letters show as boxes. In a language whose own letters it lacks (Arabic)
// the face is asked for with the program, and the window waits for it.
let wideFont = null; // the face's bytes, once asked for
function fetchWideFont() {
  wideFont ||= fileResponse(sources.wideFont).then((response) => response.arrayBuffer());
  return wideFont;
}

// Once for each program: asked for again (a language chosen meanwhile), the
// same promise.
let added = { program: null, promise: null };
function addWideFont(program) {
  if (added.program === program)
    return added.promise;
  const promise = fetchWideFont()
    .then((bytes) => {
      if (program === page.module && page.running && !program.quendrixAddFont(new Uint8Array(bytes)))
        throw new Error('keine Schrift');
      keep('DejaVuSans.ttf', bytes, 'font/ttf');
    })
    .catch((error) => console.warn(`DejaVuSans.ttf: ${error.message}`));
  added = { program, promise };
  return promise;
}

// A language chosen on the page (texts.js): the running window speaks it
// where it stands, keeping what the pupil has set; one in a language whose
// letters the built-in face lacks takes the face first, so that no caption
// shows boxes. A program not yet running starts in it.
export async function switchLanguage(code) {
  const program = page.module;
  if (!program || !page.running)
    return;
  if (needsWideFace(code))
    await addWideFont(program);
  if (!program.quendrixUseLanguage(code))
    throw new Error(`language ${code}`);
}

export function start() {
  if (needsWideFace() || (secondLanguage && needsWideFace(secondLanguage)))
    fetchWideFont();
  const canvas = page.canvas = newCanvas();
  client.insertBefore(canvas, mirrorEl);
  const config = {
    instantiateWasm(imports, done) {
      // WebKit compiles under a policy that forbids WebAssembly, and
      // refuses only here.
      WebAssembly.instantiate(page.compiled, imports).then((instance) => done(instance, page.compiled),
        (error) => failed(forbiddenByPolicy(error) ? new Problem('policy') : error));
      return {};
    },
    locateFile: (file) => file,
    // The window speaks the page's language, and the second one beside it.
    arguments: [...(language === 'de' ? [] : ['--language', language]),
      ...(secondLanguage ? ['--also', secondLanguage] : [])],
    preRun: [(m) => {
      m.qtContainerElements = [canvas];
      page.module = m;
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (text) => failed(new Problem('crashed', { text })),
    setStatus: (text) => {
      if (text.startsWith('Running')) {
        page.running = true;
        reveal();
      }
    },
  };
  createQtAppInstance(config).catch(failed);
}

// The browser window resized, or its zoom changed: the program fits its
// window to the room the page has now, once per frame at most.
let refitting = false;
window.addEventListener('resize', () => {
  if (refitting || !page.module)
    return;
  refitting = true;
  requestAnimationFrame(() => {
    refitting = false;
    if (page.module)
      page.module.quendrixPageResized();
  });
});

// Qt adds a text field of its own for the on-screen keyboard of touch
// devices; it is named, kept out of the Tab order, and put inside the page.
new MutationObserver((changes) => {
  for (const change of changes)
    for (const node of change.addedNodes)
      if (node.tagName === 'INPUT' && node.parentNode === document.body) {
        //: What a screen reader calls the text field Qt adds for a touch screen's keyboard.
        node.setAttribute('aria-label', tr('Texteingabe für die Bildschirmtastatur'));
        node.tabIndex = -1;
        client.appendChild(node);
      }
}).observe(document.body, { childList: true });

// Started again as the page was first: a program that has ended leaves
// listeners on the document, and the browser has the files in its cache.
$('restart').addEventListener('click', () => location.reload());
