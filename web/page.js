// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page around Quendrix: loads the program with a progress bar, gives it
// a canvas as its screen, and keeps, for screen readers, hidden elements
// that stand for the window's controls (the program sends what they are,
// window/browser/webmirror.cpp). What a screen reader does to them goes back to the
// program. When the program ends, the page says so and can start it again;
// when it cannot load, the page says why and what to do.
'use strict';

(function () {
  // The page's own script has come: the note for a page whose script is
  // missing stays away (page.css).
  document.documentElement.classList.add('scripted');

  const $ = (id) => document.getElementById(id);
  const windowEl = $('window');
  const client = $('client');
  const mirrorEl = $('mirror');
  const live = $('live');
  let module = null;       // the running program's Emscripten module
  let compiled = null;     // the compiled program
  let canvas = null;
  let activeStandIn = null; // the id of the stand-in of the control with the focus
  let onCanvas = false;     // the focus rests on the canvas, not yet on a stand-in
  let away = !document.hasFocus(); // the browser window is in the background
  let describedAt = -Infinity;  // when the focused stand-in's description last changed
  let focusMovedAt = -Infinity; // when the program's focus last moved
  let running = false;     // the program has started
  let mirrored = false;    // and told the page its controls

  // How long a screen reader is given to take in a focus that has moved.
  const SETTLE_MS = 250;
  // A download that has not moved for this long is given up.
  const STALL_SECONDS = 30;
  // The program is unpacked and compiled in pieces of this size, each a few
  // milliseconds even on a slow machine.
  const PIECE_BYTES = 64 * 1024;
  // What a server that forbids WebAssembly needs to send instead.
  const POLICY_LINE = "Content-Security-Policy: default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";

  function show(id) {
    for (const section of ['loading', 'problem', 'ended'])
      $(section).hidden = section !== id;
    windowEl.classList.toggle('running', id === 'window');
  }

  // ---- When it cannot load: what happened and what to do, for a teacher.

  class Problem extends Error {
    constructor(kind, details = {}) {
      super(kind);
      this.kind = kind;
      this.details = details;
    }
  }

  const megabytes = (bytes) => (bytes / 1e6).toLocaleString('de-DE', { maximumFractionDigits: 1 }) + ' MB';

  function explain(kind, d) {
    const copyAll = 'Bitte kopieren Sie alle Dateien von Quendrix vollständig auf den Server und versuchen Sie es dann erneut.';
    switch (kind) {
    case 'folder':
      return {
        said: 'Quendrix wurde direkt aus einem Ordner geöffnet (die Adresse beginnt mit file://). ' +
              'So lädt dieser Browser das Programm nicht.',
        help: 'Legen Sie den Ordner auf einen Webserver, etwa den der Schule, und öffnen Sie Quendrix über dessen ' +
              'Adresse. Auf dem eigenen Rechner genügt ein kleiner Server: im Ordner „python3 -m http.server 8000“ ' +
              'starten und dann http://localhost:8000/ öffnen.',
      };
    case 'missing':
      return { said: `Die Datei ${d.file} fehlt auf dem Server (Fehler ${d.status}).`, help: copyAll, retry: true };
    case 'server':
      return {
        said: `Der Server hat die Datei ${d.file} nicht geliefert (Fehler ${d.status}).`,
        help: 'Vielleicht ist er gerade überlastet. Bitte versuchen Sie es in einem Moment erneut.',
        retry: true,
      };
    case 'wrong':
      return {
        said: `Der Server hat statt der Programmdatei ${d.file} etwas anderes geschickt, zum Beispiel eine Webseite.`,
        help: 'Meist fehlt die Datei auf dem Server, oder er verlangt vorher eine Anmeldung. ' + copyAll,
        retry: true,
      };
    case 'cut':
      return {
        said: `Die Programmdatei ${d.file} ist nur zum Teil angekommen (${megabytes(d.got)} von ${megabytes(d.want)}).`,
        help: 'Die Verbindung wurde unterbrochen, oder die Datei auf dem Server ist unvollständig. ' +
              'Bitte versuchen Sie es erneut; hilft das nicht: ' + copyAll,
        retry: true,
      };
    case 'broken':
      return { said: `Die Programmdatei ${d.file} ist beschädigt.`, help: copyAll, retry: true };
    case 'offline':
      return {
        said: `Die Verbindung zum Server ist abgebrochen, während ${d.file} geladen wurde.`,
        help: 'Bitte prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.',
        retry: true,
      };
    case 'stalled':
      return {
        said: `Das Laden kommt seit ${STALL_SECONDS} Sekunden nicht voran.`,
        help: 'Das Netz ist vielleicht überlastet oder unterbrochen. Bitte versuchen Sie es erneut, ' +
              'wenn weniger Rechner gleichzeitig laden.',
        retry: true,
      };
    case 'policy':
      return {
        said: 'Die Sicherheitsregeln dieses Servers (Content-Security-Policy) verbieten WebAssembly, ' +
              'und ohne WebAssembly läuft Quendrix nicht.',
        help: 'Wer den Server betreut, erlaubt es für Quendrix mit dieser Zeile in den Antworten des Servers:',
        line: POLICY_LINE,
      };
    case 'no-wasm':
      return {
        said: 'Dieser Browser kann Quendrix nicht ausführen: WebAssembly fehlt oder ist abgeschaltet.',
        help: 'Ein aktueller Browser (Chromium, Chrome, Edge, Firefox oder Safari) hat WebAssembly; ' +
              'vielleicht ist es hier durch eine Einstellung oder Richtlinie abgeschaltet.',
      };
    case 'crashed':
      return {
        said: 'Quendrix ist mit einem Fehler stehen geblieben.',
        help: 'Bitte laden Sie die Seite neu.',
        retry: true,
      };
    default:
      return {
        said: 'Quendrix konnte nicht gestartet werden.',
        help: 'Bitte versuchen Sie es erneut.',
        retry: true,
      };
    }
  }

  function failed(error) {
    if (failed.shown)
      return;
    failed.shown = true;
    console.error(error);
    const kind = error instanceof Problem ? error.kind : running ? 'crashed' : 'unknown';
    const text = explain(kind, error instanceof Problem ? error.details : {});
    show('problem');
    $('problem').dataset.kind = kind;
    // Written once the section shows, so that a screen reader hears the alert.
    $('problem-said').textContent = text.said;
    $('problem-help').textContent = text.help;
    $('problem-line').textContent = text.line || '';
    $('problem-line').hidden = !text.line;
    $('retry').hidden = !text.retry;
    if (text.retry)
      $('retry').focus();
  }
  $('retry').addEventListener('click', () => location.reload());

  // A server's Content-Security-Policy that forbids WebAssembly is told by
  // the browser as an event, beside the compile error.
  let policyForbids = false;
  document.addEventListener('securitypolicyviolation', (e) => {
    if (/eval/.test(e.blockedURI) || /eval/.test(e.sample || ''))
      policyForbids = true;
  });

  function forbiddenByPolicy(error) {
    return policyForbids || /Content.Security|CSP|unsafe-eval/i.test(String(error));
  }

  const fromFolder = location.protocol === 'file:';

  function networkProblem(file) {
    return new Problem(fromFolder ? 'folder' : 'offline', { file });
  }

  function httpProblem(file, response) {
    return new Problem([404, 410].includes(response.status) ? 'missing' : 'server',
                       { file, status: response.status });
  }

  // Watches the loading as a whole: when nothing has arrived for a while,
  // the download is stopped and `stalled` rejects.
  function watchdog() {
    const controller = new AbortController();
    let last = Date.now();
    let timer = null;
    const stalled = new Promise((resolve, reject) => {
      timer = setInterval(() => {
        if (Date.now() - last > STALL_SECONDS * 1000) {
          clearInterval(timer);
          controller.abort();
          reject(new Problem('stalled'));
        }
      }, 1000);
    });
    stalled.catch(() => {});
    return {
      signal: controller.signal,
      stalled,
      moved() { last = Date.now(); },
      stop() { clearInterval(timer); },
    };
  }

  async function get(file, watch) {
    try {
      return await fetch(file, { signal: watch.signal });
    } catch (error) {
      throw networkProblem(file);
    }
  }

  // A school's server often sends the program as it is, three times the
  // bytes it takes gzipped: a slow line then waits half a minute. The site
  // carries it gzipped beside it (file.gz), which the page then takes and
  // unpacks itself; the browser caches it as any file. A server that sent
  // the page itself as it is compresses nothing, and is asked for that file
  // straight away; any other is asked for the program, and only where that
  // comes uncompressed, for the file beside it. Where there is no such
  // file, or no means to unpack it, the program comes as it is.
  async function programBody(file, watch) {
    const canUnpack = typeof DecompressionStream === 'function';
    if (canUnpack && serverCompressesNothing()) {
      const packed = await get(file + '.gz', watch);
      if (packed.ok)
        return unpacked(packed.body);
    }
    const response = await get(file, watch);
    if (!response.ok)
      throw httpProblem(file, response);
    if (!canUnpack || response.headers.has('Content-Encoding'))
      return response.body;
    const packed = await get(file + '.gz', watch).catch(() => null);
    if (!packed || !packed.ok)
      return response.body;
    response.body.cancel();
    return unpacked(packed.body);
  }

  function serverCompressesNothing() {
    const page = performance.getEntriesByType ? performance.getEntriesByType('navigation')[0] : null;
    return Boolean(page && page.decodedBodySize > 0 && page.encodedBodySize === page.decodedBodySize);
  }

  // A stream's bytes, gunzipped where they are gzip: a server may already
  // have unpacked the file on the way (one that names .gz files an
  // encoding), and then the browser has. The first piece tells.
  async function unpacked(body) {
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

  // The program, compiled while it downloads (and unpacks), with the bar
  // following its bytes. What breaks is told apart by what arrived: the
  // first bytes say whether it is a program at all, the count whether it is
  // whole. The size is the one the build wrote into the page: a compressed
  // answer gives no usable length of its own.
  async function downloadAndCompile(file, watch) {
    const total = Number(document.body.dataset.wasmBytes) || 0;
    const body = await programBody(file, watch);
    let received = 0;
    const head = [];  // the first four bytes
    let lost = null;  // why the download broke off
    const next = inPieces(body.getReader());
    const counted = new ReadableStream({
      async pull(controller) {
        try {
          const value = await next();
          if (!value)
            return controller.close();
          for (let i = 0; head.length < 4 && i < value.length; ++i)
            head.push(value[i]);
          received += value.length;
          watch.moved();
          if (total)
            showProgress(received / total);
          return controller.enqueue(value);
        } catch (error) {
          lost = watch.signal.aborted ? new Problem('stalled')
            : received ? new Problem('cut', { file, got: received, want: total || received }) : networkProblem(file);
          return controller.error(lost);
        }
      },
    });
    const program = new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
    let compiled;
    try {
      compiled = WebAssembly.compileStreaming ? await WebAssembly.compileStreaming(program)
        : await WebAssembly.compile(await program.arrayBuffer());
    } catch (error) {
      console.warn(error);
      if (lost)
        throw lost;
      // A policy's event comes after the error, a task later.
      await new Promise((resolve) => setTimeout(resolve, 100));
      if (forbiddenByPolicy(error))
        throw new Problem('policy');
      const magic = [0x00, 0x61, 0x73, 0x6d]; // "\0asm"
      if (magic.some((b, i) => head[i] !== b))
        throw new Problem('wrong', { file });
      if (total && received < total)
        throw new Problem('cut', { file, got: received, want: total });
      throw new Problem('broken', { file });
    }
    if (total && received !== total)
      throw received < total ? new Problem('cut', { file, got: received, want: total }) : new Problem('wrong', { file });
    return compiled;
  }

  // A reader's bytes in pieces of at most PIECE_BYTES, each a task of its
  // own: a piece is unpacked and compiled as it is handed on, and what the
  // line or the cache delivers at once can be megabytes. Returns null at
  // the end.
  function inPieces(reader, first = null) {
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

  // Gives the page's thread back, to a key, a frame or a screen reader's
  // question, before the program's next piece is unpacked and compiled:
  // pieces already there would otherwise be taken one after the other in a
  // single stretch, near a second long on a slow machine.
  function nextTask() {
    if (window.scheduler && typeof scheduler.yield === 'function')
      return scheduler.yield();
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve();
      channel.port2.postMessage(null);
    });
  }

  // The bar moves a few times a second, not at every piece that arrives: a
  // screen reader hears of each move, and a hundred in a second flood it.
  function showProgress(part) {
    const now = performance.now();
    if (part < 1 && now - (showProgress.at || -Infinity) < 200)
      return;
    showProgress.at = now;
    $('progress').value = Math.min(part, 1);
  }

  function loadScript(file, watch) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = file;
      script.onload = () => {
        watch.moved();
        resolve();
      };
      // A script element does not tell why; the server is asked again.
      script.onerror = async () => {
        try {
          const response = await fetch(file, { method: 'HEAD', cache: 'no-store' });
          reject(response.ok ? new Problem('broken', { file }) : httpProblem(file, response));
        } catch (error) {
          reject(networkProblem(file));
        }
      };
      document.body.appendChild(script);
    });
  }

  async function load() {
    if (typeof WebAssembly !== 'object')
      return failed(new Problem('no-wasm'));
    const watch = watchdog();
    try {
      [compiled] = await Promise.race([
        Promise.all([downloadAndCompile('quendrix.wasm', watch), loadScript('quendrix.js', watch)]), watch.stalled]);
      $('loading-text').textContent = 'Quendrix wird gestartet …';
      start();
    } catch (error) {
      failed(error);
    } finally {
      watch.stop();
    }
  }

  // ---- The program on its canvas.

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
    if (!canvas || e.target !== canvas)
      return;
    if (forBrowser(e)) {
      e.stopPropagation();
      return;
    }
    const plainTab = e.key === 'Tab' && !e.ctrlKey && !e.altKey && !e.metaKey;
    if (plainTab && module && module.quendrixTabLeaves(!e.shiftKey)) {
      e.stopPropagation();
      // Where the browser finds nothing to go to (Chromium, backwards, after
      // the note had the focus), the canvas lets go of the focus itself.
      setTimeout(() => {
        if (document.activeElement === canvas)
          canvas.blur();
      }, 50);
    }
  }, true);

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
    // A screen reader (Orca) hands the keys to the program when the focus
    // lands on the canvas itself, an application; landing straight on the
    // stand-in of a button, it stays in browse mode, where the arrows and
    // Space are its own. So a focus from outside rests on the canvas, which
    // names the control that has the program's focus, until the first key
    // or click; the focus then moves on to the stand-ins, and the screen
    // reader stays in focus mode for them. A pause of a set time would not
    // do: a busy browser tells of both focuses at once, and the screen
    // reader takes only the later one.
    c.addEventListener('focus', (e) => {
      if (!e.relatedTarget || !mirrorEl.contains(e.relatedTarget))
        restOnCanvas();
    });
    c.addEventListener('keydown', leaveCanvas);
    c.addEventListener('pointerdown', leaveCanvas);
    return c;
  }

  // Calls `then` once a screen reader has been told of a focus that has just
  // moved, and a moment more: from the second frame after the move, as a
  // browser tells of a focus at its next frame, which a busy page delays.
  function afterFocusTold(then) {
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(then, SETTLE_MS)));
  }

  function restOnCanvas() {
    onCanvas = true;
    showActiveStandIn();
  }

  // The stand-in is named once the program has had the key or click: a key
  // that moves its focus names the control it moves to (nameFocused), not
  // the one it leaves first.
  function leaveCanvas() {
    if (!onCanvas)
      return;
    onCanvas = false;
    setTimeout(showActiveStandIn, SETTLE_MS);
  }

  function nameFocused(id) {
    if (id !== activeStandIn)
      focusMovedAt = performance.now();
    activeStandIn = id;
    showActiveStandIn();
  }

  // While the focus rests on the canvas, and while the browser window is in
  // the background (so that coming back to it, the screen reader meets the
  // canvas first too), the canvas names the focused control in its
  // description instead.
  function showActiveStandIn() {
    if (!canvas)
      return;
    const resting = onCanvas || away;
    setAttr(canvas, 'aria-activedescendant', resting ? undefined : activeStandIn);
    setAttr(canvas, 'aria-describedby', resting ? activeStandIn : undefined);
  }

  window.addEventListener('blur', () => {
    away = true;
    showActiveStandIn();
  });
  window.addEventListener('focus', () => {
    away = false;
    if (canvas && document.activeElement === canvas)
      restOnCanvas();
    else
      showActiveStandIn();
  });

  // The window shows once the program runs and has told its controls, so
  // that a screen reader finds them with the first picture.
  function reveal() {
    if (!running || !mirrored || windowEl.classList.contains('running'))
      return;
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
    canvas.focus({ preventScroll: true });
    afterFocusTold(() => {
      $('loading').classList.remove('unseen');
      if (windowEl.classList.contains('running'))
        show('window');
    });
    markFirstPicture();
    addWideFont(module);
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
  // letters show as boxes.
  function addWideFont(program) {
    fetch('DejaVuSans.ttf')
      .then((response) => {
        if (!response.ok)
          throw new Error(`HTTP ${response.status}`);
        return response.arrayBuffer();
      })
      .then((bytes) => {
        if (program === module && running && !program.quendrixAddFont(new Uint8Array(bytes)))
          throw new Error('keine Schrift');
      })
      .catch((error) => console.warn(`DejaVuSans.ttf: ${error.message}`));
  }

  function start() {
    canvas = newCanvas();
    client.insertBefore(canvas, mirrorEl);
    const config = {
      instantiateWasm(imports, done) {
        // WebKit compiles under a policy that forbids WebAssembly, and
        // refuses only here.
        WebAssembly.instantiate(compiled, imports).then((instance) => done(instance, compiled),
          (error) => failed(forbiddenByPolicy(error) ? new Problem('policy') : error));
        return {};
      },
      locateFile: (file) => file,
      preRun: [(m) => {
        m.qtContainerElements = [canvas];
        module = m;
      }],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (text) => failed(new Problem('crashed', { text })),
      setStatus: (text) => {
        if (text.startsWith('Running')) {
          running = true;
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
    if (refitting || !module)
      return;
    refitting = true;
    requestAnimationFrame(() => {
      refitting = false;
      if (module)
        module.quendrixPageResized();
    });
  });

  // Qt adds a text field of its own for the on-screen keyboard of touch
  // devices; it is named, kept out of the Tab order, and put inside the page.
  new MutationObserver((changes) => {
    for (const change of changes)
      for (const node of change.addedNodes)
        if (node.tagName === 'INPUT' && node.parentNode === document.body) {
          node.setAttribute('aria-label', 'Texteingabe für die Bildschirmtastatur');
          node.tabIndex = -1;
          client.appendChild(node);
        }
  }).observe(document.body, { childList: true });

  // ---- The stand-ins.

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
  const pressable = ['button', 'checkbox', 'radio', 'spinbutton'];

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
      element.dataset.order = item.order;
      // Only what can be pressed listens for it: a screen reader calls
      // anything else that does "clickable".
      if (pressable.includes(item.role))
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
        // Named before the canvas takes the focus back, so that a screen
        // reader moving through the page meets this control there, not the
        // one the program had the focus on before (said first, then this).
        onCanvas = false;
        nameFocused(element.id);
        canvas.focus({ preventScroll: true });
      });
      const parent = (item.parent && document.getElementById('qt-' + item.parent)) || mirrorEl;
      parent.appendChild(element);
    }
    return element;
  }

  // The stand-ins of one parent in the order a screen reader should read
  // them (the program's), moved only where they are not in it yet.
  function reorder(parent) {
    const children = [...parent.children];
    const ordered = children.slice().sort((a, b) => a.dataset.order - b.dataset.order);
    if (ordered.some((child, i) => child !== children[i]))
      for (const child of ordered)
        parent.appendChild(child);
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
      return element;
    // A button and a text are named by what they hold, the rest by a label.
    if (item.role === 'text' || item.role === 'button')
      element.textContent = item.label;
    else if (item.role === 'textbox')
      element.textContent = item.value;
    if (item.role !== 'text' && item.role !== 'button')
      setAttr(element, 'aria-label', item.label);
    if (element.id === activeStandIn && item.description && element.getAttribute('aria-description') !== item.description)
      describedAt = performance.now();
    setAttr(element, 'aria-description', item.description);
    setAttr(element, 'aria-checked', item.checked);
    setAttr(element, 'aria-disabled', item.disabled ? 'true' : undefined);
    // Reached through the program's focus, never by the browser's Tab.
    setAttr(element, 'tabindex', pressable.includes(item.role) || item.role === 'textbox' ? '-1' : undefined);
    if (item.role === 'spinbutton') {
      setAttr(element, 'aria-valuemin', item.min);
      setAttr(element, 'aria-valuemax', item.max);
      setAttr(element, 'aria-valuenow', item.now);
    }
    Object.assign(element.style, {
      left: item.x + 'px', top: item.y + 'px', width: item.width + 'px', height: item.height + 'px',
    });
    return element;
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
      const parents = new Set();
      for (const item of JSON.parse(json))
        parents.add(update(item).parentNode);
      parents.forEach(reorder);
      mirrored = true;
      // In a task of its own: the stand-ins above and the window's first
      // layout and focus below took too long in one on a slow machine.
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
        const standIn = activeStandIn && document.getElementById(activeStandIn);
        const described = (standIn && standIn.getAttribute('aria-description')) || '';
        if (performance.now() - Math.max(describedAt, focusMovedAt) < 500) {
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
      module = null;
      running = false; // what the program still tells the page shows nothing again
      show('ended');
      $('restart').focus();
    },
  };

  // Started again as the page was first: a program that has ended leaves
  // listeners on the document, and the browser has the files in its cache.
  $('restart').addEventListener('click', () => location.reload());

  load();
})();
