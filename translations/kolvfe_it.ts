<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>EmulatorFolderDialogs</name>
    <message>
        <source>Choose the emulator folder again, or go on without the emulator?</source>
        <translation>Scegliere di nuovo la cartella dell&apos;emulatore o continuare senza emulatore?</translation>
    </message>
    <message>
        <source>&amp;Choose Again</source>
        <translation>&amp;Scegli di nuovo</translation>
    </message>
    <message>
        <source>&amp;Go On Without It</source>
        <translation>&amp;Continua senza</translation>
    </message>
    <message>
        <source>Choose the folder that holds Kolv.exe</source>
        <translation>Scegli la cartella che contiene Kolv.exe</translation>
    </message>
    <message>
        <source>The folder that holds Kolv.exe:</source>
        <translation>La cartella che contiene Kolv.exe:</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>S&amp;cegli</translation>
    </message>
</context>
<context>
    <name>EmulatorStopQuestion</name>
    <message>
        <source>The emulator is still running. Stop it and play %1?</source>
        <translation>L&apos;emulatore è ancora in esecuzione. Fermarlo e giocare a %1?</translation>
    </message>
    <message>
        <source>&amp;Stop and Play</source>
        <translation>&amp;Ferma e gioca</translation>
    </message>
    <message>
        <source>&amp;Play Anyway</source>
        <translation>&amp;Gioca comunque</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>kolv</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>Use Default Settings</source>
        <translation>Usa impostazioni predefinite</translation>
    </message>
    <message>
        <source>Strider 2 (USA) Settings</source>
        <translation>Impostazioni per Strider 2 (USA)</translation>
    </message>
    <message>
        <source>Use Fast Geometry</source>
        <translation>Usa geometria veloce</translation>
    </message>
    <message>
        <source>Use Slow Geometry</source>
        <translation>Usa geometria lenta</translation>
    </message>
    <message>
        <source>No filtering</source>
        <translation>Nessun filtro</translation>
    </message>
    <message>
        <source>Bilinear filtering</source>
        <translation>Filtro bilineare</translation>
    </message>
    <message>
        <source>Bilinear filtering, not sprites</source>
        <translation>Filtro bilineare, non gli sprite</translation>
    </message>
    <message>
        <source>&amp;Background Graphic...</source>
        <translation>&amp;Immagine di sfondo...</translation>
    </message>
    <message>
        <source>Coin 1</source>
        <translation>Moneta 1</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servizio</translation>
    </message>
    <message>
        <source>Start 1</source>
        <translation>Start 1</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Pulsante %1</translation>
    </message>
    <message>
        <source>the combo key</source>
        <translation>il tasto della combo</translation>
    </message>
    <message>
        <source>Also %1</source>
        <translation>Anche per %1</translation>
    </message>
    <message>
        <source>Also %1 of player %2</source>
        <translation>Anche per %1 del giocatore %2</translation>
    </message>
    <message>
        <source>Combo Definition</source>
        <translation>Definizione delle combo</translation>
    </message>
    <message>
        <source>You can define up to 32 combos</source>
        <translation>Puoi definire fino a 32 combo</translation>
    </message>
    <message>
        <source>combos are available for every player</source>
        <translation>le combo valgono per ogni giocatore</translation>
    </message>
    <message>
        <source>Syntax is :</source>
        <translation>Sintassi:</translation>
    </message>
    <message>
        <source> d   down</source>
        <translation> d   giù</translation>
    </message>
    <message>
        <source> u   up</source>
        <translation> u   su</translation>
    </message>
    <message>
        <source> r   right</source>
        <translation> r   destra</translation>
    </message>
    <message>
        <source> l   left</source>
        <translation> l   sinistra</translation>
    </message>
    <message>
        <source> s   start</source>
        <translation> s   start</translation>
    </message>
    <message>
        <source> b1  button 1</source>
        <translation> b1  pulsante 1</translation>
    </message>
    <message>
        <source> bn  button n</source>
        <translation> bn  pulsante n</translation>
    </message>
    <message>
        <source> , is the separator for each frame</source>
        <translation> , separa ogni fotogramma</translation>
    </message>
    <message>
        <source>see below for examples:</source>
        <translation>ecco alcuni esempi:</translation>
    </message>
    <message>
        <source>;hadoken from left</source>
        <translation>;hadoken da sinistra</translation>
    </message>
    <message>
        <source>;hadoken from right</source>
        <translation>;hadoken da destra</translation>
    </message>
    <message>
        <source>Please assign a key to the combo %1</source>
        <translation>Assegna un tasto alla combo %1</translation>
    </message>
    <message>
        <source>Press the key or gamepad input for %1 (%2 s)</source>
        <translation>Premi il tasto o il comando del gamepad per %1 (%2 s)</translation>
    </message>
    <message>
        <source>That key has no entry: pick one from the list (%1 s)</source>
        <translation>Quel tasto non ha una voce: scegline una dall&apos;elenco (%1 s)</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and the Wine loader &apos;%1&apos; cannot be run.</source>
        <translation>Kolv.exe è un programma Windows e il loader di Wine &apos;%1&apos; non può essere eseguito.</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and Wine is not installed.</source>
        <translation>Kolv.exe è un programma Windows e Wine non è installato.</translation>
    </message>
    <message>
        <source>Kolv.exe is a 32-bit Windows program, and only the 64-bit Wine is installed.</source>
        <translation>Kolv.exe è un programma Windows a 32 bit ed è installato solo Wine a 64 bit.</translation>
    </message>
    <message>
        <source>On Debian, install Wine with:</source>
        <translation>Su Debian, installa Wine con:</translation>
    </message>
    <message>
        <source>This Kolv.exe is a 32-bit program, which needs the 32-bit Wine as well:</source>
        <translation>Questo Kolv.exe è un programma a 32 bit, che richiede anche Wine a 32 bit:</translation>
    </message>
</context>
<context>
    <name>kolv::WineSession</name>
    <message>
        <source>Kolv.exe is a Windows program, and KolvFE&apos;s Wine batch runner is missing. It was looked for at:
%1

Install the kolvfe package again; a KolvFE built from its source needs the Debian package g++-mingw-w64-x86-64.</source>
        <translation>Kolv.exe è un programma Windows e manca l&apos;esecutore batch di Wine di KolvFE. È stato cercato in:
%1

Reinstalla il pacchetto kolvfe; un KolvFE compilato dai sorgenti richiede il pacchetto Debian g++-mingw-w64-x86-64.</translation>
    </message>
</context>
<context>
    <name>kolv::app::DisplayChoice</name>
    <message>
        <source>The background window needs an X server (X11 or XWayland) to catch the emulator&apos;s window; KolvFE runs on &quot;%1&quot;.</source>
        <translation>La finestra di sfondo richiede un server X (X11 o XWayland) per catturare la finestra dell&apos;emulatore; KolvFE è in esecuzione su &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>kolv::app::FormMain</name>
    <message>
        <source>%1: the emulator&apos;s output</source>
        <translation>%1: output dell&apos;emulatore</translation>
    </message>
    <message>
        <source>The emulator&apos;s output cannot be written: &apos;%1&apos; is not a file.</source>
        <translation>Impossibile scrivere l&apos;output dell&apos;emulatore: &apos;%1&apos; non è un file.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>Il file &apos;%1&apos; non esiste.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>View Output</source>
        <translation>Vedi output</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Store DOS output to output.txt. Press &apos;Play&apos; then &apos;View Output&apos;</source>
        <translation>Salva l&apos;output DOS in output.txt. Premi &apos;Gioca&apos; e poi &apos;Vedi output&apos;</translation>
    </message>
    <message>
        <source>Game Setting</source>
        <translation>Impostaz. gioco</translation>
    </message>
    <message>
        <source>Use configutation files specific for the selected game</source>
        <translation>Usa file di configurazione specifici per il gioco scelto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Close the frontend when you click Play button</source>
        <translation>Chiudi il frontend quando premi il pulsante Gioca</translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation>Fai clic per avviare</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>&amp;Ferma emulatore</translation>
    </message>
    <message>
        <source>View Output File...</source>
        <translation>Vedi file di output...</translation>
    </message>
    <message>
        <source>Start Trainer</source>
        <translation>Avvia trainer</translation>
    </message>
    <message>
        <source>&amp;Emulator Folder...</source>
        <translation>&amp;Cartella emulatore...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Video Setup...</source>
        <translation>Impostazioni &amp;video...</translation>
    </message>
    <message>
        <source>&amp;Controller Setup...</source>
        <translation>Impostazioni &amp;controller...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Impostazioni...</translation>
    </message>
    <message>
        <source>&amp;Use Background Graphic</source>
        <translation>&amp;Usa immagine di sfondo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About Kolv...</source>
        <translation>&amp;Informazioni su Kolv...</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Mostra &amp;log</translation>
    </message>
    <message>
        <source>Screenshot of %1</source>
        <translation>Schermata di %1</translation>
    </message>
    <message>
        <source>No emulator folder yet. Choose the folder that holds Kolv.exe with File &gt; Emulator Folder...</source>
        <translation>Nessuna cartella dell&apos;emulatore. Scegli la cartella che contiene Kolv.exe con File &gt; Cartella emulatore...</translation>
    </message>
    <message>
        <source>Preparing Wine for the first start…</source>
        <translation>Preparazione di Wine per il primo avvio…</translation>
    </message>
    <message>
        <source>Written by the KolvFE team</source>
        <translation>Scritto dal team di KolvFE</translation>
    </message>
</context>
<context>
    <name>kolv::app::LogWindow</name>
    <message>
        <source>KolvFE Log - %1</source>
        <translation>Log di KolvFE - %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormBezel</name>
    <message>
        <source>Graphic Files (*.jpg;*.gif;*.bmp)</source>
        <translation>File immagine (*.jpg;*.gif;*.bmp)</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>&amp;Ferma emulatore</translation>
    </message>
    <message>
        <source>Open Background Graphic</source>
        <translation>Apri immagine di sfondo</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormConfig</name>
    <message>
        <source>Use Sound</source>
        <translation>Usa audio</translation>
    </message>
    <message>
        <source>Filter Enable</source>
        <translation>Attiva filtro</translation>
    </message>
    <message>
        <source>Filter Cutoff:</source>
        <translation>Taglio del filtro:</translation>
    </message>
    <message>
        <source>Surround Lite Enable</source>
        <translation>Attiva Surround Lite</translation>
    </message>
    <message>
        <source>Surround Lite Multiplier:</source>
        <translation>Moltiplicatore Surround Lite:</translation>
    </message>
    <message>
        <source>Stereo Exciter</source>
        <translation>Exciter stereo</translation>
    </message>
    <message>
        <source>Use Fast Memory</source>
        <translation>Usa memoria veloce</translation>
    </message>
    <message>
        <source>Use Fast RAM Lookup</source>
        <translation>Usa ricerca RAM veloce</translation>
    </message>
    <message>
        <source>Code Buffer Size:</source>
        <translation>Dimensione buffer codice:</translation>
    </message>
    <message>
        <source>Use Interpreter</source>
        <translation>Usa interprete</translation>
    </message>
    <message>
        <source>Trop Buffer Size:</source>
        <translation>Dimensione buffer Trop:</translation>
    </message>
    <message>
        <source>Disable Self-Modifer Check</source>
        <translation>Disattiva controllo codice automodificante</translation>
    </message>
    <message>
        <source>Kolv Config</source>
        <translation>Configurazione di Kolv</translation>
    </message>
    <message>
        <source>Roms directory:</source>
        <translation>Cartella ROM:</translation>
    </message>
    <message>
        <source>List Only Available Roms</source>
        <translation>Elenca solo le ROM disponibili</translation>
    </message>
    <message>
        <source>Auto Start Trainer</source>
        <translation>Avvia trainer automaticamente</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select the desired folder:</source>
        <translation>Seleziona la cartella desiderata:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormController</name>
    <message>
        <source>weak punch</source>
        <translation>pugno debole</translation>
    </message>
    <message>
        <source>middle punch</source>
        <translation>pugno medio</translation>
    </message>
    <message>
        <source>fierce punch</source>
        <translation>pugno forte</translation>
    </message>
    <message>
        <source>weak kick</source>
        <translation>calcio debole</translation>
    </message>
    <message>
        <source>middle kick</source>
        <translation>calcio medio</translation>
    </message>
    <message>
        <source>fierce kick</source>
        <translation>calcio forte</translation>
    </message>
    <message>
        <source>button 7</source>
        <translation>pulsante 7</translation>
    </message>
    <message>
        <source>button 8</source>
        <translation>pulsante 8</translation>
    </message>
    <message>
        <source>Left punch</source>
        <translation>Pugno sinistro</translation>
    </message>
    <message>
        <source>Right Punch</source>
        <translation>Pugno destro</translation>
    </message>
    <message>
        <source>kick</source>
        <translation>calcio</translation>
    </message>
    <message>
        <source>block</source>
        <translation>parata</translation>
    </message>
    <message>
        <source>Pellmar&apos;s Kolv Controller Configurator</source>
        <translation>Configuratore controller Kolv di Pellmar</translation>
    </message>
    <message>
        <source>Player&amp;1</source>
        <translation>Giocatore &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Giocatore &amp;2</translation>
    </message>
    <message>
        <source>Direction / Arrows</source>
        <translation>Direzione / Frecce</translation>
    </message>
    <message>
        <source>Direction %1</source>
        <translation>Direzione %1</translation>
    </message>
    <message>
        <source>Auto Fire %1</source>
        <translation>Turbo %1</translation>
    </message>
    <message>
        <source>Soul Edge</source>
        <translation>Soul Edge</translation>
    </message>
    <message>
        <source>Right kick - (Tekken) - Left kick</source>
        <translation>Calcio destro - (Tekken) - Calcio sinistro</translation>
    </message>
    <message>
        <source>&amp;Combos</source>
        <translation>&amp;Combo</translation>
    </message>
    <message>
        <source>Use Kaillera</source>
        <translation>Usa Kaillera</translation>
    </message>
    <message>
        <source>Auto Fire All</source>
        <translation>Turbo su tutti</translation>
    </message>
    <message>
        <source>Use DirectX</source>
        <translation>Usa DirectX</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Layouts:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Defined Combos:</source>
        <translation>Combo definite:</translation>
    </message>
    <message>
        <source>Player ComboID  Assign to Button</source>
        <translation>Giocatore ID combo  Assegna al pulsante</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>ComboID</source>
        <translation>ID combo</translation>
    </message>
    <message>
        <source>Assign to Button</source>
        <translation>Assegna al pulsante</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>I&amp;mposta</translation>
    </message>
    <message>
        <source>Player 1: Combos</source>
        <translation>Giocatore 1: combo</translation>
    </message>
    <message>
        <source>Player 2: Combos</source>
        <translation>Giocatore 2: combo</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>Auto Fire</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>&amp;Press Keys...</source>
        <translation>&amp;Premi i tasti...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>&amp;Press to Assign...</source>
        <translation>&amp;Premi per assegnare...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nessuno</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormGlide</name>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Filtering:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>Mostra FPS</translation>
    </message>
    <message>
        <source>Frame Skipping</source>
        <translation>Salto fotogrammi</translation>
    </message>
    <message>
        <source>Frame Limitation</source>
        <translation>Limite fotogrammi</translation>
    </message>
    <message>
        <source>Frame Rate Detection</source>
        <translation>Rilevamento FPS</translation>
    </message>
    <message>
        <source>Frame Rate Manual:</source>
        <translation>FPS manuali:</translation>
    </message>
    <message>
        <source>Off Screen Drawing:</source>
        <translation>Disegno fuori schermo:</translation>
    </message>
    <message>
        <source>Glide Video Configuration</source>
        <translation>Configurazione video Glide</translation>
    </message>
    <message>
        <source>Toggle Keys:</source>
        <translation>Tasti di commutazione:</translation>
    </message>
    <message>
        <source>Toggle Key %1</source>
        <translation>Tasto di commutazione %1</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormVideo</name>
    <message>
        <source>Auto frame rate</source>
        <translation>FPS automatici</translation>
    </message>
    <message>
        <source>Display FPS</source>
        <translation>Mostra FPS</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation>Salto fotogrammi</translation>
    </message>
    <message>
        <source>Frame limit</source>
        <translation>Limite fotogrammi</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Dimensione finestra:</translation>
    </message>
    <message>
        <source>Scan Lines:</source>
        <translation>Linee di scansione:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fotogrammi/s:</translation>
    </message>
    <message>
        <source>Texture quality:</source>
        <translation>Qualità texture:</translation>
    </message>
    <message>
        <source>Texture Caching</source>
        <translation>Cache texture</translation>
    </message>
    <message>
        <source>Texture Filtering</source>
        <translation>Filtro texture</translation>
    </message>
    <message>
        <source>Enable Renderer Keys</source>
        <translation>Attiva tasti del renderer</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preimpostazione:</translation>
    </message>
    <message>
        <source>Desktop Color Depth:</source>
        <translation>Profondità colore desktop:</translation>
    </message>
    <message>
        <source>Turn Display:</source>
        <translation>Ruota schermo:</translation>
    </message>
    <message>
        <source>Blending:</source>
        <translation>Fusione:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::ScreenfulMessage</name>
    <message>
        <source>[%1 lines in all: &quot;Show Details...&quot; shows the whole text.]</source>
        <translation>[%1 righe in tutto: &quot;Mostra dettagli...&quot; mostra tutto il testo.]</translation>
    </message>
</context>
<context>
    <name>kolv::ui::Twips</name>
    <message>
        <source>Ag</source>
        <extracomment>A few letters of the language&apos;s own script, the tallest it has: the fixed windows grow to give a line of them its height.</extracomment>
        <translation>ÀÈÌgy</translation>
    </message>
</context>
</TS>
