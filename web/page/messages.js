// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When the program cannot load: what happened and what to do, said for a
// teacher in the page's language, with "Erneut versuchen" where trying again
// can help.
import { $, page, show } from './state.js';
import { language, tr } from './texts.js';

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

// Western digits in every language, as the program's.
const megabytes = (bytes) => (bytes / 1e6).toLocaleString(language === 'de' ? 'de-DE' : `${language}-u-nu-latn`,
  { maximumFractionDigits: 1 }) + ' MB';

export function explain(kind, d) {
  //: Advice for a teacher whose server lacks some of the program's files.
  const copyAll = tr('Bitte kopieren Sie alle Dateien von Quendrix vollständig auf den Server und versuchen Sie es ' +
                     'dann erneut.');
  switch (kind) {
  case 'folder':
    return {
      //: Where the page was opened from a folder (file://), which this browser does not run it from.
      said: tr('Quendrix wurde direkt aus einem Ordner geöffnet (die Adresse beginnt mit file://). ' +
               'So lädt dieser Browser das Programm nicht.'),
      //: What to do then. %1: the name of the page as one file. Keep the command and the address.
      help: tr('Legen Sie den Ordner auf einen Webserver, etwa den der Schule, und öffnen Sie Quendrix über dessen ' +
               'Adresse. Auf dem eigenen Rechner genügt ein kleiner Server: im Ordner „python3 -m http.server 8000“ ' +
               'starten und dann http://localhost:8000/ öffnen. Oder nehmen Sie Quendrix als eine einzige Datei ' +
               '(%1, bei den anderen Dateien von Quendrix): Sie enthält alles und öffnet sich auch direkt aus ' +
               'einem Ordner, von einem Stick oder einer Freigabe.', `quendrix-${document.body.dataset.version || ''}.html`),
    };
  case 'missing':
    //: A file missing on the server. %1: its name, %2: the server's error number.
    return { said: tr('Die Datei %1 fehlt auf dem Server (Fehler %2).', d.file, d.status), help: copyAll, retry: true };
  case 'server':
    return {
      //: The server did not send a file. %1: its name, %2: the server's error number.
      said: tr('Der Server hat die Datei %1 nicht geliefert (Fehler %2).', d.file, d.status),
      //: What to do then.
      help: tr('Vielleicht ist er gerade überlastet. Bitte versuchen Sie es in einem Moment erneut.'),
      retry: true,
    };
  case 'wrong':
    return {
      //: The server sent something else (a login page, say) for the program's file %1.
      said: tr('Der Server hat statt der Programmdatei %1 etwas anderes geschickt, zum Beispiel eine Webseite.', d.file),
      //: Why, mostly; the advice to copy every file follows.
      help: tr('Meist fehlt die Datei auf dem Server, oder er verlangt vorher eine Anmeldung.') + ' ' + copyAll,
      retry: true,
    };
  case 'cut':
    return {
      //: The program's file %1 came only in part: %2 of %3 (megabytes).
      said: tr('Die Programmdatei %1 ist nur zum Teil angekommen (%2 von %3).', d.file, megabytes(d.got),
               megabytes(d.want)),
      //: Why, and to try again; the advice to copy every file follows.
      help: tr('Die Verbindung wurde unterbrochen, oder die Datei auf dem Server ist unvollständig. ' +
               'Bitte versuchen Sie es erneut; hilft das nicht:') + ' ' + copyAll,
      retry: true,
    };
  case 'broken':
    //: The program's file %1 is damaged.
    return { said: tr('Die Programmdatei %1 ist beschädigt.', d.file), help: copyAll, retry: true };
  case 'offline':
    return {
      //: The line to the server broke while file %1 was loading.
      said: tr('Die Verbindung zum Server ist abgebrochen, während %1 geladen wurde.', d.file),
      //: What to do then.
      help: tr('Bitte prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.'),
      retry: true,
    };
  case 'stalled':
    return {
      //: Loading has not moved for %1 seconds.
      said: tr('Das Laden kommt seit %1 Sekunden nicht voran.', STALL_SECONDS),
      //: Why, and what to do.
      help: tr('Das Netz ist vielleicht überlastet oder unterbrochen. Bitte versuchen Sie es erneut, ' +
               'wenn weniger Rechner gleichzeitig laden.'),
      retry: true,
    };
  case 'policy':
    return {
      //: The server's security rules forbid WebAssembly.
      said: tr('Die Sicherheitsregeln dieses Servers (Content-Security-Policy) verbieten WebAssembly, ' +
               'und ohne WebAssembly läuft Quendrix nicht.'),
      //: What the server's keeper can do; the line for the server follows as it is.
      help: tr('Wer den Server betreut, erlaubt es für Quendrix mit dieser Zeile in den Antworten des Servers:'),
      line: POLICY_LINE,
    };
  case 'no-wasm':
    return {
      //: The browser has no WebAssembly.
      said: tr('Dieser Browser kann Quendrix nicht ausführen: WebAssembly fehlt oder ist abgeschaltet.'),
      //: Which browsers have it; the browsers' names as they are.
      help: tr('Ein aktueller Browser (Chromium, Chrome, Edge, Firefox oder Safari) hat WebAssembly; ' +
               'vielleicht ist es hier durch eine Einstellung oder Richtlinie abgeschaltet.'),
    };
  case 'crashed':
    return {
      //: The program stopped with a fault.
      said: tr('Quendrix ist mit einem Fehler stehen geblieben.'),
      //: What to do then.
      help: tr('Bitte laden Sie die Seite neu.'),
      retry: true,
    };
  default:
    return {
      //: The program could not be started, for a reason the page does not know.
      said: tr('Quendrix konnte nicht gestartet werden.'),
      //: What to do then.
      help: tr('Bitte versuchen Sie es erneut.'),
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
