<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="en">
<context>
    <name>AiDialog</name>
    <message>
        <location filename="../../update/aidialog.cpp" line="+104"/>
        <location line="+51"/>
        <location line="+98"/>
        <location line="+136"/>
        <source>Morvu AI Assistant</source>
        <translation>Morvu AI 助手</translation>
    </message>
    <message>
        <location line="-259"/>
        <location line="+260"/>
        <source>Please enter your question...</source>
        <translation>請輸入您的問題...</translation>
    </message>
    <message>
        <location line="-256"/>
        <location line="+257"/>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <location line="-235"/>
        <source>Hello, I am Morvu AI Assistant.&lt;br&gt;You can ask me questions about frequency inverters.</source>
        <translation>您好，我是 Morvu AI 助手。&lt;br&gt;您可以向我查詢有關變頻器的問題。</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+33"/>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You</source>
        <translation>我</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+26"/>
        <source>Error: Unable to establish secure connection. The assistant will operate in offline mode.</source>
        <translation>錯誤：無法建立安全連線，助手將以離線模式運作。</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Thinking...</source>
        <translation>正在思考...</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Error: TLS initialization failed. Please check your SSL configuration.</source>
        <translation>錯誤：TLS 初始化失敗，請檢查 SSL 設定。</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <location line="+2"/>
        <source>Error: %1</source>
        <translation>錯誤：%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the service answered with status %1</source>
        <translation>服務傳回狀態碼 %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>the answer is too large</source>
        <translation>回覆內容過大</translation>
    </message>
</context>
<context>
    <name>CommSettingDialog</name>
    <message>
        <location filename="../../forms/commsettingdialog.ui" line="+26"/>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Port:</source>
        <translation>串口：</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Baud:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Parity:</source>
        <translation>校驗：</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>None, 8, 1</source>
        <translation>無校驗, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Even, 8, 1</source>
        <translation>偶校驗, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odd, 8, 1</source>
        <translation>奇校驗, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None, 8, 2</source>
        <translation>無校驗, 8, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Even, 8, 2</source>
        <translation>偶校驗, 8, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odd, 8, 2</source>
        <translation>奇校驗, 8, 2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>ID:</source>
        <translation>站號：</translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../../comm/commsettingdialog.cpp" line="+180"/>
        <location line="+43"/>
        <location line="+186"/>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <location filename="../../comm/commsettingdialog.cpp" line="-230"/>
        <location line="+43"/>
        <location line="+235"/>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>Communication Setting</source>
        <translation>通訊設定</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>CANopen Address Range: 1-127</source>
        <translation>CANopen 地址範圍：1-127</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modbus Address Range: 0-247</source>
        <translation>Modbus 地址範圍：0-247</translation>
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
        <translation>請輸入有效的波特率！</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Parameter Update Confirmation</source>
        <translation>參數更新確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parameters have been modified offline.</source>
        <translation>參數已在離線狀態下修改。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to send the offline modified parameters to the device?</source>
        <translation>是否將離線修改的參數傳送到裝置？</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please select a serial port!</source>
        <translation>請選擇串口！</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open serial port!
Error: </source>
        <translation>開啟串口失敗！
錯誤：</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+49"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>ControlPanelWidget</name>
    <message>
        <location filename="../../forms/controlpanelwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Frequency Settings</source>
        <translation>頻率設定</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Target Frequency</source>
        <translation>目標頻率</translation>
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
        <translation>點動頻率</translation>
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
        <translation>運行控制</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Forward Run</source>
        <translation>正轉運行</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reverse Run</source>
        <translation>反轉運行</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Forward Jog</source>
        <translation>正轉點動</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reverse Jog</source>
        <translation>反轉點動</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Dec to Stop</source>
        <translation>減速停機</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Coast to Stop</source>
        <translation>自由停機</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Parameter Init</source>
        <translation>參數初始化</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Fault Reset</source>
        <translation>故障復位</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Terminal Control</source>
        <translation>端子控制</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>No.</source>
        <translation>編號</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Simulation</source>
        <translation>模擬</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Valid</source>
        <translation>有效</translation>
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
        <translation>監控</translation>
    </message>
    <message>
        <location filename="../../drive/controlpanelwidget.cpp" line="+171"/>
        <location line="+360"/>
        <location line="+105"/>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>Link lost: %1 not sent to the drive</source>
        <translation>連接已斷開：%1 未發送到驅動器</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>control command %1</source>
        <translation>控制命令 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DO simulation</source>
        <translation>DO模擬</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DI simulation</source>
        <translation>DI模擬</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Parameter Initialization</source>
        <translation>參數初始化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select initialization method:</source>
        <translation>請選擇初始化方式：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Parameter Initialization</source>
        <translation>全部參數初始化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial Parameter Initialization</source>
        <translation>部分參數初始化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+105"/>
        <source>ON</source>
        <translation>ON</translation>
    </message>
</context>
<context>
    <name>ConverterScopeWidget</name>
    <message>
        <location filename="../../forms/converterscopewidget.ui" line="+20"/>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>示波器模式：匯入。如要切換至正常模式，請按一下&lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;此處&lt;/a&gt;。</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>SampleRate</source>
        <translation>取樣週期</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../scope/converterscopewidget.cpp" line="+1654"/>
        <source>Continuous</source>
        <translation>連續</translation>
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
        <translation>Y 刻度</translation>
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
        <translation>微調</translation>
    </message>
    <message>
        <location line="-1517"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>Y Offset</source>
        <translation>Y 偏移</translation>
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
        <translation>%1（通道 CH%2）</translation>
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
        <translation>偵測到重複的通道：%1。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You should connect driver first!</source>
        <translation>請先連線變頻器！</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You should select at least one channel</source>
        <translation>請至少選擇一個通道</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampling</source>
        <translation>取樣</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Open</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode Switch</source>
        <translation>模式切換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current mode: %1. Switching to Normal mode before sampling.</source>
        <translation>目前模式：%1。取樣前將切換至正常模式。</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+294"/>
        <source>Scope</source>
        <translation>示波器</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The drive may still have been sampling when the link was lost. It has now been told to stop.</source>
        <translation>連接斷開時驅動器可能仍在採樣，現已向其發送停止命令。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sampling has stopped: the link to the drive is down.</source>
        <translation>採樣已停止：與驅動器的連接已斷開。</translation>
    </message>
    <message>
        <location line="+280"/>
        <source>The record has reached %1 samples; from now on the oldest samples are dropped.</source>
        <translation>記錄已達 %1 個取樣點；此後將捨棄最早的取樣點。</translation>
    </message>
    <message>
        <location line="+500"/>
        <source>No channels are enabled or no data to save</source>
        <translation>未啟用任何通道或沒有可儲存的資料</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Wave File</source>
        <translation>儲存波形檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Wave Files (*.wave)</source>
        <translation>波形檔案 (*.wave)</translation>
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
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Cannot save file: %1</source>
        <translation>無法儲存檔案：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wave data saved successfully!</source>
        <translation>波形資料儲存成功！</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Wave File</source>
        <translation>開啟波形檔案</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error occurred while loading CSV file data</source>
        <translation>載入 CSV 檔案資料時出錯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error occurred while loading wave file data</source>
        <translation>載入波形檔案資料時出錯</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot open file: %1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is larger than %1 MB and is not read: %2</source>
        <translation>檔案超過 %1 MB，未讀取：%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file holds more than %1 rows and is not read: %2</source>
        <translation>檔案超過 %1 行，未讀取：%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No valid data found in file: %1</source>
        <translation>檔案中找不到有效資料：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to read data from file: %1</source>
        <translation>從檔案讀取資料失敗：%1</translation>
    </message>
</context>
<context>
    <name>CurrentValueDelegate</name>
    <message>
        <location filename="../../parameters/currentvaluedelegate.cpp" line="+87"/>
        <source>Connection Warning</source>
        <translation>連線警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device is not connected! Cannot write parameter value to device.</source>
        <translation>裝置未連線！無法將參數值寫入裝置。</translation>
    </message>
</context>
<context>
    <name>Dat</name>
    <message>
        <location filename="../../datamodel/dat.cpp" line="+331"/>
        <source>The parameter dictionary %1 cannot be used: it has no column %2. %3</source>
        <translation>參數字典 %1 無法使用：缺少欄 %2。%3</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No parameters were loaded.</source>
        <translation>未載入任何參數。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The parameters loaded before are kept.</source>
        <translation>保留之前載入的參數。</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Debug Mode</source>
        <translation>除錯模式</translation>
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
        <translation>功能碼</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../comm/debugwidget.cpp" line="-70"/>
        <location line="+76"/>
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write</source>
        <translation>寫入</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Data</source>
        <translation>數據</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+72"/>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Clear</source>
        <translation>清除</translation>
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
        <translation>請先連線裝置！</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Address must be a valid hexadecimal value with max 4 characters!</source>
        <translation>地址必須是不超過 4 個字元的有效十六進位數！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data must be a valid hexadecimal value with max 4 characters!</source>
        <translation>數據必須是不超過 4 個字元的有效十六進位數！</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Custom data must be a valid hexadecimal value!</source>
        <translation>自訂數據必須是有效的十六進位數！</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send -&gt; </source>
        <translation>傳送 -&gt; </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recv &lt;- </source>
        <translation>接收 &lt;- </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Canopen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Length:</source>
        <translation>長度：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data:</source>
        <translation>數據：</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Save Log</source>
        <translation>儲存日誌</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Files (*.log);;Text Files (*.txt);;All Files (*)</source>
        <translation>日誌檔案 (*.log);;文字檔案 (*.txt);;所有檔案 (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+18"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+18"/>
        <source>Cannot write file %1:
%2</source>
        <translation>無法寫入檔案 %1：
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log saved to %1</source>
        <translation>日誌已儲存至 %1</translation>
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
        <translation>搜尋</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unfold the Ribbon</source>
        <translation>展開功能區</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fold the Ribbon</source>
        <translation>摺疊功能區</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Common Customization</source>
        <translation>常用自訂</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show Help</source>
        <translation>顯示說明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Help for: %1</source>
        <translation>顯示說明：%1</translation>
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
        <translation>更新程式</translation>
    </message>
    <message>
        <location line="+67"/>
        <location filename="../../update/downloader.cpp" line="-296"/>
        <location line="+151"/>
        <source>Downloading updates</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Time remaining: 0 minutes</source>
        <translation>剩餘時間：0 分鐘</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Open</source>
        <translation>開啟</translation>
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
        <translation>下載失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+278"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="-257"/>
        <location line="+179"/>
        <source>Time remaining</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+160"/>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="-156"/>
        <source>Only https addresses are downloaded.</source>
        <translation>僅支援從 https 地址下載。</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <location line="+176"/>
        <location line="+19"/>
        <source>Failed to save update files</source>
        <translation>儲存更新檔案失敗</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Downloading Updates</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Remaining</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+50"/>
        <location filename="../../update/updatedialog.cpp" line="+315"/>
        <source>the download is larger than %1 MB</source>
        <translation>下載內容超過 %1 MB</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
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
        <translation>約 1 小時</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>about %1 hours</source>
        <translation>約 %1 小時</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minutes</source>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The download was cancelled.</source>
        <translation>下載已取消。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server answered with status %1.</source>
        <translation>伺服器傳回狀態碼 %1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server sent no data.</source>
        <translation>伺服器未傳回任何數據。</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+74"/>
        <location line="+8"/>
        <location line="+4"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Cannot find downloaded update!</source>
        <translation>找不到已下載的更新！</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download complete!</source>
        <translation>下載完成！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>安裝程式將另行開啟</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>按一下「確定」開始安裝更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>安裝更新可能需要結束本程式。這是強制更新，現在結束將關閉本程式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>安裝更新可能需要結束本程式。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>按一下「開啟」按鈕以套用更新</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>確定要取消下載嗎？這是強制更新，現在結束將關閉本程式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>確定要取消下載嗎？</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Failed to extract update files</source>
        <translation>解壓更新檔案失敗</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update script not found: %1</source>
        <translation>找不到更新腳本：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to start update script. Please manually run %1 in the application directory.</source>
        <translation>啟動更新腳本失敗。請在程式目錄中手動執行 %1。</translation>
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
        <translation>故障復位</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Error State</source>
        <translation>故障狀態</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Reason</source>
        <translation>故障原因</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Solution</source>
        <translation>處理措施</translation>
    </message>
    <message>
        <location filename="../../drive/faultmanagewidget.cpp" line="-324"/>
        <source>Error Code</source>
        <translation>故障代碼</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error Type</source>
        <translation>故障類型</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record %1</source>
        <translation>記錄 %1</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Code</source>
        <translation>代碼</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>GroupCommunication</name>
    <message>
        <location filename="../../shell/groupcommunication.cpp" line="+22"/>
        <location line="+51"/>
        <source>Communication</source>
        <translation>通訊</translation>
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
        <translation>連線</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+25"/>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
</context>
<context>
    <name>GroupFunction</name>
    <message>
        <location filename="../../shell/groupfunction.cpp" line="+34"/>
        <location line="+114"/>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+67"/>
        <location line="+44"/>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+80"/>
        <location line="+27"/>
        <source>Oscilloscope</source>
        <translation>離線示波器</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+1"/>
        <location line="+71"/>
        <location line="+35"/>
        <location line="+1"/>
        <source>Scope</source>
        <translation>示波器</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+89"/>
        <location line="+19"/>
        <source>Motor Tuning</source>
        <translation>電機調諧</translation>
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
        <translation>說明文件</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Open help document</source>
        <translation>開啟說明文件</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Assistant</source>
        <translation>助手</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Open AI assistant</source>
        <translation>開啟 AI 助手</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Third Part Liscence</source>
        <translation>第三方授權</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+42"/>
        <source>Open Third Part Liscence</source>
        <translation>開啟第三方授權</translation>
    </message>
</context>
<context>
    <name>GroupSystem</name>
    <message>
        <location filename="../../shell/groupsystem.cpp" line="+19"/>
        <location line="+19"/>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+19"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Switch Language</source>
        <translation>切換語言</translation>
    </message>
</context>
<context>
    <name>GroupVersion</name>
    <message>
        <location filename="../../shell/groupversion.cpp" line="+23"/>
        <location line="+41"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Show version information</source>
        <translation>顯示版本資訊</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+27"/>
        <location line="+6"/>
        <location line="+8"/>
        <source>Check Update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Check for updates</source>
        <translation>檢查軟件更新</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The update server could not be reached.</source>
        <translation>無法連線到更新伺服器。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There are currently no updates available.</source>
        <translation>目前沒有可用的更新。</translation>
    </message>
</context>
<context>
    <name>GroupView</name>
    <message>
        <location filename="../../shell/groupview.cpp" line="+22"/>
        <location line="+58"/>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+32"/>
        <location line="+24"/>
        <source>Mdi Mode</source>
        <translation>多文件模式</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+32"/>
        <location line="+23"/>
        <source>Tab Mode</source>
        <translation>分頁模式</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+53"/>
        <source>Tile Window</source>
        <translation>並排視窗</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <location line="+64"/>
        <location filename="../../comm/logwidget.cpp" line="+1"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../comm/logwidget.cpp" line="+1"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/mainwindow.ui" line="+14"/>
        <source>MainWindow</source>
        <translation>主視窗</translation>
    </message>
    <message>
        <location line="+86"/>
        <location filename="../../shell/mainwindow.cpp" line="+253"/>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <location line="+127"/>
        <location filename="../../shell/mainwindow.cpp" line="+2"/>
        <source>Log</source>
        <translation>日誌</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../shell/mainwindow.cpp" line="+1"/>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../shell/mainwindow.cpp" line="+1"/>
        <source>Debug</source>
        <translation>除錯</translation>
    </message>
    <message>
        <location filename="../../shell/mainwindow.cpp" line="-185"/>
        <source>Output Frequency</source>
        <translation>輸出頻率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Voltage</source>
        <translation>母線電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Current</source>
        <translation>輸出電流</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Voltage</source>
        <translation>輸出電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Torque</source>
        <translation>輸出轉矩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Temperature</source>
        <translation>變頻器溫度</translation>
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
        <translation>按 Esc 鍵退出全螢幕。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+537"/>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <location line="-528"/>
        <location line="+56"/>
        <source>Exit Full Screen</source>
        <translation>退出全螢幕</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+62"/>
        <location line="+567"/>
        <source>Enter Full Screen</source>
        <translation>進入全螢幕</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detach</source>
        <translation>分離視窗</translation>
    </message>
    <message>
        <location line="+163"/>
        <location line="+175"/>
        <location line="+75"/>
        <source>Current fault: Unknown</source>
        <translation>目前故障：未知</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+63"/>
        <source>Current fault: No fault</source>
        <translation>目前故障：無故障</translation>
    </message>
    <message>
        <location line="-242"/>
        <location line="+225"/>
        <source>Click to reset fault</source>
        <translation>按一下以復位故障</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not Connected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+69"/>
        <source>Current fault: Invalid fault code</source>
        <translation>目前故障：無效的故障代碼</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+5"/>
        <location line="+32"/>
        <source>Current fault</source>
        <translation>目前故障</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Device is not connected!</source>
        <translation>裝置未連線！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fault reset command sent</source>
        <translation>已傳送故障復位命令</translation>
    </message>
</context>
<context>
    <name>MonitorTableView</name>
    <message>
        <location filename="../../parameters/monitortableview.cpp" line="+98"/>
        <source>Func Code</source>
        <translation>功能碼</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Value</source>
        <translation>目前值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+21"/>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+20"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a row to delete.</source>
        <translation>請選擇要刪除的列。</translation>
    </message>
</context>
<context>
    <name>MotorTuningWidget</name>
    <message>
        <location filename="../../forms/motortuningwidget.ui" line="+14"/>
        <source>Motor Tuning</source>
        <translation>電機調諧</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Step 1. Basic motor parameter adjustment</source>
        <translation>第 1 步：設定電機基本參數</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Step 2. Start tuning</source>
        <translation>第 2 步：開始自學習</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Step 3. Tuning result</source>
        <translation>第 3 步：自學習結果</translation>
    </message>
    <message>
        <location line="+83"/>
        <location line="+6"/>
        <location filename="../../drive/motortuningwidget.cpp" line="+420"/>
        <location line="+22"/>
        <source>Motor Type</source>
        <translation>電機類型</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+6"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-21"/>
        <location line="+22"/>
        <source>Run Control Mode</source>
        <translation>運行控制方式</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-21"/>
        <location line="+22"/>
        <source>Basic Motor Parameters</source>
        <translation>電機基本參數</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Motor Rated Power</source>
        <translation>電機額定功率</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motor Rated Voltage</source>
        <translation>電機額定電壓</translation>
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
        <translation>電機額定電流</translation>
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
        <translation>電機額定頻率</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motor Rated Speed</source>
        <translation>電機額定轉速</translation>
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
        <translation>編碼器參數</translation>
    </message>
    <message>
        <location line="-603"/>
        <source>Encoder Type</source>
        <translation>編碼器類型</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Encoder Lines</source>
        <translation>編碼器線數</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Next &gt;</source>
        <translation>下一步 &gt;</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Tuning configuration</source>
        <translation>自學習設定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run Command Channel</source>
        <translation>運行命令通道</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Motor Tuning Type</source>
        <translation>電機自學習類型</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Start Auto-tuning</source>
        <translation>開始自學習</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop Auto-tuning</source>
        <translation>停止自學習</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>&lt; Previous</source>
        <translation>&lt; 上一步</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-39"/>
        <location line="+73"/>
        <source>Asynchronous Motor Parameters</source>
        <translation>異步電機參數</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+144"/>
        <source>Stator Resistance</source>
        <translation>定子電阻</translation>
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
        <translation>轉子電阻</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Leakage Inductance</source>
        <translation>漏感</translation>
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
        <translation>互感</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No-load Current</source>
        <translation>空載電流</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-72"/>
        <location line="+73"/>
        <source>Synchronous Motor Parameters</source>
        <translation>同步電機參數</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Direct-axis Inductance</source>
        <translation>D軸電感</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Quadrature-axis Inductance</source>
        <translation>Q軸電感</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Back EMF</source>
        <translation>反電動勢</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Encoder Installation Angle</source>
        <translation>編碼器安裝角</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Note: When adjusting the self-learning results, click Enter to confirm after modifying the parameters</source>
        <translation>注意：調整自學習結果時，修改參數後請按 Enter 鍵確認</translation>
    </message>
    <message>
        <location filename="../../drive/motortuningwidget.cpp" line="-200"/>
        <source>Tuning mode</source>
        <translation>自學習方式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Applicable situation</source>
        <translation>適用場合</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuning effect</source>
        <translation>自學習效果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No-load  motor rotation self-learning (all parameters)</source>
        <translation>電機空載旋轉自學習（全部參數）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the motor is easily separated from the load</source>
        <translation>電機易於與負載脫開的場合</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best
The self-learning of asynchronous motors results in: stator resistance, rotor resistance, leakage inductive reactance, mutual inductive reactance, and no-load current of asynchronous motors
The synchronous motor self-learns to obtain: stator resistance, direct shaft inductance, alternating shaft inductance, and back electromotive force of the synchronous motor</source>
        <translation>最佳
異步電機自學習可得到：異步電機的定子電阻、轉子電阻、漏感、互感及空載電流
同步電機自學習可得到：同步電機的定子電阻、D軸電感、Q軸電感及反電動勢</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Static self-learning (partial parameters)</source>
        <translation>靜止自學習（部分參數）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the motor is difficult to separate from the load or does not allow dynamic tuning operation.The back electromotive force (F03.23) of the synchronous motor will be estimated based on the motor parameters. It is advisable to manually input the accurate value.</source>
        <translation>電機難以與負載脫開或不允許旋轉自學習的場合。同步電機的反電動勢（F03.23）將根據電機參數估算，建議手動輸入準確值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal
The self-learning of asynchronous motors results in: stator resistance, rotor resistance, and leakage inductive reactance of asynchronous motors
The synchronous motor self-learns to obtain: stator resistance, direct shaft inductance, and alternating shaft inductance of the synchronous motor</source>
        <translation>一般
異步電機自學習可得到：異步電機的定子電阻、轉子電阻及漏感
同步電機自學習可得到：同步電機的定子電阻、D軸電感及Q軸電感</translation>
    </message>
    <message>
        <location line="+114"/>
        <location line="+73"/>
        <source>Control Mode</source>
        <translation>控制方式</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Auto-tuning Fault</source>
        <translation>自學習故障</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning stopped due to a fault!</source>
        <translation>電機自學習因故障而停止！</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Auto-tuning Not Started</source>
        <translation>自學習未啟動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drive did not run the motor auto-tuning. Check the run command channel and the tuning type, then start again.</source>
        <translation>變頻器未執行電機自學習。請檢查運行命令通道和自學習類型，然後重新啟動。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Auto-tuning Completed</source>
        <translation>自學習完成</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning completed!</source>
        <translation>電機自學習已完成！</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%p% (time-out in %1 s)</source>
        <translation>%p%（%1 秒後逾時）</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You should connect driver first!</source>
        <translation>請先連線變頻器！</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Auto-tuning Stopped</source>
        <translation>自學習已停止</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning stopped!</source>
        <translation>電機自學習已停止！</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Auto-tuning Timed Out</source>
        <translation>自學習逾時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor auto-tuning did not end within %1 s and was stopped!</source>
        <translation>電機自學習未在 %1 秒內結束，已停止！</translation>
    </message>
</context>
<context>
    <name>PageConverter</name>
    <message>
        <location filename="../../shell/pageconverter.cpp" line="+18"/>
        <location line="+8"/>
        <source>Converter</source>
        <translation>變頻器</translation>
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
        <translation>說明</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+11"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+11"/>
        <source>Website</source>
        <translation>官方網站</translation>
    </message>
</context>
<context>
    <name>ParameterWidget</name>
    <message>
        <location filename="../../forms/parameterwidget.ui" line="+7"/>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Parameter List</source>
        <translation>參數列表</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Import parameters</source>
        <translation>匯入參數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export parameters</source>
        <translation>匯出參數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare parameters</source>
        <translation>比較參數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search parameters</source>
        <translation>搜尋參數</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../parameters/parameterwidget.cpp" line="+745"/>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Permission settings</source>
        <translation>權限設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../parameters/parameterwidget.cpp" line="+6"/>
        <source>Permission</source>
        <translation>權限</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Write all function codes</source>
        <translation>寫入全部功能碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write All</source>
        <translation>全部寫入</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Write to EEPROM</source>
        <translation>寫入EEPROM</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:600; color:#000000; background-color:#ffeb3b;&quot;&gt;注意：&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;通訊地址的二進位最高位元為 &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;1&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; 時，通訊只寫入變頻器的 RAM，斷電後&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;不保存&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;；通訊地址的二進位最高位元為 &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; 時，通訊寫入 EEPROM，斷電後&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;保存&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;。&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;以 &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#6200ea;&quot;&gt;F01.10&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; 為例：若使用通訊地址 &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x810A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;，數據斷電後&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;不保存&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;；而使用 &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x010A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; 時，數據將&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;永久保存&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Function Code Comment</source>
        <translation>功能碼說明</translation>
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
        <translation>找不到參數目錄：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Root Property.ini file not found or invalid: %1</source>
        <translation>根目錄的 Property.ini 檔案不存在或無效：%1</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Property.ini file not found in directory: %1</source>
        <translation>目錄中找不到 Property.ini 檔案：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Name key is empty in file: %1</source>
        <translation>檔案中的 Name 鍵為空：%1</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>Func Code</source>
        <translation>功能碼</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Value</source>
        <translation>目前值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default Value</source>
        <translation>預設值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min Value</source>
        <translation>最小值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max Value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjustable Properties</source>
        <translation>更改屬性</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display Base</source>
        <translation>顯示進位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus Address</source>
        <translation>Modbus地址</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+139"/>
        <source>The function codes that are selected and modified later will be stored in the EEprom</source>
        <translation>勾選後，之後修改的功能碼將儲存至 EEPROM</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Search parameters function will be implemented.</source>
        <translation>參數搜尋功能將於後續版本提供。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Permission settings function will be implemented.</source>
        <translation>權限設定功能將於後續版本提供。</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Unknown Parameter</source>
        <translation>未知參數</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Address %1 not found in Database.</source>
        <translation>資料庫中找不到地址 %1。</translation>
    </message>
    <message>
        <location filename="../../parameters/bulkwritepolicy.cpp" line="+84"/>
        <source>no value</source>
        <translation>無值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a number</source>
        <translation>不是數字</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 = %2 (%3)</source>
        <translation>%1 = %2 (%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>; and %1 more</source>
        <translation>；另有 %1 項</translation>
    </message>
    <message>
        <location filename="../../parameters/parameterwidget.cpp" line="+308"/>
        <source>Device is not connected!</source>
        <translation>裝置未連線！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm Write</source>
        <translation>確認寫入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to write all parameters to the device?
This operation cannot be undone.</source>
        <translation>確定要將全部參數寫入裝置嗎？
此操作無法復原。</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Write Complete</source>
        <translation>寫入完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfully written %1 parameters to the device.</source>
        <translation>已成功將 %1 個參數寫入裝置。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parameters not written to the device: %1. %2</source>
        <translation>未寫入裝置的參數：%1。%2</translation>
    </message>
    <message>
        <location filename="../../parameters/parametercsv.cpp" line="-343"/>
        <source>Export Parameters</source>
        <translation>匯出參數</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+172"/>
        <source>CSV Files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+80"/>
        <location line="+38"/>
        <location line="+14"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Failed to create export file!</source>
        <translation>建立匯出檔案失敗！</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Failed to write export file!</source>
        <translation>寫入匯出檔案失敗！</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exported %1 of %2 parameters: the other values could not be read from the device.</source>
        <translation>已匯出 %2 個參數中的 %1 個：其餘參數值無法從裝置讀取。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Import Parameters</source>
        <translation>匯入參數</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to open import file!</source>
        <translation>開啟匯入檔案失敗！</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid CSV file format!</source>
        <translation>CSV 檔案格式無效！</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connection Active</source>
        <translation>裝置已連線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device is connected. Do you want to disconnect before importing?

Select &apos;Yes&apos; to disconnect and open parameter viewing.
Select &apos;No&apos; to stay connected and import parameters into the device.
Select &apos;Cancel&apos; to abort import.</source>
        <translation>裝置已連線。匯入前是否中斷連線？

選擇「是 (Yes)」：中斷連線，以離線方式檢視參數。
選擇「否 (No)」：保持連線，將參數匯入裝置。
選擇「取消 (Cancel)」：放棄匯入。</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>not a parameter line</source>
        <translation>不是參數行</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>0x%1 is not a parameter of this drive</source>
        <translation>0x%1 不是本變頻器的參數</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a command, never imported</source>
        <translation>%1 是命令，不會匯入</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 comes from a failed read</source>
        <translation>%1 的值讀取失敗</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Lines of the file not imported: %1. %2</source>
        <translation>檔案中未匯入的行：%1。%2</translation>
    </message>
</context>
<context>
    <name>QCustomPlotWidget</name>
    <message>
        <location filename="../../scope/qcustomplotwidget.cpp" line="+468"/>
        <source>Oscilloscope Help</source>
        <translation>示波器說明</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Oscilloscope Operation Guide</source>
        <translation>示波器操作指南</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouse Operations:</source>
        <translation>滑鼠操作：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Left Click + Drag (on waveform): Click any point on waveform and drag - that point will precisely follow mouse cursor for vertical positioning</source>
        <translation>1. 左鍵 + 拖曳（在波形上）：按一下波形上任意一點並拖曳，該點會精確跟隨滑鼠指標，用於垂直定位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Left Click + Drag (empty area): Pan view</source>
        <translation>2. 左鍵 + 拖曳（空白區域）：平移檢視</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3. Right Click + Drag: Rectangle zoom selection</source>
        <translation>3. 右鍵 + 拖曳：框選區域縮放</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Right Click: Return to previous view</source>
        <translation>4. 按一下右鍵：返回上一個檢視</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5. Ctrl + Right Click: Return to initial view</source>
        <translation>5. Ctrl + 按一下右鍵：返回初始檢視</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveform Interaction:</source>
        <translation>波形操作：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1. Mouse Hover: Waveform becomes bold for easy identification</source>
        <translation>1. 滑鼠懸停：波形以粗線顯示，方便辨識</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Cursor Change: Shows vertical resize cursor when hovering over waveform</source>
        <translation>2. 指標變化：滑鼠停在波形上時顯示垂直調整指標</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Precise Drag: Click any point on waveform - that exact point will track mouse cursor position</source>
        <translation>3. 精確拖曳：按一下波形上任意一點，該點會精確跟隨滑鼠指標位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Wheel Operations:</source>
        <translation>滑鼠滾輪操作：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1. Mouse Wheel: Zoom in/out</source>
        <translation>1. 滑鼠滾輪：放大/縮小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Ctrl + Wheel: Zoom X-axis only</source>
        <translation>2. Ctrl + 滾輪：僅縮放 X 軸</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3. Shift + Wheel: Zoom Y-axis only</source>
        <translation>3. Shift + 滾輪：僅縮放 Y 軸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oscilloscope display instructions:</source>
        <translation>示波器顯示說明：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Y-axis scale is represented using scientific notation,</source>
        <translation>Y 軸刻度以科學記號表示，</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For instance, the current channel 2.00E-01 indicates that each division of the Y-axis height corresponds to (2 * 10^-1) A</source>
        <translation>例如，電流通道顯示 2.00E-01，表示 Y 軸每格對應 (2 * 10^-1) A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Y-axis offset is based on the horizontal axis of the oscilloscope center as a reference</source>
        <translation>Y 軸偏移以示波器中心的水平軸為參考</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../shell/detachedwindow.cpp" line="+92"/>
        <source>Reattach</source>
        <translation>重新停靠</translation>
    </message>
</context>
<context>
    <name>RawValue</name>
    <message>
        <location filename="../../datamodel/rawvalue.cpp" line="+188"/>
        <source>The value cannot be converted: the conversion formula of this parameter does not give a number. Nothing was written.</source>
        <translation>無法轉換此值：此參數的轉換公式得不出數值。未寫入任何內容。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please enter a value between %1 and %2</source>
        <translation>請輸入介於 %1 與 %2 之間的值</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Please enter a number, with a point as the decimal separator (for example 0.29)</source>
        <translation>請輸入數字，小數點請使用「.」（例如 0.29）</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonbar.cpp" line="+381"/>
        <source>Collapse the Ribbon</source>
        <translation>摺疊功能區</translation>
    </message>
</context>
<context>
    <name>RibbonQuickAccessBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonquickaccessbar.cpp" line="+46"/>
        <location line="+90"/>
        <source>Customize Quick Access Toolbar</source>
        <translation>自訂快速存取工具列</translation>
    </message>
</context>
<context>
    <name>RibbonSearchBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonsearchbar.cpp" line="+136"/>
        <source>Get help on &quot;%1&quot;</source>
        <translation>取得「%1」的說明</translation>
    </message>
</context>
<context>
    <name>ScopeWidget</name>
    <message>
        <location filename="../../forms/scopewidget.ui" line="+20"/>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>示波器模式：匯入。如要切換至正常模式，請按一下&lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;此處&lt;/a&gt;。</translation>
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
        <translation>Y 刻度</translation>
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
        <translation>微調</translation>
    </message>
    <message>
        <location line="-1517"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>Y Offset</source>
        <translation>Y 偏移</translation>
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
        <translation>選擇通道 %1 的顏色</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sampling</source>
        <translation>取樣</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File Open</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mode Switch</source>
        <translation>模式切換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current mode: %1. Switching to Normal mode before sampling.</source>
        <translation>目前模式：%1。取樣前將切換至正常模式。</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Open Wave File</source>
        <translation>開啟波形檔案</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+93"/>
        <source>Wave Files (*.wave)</source>
        <translation>波形檔案 (*.wave)</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+8"/>
        <location line="+73"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>Cannot open file: %1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File is too large to open: %1</source>
        <translation>檔案過大，無法開啟：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No valid data found in file: %1</source>
        <translation>檔案中找不到有效資料：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read data from file: %1</source>
        <translation>從檔案讀取資料失敗：%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error occurred while loading CSV file data</source>
        <translation>載入 CSV 檔案資料時出錯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error occurred while loading wave file data</source>
        <translation>載入波形檔案資料時出錯</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No channels are enabled or no data to save</source>
        <translation>未啟用任何通道或沒有可儲存的資料</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Wave File</source>
        <translation>儲存波形檔案</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot save file: %1</source>
        <translation>無法儲存檔案：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wave data saved successfully!</source>
        <translation>波形資料儲存成功！</translation>
    </message>
</context>
<context>
    <name>SelectAddrDialog</name>
    <message>
        <location filename="../../forms/selectaddrdialog.ui" line="+14"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+441"/>
        <source>Select Func Code</source>
        <translation>選擇功能碼</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="-351"/>
        <location line="+352"/>
        <source>Func Code</source>
        <translation>功能碼</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>Selected Func Code</source>
        <translation>已選功能碼</translation>
    </message>
    <message>
        <location line="+40"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../../parameters/selectaddrdialog.cpp" line="-355"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D00 directory not found: %1</source>
        <translation>找不到 D00 目錄：%1</translation>
    </message>
    <message>
        <location line="+262"/>
        <source>Save Changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected addresses have been modified. Do you want to save the changes?</source>
        <translation>所選地址已修改，是否儲存變更？</translation>
    </message>
</context>
<context>
    <name>SwitchLanguageDialog</name>
    <message>
        <location filename="../../forms/switchlanguagedialog.ui" line="+26"/>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../../forms/updatedialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Latest Version:</source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Release Date:</source>
        <translation>發佈日期：</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../../update/updatedialog.cpp" line="+56"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>This program was built without a key to verify updates with, so updates cannot be installed.</source>
        <translation>本程式建置時未包含用於驗證更新的密鑰，因此無法安裝更新。</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+71"/>
        <location line="+91"/>
        <location line="+5"/>
        <source>Failed to download update files: %1</source>
        <translation>下載更新檔案失敗：%1</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>the update address is not an https address</source>
        <translation>更新地址不是 https 地址</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <location line="+73"/>
        <location line="+24"/>
        <location line="+92"/>
        <source>Failed to save update files</source>
        <translation>儲存更新檔案失敗</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>the server answered with status %1</source>
        <translation>伺服器傳回狀態碼 %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+13"/>
        <source>The update could not be verified and was not installed.</source>
        <translation>更新未能通過驗證，未予安裝。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>Failed to extract update files</source>
        <translation>解壓更新檔案失敗</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The update archive does not hold a version newer than the installed one; it was not installed.</source>
        <translation>更新套件中的版本不比已安裝的版本新，未予安裝。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update archive does not hold the announced version %1; it was not installed.</source>
        <translation>更新套件中不含公佈的版本 %1，未予安裝。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Update Successful</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update files downloaded successfully. The program will restart to complete the update.</source>
        <translation>更新檔案下載成功。程式將重新啟動以完成更新。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Update script not found: %1</source>
        <translation>找不到更新腳本：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to start update script. Please manually run %1 in the application directory.</source>
        <translation>啟動更新腳本失敗。請在程式目錄中手動執行 %1。</translation>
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
        <translation>原因：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update was installed.</source>
        <translation>更新已安裝。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update was installed: version %1 is running now.</source>
        <translation>更新已安裝：目前執行的是版本 %1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be installed; the previous version was restored.</source>
        <translation>更新未能安裝，已還原先前的版本。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update was not installed; nothing was changed.</source>
        <translation>更新未予安裝，未作任何變更。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be installed, and the previous version could not be restored in full. The files that were not put back are kept in %1 and are restored at the next start.</source>
        <translation>更新未能安裝，而且先前的版本未能完全還原。未能放回原處的檔案保存在 %1 中，將於下次啟動時還原。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An update that did not finish was undone; the previous version was restored.</source>
        <translation>未完成的更新已撤銷，已還原先前的版本。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An update that did not finish left its backup in %1, but the update script could not be started to restore it.</source>
        <translation>未完成的更新在 %1 中留下了備份，但無法啟動更新腳本來還原它。</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <location filename="../../forms/versiondialog.ui" line="+14"/>
        <location filename="../../update/versiondialog.cpp" line="+16"/>
        <source>Version Information</source>
        <translation>版本資訊</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Current Version:</source>
        <translation>目前版本：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Release Date:</source>
        <translation>發佈日期：</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
</TS>
