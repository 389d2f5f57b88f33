// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's calls (window/browser/webpage.cpp, window/browser/webmirror.cpp):
// the page's frame and room for the window, its stand-ins, its focus, what
// a screen reader is told, its end.
import { $, client, live, nextTask, page, show, windowEl } from './state.js';
import { focusState, nameFocused } from './focus.js';
import { reorder, update } from './standins.js';
import { reveal } from './window.js';

// The program's calls, window/browser/webpage.cpp and window/browser/webmirror.cpp.
window.quendrixPage = {
  frame() {
    const style = getComputedStyle(windowEl);
    const px = (name) => parseFloat(style.getPropertyValue(name)) || 0;
    return {
      left: px('border-left-width'),
      top: px('border-top-width') + windowEl.querySelector('.titlebar').offsetHeight,
      right: px('border-right-width'),
      bottom: px('border-bottom-width'),
    };
  },
  room() {
    const main = getComputedStyle(document.querySelector('main'));
    const pad = (name) => parseFloat(main.getPropertyValue(name)) || 0;
    return {
      width: document.documentElement.clientWidth - pad('padding-left') - pad('padding-right'),
      height: document.documentElement.clientHeight - pad('padding-top') - pad('padding-bottom'),
    };
  },
  fit(width, height) {
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    if (page.module && page.module.qtResizeAllScreens)
      page.module.qtResizeAllScreens(null);
    // The program takes the largest step that fits: where even its smallest
    // does not (a small frame in a course page), the page says so, and
    // offers the program in a window of its own.
    const room = window.quendrixPage.room();
    const frame = window.quendrixPage.frame();
    $('small').hidden = width + frame.left + frame.right <= room.width + 1 &&
      height + frame.top + frame.bottom <= room.height + 1;
  },
  mirror(json) {
    const parents = new Set();
    for (const item of JSON.parse(json))
      parents.add(update(item).parentNode);
    parents.forEach(reorder);
  },
  // Every control of the shown window is told (the first time, in a few
  // calls of mirror above, a turn each).
  described() {
    page.mirrored = true;
    // In a task of its own: the window's first layout and focus took too
    // long with the last stand-ins on a slow machine.
    nextTask().then(reveal);
  },
  focus(name) {
    nameFocused(name ? 'qt-' + name : null);
  },
  announce(text) {
    // Emptied first, so that the same words twice are said twice. Where the
    // focus has just moved, or the focused control's description has just
    // changed, a screen reader reads that description: what it already
    // says is not said again, so that each is said once, as on the desktop.
    live.textContent = '';
    setTimeout(() => {
      let rest = text;
      const standIn = focusState.activeStandIn && document.getElementById(focusState.activeStandIn);
      const described = (standIn && standIn.getAttribute('aria-description')) || '';
      if (performance.now() - Math.max(focusState.describedAt, focusState.focusMovedAt) < 500) {
        // Its words all there ("Zeile C … ausgeblendet"), or its values.
        const words = (words) => words.match(/[\p{L}\p{N}]+/gu) || [];
        if (words(text).every((word) => words(described).includes(word)))
          rest = '';
        for (const value of rest.match(/\b[A-Za-z] = \d+/g) || [])
          if (described.includes(value))
            rest = rest.replace(value, '');
      }
      rest = rest.replace(/^[\s.,:;]+|[\s,:;]+$/g, '').replace(/\s*([.,:;])(\s*[.,:;])+/g, '$1');
      if (/[\p{L}\p{N}]/u.test(rest))
        live.textContent = rest;
    }, 50);
  },
  ended() {
    page.module = null;
    page.running = false; // what the program still tells the page shows nothing again
    show('ended');
    $('restart').focus();
  },
};
