<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>EmulatorFolderDialogs</name>
    <message>
        <source>Choose the emulator folder again, or go on without the emulator?</source>
        <translation>¿Elegir de nuevo la carpeta del emulador o seguir sin el emulador?</translation>
    </message>
    <message>
        <source>&amp;Choose Again</source>
        <translation>&amp;Elegir de nuevo</translation>
    </message>
    <message>
        <source>&amp;Go On Without It</source>
        <translation>&amp;Seguir sin él</translation>
    </message>
    <message>
        <source>Choose the folder that holds Kolv.exe</source>
        <translation>Elija la carpeta que contiene Kolv.exe</translation>
    </message>
    <message>
        <source>The folder that holds Kolv.exe:</source>
        <translation>La carpeta que contiene Kolv.exe:</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Seleccionar</translation>
    </message>
</context>
<context>
    <name>EmulatorStopQuestion</name>
    <message>
        <source>The emulator is still running. Stop it and play %1?</source>
        <translation>El emulador sigue en ejecución. ¿Detenerlo y jugar a %1?</translation>
    </message>
    <message>
        <source>&amp;Stop and Play</source>
        <translation>&amp;Detener y jugar</translation>
    </message>
    <message>
        <source>&amp;Play Anyway</source>
        <translation>&amp;Jugar igualmente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kolv</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>Use Default Settings</source>
        <translation>Usar ajustes predeterminados</translation>
    </message>
    <message>
        <source>Strider 2 (USA) Settings</source>
        <translation>Ajustes de Strider 2 (USA)</translation>
    </message>
    <message>
        <source>Use Fast Geometry</source>
        <translation>Usar geometría rápida</translation>
    </message>
    <message>
        <source>Use Slow Geometry</source>
        <translation>Usar geometría lenta</translation>
    </message>
    <message>
        <source>No filtering</source>
        <translation>Sin filtrado</translation>
    </message>
    <message>
        <source>Bilinear filtering</source>
        <translation>Filtrado bilineal</translation>
    </message>
    <message>
        <source>Bilinear filtering, not sprites</source>
        <translation>Filtrado bilineal, sin sprites</translation>
    </message>
    <message>
        <source>&amp;Background Graphic...</source>
        <translation>&amp;Imagen de fondo...</translation>
    </message>
    <message>
        <source>Coin 1</source>
        <translation>Moneda 1</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Start 1</source>
        <translation>Inicio 1</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botón %1</translation>
    </message>
    <message>
        <source>the combo key</source>
        <translation>la tecla de combo</translation>
    </message>
    <message>
        <source>Also %1</source>
        <translation>También para %1</translation>
    </message>
    <message>
        <source>Also %1 of player %2</source>
        <translation>También para %1 del jugador %2</translation>
    </message>
    <message>
        <source>Combo Definition</source>
        <translation>Definición de combos</translation>
    </message>
    <message>
        <source>You can define up to 32 combos</source>
        <translation>Puede definir hasta 32 combos</translation>
    </message>
    <message>
        <source>combos are available for every player</source>
        <translation>los combos valen para cada jugador</translation>
    </message>
    <message>
        <source>Syntax is :</source>
        <translation>Sintaxis:</translation>
    </message>
    <message>
        <source> d   down</source>
        <translation> d   abajo</translation>
    </message>
    <message>
        <source> u   up</source>
        <translation> u   arriba</translation>
    </message>
    <message>
        <source> r   right</source>
        <translation> r   derecha</translation>
    </message>
    <message>
        <source> l   left</source>
        <translation> l   izquierda</translation>
    </message>
    <message>
        <source> s   start</source>
        <translation> s   inicio</translation>
    </message>
    <message>
        <source> b1  button 1</source>
        <translation> b1  botón 1</translation>
    </message>
    <message>
        <source> bn  button n</source>
        <translation> bn  botón n</translation>
    </message>
    <message>
        <source> , is the separator for each frame</source>
        <translation> , separa cada fotograma</translation>
    </message>
    <message>
        <source>see below for examples:</source>
        <translation>vea los ejemplos a continuación:</translation>
    </message>
    <message>
        <source>;hadoken from left</source>
        <translation>;hadoken desde la izquierda</translation>
    </message>
    <message>
        <source>;hadoken from right</source>
        <translation>;hadoken desde la derecha</translation>
    </message>
    <message>
        <source>Please assign a key to the combo %1</source>
        <translation>Asigne una tecla al combo %1</translation>
    </message>
    <message>
        <source>Press the key or gamepad input for %1 (%2 s)</source>
        <translation>Pulse la tecla o el control del mando para %1 (%2 s)</translation>
    </message>
    <message>
        <source>That key has no entry: pick one from the list (%1 s)</source>
        <translation>Esa tecla no tiene entrada: elija una de la lista (%1 s)</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and the Wine loader &apos;%1&apos; cannot be run.</source>
        <translation>Kolv.exe es un programa de Windows y el cargador de Wine &apos;%1&apos; no se puede ejecutar.</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and Wine is not installed.</source>
        <translation>Kolv.exe es un programa de Windows y Wine no está instalado.</translation>
    </message>
    <message>
        <source>Kolv.exe is a 32-bit Windows program, and only the 64-bit Wine is installed.</source>
        <translation>Kolv.exe es un programa de Windows de 32 bits y solo está instalado Wine de 64 bits.</translation>
    </message>
    <message>
        <source>On Debian, install Wine with:</source>
        <translation>En Debian, instale Wine con:</translation>
    </message>
    <message>
        <source>This Kolv.exe is a 32-bit program, which needs the 32-bit Wine as well:</source>
        <translation>Este Kolv.exe es un programa de 32 bits, que también necesita Wine de 32 bits:</translation>
    </message>
</context>
<context>
    <name>kolv::WineSession</name>
    <message>
        <source>Kolv.exe is a Windows program, and KolvFE&apos;s Wine batch runner is missing. It was looked for at:
%1

Install the kolvfe package again; a KolvFE built from its source needs the Debian package g++-mingw-w64-x86-64.</source>
        <translation>Kolv.exe es un programa de Windows y falta el ejecutor de lotes de Wine de KolvFE. Se buscó en:
%1

Vuelva a instalar el paquete kolvfe; un KolvFE compilado desde su código fuente necesita el paquete de Debian g++-mingw-w64-x86-64.</translation>
    </message>
</context>
<context>
    <name>kolv::app::DisplayChoice</name>
    <message>
        <source>The background window needs an X server (X11 or XWayland) to catch the emulator&apos;s window; KolvFE runs on &quot;%1&quot;.</source>
        <translation>La ventana de fondo necesita un servidor X (X11 o XWayland) para capturar la ventana del emulador; KolvFE se ejecuta en &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>kolv::app::FormMain</name>
    <message>
        <source>%1: the emulator&apos;s output</source>
        <translation>%1: salida del emulador</translation>
    </message>
    <message>
        <source>The emulator&apos;s output cannot be written: &apos;%1&apos; is not a file.</source>
        <translation>No se puede escribir la salida del emulador: &apos;%1&apos; no es un archivo.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>El archivo &apos;%1&apos; no existe.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>View Output</source>
        <translation>Ver salida</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Store DOS output to output.txt. Press &apos;Play&apos; then &apos;View Output&apos;</source>
        <translation>Guardar la salida de DOS en output.txt. Pulse &apos;Jugar&apos; y luego &apos;Ver salida&apos;</translation>
    </message>
    <message>
        <source>Game Setting</source>
        <translation>Ajustes del juego</translation>
    </message>
    <message>
        <source>Use configutation files specific for the selected game</source>
        <translation>Usar archivos de configuración propios del juego elegido</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Close the frontend when you click Play button</source>
        <translation>Cerrar la interfaz al pulsar el botón Jugar</translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation>Pulse para empezar</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>&amp;Detener el emulador</translation>
    </message>
    <message>
        <source>View Output File...</source>
        <translation>Ver archivo de salida...</translation>
    </message>
    <message>
        <source>Start Trainer</source>
        <translation>Iniciar trainer</translation>
    </message>
    <message>
        <source>&amp;Emulator Folder...</source>
        <translation>Carpeta del &amp;emulador...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Video Setup...</source>
        <translation>Configuración de &amp;vídeo...</translation>
    </message>
    <message>
        <source>&amp;Controller Setup...</source>
        <translation>Configuración de &amp;mandos...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Configuración...</translation>
    </message>
    <message>
        <source>&amp;Use Background Graphic</source>
        <translation>&amp;Usar imagen de fondo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Kolv...</source>
        <translation>&amp;Acerca de Kolv...</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Mostrar &amp;registro</translation>
    </message>
    <message>
        <source>Screenshot of %1</source>
        <translation>Captura de pantalla de %1</translation>
    </message>
    <message>
        <source>No emulator folder yet. Choose the folder that holds Kolv.exe with File &gt; Emulator Folder...</source>
        <translation>Aún no hay carpeta del emulador. Elija la carpeta que contiene Kolv.exe en Archivo &gt; Carpeta del emulador...</translation>
    </message>
    <message>
        <source>Preparing Wine for the first start…</source>
        <translation>Preparando Wine para el primer inicio…</translation>
    </message>
    <message>
        <source>Written by the KolvFE team</source>
        <translation>Escrito por el equipo de KolvFE</translation>
    </message>
</context>
<context>
    <name>kolv::app::LogWindow</name>
    <message>
        <source>KolvFE Log - %1</source>
        <translation>Registro de KolvFE - %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormBezel</name>
    <message>
        <source>Graphic Files (*.jpg;*.gif;*.bmp)</source>
        <translation>Archivos de imagen (*.jpg;*.gif;*.bmp)</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>&amp;Detener el emulador</translation>
    </message>
    <message>
        <source>Open Background Graphic</source>
        <translation>Abrir imagen de fondo</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormConfig</name>
    <message>
        <source>Use Sound</source>
        <translation>Usar sonido</translation>
    </message>
    <message>
        <source>Filter Enable</source>
        <translation>Activar filtro</translation>
    </message>
    <message>
        <source>Filter Cutoff:</source>
        <translation>Corte del filtro:</translation>
    </message>
    <message>
        <source>Surround Lite Enable</source>
        <translation>Activar Surround Lite</translation>
    </message>
    <message>
        <source>Surround Lite Multiplier:</source>
        <translation>Multiplicador Surround Lite:</translation>
    </message>
    <message>
        <source>Stereo Exciter</source>
        <translation>Excitador estéreo</translation>
    </message>
    <message>
        <source>Use Fast Memory</source>
        <translation>Usar memoria rápida</translation>
    </message>
    <message>
        <source>Use Fast RAM Lookup</source>
        <translation>Usar búsqueda rápida en RAM</translation>
    </message>
    <message>
        <source>Code Buffer Size:</source>
        <translation>Tamaño del búfer de código:</translation>
    </message>
    <message>
        <source>Use Interpreter</source>
        <translation>Usar intérprete</translation>
    </message>
    <message>
        <source>Trop Buffer Size:</source>
        <translation>Tamaño del búfer Trop:</translation>
    </message>
    <message>
        <source>Disable Self-Modifer Check</source>
        <translation>Sin comprobar código automodificable</translation>
    </message>
    <message>
        <source>Kolv Config</source>
        <translation>Configuración de Kolv</translation>
    </message>
    <message>
        <source>Roms directory:</source>
        <translation>Carpeta de ROM:</translation>
    </message>
    <message>
        <source>List Only Available Roms</source>
        <translation>Mostrar solo las ROM disponibles</translation>
    </message>
    <message>
        <source>Auto Start Trainer</source>
        <translation>Iniciar trainer automáticamente</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select the desired folder:</source>
        <translation>Seleccione la carpeta deseada:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormController</name>
    <message>
        <source>weak punch</source>
        <translation>puño débil</translation>
    </message>
    <message>
        <source>middle punch</source>
        <translation>puño medio</translation>
    </message>
    <message>
        <source>fierce punch</source>
        <translation>puño fuerte</translation>
    </message>
    <message>
        <source>weak kick</source>
        <translation>patada débil</translation>
    </message>
    <message>
        <source>middle kick</source>
        <translation>patada media</translation>
    </message>
    <message>
        <source>fierce kick</source>
        <translation>patada fuerte</translation>
    </message>
    <message>
        <source>button 7</source>
        <translation>botón 7</translation>
    </message>
    <message>
        <source>button 8</source>
        <translation>botón 8</translation>
    </message>
    <message>
        <source>Left punch</source>
        <translation>Puño izquierdo</translation>
    </message>
    <message>
        <source>Right Punch</source>
        <translation>Puño derecho</translation>
    </message>
    <message>
        <source>kick</source>
        <translation>patada</translation>
    </message>
    <message>
        <source>block</source>
        <translation>bloqueo</translation>
    </message>
    <message>
        <source>Pellmar&apos;s Kolv Controller Configurator</source>
        <translation>Configurador de mandos Kolv de Pellmar</translation>
    </message>
    <message>
        <source>Player&amp;1</source>
        <translation>Jugador &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Jugador &amp;2</translation>
    </message>
    <message>
        <source>Direction / Arrows</source>
        <translation>Dirección / Flechas</translation>
    </message>
    <message>
        <source>Direction %1</source>
        <translation>Dirección %1</translation>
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
        <translation>Patada der. - (Tekken) - Patada izq.</translation>
    </message>
    <message>
        <source>&amp;Combos</source>
        <translation>&amp;Combos</translation>
    </message>
    <message>
        <source>Use Kaillera</source>
        <translation>Usar Kaillera</translation>
    </message>
    <message>
        <source>Auto Fire All</source>
        <translation>Turbo en todo</translation>
    </message>
    <message>
        <source>Use DirectX</source>
        <translation>Usar DirectX</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Layouts:</source>
        <translation>Perfiles:</translation>
    </message>
    <message>
        <source>Defined Combos:</source>
        <translation>Combos definidos:</translation>
    </message>
    <message>
        <source>Player ComboID  Assign to Button</source>
        <translation>Jugador ID combo  Asignar al botón</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>ComboID</source>
        <translation>ID combo</translation>
    </message>
    <message>
        <source>Assign to Button</source>
        <translation>Asignar al botón</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Player 1: Combos</source>
        <translation>Jugador 1: combos</translation>
    </message>
    <message>
        <source>Player 2: Combos</source>
        <translation>Jugador 2: combos</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Volver</translation>
    </message>
    <message>
        <source>Auto Fire</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>&amp;Press Keys...</source>
        <translation>&amp;Pulsar teclas...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>&amp;Press to Assign...</source>
        <translation>&amp;Pulsar para asignar...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormGlide</name>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Filtering:</source>
        <translation>Filtrado:</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>Mostrar FPS</translation>
    </message>
    <message>
        <source>Frame Skipping</source>
        <translation>Salto de fotogramas</translation>
    </message>
    <message>
        <source>Frame Limitation</source>
        <translation>Límite de fotogramas</translation>
    </message>
    <message>
        <source>Frame Rate Detection</source>
        <translation>Detectar FPS</translation>
    </message>
    <message>
        <source>Frame Rate Manual:</source>
        <translation>FPS manual:</translation>
    </message>
    <message>
        <source>Off Screen Drawing:</source>
        <translation>Dibujo fuera de pantalla:</translation>
    </message>
    <message>
        <source>Glide Video Configuration</source>
        <translation>Configuración de vídeo Glide</translation>
    </message>
    <message>
        <source>Toggle Keys:</source>
        <translation>Teclas de cambio:</translation>
    </message>
    <message>
        <source>Toggle Key %1</source>
        <translation>Tecla de cambio %1</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormVideo</name>
    <message>
        <source>Auto frame rate</source>
        <translation>FPS automáticos</translation>
    </message>
    <message>
        <source>Display FPS</source>
        <translation>Mostrar FPS</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramado</translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation>Salto de fotogramas</translation>
    </message>
    <message>
        <source>Frame limit</source>
        <translation>Límite de fotogramas</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Tamaño de ventana:</translation>
    </message>
    <message>
        <source>Scan Lines:</source>
        <translation>Líneas de barrido:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fotogramas/s:</translation>
    </message>
    <message>
        <source>Texture quality:</source>
        <translation>Calidad de texturas:</translation>
    </message>
    <message>
        <source>Texture Caching</source>
        <translation>Caché de texturas</translation>
    </message>
    <message>
        <source>Texture Filtering</source>
        <translation>Filtrado de texturas</translation>
    </message>
    <message>
        <source>Enable Renderer Keys</source>
        <translation>Activar teclas del renderizador</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preajuste:</translation>
    </message>
    <message>
        <source>Desktop Color Depth:</source>
        <translation>Profundidad de color del escritorio:</translation>
    </message>
    <message>
        <source>Turn Display:</source>
        <translation>Girar pantalla:</translation>
    </message>
    <message>
        <source>Blending:</source>
        <translation>Mezcla:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::ScreenfulMessage</name>
    <message>
        <source>[%1 lines in all: &quot;Show Details...&quot; shows the whole text.]</source>
        <translation>[%1 líneas en total: &quot;Mostrar los detalles...&quot; muestra todo el texto.]</translation>
    </message>
</context>
<context>
    <name>kolv::ui::Twips</name>
    <message>
        <source>Ag</source>
        <extracomment>A few letters of the language&apos;s own script, the tallest it has: the fixed windows grow to give a line of them its height.</extracomment>
        <translation>ÁÑÉgy</translation>
    </message>
</context>
</TS>
