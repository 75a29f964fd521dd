<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>EmulatorFolderDialogs</name>
    <message>
        <source>Choose the emulator folder again, or go on without the emulator?</source>
        <translation>Выбрать папку эмулятора снова или продолжить без эмулятора?</translation>
    </message>
    <message>
        <source>&amp;Choose Again</source>
        <translation>&amp;Выбрать снова</translation>
    </message>
    <message>
        <source>&amp;Go On Without It</source>
        <translation>&amp;Продолжить без него</translation>
    </message>
    <message>
        <source>Choose the folder that holds Kolv.exe</source>
        <translation>Выберите папку с Kolv.exe</translation>
    </message>
    <message>
        <source>The folder that holds Kolv.exe:</source>
        <translation>Папка с Kolv.exe:</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Выбрать</translation>
    </message>
</context>
<context>
    <name>EmulatorStopQuestion</name>
    <message>
        <source>The emulator is still running. Stop it and play %1?</source>
        <translation>Эмулятор ещё работает. Остановить его и играть в %1?</translation>
    </message>
    <message>
        <source>&amp;Stop and Play</source>
        <translation>&amp;Остановить и играть</translation>
    </message>
    <message>
        <source>&amp;Play Anyway</source>
        <translation>&amp;Всё равно играть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>kolv</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>Use Default Settings</source>
        <translation>Параметры по умолчанию</translation>
    </message>
    <message>
        <source>Strider 2 (USA) Settings</source>
        <translation>Параметры для Strider 2 (USA)</translation>
    </message>
    <message>
        <source>Use Fast Geometry</source>
        <translation>Использовать быструю геометрию</translation>
    </message>
    <message>
        <source>Use Slow Geometry</source>
        <translation>Использовать медленную геометрию</translation>
    </message>
    <message>
        <source>No filtering</source>
        <translation>Без фильтрации</translation>
    </message>
    <message>
        <source>Bilinear filtering</source>
        <translation>Билинейная фильтрация</translation>
    </message>
    <message>
        <source>Bilinear filtering, not sprites</source>
        <translation>Билинейная, кроме спрайтов</translation>
    </message>
    <message>
        <source>&amp;Background Graphic...</source>
        <translation>&amp;Фоновое изображение...</translation>
    </message>
    <message>
        <source>Coin 1</source>
        <translation>Монета 1</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Start 1</source>
        <translation>Старт 1</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Кнопка %1</translation>
    </message>
    <message>
        <source>the combo key</source>
        <translation>клавиша комбо</translation>
    </message>
    <message>
        <source>Also %1</source>
        <translation>Также: %1</translation>
    </message>
    <message>
        <source>Also %1 of player %2</source>
        <translation>Также: %1 игрока %2</translation>
    </message>
    <message>
        <source>Combo Definition</source>
        <translation>Задание комбо</translation>
    </message>
    <message>
        <source>You can define up to 32 combos</source>
        <translation>Можно задать до 32 комбо</translation>
    </message>
    <message>
        <source>combos are available for every player</source>
        <translation>комбо доступны каждому игроку</translation>
    </message>
    <message>
        <source>Syntax is :</source>
        <translation>Синтаксис:</translation>
    </message>
    <message>
        <source> d   down</source>
        <translation> d   вниз</translation>
    </message>
    <message>
        <source> u   up</source>
        <translation> u   вверх</translation>
    </message>
    <message>
        <source> r   right</source>
        <translation> r   вправо</translation>
    </message>
    <message>
        <source> l   left</source>
        <translation> l   влево</translation>
    </message>
    <message>
        <source> s   start</source>
        <translation> s   старт</translation>
    </message>
    <message>
        <source> b1  button 1</source>
        <translation> b1  кнопка 1</translation>
    </message>
    <message>
        <source> bn  button n</source>
        <translation> bn  кнопка n</translation>
    </message>
    <message>
        <source> , is the separator for each frame</source>
        <translation> , разделяет кадры</translation>
    </message>
    <message>
        <source>see below for examples:</source>
        <translation>примеры ниже:</translation>
    </message>
    <message>
        <source>;hadoken from left</source>
        <translation>;hadoken слева</translation>
    </message>
    <message>
        <source>;hadoken from right</source>
        <translation>;hadoken справа</translation>
    </message>
    <message>
        <source>Please assign a key to the combo %1</source>
        <translation>Назначьте клавишу комбо %1</translation>
    </message>
    <message>
        <source>Press the key or gamepad input for %1 (%2 s)</source>
        <translation>Нажмите клавишу или кнопку геймпада: %1 (%2 с)</translation>
    </message>
    <message>
        <source>That key has no entry: pick one from the list (%1 s)</source>
        <translation>Этой клавиши нет в списке: выберите вручную (%1 с)</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and the Wine loader &apos;%1&apos; cannot be run.</source>
        <translation>Kolv.exe — программа для Windows, а загрузчик Wine «%1» не удаётся запустить.</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and Wine is not installed.</source>
        <translation>Kolv.exe — программа для Windows, а Wine не установлен.</translation>
    </message>
    <message>
        <source>Kolv.exe is a 32-bit Windows program, and only the 64-bit Wine is installed.</source>
        <translation>Kolv.exe — 32-битная программа для Windows, а установлен только 64-битный Wine.</translation>
    </message>
    <message>
        <source>On Debian, install Wine with:</source>
        <translation>В Debian установите Wine командой:</translation>
    </message>
    <message>
        <source>This Kolv.exe is a 32-bit program, which needs the 32-bit Wine as well:</source>
        <translation>Этот Kolv.exe — 32-битная программа, ей нужен также 32-битный Wine:</translation>
    </message>
</context>
<context>
    <name>kolv::WineSession</name>
    <message>
        <source>Kolv.exe is a Windows program, and KolvFE&apos;s Wine batch runner is missing. It was looked for at:
%1

Install the kolvfe package again; a KolvFE built from its source needs the Debian package g++-mingw-w64-x86-64.</source>
        <translation>Kolv.exe — программа для Windows, а пакетный исполнитель Wine из KolvFE отсутствует. Его искали здесь:
%1

Переустановите пакет kolvfe; KolvFE, собранному из исходников, нужен пакет Debian g++-mingw-w64-x86-64.</translation>
    </message>
</context>
<context>
    <name>kolv::app::DisplayChoice</name>
    <message>
        <source>The background window needs an X server (X11 or XWayland) to catch the emulator&apos;s window; KolvFE runs on &quot;%1&quot;.</source>
        <translation>Фоновому окну нужен X-сервер (X11 или XWayland), чтобы захватить окно эмулятора; KolvFE работает на &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>kolv::app::FormMain</name>
    <message>
        <source>%1: the emulator&apos;s output</source>
        <translation>%1: вывод эмулятора</translation>
    </message>
    <message>
        <source>The emulator&apos;s output cannot be written: &apos;%1&apos; is not a file.</source>
        <translation>Невозможно записать вывод эмулятора: &apos;%1&apos; не является файлом.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>Файл &apos;%1&apos; не существует.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>View Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>Режимы:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Лог</translation>
    </message>
    <message>
        <source>Store DOS output to output.txt. Press &apos;Play&apos; then &apos;View Output&apos;</source>
        <translation>Сохранять вывод DOS в output.txt. Нажмите &apos;Играть&apos;, затем &apos;Вывод&apos;</translation>
    </message>
    <message>
        <source>Game Setting</source>
        <translation>Настройки игры</translation>
    </message>
    <message>
        <source>Use configutation files specific for the selected game</source>
        <translation>Использовать файлы настроек выбранной игры</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закр.</translation>
    </message>
    <message>
        <source>Close the frontend when you click Play button</source>
        <translation>Закрывать оболочку при нажатии «Играть»</translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation>Щёлкните для запуска</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>&amp;Остановить эмулятор</translation>
    </message>
    <message>
        <source>View Output File...</source>
        <translation>Показать файл вывода...</translation>
    </message>
    <message>
        <source>Start Trainer</source>
        <translation>Запустить трейнер</translation>
    </message>
    <message>
        <source>&amp;Emulator Folder...</source>
        <translation>Папка &amp;эмулятора...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Video Setup...</source>
        <translation>Настройка &amp;видео...</translation>
    </message>
    <message>
        <source>&amp;Controller Setup...</source>
        <translation>Настройка &amp;контроллера...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Настройка...</translation>
    </message>
    <message>
        <source>&amp;Use Background Graphic</source>
        <translation>&amp;Использовать фоновое изображение</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About Kolv...</source>
        <translation>&amp;О программе Kolv...</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Показать &amp;журнал</translation>
    </message>
    <message>
        <source>Screenshot of %1</source>
        <translation>Снимок экрана: %1</translation>
    </message>
    <message>
        <source>No emulator folder yet. Choose the folder that holds Kolv.exe with File &gt; Emulator Folder...</source>
        <translation>Папка эмулятора ещё не выбрана. Выберите папку с Kolv.exe: Файл &gt; Папка эмулятора...</translation>
    </message>
    <message>
        <source>Preparing Wine for the first start…</source>
        <translation>Подготовка Wine к первому запуску…</translation>
    </message>
    <message>
        <source>Written by the KolvFE team</source>
        <translation>Автор: команда KolvFE</translation>
    </message>
</context>
<context>
    <name>kolv::app::LogWindow</name>
    <message>
        <source>KolvFE Log - %1</source>
        <translation>Журнал KolvFE - %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormBezel</name>
    <message>
        <source>Graphic Files (*.jpg;*.gif;*.bmp)</source>
        <translation>Файлы изображений (*.jpg;*.gif;*.bmp)</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>&amp;Остановить эмулятор</translation>
    </message>
    <message>
        <source>Open Background Graphic</source>
        <translation>Открыть фоновое изображение</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormConfig</name>
    <message>
        <source>Use Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Filter Enable</source>
        <translation>Включить фильтр</translation>
    </message>
    <message>
        <source>Filter Cutoff:</source>
        <translation>Частота среза:</translation>
    </message>
    <message>
        <source>Surround Lite Enable</source>
        <translation>Включить Surround Lite</translation>
    </message>
    <message>
        <source>Surround Lite Multiplier:</source>
        <translation>Множитель Surround Lite:</translation>
    </message>
    <message>
        <source>Stereo Exciter</source>
        <translation>Стерео-эксайтер</translation>
    </message>
    <message>
        <source>Use Fast Memory</source>
        <translation>Использовать быструю память</translation>
    </message>
    <message>
        <source>Use Fast RAM Lookup</source>
        <translation>Использовать быстрый поиск в RAM</translation>
    </message>
    <message>
        <source>Code Buffer Size:</source>
        <translation>Размер буфера кода:</translation>
    </message>
    <message>
        <source>Use Interpreter</source>
        <translation>Использовать интерпретатор</translation>
    </message>
    <message>
        <source>Trop Buffer Size:</source>
        <translation>Размер буфера Trop:</translation>
    </message>
    <message>
        <source>Disable Self-Modifer Check</source>
        <translation>Отключить проверку самомодификации</translation>
    </message>
    <message>
        <source>Kolv Config</source>
        <translation>Настройка Kolv</translation>
    </message>
    <message>
        <source>Roms directory:</source>
        <translation>Папка ROM:</translation>
    </message>
    <message>
        <source>List Only Available Roms</source>
        <translation>Показывать только имеющиеся ROM</translation>
    </message>
    <message>
        <source>Auto Start Trainer</source>
        <translation>Автозапуск трейнера</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select the desired folder:</source>
        <translation>Выберите папку:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormController</name>
    <message>
        <source>weak punch</source>
        <translation>слабая рука</translation>
    </message>
    <message>
        <source>middle punch</source>
        <translation>средняя рука</translation>
    </message>
    <message>
        <source>fierce punch</source>
        <translation>сильная рука</translation>
    </message>
    <message>
        <source>weak kick</source>
        <translation>слабая нога</translation>
    </message>
    <message>
        <source>middle kick</source>
        <translation>средняя нога</translation>
    </message>
    <message>
        <source>fierce kick</source>
        <translation>сильная нога</translation>
    </message>
    <message>
        <source>button 7</source>
        <translation>кнопка 7</translation>
    </message>
    <message>
        <source>button 8</source>
        <translation>кнопка 8</translation>
    </message>
    <message>
        <source>Left punch</source>
        <translation>Левая рука</translation>
    </message>
    <message>
        <source>Right Punch</source>
        <translation>Правая рука</translation>
    </message>
    <message>
        <source>kick</source>
        <translation>удар ногой</translation>
    </message>
    <message>
        <source>block</source>
        <translation>блок</translation>
    </message>
    <message>
        <source>Pellmar&apos;s Kolv Controller Configurator</source>
        <translation>Настройка контроллеров Kolv от Pellmar</translation>
    </message>
    <message>
        <source>Player&amp;1</source>
        <translation>Игрок &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Игрок &amp;2</translation>
    </message>
    <message>
        <source>Direction / Arrows</source>
        <translation>Направление / стрелки</translation>
    </message>
    <message>
        <source>Direction %1</source>
        <translation>Направление: %1</translation>
    </message>
    <message>
        <source>Auto Fire %1</source>
        <translation>Турбо: %1</translation>
    </message>
    <message>
        <source>Soul Edge</source>
        <translation>Soul Edge</translation>
    </message>
    <message>
        <source>Right kick - (Tekken) - Left kick</source>
        <translation>Правая нога - (Tekken) - Левая нога</translation>
    </message>
    <message>
        <source>&amp;Combos</source>
        <translation>&amp;Комбо</translation>
    </message>
    <message>
        <source>Use Kaillera</source>
        <translation>Через Kaillera</translation>
    </message>
    <message>
        <source>Auto Fire All</source>
        <translation>Турбо: все</translation>
    </message>
    <message>
        <source>Use DirectX</source>
        <translation>Через DirectX</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Layouts:</source>
        <translation>Схемы:</translation>
    </message>
    <message>
        <source>Defined Combos:</source>
        <translation>Заданные комбо:</translation>
    </message>
    <message>
        <source>Player ComboID  Assign to Button</source>
        <translation>Игрок  Комбо  Назначить кнопке</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>ComboID</source>
        <translation>ID комбо</translation>
    </message>
    <message>
        <source>Assign to Button</source>
        <translation>Назначить кнопке</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Задать</translation>
    </message>
    <message>
        <source>Player 1: Combos</source>
        <translation>Игрок 1: комбо</translation>
    </message>
    <message>
        <source>Player 2: Combos</source>
        <translation>Игрок 2: комбо</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>Auto Fire</source>
        <translation>Турбо</translation>
    </message>
    <message>
        <source>&amp;Press Keys...</source>
        <translation>&amp;Ввод клавиш...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>&amp;Press to Assign...</source>
        <translation>&amp;Задать нажатием...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Игрок %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormGlide</name>
    <message>
        <source>Resolution:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Filtering:</source>
        <translation>Фильтрация:</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>Показывать FPS</translation>
    </message>
    <message>
        <source>Frame Skipping</source>
        <translation>Пропуск кадров</translation>
    </message>
    <message>
        <source>Frame Limitation</source>
        <translation>Ограничение кадров</translation>
    </message>
    <message>
        <source>Frame Rate Detection</source>
        <translation>Определение частоты кадров</translation>
    </message>
    <message>
        <source>Frame Rate Manual:</source>
        <translation>Частота кадров вручную:</translation>
    </message>
    <message>
        <source>Off Screen Drawing:</source>
        <translation>Отрисовка вне экрана:</translation>
    </message>
    <message>
        <source>Glide Video Configuration</source>
        <translation>Настройка видео Glide</translation>
    </message>
    <message>
        <source>Toggle Keys:</source>
        <translation>Клавиши переключения:</translation>
    </message>
    <message>
        <source>Toggle Key %1</source>
        <translation>Клавиша переключения %1</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormVideo</name>
    <message>
        <source>Auto frame rate</source>
        <translation>Автоподбор частоты кадров</translation>
    </message>
    <message>
        <source>Display FPS</source>
        <translation>Показывать FPS</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Дизеринг</translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation>Пропуск кадров</translation>
    </message>
    <message>
        <source>Frame limit</source>
        <translation>Ограничение кадров</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Размер окна:</translation>
    </message>
    <message>
        <source>Scan Lines:</source>
        <translation>Линии развёртки:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>Texture quality:</source>
        <translation>Качество текстур:</translation>
    </message>
    <message>
        <source>Texture Caching</source>
        <translation>Кэширование текстур</translation>
    </message>
    <message>
        <source>Texture Filtering</source>
        <translation>Фильтрация текстур</translation>
    </message>
    <message>
        <source>Enable Renderer Keys</source>
        <translation>Включить клавиши рендерера</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Desktop Color Depth:</source>
        <translation>Глубина цвета:</translation>
    </message>
    <message>
        <source>Turn Display:</source>
        <translation>Поворот экрана:</translation>
    </message>
    <message>
        <source>Blending:</source>
        <translation>Смешивание:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::ScreenfulMessage</name>
    <message>
        <source>[%1 lines in all: &quot;Show Details...&quot; shows the whole text.]</source>
        <translation>[Всего строк: %1; &quot;Показать подробности...&quot; показывает весь текст.]</translation>
    </message>
</context>
<context>
    <name>kolv::ui::Twips</name>
    <message>
        <source>Ag</source>
        <extracomment>A few letters of the language&apos;s own script, the tallest it has: the fixed windows grow to give a line of them its height.</extracomment>
        <translation>ЙЁДщу</translation>
    </message>
</context>
</TS>
