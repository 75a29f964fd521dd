<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>EmulatorFolderDialogs</name>
    <message>
        <source>Choose the emulator folder again, or go on without the emulator?</source>
        <translation>エミュレータのフォルダを選び直しますか？ それともエミュレータなしで続行しますか？</translation>
    </message>
    <message>
        <source>&amp;Choose Again</source>
        <translation>選び直す(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Go On Without It</source>
        <translation>なしで続行(&amp;G)</translation>
    </message>
    <message>
        <source>Choose the folder that holds Kolv.exe</source>
        <translation>Kolv.exe のあるフォルダを選択</translation>
    </message>
    <message>
        <source>The folder that holds Kolv.exe:</source>
        <translation>Kolv.exe のあるフォルダ:</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>選択(&amp;C)</translation>
    </message>
</context>
<context>
    <name>EmulatorStopQuestion</name>
    <message>
        <source>The emulator is still running. Stop it and play %1?</source>
        <translation>エミュレータはまだ実行中です。停止して %1 をプレイしますか？</translation>
    </message>
    <message>
        <source>&amp;Stop and Play</source>
        <translation>停止してプレイ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Play Anyway</source>
        <translation>そのままプレイ(&amp;P)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>kolv</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 は存在しません。</translation>
    </message>
    <message>
        <source>Use Default Settings</source>
        <translation>既定の設定を使用</translation>
    </message>
    <message>
        <source>Strider 2 (USA) Settings</source>
        <translation>Strider 2 (USA) 用の設定</translation>
    </message>
    <message>
        <source>Use Fast Geometry</source>
        <translation>高速ジオメトリを使用</translation>
    </message>
    <message>
        <source>Use Slow Geometry</source>
        <translation>低速ジオメトリを使用</translation>
    </message>
    <message>
        <source>No filtering</source>
        <translation>フィルタなし</translation>
    </message>
    <message>
        <source>Bilinear filtering</source>
        <translation>バイリニア フィルタ</translation>
    </message>
    <message>
        <source>Bilinear filtering, not sprites</source>
        <translation>バイリニア (スプライト以外)</translation>
    </message>
    <message>
        <source>&amp;Background Graphic...</source>
        <translation>背景画像(&amp;B)...</translation>
    </message>
    <message>
        <source>Coin 1</source>
        <translation>コイン 1</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Start 1</source>
        <translation>スタート 1</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>ボタン %1</translation>
    </message>
    <message>
        <source>the combo key</source>
        <translation>コンボキー</translation>
    </message>
    <message>
        <source>Also %1</source>
        <translation>%1 と重複</translation>
    </message>
    <message>
        <source>Also %1 of player %2</source>
        <translation>プレイヤー %2 の %1 と重複</translation>
    </message>
    <message>
        <source>Combo Definition</source>
        <translation>コンボの定義</translation>
    </message>
    <message>
        <source>You can define up to 32 combos</source>
        <translation>コンボは 32 個まで定義できます</translation>
    </message>
    <message>
        <source>combos are available for every player</source>
        <translation>コンボはどのプレイヤーでも使えます</translation>
    </message>
    <message>
        <source>Syntax is :</source>
        <translation>書式:</translation>
    </message>
    <message>
        <source> d   down</source>
        <translation> d   下</translation>
    </message>
    <message>
        <source> u   up</source>
        <translation> u   上</translation>
    </message>
    <message>
        <source> r   right</source>
        <translation> r   右</translation>
    </message>
    <message>
        <source> l   left</source>
        <translation> l   左</translation>
    </message>
    <message>
        <source> s   start</source>
        <translation> s   スタート</translation>
    </message>
    <message>
        <source> b1  button 1</source>
        <translation> b1  ボタン 1</translation>
    </message>
    <message>
        <source> bn  button n</source>
        <translation> bn  ボタン n</translation>
    </message>
    <message>
        <source> , is the separator for each frame</source>
        <translation> , はフレームの区切り</translation>
    </message>
    <message>
        <source>see below for examples:</source>
        <translation>例:</translation>
    </message>
    <message>
        <source>;hadoken from left</source>
        <translation>;hadoken 左側から</translation>
    </message>
    <message>
        <source>;hadoken from right</source>
        <translation>;hadoken 右側から</translation>
    </message>
    <message>
        <source>Please assign a key to the combo %1</source>
        <translation>コンボ %1 にキーを割り当ててください</translation>
    </message>
    <message>
        <source>Press the key or gamepad input for %1 (%2 s)</source>
        <translation>%1 に使うキーかパッドのボタンを押してください (%2 秒)</translation>
    </message>
    <message>
        <source>That key has no entry: pick one from the list (%1 s)</source>
        <translation>そのキーは一覧にありません: 一覧から選んでください (%1 秒)</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and the Wine loader &apos;%1&apos; cannot be run.</source>
        <translation>Kolv.exe は Windows のプログラムですが、Wine ローダー &apos;%1&apos; を実行できません。</translation>
    </message>
    <message>
        <source>Kolv.exe is a Windows program, and Wine is not installed.</source>
        <translation>Kolv.exe は Windows のプログラムですが、Wine がインストールされていません。</translation>
    </message>
    <message>
        <source>Kolv.exe is a 32-bit Windows program, and only the 64-bit Wine is installed.</source>
        <translation>Kolv.exe は 32 ビットの Windows プログラムですが、64 ビットの Wine しかインストールされていません。</translation>
    </message>
    <message>
        <source>On Debian, install Wine with:</source>
        <translation>Debian では、次のコマンドで Wine をインストールします:</translation>
    </message>
    <message>
        <source>This Kolv.exe is a 32-bit program, which needs the 32-bit Wine as well:</source>
        <translation>この Kolv.exe は 32 ビットのプログラムなので、32 ビットの Wine も必要です:</translation>
    </message>
</context>
<context>
    <name>kolv::WineSession</name>
    <message>
        <source>Kolv.exe is a Windows program, and KolvFE&apos;s Wine batch runner is missing. It was looked for at:
%1

Install the kolvfe package again; a KolvFE built from its source needs the Debian package g++-mingw-w64-x86-64.</source>
        <translation>Kolv.exe は Windows のプログラムですが、KolvFE の Wine バッチランナーが見つかりません。次の場所を探しました:
%1

kolvfe パッケージをインストールし直してください。ソースからビルドした KolvFE には Debian パッケージ g++-mingw-w64-x86-64 が必要です。</translation>
    </message>
</context>
<context>
    <name>kolv::app::DisplayChoice</name>
    <message>
        <source>The background window needs an X server (X11 or XWayland) to catch the emulator&apos;s window; KolvFE runs on &quot;%1&quot;.</source>
        <translation>背景ウィンドウがエミュレータのウィンドウを取り込むには X サーバー (X11 または XWayland) が必要です。KolvFE は &quot;%1&quot; で動作しています。</translation>
    </message>
</context>
<context>
    <name>kolv::app::FormMain</name>
    <message>
        <source>%1: the emulator&apos;s output</source>
        <translation>%1: エミュレータの出力</translation>
    </message>
    <message>
        <source>The emulator&apos;s output cannot be written: &apos;%1&apos; is not a file.</source>
        <translation>エミュレータの出力を書き込めません: &apos;%1&apos; はファイルではありません。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>ファイル &apos;%1&apos; は存在しません。</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>View Output</source>
        <translation>出力を表示</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>スイッチ:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Store DOS output to output.txt. Press &apos;Play&apos; then &apos;View Output&apos;</source>
        <translation>DOS の出力を output.txt に保存します。&apos;プレイ&apos; を押してから &apos;出力を表示&apos; を押してください</translation>
    </message>
    <message>
        <source>Game Setting</source>
        <translation>ゲーム別設定</translation>
    </message>
    <message>
        <source>Use configutation files specific for the selected game</source>
        <translation>選択したゲーム専用の設定ファイルを使います</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close the frontend when you click Play button</source>
        <translation>プレイを押したらフロントエンドを閉じます</translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation>クリックで開始</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>エミュレータを停止(&amp;S)</translation>
    </message>
    <message>
        <source>View Output File...</source>
        <translation>出力ファイルを表示...</translation>
    </message>
    <message>
        <source>Start Trainer</source>
        <translation>トレーナーを起動</translation>
    </message>
    <message>
        <source>&amp;Emulator Folder...</source>
        <translation>エミュレータのフォルダ(&amp;E)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Video Setup...</source>
        <translation>ビデオの設定(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Controller Setup...</source>
        <translation>コントローラの設定(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Use Background Graphic</source>
        <translation>背景画像を使用(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Kolv...</source>
        <translation>Kolv について(&amp;A)...</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>ログを表示(&amp;L)</translation>
    </message>
    <message>
        <source>Screenshot of %1</source>
        <translation>%1 のスクリーンショット</translation>
    </message>
    <message>
        <source>No emulator folder yet. Choose the folder that holds Kolv.exe with File &gt; Emulator Folder...</source>
        <translation>エミュレータのフォルダが未設定です。Kolv.exe のあるフォルダを選ぶには: ファイル &gt; エミュレータのフォルダ...</translation>
    </message>
    <message>
        <source>Preparing Wine for the first start…</source>
        <translation>初回起動のために Wine を準備しています…</translation>
    </message>
    <message>
        <source>Written by the KolvFE team</source>
        <translation>作成: KolvFE チーム</translation>
    </message>
</context>
<context>
    <name>kolv::app::LogWindow</name>
    <message>
        <source>KolvFE Log - %1</source>
        <translation>KolvFE ログ - %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormBezel</name>
    <message>
        <source>Graphic Files (*.jpg;*.gif;*.bmp)</source>
        <translation>画像ファイル (*.jpg;*.gif;*.bmp)</translation>
    </message>
    <message>
        <source>&amp;Stop Emulator</source>
        <translation>エミュレータを停止(&amp;S)</translation>
    </message>
    <message>
        <source>Open Background Graphic</source>
        <translation>背景画像を開く</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormConfig</name>
    <message>
        <source>Use Sound</source>
        <translation>サウンドを使用</translation>
    </message>
    <message>
        <source>Filter Enable</source>
        <translation>フィルタを有効化</translation>
    </message>
    <message>
        <source>Filter Cutoff:</source>
        <translation>フィルタのカットオフ:</translation>
    </message>
    <message>
        <source>Surround Lite Enable</source>
        <translation>Surround Lite を有効化</translation>
    </message>
    <message>
        <source>Surround Lite Multiplier:</source>
        <translation>Surround Lite の倍率:</translation>
    </message>
    <message>
        <source>Stereo Exciter</source>
        <translation>ステレオ エキサイター</translation>
    </message>
    <message>
        <source>Use Fast Memory</source>
        <translation>高速メモリを使用</translation>
    </message>
    <message>
        <source>Use Fast RAM Lookup</source>
        <translation>高速 RAM 参照を使用</translation>
    </message>
    <message>
        <source>Code Buffer Size:</source>
        <translation>コードバッファのサイズ:</translation>
    </message>
    <message>
        <source>Use Interpreter</source>
        <translation>インタプリタを使用</translation>
    </message>
    <message>
        <source>Trop Buffer Size:</source>
        <translation>Trop バッファのサイズ:</translation>
    </message>
    <message>
        <source>Disable Self-Modifer Check</source>
        <translation>自己書き換えチェックを無効化</translation>
    </message>
    <message>
        <source>Kolv Config</source>
        <translation>Kolv の設定</translation>
    </message>
    <message>
        <source>Roms directory:</source>
        <translation>ROM フォルダ:</translation>
    </message>
    <message>
        <source>List Only Available Roms</source>
        <translation>存在する ROM のみ表示</translation>
    </message>
    <message>
        <source>Auto Start Trainer</source>
        <translation>トレーナーを自動起動</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select the desired folder:</source>
        <translation>フォルダを選択してください:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormController</name>
    <message>
        <source>weak punch</source>
        <translation>弱パンチ</translation>
    </message>
    <message>
        <source>middle punch</source>
        <translation>中パンチ</translation>
    </message>
    <message>
        <source>fierce punch</source>
        <translation>強パンチ</translation>
    </message>
    <message>
        <source>weak kick</source>
        <translation>弱キック</translation>
    </message>
    <message>
        <source>middle kick</source>
        <translation>中キック</translation>
    </message>
    <message>
        <source>fierce kick</source>
        <translation>強キック</translation>
    </message>
    <message>
        <source>button 7</source>
        <translation>ボタン 7</translation>
    </message>
    <message>
        <source>button 8</source>
        <translation>ボタン 8</translation>
    </message>
    <message>
        <source>Left punch</source>
        <translation>左パンチ</translation>
    </message>
    <message>
        <source>Right Punch</source>
        <translation>右パンチ</translation>
    </message>
    <message>
        <source>kick</source>
        <translation>キック</translation>
    </message>
    <message>
        <source>block</source>
        <translation>ガード</translation>
    </message>
    <message>
        <source>Pellmar&apos;s Kolv Controller Configurator</source>
        <translation>Pellmar の Kolv コントローラ設定</translation>
    </message>
    <message>
        <source>Player&amp;1</source>
        <translation>プレイヤー &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>プレイヤー &amp;2</translation>
    </message>
    <message>
        <source>Direction / Arrows</source>
        <translation>方向 / 矢印</translation>
    </message>
    <message>
        <source>Direction %1</source>
        <translation>方向 %1</translation>
    </message>
    <message>
        <source>Auto Fire %1</source>
        <translation>連射 %1</translation>
    </message>
    <message>
        <source>Soul Edge</source>
        <translation>Soul Edge</translation>
    </message>
    <message>
        <source>Right kick - (Tekken) - Left kick</source>
        <translation>右キック - (Tekken) - 左キック</translation>
    </message>
    <message>
        <source>&amp;Combos</source>
        <translation>コンボ</translation>
    </message>
    <message>
        <source>Use Kaillera</source>
        <translation>Kaillera を使用</translation>
    </message>
    <message>
        <source>Auto Fire All</source>
        <translation>すべて連射</translation>
    </message>
    <message>
        <source>Use DirectX</source>
        <translation>DirectX を使用</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Layouts:</source>
        <translation>配置:</translation>
    </message>
    <message>
        <source>Defined Combos:</source>
        <translation>定義済みのコンボ:</translation>
    </message>
    <message>
        <source>Player ComboID  Assign to Button</source>
        <translation>プレイヤー  コンボ ID  割り当てるボタン</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>ComboID</source>
        <translation>コンボ ID</translation>
    </message>
    <message>
        <source>Assign to Button</source>
        <translation>割り当てるボタン</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>Player 1: Combos</source>
        <translation>プレイヤー 1: コンボ</translation>
    </message>
    <message>
        <source>Player 2: Combos</source>
        <translation>プレイヤー 2: コンボ</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; 戻る(&amp;B)</translation>
    </message>
    <message>
        <source>Auto Fire</source>
        <translation>連射</translation>
    </message>
    <message>
        <source>&amp;Press Keys...</source>
        <translation>キー入力(&amp;P)...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>&amp;Press to Assign...</source>
        <translation>押して割り当て(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>なし(&amp;N)</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>プレイヤー %1</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormGlide</name>
    <message>
        <source>Resolution:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <source>Filtering:</source>
        <translation>フィルタリング:</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>FPS を表示</translation>
    </message>
    <message>
        <source>Frame Skipping</source>
        <translation>フレームスキップ</translation>
    </message>
    <message>
        <source>Frame Limitation</source>
        <translation>フレーム制限</translation>
    </message>
    <message>
        <source>Frame Rate Detection</source>
        <translation>フレームレート検出</translation>
    </message>
    <message>
        <source>Frame Rate Manual:</source>
        <translation>手動フレームレート:</translation>
    </message>
    <message>
        <source>Off Screen Drawing:</source>
        <translation>オフスクリーン描画:</translation>
    </message>
    <message>
        <source>Glide Video Configuration</source>
        <translation>Glide ビデオ設定</translation>
    </message>
    <message>
        <source>Toggle Keys:</source>
        <translation>切り替えキー:</translation>
    </message>
    <message>
        <source>Toggle Key %1</source>
        <translation>切り替えキー %1</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>kolv::ui::FormVideo</name>
    <message>
        <source>Auto frame rate</source>
        <translation>自動フレームレート</translation>
    </message>
    <message>
        <source>Display FPS</source>
        <translation>FPS を表示</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>ディザリング</translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation>フレームスキップ</translation>
    </message>
    <message>
        <source>Frame limit</source>
        <translation>フレーム制限</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>ウィンドウサイズ:</translation>
    </message>
    <message>
        <source>Scan Lines:</source>
        <translation>スキャンライン:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>フレームレート:</translation>
    </message>
    <message>
        <source>Texture quality:</source>
        <translation>テクスチャ品質:</translation>
    </message>
    <message>
        <source>Texture Caching</source>
        <translation>テクスチャキャッシュ</translation>
    </message>
    <message>
        <source>Texture Filtering</source>
        <translation>テクスチャフィルタ</translation>
    </message>
    <message>
        <source>Enable Renderer Keys</source>
        <translation>レンダラーのキーを有効化</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source>Desktop Color Depth:</source>
        <translation>デスクトップの色深度:</translation>
    </message>
    <message>
        <source>Turn Display:</source>
        <translation>画面の回転:</translation>
    </message>
    <message>
        <source>Blending:</source>
        <translation>ブレンド:</translation>
    </message>
</context>
<context>
    <name>kolv::ui::ScreenfulMessage</name>
    <message>
        <source>[%1 lines in all: &quot;Show Details...&quot; shows the whole text.]</source>
        <translation>[全 %1 行: &quot;詳細を表示...&quot; で全文を表示します。]</translation>
    </message>
</context>
<context>
    <name>kolv::ui::Twips</name>
    <message>
        <source>Ag</source>
        <extracomment>A few letters of the language&apos;s own script, the tallest it has: the fixed windows grow to give a line of them its height.</extracomment>
        <translation>漢字かなカナ</translation>
    </message>
</context>
</TS>
