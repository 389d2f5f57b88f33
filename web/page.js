// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page around Quendrix: loads the program with a progress bar, gives it
// a canvas as its screen, and keeps, for screen readers, hidden elements
// that stand for the window's controls (the program sends what they are,
// window/browser/webmirror.cpp). What a screen reader does to them goes back to the
// program. When the program ends, the page says so and can start it again.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const windowEl = $('window');
  const client = $('client');
  const mirrorEl = $('mirror');
  const live = $('live');
  let module = null;       // the running program's Emscripten module
  let compiled = null;     // the compiled program
  let canvas = null;

  function show(id) {
    for (const section of ['loading', 'unsupported', 'ended'])
      $(section).hidden = section !== id;
    windowEl.classList.toggle('running', id === 'window');
  }

  function unsupported(why) {
    show('unsupported');
    if (why)
      $('unsupported-text').textContent = 'Dieser Browser kann Quendrix nicht ausführen: ' + why;
  }

  function canRun() {
    if (typeof WebAssembly !== 'object')
      return false;
    const test = document.createElement('canvas');
    return !!(window.WebGLRenderingContext && test.getContext('webgl'));
  }

  // The program's bytes, with the bar following them. The size is the one
  // the build wrote into the page: a server that compresses the file gives
  // no usable length of its own.
  async function download(url) {
    const total = Number(document.body.dataset.wasmBytes) || 0;
    const response = await fetch(url);
    if (!response.ok)
      throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    const reader = response.body.getReader();
    const parts = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done)
        break;
      parts.push(value);
      received += value.length;
      if (total)
        $('progress').value = Math.min(received / total, 1);
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  function loadScript(url) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = url;
      script.onload = resolve;
      script.onerror = () => reject(new Error(url + ' lädt nicht'));
      document.body.appendChild(script);
    });
  }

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
    // which stand-in has its focus.
    c.setAttribute('aria-label', 'Quendrix');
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
    return c;
  }

  function start() {
    canvas = newCanvas();
    client.insertBefore(canvas, mirrorEl);
    const config = {
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(compiled, imports).then((instance) => done(instance, compiled),
                                                        (error) => failed(error));
        return {};
      },
      locateFile: (file) => file,
      preRun: [(m) => {
        m.qtContainerElements = [canvas];
        module = m;
      }],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (text) => failed(text),
      setStatus: (text) => {
        if (text.startsWith('Running')) {
          show('window');
          canvas.focus({ preventScroll: true });
          // Qt draws in the next animation frame; the one after shows it.
          requestAnimationFrame(() => requestAnimationFrame(() => performance.mark('quendrix-first-picture')));
        }
      },
    };
    createQtAppInstance(config).catch(failed);
  }

  function failed(error) {
    console.error(error);
    unsupported(String(error));
  }

  async function load() {
    if (!canRun()) {
      unsupported('');
      return;
    }
    try {
      const [bytes] = await Promise.all([download('quendrix.wasm'), loadScript('quendrix.js')]);
      $('loading-text').textContent = 'Quendrix wird gestartet …';
      compiled = await WebAssembly.compile(bytes);
      start();
    } catch (error) {
      failed(error);
    }
  }

  // The stand-in of a control: an element of the control's role, made the
  // first time the program mentions the control.
  const kinds = {
    button: () => { const b = document.createElement('button'); b.type = 'button'; return b; },
    checkbox: () => roleElement('checkbox'),
    radio: () => roleElement('radio'),
    spinbutton: () => roleElement('spinbutton'),
    textbox: () => { const t = roleElement('textbox'); t.setAttribute('aria-multiline', 'true'); return t; },
    text: () => document.createElement('div'),
    group: () => roleElement('group'),
  };

  function roleElement(role) {
    const element = document.createElement('div');
    element.setAttribute('role', role);
    return element;
  }

  function standIn(item) {
    let element = document.getElementById('qt-' + item.name);
    if (element && element.dataset.role !== (item.role || element.dataset.role)) {
      element.remove();
      element = null;
    }
    if (!element) {
      element = (kinds[item.role] || kinds.group)();
      element.id = 'qt-' + item.name;
      element.dataset.name = item.name;
      element.dataset.role = item.role || 'group';
      // Only what can be pressed listens for it: a screen reader calls
      // anything else that does "clickable".
      if (['button', 'checkbox', 'radio', 'spinbutton'].includes(item.role))
        element.addEventListener('click', (e) => {
          e.preventDefault();
          act(item.name, 'press');
        });
      element.addEventListener('keydown', (e) => {
        if (element.dataset.role === 'spinbutton' && (e.key === 'ArrowUp' || e.key === 'ArrowDown')) {
          e.preventDefault();
          act(item.name, e.key === 'ArrowUp' ? 'increase' : 'decrease');
        }
      });
      element.addEventListener('focus', () => {
        if (module)
          module.quendrixFocus(item.name);
        canvas.focus({ preventScroll: true });
      });
      const parent = (item.parent && document.getElementById('qt-' + item.parent)) || mirrorEl;
      parent.appendChild(element);
    }
    return element;
  }

  function act(name, action) {
    if (module)
      module.quendrixActivate(name, action);
  }

  function setAttr(element, name, value) {
    if (value === undefined || value === null || value === '')
      element.removeAttribute(name);
    else
      element.setAttribute(name, String(value));
  }

  function update(item) {
    const element = standIn(item);
    element.hidden = item.hidden;
    if (item.hidden)
      return;
    // A button and a text are named by what they hold, the rest by a label.
    if (item.role === 'text' || item.role === 'button')
      element.textContent = item.label;
    else if (item.role === 'textbox')
      element.textContent = item.value;
    else
      setAttr(element, 'aria-label', item.label);
    setAttr(element, 'aria-description', item.description);
    setAttr(element, 'aria-checked', item.checked);
    setAttr(element, 'aria-disabled', item.disabled ? 'true' : undefined);
    setAttr(element, 'tabindex', item.focusable ? '-1' : undefined);
    if (item.role === 'spinbutton') {
      setAttr(element, 'aria-valuemin', item.min);
      setAttr(element, 'aria-valuemax', item.max);
      setAttr(element, 'aria-valuenow', item.now);
    }
    Object.assign(element.style, {
      left: item.x + 'px', top: item.y + 'px', width: item.width + 'px', height: item.height + 'px',
    });
  }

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
      if (module && module.qtResizeAllScreens)
        module.qtResizeAllScreens(null);
    },
    mirror(json) {
      for (const item of JSON.parse(json))
        update(item);
    },
    focus(name) {
      setAttr(canvas, 'aria-activedescendant', name ? 'qt-' + name : undefined);
    },
    announce(text) {
      // Emptied first, so that the same words twice are said twice.
      live.textContent = '';
      setTimeout(() => { live.textContent = text; }, 50);
    },
    ended() {
      module = null;
      show('ended');
      $('restart').focus();
    },
  };

  // Started again as the page was first: a program that has ended leaves
  // listeners on the document, and the browser has the files in its cache.
  $('restart').addEventListener('click', () => location.reload());

  load();
})();
