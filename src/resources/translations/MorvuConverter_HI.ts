<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AiDialog</name>
    <message>
        <location filename="../../update/aidialog.cpp" line="+104"/>
        <location line="+51"/>
        <location line="+98"/>
        <location line="+136"/>
        <source>Morvu AI Assistant</source>
        <translation>Morvu AI सहायक</translation>
    </message>
    <message>
        <location line="-259"/>
        <location line="+260"/>
        <source>Please enter your question...</source>
        <translation>कृपया अपना प्रश्न दर्ज करें...</translation>
    </message>
    <message>
        <location line="-256"/>
        <location line="+257"/>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <location line="-235"/>
        <source>Hello, I am Morvu AI Assistant.&lt;br&gt;You can ask me questions about frequency inverters.</source>
        <translation>नमस्ते, मैं Morvu AI सहायक हूँ।&lt;br&gt;आप मुझसे फ़्रीक्वेंसी इन्वर्टर के बारे में प्रश्न पूछ सकते हैं।</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+33"/>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+26"/>
        <source>Error: Unable to establish secure connection. The assistant will operate in offline mode.</source>
        <translation>त्रुटि: सुरक्षित कनेक्शन स्थापित नहीं हो सका। सहायक ऑफ़लाइन मोड में काम करेगा।</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Thinking...</source>
        <translation>सोच रहा है...</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Error: TLS initialization failed. Please check your SSL configuration.</source>
        <translation>त्रुटि: TLS आरंभीकरण विफल हुआ। कृपया अपना SSL कॉन्फ़िगरेशन जाँचें।</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <location line="+2"/>
        <source>Error: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the service answered with status %1</source>
        <translation>सेवा ने स्थिति %1 लौटाई</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>the answer is too large</source>
        <translation>उत्तर बहुत बड़ा है</translation>
    </message>
</context>
<context>
    <name>CommSettingDialog</name>
    <message>
        <location filename="../../forms/commsettingdialog.ui" line="+26"/>
        <source>Dialog</source>
        <translation>संवाद</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Type:</source>
        <translation>प्रकार:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Port:</source>
        <translation>पोर्ट:</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Refresh</source>
        <translation>रीफ़्रेश</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Baud:</source>
        <translation>बॉड दर:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Auto</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Parity:</source>
        <translation>पैरिटी:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>None, 8, 1</source>
        <translation>कोई नहीं, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Even, 8, 1</source>
        <translation>सम, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odd, 8, 1</source>
        <translation>विषम, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None, 8, 2</source>
        <translation>कोई नहीं, 8, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Even, 8, 2</source>
        <translation>सम, 8, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odd, 8, 2</source>
        <translation>विषम, 8, 2</translation>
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
        <translation>कनेक्ट करें</translation>
    </message>
    <message>
        <location filename="../../comm/commsettingdialog.cpp" line="-230"/>
        <location line="+43"/>
        <location line="+235"/>
        <source>Disconnect</source>
        <translation>डिस्कनेक्ट करें</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>Communication Setting</source>
        <translation>संचार सेटिंग</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>CANopen Address Range: 1-127</source>
        <translation>CANopen पता सीमा: 1-127</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modbus Address Range: 0-247</source>
        <translation>Modbus पता सीमा: 0-247</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+67"/>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Please enter a valid baud rate!</source>
        <translation>कृपया मान्य बॉड दर दर्ज करें!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Parameter Update Confirmation</source>
        <translation>पैरामीटर अपडेट की पुष्टि</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parameters have been modified offline.</source>
        <translation>पैरामीटर ऑफ़लाइन बदले गए हैं।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to send the offline modified parameters to the device?</source>
        <translation>क्या आप ऑफ़लाइन बदले गए पैरामीटर डिवाइस को भेजना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please select a serial port!</source>
        <translation>कृपया एक सीरियल पोर्ट चुनें!</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open serial port!
Error: </source>
        <translation>सीरियल पोर्ट नहीं खुल सका!
त्रुटि: </translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+49"/>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
</context>
<context>
    <name>ControlPanelWidget</name>
    <message>
        <location filename="../../forms/controlpanelwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Frequency Settings</source>
        <translation>आवृत्ति सेटिंग</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Target Frequency</source>
        <translation>लक्ष्य आवृत्ति</translation>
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
        <translation>जॉग आवृत्ति</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Acc/Dec Settings</source>
        <translation>त्वरण/मंदन सेटिंग</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Acc Time 1</source>
        <translation>त्वरण समय 1</translation>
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
        <translation>मंदन समय 1</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Operation Control</source>
        <translation>संचालन नियंत्रण</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Forward Run</source>
        <translation>आगे रन</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reverse Run</source>
        <translation>उल्टा रन</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Forward Jog</source>
        <translation>आगे जॉग</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reverse Jog</source>
        <translation>उल्टा जॉग</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Dec to Stop</source>
        <translation>मंदन से स्टॉप</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Coast to Stop</source>
        <translation>मुक्त स्टॉप</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Parameter Init</source>
        <translation>पैरामीटर आरंभ</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Fault Reset</source>
        <translation>फ़ॉल्ट रीसेट</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Terminal Control</source>
        <translation>टर्मिनल नियंत्रण</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>No.</source>
        <translation>क्रमांक</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Function</source>
        <translation>फ़ंक्शन</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Simulation</source>
        <translation>सिमुलेशन</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Valid</source>
        <translation>सक्रिय</translation>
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
        <translation>निगरानी</translation>
    </message>
    <message>
        <location filename="../../drive/controlpanelwidget.cpp" line="+171"/>
        <location line="+360"/>
        <location line="+105"/>
        <source>OFF</source>
        <translation>बंद</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>Link lost: %1 not sent to the drive</source>
        <translation>लिंक टूट गया: %1 ड्राइव को नहीं भेजा गया</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>control command %1</source>
        <translation>नियंत्रण कमांड %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DO simulation</source>
        <translation>DO सिमुलेशन</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DI simulation</source>
        <translation>DI सिमुलेशन</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Parameter Initialization</source>
        <translation>पैरामीटर आरंभीकरण</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select initialization method:</source>
        <translation>कृपया आरंभीकरण विधि चुनें:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Parameter Initialization</source>
        <translation>पूर्ण पैरामीटर आरंभीकरण</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial Parameter Initialization</source>
        <translation>आंशिक पैरामीटर आरंभीकरण</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+105"/>
        <source>ON</source>
        <translation>चालू</translation>
    </message>
</context>
<context>
    <name>ConverterScopeWidget</name>
    <message>
        <location filename="../../forms/converterscopewidget.ui" line="+20"/>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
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
        <translation>स्कोप मोड: आयात। सामान्य मोड पर जाने के लिए &lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;यहाँ&lt;/a&gt; क्लिक करें।</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>SampleRate</source>
        <translation>सैंपलिंग अवधि</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Mode</source>
        <translation>मोड</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../scope/converterscopewidget.cpp" line="+1654"/>
        <source>Continuous</source>
        <translation>सतत</translation>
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
        <translation>Y स्केल</translation>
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
        <translation>सूक्ष्म चरण</translation>
    </message>
    <message>
        <location line="-1517"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>Y Offset</source>
        <translation>Y ऑफ़सेट</translation>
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
        <translation>चैनल CH%2 में %1</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+56"/>
        <location line="+13"/>
        <location line="+12"/>
        <location line="+700"/>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <location line="-724"/>
        <source>Duplicate channels detected: %1.</source>
        <translation>दोहराए गए चैनल मिले: %1।</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You should connect driver first!</source>
        <translation>कृपया पहले ड्राइव से कनेक्ट करें!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You should select at least one channel</source>
        <translation>कृपया कम से कम एक चैनल चुनें</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare</source>
        <translation>तुलना</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampling</source>
        <translation>सैंपलिंग</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Open</source>
        <translation>फ़ाइल खुली</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode Switch</source>
        <translation>मोड परिवर्तन</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current mode: %1. Switching to Normal mode before sampling.</source>
        <translation>वर्तमान मोड: %1। सैंपलिंग से पहले सामान्य मोड पर स्विच किया जा रहा है।</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+294"/>
        <source>Scope</source>
        <translation>स्कोप</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The drive may still have been sampling when the link was lost. It has now been told to stop.</source>
        <translation>लिंक टूटते समय ड्राइव शायद अभी भी सैंपलिंग कर रही थी। अब उसे रुकने का आदेश भेज दिया गया है।</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sampling has stopped: the link to the drive is down.</source>
        <translation>सैंपलिंग रुक गई है: ड्राइव से लिंक टूट गया है।</translation>
    </message>
    <message>
        <location line="+280"/>
        <source>The record has reached %1 samples; from now on the oldest samples are dropped.</source>
        <translation>रिकॉर्ड %1 सैंपल तक पहुँच गया है; अब से सबसे पुराने सैंपल हटाए जाएँगे।</translation>
    </message>
    <message>
        <location line="+500"/>
        <source>No channels are enabled or no data to save</source>
        <translation>कोई चैनल सक्षम नहीं है या सहेजने के लिए कोई डेटा नहीं है</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Wave File</source>
        <translation>वेवफ़ॉर्म फ़ाइल सहेजें</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Wave Files (*.wave)</source>
        <translation>वेवफ़ॉर्म फ़ाइलें (*.wave)</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+122"/>
        <source>Discrete</source>
        <translation>असतत</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+51"/>
        <location line="+16"/>
        <location line="+4"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Cannot save file: %1</source>
        <translation>फ़ाइल सहेजी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Success</source>
        <translation>सफल</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wave data saved successfully!</source>
        <translation>वेवफ़ॉर्म डेटा सफलतापूर्वक सहेजा गया!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Wave File</source>
        <translation>वेवफ़ॉर्म फ़ाइल खोलें</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error occurred while loading CSV file data</source>
        <translation>CSV फ़ाइल डेटा लोड करते समय त्रुटि हुई</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error occurred while loading wave file data</source>
        <translation>वेव फ़ाइल डेटा लोड करते समय त्रुटि हुई</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot open file: %1</source>
        <translation>फ़ाइल नहीं खुल सकी: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is larger than %1 MB and is not read: %2</source>
        <translation>फ़ाइल %1 MB से बड़ी है और पढ़ी नहीं गई: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file holds more than %1 rows and is not read: %2</source>
        <translation>फ़ाइल में %1 से अधिक पंक्तियाँ हैं और इसे पढ़ा नहीं गया: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No valid data found in file: %1</source>
        <translation>फ़ाइल में कोई मान्य डेटा नहीं मिला: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to read data from file: %1</source>
        <translation>फ़ाइल से डेटा नहीं पढ़ा जा सका: %1</translation>
    </message>
</context>
<context>
    <name>CurrentValueDelegate</name>
    <message>
        <location filename="../../parameters/currentvaluedelegate.cpp" line="+87"/>
        <source>Connection Warning</source>
        <translation>कनेक्शन चेतावनी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device is not connected! Cannot write parameter value to device.</source>
        <translation>डिवाइस कनेक्ट नहीं है! पैरामीटर मान डिवाइस में नहीं लिखा जा सकता।</translation>
    </message>
</context>
<context>
    <name>Dat</name>
    <message>
        <location filename="../../datamodel/dat.cpp" line="+331"/>
        <source>The parameter dictionary %1 cannot be used: it has no column %2. %3</source>
        <translation>पैरामीटर शब्दकोश %1 का उपयोग नहीं किया जा सकता: इसमें कॉलम %2 नहीं है। %3</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No parameters were loaded.</source>
        <translation>कोई पैरामीटर लोड नहीं हुआ।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The parameters loaded before are kept.</source>
        <translation>पहले लोड किए गए पैरामीटर रखे गए हैं।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
</context>
<context>
    <name>DebugWidget</name>
    <message>
        <location filename="../../forms/debugwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Debug Mode</source>
        <translation>डीबग मोड</translation>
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
        <translation>फ़ंक्शन</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../comm/debugwidget.cpp" line="-70"/>
        <location line="+76"/>
        <source>Read</source>
        <translation>पढ़ें</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write</source>
        <translation>लिखें</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Addr</source>
        <translation>पता</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Data</source>
        <translation>डेटा</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+72"/>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Custom</source>
        <translation>कस्टम</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <location filename="../../comm/debugwidget.cpp" line="-113"/>
        <location line="+22"/>
        <location line="+4"/>
        <location line="+25"/>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Please connect to the device first!</source>
        <translation>कृपया पहले डिवाइस से कनेक्ट करें!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Address must be a valid hexadecimal value with max 4 characters!</source>
        <translation>पता अधिकतम 4 अक्षरों का मान्य हेक्साडेसिमल मान होना चाहिए!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data must be a valid hexadecimal value with max 4 characters!</source>
        <translation>डेटा अधिकतम 4 अक्षरों का मान्य हेक्साडेसिमल मान होना चाहिए!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Custom data must be a valid hexadecimal value!</source>
        <translation>कस्टम डेटा मान्य हेक्साडेसिमल मान होना चाहिए!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send -&gt; </source>
        <translation>भेजा -&gt; </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recv &lt;- </source>
        <translation>प्राप्त &lt;- </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Canopen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Length:</source>
        <translation>लंबाई:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data:</source>
        <translation>डेटा:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Save Log</source>
        <translation>लॉग सहेजें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Files (*.log);;Text Files (*.txt);;All Files (*)</source>
        <translation>लॉग फ़ाइलें (*.log);;टेक्स्ट फ़ाइलें (*.txt);;सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+18"/>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+18"/>
        <source>Cannot write file %1:
%2</source>
        <translation>फ़ाइल %1 नहीं लिखी जा सकी:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log saved to %1</source>
        <translation>लॉग %1 में सहेजा गया</translation>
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
        <translation>खोजें</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unfold the Ribbon</source>
        <translation>रिबन खोलें</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fold the Ribbon</source>
        <translation>रिबन मोड़ें</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Common Customization</source>
        <translation>सामान्य अनुकूलन</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show Help</source>
        <translation>सहायता दिखाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Help for: %1</source>
        <translation>इसके लिए सहायता दिखाएँ: %1</translation>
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
        <translation>अपडेटर</translation>
    </message>
    <message>
        <location line="+67"/>
        <location filename="../../update/downloader.cpp" line="-296"/>
        <location line="+151"/>
        <source>Downloading updates</source>
        <translation>अपडेट डाउनलोड हो रहे हैं</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Time remaining: 0 minutes</source>
        <translation>शेष समय: 0 मिनट</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../update/downloader.cpp" line="-152"/>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <location filename="../../update/downloader.cpp" line="-21"/>
        <source>Download failed</source>
        <translation>डाउनलोड विफल</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+278"/>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <location line="-257"/>
        <location line="+179"/>
        <source>Time remaining</source>
        <translation>शेष समय</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+160"/>
        <source>unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <location line="-156"/>
        <source>Only https addresses are downloaded.</source>
        <translation>केवल https पतों से डाउनलोड किया जाता है।</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <location line="+176"/>
        <location line="+19"/>
        <source>Failed to save update files</source>
        <translation>अपडेट फ़ाइलें सहेजी नहीं जा सकीं</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Downloading Updates</source>
        <translation>अपडेट डाउनलोड हो रहे हैं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Remaining</source>
        <translation>शेष समय</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+50"/>
        <location filename="../../update/updatedialog.cpp" line="+315"/>
        <source>the download is larger than %1 MB</source>
        <translation>डाउनलोड %1 MB से बड़ा है</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 bytes</source>
        <translation>%1 बाइट</translation>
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
        <translation>लगभग एक घंटा</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>about %1 hours</source>
        <translation>लगभग %1 घंटे</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 मिनट</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minutes</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 second</source>
        <translation>1 सेकंड</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 seconds</source>
        <translation>%1 सेकंड</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The download was cancelled.</source>
        <translation>डाउनलोड रद्द कर दिया गया।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server answered with status %1.</source>
        <translation>सर्वर ने स्थिति %1 लौटाई।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server sent no data.</source>
        <translation>सर्वर ने कोई डेटा नहीं भेजा।</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+74"/>
        <location line="+8"/>
        <location line="+4"/>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Cannot find downloaded update!</source>
        <translation>डाउनलोड किया गया अपडेट नहीं मिला!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download complete!</source>
        <translation>डाउनलोड पूर्ण!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>इंस्टॉलर अलग से खुलेगा</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>अपडेट इंस्टॉल करना शुरू करने के लिए &quot;ठीक है&quot; पर क्लिक करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>अपडेट इंस्टॉल करने के लिए आपको एप्लिकेशन बंद करना पड़ सकता है। यह एक अनिवार्य अपडेट है, अभी बाहर निकलने पर एप्लिकेशन बंद हो जाएगा</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>अपडेट इंस्टॉल करने के लिए आपको एप्लिकेशन बंद करना पड़ सकता है।</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>अपडेट लागू करने के लिए &quot;खोलें&quot; बटन पर क्लिक करें</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>क्या आप वाकई डाउनलोड रद्द करना चाहते हैं? यह एक अनिवार्य अपडेट है, अभी बाहर निकलने पर एप्लिकेशन बंद हो जाएगा</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>क्या आप वाकई डाउनलोड रद्द करना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Failed to extract update files</source>
        <translation>अपडेट फ़ाइलें एक्सट्रैक्ट नहीं की जा सकीं</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update script not found: %1</source>
        <translation>अपडेट स्क्रिप्ट नहीं मिली: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to start update script. Please manually run %1 in the application directory.</source>
        <translation>अपडेट स्क्रिप्ट शुरू नहीं हो सकी। कृपया एप्लिकेशन फ़ोल्डर में %1 को मैन्युअल रूप से चलाएँ।</translation>
    </message>
</context>
<context>
    <name>FaultManageWidget</name>
    <message>
        <location filename="../../forms/faultmanagewidget.ui" line="+14"/>
        <source>FaultManageWidget</source>
        <translation>फ़ॉल्ट प्रबंधन</translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+525"/>
        <source>Reset Fault</source>
        <translation>फ़ॉल्ट रीसेट</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Error State</source>
        <translation>फ़ॉल्ट स्थिति</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Reason</source>
        <translation>कारण</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Solution</source>
        <translation>समाधान</translation>
    </message>
    <message>
        <location filename="../../drive/faultmanagewidget.cpp" line="-324"/>
        <source>Error Code</source>
        <translation>फ़ॉल्ट कोड</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error Type</source>
        <translation>फ़ॉल्ट प्रकार</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record %1</source>
        <translation>रिकॉर्ड %1</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
</context>
<context>
    <name>GroupCommunication</name>
    <message>
        <location filename="../../shell/groupcommunication.cpp" line="+22"/>
        <location line="+51"/>
        <source>Communication</source>
        <translation>संचार</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+51"/>
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+30"/>
        <location line="+4"/>
        <location line="+18"/>
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+25"/>
        <source>Disconnect</source>
        <translation>डिस्कनेक्ट करें</translation>
    </message>
</context>
<context>
    <name>GroupFunction</name>
    <message>
        <location filename="../../shell/groupfunction.cpp" line="+34"/>
        <location line="+114"/>
        <source>Function</source>
        <translation>फ़ंक्शन</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+67"/>
        <location line="+44"/>
        <source>Parameter</source>
        <translation>पैरामीटर</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+80"/>
        <location line="+27"/>
        <source>Oscilloscope</source>
        <translation>ऑसिलोस्कोप</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+1"/>
        <location line="+71"/>
        <location line="+35"/>
        <location line="+1"/>
        <source>Scope</source>
        <translation>स्कोप</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+89"/>
        <location line="+19"/>
        <source>Motor Tuning</source>
        <translation>मोटर ट्यूनिंग</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+95"/>
        <location line="+13"/>
        <source>Fault Manage</source>
        <translation>फ़ॉल्ट प्रबंधन</translation>
    </message>
</context>
<context>
    <name>GroupHelp</name>
    <message>
        <location filename="../../shell/grouphelp.cpp" line="+23"/>
        <location line="+43"/>
        <source>Help Document</source>
        <translation>सहायता दस्तावेज़</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Open help document</source>
        <translation>सहायता दस्तावेज़ खोलें</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Assistant</source>
        <translation>सहायक</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Open AI assistant</source>
        <translation>AI सहायक खोलें</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Third Part Liscence</source>
        <translation>तृतीय-पक्ष लाइसेंस</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+42"/>
        <source>Open Third Part Liscence</source>
        <translation>तृतीय-पक्ष लाइसेंस खोलें</translation>
    </message>
</context>
<context>
    <name>GroupSystem</name>
    <message>
        <location filename="../../shell/groupsystem.cpp" line="+19"/>
        <location line="+19"/>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+19"/>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Switch Language</source>
        <translation>भाषा बदलें</translation>
    </message>
</context>
<context>
    <name>GroupVersion</name>
    <message>
        <location filename="../../shell/groupversion.cpp" line="+23"/>
        <location line="+41"/>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Show version information</source>
        <translation>संस्करण जानकारी दिखाएँ</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+27"/>
        <location line="+6"/>
        <location line="+8"/>
        <source>Check Update</source>
        <translation>अपडेट जाँचें</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Check for updates</source>
        <translation>अपडेट की जाँच करें</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The update server could not be reached.</source>
        <translation>अपडेट सर्वर से संपर्क नहीं हो सका।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There are currently no updates available.</source>
        <translation>इस समय कोई अपडेट उपलब्ध नहीं है।</translation>
    </message>
</context>
<context>
    <name>GroupView</name>
    <message>
        <location filename="../../shell/groupview.cpp" line="+22"/>
        <location line="+58"/>
        <source>View</source>
        <translation>दृश्य</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>Full Screen</source>
        <translation>पूर्ण स्क्रीन</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+32"/>
        <location line="+24"/>
        <source>Mdi Mode</source>
        <translation>MDI मोड</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+32"/>
        <location line="+23"/>
        <source>Tab Mode</source>
        <translation>टैब मोड</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+53"/>
        <source>Tile Window</source>
        <translation>विंडो टाइल करें</translation>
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
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <location line="+64"/>
        <location filename="../../comm/logwidget.cpp" line="+1"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../comm/logwidget.cpp" line="+1"/>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/mainwindow.ui" line="+14"/>
        <source>MainWindow</source>
        <translation>मुख्य विंडो</translation>
    </message>
    <message>
        <location line="+86"/>
        <location filename="../../shell/mainwindow.cpp" line="+253"/>
        <source>Hide</source>
        <translation>छिपाएँ</translation>
    </message>
    <message>
        <location line="+127"/>
        <location filename="../../shell/mainwindow.cpp" line="+2"/>
        <source>Log</source>
        <translation>लॉग</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../shell/mainwindow.cpp" line="+1"/>
        <source>Control Panel</source>
        <translation>कंट्रोल पैनल</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../shell/mainwindow.cpp" line="+1"/>
        <source>Debug</source>
        <translation>डीबग</translation>
    </message>
    <message>
        <location filename="../../shell/mainwindow.cpp" line="-185"/>
        <source>Output Frequency</source>
        <translation>आउटपुट आवृत्ति</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Voltage</source>
        <translation>बस वोल्टेज</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Current</source>
        <translation>आउटपुट करंट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Voltage</source>
        <translation>आउटपुट वोल्टेज</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Torque</source>
        <translation>आउटपुट टॉर्क</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Temperature</source>
        <translation>ड्राइव तापमान</translation>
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
        <translation>पूर्ण स्क्रीन से बाहर निकलने के लिए Esc दबाएँ।</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+537"/>
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
    <message>
        <location line="-528"/>
        <location line="+56"/>
        <source>Exit Full Screen</source>
        <translation>पूर्ण स्क्रीन से बाहर</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+62"/>
        <location line="+567"/>
        <source>Enter Full Screen</source>
        <translation>पूर्ण स्क्रीन</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detach</source>
        <translation>अलग करें</translation>
    </message>
    <message>
        <location line="+163"/>
        <location line="+175"/>
        <location line="+75"/>
        <source>Current fault: Unknown</source>
        <translation>वर्तमान फ़ॉल्ट: अज्ञात</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+63"/>
        <source>Current fault: No fault</source>
        <translation>वर्तमान फ़ॉल्ट: कोई नहीं</translation>
    </message>
    <message>
        <location line="-242"/>
        <location line="+225"/>
        <source>Click to reset fault</source>
        <translation>फ़ॉल्ट रीसेट करने के लिए क्लिक करें</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>कनेक्टेड</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not Connected</source>
        <translation>कनेक्ट नहीं</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+69"/>
        <source>Current fault: Invalid fault code</source>
        <translation>वर्तमान फ़ॉल्ट: अमान्य फ़ॉल्ट कोड</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+5"/>
        <location line="+32"/>
        <source>Current fault</source>
        <translation>वर्तमान फ़ॉल्ट</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Device is not connected!</source>
        <translation>डिवाइस कनेक्ट नहीं है!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fault reset command sent</source>
        <translation>फ़ॉल्ट रीसेट कमांड भेजा गया</translation>
    </message>
</context>
<context>
    <name>MonitorTableView</name>
    <message>
        <location filename="../../parameters/monitortableview.cpp" line="+98"/>
        <source>Func Code</source>
        <translation>फ़ंक्शन कोड</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Value</source>
        <translation>वर्तमान मान</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>इकाई</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+21"/>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+20"/>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>Information</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a row to delete.</source>
        <translation>कृपया हटाने के लिए एक पंक्ति चुनें।</translation>
    </message>
</context>
<context>
    <name>MotorTuningWidget</name>
    <message>
        <location filename="../../forms/motortuningwidget.ui" line="+14"/>
        <source>Motor Tuning</source>
        <translation>मोटर ट्यूनिंग</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Step 1. Basic motor parameter adjustment</source>
        <translation>चरण 1. मोटर के मूल पैरामीटर सेट करें</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Step 2. Start tuning</source>
        <translation>चरण 2. ट्यूनिंग शुरू करें</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Step 3. Tuning result</source>
        <translation>चरण 3. ट्यूनिंग परिणाम</translation>
    </message>
    <message>
        <location line="+83"/>
        <location line="+6"/>
        <location filename="../../drive/motortuningwidget.cpp" line="+420"/>
        <location line="+22"/>
        <source>Motor Type</source>
        <translation>मोटर प्रकार</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+6"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-21"/>
        <location line="+22"/>
        <source>Run Control Mode</source>
        <translation>नियंत्रण मोड</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-21"/>
        <location line="+22"/>
        <source>Basic Motor Parameters</source>
        <translation>मोटर के मूल पैरामीटर</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Motor Rated Power</source>
        <translation>मोटर रेटेड पावर</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motor Rated Voltage</source>
        <translation>मोटर रेटेड वोल्टेज</translation>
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
        <translation>मोटर रेटेड करंट</translation>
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
        <translation>मोटर रेटेड आवृत्ति</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motor Rated Speed</source>
        <translation>मोटर रेटेड गति</translation>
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
        <translation>एनकोडर पैरामीटर</translation>
    </message>
    <message>
        <location line="-603"/>
        <source>Encoder Type</source>
        <translation>एनकोडर प्रकार</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Encoder Lines</source>
        <translation>एनकोडर लाइनें</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Next &gt;</source>
        <translation>अगला &gt;</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Tuning configuration</source>
        <translation>ट्यूनिंग सेटिंग</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run Command Channel</source>
        <translation>रन कमांड चैनल</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Motor Tuning Type</source>
        <translation>मोटर ऑटो-ट्यूनिंग प्रकार</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Start Auto-tuning</source>
        <translation>ऑटो-ट्यूनिंग शुरू करें</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop Auto-tuning</source>
        <translation>ऑटो-ट्यूनिंग रोकें</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>&lt; Previous</source>
        <translation>&lt; पिछला</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-39"/>
        <location line="+73"/>
        <source>Asynchronous Motor Parameters</source>
        <translation>अतुल्यकालिक मोटर पैरामीटर</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+144"/>
        <source>Stator Resistance</source>
        <translation>स्टेटर प्रतिरोध</translation>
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
        <translation>रोटर प्रतिरोध</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Leakage Inductance</source>
        <translation>लीकेज इंडक्टेंस</translation>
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
        <translation>म्यूचुअल इंडक्टेंस</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No-load Current</source>
        <translation>नो-लोड करंट</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-72"/>
        <location line="+73"/>
        <source>Synchronous Motor Parameters</source>
        <translation>तुल्यकालिक मोटर पैरामीटर</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Direct-axis Inductance</source>
        <translation>d-अक्ष इंडक्टेंस</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Quadrature-axis Inductance</source>
        <translation>q-अक्ष इंडक्टेंस</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Back EMF</source>
        <translation>बैक EMF</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Encoder Installation Angle</source>
        <translation>एनकोडर स्थापना कोण</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Note: When adjusting the self-learning results, click Enter to confirm after modifying the parameters</source>
        <translation>नोट: ट्यूनिंग परिणाम समायोजित करते समय पैरामीटर बदलने के बाद पुष्टि के लिए Enter दबाएँ</translation>
    </message>
    <message>
        <location filename="../../drive/motortuningwidget.cpp" line="-200"/>
        <source>Tuning mode</source>
        <translation>ट्यूनिंग मोड</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Applicable situation</source>
        <translation>उपयुक्त परिस्थिति</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuning effect</source>
        <translation>ट्यूनिंग प्रभाव</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No-load  motor rotation self-learning (all parameters)</source>
        <translation>बिना लोड मोटर घुमाकर ट्यूनिंग (सभी पैरामीटर)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the motor is easily separated from the load</source>
        <translation>जहाँ मोटर को लोड से आसानी से अलग किया जा सकता है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best
The self-learning of asynchronous motors results in: stator resistance, rotor resistance, leakage inductive reactance, mutual inductive reactance, and no-load current of asynchronous motors
The synchronous motor self-learns to obtain: stator resistance, direct shaft inductance, alternating shaft inductance, and back electromotive force of the synchronous motor</source>
        <translation>सर्वोत्तम
अतुल्यकालिक मोटर की ट्यूनिंग से प्राप्त होते हैं: स्टेटर प्रतिरोध, रोटर प्रतिरोध, लीकेज इंडक्टेंस, म्यूचुअल इंडक्टेंस और नो-लोड करंट
तुल्यकालिक मोटर की ट्यूनिंग से प्राप्त होते हैं: स्टेटर प्रतिरोध, d-अक्ष इंडक्टेंस, q-अक्ष इंडक्टेंस और बैक EMF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Static self-learning (partial parameters)</source>
        <translation>स्थिर ट्यूनिंग (आंशिक पैरामीटर)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the motor is difficult to separate from the load or does not allow dynamic tuning operation.The back electromotive force (F03.23) of the synchronous motor will be estimated based on the motor parameters. It is advisable to manually input the accurate value.</source>
        <translation>जहाँ मोटर को लोड से अलग करना कठिन हो या घूर्णन सहित ट्यूनिंग की अनुमति न हो। तुल्यकालिक मोटर का बैक EMF (F03.23) मोटर पैरामीटर के आधार पर अनुमानित किया जाएगा; सटीक मान मैन्युअल रूप से दर्ज करना उचित है।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal
The self-learning of asynchronous motors results in: stator resistance, rotor resistance, and leakage inductive reactance of asynchronous motors
The synchronous motor self-learns to obtain: stator resistance, direct shaft inductance, and alternating shaft inductance of the synchronous motor</source>
        <translation>सामान्य
अतुल्यकालिक मोटर की ट्यूनिंग से प्राप्त होते हैं: स्टेटर प्रतिरोध, रोटर प्रतिरोध और लीकेज इंडक्टेंस
तुल्यकालिक मोटर की ट्यूनिंग से प्राप्त होते हैं: स्टेटर प्रतिरोध, d-अक्ष इंडक्टेंस और q-अक्ष इंडक्टेंस</translation>
    </message>
    <message>
        <location line="+114"/>
        <location line="+73"/>
        <source>Control Mode</source>
        <translation>नियंत्रण मोड</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Auto-tuning Fault</source>
        <translation>ऑटो-ट्यूनिंग फ़ॉल्ट</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning stopped due to a fault!</source>
        <translation>फ़ॉल्ट के कारण मोटर ऑटो-ट्यूनिंग रुक गई!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Auto-tuning Not Started</source>
        <translation>ऑटो-ट्यूनिंग शुरू नहीं हुई</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drive did not run the motor auto-tuning. Check the run command channel and the tuning type, then start again.</source>
        <translation>ड्राइव ने मोटर ऑटो-ट्यूनिंग नहीं चलाई। रन कमांड चैनल और ट्यूनिंग प्रकार जाँचें, फिर दोबारा शुरू करें।</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Auto-tuning Completed</source>
        <translation>ऑटो-ट्यूनिंग पूर्ण</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning completed!</source>
        <translation>मोटर ऑटो-ट्यूनिंग पूर्ण हुई!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%p% (time-out in %1 s)</source>
        <translation>%p% (%1 सेकंड में समय-सीमा)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You should connect driver first!</source>
        <translation>कृपया पहले ड्राइव से कनेक्ट करें!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Auto-tuning Stopped</source>
        <translation>ऑटो-ट्यूनिंग रोकी गई</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning stopped!</source>
        <translation>मोटर ऑटो-ट्यूनिंग रोक दी गई!</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Auto-tuning Timed Out</source>
        <translation>ऑटो-ट्यूनिंग का समय समाप्त</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor auto-tuning did not end within %1 s and was stopped!</source>
        <translation>मोटर ऑटो-ट्यूनिंग %1 सेकंड में समाप्त नहीं हुई और रोक दी गई!</translation>
    </message>
</context>
<context>
    <name>PageConverter</name>
    <message>
        <location filename="../../shell/pageconverter.cpp" line="+18"/>
        <location line="+8"/>
        <source>Converter</source>
        <translation>ड्राइव</translation>
    </message>
</context>
<context>
    <name>PageGeneral</name>
    <message>
        <location filename="../../shell/pagegeneral.cpp" line="+18"/>
        <location line="+8"/>
        <source>General</source>
        <translation>सामान्य</translation>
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
        <translation>सहायता</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+11"/>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+11"/>
        <source>Website</source>
        <translation>वेबसाइट</translation>
    </message>
</context>
<context>
    <name>ParameterWidget</name>
    <message>
        <location filename="../../forms/parameterwidget.ui" line="+7"/>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Parameter List</source>
        <translation>पैरामीटर सूची</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Import parameters</source>
        <translation>पैरामीटर आयात करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>आयात</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export parameters</source>
        <translation>पैरामीटर निर्यात करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>निर्यात</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare parameters</source>
        <translation>पैरामीटर तुलना करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>तुलना</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search parameters</source>
        <translation>पैरामीटर खोजें</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../parameters/parameterwidget.cpp" line="+745"/>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Permission settings</source>
        <translation>अनुमति सेटिंग</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../parameters/parameterwidget.cpp" line="+6"/>
        <source>Permission</source>
        <translation>अनुमति</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Write all function codes</source>
        <translation>सभी फ़ंक्शन कोड लिखें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write All</source>
        <translation>सभी लिखें</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Write to EEPROM</source>
        <translation>EEPROM में लिखें</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:600; color:#000000; background-color:#ffeb3b;&quot;&gt;ध्यान दें:&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; जब संचार पते का बाइनरी में सबसे ऊँचा बिट &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;1&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; होता है, तब संचार केवल ड्राइव की RAM में लिखता है और मान बिजली जाने के बाद &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;बना नहीं रहता&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;। जब संचार पते का बाइनरी में सबसे ऊँचा बिट &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; होता है, तब संचार EEPROM में लिखता है और मान बिजली जाने के बाद भी &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;बना रहता है&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;।&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;उदाहरण के लिए &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#6200ea;&quot;&gt;F01.10&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; में, यदि संचार पता &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x810A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; उपयोग किया जाए तो बिजली जाने के बाद डेटा &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;नहीं बचेगा&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;, जबकि &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x010A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; उपयोग करने पर डेटा &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;स्थायी रूप से संग्रहीत रहेगा&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Function Code Comment</source>
        <translation>फ़ंक्शन कोड विवरण</translation>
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
        <translation>चेतावनी</translation>
    </message>
    <message>
        <location filename="../../parameters/parameterwidget.cpp" line="-1076"/>
        <source>Parameters directory not found: %1</source>
        <translation>पैरामीटर फ़ोल्डर नहीं मिला: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Root Property.ini file not found or invalid: %1</source>
        <translation>रूट Property.ini फ़ाइल नहीं मिली या अमान्य है: %1</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Property.ini file not found in directory: %1</source>
        <translation>फ़ोल्डर में Property.ini फ़ाइल नहीं मिली: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Name key is empty in file: %1</source>
        <translation>फ़ाइल में Name कुंजी खाली है: %1</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>Func Code</source>
        <translation>फ़ंक्शन कोड</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>पता</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Value</source>
        <translation>वर्तमान मान</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit</source>
        <translation>इकाई</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default Value</source>
        <translation>डिफ़ॉल्ट मान</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min Value</source>
        <translation>न्यूनतम मान</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max Value</source>
        <translation>अधिकतम मान</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjustable Properties</source>
        <translation>परिवर्तनीयता</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display Base</source>
        <translation>प्रदर्शन आधार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus Address</source>
        <translation>Modbus पता</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+139"/>
        <source>The function codes that are selected and modified later will be stored in the EEprom</source>
        <translation>इसके बाद चुने और बदले गए फ़ंक्शन कोड EEPROM में संग्रहीत होंगे</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Search parameters function will be implemented.</source>
        <translation>पैरामीटर खोज सुविधा बाद में जोड़ी जाएगी।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Permission settings function will be implemented.</source>
        <translation>अनुमति सेटिंग सुविधा बाद में जोड़ी जाएगी।</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Unknown Parameter</source>
        <translation>अज्ञात पैरामीटर</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Address %1 not found in Database.</source>
        <translation>पता %1 डेटाबेस में नहीं मिला।</translation>
    </message>
    <message>
        <location filename="../../parameters/bulkwritepolicy.cpp" line="+84"/>
        <source>no value</source>
        <translation>कोई मान नहीं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a number</source>
        <translation>संख्या नहीं</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 = %2 (%3)</source>
        <translation>%1 = %2 (%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>; and %1 more</source>
        <translation>; और %1 अन्य</translation>
    </message>
    <message>
        <location filename="../../parameters/parameterwidget.cpp" line="+308"/>
        <source>Device is not connected!</source>
        <translation>डिवाइस कनेक्ट नहीं है!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm Write</source>
        <translation>लिखने की पुष्टि करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to write all parameters to the device?
This operation cannot be undone.</source>
        <translation>क्या आप वाकई सभी पैरामीटर डिवाइस में लिखना चाहते हैं?
यह क्रिया पूर्ववत नहीं की जा सकती।</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Write Complete</source>
        <translation>लेखन पूर्ण</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfully written %1 parameters to the device.</source>
        <translation>%1 पैरामीटर डिवाइस में सफलतापूर्वक लिखे गए।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parameters not written to the device: %1. %2</source>
        <translation>डिवाइस में न लिखे गए पैरामीटर: %1। %2</translation>
    </message>
    <message>
        <location filename="../../parameters/parametercsv.cpp" line="-343"/>
        <source>Export Parameters</source>
        <translation>पैरामीटर निर्यात</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+172"/>
        <source>CSV Files (*.csv)</source>
        <translation>CSV फ़ाइलें (*.csv)</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+80"/>
        <location line="+38"/>
        <location line="+14"/>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Failed to create export file!</source>
        <translation>निर्यात फ़ाइल नहीं बनाई जा सकी!</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Failed to write export file!</source>
        <translation>निर्यात फ़ाइल नहीं लिखी जा सकी!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exported %1 of %2 parameters: the other values could not be read from the device.</source>
        <translation>%2 में से %1 पैरामीटर निर्यात किए गए: शेष मान डिवाइस से नहीं पढ़े जा सके।</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Import Parameters</source>
        <translation>पैरामीटर आयात</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to open import file!</source>
        <translation>आयात फ़ाइल नहीं खुल सकी!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid CSV file format!</source>
        <translation>अमान्य CSV फ़ाइल प्रारूप!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connection Active</source>
        <translation>कनेक्शन सक्रिय</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device is connected. Do you want to disconnect before importing?

Select &apos;Yes&apos; to disconnect and open parameter viewing.
Select &apos;No&apos; to stay connected and import parameters into the device.
Select &apos;Cancel&apos; to abort import.</source>
        <translation>डिवाइस कनेक्टेड है। क्या आयात से पहले डिस्कनेक्ट करना चाहते हैं?

डिस्कनेक्ट करके पैरामीटर देखने के लिए &apos;हाँ&apos; चुनें।
कनेक्टेड रहकर पैरामीटर डिवाइस में आयात करने के लिए &apos;नहीं&apos; चुनें।
आयात रोकने के लिए &apos;रद्द करें&apos; चुनें।</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>line %1: %2</source>
        <translation>पंक्ति %1: %2</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>not a parameter line</source>
        <translation>पैरामीटर पंक्ति नहीं</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>0x%1 is not a parameter of this drive</source>
        <translation>0x%1 इस ड्राइव का पैरामीटर नहीं है</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a command, never imported</source>
        <translation>%1 एक कमांड है, इसे कभी आयात नहीं किया जाता</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 comes from a failed read</source>
        <translation>%1 का मान एक विफल रीड से आया है</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Lines of the file not imported: %1. %2</source>
        <translation>फ़ाइल की जो पंक्तियाँ आयात नहीं हुईं: %1। %2</translation>
    </message>
</context>
<context>
    <name>QCustomPlotWidget</name>
    <message>
        <location filename="../../scope/qcustomplotwidget.cpp" line="+468"/>
        <source>Oscilloscope Help</source>
        <translation>ऑसिलोस्कोप सहायता</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Oscilloscope Operation Guide</source>
        <translation>ऑसिलोस्कोप संचालन गाइड</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouse Operations:</source>
        <translation>माउस संचालन:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Left Click + Drag (on waveform): Click any point on waveform and drag - that point will precisely follow mouse cursor for vertical positioning</source>
        <translation>1. बायाँ क्लिक + ड्रैग (वेवफ़ॉर्म पर): वेवफ़ॉर्म के किसी भी बिंदु पर क्लिक करके ड्रैग करें – वह बिंदु ऊर्ध्वाधर स्थिति तय करने के लिए माउस कर्सर के साथ सटीक रूप से चलेगा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Left Click + Drag (empty area): Pan view</source>
        <translation>2. बायाँ क्लिक + ड्रैग (खाली क्षेत्र): दृश्य खिसकाएँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3. Right Click + Drag: Rectangle zoom selection</source>
        <translation>3. दायाँ क्लिक + ड्रैग: आयत चुनकर ज़ूम करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Right Click: Return to previous view</source>
        <translation>4. दायाँ क्लिक: पिछले दृश्य पर लौटें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5. Ctrl + Right Click: Return to initial view</source>
        <translation>5. Ctrl + दायाँ क्लिक: प्रारंभिक दृश्य पर लौटें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveform Interaction:</source>
        <translation>वेवफ़ॉर्म संचालन:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1. Mouse Hover: Waveform becomes bold for easy identification</source>
        <translation>1. माउस होवर: आसानी से पहचानने के लिए वेवफ़ॉर्म मोटा दिखता है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Cursor Change: Shows vertical resize cursor when hovering over waveform</source>
        <translation>2. कर्सर परिवर्तन: वेवफ़ॉर्म पर होवर करने पर ऊर्ध्वाधर खिसकाने वाला कर्सर दिखता है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Precise Drag: Click any point on waveform - that exact point will track mouse cursor position</source>
        <translation>3. सटीक ड्रैग: वेवफ़ॉर्म के किसी भी बिंदु पर क्लिक करें – ठीक वही बिंदु माउस कर्सर की स्थिति के साथ चलेगा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Wheel Operations:</source>
        <translation>माउस व्हील संचालन:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1. Mouse Wheel: Zoom in/out</source>
        <translation>1. माउस व्हील: ज़ूम इन/आउट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Ctrl + Wheel: Zoom X-axis only</source>
        <translation>2. Ctrl + व्हील: केवल X-अक्ष ज़ूम करें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3. Shift + Wheel: Zoom Y-axis only</source>
        <translation>3. Shift + व्हील: केवल Y-अक्ष ज़ूम करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oscilloscope display instructions:</source>
        <translation>ऑसिलोस्कोप डिस्प्ले निर्देश:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Y-axis scale is represented using scientific notation,</source>
        <translation>Y-अक्ष स्केल वैज्ञानिक संकेतन में दिखाया जाता है,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For instance, the current channel 2.00E-01 indicates that each division of the Y-axis height corresponds to (2 * 10^-1) A</source>
        <translation>उदाहरण के लिए, करंट चैनल पर 2.00E-01 का अर्थ है कि Y-अक्ष की ऊँचाई का प्रत्येक डिवीज़न (2 * 10^-1) A के बराबर है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Y-axis offset is based on the horizontal axis of the oscilloscope center as a reference</source>
        <translation>Y-अक्ष ऑफ़सेट ऑसिलोस्कोप के केंद्र की क्षैतिज अक्ष को संदर्भ मानकर मापा जाता है</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../shell/detachedwindow.cpp" line="+92"/>
        <source>Reattach</source>
        <translation>फिर से जोड़ें</translation>
    </message>
</context>
<context>
    <name>RawValue</name>
    <message>
        <location filename="../../datamodel/rawvalue.cpp" line="+188"/>
        <source>The value cannot be converted: the conversion formula of this parameter does not give a number. Nothing was written.</source>
        <translation>मान परिवर्तित नहीं किया जा सकता: इस पैरामीटर का रूपांतरण सूत्र कोई संख्या नहीं देता। कुछ भी नहीं लिखा गया।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please enter a value between %1 and %2</source>
        <translation>कृपया %1 और %2 के बीच का मान दर्ज करें</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Please enter a number, with a point as the decimal separator (for example 0.29)</source>
        <translation>कृपया दशमलव विभाजक के रूप में बिंदु के साथ एक संख्या दर्ज करें (उदाहरण के लिए 0.29)</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonbar.cpp" line="+381"/>
        <source>Collapse the Ribbon</source>
        <translation>रिबन संकुचित करें</translation>
    </message>
</context>
<context>
    <name>RibbonQuickAccessBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonquickaccessbar.cpp" line="+46"/>
        <location line="+90"/>
        <source>Customize Quick Access Toolbar</source>
        <translation>त्वरित पहुँच टूलबार अनुकूलित करें</translation>
    </message>
</context>
<context>
    <name>RibbonSearchBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonsearchbar.cpp" line="+136"/>
        <source>Get help on &quot;%1&quot;</source>
        <translation>&quot;%1&quot; पर सहायता पाएँ</translation>
    </message>
</context>
<context>
    <name>ScopeWidget</name>
    <message>
        <location filename="../../forms/scopewidget.ui" line="+20"/>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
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
        <translation>स्कोप मोड: आयात। सामान्य मोड पर जाने के लिए &lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;यहाँ&lt;/a&gt; क्लिक करें।</translation>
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
        <translation>Y स्केल</translation>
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
        <translation>सूक्ष्म चरण</translation>
    </message>
    <message>
        <location line="-1517"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>Y Offset</source>
        <translation>Y ऑफ़सेट</translation>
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
        <translation>चैनल %1 का रंग चुनें</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>Compare</source>
        <translation>तुलना</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sampling</source>
        <translation>सैंपलिंग</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File Open</source>
        <translation>फ़ाइल खुली</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mode Switch</source>
        <translation>मोड परिवर्तन</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current mode: %1. Switching to Normal mode before sampling.</source>
        <translation>वर्तमान मोड: %1। सैंपलिंग से पहले सामान्य मोड पर स्विच किया जा रहा है।</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Open Wave File</source>
        <translation>वेवफ़ॉर्म फ़ाइल खोलें</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+93"/>
        <source>Wave Files (*.wave)</source>
        <translation>वेवफ़ॉर्म फ़ाइलें (*.wave)</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+8"/>
        <location line="+73"/>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>Cannot open file: %1</source>
        <translation>फ़ाइल नहीं खुल सकी: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File is too large to open: %1</source>
        <translation>फ़ाइल खोलने के लिए बहुत बड़ी है: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No valid data found in file: %1</source>
        <translation>फ़ाइल में कोई मान्य डेटा नहीं मिला: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read data from file: %1</source>
        <translation>फ़ाइल से डेटा नहीं पढ़ा जा सका: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error occurred while loading CSV file data</source>
        <translation>CSV फ़ाइल डेटा लोड करते समय त्रुटि हुई</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error occurred while loading wave file data</source>
        <translation>वेव फ़ाइल डेटा लोड करते समय त्रुटि हुई</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No channels are enabled or no data to save</source>
        <translation>कोई चैनल सक्षम नहीं है या सहेजने के लिए कोई डेटा नहीं है</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Wave File</source>
        <translation>वेवफ़ॉर्म फ़ाइल सहेजें</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot save file: %1</source>
        <translation>फ़ाइल सहेजी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Success</source>
        <translation>सफल</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wave data saved successfully!</source>
        <translation>वेवफ़ॉर्म डेटा सफलतापूर्वक सहेजा गया!</translation>
    </message>
</context>
<context>
    <name>SelectAddrDialog</name>
    <message>
        <location filename="../../forms/selectaddrdialog.ui" line="+14"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+441"/>
        <source>Select Func Code</source>
        <translation>फ़ंक्शन कोड चुनें</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="-351"/>
        <location line="+352"/>
        <source>Func Code</source>
        <translation>फ़ंक्शन कोड</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>Selected Func Code</source>
        <translation>चुने गए फ़ंक्शन कोड</translation>
    </message>
    <message>
        <location line="+40"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <location filename="../../parameters/selectaddrdialog.cpp" line="-355"/>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D00 directory not found: %1</source>
        <translation>D00 फ़ोल्डर नहीं मिला: %1</translation>
    </message>
    <message>
        <location line="+262"/>
        <source>Save Changes</source>
        <translation>परिवर्तन सहेजें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected addresses have been modified. Do you want to save the changes?</source>
        <translation>चुने गए पते बदल दिए गए हैं। क्या आप परिवर्तन सहेजना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>SwitchLanguageDialog</name>
    <message>
        <location filename="../../forms/switchlanguagedialog.ui" line="+26"/>
        <source>Dialog</source>
        <translation>संवाद</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Language:</source>
        <translation>भाषा:</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../../forms/updatedialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>संवाद</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Latest Version:</source>
        <translation>नवीनतम संस्करण:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Release Date:</source>
        <translation>रिलीज़ तिथि:</translation>
    </message>
    <message>
        <location line="+61"/>
        <location filename="../../update/updatedialog.cpp" line="-50"/>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <location filename="../../update/updatedialog.cpp" line="+56"/>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>This program was built without a key to verify updates with, so updates cannot be installed.</source>
        <translation>यह प्रोग्राम अपडेट सत्यापित करने की कुंजी के बिना बनाया गया है, इसलिए अपडेट इंस्टॉल नहीं किए जा सकते।</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+71"/>
        <location line="+91"/>
        <location line="+5"/>
        <source>Failed to download update files: %1</source>
        <translation>अपडेट फ़ाइलें डाउनलोड नहीं हो सकीं: %1</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>the update address is not an https address</source>
        <translation>अपडेट पता https पता नहीं है</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <location line="+73"/>
        <location line="+24"/>
        <location line="+92"/>
        <source>Failed to save update files</source>
        <translation>अपडेट फ़ाइलें सहेजी नहीं जा सकीं</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>the server answered with status %1</source>
        <translation>सर्वर ने स्थिति %1 लौटाई</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+13"/>
        <source>The update could not be verified and was not installed.</source>
        <translation>अपडेट सत्यापित नहीं हो सका और इंस्टॉल नहीं किया गया।</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>Failed to extract update files</source>
        <translation>अपडेट फ़ाइलें एक्सट्रैक्ट नहीं की जा सकीं</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The update archive does not hold a version newer than the installed one; it was not installed.</source>
        <translation>अपडेट आर्काइव में इंस्टॉल किए गए संस्करण से नया संस्करण नहीं है; इसे इंस्टॉल नहीं किया गया।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update archive does not hold the announced version %1; it was not installed.</source>
        <translation>अपडेट आर्काइव में घोषित संस्करण %1 नहीं है; इसे इंस्टॉल नहीं किया गया।</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Update Successful</source>
        <translation>अपडेट सफल</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update files downloaded successfully. The program will restart to complete the update.</source>
        <translation>अपडेट फ़ाइलें सफलतापूर्वक डाउनलोड हो गईं। अपडेट पूरा करने के लिए प्रोग्राम पुनः आरंभ होगा।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Update script not found: %1</source>
        <translation>अपडेट स्क्रिप्ट नहीं मिली: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to start update script. Please manually run %1 in the application directory.</source>
        <translation>अपडेट स्क्रिप्ट शुरू नहीं हो सकी। कृपया एप्लिकेशन फ़ोल्डर में %1 को मैन्युअल रूप से चलाएँ।</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <location filename="../../update/updateoutcome.cpp" line="+96"/>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reason: %1</source>
        <translation>कारण: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update was installed.</source>
        <translation>अपडेट इंस्टॉल हो गया।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update was installed: version %1 is running now.</source>
        <translation>अपडेट इंस्टॉल हो गया: अब संस्करण %1 चल रहा है।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be installed; the previous version was restored.</source>
        <translation>अपडेट इंस्टॉल नहीं हो सका; पिछला संस्करण पुनर्स्थापित कर दिया गया।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update was not installed; nothing was changed.</source>
        <translation>अपडेट इंस्टॉल नहीं किया गया; कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be installed, and the previous version could not be restored in full. The files that were not put back are kept in %1 and are restored at the next start.</source>
        <translation>अपडेट इंस्टॉल नहीं हो सका, और पिछला संस्करण पूरी तरह पुनर्स्थापित नहीं हो सका। जो फ़ाइलें वापस नहीं रखी जा सकीं, वे %1 में रखी गई हैं और अगली बार प्रोग्राम शुरू होने पर पुनर्स्थापित की जाएँगी।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An update that did not finish was undone; the previous version was restored.</source>
        <translation>अधूरा रह गया एक अपडेट पूर्ववत कर दिया गया; पिछला संस्करण पुनर्स्थापित कर दिया गया।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An update that did not finish left its backup in %1, but the update script could not be started to restore it.</source>
        <translation>अधूरे रह गए एक अपडेट ने अपना बैकअप %1 में छोड़ा, लेकिन उसे पुनर्स्थापित करने के लिए अपडेट स्क्रिप्ट शुरू नहीं हो सकी।</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <location filename="../../forms/versiondialog.ui" line="+14"/>
        <location filename="../../update/versiondialog.cpp" line="+16"/>
        <source>Version Information</source>
        <translation>संस्करण जानकारी</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Current Version:</source>
        <translation>वर्तमान संस्करण:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Release Date:</source>
        <translation>रिलीज़ तिथि:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
</TS>
