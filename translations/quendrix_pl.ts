<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>quendrix: die Ausgabe ließ sich nicht schreiben: %1
</source>
        <extracomment>Said when --help or --version could not be written. %1: the system&apos;s reason.</extracomment>
        <translation>quendrix: nie udało się zapisać wyjścia: %1
</translation>
    </message>
    <message>
        <source>quendrix: unbekannte Sprache &quot;%1&quot;; es gibt %2
</source>
        <extracomment>Said for --language or --also with a code it does not know (%1), or with none; %2: the codes it knows.</extracomment>
        <translation>quendrix: nieznany język „%1”; dostępne: %2
</translation>
    </message>
    <message>
        <source>quendrix: unbekannte Option &quot;%1&quot;; quendrix --help zeigt, was es gibt
</source>
        <extracomment>Said for an option it does not know (%1).</extracomment>
        <translation>quendrix: nieznana opcja „%1”; quendrix --help pokazuje, co jest dostępne
</translation>
    </message>
    <message>
        <source>quendrix: unerwartetes Argument &quot;%1&quot;; quendrix --help zeigt, was es gibt
</source>
        <extracomment>Said for an argument that is no option (%1), such as a file name.</extracomment>
        <translation>quendrix: nieoczekiwany argument „%1”; quendrix --help pokazuje, co jest dostępne
</translation>
    </message>
    <message>
        <source>quendrix: Kein Bildschirm, auf dem sich das Fenster öffnen ließe; in einer Desktop-Sitzung starten oder ohne Bildschirm so: xvfb-run quendrix</source>
        <extracomment>Said when there is no display to open the window on.</extracomment>
        <translation>quendrix: Brak ekranu, na którym można otworzyć okno; uruchom w sesji pulpitu albo bez ekranu tak: xvfb-run quendrix</translation>
    </message>
    <message>
        <source>quendrix: Qt konnte die Plattform &quot;%1&quot; nicht starten (siehe oben); ohne -platform und QT_QPA_PLATFORM starten oder das Paket des Plattform-Plugins installieren (qt6-qpa-plugins, für Wayland qt6-wayland)</source>
        <extracomment>Said when Qt could not start the platform %1 it was asked for. The package names as they are.</extracomment>
        <translation>quendrix: Qt nie mógł uruchomić platformy „%1” (zob. wyżej); uruchom bez -platform i QT_QPA_PLATFORM albo zainstaluj pakiet wtyczki platformy (qt6-qpa-plugins, dla Waylanda qt6-wayland)</translation>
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
        <translation>Użycie: quendrix [--language JĘZYK] [--also JĘZYK] [opcje Qt]
Okno do ćwiczeń z 8-bitowymi liczbami dwójkowymi i operacjami bitowymi
(not, or, and, xor, shl, shr).

  -h, --help          pokaż tę pomoc
  -v, --version       pokaż wersję
  --high-contrast     pokaż w wysokim kontraście (poza tym tam, gdzie
                      prosi o to pulpit: GNOME, KDE, Windows)
  --language JĘZYK    pokaż w innym języku niż niemiecki:
                      %1
  --also JĘZYK        każdy tekst także w tym języku: jako podpowiedź
                      i dla czytnika ekranu po nazwie

W oknie: Tab przechodzi między elementami sterującymi, Spacja lub Enter
naciska wybrany, klawisze strzałek przechodzą po bitach A i B oraz
wybierają operację i n; Escape zamyka notatkę.
Ctrl+Plus i Ctrl+Minus (lub Ctrl i kółko myszy) powiększają i zmniejszają
całe okno krokami od 50 do 300 %, o ile mieści się na ekranie;
Ctrl+0 przywraca rozmiar z początku.

quendrix jest wolnym oprogramowaniem: można je rozpowszechniać i zmieniać
na warunkach GNU General Public License w wersji 3 lub późniejszej
(GPL-3.0-or-later). Jest dostarczane BEZ JAKIEJKOLWIEK GWARANCJI. Qt jest
używane na warunkach GNU Lesser General Public License w wersji 3.

quendrix rozumie też opcje każdego programu Qt, na przykład
-platform NAZWA, -style NAZWA, -display EKRAN lub -qwindowgeometry GEOMETRIA.
</translation>
    </message>
</context>
<context>
    <name>Data</name>
    <message>
        <source>Binärzahlen und Bitoperationen</source>
        <extracomment>The menu entry&apos;s generic name, under &quot;Quendrix&quot; (freedesktop GenericName). At most 40 characters.</extracomment>
        <translation>Liczby dwójkowe i operacje bitowe</translation>
    </message>
    <message>
        <source>8-Bit-Binärzahlen bitweise setzen, verknüpfen und verschieben</source>
        <translation>Ustawiaj, łącz i przesuwaj 8-bitowe liczby dwójkowe bit po bicie</translation>
    </message>
    <message>
        <source>binär;Bit;Dualzahl;Informatik;and;or;xor;not;shl;shr;</source>
        <translation>dwójkowy;bit;bajt;informatyka;and;or;xor;not;shl;shr;</translation>
    </message>
    <message>
        <source>8-Bit-Binärzahlen und bitweise Operationen üben</source>
        <translation>Ćwicz 8-bitowe liczby dwójkowe i operacje bitowe</translation>
    </message>
    <message>
        <source>Quendrix zeigt drei 8-Bit-Register A, B und C als Reihen von Bitfeldern mit ihrem Dezimalwert. A und B werden Bit für Bit gesetzt, C folgt einer der Verknüpfungen not, or, and oder xor, und vier Shift-Operationen schreiben nach B.</source>
        <translation>Quendrix pokazuje trzy 8-bitowe rejestry A, B i C jako wiersze pól bitowych z ich wartością dziesiętną. A i B ustawia się bit po bicie, C wynika z jednej z operacji not, or, and lub xor, a cztery operacje przesunięcia zapisują wynik w B.</translation>
    </message>
    <message>
        <source>Für den Unterricht gemacht: exakt, sofort, auch mit der Tastatur und mit einem Bildschirmleser bedienbar.</source>
        <translation>Stworzone do lekcji: dokładne, natychmiastowe, obsługiwane także klawiaturą i czytnikiem ekranu.</translation>
    </message>
    <message>
        <source>Das Fenster spricht Deutsch und auf Wunsch %1.</source>
        <translation>Okno mówi po niemiecku, a na życzenie %1.</translation>
    </message>
    <message>
        <source>Quendrix-Entwickler</source>
        <translation>Twórcy Quendrix</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Quendrix wird gestartet …</source>
        <extracomment>The loading note, once the program&apos;s files are there and it starts.</extracomment>
        <translation>Quendrix się uruchamia …</translation>
    </message>
    <message>
        <source>Bitte kopieren Sie alle Dateien von Quendrix vollständig auf den Server und versuchen Sie es dann erneut.</source>
        <extracomment>Advice for a teacher whose server lacks some of the program&apos;s files.</extracomment>
        <translation>Skopiuj wszystkie pliki Quendrix w całości na serwer i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Quendrix wurde direkt aus einem Ordner geöffnet (die Adresse beginnt mit file://). So lädt dieser Browser das Programm nicht.</source>
        <extracomment>Where the page was opened from a folder (file://), which this browser does not run it from.</extracomment>
        <translation>Quendrix otwarto bezpośrednio z folderu (adres zaczyna się od file://). Tak ta przeglądarka programu nie wczytuje.</translation>
    </message>
    <message>
        <source>Legen Sie den Ordner auf einen Webserver, etwa den der Schule, und öffnen Sie Quendrix über dessen Adresse. Auf dem eigenen Rechner genügt ein kleiner Server: im Ordner „python3 -m http.server 8000“ starten und dann http://localhost:8000/ öffnen. Oder nehmen Sie Quendrix als eine einzige Datei (%1, bei den anderen Dateien von Quendrix): Sie enthält alles und öffnet sich auch direkt aus einem Ordner, von einem Stick oder einer Freigabe.</source>
        <extracomment>What to do then. %1: the name of the page as one file. Keep the command and the address.</extracomment>
        <translation>Umieść folder na serwerze WWW, na przykład szkolnym, i otwórz Quendrix pod jego adresem. Na własnym komputerze wystarczy mały serwer: uruchom w folderze „python3 -m http.server 8000” i otwórz http://localhost:8000/. Albo weź Quendrix jako jeden plik (%1, obok pozostałych plików Quendrix): zawiera wszystko i otwiera się też bezpośrednio z folderu, pendrive’a lub udziału sieciowego.</translation>
    </message>
    <message>
        <source>Die Datei %1 fehlt auf dem Server (Fehler %2).</source>
        <extracomment>A file missing on the server. %1: its name, %2: the server&apos;s error number.</extracomment>
        <translation>Na serwerze brakuje pliku %1 (błąd %2).</translation>
    </message>
    <message>
        <source>Der Server hat die Datei %1 nicht geliefert (Fehler %2).</source>
        <extracomment>The server did not send a file. %1: its name, %2: the server&apos;s error number.</extracomment>
        <translation>Serwer nie dostarczył pliku %1 (błąd %2).</translation>
    </message>
    <message>
        <source>Vielleicht ist er gerade überlastet. Bitte versuchen Sie es in einem Moment erneut.</source>
        <extracomment>What to do then.</extracomment>
        <translation>Może jest teraz przeciążony. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Der Server hat statt der Programmdatei %1 etwas anderes geschickt, zum Beispiel eine Webseite.</source>
        <extracomment>The server sent something else (a login page, say) for the program&apos;s file %1.</extracomment>
        <translation>Zamiast pliku programu %1 serwer przysłał coś innego, na przykład stronę internetową.</translation>
    </message>
    <message>
        <source>Meist fehlt die Datei auf dem Server, oder er verlangt vorher eine Anmeldung.</source>
        <extracomment>Why, mostly; the advice to copy every file follows.</extracomment>
        <translation>Zwykle pliku brakuje na serwerze albo serwer najpierw wymaga logowania.</translation>
    </message>
    <message>
        <source>Die Programmdatei %1 ist nur zum Teil angekommen (%2 von %3).</source>
        <extracomment>The program&apos;s file %1 came only in part: %2 of %3 (megabytes).</extracomment>
        <translation>Plik programu %1 dotarł tylko częściowo (%2 z %3).</translation>
    </message>
    <message>
        <source>Die Verbindung wurde unterbrochen, oder die Datei auf dem Server ist unvollständig. Bitte versuchen Sie es erneut; hilft das nicht:</source>
        <extracomment>Why, and to try again; the advice to copy every file follows.</extracomment>
        <translation>Połączenie zostało przerwane albo plik na serwerze jest niepełny. Spróbuj ponownie; jeśli to nie pomoże:</translation>
    </message>
    <message>
        <source>Die Programmdatei %1 ist beschädigt.</source>
        <extracomment>The program&apos;s file %1 is damaged.</extracomment>
        <translation>Plik programu %1 jest uszkodzony.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Server ist abgebrochen, während %1 geladen wurde.</source>
        <extracomment>The line to the server broke while file %1 was loading.</extracomment>
        <translation>Połączenie z serwerem zerwało się podczas wczytywania %1.</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.</source>
        <extracomment>What to do then.</extracomment>
        <translation>Sprawdź połączenie sieciowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Das Laden kommt seit %1 Sekunden nicht voran.</source>
        <extracomment>Loading has not moved for %1 seconds.</extracomment>
        <translation>Wczytywanie nie posuwa się od %1 sekund.</translation>
    </message>
    <message>
        <source>Das Netz ist vielleicht überlastet oder unterbrochen. Bitte versuchen Sie es erneut, wenn weniger Rechner gleichzeitig laden.</source>
        <extracomment>Why, and what to do.</extracomment>
        <translation>Sieć może być przeciążona lub przerwana. Spróbuj ponownie, gdy mniej komputerów będzie wczytywać naraz.</translation>
    </message>
    <message>
        <source>Die Sicherheitsregeln dieses Servers (Content-Security-Policy) verbieten WebAssembly, und ohne WebAssembly läuft Quendrix nicht.</source>
        <extracomment>The server&apos;s security rules forbid WebAssembly.</extracomment>
        <translation>Zasady bezpieczeństwa tego serwera (Content-Security-Policy) zabraniają WebAssembly, a bez WebAssembly Quendrix nie działa.</translation>
    </message>
    <message>
        <source>Wer den Server betreut, erlaubt es für Quendrix mit dieser Zeile in den Antworten des Servers:</source>
        <extracomment>What the server&apos;s keeper can do; the line for the server follows as it is.</extracomment>
        <translation>Osoba opiekująca się serwerem zezwoli na to dla Quendrix tym wierszem w odpowiedziach serwera:</translation>
    </message>
    <message>
        <source>Dieser Browser kann Quendrix nicht ausführen: WebAssembly fehlt oder ist abgeschaltet.</source>
        <extracomment>The browser has no WebAssembly.</extracomment>
        <translation>Ta przeglądarka nie może uruchomić Quendrix: brakuje WebAssembly albo jest wyłączone.</translation>
    </message>
    <message>
        <source>Ein aktueller Browser (Chromium, Chrome, Edge, Firefox oder Safari) hat WebAssembly; vielleicht ist es hier durch eine Einstellung oder Richtlinie abgeschaltet.</source>
        <extracomment>Which browsers have it; the browsers&apos; names as they are.</extracomment>
        <translation>Aktualna przeglądarka (Chromium, Chrome, Edge, Firefox lub Safari) ma WebAssembly; może wyłączono je tu ustawieniem lub zasadą.</translation>
    </message>
    <message>
        <source>Quendrix ist mit einem Fehler stehen geblieben.</source>
        <extracomment>The program stopped with a fault.</extracomment>
        <translation>Quendrix zatrzymał się z powodu błędu.</translation>
    </message>
    <message>
        <source>Bitte laden Sie die Seite neu.</source>
        <extracomment>What to do then.</extracomment>
        <translation>Wczytaj stronę ponownie.</translation>
    </message>
    <message>
        <source>Quendrix konnte nicht gestartet werden.</source>
        <extracomment>The program could not be started, for a reason the page does not know.</extracomment>
        <translation>Nie udało się uruchomić Quendrix.</translation>
    </message>
    <message>
        <source>Bitte versuchen Sie es erneut.</source>
        <extracomment>What to do then.</extracomment>
        <translation>Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Quendrix wird geladen …</source>
        <extracomment>The loading note, while the program&apos;s files come.</extracomment>
        <translation>Quendrix się wczytuje …</translation>
    </message>
    <message>
        <source>Erneut versuchen</source>
        <extracomment>Button under a message that the program could not be loaded.</extracomment>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Quendrix ist beendet.</source>
        <extracomment>Shown after &quot;Ende&quot; in the window.</extracomment>
        <translation>Quendrix został zakończony.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <extracomment>Button: starts the program again after &quot;Ende&quot;.</extracomment>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Quendrix hat hier zu wenig Platz, auch ganz verkleinert.</source>
        <extracomment>Shown where the page is in a frame too small for the window even at its smallest.</extracomment>
        <translation>Quendrix ma tu za mało miejsca, nawet najmniejszy.</translation>
    </message>
    <message>
        <source>In einem eigenen Fenster öffnen</source>
        <extracomment>Link under the note for a frame too small: the page in a browser window of its own.</extracomment>
        <translation>Otwórz w osobnym oknie</translation>
    </message>
    <message>
        <source>Lizenzen</source>
        <extracomment>Link at the foot of the page to the licences of Quendrix and what it is made of.</extracomment>
        <translation>Licencje</translation>
    </message>
    <message>
        <source>Schließen</source>
        <extracomment>Button: closes the licences shown on the page.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Texteingabe für die Bildschirmtastatur</source>
        <extracomment>What a screen reader calls the text field Qt adds for a touch screen&apos;s keyboard.</extracomment>
        <translation>Pole tekstowe klawiatury ekranowej</translation>
    </message>
    <message>
        <source>Sprache</source>
        <extracomment>Beside the page&apos;s list of languages, at its foot: the language of the page and the window.</extracomment>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Gewählt ist %1. %2</source>
        <extracomment>Description of an operation that is not the chosen one. %1: the chosen one (&quot;C = A or B&quot;), %2: the values (&quot;A = 3, B = 5, C = 7&quot;).</extracomment>
        <translation>Wybrano %1. %2</translation>
    </message>
    <message>
        <source>Keine Verknüpfung gewählt. %1</source>
        <extracomment>Description of an operation while none is chosen. %1: the values (&quot;A = 3, B = 5, C = 0&quot;).</extracomment>
        <translation>Nie wybrano operacji. %1</translation>
    </message>
    <message>
        <source>A = %1, n = %2, B = %3, C = %4. Ergibt B = %5</source>
        <extracomment>Description of a shift button: the values it starts from, then what it would make B. Keep the notation &quot;A = %1, n = %2, B = %3, C = %4&quot; and &quot;B = %5&quot;.</extracomment>
        <translation>A = %1, n = %2, B = %3, C = %4. Daje B = %5</translation>
    </message>
    <message>
        <source>eingeblendet: %1</source>
        <extracomment>Description of a visibility switch that is on. %1: what it shows (&quot;Zeile A&quot;).</extracomment>
        <translation>widoczne: %1</translation>
    </message>
    <message>
        <source>ausgeblendet: %1</source>
        <extracomment>Description of a visibility switch that is off. %1: what it hides (&quot;Zeile A&quot;).</extracomment>
        <translation>ukryte: %1</translation>
    </message>
    <message>
        <source>n = %1, von %2 bis %3</source>
        <extracomment>Description of the up-down for n: its value %1, from %2 to %3.</extracomment>
        <translation>n = %1, od %2 do %3</translation>
    </message>
    <message>
        <source>%1, Position %2, Stellenwert %3: </source>
        <extracomment>A bit cell&apos;s name, before its bit (0 or 1): register %1 (A, B or C), bit position %2 (0 to 7), place value %3 (1 to 128). Ends with &quot;: &quot;.</extracomment>
        <translation>%1, pozycja %2, waga %3: </translation>
    </message>
    <message>
        <source>Wert von %1: </source>
        <extracomment>The name of register %1&apos;s decimal value, before it (&quot;Wert von A: 130&quot;). Ends with &quot;: &quot;.</extracomment>
        <translation>Wartość %1: </translation>
    </message>
    <message>
        <source>Register %1</source>
        <extracomment>The name of a register&apos;s row. %1: its letter, A, B or C.</extracomment>
        <translation>Rejestr %1</translation>
    </message>
    <message>
        <source>%1 hoch %2</source>
        <extracomment>The headers as heard: the place values&apos; header ends in 2 to the power of p. %1: the header&apos;s words up to the 2, %2: the p.</extracomment>
        <translation>%1 do potęgi %2</translation>
    </message>
    <message>
        <source>%1 ist schon gewählt. C = %2</source>
        <extracomment>Said when the chosen operation %1 (&quot;C = A or B&quot;) is pressed again; C&apos;s value %2 follows.</extracomment>
        <translation>%1 jest już wybrane. C = %2</translation>
    </message>
    <message>
        <source>Position 7 ist die erste der Zeile</source>
        <extracomment>Said when Left is pressed on a row&apos;s first cell.</extracomment>
        <translation>Pozycja 7 jest pierwsza w wierszu</translation>
    </message>
    <message>
        <source>Position 0 ist die letzte der Zeile</source>
        <extracomment>Said when Right is pressed on a row&apos;s last cell.</extracomment>
        <translation>Pozycja 0 jest ostatnia w wierszu</translation>
    </message>
    <message>
        <source>Keine Zeile über A</source>
        <extracomment>Said when Up is pressed in row A.</extracomment>
        <translation>Nad A nie ma wiersza</translation>
    </message>
    <message>
        <source>Zeile C wird berechnet, nicht gesetzt</source>
        <extracomment>Said when Down is pressed in row B: C&apos;s cells cannot be set.</extracomment>
        <translation>Wiersz C jest obliczany, a nie ustawiany</translation>
    </message>
    <message>
        <source>Zeile %1 ist ausgeblendet</source>
        <extracomment>Said when an arrow key leads to row %1 (A or B), which is hidden.</extracomment>
        <translation>Wiersz %1 jest ukryty</translation>
    </message>
    <message>
        <source>Von der Notiz verdeckt</source>
        <extracomment>Said when an arrow key leads to a cell the open note covers.</extracomment>
        <translation>Zasłonięte przez notatkę</translation>
    </message>
    <message>
        <source>%1 bleibt %2</source>
        <extracomment>Said after a shift that left register %1 at %2 (&quot;B bleibt 8&quot;).</extracomment>
        <translation>%1 pozostaje %2</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <extracomment>Said as an operation is chosen: its place among the operations (&quot;2 von 4&quot;).</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Alles auf Anfang: A, B und C sind 0, keine Verknüpfung gewählt, n ist 0</source>
        <extracomment>Said after &quot;Reset&quot;.</extracomment>
        <translation>Wszystko od początku: A, B i C są równe 0, nie wybrano operacji, n jest równe 0</translation>
    </message>
    <message>
        <source>%1 eingeblendet</source>
        <extracomment>Said as a visibility switch is turned on. %1: what it shows (&quot;Zeile A&quot;).</extracomment>
        <translation>Pokazano: %1</translation>
    </message>
    <message>
        <source>%1 ausgeblendet</source>
        <extracomment>Said as a visibility switch is turned off. %1: what it hides (&quot;Zeile A&quot;).</extracomment>
        <translation>Ukryto: %1</translation>
    </message>
    <message>
        <source>Notiz geöffnet: %1</source>
        <extracomment>Said as the note opens. %1: its text.</extracomment>
        <translation>Notatka otwarta: %1</translation>
    </message>
    <message>
        <source>Notiz geschlossen</source>
        <extracomment>Said as the note closes.</extracomment>
        <translation>Notatka zamknięta</translation>
    </message>
    <message>
        <source>Stellenzahl n</source>
        <extracomment>What a screen reader calls the up-down arrows that set the shift count n.</extracomment>
        <translation>Liczba pozycji n</translation>
    </message>
    <message>
        <source>Zeile A</source>
        <extracomment>What the switch for A shows and hides, said by a screen reader with &quot;eingeblendet&quot; or &quot;ausgeblendet&quot;.</extracomment>
        <translation>Wiersz A</translation>
    </message>
    <message>
        <source>Zeile C und die logischen Verknüpfungen</source>
        <extracomment>What the switch for C shows and hides, said by a screen reader with &quot;eingeblendet&quot; or &quot;ausgeblendet&quot;.</extracomment>
        <translation>Wiersz C i operacje logiczne</translation>
    </message>
    <message>
        <source>Zeile B und die Shift-Operationen</source>
        <extracomment>What the switch for B shows and hides, said by a screen reader with &quot;eingeblendet&quot; or &quot;ausgeblendet&quot;.</extracomment>
        <translation>Wiersz B i przesunięcia</translation>
    </message>
    <message>
        <source>Notiz</source>
        <extracomment>What a screen reader calls the note that &quot;Info&quot; opens.</extracomment>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <extracomment>Said after a zoom step. %1: the new zoom (&quot;125 %&quot;).</extracomment>
        <translation>Powiększenie %1</translation>
    </message>
    <message>
        <source>Zoom bleibt %1: kleiner geht nicht</source>
        <extracomment>Said when the zoom cannot go smaller. %1: the zoom it stays at (&quot;50 %&quot;).</extracomment>
        <translation>Powiększenie pozostaje %1: mniejsze nie jest możliwe</translation>
    </message>
    <message>
        <source>Zoom bleibt %1: größer geht nicht</source>
        <extracomment>Said when the zoom cannot go larger. %1: the zoom it stays at (&quot;300 %&quot;).</extracomment>
        <translation>Powiększenie pozostaje %1: większe nie jest możliwe</translation>
    </message>
    <message>
        <source>Zoom bleibt %1: größer passt nicht auf diesen Bildschirm</source>
        <extracomment>Said when the next zoom step would not fit the screen. %1: the zoom it stays at.</extracomment>
        <translation>Powiększenie pozostaje %1: większe nie mieści się na tym ekranie</translation>
    </message>
    <message>
        <source>Zoom bleibt %1</source>
        <extracomment>Said when the zoom stays as it is. %1: the zoom (&quot;100 %&quot;).</extracomment>
        <translation>Powiększenie pozostaje %1</translation>
    </message>
    <message>
        <source>n bleibt %1: größer geht nicht</source>
        <extracomment>Said when n, at its largest (%1), is to grow.</extracomment>
        <translation>n pozostaje %1: więcej nie można</translation>
    </message>
    <message>
        <source>n bleibt %1: kleiner geht nicht</source>
        <extracomment>Said when n, at its smallest (%1), is to shrink.</extracomment>
        <translation>n pozostaje %1: mniej nie można</translation>
    </message>
    <message>
        <source>Die Notiz ist voll: Sie fasst höchstens %1 Zeichen.</source>
        <extracomment>Shown beside the note, and said, when it can take no more: %1 characters at most.</extracomment>
        <translation>Notatka jest pełna: mieści najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>Die Zwischenablage antwortet nicht: Es wurde nichts eingefügt.</source>
        <extracomment>Shown beside the note, and said, when a paste finds the clipboard&apos;s owner not answering.</extracomment>
        <translation>Schowek nie odpowiada: nic nie wklejono.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Der Wechseln 0/1 erfolgt durch Mausklick
auf das jeweilige Positions-Feld.</source>
        <extracomment>The note that &quot;Info&quot; opens: how a bit cell changes. Two lines of at most 40 characters each, the line break kept; 0/1 stays.</extracomment>
        <translation>Kliknięcie myszą pola pozycji
przełącza je 0/1.</translation>
    </message>
    <message>
        <source>Logische Verknüpfungen:</source>
        <extracomment>Heading of the panel with the four operations that give C (C = not A, C = A or B …). Ends with a colon; at most 175 pixels of 13-pixel bold.</extracomment>
        <translation>Operacje logiczne:</translation>
    </message>
    <message>
        <source>Shift-Operationen:</source>
        <extracomment>Heading of the panel with the four shifts that write into B (B = A shl n …). Ends with a colon; at most 125 pixels of 13-pixel bold.</extracomment>
        <translation>Przesunięcia:</translation>
    </message>
    <message>
        <source>Stellenwert 2</source>
        <extracomment>The end of the header over the columns 128 … 1: each column&apos;s place value, 2 to the power of p, with the p raised after the text. Keep the 2 at its end; about 80 pixels of 16-pixel bold.</extracomment>
        <translation>Waga pozycji 2</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: every register back to 0, no operation chosen, n back to 0. At most 130 pixels of 13-pixel bold.</extracomment>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Button: ends the program. At most 130 pixels of 13-pixel bold.</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Position p</source>
        <extracomment>The end of the header over the columns 7 … 0: each column&apos;s bit position p. Keep the p; it starts where the place value&apos;s text above starts, and must end before the header does.</extracomment>
        <translation>Pozycja p</translation>
    </message>
    <message>
        <source>%1 sichtbar</source>
        <extracomment>Beside a check box that shows or hides register %1&apos;s row (%1: A, B or C). At most 70 pixels of 13-pixel bold.</extracomment>
        <translation>Pokaż %1</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Button: opens and closes the note that says how the window works. At most 130 pixels of 13-pixel bold.</extracomment>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button under the note: closes it. At most 50 pixels of 11-pixel bold.</extracomment>
        <translation>OK</translation>
    </message>
</context>
</TS>
