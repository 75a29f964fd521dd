<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>EmulatorFolderDialogs</name>
    <message>
        <source>Choose the emulator folder again, or go on without the emulator?</source>
        <translation>Choisir à nouveau le dossier de l&apos;émulateur, ou continuer sans l&apos;émulateur&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Choose Again</source>
        <translation>&amp;Choisir à nouveau</translation>
    </message>
    <message>
        <source>&amp;Go On Without It</source>
        <translation>Continuer &amp;sans</translation>
    </message>
    <message>
        <source>Choose the folder that holds Kolv.exe</source>
        <translation>Choisissez le dossier contenant Kolv.exe</translation>
    </message>
    <message>
        <source>The folder that holds Kolv.exe:</source>
        <translation>Le dossier contenant Kolv.exe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
</context>
<context>
    <name>EmulatorStopQuestion</name>
    <message>
        <source>The emulator is still running. Stop it and play %1?</source>
        <translation>L&apos;émulateur est toujours en cours. L&apos;arrêter et jouer à %1&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Stop and Play</source>
        <translation>&amp;Arrêter et jouer</translation>
    </message>
    <message>
        <source>&amp;Play Anyway</source>
        <translation>&amp;Jouer quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kolv</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Use Default Settings</source>
        <translation>Utiliser les réglages par défaut</translation>
    </message>
    <message>
        <source>Strider 2 (USA) Settings</source>
        <translation>Réglages pour Strider 2 (USA)</translation>
    </message>
    <message>
        <source>Use Fast Geometry</source>
        <translation>Utiliser la géométrie rapide</translation>
    </message>
    <message>
        <source>Use Slow Geometry</source>
        <translation>Utiliser la géométrie lente</translation>
    </message>
    <message>
        <source>No filtering</source>
        <translation>Aucun filtrage</translation>
    </message>
    <message>
        <source>Bilinear filtering</source>
        <translation>Filtrage bilinéaire</translation>
    </message>
    <message>
        <source>Bilinear filtering, not sprites</source>
        <translation>Filtrage bilinéaire, sauf sprites</translation>
    </message>
    <message>
        <source>&amp;Background Graphic...</source>
        <translation>&amp;Image de fond...</translation>
    </message>
    <message>
        <source>Coin 1</source>
        <translation>Pièce 1</translation>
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
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Bouton %1</translation>
    </message>
    <message>
        <source>the combo key</source>
        <translation>la touche de combo</translation>
    </message>
    <message>
        <source>Also %1</source>
        <translation>Aussi pour %1</translation>
    </message>
    <message>
        <source>Also %1 of player %2</source>
        <translation>Aussi pour %1 du joueur %2</translation>
    </message>
    <message>
        <source>Combo Definition</source>
        <translation>Définition des combos</translation>
    </message>
    <message>
        <source>You can define up to 32 combos</source>
        <translation>Vous pouvez définir jusqu&apos;à 32 combos</translation>
    </message>
    <message>
        <source>combos are available for every player</source>
        <translation>les combos sont disponibles pour chaque joueur</translation>
    </message>
    <message>
        <source>Syntax is :</source>
        <translation>Syntaxe&#xa0;:</translation>
    </message>
    <message>
        <source> d   down</source>
        <translation> d   bas</translation>
    </message>
    <message>
        <source> u   up</source>
        <translation> u   haut</translation>
    </message>
    <message>
        <source> r   right</source>
        <translation> r   droite</translation>
    </message>
    <message>
        <source> l   left</source>
        <translation> l   gauche</translation>
    </message>
    <message>
        <source> s   start</source>
        <translation> s   start</translation>
    </message>
    <message>
        <source> b1  button 1</source>
        <translation> b1  bouton 1</translation>
    </message>
    <message>
        <source> bn  button n</source>
        <translation> bn  bouton n</translation>
    </message>
    <message>
        <source> , is the separator for each frame</source>
        <translation> , sépare chaque image</translation>
    </message>
    <message>
        <source>see below for examples:</source>
        <translation>voir les exemples ci-dessous&#xa0;:</translation>
    </message>
    <message>
        <source>;hadoken from left</source>
        <translation>;hadoken depuis la gauche</translation>
    </message>
    <message>
        <source>;hadoken from right</source>
        <translation>;hadoken depuis la droite</translation>
    </message>
    <message>
        <source>Please assign a key to the combo %1</source>
        <translation>Veuillez attribuer une touche au combo %1</translation>
    </message>
    <message>
        <source>Press the key or gamepad input for %1 (%2 s)</source>
        <translation>Appuyez sur la touche ou l&apos;entrée de manette pour %1 (%2 s)</translation>
    </message>
    <message>
        <source>That key has no entry: pick one from the list (%1 s)</source>
        <translation>Cette touche n&apos;a pas d&apos;entrée&#xa0;: choisissez-en une dans la liste (%1 s)</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and the Wine loader &apos;%1&apos; cannot be run.</source>
        <translation>Kolv.exe est un programme Windows, et le chargeur Wine « %1 » ne peut pas être exécuté.</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and Wine is not installed.</source>
        <translation>Kolv.exe est un programme Windows, et Wine n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>Kolv.exe is a 32-bit Windows program, and only the 64-bit Wine is installed.</source>
        <translation>Kolv.exe est un programme Windows 32 bits, et seul Wine 64 bits est installé.</translation>
    </message>
    <message>
        <source>On Debian, install Wine with:</source>
        <translation>Sous Debian, installez Wine avec :</translation>
    </message>
    <message>
        <source>This Kolv.exe is a 32-bit program, which needs the 32-bit Wine as well:</source>
        <translation>Ce Kolv.exe est un programme 32 bits, qui a aussi besoin de Wine 32 bits :</translation>
    </message>
</context>
<context>
    <name>kolv::WineSession</name>
    <message>
        <source>Kolv.exe is a Windows program, and KolvFE&apos;s Wine batch runner is missing. It was looked for at:
%1

Install the kolvfe package again; a KolvFE built from its source needs the Debian package g++-mingw-w64-x86-64.</source>
        <translation>Kolv.exe est un programme Windows, et le lanceur de lots Wine de KolvFE est absent. Il a été cherché dans :
%1

Réinstallez le paquet kolvfe ; un KolvFE compilé depuis ses sources a besoin du paquet Debian g++-mingw-w64-x86-64.</translation>
    </message>
</context>
<context>
    <name>kolv::app::DisplayChoice</name>
    <message>
        <source>The background window needs an X server (X11 or XWayland) to catch the emulator&apos;s window; KolvFE runs on &quot;%1&quot;.</source>
        <translation>La fenêtre d&apos;arrière-plan a besoin d&apos;un serveur X (X11 ou XWayland) pour capturer la fenêtre de l&apos;émulateur&#xa0;; KolvFE tourne sur &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>kolv::app::FormMain</name>
    <message>
        <source>%1: the emulator&apos;s output</source>
        <translation>%1&#xa0;: sortie de l&apos;émulateur</translation>
    </message>
    <message>
        <source>The emulator&apos;s output cannot be written: &apos;%1&apos; is not a file.</source>
        <translation>Impossible d&apos;écrire la sortie de l&apos;émulateur&#xa0;: &apos;%1&apos; n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>Le fichier &apos;%1&apos; n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>View Output</source>
        <translation>Voir la sortie</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Store DOS output to output.txt. Press &apos;Play&apos; then &apos;View Output&apos;</source>
        <translation>Enregistrer la sortie DOS dans output.txt. Cliquez sur &apos;Jouer&apos; puis &apos;Voir la sortie&apos;</translation>
    </message>
    <message>
        <source>Game Setting</source>
        <translation>Réglages du jeu</translation>
    </message>
    <message>
        <source>Use configutation files specific for the selected game</source>
        <translation>Utiliser des fichiers de configuration propres au jeu choisi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Clore</translation>
    </message>
    <message>
        <source>Close the frontend when you click Play button</source>
        <translation>Fermer l&apos;interface quand vous cliquez sur Jouer</translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation>Cliquez pour démarrer</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>&amp;Arrêter l&apos;émulateur</translation>
    </message>
    <message>
        <source>View Output File...</source>
        <translation>Voir le fichier de sortie...</translation>
    </message>
    <message>
        <source>Start Trainer</source>
        <translation>Lancer le trainer</translation>
    </message>
    <message>
        <source>&amp;Emulator Folder...</source>
        <translation>&amp;Dossier de l&apos;émulateur...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Video Setup...</source>
        <translation>Configuration &amp;vidéo...</translation>
    </message>
    <message>
        <source>&amp;Controller Setup...</source>
        <translation>Configuration des &amp;manettes...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Configuration...</translation>
    </message>
    <message>
        <source>&amp;Use Background Graphic</source>
        <translation>Utiliser l&apos;image de &amp;fond</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Kolv...</source>
        <translation>À &amp;propos de Kolv...</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Afficher le &amp;journal</translation>
    </message>
    <message>
        <source>Screenshot of %1</source>
        <translation>Capture d&apos;écran de %1</translation>
    </message>
    <message>
        <source>No emulator folder yet. Choose the folder that holds Kolv.exe with File &gt; Emulator Folder...</source>
        <translation>Pas encore de dossier d&apos;émulateur. Choisissez le dossier contenant Kolv.exe avec Fichier &gt; Dossier de l&apos;émulateur...</translation>
    </message>
    <message>
        <source>Preparing Wine for the first start…</source>
        <translation>Préparation de Wine pour le premier démarrage…</translation>
    </message>
    <message>
        <source>Written by the KolvFE team</source>
        <translation>Écrit par l&apos;équipe KolvFE</translation>
    </message>
</context>
<context>
    <name>kolv::app::LogWindow</name>
    <message>
        <source>KolvFE Log - %1</source>
        <translation>Journal de KolvFE - %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormBezel</name>
    <message>
        <source>Graphic Files (*.jpg;*.gif;*.bmp)</source>
        <translation>Fichiers image (*.jpg;*.gif;*.bmp)</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>&amp;Arrêter l&apos;émulateur</translation>
    </message>
    <message>
        <source>Open Background Graphic</source>
        <translation>Ouvrir une image de fond</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormConfig</name>
    <message>
        <source>Use Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Filter Enable</source>
        <translation>Activer le filtre</translation>
    </message>
    <message>
        <source>Filter Cutoff:</source>
        <translation>Coupure du filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Surround Lite Enable</source>
        <translation>Activer Surround Lite</translation>
    </message>
    <message>
        <source>Surround Lite Multiplier:</source>
        <translation>Multiplicateur Surround Lite&#xa0;:</translation>
    </message>
    <message>
        <source>Stereo Exciter</source>
        <translation>Excitateur stéréo</translation>
    </message>
    <message>
        <source>Use Fast Memory</source>
        <translation>Utiliser la mémoire rapide</translation>
    </message>
    <message>
        <source>Use Fast RAM Lookup</source>
        <translation>Recherche rapide en RAM</translation>
    </message>
    <message>
        <source>Code Buffer Size:</source>
        <translation>Taille du tampon de code&#xa0;:</translation>
    </message>
    <message>
        <source>Use Interpreter</source>
        <translation>Utiliser l&apos;interpréteur</translation>
    </message>
    <message>
        <source>Trop Buffer Size:</source>
        <translation>Taille du tampon Trop&#xa0;:</translation>
    </message>
    <message>
        <source>Disable Self-Modifer Check</source>
        <translation>Sans contrôle d&apos;automodification</translation>
    </message>
    <message>
        <source>Kolv Config</source>
        <translation>Configuration de Kolv</translation>
    </message>
    <message>
        <source>Roms directory:</source>
        <translation>Dossier des ROM&#xa0;:</translation>
    </message>
    <message>
        <source>List Only Available Roms</source>
        <translation>Lister seulement les ROM présentes</translation>
    </message>
    <message>
        <source>Auto Start Trainer</source>
        <translation>Lancer le trainer automatiquement</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select the desired folder:</source>
        <translation>Choisissez le dossier voulu&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormController</name>
    <message>
        <source>weak punch</source>
        <translation>poing faible</translation>
    </message>
    <message>
        <source>middle punch</source>
        <translation>poing moyen</translation>
    </message>
    <message>
        <source>fierce punch</source>
        <translation>poing fort</translation>
    </message>
    <message>
        <source>weak kick</source>
        <translation>pied faible</translation>
    </message>
    <message>
        <source>middle kick</source>
        <translation>pied moyen</translation>
    </message>
    <message>
        <source>fierce kick</source>
        <translation>pied fort</translation>
    </message>
    <message>
        <source>button 7</source>
        <translation>bouton 7</translation>
    </message>
    <message>
        <source>button 8</source>
        <translation>bouton 8</translation>
    </message>
    <message>
        <source>Left punch</source>
        <translation>Poing gauche</translation>
    </message>
    <message>
        <source>Right Punch</source>
        <translation>Poing droit</translation>
    </message>
    <message>
        <source>kick</source>
        <translation>pied</translation>
    </message>
    <message>
        <source>block</source>
        <translation>garde</translation>
    </message>
    <message>
        <source>Pellmar&apos;s Kolv Controller Configurator</source>
        <translation>Configurateur de manettes Kolv de Pellmar</translation>
    </message>
    <message>
        <source>Player&amp;1</source>
        <translation>Joueur &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Joueur &amp;2</translation>
    </message>
    <message>
        <source>Direction / Arrows</source>
        <translation>Direction / Flèches</translation>
    </message>
    <message>
        <source>Direction %1</source>
        <translation>Direction %1</translation>
    </message>
    <message>
        <source>Auto Fire %1</source>
        <translation>Tir auto %1</translation>
    </message>
    <message>
        <source>Soul Edge</source>
        <translation>Soul Edge</translation>
    </message>
    <message>
        <source>Right kick - (Tekken) - Left kick</source>
        <translation>Pied droit - (Tekken) - Pied gauche</translation>
    </message>
    <message>
        <source>&amp;Combos</source>
        <translation>&amp;Combos</translation>
    </message>
    <message>
        <source>Use Kaillera</source>
        <translation>Avec Kaillera</translation>
    </message>
    <message>
        <source>Auto Fire All</source>
        <translation>Tir auto tous</translation>
    </message>
    <message>
        <source>Use DirectX</source>
        <translation>Avec DirectX</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Layouts:</source>
        <translation>Profils&#xa0;:</translation>
    </message>
    <message>
        <source>Defined Combos:</source>
        <translation>Combos définis&#xa0;:</translation>
    </message>
    <message>
        <source>Player ComboID  Assign to Button</source>
        <translation>Joueur ID combo  Attribuer au bouton</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>ComboID</source>
        <translation>ID combo</translation>
    </message>
    <message>
        <source>Assign to Button</source>
        <translation>Attribuer au bouton</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Player 1: Combos</source>
        <translation>Joueur 1&#xa0;: combos</translation>
    </message>
    <message>
        <source>Player 2: Combos</source>
        <translation>Joueur 2&#xa0;: combos</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Retour</translation>
    </message>
    <message>
        <source>Auto Fire</source>
        <translation>Tir auto</translation>
    </message>
    <message>
        <source>&amp;Press Keys...</source>
        <translation>&amp;Saisir touches...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>&amp;Press to Assign...</source>
        <translation>&amp;Saisir une touche...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormGlide</name>
    <message>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Filtering:</source>
        <translation>Filtrage&#xa0;:</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>Afficher les FPS</translation>
    </message>
    <message>
        <source>Frame Skipping</source>
        <translation>Saut d&apos;images</translation>
    </message>
    <message>
        <source>Frame Limitation</source>
        <translation>Limitation d&apos;images</translation>
    </message>
    <message>
        <source>Frame Rate Detection</source>
        <translation>Détection des FPS</translation>
    </message>
    <message>
        <source>Frame Rate Manual:</source>
        <translation>FPS manuels&#xa0;:</translation>
    </message>
    <message>
        <source>Off Screen Drawing:</source>
        <translation>Dessin hors écran&#xa0;:</translation>
    </message>
    <message>
        <source>Glide Video Configuration</source>
        <translation>Configuration vidéo Glide</translation>
    </message>
    <message>
        <source>Toggle Keys:</source>
        <translation>Touches de bascule&#xa0;:</translation>
    </message>
    <message>
        <source>Toggle Key %1</source>
        <translation>Touche de bascule %1</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormVideo</name>
    <message>
        <source>Auto frame rate</source>
        <translation>Fréquence d&apos;images auto</translation>
    </message>
    <message>
        <source>Display FPS</source>
        <translation>Afficher les FPS</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation>Saut d&apos;images</translation>
    </message>
    <message>
        <source>Frame limit</source>
        <translation>Limite d&apos;images</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Taille de la fenêtre&#xa0;:</translation>
    </message>
    <message>
        <source>Scan Lines:</source>
        <translation>Lignes de balayage&#xa0;:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fréquence d&apos;images&#xa0;:</translation>
    </message>
    <message>
        <source>Texture quality:</source>
        <translation>Qualité des textures&#xa0;:</translation>
    </message>
    <message>
        <source>Texture Caching</source>
        <translation>Cache des textures</translation>
    </message>
    <message>
        <source>Texture Filtering</source>
        <translation>Filtrage des textures</translation>
    </message>
    <message>
        <source>Enable Renderer Keys</source>
        <translation>Activer les touches de rendu</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Desktop Color Depth:</source>
        <translation>Couleurs du bureau&#xa0;:</translation>
    </message>
    <message>
        <source>Turn Display:</source>
        <translation>Rotation de l&apos;écran&#xa0;:</translation>
    </message>
    <message>
        <source>Blending:</source>
        <translation>Mélange&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::ScreenfulMessage</name>
    <message>
        <source>[%1 lines in all: &quot;Show Details...&quot; shows the whole text.]</source>
        <translation>[%1 lignes en tout&#xa0;: &quot;Montrer les détails...&quot; affiche tout le texte.]</translation>
    </message>
</context>
<context>
    <name>kolv::ui::Twips</name>
    <message>
        <source>Ag</source>
        <extracomment>A few letters of the language&apos;s own script, the tallest it has: the fixed windows grow to give a line of them its height.</extracomment>
        <translation>ÀÉÇgy</translation>
    </message>
</context>
</TS>
