// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and focus: which keys are the browser's, Tab out of the program at
// its ends, and where a screen reader finds the focus (the canvas, an
// application, naming the focused control's stand-in).
import { SETTLE_MS, client, mirrorEl, page, setAttr } from './state.js';

export const focusState = {
  activeStandIn: null, // the id of the stand-in of the control with the focus
  onCanvas: false,     // the focus rests on the canvas, not yet on a stand-in
  away: !document.hasFocus(), // the browser window is in the background
  activeSince: 0,      // when the browser window last came to the front
  describedAt: -Infinity,  // when the focused stand-in's description last changed
  focusMovedAt: -Infinity, // when the program's focus last moved
};

// Keys that are the browser's, not the program's: back and forward, reload,
// the address bar, tabs and windows, full screen. Qt would take them all.
function forBrowser(e) {
  const ctrl = e.ctrlKey || e.metaKey;
  if (['F5', 'F6', 'F11', 'F12', 'BrowserBack', 'BrowserForward', 'BrowserRefresh', 'BrowserHome'].includes(e.key))
    return true;
  if (e.altKey && !ctrl)
    return ['ArrowLeft', 'ArrowRight', 'Home', 'd', 'D'].includes(e.key);
  if (ctrl && !e.altKey)
    return ['r', 'R', 'l', 'L', 't', 'T', 'n', 'N', 'w', 'W', 'q', 'Q', 'Tab', 'PageUp', 'PageDown'].includes(e.key);
  return false;
}

// Ahead of the program (on the way down to the canvas, where Qt listens):
// a browser's key passes it by, and so does Tab at the end of the window's
// focus chain, so that the keyboard can always leave the program for the
// browser.
window.addEventListener('keydown', (e) => {
  const canvas = page.canvas;
  if (!canvas || e.target !== canvas)
    return;
  if (forBrowser(e)) {
    e.stopPropagation();
    return;
  }
  const plainTab = e.key === 'Tab' && !e.ctrlKey && !e.altKey && !e.metaKey;
  if (plainTab && page.module && page.module.quendrixTabLeaves(!e.shiftKey)) {
    e.stopPropagation();
    // Where the browser finds nothing to go to (Chromium, backwards, after
    // the note had the focus), the canvas lets go of the focus itself; not
    // where it has left and is back already (a quick click or a screen
    // reader's move into the program again), which must keep it.
    let left = false;
    const leaving = () => { left = true; };
    canvas.addEventListener('blur', leaving, { once: true });
    setTimeout(() => {
      canvas.removeEventListener('blur', leaving);
      if (!left && document.activeElement === canvas)
        canvas.blur();
    }, 50);
  }
}, true);

// A screen reader (Orca) hands the keys to the program when the focus lands
// on the canvas itself, an application; landing straight on the stand-in of
// a button, it stays in browse mode, where the arrows and Space are its own.
// So a focus from outside rests on the canvas, which names the control that
// has the program's focus, until the first key or click; the focus then
// moves on to the stand-ins, and the screen reader stays in focus mode for
// them. A pause of a set time would not do: a busy browser tells of both
// focuses at once, and the screen reader takes only the later one.
export function watchCanvasFocus(canvas) {
  canvas.addEventListener('focus', (e) => {
    if (!e.relatedTarget || !mirrorEl.contains(e.relatedTarget))
      restOnCanvas();
  });
  canvas.addEventListener('keydown', leaveCanvas);
  canvas.addEventListener('pointerdown', leaveCanvas);
}

// Calls `then` once a screen reader has been told of a focus that has just
// moved, and a moment more: from the second frame after the move, as a
// browser tells of a focus at its next frame, which a busy page delays.
export function afterFocusTold(then) {
  requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(then, SETTLE_MS)));
}

// A screen reader told that the page has loaded, or that its window has
// come to the front, takes a moment to set itself down in it (Orca: up to
// half a second on a quiet machine, reading the page's start as it does).
// A focus that comes sooner it takes for the page's own first focus: it
// says the loading note's heading and stays in browse mode, where the keys
// are its own. So the program takes the focus a second after both at the
// soonest (on all but the quickest starts that has long passed), and a
// moment after what the page has just changed, to be told apart from it.
const SETTLE_IN_PAGE_MS = 1000;

export function afterPageTold(then) {
  const loaded = performance.getEntriesByType('navigation')[0]?.loadEventEnd || 0;
  const settled = Math.max(loaded, focusState.activeSince) + SETTLE_IN_PAGE_MS - performance.now();
  setTimeout(then, Math.max(SETTLE_MS, settled));
}

export function restOnCanvas() {
  focusState.onCanvas = true;
  showActiveStandIn();
}

// The stand-in is named once the program has had the key or click: a key
// that moves its focus names the control it moves to (nameFocused), not
// the one it leaves first.
function leaveCanvas() {
  if (!focusState.onCanvas)
    return;
  focusState.onCanvas = false;
  setTimeout(showActiveStandIn, SETTLE_MS);
}

export function nameFocused(id) {
  if (id !== focusState.activeStandIn)
    focusState.focusMovedAt = performance.now();
  focusState.activeStandIn = id;
  showActiveStandIn();
}

// While the focus rests on the canvas, and while the browser window is in
// the background (so that coming back to it, the screen reader meets the
// canvas first too), the canvas names the focused control in its
// description instead.
function showActiveStandIn() {
  const canvas = page.canvas;
  if (!canvas)
    return;
  const resting = focusState.onCanvas || focusState.away;
  setAttr(canvas, 'aria-activedescendant', resting ? undefined : focusState.activeStandIn);
  setAttr(canvas, 'aria-describedby', resting ? focusState.activeStandIn : undefined);
}

window.addEventListener('blur', () => {
  focusState.away = true;
  showActiveStandIn();
});
window.addEventListener('focus', () => {
  focusState.away = false;
  focusState.activeSince = performance.now();
  if (page.canvas && document.activeElement === page.canvas) {
    restOnCanvas();
    afterFocusTold(enterAgain);
  } else {
    showActiveStandIn();
  }
});

// A screen reader told that the browser window is active after the canvas
// has taken the focus (the page loaded behind another window, or the pupil
// comes back to it) starts afresh on the window in browse mode, and the
// canvas, already focused, tells it of no change: it says nothing of the
// program, and its arrows and Space stay its own. So the focus leaves the
// canvas and comes back once the window's activation has been told: a move
// into the application, which the screen reader says, turning to its focus
// mode for it. The focus rests on the canvas's box in between, long enough
// to be told: a browser tells the screen reader of the focus where it is at
// its next frame (two moves in one are none), and the page itself would not
// do (Orca in Chromium goes back from it to where it was, the canvas). The
// program hears of neither move.
function enterAgain() {
  const canvas = page.canvas;
  if (!canvas || document.activeElement !== canvas || !document.hasFocus())
    return;
  client.tabIndex = -1;
  client.focus({ preventScroll: true });
  afterFocusTold(() => {
    if (document.activeElement === client && document.hasFocus())
      canvas.focus({ preventScroll: true });
    client.removeAttribute('tabindex');
  });
}
