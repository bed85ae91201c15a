<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AiDialog</name>
    <message>
        <location filename="../../update/aidialog.cpp" line="+104"/>
        <location line="+51"/>
        <location line="+98"/>
        <location line="+136"/>
        <source>Morvu AI Assistant</source>
        <translation>Morvu AIアシスタント</translation>
    </message>
    <message>
        <location line="-259"/>
        <location line="+260"/>
        <source>Please enter your question...</source>
        <translation>質問を入力してください...</translation>
    </message>
    <message>
        <location line="-256"/>
        <location line="+257"/>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <location line="-235"/>
        <source>Hello, I am Morvu AI Assistant.&lt;br&gt;You can ask me questions about frequency inverters.</source>
        <translation>こんにちは、Morvu AIアシスタントです。&lt;br&gt;インバータに関するご質問にお答えします。</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+33"/>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+26"/>
        <source>Error: Unable to establish secure connection. The assistant will operate in offline mode.</source>
        <translation>エラー: 安全な接続を確立できません。アシスタントはオフラインモードで動作します。</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Thinking...</source>
        <translation>考え中...</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Error: TLS initialization failed. Please check your SSL configuration.</source>
        <translation>エラー: TLSの初期化に失敗しました。SSLの設定を確認してください。</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <location line="+2"/>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the service answered with status %1</source>
        <translation>サービスがステータス %1 を返しました</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>the answer is too large</source>
        <translation>応答が大きすぎます</translation>
    </message>
</context>
<context>
    <name>CommSettingDialog</name>
    <message>
        <location filename="../../forms/commsettingdialog.ui" line="+26"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Baud:</source>
        <translation>ボーレート:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Parity:</source>
        <translation>パリティ:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>None, 8, 1</source>
        <translation>なし, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Even, 8, 1</source>
        <translation>偶数, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odd, 8, 1</source>
        <translation>奇数, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None, 8, 2</source>
        <translation>なし, 8, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Even, 8, 2</source>
        <translation>偶数, 8, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odd, 8, 2</source>
        <translation>奇数, 8, 2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../../comm/commsettingdialog.cpp" line="+180"/>
        <location line="+43"/>
        <location line="+186"/>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <location filename="../../comm/commsettingdialog.cpp" line="-230"/>
        <location line="+43"/>
        <location line="+235"/>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>Communication Setting</source>
        <translation>通信設定</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>CANopen Address Range: 1-127</source>
        <translation>CANopenアドレス範囲: 1-127</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modbus Address Range: 0-247</source>
        <translation>Modbusアドレス範囲: 0-247</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+67"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Please enter a valid baud rate!</source>
        <translation>有効なボーレートを入力してください。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Parameter Update Confirmation</source>
        <translation>パラメータ更新の確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parameters have been modified offline.</source>
        <translation>オフラインでパラメータが変更されています。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to send the offline modified parameters to the device?</source>
        <translation>オフラインで変更したパラメータを機器に送信しますか？</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please select a serial port!</source>
        <translation>シリアルポートを選択してください。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open serial port!
Error: </source>
        <translation>シリアルポートを開けませんでした。
エラー: </translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+49"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>ControlPanelWidget</name>
    <message>
        <location filename="../../forms/controlpanelwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Frequency Settings</source>
        <translation>周波数設定</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Target Frequency</source>
        <translation>目標周波数</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+92"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Jog Frequency</source>
        <translation>ジョグ周波数</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Acc/Dec Settings</source>
        <translation>加減速設定</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Acc Time 1</source>
        <translation>加速時間1</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+92"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Dec Time 1</source>
        <translation>減速時間1</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Operation Control</source>
        <translation>運転操作</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Forward Run</source>
        <translation>正転運転</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reverse Run</source>
        <translation>逆転運転</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Forward Jog</source>
        <translation>正転ジョグ</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reverse Jog</source>
        <translation>逆転ジョグ</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Dec to Stop</source>
        <translation>減速停止</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Coast to Stop</source>
        <translation>フリーラン停止</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Parameter Init</source>
        <translation>パラメータ初期化</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Fault Reset</source>
        <translation>故障リセット</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Terminal Control</source>
        <translation>端子制御</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Simulation</source>
        <translation>シミュレーション</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Valid</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI1</source>
        <translation>DI1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI2</source>
        <translation>DI2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI3</source>
        <translation>DI3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI4</source>
        <translation>DI4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI5</source>
        <translation>DI5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI6</source>
        <translation>DI6</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Monitoring</source>
        <translation>モニタ</translation>
    </message>
    <message>
        <location filename="../../drive/controlpanelwidget.cpp" line="+171"/>
        <location line="+360"/>
        <location line="+105"/>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>Link lost: %1 not sent to the drive</source>
        <translation>通信が切断されました：%1 はドライブに送信されていません</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>control command %1</source>
        <translation>制御指令 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DO simulation</source>
        <translation>DOシミュレーション</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DI simulation</source>
        <translation>DIシミュレーション</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Parameter Initialization</source>
        <translation>パラメータ初期化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select initialization method:</source>
        <translation>初期化の方法を選択してください:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Parameter Initialization</source>
        <translation>全パラメータ初期化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial Parameter Initialization</source>
        <translation>一部パラメータ初期化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+105"/>
        <source>ON</source>
        <translation>オン</translation>
    </message>
</context>
<context>
    <name>ConverterScopeWidget</name>
    <message>
        <location filename="../../forms/converterscopewidget.ui" line="+20"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Xmin:</source>
        <translation>Xmin:</translation>
    </message>
    <message>
        <location line="+61"/>
        <source> Xmax:</source>
        <translation> Xmax:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>X1:</source>
        <translation>X1:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>X2:</source>
        <translation>X2:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>dX:</source>
        <translation>dX:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>1/dX:</source>
        <translation>1/dX:</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Scope Mode: Import. Switch to Normal Mode press &lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;here&lt;/a&gt;.</source>
        <translation>スコープモード: インポート。通常モードに切り替えるには&lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;ここ&lt;/a&gt;をクリックしてください。</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>SampleRate</source>
        <translation>サンプリング周期</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../scope/converterscopewidget.cpp" line="+1654"/>
        <source>Continuous</source>
        <translation>連続</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>X1</source>
        <translation>X1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <location line="+428"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>Y Scale</source>
        <translation>Yスケール</translation>
    </message>
    <message>
        <location line="-1491"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>V/div</source>
        <translation>V/div</translation>
    </message>
    <message>
        <location line="-1530"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>Small</source>
        <translation>微調整</translation>
    </message>
    <message>
        <location line="-1517"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>Y Offset</source>
        <translation>Yオフセット</translation>
    </message>
    <message>
        <location line="-1491"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="-1501"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>Y1:</source>
        <translation>Y1:</translation>
    </message>
    <message>
        <location line="-1495"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>Y2:</source>
        <translation>Y2:</translation>
    </message>
    <message>
        <location line="-1495"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>dY:</source>
        <translation>dY:</translation>
    </message>
    <message>
        <location filename="../../scope/converterscopewidget.cpp" line="-865"/>
        <source>%1 in channels CH%2</source>
        <translation>%1（チャンネル CH%2）</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+56"/>
        <location line="+13"/>
        <location line="+12"/>
        <location line="+700"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="-724"/>
        <source>Duplicate channels detected: %1.</source>
        <translation>重複したチャンネルがあります: %1。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You should connect driver first!</source>
        <translation>先にインバータに接続してください。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You should select at least one channel</source>
        <translation>チャンネルを1つ以上選択してください</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampling</source>
        <translation>サンプリング</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Open</source>
        <translation>ファイル表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode Switch</source>
        <translation>モード切替</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current mode: %1. Switching to Normal mode before sampling.</source>
        <translation>現在のモード: %1。サンプリングの前に通常モードに切り替えます。</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+294"/>
        <source>Scope</source>
        <translation>スコープ</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The drive may still have been sampling when the link was lost. It has now been told to stop.</source>
        <translation>通信が切断されたとき、ドライブはまだサンプリング中だった可能性があります。現在、停止指令を送信しました。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sampling has stopped: the link to the drive is down.</source>
        <translation>サンプリングを停止しました：ドライブとの通信が切断されています。</translation>
    </message>
    <message>
        <location line="+280"/>
        <source>The record has reached %1 samples; from now on the oldest samples are dropped.</source>
        <translation>記録が %1 サンプルに達しました。以降は古いサンプルから破棄されます。</translation>
    </message>
    <message>
        <location line="+500"/>
        <source>No channels are enabled or no data to save</source>
        <translation>有効なチャンネルがないか、保存するデータがありません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Wave File</source>
        <translation>波形ファイルを保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Wave Files (*.wave)</source>
        <translation>波形ファイル (*.wave)</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+122"/>
        <source>Discrete</source>
        <translation>離散</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+51"/>
        <location line="+16"/>
        <location line="+4"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Cannot save file: %1</source>
        <translation>ファイルを保存できません: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Success</source>
        <translation>完了</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wave data saved successfully!</source>
        <translation>波形データを保存しました。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Wave File</source>
        <translation>波形ファイルを開く</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error occurred while loading CSV file data</source>
        <translation>CSV ファイルのデータの読み込み中にエラーが発生しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error occurred while loading wave file data</source>
        <translation>波形ファイルのデータの読み込み中にエラーが発生しました</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot open file: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is larger than %1 MB and is not read: %2</source>
        <translation>ファイルが %1 MB を超えているため読み込みません: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file holds more than %1 rows and is not read: %2</source>
        <translation>ファイルに %1 行を超える行があるため、読み込みません: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No valid data found in file: %1</source>
        <translation>ファイルに有効なデータがありません: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to read data from file: %1</source>
        <translation>ファイルからデータを読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>CurrentValueDelegate</name>
    <message>
        <location filename="../../parameters/currentvaluedelegate.cpp" line="+87"/>
        <source>Connection Warning</source>
        <translation>接続の警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device is not connected! Cannot write parameter value to device.</source>
        <translation>機器が接続されていません。パラメータ値を機器に書き込めません。</translation>
    </message>
</context>
<context>
    <name>Dat</name>
    <message>
        <location filename="../../datamodel/dat.cpp" line="+331"/>
        <source>The parameter dictionary %1 cannot be used: it has no column %2. %3</source>
        <translation>パラメータ辞書 %1 は使用できません: 列 %2 がありません。%3</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No parameters were loaded.</source>
        <translation>パラメータは読み込まれませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The parameters loaded before are kept.</source>
        <translation>以前に読み込んだパラメータを保持します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>DebugWidget</name>
    <message>
        <location filename="../../forms/debugwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Debug Mode</source>
        <translation>デバッグモード</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../comm/debugwidget.cpp" line="+210"/>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Func</source>
        <translation>機能</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../comm/debugwidget.cpp" line="-70"/>
        <location line="+76"/>
        <source>Read</source>
        <translation>読出し</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write</source>
        <translation>書込み</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Addr</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+72"/>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location filename="../../comm/debugwidget.cpp" line="-113"/>
        <location line="+22"/>
        <location line="+4"/>
        <location line="+25"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Please connect to the device first!</source>
        <translation>先に機器に接続してください。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Address must be a valid hexadecimal value with max 4 characters!</source>
        <translation>アドレスは4文字以内の有効な16進数で入力してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data must be a valid hexadecimal value with max 4 characters!</source>
        <translation>データは4文字以内の有効な16進数で入力してください。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Custom data must be a valid hexadecimal value!</source>
        <translation>カスタムデータは有効な16進数で入力してください。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send -&gt; </source>
        <translation>送信 -&gt; </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recv &lt;- </source>
        <translation>受信 &lt;- </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Canopen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Length:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data:</source>
        <translation>データ:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Save Log</source>
        <translation>ログを保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Files (*.log);;Text Files (*.txt);;All Files (*)</source>
        <translation>ログファイル (*.log);;テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+18"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+18"/>
        <source>Cannot write file %1:
%2</source>
        <translation>ファイル %1 に書き込めません:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log saved to %1</source>
        <translation>ログを %1 に保存しました</translation>
    </message>
</context>
<context>
    <name>DemoRibbonWindow</name>
    <message>
        <location filename="../../shell/demoribbonwindow.cpp" line="+34"/>
        <source>Ctrl+F1</source>
        <translation>Ctrl+F1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unfold the Ribbon</source>
        <translation>リボンを展開</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fold the Ribbon</source>
        <translation>リボンを折りたたむ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Common Customization</source>
        <translation>共通のカスタマイズ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show Help</source>
        <translation>ヘルプを表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Help for: %1</source>
        <translation>ヘルプを表示: %1</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../../forms/downloader.ui" line="+23"/>
        <location filename="../../update/downloader.cpp" line="+39"/>
        <location line="+364"/>
        <location line="+32"/>
        <source>Updater</source>
        <translation>アップデータ</translation>
    </message>
    <message>
        <location line="+67"/>
        <location filename="../../update/downloader.cpp" line="-296"/>
        <location line="+151"/>
        <source>Downloading updates</source>
        <translation>更新をダウンロード中</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Time remaining: 0 minutes</source>
        <translation>残り時間: 0分</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../update/downloader.cpp" line="-152"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../../update/downloader.cpp" line="-21"/>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+278"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="-257"/>
        <location line="+179"/>
        <source>Time remaining</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+160"/>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <location line="-156"/>
        <source>Only https addresses are downloaded.</source>
        <translation>ダウンロードできるのはhttpsアドレスのみです。</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <location line="+176"/>
        <location line="+19"/>
        <source>Failed to save update files</source>
        <translation>更新ファイルを保存できませんでした</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Downloading Updates</source>
        <translation>更新をダウンロード中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Remaining</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+50"/>
        <location filename="../../update/updatedialog.cpp" line="+315"/>
        <source>the download is larger than %1 MB</source>
        <translation>ダウンロードが %1 MB を超えています</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>about one hour</source>
        <translation>約1時間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>about %1 hours</source>
        <translation>約%1時間</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1分</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minutes</source>
        <translation>%1分</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 second</source>
        <translation>1秒</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 seconds</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The download was cancelled.</source>
        <translation>ダウンロードはキャンセルされました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server answered with status %1.</source>
        <translation>サーバーがステータス %1 を返しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server sent no data.</source>
        <translation>サーバーからデータが送られてきませんでした。</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+74"/>
        <location line="+8"/>
        <location line="+4"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Cannot find downloaded update!</source>
        <translation>ダウンロードした更新が見つかりません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download complete!</source>
        <translation>ダウンロードが完了しました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>インストーラは別ウィンドウで開きます</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>「OK」をクリックすると更新のインストールを開始します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>更新をインストールするには、アプリケーションを終了する必要がある場合があります。これは必須の更新のため、ここで終了するとアプリケーションが閉じます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>更新をインストールするには、アプリケーションを終了する必要がある場合があります。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>「開く」ボタンをクリックして更新を適用してください</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>ダウンロードをキャンセルしますか？これは必須の更新のため、ここで終了するとアプリケーションが閉じます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>ダウンロードをキャンセルしますか？</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Failed to extract update files</source>
        <translation>更新ファイルを展開できませんでした</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update script not found: %1</source>
        <translation>更新スクリプトが見つかりません: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to start update script. Please manually run %1 in the application directory.</source>
        <translation>更新スクリプトを起動できませんでした。アプリケーションのフォルダで %1 を手動で実行してください。</translation>
    </message>
</context>
<context>
    <name>FaultManageWidget</name>
    <message>
        <location filename="../../forms/faultmanagewidget.ui" line="+14"/>
        <source>FaultManageWidget</source>
        <translation>故障管理</translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+525"/>
        <source>Reset Fault</source>
        <translation>故障リセット</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Error State</source>
        <translation>故障状態</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Solution</source>
        <translation>対策</translation>
    </message>
    <message>
        <location filename="../../drive/faultmanagewidget.cpp" line="-324"/>
        <source>Error Code</source>
        <translation>故障コード</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error Type</source>
        <translation>故障種類</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record %1</source>
        <translation>履歴%1</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>内容</translation>
    </message>
</context>
<context>
    <name>GroupCommunication</name>
    <message>
        <location filename="../../shell/groupcommunication.cpp" line="+22"/>
        <location line="+51"/>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+51"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+30"/>
        <location line="+4"/>
        <location line="+18"/>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+25"/>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
</context>
<context>
    <name>GroupFunction</name>
    <message>
        <location filename="../../shell/groupfunction.cpp" line="+34"/>
        <location line="+114"/>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+67"/>
        <location line="+44"/>
        <source>Parameter</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+80"/>
        <location line="+27"/>
        <source>Oscilloscope</source>
        <translation>オシロスコープ</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+1"/>
        <location line="+71"/>
        <location line="+35"/>
        <location line="+1"/>
        <source>Scope</source>
        <translation>スコープ</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+89"/>
        <location line="+19"/>
        <source>Motor Tuning</source>
        <translation>モータチューニング</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+95"/>
        <location line="+13"/>
        <source>Fault Manage</source>
        <translation>故障管理</translation>
    </message>
</context>
<context>
    <name>GroupHelp</name>
    <message>
        <location filename="../../shell/grouphelp.cpp" line="+23"/>
        <location line="+43"/>
        <source>Help Document</source>
        <translation>ヘルプ文書</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Open help document</source>
        <translation>ヘルプ文書を開く</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Assistant</source>
        <translation>アシスタント</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Open AI assistant</source>
        <translation>AIアシスタントを開く</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Third Part Liscence</source>
        <translation>サードパーティライセンス</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+42"/>
        <source>Open Third Part Liscence</source>
        <translation>サードパーティライセンスを開く</translation>
    </message>
</context>
<context>
    <name>GroupSystem</name>
    <message>
        <location filename="../../shell/groupsystem.cpp" line="+19"/>
        <location line="+19"/>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+19"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Switch Language</source>
        <translation>言語の切替</translation>
    </message>
</context>
<context>
    <name>GroupVersion</name>
    <message>
        <location filename="../../shell/groupversion.cpp" line="+23"/>
        <location line="+41"/>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Show version information</source>
        <translation>バージョン情報を表示</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+27"/>
        <location line="+6"/>
        <location line="+8"/>
        <source>Check Update</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The update server could not be reached.</source>
        <translation>更新サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There are currently no updates available.</source>
        <translation>現在利用できる更新はありません。</translation>
    </message>
</context>
<context>
    <name>GroupView</name>
    <message>
        <location filename="../../shell/groupview.cpp" line="+22"/>
        <location line="+58"/>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>Full Screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+32"/>
        <location line="+24"/>
        <source>Mdi Mode</source>
        <translation>MDIモード</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+32"/>
        <location line="+23"/>
        <source>Tab Mode</source>
        <translation>タブモード</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+53"/>
        <source>Tile Window</source>
        <translation>並べて表示</translation>
    </message>
</context>
<context>
    <name>GroupWebSite</name>
    <message>
        <location filename="../../shell/groupwebsite.cpp" line="+19"/>
        <location line="+1"/>
        <location line="+13"/>
        <location line="+1"/>
        <source>Morvu</source>
        <translation>Morvu</translation>
    </message>
</context>
<context>
    <name>LogWidget</name>
    <message>
        <location filename="../../forms/logwidget.ui" line="+14"/>
        <location filename="../../comm/logwidget.cpp" line="+40"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+64"/>
        <location filename="../../comm/logwidget.cpp" line="+1"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../comm/logwidget.cpp" line="+1"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/mainwindow.ui" line="+14"/>
        <source>MainWindow</source>
        <translation>メインウィンドウ</translation>
    </message>
    <message>
        <location line="+86"/>
        <location filename="../../shell/mainwindow.cpp" line="+253"/>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <location line="+127"/>
        <location filename="../../shell/mainwindow.cpp" line="+2"/>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../shell/mainwindow.cpp" line="+1"/>
        <source>Control Panel</source>
        <translation>操作パネル</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../shell/mainwindow.cpp" line="+1"/>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <location filename="../../shell/mainwindow.cpp" line="-185"/>
        <source>Output Frequency</source>
        <translation>出力周波数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Voltage</source>
        <translation>母線電圧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Current</source>
        <translation>出力電流</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Voltage</source>
        <translation>出力電圧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Torque</source>
        <translation>出力トルク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Temperature</source>
        <translation>インバータ温度</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+98"/>
        <source>MVDriver</source>
        <translation>MVDriver</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Press Esc to exit fullscreen.</source>
        <translation>Escキーで全画面表示を終了します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+537"/>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <location line="-528"/>
        <location line="+56"/>
        <source>Exit Full Screen</source>
        <translation>全画面を終了</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+62"/>
        <location line="+567"/>
        <source>Enter Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detach</source>
        <translation>切り離す</translation>
    </message>
    <message>
        <location line="+163"/>
        <location line="+175"/>
        <location line="+75"/>
        <source>Current fault: Unknown</source>
        <translation>現在の故障: 不明</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+63"/>
        <source>Current fault: No fault</source>
        <translation>現在の故障: なし</translation>
    </message>
    <message>
        <location line="-242"/>
        <location line="+225"/>
        <source>Click to reset fault</source>
        <translation>クリックして故障をリセット</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+69"/>
        <source>Current fault: Invalid fault code</source>
        <translation>現在の故障: 無効な故障コード</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+5"/>
        <location line="+32"/>
        <source>Current fault</source>
        <translation>現在の故障</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Device is not connected!</source>
        <translation>機器が接続されていません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fault reset command sent</source>
        <translation>故障リセット指令を送信しました</translation>
    </message>
</context>
<context>
    <name>MonitorTableView</name>
    <message>
        <location filename="../../parameters/monitortableview.cpp" line="+98"/>
        <source>Func Code</source>
        <translation>機能コード</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Value</source>
        <translation>現在値</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+21"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+20"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a row to delete.</source>
        <translation>削除する行を選択してください。</translation>
    </message>
</context>
<context>
    <name>MotorTuningWidget</name>
    <message>
        <location filename="../../forms/motortuningwidget.ui" line="+14"/>
        <source>Motor Tuning</source>
        <translation>モータチューニング</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Step 1. Basic motor parameter adjustment</source>
        <translation>ステップ1. モータ基本パラメータの設定</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Step 2. Start tuning</source>
        <translation>ステップ2. チューニング開始</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Step 3. Tuning result</source>
        <translation>ステップ3. チューニング結果</translation>
    </message>
    <message>
        <location line="+83"/>
        <location line="+6"/>
        <location filename="../../drive/motortuningwidget.cpp" line="+420"/>
        <location line="+22"/>
        <source>Motor Type</source>
        <translation>モータ種類</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+6"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-21"/>
        <location line="+22"/>
        <source>Run Control Mode</source>
        <translation>制御方式</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-21"/>
        <location line="+22"/>
        <source>Basic Motor Parameters</source>
        <translation>モータ基本パラメータ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Motor Rated Power</source>
        <translation>モータ定格出力</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motor Rated Voltage</source>
        <translation>モータ定格電圧</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+675"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="-668"/>
        <source>Motor Rated Current</source>
        <translation>モータ定格電流</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+541"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="-534"/>
        <source>Motor Rated Frequency</source>
        <translation>モータ定格周波数</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motor Rated Speed</source>
        <translation>モータ定格回転速度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+609"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-21"/>
        <location line="+41"/>
        <source>Encoder Parameters</source>
        <translation>エンコーダパラメータ</translation>
    </message>
    <message>
        <location line="-603"/>
        <source>Encoder Type</source>
        <translation>エンコーダ種類</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Encoder Lines</source>
        <translation>エンコーダパルス数</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Next &gt;</source>
        <translation>次へ &gt;</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Tuning configuration</source>
        <translation>チューニング設定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run Command Channel</source>
        <translation>運転指令チャネル</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Motor Tuning Type</source>
        <translation>モータオートチューニング方式</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Start Auto-tuning</source>
        <translation>オートチューニング開始</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop Auto-tuning</source>
        <translation>オートチューニング停止</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>&lt; Previous</source>
        <translation>&lt; 戻る</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-39"/>
        <location line="+73"/>
        <source>Asynchronous Motor Parameters</source>
        <translation>誘導モータパラメータ</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+144"/>
        <source>Stator Resistance</source>
        <translation>固定子抵抗</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+27"/>
        <location line="+117"/>
        <source>Ω</source>
        <translation>Ω</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Rotor Resistance</source>
        <translation>回転子抵抗</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Leakage Inductance</source>
        <translation>漏れインダクタンス</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+27"/>
        <location line="+90"/>
        <location line="+27"/>
        <source>mH</source>
        <translation>mH</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Mutual Inductance</source>
        <translation>相互インダクタンス</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No-load Current</source>
        <translation>無負荷電流</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-72"/>
        <location line="+73"/>
        <source>Synchronous Motor Parameters</source>
        <translation>同期モータパラメータ</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Direct-axis Inductance</source>
        <translation>d軸インダクタンス</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Quadrature-axis Inductance</source>
        <translation>q軸インダクタンス</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Back EMF</source>
        <translation>逆起電力</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Encoder Installation Angle</source>
        <translation>エンコーダ取付角</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Note: When adjusting the self-learning results, click Enter to confirm after modifying the parameters</source>
        <translation>注意: チューニング結果を調整する場合は、パラメータを変更した後にEnterキーを押して確定してください</translation>
    </message>
    <message>
        <location filename="../../drive/motortuningwidget.cpp" line="-200"/>
        <source>Tuning mode</source>
        <translation>チューニング方式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Applicable situation</source>
        <translation>適用条件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuning effect</source>
        <translation>チューニング効果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No-load  motor rotation self-learning (all parameters)</source>
        <translation>無負荷回転チューニング (全パラメータ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the motor is easily separated from the load</source>
        <translation>モータを負荷から容易に切り離せる場合</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best
The self-learning of asynchronous motors results in: stator resistance, rotor resistance, leakage inductive reactance, mutual inductive reactance, and no-load current of asynchronous motors
The synchronous motor self-learns to obtain: stator resistance, direct shaft inductance, alternating shaft inductance, and back electromotive force of the synchronous motor</source>
        <translation>最良
誘導モータのチューニングで得られる値: 固定子抵抗、回転子抵抗、漏れインダクタンス、相互インダクタンス、無負荷電流
同期モータのチューニングで得られる値: 固定子抵抗、d軸インダクタンス、q軸インダクタンス、逆起電力</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Static self-learning (partial parameters)</source>
        <translation>静止チューニング (一部パラメータ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the motor is difficult to separate from the load or does not allow dynamic tuning operation.The back electromotive force (F03.23) of the synchronous motor will be estimated based on the motor parameters. It is advisable to manually input the accurate value.</source>
        <translation>モータを負荷から切り離しにくい場合、または回転を伴うチューニングができない場合。同期モータの逆起電力 (F03.23) はモータパラメータから推定されるため、正確な値を手動で入力することをお勧めします。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal
The self-learning of asynchronous motors results in: stator resistance, rotor resistance, and leakage inductive reactance of asynchronous motors
The synchronous motor self-learns to obtain: stator resistance, direct shaft inductance, and alternating shaft inductance of the synchronous motor</source>
        <translation>標準
誘導モータのチューニングで得られる値: 固定子抵抗、回転子抵抗、漏れインダクタンス
同期モータのチューニングで得られる値: 固定子抵抗、d軸インダクタンス、q軸インダクタンス</translation>
    </message>
    <message>
        <location line="+114"/>
        <location line="+73"/>
        <source>Control Mode</source>
        <translation>制御モード</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Auto-tuning Fault</source>
        <translation>オートチューニング異常</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning stopped due to a fault!</source>
        <translation>故障によりモータオートチューニングが停止しました。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Auto-tuning Not Started</source>
        <translation>オートチューニング未開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drive did not run the motor auto-tuning. Check the run command channel and the tuning type, then start again.</source>
        <translation>インバータはモータオートチューニングを実行しませんでした。運転指令チャネルとチューニング種類を確認し、もう一度開始してください。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Auto-tuning Completed</source>
        <translation>オートチューニング完了</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning completed!</source>
        <translation>モータオートチューニングが完了しました。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%p% (time-out in %1 s)</source>
        <translation>%p%（%1 秒後にタイムアウト）</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You should connect driver first!</source>
        <translation>先にインバータに接続してください。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Auto-tuning Stopped</source>
        <translation>オートチューニング停止</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning stopped!</source>
        <translation>モータオートチューニングを停止しました。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Auto-tuning Timed Out</source>
        <translation>オートチューニングタイムアウト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor auto-tuning did not end within %1 s and was stopped!</source>
        <translation>モータオートチューニングが %1 秒以内に終了しなかったため停止しました。</translation>
    </message>
</context>
<context>
    <name>PageConverter</name>
    <message>
        <location filename="../../shell/pageconverter.cpp" line="+18"/>
        <location line="+8"/>
        <source>Converter</source>
        <translation>インバータ</translation>
    </message>
</context>
<context>
    <name>PageGeneral</name>
    <message>
        <location filename="../../shell/pagegeneral.cpp" line="+18"/>
        <location line="+8"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>PageHelp</name>
    <message>
        <location filename="../../shell/pagehelp.cpp" line="+20"/>
        <location line="+2"/>
        <location line="+7"/>
        <location line="+4"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+11"/>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+11"/>
        <source>Website</source>
        <translation>Webサイト</translation>
    </message>
</context>
<context>
    <name>ParameterWidget</name>
    <message>
        <location filename="../../forms/parameterwidget.ui" line="+7"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Parameter List</source>
        <translation>パラメータ一覧</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Import parameters</source>
        <translation>パラメータをインポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export parameters</source>
        <translation>パラメータをエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare parameters</source>
        <translation>パラメータを比較</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search parameters</source>
        <translation>パラメータを検索</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../parameters/parameterwidget.cpp" line="+745"/>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Permission settings</source>
        <translation>権限設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../parameters/parameterwidget.cpp" line="+6"/>
        <source>Permission</source>
        <translation>権限</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Write all function codes</source>
        <translation>すべての機能コードを書き込む</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write All</source>
        <translation>一括書込み</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Write to EEPROM</source>
        <translation>EEPROMに書込み</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:600; color:#000000; background-color:#ffeb3b;&quot;&gt;Note:&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; When the highest bit of the communication address in binary is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;1&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;, the communication only writes to the inverter&apos;s RAM and is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;not retained&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; after power loss. When the highest bit of the communication address in binary is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;, the communication writes to the EEPROM and is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;retained&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; after power loss.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;Taking &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#6200ea;&quot;&gt;F01.10&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; as an example, if the communication address &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x810A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; is used, the data will &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;not be retained&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; after power loss, whereas using &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x010A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; will ensure the data is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;stored permanently&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:600; color:#000000; background-color:#ffeb3b;&quot;&gt;注意:&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; 通信アドレスの2進数の最上位ビットが &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;1&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; の場合、書込みはインバータのRAMのみに行われ、電源を切ると値は&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;保持されません&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;。通信アドレスの2進数の最上位ビットが &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; の場合、書込みはEEPROMに行われ、電源を切っても値は&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;保持されます&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;。&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#6200ea;&quot;&gt;F01.10&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; を例にとると、通信アドレス &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x810A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; を使うとデータは電源を切ると&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;保持されません&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;が、&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x010A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; を使うとデータは&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;永続的に保存されます&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Function Code Comment</source>
        <translation>機能コードの説明</translation>
    </message>
    <message>
        <location filename="../../parameters/parametercsv.cpp" line="+460"/>
        <location line="+189"/>
        <location filename="../../parameters/parameterwidget.cpp" line="-461"/>
        <location line="+7"/>
        <location line="+80"/>
        <location line="+8"/>
        <location line="+601"/>
        <location line="+309"/>
        <location line="+72"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../../parameters/parameterwidget.cpp" line="-1076"/>
        <source>Parameters directory not found: %1</source>
        <translation>パラメータフォルダが見つかりません: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Root Property.ini file not found or invalid: %1</source>
        <translation>ルートのProperty.iniが見つからないか無効です: %1</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Property.ini file not found in directory: %1</source>
        <translation>フォルダにProperty.iniがありません: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Name key is empty in file: %1</source>
        <translation>ファイルのNameキーが空です: %1</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>Func Code</source>
        <translation>機能コード</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Value</source>
        <translation>現在値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default Value</source>
        <translation>初期値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min Value</source>
        <translation>最小値</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max Value</source>
        <translation>最大値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjustable Properties</source>
        <translation>変更可否</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display Base</source>
        <translation>表示形式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus Address</source>
        <translation>Modbusアドレス</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+139"/>
        <source>The function codes that are selected and modified later will be stored in the EEprom</source>
        <translation>これ以降に選択・変更した機能コードはEEPROMに保存されます</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Search parameters function will be implemented.</source>
        <translation>パラメータ検索機能は今後実装予定です。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Permission settings function will be implemented.</source>
        <translation>権限設定機能は今後実装予定です。</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Unknown Parameter</source>
        <translation>不明なパラメータ</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Address %1 not found in Database.</source>
        <translation>アドレス %1 がデータベースにありません。</translation>
    </message>
    <message>
        <location filename="../../parameters/bulkwritepolicy.cpp" line="+84"/>
        <source>no value</source>
        <translation>値なし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a number</source>
        <translation>数値ではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 = %2 (%3)</source>
        <translation>%1 = %2 (%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>; and %1 more</source>
        <translation>、ほか %1 件</translation>
    </message>
    <message>
        <location filename="../../parameters/parameterwidget.cpp" line="+308"/>
        <source>Device is not connected!</source>
        <translation>機器が接続されていません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm Write</source>
        <translation>書込みの確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to write all parameters to the device?
This operation cannot be undone.</source>
        <translation>すべてのパラメータを機器に書き込みますか？
この操作は元に戻せません。</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Write Complete</source>
        <translation>書込み完了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfully written %1 parameters to the device.</source>
        <translation>%1 個のパラメータを機器に書き込みました。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parameters not written to the device: %1. %2</source>
        <translation>機器に書き込まれなかったパラメータ: %1。%2</translation>
    </message>
    <message>
        <location filename="../../parameters/parametercsv.cpp" line="-343"/>
        <source>Export Parameters</source>
        <translation>パラメータのエクスポート</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+172"/>
        <source>CSV Files (*.csv)</source>
        <translation>CSVファイル (*.csv)</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+80"/>
        <location line="+38"/>
        <location line="+14"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Failed to create export file!</source>
        <translation>エクスポートファイルを作成できませんでした。</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Failed to write export file!</source>
        <translation>エクスポートファイルに書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exported %1 of %2 parameters: the other values could not be read from the device.</source>
        <translation>%2 個中 %1 個のパラメータをエクスポートしました。残りの値は機器から読み出せませんでした。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Import Parameters</source>
        <translation>パラメータのインポート</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to open import file!</source>
        <translation>インポートファイルを開けませんでした。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid CSV file format!</source>
        <translation>CSVファイルの形式が無効です。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connection Active</source>
        <translation>接続中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device is connected. Do you want to disconnect before importing?

Select &apos;Yes&apos; to disconnect and open parameter viewing.
Select &apos;No&apos; to stay connected and import parameters into the device.
Select &apos;Cancel&apos; to abort import.</source>
        <translation>機器に接続中です。インポートの前に切断しますか？

「はい」: 切断してパラメータを表示します。
「いいえ」: 接続したまま機器にパラメータをインポートします。
「キャンセル」: インポートを中止します。</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>not a parameter line</source>
        <translation>パラメータ行ではありません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>0x%1 is not a parameter of this drive</source>
        <translation>0x%1 はこのインバータのパラメータではありません</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a command, never imported</source>
        <translation>%1 は指令のためインポートしません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 comes from a failed read</source>
        <translation>%1 は読み出しに失敗した値です</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Lines of the file not imported: %1. %2</source>
        <translation>インポートされなかったファイルの行: %1。%2</translation>
    </message>
</context>
<context>
    <name>QCustomPlotWidget</name>
    <message>
        <location filename="../../scope/qcustomplotwidget.cpp" line="+468"/>
        <source>Oscilloscope Help</source>
        <translation>オシロスコープのヘルプ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Oscilloscope Operation Guide</source>
        <translation>オシロスコープ操作ガイド</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouse Operations:</source>
        <translation>マウス操作:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Left Click + Drag (on waveform): Click any point on waveform and drag - that point will precisely follow mouse cursor for vertical positioning</source>
        <translation>1. 左クリック + ドラッグ（波形上）: 波形上の任意の点をクリックしてドラッグすると、その点がマウスカーソルに正確に追従し、上下の位置を調整できます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Left Click + Drag (empty area): Pan view</source>
        <translation>2. 左クリック + ドラッグ（空白部分）: 表示を移動</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3. Right Click + Drag: Rectangle zoom selection</source>
        <translation>3. 右クリック + ドラッグ: 矩形範囲を拡大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Right Click: Return to previous view</source>
        <translation>4. 右クリック: 前の表示に戻る</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5. Ctrl + Right Click: Return to initial view</source>
        <translation>5. Ctrl + 右クリック: 初期表示に戻る</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveform Interaction:</source>
        <translation>波形の操作:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1. Mouse Hover: Waveform becomes bold for easy identification</source>
        <translation>1. マウスホバー: 波形が太く表示され、見分けやすくなります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Cursor Change: Shows vertical resize cursor when hovering over waveform</source>
        <translation>2. カーソルの変化: 波形にマウスを合わせると上下移動用のカーソルが表示されます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Precise Drag: Click any point on waveform - that exact point will track mouse cursor position</source>
        <translation>3. 精密ドラッグ: 波形上の任意の点をクリックすると、その点がそのままマウスカーソルの位置に追従します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Wheel Operations:</source>
        <translation>マウスホイール操作:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1. Mouse Wheel: Zoom in/out</source>
        <translation>1. マウスホイール: 拡大/縮小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Ctrl + Wheel: Zoom X-axis only</source>
        <translation>2. Ctrl + ホイール: X軸のみ拡大/縮小</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3. Shift + Wheel: Zoom Y-axis only</source>
        <translation>3. Shift + ホイール: Y軸のみ拡大/縮小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oscilloscope display instructions:</source>
        <translation>オシロスコープ表示の説明:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Y-axis scale is represented using scientific notation,</source>
        <translation>Y軸スケールは指数表記で表され、</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For instance, the current channel 2.00E-01 indicates that each division of the Y-axis height corresponds to (2 * 10^-1) A</source>
        <translation>例えば、電流チャンネルの 2.00E-01 は、Y軸の1目盛りが (2 * 10^-1) A に相当することを示します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Y-axis offset is based on the horizontal axis of the oscilloscope center as a reference</source>
        <translation>Y軸オフセットは、オシロスコープ中央の水平軸を基準とします</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../shell/detachedwindow.cpp" line="+92"/>
        <source>Reattach</source>
        <translation>元に戻す</translation>
    </message>
</context>
<context>
    <name>RawValue</name>
    <message>
        <location filename="../../datamodel/rawvalue.cpp" line="+188"/>
        <source>The value cannot be converted: the conversion formula of this parameter does not give a number. Nothing was written.</source>
        <translation>値を変換できません: このパラメータの変換式からは数値が得られません。何も書き込まれていません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please enter a value between %1 and %2</source>
        <translation>%1～%2 の値を入力してください</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Please enter a number, with a point as the decimal separator (for example 0.29)</source>
        <translation>小数点にはピリオドを使用して数値を入力してください (例: 0.29)</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonbar.cpp" line="+381"/>
        <source>Collapse the Ribbon</source>
        <translation>リボンを最小化</translation>
    </message>
</context>
<context>
    <name>RibbonQuickAccessBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonquickaccessbar.cpp" line="+46"/>
        <location line="+90"/>
        <source>Customize Quick Access Toolbar</source>
        <translation>クイックアクセスツールバーのカスタマイズ</translation>
    </message>
</context>
<context>
    <name>RibbonSearchBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonsearchbar.cpp" line="+136"/>
        <source>Get help on &quot;%1&quot;</source>
        <translation>「%1」のヘルプ</translation>
    </message>
</context>
<context>
    <name>ScopeWidget</name>
    <message>
        <location filename="../../forms/scopewidget.ui" line="+20"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Xmin:</source>
        <translation>Xmin:</translation>
    </message>
    <message>
        <location line="+61"/>
        <source> Xmax:</source>
        <translation> Xmax:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>X1:</source>
        <translation>X1:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>X2:</source>
        <translation>X2:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>dX:</source>
        <translation>dX:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>1/dX:</source>
        <translation>1/dX:</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Scope Mode: Import. Switch to Normal Mode press &lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;here&lt;/a&gt;.</source>
        <translation>スコープモード: インポート。通常モードに切り替えるには&lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;ここ&lt;/a&gt;をクリックしてください。</translation>
    </message>
    <message>
        <location line="+300"/>
        <source>X1</source>
        <translation>X1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <location line="+393"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <location line="-1495"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>Y Scale</source>
        <translation>Yスケール</translation>
    </message>
    <message>
        <location line="-1494"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>V/div</source>
        <translation>V/div</translation>
    </message>
    <message>
        <location line="-1536"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>Small</source>
        <translation>微調整</translation>
    </message>
    <message>
        <location line="-1517"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>Y Offset</source>
        <translation>Yオフセット</translation>
    </message>
    <message>
        <location line="-1494"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="-1504"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>Y1:</source>
        <translation>Y1:</translation>
    </message>
    <message>
        <location line="-1526"/>
        <location line="+50"/>
        <location line="+50"/>
        <location line="+416"/>
        <location line="+50"/>
        <location line="+50"/>
        <location line="+416"/>
        <location line="+50"/>
        <location line="+50"/>
        <location line="+416"/>
        <location line="+50"/>
        <location line="+50"/>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <location line="-1620"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>Y2:</source>
        <translation>Y2:</translation>
    </message>
    <message>
        <location line="-1498"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>dY:</source>
        <translation>dY:</translation>
    </message>
    <message>
        <location filename="../../oscilloscope/scopewidget.cpp" line="+246"/>
        <source>/div</source>
        <translation>/div</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Select Channel %1 Color</source>
        <translation>チャンネル %1 の色を選択</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sampling</source>
        <translation>サンプリング</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File Open</source>
        <translation>ファイル表示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mode Switch</source>
        <translation>モード切替</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current mode: %1. Switching to Normal mode before sampling.</source>
        <translation>現在のモード: %1。サンプリングの前に通常モードに切り替えます。</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Open Wave File</source>
        <translation>波形ファイルを開く</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+93"/>
        <source>Wave Files (*.wave)</source>
        <translation>波形ファイル (*.wave)</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+8"/>
        <location line="+73"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>Cannot open file: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File is too large to open: %1</source>
        <translation>ファイルが大きすぎるため開けません: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No valid data found in file: %1</source>
        <translation>ファイルに有効なデータがありません: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read data from file: %1</source>
        <translation>ファイルからデータを読み込めませんでした: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error occurred while loading CSV file data</source>
        <translation>CSV ファイルのデータの読み込み中にエラーが発生しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error occurred while loading wave file data</source>
        <translation>波形ファイルのデータの読み込み中にエラーが発生しました</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No channels are enabled or no data to save</source>
        <translation>有効なチャンネルがないか、保存するデータがありません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Wave File</source>
        <translation>波形ファイルを保存</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot save file: %1</source>
        <translation>ファイルを保存できません: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Success</source>
        <translation>完了</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wave data saved successfully!</source>
        <translation>波形データを保存しました。</translation>
    </message>
</context>
<context>
    <name>SelectAddrDialog</name>
    <message>
        <location filename="../../forms/selectaddrdialog.ui" line="+14"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+441"/>
        <source>Select Func Code</source>
        <translation>機能コードの選択</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="-351"/>
        <location line="+352"/>
        <source>Func Code</source>
        <translation>機能コード</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>Selected Func Code</source>
        <translation>選択した機能コード</translation>
    </message>
    <message>
        <location line="+40"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../parameters/selectaddrdialog.cpp" line="-355"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D00 directory not found: %1</source>
        <translation>D00フォルダが見つかりません: %1</translation>
    </message>
    <message>
        <location line="+262"/>
        <source>Save Changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected addresses have been modified. Do you want to save the changes?</source>
        <translation>選択したアドレスが変更されています。変更を保存しますか？</translation>
    </message>
</context>
<context>
    <name>SwitchLanguageDialog</name>
    <message>
        <location filename="../../forms/switchlanguagedialog.ui" line="+26"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../../forms/updatedialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Latest Version:</source>
        <translation>最新バージョン:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Release Date:</source>
        <translation>リリース日:</translation>
    </message>
    <message>
        <location line="+61"/>
        <location filename="../../update/updatedialog.cpp" line="-50"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../../update/updatedialog.cpp" line="+56"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>This program was built without a key to verify updates with, so updates cannot be installed.</source>
        <translation>このプログラムは更新を検証するための鍵を含まずにビルドされているため、更新をインストールできません。</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+71"/>
        <location line="+91"/>
        <location line="+5"/>
        <source>Failed to download update files: %1</source>
        <translation>更新ファイルをダウンロードできませんでした: %1</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>the update address is not an https address</source>
        <translation>更新アドレスがhttpsアドレスではありません</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <location line="+73"/>
        <location line="+24"/>
        <location line="+92"/>
        <source>Failed to save update files</source>
        <translation>更新ファイルを保存できませんでした</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>the server answered with status %1</source>
        <translation>サーバーがステータス %1 を返しました</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+13"/>
        <source>The update could not be verified and was not installed.</source>
        <translation>更新を検証できなかったため、インストールしませんでした。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>Failed to extract update files</source>
        <translation>更新ファイルを展開できませんでした</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The update archive does not hold a version newer than the installed one; it was not installed.</source>
        <translation>更新アーカイブにはインストール済みのバージョンより新しいバージョンが含まれていないため、インストールしませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update archive does not hold the announced version %1; it was not installed.</source>
        <translation>更新アーカイブには告知されたバージョン %1 が含まれていないため、インストールしませんでした。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Update Successful</source>
        <translation>更新完了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update files downloaded successfully. The program will restart to complete the update.</source>
        <translation>更新ファイルのダウンロードが完了しました。更新を完了するためにプログラムを再起動します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Update script not found: %1</source>
        <translation>更新スクリプトが見つかりません: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to start update script. Please manually run %1 in the application directory.</source>
        <translation>更新スクリプトを起動できませんでした。アプリケーションのフォルダで %1 を手動で実行してください。</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <location filename="../../update/updateoutcome.cpp" line="+96"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reason: %1</source>
        <translation>理由: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update was installed.</source>
        <translation>更新をインストールしました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update was installed: version %1 is running now.</source>
        <translation>更新をインストールしました: 現在はバージョン %1 が動作しています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be installed; the previous version was restored.</source>
        <translation>更新をインストールできなかったため、以前のバージョンを復元しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update was not installed; nothing was changed.</source>
        <translation>更新はインストールされませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be installed, and the previous version could not be restored in full. The files that were not put back are kept in %1 and are restored at the next start.</source>
        <translation>更新をインストールできず、以前のバージョンも完全には復元できませんでした。元に戻せなかったファイルは %1 に保管されており、次回の起動時に復元されます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An update that did not finish was undone; the previous version was restored.</source>
        <translation>完了しなかった更新を元に戻し、以前のバージョンを復元しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An update that did not finish left its backup in %1, but the update script could not be started to restore it.</source>
        <translation>完了しなかった更新のバックアップが %1 に残っていますが、それを復元するための更新スクリプトを起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <location filename="../../forms/versiondialog.ui" line="+14"/>
        <location filename="../../update/versiondialog.cpp" line="+16"/>
        <source>Version Information</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Current Version:</source>
        <translation>現在のバージョン:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Release Date:</source>
        <translation>リリース日:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
