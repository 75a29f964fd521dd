<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EmulatorFolderDialogs</name>
    <message>
        <source>Choose the emulator folder again, or go on without the emulator?</source>
        <translation>Den Emulator-Ordner erneut wählen oder ohne den Emulator fortfahren?</translation>
    </message>
    <message>
        <source>&amp;Choose Again</source>
        <translation>&amp;Erneut wählen</translation>
    </message>
    <message>
        <source>&amp;Go On Without It</source>
        <translation>&amp;Ohne fortfahren</translation>
    </message>
    <message>
        <source>Choose the folder that holds Kolv.exe</source>
        <translation>Ordner mit Kolv.exe wählen</translation>
    </message>
    <message>
        <source>The folder that holds Kolv.exe:</source>
        <translation>Der Ordner mit Kolv.exe:</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
</context>
<context>
    <name>EmulatorStopQuestion</name>
    <message>
        <source>The emulator is still running. Stop it and play %1?</source>
        <translation>Der Emulator läuft noch. Ihn stoppen und %1 spielen?</translation>
    </message>
    <message>
        <source>&amp;Stop and Play</source>
        <translation>&amp;Stoppen und spielen</translation>
    </message>
    <message>
        <source>&amp;Play Anyway</source>
        <translation>&amp;Trotzdem spielen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kolv</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>Use Default Settings</source>
        <translation>Standardeinstellungen verwenden</translation>
    </message>
    <message>
        <source>Strider 2 (USA) Settings</source>
        <translation>Einstellungen für Strider 2 (USA)</translation>
    </message>
    <message>
        <source>Use Fast Geometry</source>
        <translation>Schnelle Geometrie verwenden</translation>
    </message>
    <message>
        <source>Use Slow Geometry</source>
        <translation>Langsame Geometrie verwenden</translation>
    </message>
    <message>
        <source>No filtering</source>
        <translation>Keine Filterung</translation>
    </message>
    <message>
        <source>Bilinear filtering</source>
        <translation>Bilineare Filterung</translation>
    </message>
    <message>
        <source>Bilinear filtering, not sprites</source>
        <translation>Bilineare Filterung, ohne Sprites</translation>
    </message>
    <message>
        <source>&amp;Background Graphic...</source>
        <translation>&amp;Hintergrundbild...</translation>
    </message>
    <message>
        <source>Coin 1</source>
        <translation>Münze 1</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Start 1</source>
        <translation>Start 1</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>the combo key</source>
        <translation>die Kombo-Taste</translation>
    </message>
    <message>
        <source>Also %1</source>
        <translation>Auch für %1</translation>
    </message>
    <message>
        <source>Also %1 of player %2</source>
        <translation>Auch für %1 von Spieler %2</translation>
    </message>
    <message>
        <source>Combo Definition</source>
        <translation>Kombo-Definition</translation>
    </message>
    <message>
        <source>You can define up to 32 combos</source>
        <translation>Sie können bis zu 32 Kombos festlegen</translation>
    </message>
    <message>
        <source>combos are available for every player</source>
        <translation>Kombos gelten für jeden Spieler</translation>
    </message>
    <message>
        <source>Syntax is :</source>
        <translation>Syntax:</translation>
    </message>
    <message>
        <source> d   down</source>
        <translation> d   unten</translation>
    </message>
    <message>
        <source> u   up</source>
        <translation> u   oben</translation>
    </message>
    <message>
        <source> r   right</source>
        <translation> r   rechts</translation>
    </message>
    <message>
        <source> l   left</source>
        <translation> l   links</translation>
    </message>
    <message>
        <source> s   start</source>
        <translation> s   Start</translation>
    </message>
    <message>
        <source> b1  button 1</source>
        <translation> b1  Taste 1</translation>
    </message>
    <message>
        <source> bn  button n</source>
        <translation> bn  Taste n</translation>
    </message>
    <message>
        <source> , is the separator for each frame</source>
        <translation> , trennt die einzelnen Frames</translation>
    </message>
    <message>
        <source>see below for examples:</source>
        <translation>Beispiele siehe unten:</translation>
    </message>
    <message>
        <source>;hadoken from left</source>
        <translation>;hadoken von links</translation>
    </message>
    <message>
        <source>;hadoken from right</source>
        <translation>;hadoken von rechts</translation>
    </message>
    <message>
        <source>Please assign a key to the combo %1</source>
        <translation>Bitte weisen Sie der Kombo %1 eine Taste zu</translation>
    </message>
    <message>
        <source>Press the key or gamepad input for %1 (%2 s)</source>
        <translation>Taste oder Gamepad-Eingabe für %1 drücken (%2 s)</translation>
    </message>
    <message>
        <source>That key has no entry: pick one from the list (%1 s)</source>
        <translation>Diese Taste hat keinen Eintrag: eine aus der Liste wählen (%1 s)</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and the Wine loader &apos;%1&apos; cannot be run.</source>
        <translation>Kolv.exe ist ein Windows-Programm, und der Wine-Loader &apos;%1&apos; lässt sich nicht ausführen.</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and Wine is not installed.</source>
        <translation>Kolv.exe ist ein Windows-Programm, und Wine ist nicht installiert.</translation>
    </message>
    <message>
        <source>Kolv.exe is a 32-bit Windows program, and only the 64-bit Wine is installed.</source>
        <translation>Kolv.exe ist ein 32-Bit-Windows-Programm, und nur das 64-Bit-Wine ist installiert.</translation>
    </message>
    <message>
        <source>On Debian, install Wine with:</source>
        <translation>Unter Debian installieren Sie Wine mit:</translation>
    </message>
    <message>
        <source>This Kolv.exe is a 32-bit program, which needs the 32-bit Wine as well:</source>
        <translation>Diese Kolv.exe ist ein 32-Bit-Programm und braucht zusätzlich das 32-Bit-Wine:</translation>
    </message>
</context>
<context>
    <name>kolv::WineSession</name>
    <message>
        <source>Kolv.exe is a Windows program, and KolvFE&apos;s Wine batch runner is missing. It was looked for at:
%1

Install the kolvfe package again; a KolvFE built from its source needs the Debian package g++-mingw-w64-x86-64.</source>
        <translation>Kolv.exe ist ein Windows-Programm, und der Wine-Batch-Runner von KolvFE fehlt. Er wurde gesucht unter:
%1

Installieren Sie das Paket kolvfe erneut; ein aus den Quellen gebautes KolvFE braucht das Debian-Paket g++-mingw-w64-x86-64.</translation>
    </message>
</context>
<context>
    <name>kolv::app::DisplayChoice</name>
    <message>
        <source>The background window needs an X server (X11 or XWayland) to catch the emulator&apos;s window; KolvFE runs on &quot;%1&quot;.</source>
        <translation>Das Hintergrundfenster braucht einen X-Server (X11 oder XWayland), um das Fenster des Emulators einzufangen; KolvFE läuft auf &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>kolv::app::FormMain</name>
    <message>
        <source>%1: the emulator&apos;s output</source>
        <translation>%1: Ausgabe des Emulators</translation>
    </message>
    <message>
        <source>The emulator&apos;s output cannot be written: &apos;%1&apos; is not a file.</source>
        <translation>Die Ausgabe des Emulators kann nicht geschrieben werden: &apos;%1&apos; ist keine Datei.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>Die Datei &apos;%1&apos; existiert nicht.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>View Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>Schalter:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Store DOS output to output.txt. Press &apos;Play&apos; then &apos;View Output&apos;</source>
        <translation>DOS-Ausgabe in output.txt speichern. Erst &apos;Spielen&apos;, dann &apos;Ausgabe&apos; drücken</translation>
    </message>
    <message>
        <source>Game Setting</source>
        <translation>Spieleinstellung</translation>
    </message>
    <message>
        <source>Use configutation files specific for the selected game</source>
        <translation>Eigene Konfigurationsdateien für das gewählte Spiel verwenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Close the frontend when you click Play button</source>
        <translation>Das Frontend schließen, wenn Sie auf Spielen klicken</translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation>Zum Starten klicken</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>Emulator &amp;stoppen</translation>
    </message>
    <message>
        <source>View Output File...</source>
        <translation>Ausgabedatei anzeigen...</translation>
    </message>
    <message>
        <source>Start Trainer</source>
        <translation>Trainer starten</translation>
    </message>
    <message>
        <source>&amp;Emulator Folder...</source>
        <translation>&amp;Emulator-Ordner...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Video Setup...</source>
        <translation>&amp;Video einrichten...</translation>
    </message>
    <message>
        <source>&amp;Controller Setup...</source>
        <translation>&amp;Controller einrichten...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Use Background Graphic</source>
        <translation>&amp;Hintergrundbild verwenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Kolv...</source>
        <translation>Ü&amp;ber Kolv...</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>&amp;Protokoll anzeigen</translation>
    </message>
    <message>
        <source>Screenshot of %1</source>
        <translation>Bildschirmfoto von %1</translation>
    </message>
    <message>
        <source>No emulator folder yet. Choose the folder that holds Kolv.exe with File &gt; Emulator Folder...</source>
        <translation>Noch kein Emulator-Ordner. Wählen Sie den Ordner mit Kolv.exe unter Datei &gt; Emulator-Ordner...</translation>
    </message>
    <message>
        <source>Preparing Wine for the first start…</source>
        <translation>Wine wird für den ersten Start vorbereitet…</translation>
    </message>
    <message>
        <source>Written by the KolvFE team</source>
        <translation>Geschrieben vom KolvFE-Team</translation>
    </message>
</context>
<context>
    <name>kolv::app::LogWindow</name>
    <message>
        <source>KolvFE Log - %1</source>
        <translation>KolvFE-Protokoll - %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormBezel</name>
    <message>
        <source>Graphic Files (*.jpg;*.gif;*.bmp)</source>
        <translation>Grafikdateien (*.jpg;*.gif;*.bmp)</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>Emulator &amp;stoppen</translation>
    </message>
    <message>
        <source>Open Background Graphic</source>
        <translation>Hintergrundbild öffnen</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormConfig</name>
    <message>
        <source>Use Sound</source>
        <translation>Ton verwenden</translation>
    </message>
    <message>
        <source>Filter Enable</source>
        <translation>Filter aktivieren</translation>
    </message>
    <message>
        <source>Filter Cutoff:</source>
        <translation>Filtergrenze:</translation>
    </message>
    <message>
        <source>Surround Lite Enable</source>
        <translation>Surround Lite aktivieren</translation>
    </message>
    <message>
        <source>Surround Lite Multiplier:</source>
        <translation>Surround-Lite-Faktor:</translation>
    </message>
    <message>
        <source>Stereo Exciter</source>
        <translation>Stereo-Exciter</translation>
    </message>
    <message>
        <source>Use Fast Memory</source>
        <translation>Schnellen Speicher verwenden</translation>
    </message>
    <message>
        <source>Use Fast RAM Lookup</source>
        <translation>Schnelle RAM-Suche verwenden</translation>
    </message>
    <message>
        <source>Code Buffer Size:</source>
        <translation>Code-Puffergröße:</translation>
    </message>
    <message>
        <source>Use Interpreter</source>
        <translation>Interpreter verwenden</translation>
    </message>
    <message>
        <source>Trop Buffer Size:</source>
        <translation>Trop-Puffergröße:</translation>
    </message>
    <message>
        <source>Disable Self-Modifer Check</source>
        <translation>Selbstmodifikationsprüfung aus</translation>
    </message>
    <message>
        <source>Kolv Config</source>
        <translation>Kolv-Konfiguration</translation>
    </message>
    <message>
        <source>Roms directory:</source>
        <translation>ROM-Ordner:</translation>
    </message>
    <message>
        <source>List Only Available Roms</source>
        <translation>Nur vorhandene ROMs auflisten</translation>
    </message>
    <message>
        <source>Auto Start Trainer</source>
        <translation>Trainer automatisch starten</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select the desired folder:</source>
        <translation>Gewünschten Ordner wählen:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormController</name>
    <message>
        <source>weak punch</source>
        <translation>schwacher Schlag</translation>
    </message>
    <message>
        <source>middle punch</source>
        <translation>mittlerer Schlag</translation>
    </message>
    <message>
        <source>fierce punch</source>
        <translation>starker Schlag</translation>
    </message>
    <message>
        <source>weak kick</source>
        <translation>schwacher Tritt</translation>
    </message>
    <message>
        <source>middle kick</source>
        <translation>mittlerer Tritt</translation>
    </message>
    <message>
        <source>fierce kick</source>
        <translation>starker Tritt</translation>
    </message>
    <message>
        <source>button 7</source>
        <translation>Taste 7</translation>
    </message>
    <message>
        <source>button 8</source>
        <translation>Taste 8</translation>
    </message>
    <message>
        <source>Left punch</source>
        <translation>Linker Schlag</translation>
    </message>
    <message>
        <source>Right Punch</source>
        <translation>Rechter Schlag</translation>
    </message>
    <message>
        <source>kick</source>
        <translation>Tritt</translation>
    </message>
    <message>
        <source>block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Pellmar&apos;s Kolv Controller Configurator</source>
        <translation>Pellmars Kolv-Controller-Konfigurator</translation>
    </message>
    <message>
        <source>Player&amp;1</source>
        <translation>Spieler &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Spieler &amp;2</translation>
    </message>
    <message>
        <source>Direction / Arrows</source>
        <translation>Richtung / Pfeile</translation>
    </message>
    <message>
        <source>Direction %1</source>
        <translation>Richtung %1</translation>
    </message>
    <message>
        <source>Auto Fire %1</source>
        <translation>Autofeuer %1</translation>
    </message>
    <message>
        <source>Soul Edge</source>
        <translation>Soul Edge</translation>
    </message>
    <message>
        <source>Right kick - (Tekken) - Left kick</source>
        <translation>Rechter Tritt - (Tekken) - Linker Tritt</translation>
    </message>
    <message>
        <source>&amp;Combos</source>
        <translation>&amp;Kombos</translation>
    </message>
    <message>
        <source>Use Kaillera</source>
        <translation>Mit Kaillera</translation>
    </message>
    <message>
        <source>Auto Fire All</source>
        <translation>Autofeuer alle</translation>
    </message>
    <message>
        <source>Use DirectX</source>
        <translation>Mit DirectX</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Layouts:</source>
        <translation>Layouts:</translation>
    </message>
    <message>
        <source>Defined Combos:</source>
        <translation>Festgelegte Kombos:</translation>
    </message>
    <message>
        <source>Player ComboID  Assign to Button</source>
        <translation>Spieler Kombo-ID  Taste zuweisen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>ComboID</source>
        <translation>Kombo-ID</translation>
    </message>
    <message>
        <source>Assign to Button</source>
        <translation>Taste zuweisen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>Player 1: Combos</source>
        <translation>Spieler 1: Kombos</translation>
    </message>
    <message>
        <source>Player 2: Combos</source>
        <translation>Spieler 2: Kombos</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Auto Fire</source>
        <translation>Autofeuer</translation>
    </message>
    <message>
        <source>&amp;Press Keys...</source>
        <translation>&amp;Tasten drücken...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>&amp;Press to Assign...</source>
        <translation>Per &amp;Tastendruck zuweisen...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormGlide</name>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Filtering:</source>
        <translation>Filterung:</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>FPS anzeigen</translation>
    </message>
    <message>
        <source>Frame Skipping</source>
        <translation>Frames überspringen</translation>
    </message>
    <message>
        <source>Frame Limitation</source>
        <translation>Frames begrenzen</translation>
    </message>
    <message>
        <source>Frame Rate Detection</source>
        <translation>Bildrate erkennen</translation>
    </message>
    <message>
        <source>Frame Rate Manual:</source>
        <translation>Bildrate manuell:</translation>
    </message>
    <message>
        <source>Off Screen Drawing:</source>
        <translation>Offscreen-Zeichnen:</translation>
    </message>
    <message>
        <source>Glide Video Configuration</source>
        <translation>Glide-Videokonfiguration</translation>
    </message>
    <message>
        <source>Toggle Keys:</source>
        <translation>Umschalttasten:</translation>
    </message>
    <message>
        <source>Toggle Key %1</source>
        <translation>Umschalttaste %1</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormVideo</name>
    <message>
        <source>Auto frame rate</source>
        <translation>Automatische Bildrate</translation>
    </message>
    <message>
        <source>Display FPS</source>
        <translation>FPS anzeigen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation>Frames überspringen</translation>
    </message>
    <message>
        <source>Frame limit</source>
        <translation>Frames begrenzen</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Fenstergröße:</translation>
    </message>
    <message>
        <source>Scan Lines:</source>
        <translation>Scanlines:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>Texture quality:</source>
        <translation>Texturqualität:</translation>
    </message>
    <message>
        <source>Texture Caching</source>
        <translation>Textur-Cache</translation>
    </message>
    <message>
        <source>Texture Filtering</source>
        <translation>Texturfilterung</translation>
    </message>
    <message>
        <source>Enable Renderer Keys</source>
        <translation>Renderer-Tasten aktivieren</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Voreinstellung:</translation>
    </message>
    <message>
        <source>Desktop Color Depth:</source>
        <translation>Farbtiefe des Desktops:</translation>
    </message>
    <message>
        <source>Turn Display:</source>
        <translation>Anzeige drehen:</translation>
    </message>
    <message>
        <source>Blending:</source>
        <translation>Überblendung:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::ScreenfulMessage</name>
    <message>
        <source>[%1 lines in all: &quot;Show Details...&quot; shows the whole text.]</source>
        <translation>[%1 Zeilen insgesamt: &quot;Details einblenden...&quot; zeigt den ganzen Text.]</translation>
    </message>
</context>
<context>
    <name>kolv::ui::Twips</name>
    <message>
        <source>Ag</source>
        <extracomment>A few letters of the language&apos;s own script, the tallest it has: the fixed windows grow to give a line of them its height.</extracomment>
        <translation>ÄÖÜgy</translation>
    </message>
</context>
</TS>
