<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>quendrix: die Ausgabe ließ sich nicht schreiben: %1
</source>
        <extracomment>Said when --help or --version could not be written. %1: the system&apos;s reason.</extracomment>
        <translation>quendrix: the output could not be written: %1
</translation>
    </message>
    <message>
        <source>quendrix: unbekannte Sprache &quot;%1&quot;; es gibt %2
</source>
        <extracomment>Said for --language or --also with a code it does not know (%1), or with none; %2: the codes it knows.</extracomment>
        <translation>quendrix: unknown language &quot;%1&quot;; there are %2
</translation>
    </message>
    <message>
        <source>quendrix: unbekannte Option &quot;%1&quot;; quendrix --help zeigt, was es gibt
</source>
        <extracomment>Said for an option it does not know (%1).</extracomment>
        <translation>quendrix: unknown option &quot;%1&quot;; quendrix --help shows what there is
</translation>
    </message>
    <message>
        <source>quendrix: unerwartetes Argument &quot;%1&quot;; quendrix --help zeigt, was es gibt
</source>
        <extracomment>Said for an argument that is no option (%1), such as a file name.</extracomment>
        <translation>quendrix: unexpected argument &quot;%1&quot;; quendrix --help shows what there is
</translation>
    </message>
    <message>
        <source>quendrix: Kein Bildschirm, auf dem sich das Fenster öffnen ließe; in einer Desktop-Sitzung starten oder ohne Bildschirm so: xvfb-run quendrix</source>
        <extracomment>Said when there is no display to open the window on.</extracomment>
        <translation>quendrix: No display to open the window on; start it in a desktop session, or without a display like this: xvfb-run quendrix</translation>
    </message>
    <message>
        <source>quendrix: Qt konnte die Plattform &quot;%1&quot; nicht starten (siehe oben); ohne -platform und QT_QPA_PLATFORM starten oder das Paket des Plattform-Plugins installieren (qt6-qpa-plugins, für Wayland qt6-wayland)</source>
        <extracomment>Said when Qt could not start the platform %1 it was asked for. The package names as they are.</extracomment>
        <translation>quendrix: Qt could not start the platform &quot;%1&quot; (see above); start without -platform and QT_QPA_PLATFORM, or install the platform plugin&apos;s package (qt6-qpa-plugins, for Wayland qt6-wayland)</translation>
    </message>
    <message>
        <source>Aufruf: quendrix [--language SPRACHE] [--also SPRACHE] [Qt-Optionen]
Ein Fenster zum Üben von 8-Bit-Binärzahlen und bitweisen Operationen
(not, or, and, xor, shl, shr).

  -h, --help          diese Hilfe zeigen
  -v, --version       die Version zeigen
  --high-contrast     in hohem Kontrast zeigen (sonst, wo der Desktop
                      darum bittet: GNOME, KDE, Windows)
  --language SPRACHE  in einer anderen Sprache als Deutsch zeigen:
                      %1
  --also SPRACHE      jeden Text dazu in dieser Sprache geben: als Tipp
                      und dem Bildschirmleser nach dem Namen

Im Fenster: Tab wechselt zwischen den Bedienelementen, Leertaste oder
Eingabetaste drückt das gewählte, die Pfeiltasten gehen durch die Bits
von A und B und wählen die Verknüpfung und n; Escape schließt die Notiz.
Strg+Plus und Strg+Minus (oder Strg und das Mausrad) vergrößern und
verkleinern das ganze Fenster in Stufen von 50 bis 300 %, soweit es auf
den Bildschirm passt; Strg+0 stellt die Größe vom Start wieder her.

quendrix ist freie Software: Sie dürfen es unter den Bedingungen der GNU
General Public License, Version 3 oder später (GPL-3.0-or-later),
weitergeben und verändern. Es kommt OHNE JEDE GEWÄHRLEISTUNG. Qt wird
unter der GNU Lesser General Public License, Version 3, genutzt.

Dazu versteht quendrix die Optionen jedes Qt-Programms, etwa
-platform NAME, -style NAME, -display ANZEIGE oder -qwindowgeometry GEOMETRIE.
</source>
        <extracomment>The whole of --help. Lines of at most 79 characters; the options, their values in capitals and the operators (not, or, and, xor, shl, shr) as they are.</extracomment>
        <translation>Usage: quendrix [--language CODE] [--also CODE] [Qt options]
A window for practising 8-bit binary numbers and bitwise operations
(not, or, and, xor, shl, shr).

  -h, --help          show this help
  -v, --version       show the version
  --high-contrast     show in high contrast (otherwise where the desktop
                      asks for it: GNOME, KDE, Windows)
  --language CODE     show in a language other than German:
                      %1
  --also CODE         every text in this language as well: as a tooltip
                      and for the screen reader after the name

In the window: Tab moves between the controls, Space or Enter presses the
one chosen, the arrow keys go through the bits of A and B and choose the
operation and n; Escape closes the note.
Ctrl+Plus and Ctrl+Minus (or Ctrl and the mouse wheel) enlarge and shrink
the whole window in steps from 50 to 300 %, as far as it fits the screen;
Ctrl+0 restores the size it started with.

quendrix is free software: you may pass it on and change it under the terms
of the GNU General Public License, version 3 or later (GPL-3.0-or-later).
It comes WITHOUT ANY WARRANTY. Qt is used under the GNU Lesser General
Public License, version 3.

quendrix also understands the options of every Qt program, such as
-platform NAME, -style NAME, -display DISPLAY or -qwindowgeometry GEOMETRY.
</translation>
    </message>
</context>
<context>
    <name>Data</name>
    <message>
        <source>Binärzahlen und Bitoperationen</source>
        <extracomment>The menu entry&apos;s generic name, under &quot;Quendrix&quot; (freedesktop GenericName). At most 40 characters.</extracomment>
        <translation>Binary numbers and bit operations</translation>
    </message>
    <message>
        <source>8-Bit-Binärzahlen bitweise setzen, verknüpfen und verschieben</source>
        <translation>Set, combine and shift 8-bit binary numbers bit by bit</translation>
    </message>
    <message>
        <source>binär;Bit;Dualzahl;Informatik;and;or;xor;not;shl;shr;</source>
        <translation>binary;bit;byte;computer science;and;or;xor;not;shl;shr;</translation>
    </message>
    <message>
        <source>8-Bit-Binärzahlen und bitweise Operationen üben</source>
        <translation>Practise 8-bit binary numbers and bitwise operations</translation>
    </message>
    <message>
        <source>Quendrix zeigt drei 8-Bit-Register A, B und C als Reihen von Bitfeldern mit ihrem Dezimalwert. A und B werden Bit für Bit gesetzt, C folgt einer der Verknüpfungen not, or, and oder xor, und vier Shift-Operationen schreiben nach B.</source>
        <translation>Quendrix shows three 8-bit registers A, B and C as rows of bit cells with their decimal value. A and B are set bit by bit, C follows one of the operations not, or, and or xor, and four shift operations write into B.</translation>
    </message>
    <message>
        <source>Für den Unterricht gemacht: exakt, sofort, auch mit der Tastatur und mit einem Bildschirmleser bedienbar.</source>
        <translation>Made for the classroom: exact, instant, and usable with the keyboard and with a screen reader.</translation>
    </message>
    <message>
        <source>Das Fenster spricht Deutsch und auf Wunsch %1.</source>
        <translation>The window speaks German and, on request, %1.</translation>
    </message>
    <message>
        <source>Quendrix-Entwickler</source>
        <translation>The Quendrix developers</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Quendrix wird gestartet …</source>
        <extracomment>The loading note, once the program&apos;s files are there and it starts.</extracomment>
        <translation>Quendrix is starting …</translation>
    </message>
    <message>
        <source>Bitte kopieren Sie alle Dateien von Quendrix vollständig auf den Server und versuchen Sie es dann erneut.</source>
        <extracomment>Advice for a teacher whose server lacks some of the program&apos;s files.</extracomment>
        <translation>Please copy all of Quendrix&apos;s files, complete, to the server, then try again.</translation>
    </message>
    <message>
        <source>Quendrix wurde direkt aus einem Ordner geöffnet (die Adresse beginnt mit file://). So lädt dieser Browser das Programm nicht.</source>
        <extracomment>Where the page was opened from a folder (file://), which this browser does not run it from.</extracomment>
        <translation>Quendrix was opened straight from a folder (the address begins with file://). This browser does not load the program that way.</translation>
    </message>
    <message>
        <source>Legen Sie den Ordner auf einen Webserver, etwa den der Schule, und öffnen Sie Quendrix über dessen Adresse. Auf dem eigenen Rechner genügt ein kleiner Server: im Ordner „python3 -m http.server 8000“ starten und dann http://localhost:8000/ öffnen. Oder nehmen Sie Quendrix als eine einzige Datei (%1, bei den anderen Dateien von Quendrix): Sie enthält alles und öffnet sich auch direkt aus einem Ordner, von einem Stick oder einer Freigabe.</source>
        <extracomment>What to do then. %1: the name of the page as one file. Keep the command and the address.</extracomment>
        <translation>Put the folder on a web server, the school&apos;s for example, and open Quendrix at its address. On your own computer a small server will do: start &quot;python3 -m http.server 8000&quot; in the folder, then open http://localhost:8000/. Or take Quendrix as one single file (%1, among the other files of Quendrix): it holds everything and also opens straight from a folder, a stick or a share.</translation>
    </message>
    <message>
        <source>Die Datei %1 fehlt auf dem Server (Fehler %2).</source>
        <extracomment>A file missing on the server. %1: its name, %2: the server&apos;s error number.</extracomment>
        <translation>The file %1 is missing on the server (error %2).</translation>
    </message>
    <message>
        <source>Der Server hat die Datei %1 nicht geliefert (Fehler %2).</source>
        <extracomment>The server did not send a file. %1: its name, %2: the server&apos;s error number.</extracomment>
        <translation>The server did not deliver the file %1 (error %2).</translation>
    </message>
    <message>
        <source>Vielleicht ist er gerade überlastet. Bitte versuchen Sie es in einem Moment erneut.</source>
        <extracomment>What to do then.</extracomment>
        <translation>Perhaps it is busy just now. Please try again in a moment.</translation>
    </message>
    <message>
        <source>Der Server hat statt der Programmdatei %1 etwas anderes geschickt, zum Beispiel eine Webseite.</source>
        <extracomment>The server sent something else (a login page, say) for the program&apos;s file %1.</extracomment>
        <translation>Instead of the program&apos;s file %1 the server sent something else, a web page for example.</translation>
    </message>
    <message>
        <source>Meist fehlt die Datei auf dem Server, oder er verlangt vorher eine Anmeldung.</source>
        <extracomment>Why, mostly; the advice to copy every file follows.</extracomment>
        <translation>Mostly the file is missing on the server, or it asks for a login first.</translation>
    </message>
    <message>
        <source>Die Programmdatei %1 ist nur zum Teil angekommen (%2 von %3).</source>
        <extracomment>The program&apos;s file %1 came only in part: %2 of %3 (megabytes).</extracomment>
        <translation>Only part of the program&apos;s file %1 arrived (%2 of %3).</translation>
    </message>
    <message>
        <source>Die Verbindung wurde unterbrochen, oder die Datei auf dem Server ist unvollständig. Bitte versuchen Sie es erneut; hilft das nicht:</source>
        <extracomment>Why, and to try again; the advice to copy every file follows.</extracomment>
        <translation>The line was broken, or the file on the server is incomplete. Please try again; if that does not help:</translation>
    </message>
    <message>
        <source>Die Programmdatei %1 ist beschädigt.</source>
        <extracomment>The program&apos;s file %1 is damaged.</extracomment>
        <translation>The program&apos;s file %1 is damaged.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Server ist abgebrochen, während %1 geladen wurde.</source>
        <extracomment>The line to the server broke while file %1 was loading.</extracomment>
        <translation>The connection to the server broke off while %1 was loading.</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.</source>
        <extracomment>What to do then.</extracomment>
        <translation>Please check the network connection and try again.</translation>
    </message>
    <message>
        <source>Das Laden kommt seit %1 Sekunden nicht voran.</source>
        <extracomment>Loading has not moved for %1 seconds.</extracomment>
        <translation>Loading has not moved for %1 seconds.</translation>
    </message>
    <message>
        <source>Das Netz ist vielleicht überlastet oder unterbrochen. Bitte versuchen Sie es erneut, wenn weniger Rechner gleichzeitig laden.</source>
        <extracomment>Why, and what to do.</extracomment>
        <translation>The network may be busy or broken. Please try again when fewer computers are loading at once.</translation>
    </message>
    <message>
        <source>Die Sicherheitsregeln dieses Servers (Content-Security-Policy) verbieten WebAssembly, und ohne WebAssembly läuft Quendrix nicht.</source>
        <extracomment>The server&apos;s security rules forbid WebAssembly.</extracomment>
        <translation>This server&apos;s security rules (Content-Security-Policy) forbid WebAssembly, and Quendrix does not run without WebAssembly.</translation>
    </message>
    <message>
        <source>Wer den Server betreut, erlaubt es für Quendrix mit dieser Zeile in den Antworten des Servers:</source>
        <extracomment>What the server&apos;s keeper can do; the line for the server follows as it is.</extracomment>
        <translation>Whoever looks after the server allows it for Quendrix with this line in the server&apos;s answers:</translation>
    </message>
    <message>
        <source>Dieser Browser kann Quendrix nicht ausführen: WebAssembly fehlt oder ist abgeschaltet.</source>
        <extracomment>The browser has no WebAssembly.</extracomment>
        <translation>This browser cannot run Quendrix: WebAssembly is missing or turned off.</translation>
    </message>
    <message>
        <source>Ein aktueller Browser (Chromium, Chrome, Edge, Firefox oder Safari) hat WebAssembly; vielleicht ist es hier durch eine Einstellung oder Richtlinie abgeschaltet.</source>
        <extracomment>Which browsers have it; the browsers&apos; names as they are.</extracomment>
        <translation>A current browser (Chromium, Chrome, Edge, Firefox or Safari) has WebAssembly; perhaps a setting or policy has turned it off here.</translation>
    </message>
    <message>
        <source>Quendrix ist mit einem Fehler stehen geblieben.</source>
        <extracomment>The program stopped with a fault.</extracomment>
        <translation>Quendrix stopped with a fault.</translation>
    </message>
    <message>
        <source>Bitte laden Sie die Seite neu.</source>
        <extracomment>What to do then.</extracomment>
        <translation>Please reload the page.</translation>
    </message>
    <message>
        <source>Quendrix konnte nicht gestartet werden.</source>
        <extracomment>The program could not be started, for a reason the page does not know.</extracomment>
        <translation>Quendrix could not be started.</translation>
    </message>
    <message>
        <source>Bitte versuchen Sie es erneut.</source>
        <extracomment>What to do then.</extracomment>
        <translation>Please try again.</translation>
    </message>
    <message>
        <source>Quendrix wird geladen …</source>
        <extracomment>The loading note, while the program&apos;s files come.</extracomment>
        <translation>Quendrix is loading …</translation>
    </message>
    <message>
        <source>Erneut versuchen</source>
        <extracomment>Button under a message that the program could not be loaded.</extracomment>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Quendrix ist beendet.</source>
        <extracomment>Shown after &quot;Ende&quot; in the window.</extracomment>
        <translation>Quendrix has ended.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <extracomment>Button: starts the program again after &quot;Ende&quot;.</extracomment>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Quendrix hat hier zu wenig Platz, auch ganz verkleinert.</source>
        <extracomment>Shown where the page is in a frame too small for the window even at its smallest.</extracomment>
        <translation>Quendrix has too little room here, even at its smallest.</translation>
    </message>
    <message>
        <source>In einem eigenen Fenster öffnen</source>
        <extracomment>Link under the note for a frame too small: the page in a browser window of its own.</extracomment>
        <translation>Open in a window of its own</translation>
    </message>
    <message>
        <source>Lizenzen</source>
        <extracomment>Link at the foot of the page to the licences of Quendrix and what it is made of.</extracomment>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Schließen</source>
        <extracomment>Button: closes the licences shown on the page.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Texteingabe für die Bildschirmtastatur</source>
        <extracomment>What a screen reader calls the text field Qt adds for a touch screen&apos;s keyboard.</extracomment>
        <translation>Text input for the on-screen keyboard</translation>
    </message>
    <message>
        <source>Sprache</source>
        <extracomment>Beside the page&apos;s list of languages, at its foot: the language of the page and the window.</extracomment>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Gewählt ist %1. %2</source>
        <extracomment>Description of an operation that is not the chosen one. %1: the chosen one (&quot;C = A or B&quot;), %2: the values (&quot;A = 3, B = 5, C = 7&quot;).</extracomment>
        <translation>%1 is chosen. %2</translation>
    </message>
    <message>
        <source>Keine Verknüpfung gewählt. %1</source>
        <extracomment>Description of an operation while none is chosen. %1: the values (&quot;A = 3, B = 5, C = 0&quot;).</extracomment>
        <translation>No operation chosen. %1</translation>
    </message>
    <message>
        <source>A = %1, n = %2, B = %3, C = %4. Ergibt B = %5</source>
        <extracomment>Description of a shift button: the values it starts from, then what it would make B. Keep the notation &quot;A = %1, n = %2, B = %3, C = %4&quot; and &quot;B = %5&quot;.</extracomment>
        <translation>A = %1, n = %2, B = %3, C = %4. Gives B = %5</translation>
    </message>
    <message>
        <source>eingeblendet: %1</source>
        <extracomment>Description of a visibility switch that is on. %1: what it shows (&quot;Zeile A&quot;).</extracomment>
        <translation>shown: %1</translation>
    </message>
    <message>
        <source>ausgeblendet: %1</source>
        <extracomment>Description of a visibility switch that is off. %1: what it hides (&quot;Zeile A&quot;).</extracomment>
        <translation>hidden: %1</translation>
    </message>
    <message>
        <source>n = %1, von %2 bis %3</source>
        <extracomment>Description of the up-down for n: its value %1, from %2 to %3.</extracomment>
        <translation>n = %1, from %2 to %3</translation>
    </message>
    <message>
        <source>%1, Position %2, Stellenwert %3: </source>
        <extracomment>A bit cell&apos;s name, before its bit (0 or 1): register %1 (A, B or C), bit position %2 (0 to 7), place value %3 (1 to 128). Ends with &quot;: &quot;.</extracomment>
        <translation>%1, position %2, place value %3: </translation>
    </message>
    <message>
        <source>Wert von %1: </source>
        <extracomment>The name of register %1&apos;s decimal value, before it (&quot;Wert von A: 130&quot;). Ends with &quot;: &quot;.</extracomment>
        <translation>Value of %1: </translation>
    </message>
    <message>
        <source>Register %1</source>
        <extracomment>The name of a register&apos;s row. %1: its letter, A, B or C.</extracomment>
        <translation>Register %1</translation>
    </message>
    <message>
        <source>%1 hoch %2</source>
        <extracomment>The headers as heard: the place values&apos; header ends in 2 to the power of p. %1: the header&apos;s words up to the 2, %2: the p.</extracomment>
        <translation>%1 to the power of %2</translation>
    </message>
    <message>
        <source>%1 ist schon gewählt. C = %2</source>
        <extracomment>Said when the chosen operation %1 (&quot;C = A or B&quot;) is pressed again; C&apos;s value %2 follows.</extracomment>
        <translation>%1 is chosen already. C = %2</translation>
    </message>
    <message>
        <source>Position 7 ist die erste der Zeile</source>
        <extracomment>Said when Left is pressed on a row&apos;s first cell.</extracomment>
        <translation>Position 7 is the first of the row</translation>
    </message>
    <message>
        <source>Position 0 ist die letzte der Zeile</source>
        <extracomment>Said when Right is pressed on a row&apos;s last cell.</extracomment>
        <translation>Position 0 is the last of the row</translation>
    </message>
    <message>
        <source>Keine Zeile über A</source>
        <extracomment>Said when Up is pressed in row A.</extracomment>
        <translation>No row above A</translation>
    </message>
    <message>
        <source>Zeile C wird berechnet, nicht gesetzt</source>
        <extracomment>Said when Down is pressed in row B: C&apos;s cells cannot be set.</extracomment>
        <translation>Row C is computed, not set</translation>
    </message>
    <message>
        <source>Zeile %1 ist ausgeblendet</source>
        <extracomment>Said when an arrow key leads to row %1 (A or B), which is hidden.</extracomment>
        <translation>Row %1 is hidden</translation>
    </message>
    <message>
        <source>Von der Notiz verdeckt</source>
        <extracomment>Said when an arrow key leads to a cell the open note covers.</extracomment>
        <translation>Covered by the note</translation>
    </message>
    <message>
        <source>%1 bleibt %2</source>
        <extracomment>Said after a shift that left register %1 at %2 (&quot;B bleibt 8&quot;).</extracomment>
        <translation>%1 stays %2</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <extracomment>Said as an operation is chosen: its place among the operations (&quot;2 von 4&quot;).</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Alles auf Anfang: A, B und C sind 0, keine Verknüpfung gewählt, n ist 0</source>
        <extracomment>Said after &quot;Reset&quot;.</extracomment>
        <translation>All back to the start: A, B and C are 0, no operation chosen, n is 0</translation>
    </message>
    <message>
        <source>%1 eingeblendet</source>
        <extracomment>Said as a visibility switch is turned on. %1: what it shows (&quot;Zeile A&quot;).</extracomment>
        <translation>%1 shown</translation>
    </message>
    <message>
        <source>%1 ausgeblendet</source>
        <extracomment>Said as a visibility switch is turned off. %1: what it hides (&quot;Zeile A&quot;).</extracomment>
        <translation>%1 hidden</translation>
    </message>
    <message>
        <source>Notiz geöffnet: %1</source>
        <extracomment>Said as the note opens. %1: its text.</extracomment>
        <translation>Note opened: %1</translation>
    </message>
    <message>
        <source>Notiz geschlossen</source>
        <extracomment>Said as the note closes.</extracomment>
        <translation>Note closed</translation>
    </message>
    <message>
        <source>Stellenzahl n</source>
        <extracomment>What a screen reader calls the up-down arrows that set the shift count n.</extracomment>
        <translation>Shift count n</translation>
    </message>
    <message>
        <source>Zeile A</source>
        <extracomment>What the switch for A shows and hides, said by a screen reader with &quot;eingeblendet&quot; or &quot;ausgeblendet&quot;.</extracomment>
        <translation>Row A</translation>
    </message>
    <message>
        <source>Zeile C und die logischen Verknüpfungen</source>
        <extracomment>What the switch for C shows and hides, said by a screen reader with &quot;eingeblendet&quot; or &quot;ausgeblendet&quot;.</extracomment>
        <translation>Row C and the logical operations</translation>
    </message>
    <message>
        <source>Zeile B und die Shift-Operationen</source>
        <extracomment>What the switch for B shows and hides, said by a screen reader with &quot;eingeblendet&quot; or &quot;ausgeblendet&quot;.</extracomment>
        <translation>Row B and the shift operations</translation>
    </message>
    <message>
        <source>Notiz</source>
        <extracomment>What a screen reader calls the note that &quot;Info&quot; opens.</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <extracomment>Said after a zoom step. %1: the new zoom (&quot;125 %&quot;).</extracomment>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Zoom bleibt %1: kleiner geht nicht</source>
        <extracomment>Said when the zoom cannot go smaller. %1: the zoom it stays at (&quot;50 %&quot;).</extracomment>
        <translation>Zoom stays %1: it goes no smaller</translation>
    </message>
    <message>
        <source>Zoom bleibt %1: größer geht nicht</source>
        <extracomment>Said when the zoom cannot go larger. %1: the zoom it stays at (&quot;300 %&quot;).</extracomment>
        <translation>Zoom stays %1: it goes no larger</translation>
    </message>
    <message>
        <source>Zoom bleibt %1: größer passt nicht auf diesen Bildschirm</source>
        <extracomment>Said when the next zoom step would not fit the screen. %1: the zoom it stays at.</extracomment>
        <translation>Zoom stays %1: larger does not fit this screen</translation>
    </message>
    <message>
        <source>Zoom bleibt %1</source>
        <extracomment>Said when the zoom stays as it is. %1: the zoom (&quot;100 %&quot;).</extracomment>
        <translation>Zoom stays %1</translation>
    </message>
    <message>
        <source>n bleibt %1: größer geht nicht</source>
        <extracomment>Said when n, at its largest (%1), is to grow.</extracomment>
        <translation>n stays %1: it goes no larger</translation>
    </message>
    <message>
        <source>n bleibt %1: kleiner geht nicht</source>
        <extracomment>Said when n, at its smallest (%1), is to shrink.</extracomment>
        <translation>n stays %1: it goes no smaller</translation>
    </message>
    <message>
        <source>Die Notiz ist voll: Sie fasst höchstens %1 Zeichen.</source>
        <extracomment>Shown beside the note, and said, when it can take no more: %1 characters at most.</extracomment>
        <translation>The note is full: it holds at most %1 characters.</translation>
    </message>
    <message>
        <source>Die Zwischenablage antwortet nicht: Es wurde nichts eingefügt.</source>
        <extracomment>Shown beside the note, and said, when a paste finds the clipboard&apos;s owner not answering.</extracomment>
        <translation>The clipboard does not answer: nothing was pasted.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Der Wechseln 0/1 erfolgt durch Mausklick
auf das jeweilige Positions-Feld.</source>
        <extracomment>The note that &quot;Info&quot; opens: how a bit cell changes. Two lines of at most 40 characters each, the line break kept; 0/1 stays.</extracomment>
        <translation>A mouse click on a position&apos;s cell
switches it 0/1.</translation>
    </message>
    <message>
        <source>Logische Verknüpfungen:</source>
        <extracomment>Heading of the panel with the four operations that give C (C = not A, C = A or B …). Ends with a colon; at most 175 pixels of 13-pixel bold.</extracomment>
        <translation>Logical operations:</translation>
    </message>
    <message>
        <source>Shift-Operationen:</source>
        <extracomment>Heading of the panel with the four shifts that write into B (B = A shl n …). Ends with a colon; at most 125 pixels of 13-pixel bold.</extracomment>
        <translation>Shift operations:</translation>
    </message>
    <message>
        <source>Stellenwert 2</source>
        <extracomment>The end of the header over the columns 128 … 1: each column&apos;s place value, 2 to the power of p, with the p raised after the text. Keep the 2 at its end; about 80 pixels of 16-pixel bold.</extracomment>
        <translation>Place value 2</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: every register back to 0, no operation chosen, n back to 0. At most 130 pixels of 13-pixel bold.</extracomment>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Button: ends the program. At most 130 pixels of 13-pixel bold.</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Position p</source>
        <extracomment>The end of the header over the columns 7 … 0: each column&apos;s bit position p. Keep the p; it starts where the place value&apos;s text above starts, and must end before the header does.</extracomment>
        <translation>Position p</translation>
    </message>
    <message>
        <source>%1 sichtbar</source>
        <extracomment>Beside a check box that shows or hides register %1&apos;s row (%1: A, B or C). At most 70 pixels of 13-pixel bold.</extracomment>
        <translation>%1 visible</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Button: opens and closes the note that says how the window works. At most 130 pixels of 13-pixel bold.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button under the note: closes it. At most 50 pixels of 11-pixel bold.</extracomment>
        <translation>OK</translation>
    </message>
</context>
</TS>
