<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>EmulatorFolderDialogs</name>
    <message>
        <source>Choose the emulator folder again, or go on without the emulator?</source>
        <translation>Escolher a pasta do emulador de novo ou continuar sem o emulador?</translation>
    </message>
    <message>
        <source>&amp;Choose Again</source>
        <translation>&amp;Escolher de novo</translation>
    </message>
    <message>
        <source>&amp;Go On Without It</source>
        <translation>&amp;Continuar sem ele</translation>
    </message>
    <message>
        <source>Choose the folder that holds Kolv.exe</source>
        <translation>Escolha a pasta que contém o Kolv.exe</translation>
    </message>
    <message>
        <source>The folder that holds Kolv.exe:</source>
        <translation>Pasta que contém o Kolv.exe:</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>Es&amp;colher</translation>
    </message>
</context>
<context>
    <name>EmulatorStopQuestion</name>
    <message>
        <source>The emulator is still running. Stop it and play %1?</source>
        <translation>O emulador ainda está em execução. Pará-lo e jogar %1?</translation>
    </message>
    <message>
        <source>&amp;Stop and Play</source>
        <translation>&amp;Parar e jogar</translation>
    </message>
    <message>
        <source>&amp;Play Anyway</source>
        <translation>&amp;Jogar assim mesmo</translation>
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
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>Use Default Settings</source>
        <translation>Usar configurações padrão</translation>
    </message>
    <message>
        <source>Strider 2 (USA) Settings</source>
        <translation>Configurações de Strider 2 (USA)</translation>
    </message>
    <message>
        <source>Use Fast Geometry</source>
        <translation>Usar geometria rápida</translation>
    </message>
    <message>
        <source>Use Slow Geometry</source>
        <translation>Usar geometria lenta</translation>
    </message>
    <message>
        <source>No filtering</source>
        <translation>Sem filtragem</translation>
    </message>
    <message>
        <source>Bilinear filtering</source>
        <translation>Filtragem bilinear</translation>
    </message>
    <message>
        <source>Bilinear filtering, not sprites</source>
        <translation>Filtragem bilinear, exceto sprites</translation>
    </message>
    <message>
        <source>&amp;Background Graphic...</source>
        <translation>&amp;Imagem de fundo...</translation>
    </message>
    <message>
        <source>Coin 1</source>
        <translation>Moeda 1</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Start 1</source>
        <translation>Start 1</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botão %1</translation>
    </message>
    <message>
        <source>the combo key</source>
        <translation>a tecla do combo</translation>
    </message>
    <message>
        <source>Also %1</source>
        <translation>Também usada em %1</translation>
    </message>
    <message>
        <source>Also %1 of player %2</source>
        <translation>Também usada em %1 do jogador %2</translation>
    </message>
    <message>
        <source>Combo Definition</source>
        <translation>Definição de combos</translation>
    </message>
    <message>
        <source>You can define up to 32 combos</source>
        <translation>Você pode definir até 32 combos</translation>
    </message>
    <message>
        <source>combos are available for every player</source>
        <translation>os combos valem para todos os jogadores</translation>
    </message>
    <message>
        <source>Syntax is :</source>
        <translation>Sintaxe:</translation>
    </message>
    <message>
        <source> d   down</source>
        <translation> d   baixo</translation>
    </message>
    <message>
        <source> u   up</source>
        <translation> u   cima</translation>
    </message>
    <message>
        <source> r   right</source>
        <translation> r   direita</translation>
    </message>
    <message>
        <source> l   left</source>
        <translation> l   esquerda</translation>
    </message>
    <message>
        <source> s   start</source>
        <translation> s   start</translation>
    </message>
    <message>
        <source> b1  button 1</source>
        <translation> b1  botão 1</translation>
    </message>
    <message>
        <source> bn  button n</source>
        <translation> bn  botão n</translation>
    </message>
    <message>
        <source> , is the separator for each frame</source>
        <translation> , separa cada quadro</translation>
    </message>
    <message>
        <source>see below for examples:</source>
        <translation>exemplos abaixo:</translation>
    </message>
    <message>
        <source>;hadoken from left</source>
        <translation>;hadoken da esquerda</translation>
    </message>
    <message>
        <source>;hadoken from right</source>
        <translation>;hadoken da direita</translation>
    </message>
    <message>
        <source>Please assign a key to the combo %1</source>
        <translation>Atribua uma tecla ao combo %1</translation>
    </message>
    <message>
        <source>Press the key or gamepad input for %1 (%2 s)</source>
        <translation>Pressione a tecla ou o botão do controle para %1 (%2 s)</translation>
    </message>
    <message>
        <source>That key has no entry: pick one from the list (%1 s)</source>
        <translation>Essa tecla não está na lista: escolha uma nela (%1 s)</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and the Wine loader &apos;%1&apos; cannot be run.</source>
        <translation>Kolv.exe é um programa do Windows, e o carregador do Wine &apos;%1&apos; não pode ser executado.</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and Wine is not installed.</source>
        <translation>Kolv.exe é um programa do Windows, e o Wine não está instalado.</translation>
    </message>
    <message>
        <source>Kolv.exe is a 32-bit Windows program, and only the 64-bit Wine is installed.</source>
        <translation>Kolv.exe é um programa do Windows de 32 bits, e só o Wine de 64 bits está instalado.</translation>
    </message>
    <message>
        <source>On Debian, install Wine with:</source>
        <translation>No Debian, instale o Wine com:</translation>
    </message>
    <message>
        <source>This Kolv.exe is a 32-bit program, which needs the 32-bit Wine as well:</source>
        <translation>Este Kolv.exe é um programa de 32 bits, que também precisa do Wine de 32 bits:</translation>
    </message>
</context>
<context>
    <name>kolv::WineSession</name>
    <message>
        <source>Kolv.exe is a Windows program, and KolvFE&apos;s Wine batch runner is missing. It was looked for at:
%1

Install the kolvfe package again; a KolvFE built from its source needs the Debian package g++-mingw-w64-x86-64.</source>
        <translation>Kolv.exe é um programa do Windows, e o executor de lotes do Wine do KolvFE está faltando. Ele foi procurado em:
%1

Instale o pacote kolvfe novamente; um KolvFE compilado a partir do código-fonte precisa do pacote Debian g++-mingw-w64-x86-64.</translation>
    </message>
</context>
<context>
    <name>kolv::app::DisplayChoice</name>
    <message>
        <source>The background window needs an X server (X11 or XWayland) to catch the emulator&apos;s window; KolvFE runs on &quot;%1&quot;.</source>
        <translation>A janela de fundo precisa de um servidor X (X11 ou XWayland) para capturar a janela do emulador; o KolvFE está rodando em &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>kolv::app::FormMain</name>
    <message>
        <source>%1: the emulator&apos;s output</source>
        <translation>%1: saída do emulador</translation>
    </message>
    <message>
        <source>The emulator&apos;s output cannot be written: &apos;%1&apos; is not a file.</source>
        <translation>Não é possível gravar a saída do emulador: &apos;%1&apos; não é um arquivo.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>O arquivo &apos;%1&apos; não existe.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>View Output</source>
        <translation>Ver saída</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Store DOS output to output.txt. Press &apos;Play&apos; then &apos;View Output&apos;</source>
        <translation>Grava a saída do DOS em output.txt. Clique em &apos;Jogar&apos; e depois em &apos;Ver saída&apos;</translation>
    </message>
    <message>
        <source>Game Setting</source>
        <translation>Config. do jogo</translation>
    </message>
    <message>
        <source>Use configutation files specific for the selected game</source>
        <translation>Usa arquivos de configuração próprios do jogo selecionado</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Close the frontend when you click Play button</source>
        <translation>Fecha o frontend ao clicar em Jogar</translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation>Clique para iniciar</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>&amp;Parar emulador</translation>
    </message>
    <message>
        <source>View Output File...</source>
        <translation>Ver arquivo de saída...</translation>
    </message>
    <message>
        <source>Start Trainer</source>
        <translation>Iniciar trainer</translation>
    </message>
    <message>
        <source>&amp;Emulator Folder...</source>
        <translation>Pasta do &amp;emulador...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Video Setup...</source>
        <translation>Configurar &amp;vídeo...</translation>
    </message>
    <message>
        <source>&amp;Controller Setup...</source>
        <translation>Configurar &amp;controles...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>Con&amp;figurações...</translation>
    </message>
    <message>
        <source>&amp;Use Background Graphic</source>
        <translation>&amp;Usar imagem de fundo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Kolv...</source>
        <translation>&amp;Sobre o Kolv...</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Mostrar &amp;log</translation>
    </message>
    <message>
        <source>Screenshot of %1</source>
        <translation>Captura de tela de %1</translation>
    </message>
    <message>
        <source>No emulator folder yet. Choose the folder that holds Kolv.exe with File &gt; Emulator Folder...</source>
        <translation>Nenhuma pasta do emulador ainda. Escolha a pasta que contém o Kolv.exe em Arquivo &gt; Pasta do emulador...</translation>
    </message>
    <message>
        <source>Preparing Wine for the first start…</source>
        <translation>Preparando o Wine para a primeira execução…</translation>
    </message>
    <message>
        <source>Written by the KolvFE team</source>
        <translation>Escrito pela equipe do KolvFE</translation>
    </message>
</context>
<context>
    <name>kolv::app::LogWindow</name>
    <message>
        <source>KolvFE Log - %1</source>
        <translation>Log do KolvFE - %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormBezel</name>
    <message>
        <source>Graphic Files (*.jpg;*.gif;*.bmp)</source>
        <translation>Arquivos de imagem (*.jpg;*.gif;*.bmp)</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>&amp;Parar emulador</translation>
    </message>
    <message>
        <source>Open Background Graphic</source>
        <translation>Abrir imagem de fundo</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormConfig</name>
    <message>
        <source>Use Sound</source>
        <translation>Usar som</translation>
    </message>
    <message>
        <source>Filter Enable</source>
        <translation>Ativar filtro</translation>
    </message>
    <message>
        <source>Filter Cutoff:</source>
        <translation>Corte do filtro:</translation>
    </message>
    <message>
        <source>Surround Lite Enable</source>
        <translation>Ativar Surround Lite</translation>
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
        <translation>Usar memória rápida</translation>
    </message>
    <message>
        <source>Use Fast RAM Lookup</source>
        <translation>Usar busca rápida na RAM</translation>
    </message>
    <message>
        <source>Code Buffer Size:</source>
        <translation>Tamanho do buffer de código:</translation>
    </message>
    <message>
        <source>Use Interpreter</source>
        <translation>Usar interpretador</translation>
    </message>
    <message>
        <source>Trop Buffer Size:</source>
        <translation>Tamanho do buffer Trop:</translation>
    </message>
    <message>
        <source>Disable Self-Modifer Check</source>
        <translation>Desativar verificação de automodificação</translation>
    </message>
    <message>
        <source>Kolv Config</source>
        <translation>Configuração do Kolv</translation>
    </message>
    <message>
        <source>Roms directory:</source>
        <translation>Pasta de ROMs:</translation>
    </message>
    <message>
        <source>List Only Available Roms</source>
        <translation>Listar só ROMs disponíveis</translation>
    </message>
    <message>
        <source>Auto Start Trainer</source>
        <translation>Iniciar trainer automaticamente</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select the desired folder:</source>
        <translation>Selecione a pasta desejada:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormController</name>
    <message>
        <source>weak punch</source>
        <translation>soco fraco</translation>
    </message>
    <message>
        <source>middle punch</source>
        <translation>soco médio</translation>
    </message>
    <message>
        <source>fierce punch</source>
        <translation>soco forte</translation>
    </message>
    <message>
        <source>weak kick</source>
        <translation>chute fraco</translation>
    </message>
    <message>
        <source>middle kick</source>
        <translation>chute médio</translation>
    </message>
    <message>
        <source>fierce kick</source>
        <translation>chute forte</translation>
    </message>
    <message>
        <source>button 7</source>
        <translation>botão 7</translation>
    </message>
    <message>
        <source>button 8</source>
        <translation>botão 8</translation>
    </message>
    <message>
        <source>Left punch</source>
        <translation>Soco esquerdo</translation>
    </message>
    <message>
        <source>Right Punch</source>
        <translation>Soco direito</translation>
    </message>
    <message>
        <source>kick</source>
        <translation>chute</translation>
    </message>
    <message>
        <source>block</source>
        <translation>defesa</translation>
    </message>
    <message>
        <source>Pellmar&apos;s Kolv Controller Configurator</source>
        <translation>Configurador de controles do Kolv, de Pellmar</translation>
    </message>
    <message>
        <source>Player&amp;1</source>
        <translation>Jogador &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Jogador &amp;2</translation>
    </message>
    <message>
        <source>Direction / Arrows</source>
        <translation>Direção / Setas</translation>
    </message>
    <message>
        <source>Direction %1</source>
        <translation>Direção %1</translation>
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
        <translation>Chute direito - (Tekken) - Chute esquerdo</translation>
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
        <translation>Turbo: todos</translation>
    </message>
    <message>
        <source>Use DirectX</source>
        <translation>Usar DirectX</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Layouts:</source>
        <translation>Layouts:</translation>
    </message>
    <message>
        <source>Defined Combos:</source>
        <translation>Combos definidos:</translation>
    </message>
    <message>
        <source>Player ComboID  Assign to Button</source>
        <translation>Jogador  Combo  Atribuir ao botão</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>ComboID</source>
        <translation>ID do combo</translation>
    </message>
    <message>
        <source>Assign to Button</source>
        <translation>Atribuir ao botão</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>Player 1: Combos</source>
        <translation>Jogador 1: combos</translation>
    </message>
    <message>
        <source>Player 2: Combos</source>
        <translation>Jogador 2: combos</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>Auto Fire</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>&amp;Press Keys...</source>
        <translation>&amp;Gravar teclas...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>&amp;Press to Assign...</source>
        <translation>&amp;Pressionar para atribuir...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nenhuma</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormGlide</name>
    <message>
        <source>Resolution:</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Filtering:</source>
        <translation>Filtragem:</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>Mostrar FPS</translation>
    </message>
    <message>
        <source>Frame Skipping</source>
        <translation>Pular quadros</translation>
    </message>
    <message>
        <source>Frame Limitation</source>
        <translation>Limitar quadros</translation>
    </message>
    <message>
        <source>Frame Rate Detection</source>
        <translation>Detectar taxa de quadros</translation>
    </message>
    <message>
        <source>Frame Rate Manual:</source>
        <translation>Taxa de quadros manual:</translation>
    </message>
    <message>
        <source>Off Screen Drawing:</source>
        <translation>Desenho fora da tela:</translation>
    </message>
    <message>
        <source>Glide Video Configuration</source>
        <translation>Configuração de vídeo Glide</translation>
    </message>
    <message>
        <source>Toggle Keys:</source>
        <translation>Teclas de alternância:</translation>
    </message>
    <message>
        <source>Toggle Key %1</source>
        <translation>Tecla de alternância %1</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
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
        <translation>Taxa de quadros automática</translation>
    </message>
    <message>
        <source>Display FPS</source>
        <translation>Exibir FPS</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Pontilhado</translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation>Pular quadros</translation>
    </message>
    <message>
        <source>Frame limit</source>
        <translation>Limitar quadros</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Tamanho da janela:</translation>
    </message>
    <message>
        <source>Scan Lines:</source>
        <translation>Linhas de varredura:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Taxa de quadros:</translation>
    </message>
    <message>
        <source>Texture quality:</source>
        <translation>Qualidade de textura:</translation>
    </message>
    <message>
        <source>Texture Caching</source>
        <translation>Cache de texturas</translation>
    </message>
    <message>
        <source>Texture Filtering</source>
        <translation>Filtragem de texturas</translation>
    </message>
    <message>
        <source>Enable Renderer Keys</source>
        <translation>Ativar teclas do renderizador</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predefinição:</translation>
    </message>
    <message>
        <source>Desktop Color Depth:</source>
        <translation>Profundidade de cor:</translation>
    </message>
    <message>
        <source>Turn Display:</source>
        <translation>Girar tela:</translation>
    </message>
    <message>
        <source>Blending:</source>
        <translation>Mistura:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::ScreenfulMessage</name>
    <message>
        <source>[%1 lines in all: &quot;Show Details...&quot; shows the whole text.]</source>
        <translation>[%1 linhas no total: &quot;Mostrar detalhes...&quot; mostra o texto inteiro.]</translation>
    </message>
</context>
<context>
    <name>kolv::ui::Twips</name>
    <message>
        <source>Ag</source>
        <extracomment>A few letters of the language&apos;s own script, the tallest it has: the fixed windows grow to give a line of them its height.</extracomment>
        <translation>ÃÇÉgy</translation>
    </message>
</context>
</TS>
