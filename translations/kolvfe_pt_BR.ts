<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>EmulatorFolderDialogs</name>
    <message>
        <source>Choose the emulator folder again, or go on without the emulator?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go On Without It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder that holds Kolv.exe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder that holds Kolv.exe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmulatorStopQuestion</name>
    <message>
        <source>The emulator is still running. Stop it and play %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop and Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kolv</name>
    <message>
        <source>%1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strider 2 (USA) Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Fast Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Slow Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No filtering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilinear filtering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilinear filtering, not sprites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Background Graphic...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coin 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the combo key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also %1 of player %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combo Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can define up to 32 combos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combos are available for every player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax is :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> d   down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> u   up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> r   right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> l   left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s   start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> b1  button 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bn  button n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> , is the separator for each frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>see below for examples:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;hadoken from left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;hadoken from right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please assign a key to the combo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the key or gamepad input for %1 (%2 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That key has no entry: pick one from the list (%1 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kolv::app::DisplayChoice</name>
    <message>
        <source>The background window needs an X server (X11 or XWayland) to catch the emulator&apos;s window; KolvFE runs on &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kolv::app::FormMain</name>
    <message>
        <source>%1: the emulator&apos;s output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator&apos;s output cannot be written: &apos;%1&apos; is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store DOS output to output.txt. Press &apos;Play&apos; then &apos;View Output&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use configutation files specific for the selected game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the frontend when you click Play button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Output File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Emulator Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Video Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Controller Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use Background Graphic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Kolv...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No emulator folder yet. Choose the folder that holds Kolv.exe with File &gt; Emulator Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing Wine for the first start…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the KolvFE team</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kolv::app::LogWindow</name>
    <message>
        <source>KolvFE Log - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormBezel</name>
    <message>
        <source>Graphic Files (*.jpg;*.gif;*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Background Graphic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormConfig</name>
    <message>
        <source>Use Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Cutoff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround Lite Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround Lite Multiplier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo Exciter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Fast Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Fast RAM Lookup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code Buffer Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Interpreter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop Buffer Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Self-Modifer Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolv Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roms directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Only Available Roms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Start Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the desired folder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormController</name>
    <message>
        <source>weak punch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle punch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fierce punch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weak kick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle kick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fierce kick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>button 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>button 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left punch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Punch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellmar&apos;s Kolv Controller Configurator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction / Arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Fire %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soul Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right kick - (Tekken) - Left kick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Combos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Kaillera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Fire All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DirectX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layouts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defined Combos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player ComboID  Assign to Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComboID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign to Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1: Combos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2: Combos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Press Keys...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Press to Assign...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormGlide</name>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtering:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Skipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Limitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate Manual:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Screen Drawing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glide Video Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Keys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormVideo</name>
    <message>
        <source>Auto frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Lines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture Caching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture Filtering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Renderer Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop Color Depth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Display:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blending:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kolv::ui::ScreenfulMessage</name>
    <message>
        <source>[%1 lines in all: &quot;Show Details...&quot; shows the whole text.]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
