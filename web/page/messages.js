// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When the program cannot load: what happened and what to do, said in
// German for a teacher, with "Erneut versuchen" where trying again can help.
import { $, page, show } from './state.js';

// A download that has not moved for this long is given up.
export const STALL_SECONDS = 30;
// What a server that forbids WebAssembly needs to send instead.
export const POLICY_LINE = "Content-Security-Policy: default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";

export class Problem extends Error {
  constructor(kind, details = {}) {
    super(kind);
    this.kind = kind;
    this.details = details;
  }
}

const megabytes = (bytes) => (bytes / 1e6).toLocaleString('de-DE', { maximumFractionDigits: 1 }) + ' MB';

export function explain(kind, d) {
  const copyAll = 'Bitte kopieren Sie alle Dateien von Quendrix vollständig auf den Server und versuchen Sie es dann erneut.';
  switch (kind) {
  case 'folder':
    return {
      said: 'Quendrix wurde direkt aus einem Ordner geöffnet (die Adresse beginnt mit file://). ' +
            'So lädt dieser Browser das Programm nicht.',
      help: 'Legen Sie den Ordner auf einen Webserver, etwa den der Schule, und öffnen Sie Quendrix über dessen ' +
            'Adresse. Auf dem eigenen Rechner genügt ein kleiner Server: im Ordner „python3 -m http.server 8000“ ' +
            'starten und dann http://localhost:8000/ öffnen. Oder nehmen Sie Quendrix als eine einzige Datei ' +
            `(quendrix-${document.body.dataset.version || ''}.html, bei den anderen Dateien von Quendrix): ` +
            'Sie enthält alles und öffnet sich auch direkt aus einem Ordner, von einem Stick oder einer Freigabe.',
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

export function failed(error) {
  if (failed.shown)
    return;
  failed.shown = true;
  console.error(error);
  const kind = error instanceof Problem ? error.kind : page.running ? 'crashed' : 'unknown';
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

export function forbiddenByPolicy(error) {
  return policyForbids || /Content.Security|CSP|unsafe-eval/i.test(String(error));
}

const fromFolder = location.protocol === 'file:';

export function networkProblem(file) {
  return new Problem(fromFolder ? 'folder' : 'offline', { file });
}

export function httpProblem(file, response) {
  return new Problem([404, 410].includes(response.status) ? 'missing' : 'server',
                     { file, status: response.status });
}
