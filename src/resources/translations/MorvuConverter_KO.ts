<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AiDialog</name>
    <message>
        <location filename="../../update/aidialog.cpp" line="+104"/>
        <location line="+51"/>
        <location line="+98"/>
        <location line="+136"/>
        <source>Morvu AI Assistant</source>
        <translation>Morvu AI 도우미</translation>
    </message>
    <message>
        <location line="-259"/>
        <location line="+260"/>
        <source>Please enter your question...</source>
        <translation>질문을 입력하십시오...</translation>
    </message>
    <message>
        <location line="-256"/>
        <location line="+257"/>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <location line="-235"/>
        <source>Hello, I am Morvu AI Assistant.&lt;br&gt;You can ask me questions about frequency inverters.</source>
        <translation>안녕하세요, Morvu AI 도우미입니다.&lt;br&gt;인버터에 관해 궁금한 점을 질문해 주십시오.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+33"/>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You</source>
        <translation>나</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+26"/>
        <source>Error: Unable to establish secure connection. The assistant will operate in offline mode.</source>
        <translation>오류: 보안 연결을 설정할 수 없습니다. 도우미가 오프라인 모드로 동작합니다.</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Thinking...</source>
        <translation>생각하는 중...</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Error: TLS initialization failed. Please check your SSL configuration.</source>
        <translation>오류: TLS 초기화에 실패했습니다. SSL 구성을 확인하십시오.</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <location line="+2"/>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the service answered with status %1</source>
        <translation>서비스가 상태 코드 %1을(를) 반환했습니다</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>the answer is too large</source>
        <translation>응답이 너무 큽니다</translation>
    </message>
</context>
<context>
    <name>CommSettingDialog</name>
    <message>
        <location filename="../../forms/commsettingdialog.ui" line="+26"/>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Type:</source>
        <translation>종류:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Baud:</source>
        <translation>통신 속도:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Parity:</source>
        <translation>패리티:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>None, 8, 1</source>
        <translation>없음, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Even, 8, 1</source>
        <translation>짝수, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odd, 8, 1</source>
        <translation>홀수, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None, 8, 2</source>
        <translation>없음, 8, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Even, 8, 2</source>
        <translation>짝수, 8, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odd, 8, 2</source>
        <translation>홀수, 8, 2</translation>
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
        <translation>연결</translation>
    </message>
    <message>
        <location filename="../../comm/commsettingdialog.cpp" line="-230"/>
        <location line="+43"/>
        <location line="+235"/>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>Communication Setting</source>
        <translation>통신 설정</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>CANopen Address Range: 1-127</source>
        <translation>CANopen 주소 범위: 1-127</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modbus Address Range: 0-247</source>
        <translation>Modbus 주소 범위: 0-247</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+67"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Please enter a valid baud rate!</source>
        <translation>올바른 통신 속도를 입력하십시오!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Parameter Update Confirmation</source>
        <translation>파라미터 업데이트 확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parameters have been modified offline.</source>
        <translation>오프라인에서 파라미터가 변경되었습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to send the offline modified parameters to the device?</source>
        <translation>오프라인에서 변경한 파라미터를 장치로 보내시겠습니까?</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please select a serial port!</source>
        <translation>시리얼 포트를 선택하십시오!</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open serial port!
Error: </source>
        <translation>시리얼 포트를 열지 못했습니다!
오류: </translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+49"/>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>ControlPanelWidget</name>
    <message>
        <location filename="../../forms/controlpanelwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Frequency Settings</source>
        <translation>주파수 설정</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Target Frequency</source>
        <translation>목표 주파수</translation>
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
        <translation>조그 주파수</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Acc/Dec Settings</source>
        <translation>가감속 설정</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Acc Time 1</source>
        <translation>가속 시간 1</translation>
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
        <translation>감속 시간 1</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Operation Control</source>
        <translation>운전 제어</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Forward Run</source>
        <translation>정방향 운전</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reverse Run</source>
        <translation>역방향 운전</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Forward Jog</source>
        <translation>정방향 조그</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reverse Jog</source>
        <translation>역방향 조그</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Dec to Stop</source>
        <translation>감속 정지</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Coast to Stop</source>
        <translation>프리런 정지</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Parameter Init</source>
        <translation>파라미터 초기화</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Fault Reset</source>
        <translation>고장 리셋</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Terminal Control</source>
        <translation>단자 제어</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Function</source>
        <translation>기능</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Simulation</source>
        <translation>시뮬레이션</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Valid</source>
        <translation>유효</translation>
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
        <translation>모니터링</translation>
    </message>
    <message>
        <location filename="../../drive/controlpanelwidget.cpp" line="+171"/>
        <location line="+360"/>
        <location line="+105"/>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>Link lost: %1 not sent to the drive</source>
        <translation>연결이 끊어졌습니다: %1을(를) 드라이브로 보내지 못했습니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>control command %1</source>
        <translation>제어 명령 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DO simulation</source>
        <translation>DO 시뮬레이션</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DI simulation</source>
        <translation>DI 시뮬레이션</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Parameter Initialization</source>
        <translation>파라미터 초기화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select initialization method:</source>
        <translation>초기화 방식을 선택하십시오:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Parameter Initialization</source>
        <translation>전체 파라미터 초기화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial Parameter Initialization</source>
        <translation>일부 파라미터 초기화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+105"/>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
</context>
<context>
    <name>ConverterScopeWidget</name>
    <message>
        <location filename="../../forms/converterscopewidget.ui" line="+20"/>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>스코프 모드: 가져오기. 일반 모드로 전환하려면 &lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;여기&lt;/a&gt;를 클릭하십시오.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>SampleRate</source>
        <translation>샘플링 주기</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../scope/converterscopewidget.cpp" line="+1654"/>
        <source>Continuous</source>
        <translation>연속</translation>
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
        <translation>Y 스케일</translation>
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
        <translation>미세 조정</translation>
    </message>
    <message>
        <location line="-1517"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>Y Offset</source>
        <translation>Y 오프셋</translation>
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
        <translation>%1(채널 CH%2)</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+56"/>
        <location line="+13"/>
        <location line="+12"/>
        <location line="+700"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <location line="-724"/>
        <source>Duplicate channels detected: %1.</source>
        <translation>중복된 채널이 있습니다: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You should connect driver first!</source>
        <translation>먼저 인버터를 연결하십시오!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You should select at least one channel</source>
        <translation>채널을 하나 이상 선택하십시오</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampling</source>
        <translation>샘플링</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Open</source>
        <translation>파일 보기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode Switch</source>
        <translation>모드 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current mode: %1. Switching to Normal mode before sampling.</source>
        <translation>현재 모드: %1. 샘플링 전에 일반 모드로 전환합니다.</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+294"/>
        <source>Scope</source>
        <translation>스코프</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The drive may still have been sampling when the link was lost. It has now been told to stop.</source>
        <translation>연결이 끊어졌을 때 드라이브가 아직 샘플링 중이었을 수 있습니다. 이제 정지 명령을 보냈습니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sampling has stopped: the link to the drive is down.</source>
        <translation>샘플링이 중지되었습니다: 드라이브와의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <location line="+280"/>
        <source>The record has reached %1 samples; from now on the oldest samples are dropped.</source>
        <translation>기록이 %1 샘플에 도달했습니다. 지금부터는 가장 오래된 샘플이 삭제됩니다.</translation>
    </message>
    <message>
        <location line="+500"/>
        <source>No channels are enabled or no data to save</source>
        <translation>활성화된 채널이 없거나 저장할 데이터가 없습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Wave File</source>
        <translation>파형 파일 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Wave Files (*.wave)</source>
        <translation>파형 파일 (*.wave)</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+122"/>
        <source>Discrete</source>
        <translation>이산</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+51"/>
        <location line="+16"/>
        <location line="+4"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Cannot save file: %1</source>
        <translation>파일을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wave data saved successfully!</source>
        <translation>파형 데이터를 저장했습니다!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Wave File</source>
        <translation>파형 파일 열기</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error occurred while loading CSV file data</source>
        <translation>CSV 파일 데이터를 불러오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error occurred while loading wave file data</source>
        <translation>파형 파일 데이터를 불러오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot open file: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is larger than %1 MB and is not read: %2</source>
        <translation>파일이 %1 MB를 초과하여 읽지 않습니다: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file holds more than %1 rows and is not read: %2</source>
        <translation>파일에 %1개가 넘는 행이 있어 읽지 않습니다: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No valid data found in file: %1</source>
        <translation>파일에 유효한 데이터가 없습니다: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to read data from file: %1</source>
        <translation>파일에서 데이터를 읽지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>CurrentValueDelegate</name>
    <message>
        <location filename="../../parameters/currentvaluedelegate.cpp" line="+87"/>
        <source>Connection Warning</source>
        <translation>연결 경고</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device is not connected! Cannot write parameter value to device.</source>
        <translation>장치가 연결되지 않았습니다! 파라미터 값을 장치에 기록할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Dat</name>
    <message>
        <location filename="../../datamodel/dat.cpp" line="+331"/>
        <source>The parameter dictionary %1 cannot be used: it has no column %2. %3</source>
        <translation>매개변수 사전 %1을(를) 사용할 수 없습니다: %2 열이 없습니다. %3</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No parameters were loaded.</source>
        <translation>매개변수를 불러오지 않았습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The parameters loaded before are kept.</source>
        <translation>이전에 불러온 매개변수가 유지됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>DebugWidget</name>
    <message>
        <location filename="../../forms/debugwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Debug Mode</source>
        <translation>디버그 모드</translation>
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
        <translation>기능</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../comm/debugwidget.cpp" line="-70"/>
        <location line="+76"/>
        <source>Read</source>
        <translation>읽기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write</source>
        <translation>쓰기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Addr</source>
        <translation>주소</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+72"/>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location filename="../../comm/debugwidget.cpp" line="-113"/>
        <location line="+22"/>
        <location line="+4"/>
        <location line="+25"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Please connect to the device first!</source>
        <translation>먼저 장치에 연결하십시오!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Address must be a valid hexadecimal value with max 4 characters!</source>
        <translation>주소는 최대 4자의 올바른 16진수여야 합니다!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data must be a valid hexadecimal value with max 4 characters!</source>
        <translation>데이터는 최대 4자의 올바른 16진수여야 합니다!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Custom data must be a valid hexadecimal value!</source>
        <translation>사용자 지정 데이터는 올바른 16진수여야 합니다!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send -&gt; </source>
        <translation>송신 -&gt; </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recv &lt;- </source>
        <translation>수신 &lt;- </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Canopen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Length:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data:</source>
        <translation>데이터:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Save Log</source>
        <translation>로그 저장</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Files (*.log);;Text Files (*.txt);;All Files (*)</source>
        <translation>로그 파일 (*.log);;텍스트 파일 (*.txt);;모든 파일 (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+18"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+18"/>
        <source>Cannot write file %1:
%2</source>
        <translation>파일 %1에 쓸 수 없습니다:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log saved to %1</source>
        <translation>로그를 %1에 저장했습니다</translation>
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
        <translation>검색</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unfold the Ribbon</source>
        <translation>리본 펼치기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fold the Ribbon</source>
        <translation>리본 접기</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Common Customization</source>
        <translation>공통 사용자 지정</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show Help</source>
        <translation>도움말 보기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Help for: %1</source>
        <translation>도움말 보기: %1</translation>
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
        <translation>업데이터</translation>
    </message>
    <message>
        <location line="+67"/>
        <location filename="../../update/downloader.cpp" line="-296"/>
        <location line="+151"/>
        <source>Downloading updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Time remaining: 0 minutes</source>
        <translation>남은 시간: 0분</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../update/downloader.cpp" line="-152"/>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <location filename="../../update/downloader.cpp" line="-21"/>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+278"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="-257"/>
        <location line="+179"/>
        <source>Time remaining</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+160"/>
        <source>unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <location line="-156"/>
        <source>Only https addresses are downloaded.</source>
        <translation>https 주소에서만 다운로드합니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <location line="+176"/>
        <location line="+19"/>
        <source>Failed to save update files</source>
        <translation>업데이트 파일을 저장하지 못했습니다</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Downloading Updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Remaining</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+50"/>
        <location filename="../../update/updatedialog.cpp" line="+315"/>
        <source>the download is larger than %1 MB</source>
        <translation>다운로드 크기가 %1 MB를 초과합니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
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
        <translation>약 1시간</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>about %1 hours</source>
        <translation>약 %1시간</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1분</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minutes</source>
        <translation>%1분</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 second</source>
        <translation>1초</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 seconds</source>
        <translation>%1초</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The download was cancelled.</source>
        <translation>다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server answered with status %1.</source>
        <translation>서버가 상태 코드 %1을(를) 반환했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server sent no data.</source>
        <translation>서버에서 데이터를 보내지 않았습니다.</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+74"/>
        <location line="+8"/>
        <location line="+4"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Cannot find downloaded update!</source>
        <translation>다운로드한 업데이트를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download complete!</source>
        <translation>다운로드 완료!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>설치 프로그램이 별도로 열립니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>업데이트 설치를 시작하려면 &quot;확인&quot;을 클릭하십시오</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>업데이트를 설치하려면 응용 프로그램을 종료해야 할 수 있습니다. 필수 업데이트이므로 지금 종료하면 응용 프로그램이 닫힙니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>업데이트를 설치하려면 응용 프로그램을 종료해야 할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>업데이트를 적용하려면 &quot;열기&quot; 버튼을 클릭하십시오</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>다운로드를 취소하시겠습니까? 필수 업데이트이므로 지금 종료하면 응용 프로그램이 닫힙니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>다운로드를 취소하시겠습니까?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Failed to extract update files</source>
        <translation>업데이트 파일의 압축을 풀지 못했습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update script not found: %1</source>
        <translation>업데이트 스크립트를 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to start update script. Please manually run %1 in the application directory.</source>
        <translation>업데이트 스크립트를 시작하지 못했습니다. 응용 프로그램 폴더에서 %1을(를) 직접 실행하십시오.</translation>
    </message>
</context>
<context>
    <name>FaultManageWidget</name>
    <message>
        <location filename="../../forms/faultmanagewidget.ui" line="+14"/>
        <source>FaultManageWidget</source>
        <translation>고장 관리</translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+525"/>
        <source>Reset Fault</source>
        <translation>고장 리셋</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Error State</source>
        <translation>고장 상태</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Reason</source>
        <translation>원인</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Solution</source>
        <translation>대책</translation>
    </message>
    <message>
        <location filename="../../drive/faultmanagewidget.cpp" line="-324"/>
        <source>Error Code</source>
        <translation>고장 코드</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error Type</source>
        <translation>고장 유형</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record %1</source>
        <translation>기록 %1</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>GroupCommunication</name>
    <message>
        <location filename="../../shell/groupcommunication.cpp" line="+22"/>
        <location line="+51"/>
        <source>Communication</source>
        <translation>통신</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+51"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+30"/>
        <location line="+4"/>
        <location line="+18"/>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+25"/>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
</context>
<context>
    <name>GroupFunction</name>
    <message>
        <location filename="../../shell/groupfunction.cpp" line="+34"/>
        <location line="+114"/>
        <source>Function</source>
        <translation>기능</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+67"/>
        <location line="+44"/>
        <source>Parameter</source>
        <translation>파라미터</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+80"/>
        <location line="+27"/>
        <source>Oscilloscope</source>
        <translation>오실로스코프</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+1"/>
        <location line="+71"/>
        <location line="+35"/>
        <location line="+1"/>
        <source>Scope</source>
        <translation>스코프</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+89"/>
        <location line="+19"/>
        <source>Motor Tuning</source>
        <translation>모터 튜닝</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+95"/>
        <location line="+13"/>
        <source>Fault Manage</source>
        <translation>고장 관리</translation>
    </message>
</context>
<context>
    <name>GroupHelp</name>
    <message>
        <location filename="../../shell/grouphelp.cpp" line="+23"/>
        <location line="+43"/>
        <source>Help Document</source>
        <translation>도움말 문서</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Open help document</source>
        <translation>도움말 문서 열기</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Assistant</source>
        <translation>도우미</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Open AI assistant</source>
        <translation>AI 도우미 열기</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Third Part Liscence</source>
        <translation>타사 라이선스</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+42"/>
        <source>Open Third Part Liscence</source>
        <translation>타사 라이선스 열기</translation>
    </message>
</context>
<context>
    <name>GroupSystem</name>
    <message>
        <location filename="../../shell/groupsystem.cpp" line="+19"/>
        <location line="+19"/>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+19"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Switch Language</source>
        <translation>언어 전환</translation>
    </message>
</context>
<context>
    <name>GroupVersion</name>
    <message>
        <location filename="../../shell/groupversion.cpp" line="+23"/>
        <location line="+41"/>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Show version information</source>
        <translation>버전 정보 보기</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+27"/>
        <location line="+6"/>
        <location line="+8"/>
        <source>Check Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The update server could not be reached.</source>
        <translation>업데이트 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There are currently no updates available.</source>
        <translation>현재 사용 가능한 업데이트가 없습니다.</translation>
    </message>
</context>
<context>
    <name>GroupView</name>
    <message>
        <location filename="../../shell/groupview.cpp" line="+22"/>
        <location line="+58"/>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+32"/>
        <location line="+24"/>
        <source>Mdi Mode</source>
        <translation>MDI 모드</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+32"/>
        <location line="+23"/>
        <source>Tab Mode</source>
        <translation>탭 모드</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+53"/>
        <source>Tile Window</source>
        <translation>바둑판식 배열</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <location line="+64"/>
        <location filename="../../comm/logwidget.cpp" line="+1"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../comm/logwidget.cpp" line="+1"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/mainwindow.ui" line="+14"/>
        <source>MainWindow</source>
        <translation>메인 창</translation>
    </message>
    <message>
        <location line="+86"/>
        <location filename="../../shell/mainwindow.cpp" line="+253"/>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <location line="+127"/>
        <location filename="../../shell/mainwindow.cpp" line="+2"/>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../shell/mainwindow.cpp" line="+1"/>
        <source>Control Panel</source>
        <translation>제어판</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../shell/mainwindow.cpp" line="+1"/>
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
    <message>
        <location filename="../../shell/mainwindow.cpp" line="-185"/>
        <source>Output Frequency</source>
        <translation>출력 주파수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Voltage</source>
        <translation>DC 링크 전압</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Current</source>
        <translation>출력 전류</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Voltage</source>
        <translation>출력 전압</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Torque</source>
        <translation>출력 토크</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Temperature</source>
        <translation>인버터 온도</translation>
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
        <translation>전체 화면을 끝내려면 Esc 키를 누르십시오.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+537"/>
        <source>Ready</source>
        <translation>준비</translation>
    </message>
    <message>
        <location line="-528"/>
        <location line="+56"/>
        <source>Exit Full Screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+62"/>
        <location line="+567"/>
        <source>Enter Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detach</source>
        <translation>분리</translation>
    </message>
    <message>
        <location line="+163"/>
        <location line="+175"/>
        <location line="+75"/>
        <source>Current fault: Unknown</source>
        <translation>현재 고장: 알 수 없음</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+63"/>
        <source>Current fault: No fault</source>
        <translation>현재 고장: 없음</translation>
    </message>
    <message>
        <location line="-242"/>
        <location line="+225"/>
        <source>Click to reset fault</source>
        <translation>클릭하여 고장 리셋</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not Connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+69"/>
        <source>Current fault: Invalid fault code</source>
        <translation>현재 고장: 잘못된 고장 코드</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+5"/>
        <location line="+32"/>
        <source>Current fault</source>
        <translation>현재 고장</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Device is not connected!</source>
        <translation>장치가 연결되지 않았습니다!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fault reset command sent</source>
        <translation>고장 리셋 명령을 보냈습니다</translation>
    </message>
</context>
<context>
    <name>MonitorTableView</name>
    <message>
        <location filename="../../parameters/monitortableview.cpp" line="+98"/>
        <source>Func Code</source>
        <translation>기능 코드</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Value</source>
        <translation>현재 값</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+21"/>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+20"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a row to delete.</source>
        <translation>삭제할 행을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>MotorTuningWidget</name>
    <message>
        <location filename="../../forms/motortuningwidget.ui" line="+14"/>
        <source>Motor Tuning</source>
        <translation>모터 튜닝</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Step 1. Basic motor parameter adjustment</source>
        <translation>1단계. 모터 기본 파라미터 설정</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Step 2. Start tuning</source>
        <translation>2단계. 튜닝 시작</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Step 3. Tuning result</source>
        <translation>3단계. 튜닝 결과</translation>
    </message>
    <message>
        <location line="+83"/>
        <location line="+6"/>
        <location filename="../../drive/motortuningwidget.cpp" line="+420"/>
        <location line="+22"/>
        <source>Motor Type</source>
        <translation>모터 종류</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+6"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-21"/>
        <location line="+22"/>
        <source>Run Control Mode</source>
        <translation>제어 방식</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-21"/>
        <location line="+22"/>
        <source>Basic Motor Parameters</source>
        <translation>모터 기본 파라미터</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Motor Rated Power</source>
        <translation>모터 정격 출력</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motor Rated Voltage</source>
        <translation>모터 정격 전압</translation>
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
        <translation>모터 정격 전류</translation>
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
        <translation>모터 정격 주파수</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motor Rated Speed</source>
        <translation>모터 정격 속도</translation>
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
        <translation>엔코더 파라미터</translation>
    </message>
    <message>
        <location line="-603"/>
        <source>Encoder Type</source>
        <translation>엔코더 종류</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Encoder Lines</source>
        <translation>엔코더 펄스 수</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Next &gt;</source>
        <translation>다음 &gt;</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Tuning configuration</source>
        <translation>튜닝 설정</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run Command Channel</source>
        <translation>운전 지령 채널</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Motor Tuning Type</source>
        <translation>모터 오토튜닝 방식</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Start Auto-tuning</source>
        <translation>오토튜닝 시작</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop Auto-tuning</source>
        <translation>오토튜닝 중지</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>&lt; Previous</source>
        <translation>&lt; 이전</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-39"/>
        <location line="+73"/>
        <source>Asynchronous Motor Parameters</source>
        <translation>유도 모터 파라미터</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+144"/>
        <source>Stator Resistance</source>
        <translation>고정자 저항</translation>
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
        <translation>회전자 저항</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Leakage Inductance</source>
        <translation>누설 인덕턴스</translation>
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
        <translation>상호 인덕턴스</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No-load Current</source>
        <translation>무부하 전류</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-72"/>
        <location line="+73"/>
        <source>Synchronous Motor Parameters</source>
        <translation>동기 모터 파라미터</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Direct-axis Inductance</source>
        <translation>d축 인덕턴스</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Quadrature-axis Inductance</source>
        <translation>q축 인덕턴스</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Back EMF</source>
        <translation>역기전력</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Encoder Installation Angle</source>
        <translation>엔코더 설치 각도</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Note: When adjusting the self-learning results, click Enter to confirm after modifying the parameters</source>
        <translation>참고: 튜닝 결과를 조정할 때는 파라미터를 변경한 후 Enter 키를 눌러 확정하십시오</translation>
    </message>
    <message>
        <location filename="../../drive/motortuningwidget.cpp" line="-200"/>
        <source>Tuning mode</source>
        <translation>튜닝 방식</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Applicable situation</source>
        <translation>적용 조건</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuning effect</source>
        <translation>튜닝 효과</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No-load  motor rotation self-learning (all parameters)</source>
        <translation>무부하 회전 튜닝(전체 파라미터)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the motor is easily separated from the load</source>
        <translation>모터를 부하에서 쉽게 분리할 수 있는 경우</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best
The self-learning of asynchronous motors results in: stator resistance, rotor resistance, leakage inductive reactance, mutual inductive reactance, and no-load current of asynchronous motors
The synchronous motor self-learns to obtain: stator resistance, direct shaft inductance, alternating shaft inductance, and back electromotive force of the synchronous motor</source>
        <translation>최상
유도 모터 튜닝으로 얻는 값: 고정자 저항, 회전자 저항, 누설 인덕턴스, 상호 인덕턴스, 무부하 전류
동기 모터 튜닝으로 얻는 값: 고정자 저항, d축 인덕턴스, q축 인덕턴스, 역기전력</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Static self-learning (partial parameters)</source>
        <translation>정지 튜닝(일부 파라미터)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the motor is difficult to separate from the load or does not allow dynamic tuning operation.The back electromotive force (F03.23) of the synchronous motor will be estimated based on the motor parameters. It is advisable to manually input the accurate value.</source>
        <translation>모터를 부하에서 분리하기 어렵거나 회전 튜닝을 할 수 없는 경우. 동기 모터의 역기전력(F03.23)은 모터 파라미터로부터 추정되므로 정확한 값을 직접 입력하는 것이 좋습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal
The self-learning of asynchronous motors results in: stator resistance, rotor resistance, and leakage inductive reactance of asynchronous motors
The synchronous motor self-learns to obtain: stator resistance, direct shaft inductance, and alternating shaft inductance of the synchronous motor</source>
        <translation>보통
유도 모터 튜닝으로 얻는 값: 고정자 저항, 회전자 저항, 누설 인덕턴스
동기 모터 튜닝으로 얻는 값: 고정자 저항, d축 인덕턴스, q축 인덕턴스</translation>
    </message>
    <message>
        <location line="+114"/>
        <location line="+73"/>
        <source>Control Mode</source>
        <translation>제어 모드</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Auto-tuning Fault</source>
        <translation>오토튜닝 고장</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning stopped due to a fault!</source>
        <translation>고장으로 인해 모터 오토튜닝이 정지되었습니다!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Auto-tuning Not Started</source>
        <translation>오토튜닝이 시작되지 않음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drive did not run the motor auto-tuning. Check the run command channel and the tuning type, then start again.</source>
        <translation>드라이브가 모터 오토튜닝을 실행하지 않았습니다. 운전 명령 채널과 튜닝 유형을 확인한 후 다시 시작하십시오.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Auto-tuning Completed</source>
        <translation>오토튜닝 완료</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning completed!</source>
        <translation>모터 오토튜닝이 완료되었습니다!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%p% (time-out in %1 s)</source>
        <translation>%p% (%1초 후 시간 초과)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You should connect driver first!</source>
        <translation>먼저 인버터를 연결하십시오!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Auto-tuning Stopped</source>
        <translation>오토튜닝 중지됨</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning stopped!</source>
        <translation>모터 오토튜닝이 중지되었습니다!</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Auto-tuning Timed Out</source>
        <translation>오토튜닝 시간 초과</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor auto-tuning did not end within %1 s and was stopped!</source>
        <translation>모터 오토튜닝이 %1초 안에 끝나지 않아 정지되었습니다!</translation>
    </message>
</context>
<context>
    <name>PageConverter</name>
    <message>
        <location filename="../../shell/pageconverter.cpp" line="+18"/>
        <location line="+8"/>
        <source>Converter</source>
        <translation>인버터</translation>
    </message>
</context>
<context>
    <name>PageGeneral</name>
    <message>
        <location filename="../../shell/pagegeneral.cpp" line="+18"/>
        <location line="+8"/>
        <source>General</source>
        <translation>일반</translation>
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
        <translation>도움말</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+11"/>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+11"/>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
</context>
<context>
    <name>ParameterWidget</name>
    <message>
        <location filename="../../forms/parameterwidget.ui" line="+7"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Parameter List</source>
        <translation>파라미터 목록</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Import parameters</source>
        <translation>파라미터 가져오기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export parameters</source>
        <translation>파라미터 내보내기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare parameters</source>
        <translation>파라미터 비교</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search parameters</source>
        <translation>파라미터 검색</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../parameters/parameterwidget.cpp" line="+745"/>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Permission settings</source>
        <translation>권한 설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../parameters/parameterwidget.cpp" line="+6"/>
        <source>Permission</source>
        <translation>권한</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Write all function codes</source>
        <translation>모든 기능 코드 쓰기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write All</source>
        <translation>모두 쓰기</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Write to EEPROM</source>
        <translation>EEPROM에 쓰기</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:600; color:#000000; background-color:#ffeb3b;&quot;&gt;참고:&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; 통신 주소를 2진수로 나타낸 최상위 비트가 &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;1&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;이면 통신은 인버터의 RAM에만 기록하며 전원이 꺼지면 값이 &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;유지되지 않습니다&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;. 통신 주소를 2진수로 나타낸 최상위 비트가 &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;이면 통신은 EEPROM에 기록하며 전원이 꺼져도 값이 &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;유지됩니다&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#6200ea;&quot;&gt;F01.10&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;을(를) 예로 들면, 통신 주소 &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x810A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;을(를) 사용하면 전원이 꺼질 때 데이터가 &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;유지되지 않고&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;, &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x010A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;을(를) 사용하면 데이터가 &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;영구적으로 저장됩니다&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Function Code Comment</source>
        <translation>기능 코드 설명</translation>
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
        <translation>경고</translation>
    </message>
    <message>
        <location filename="../../parameters/parameterwidget.cpp" line="-1076"/>
        <source>Parameters directory not found: %1</source>
        <translation>파라미터 폴더를 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Root Property.ini file not found or invalid: %1</source>
        <translation>루트 Property.ini 파일이 없거나 잘못되었습니다: %1</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Property.ini file not found in directory: %1</source>
        <translation>폴더에 Property.ini 파일이 없습니다: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Name key is empty in file: %1</source>
        <translation>파일의 Name 키가 비어 있습니다: %1</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>Func Code</source>
        <translation>기능 코드</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Value</source>
        <translation>현재 값</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default Value</source>
        <translation>기본값</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min Value</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max Value</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjustable Properties</source>
        <translation>변경 가능 여부</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display Base</source>
        <translation>표시 형식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus Address</source>
        <translation>Modbus 주소</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+139"/>
        <source>The function codes that are selected and modified later will be stored in the EEprom</source>
        <translation>이후 선택하여 변경한 기능 코드는 EEPROM에 저장됩니다</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Search parameters function will be implemented.</source>
        <translation>파라미터 검색 기능은 추후 구현됩니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Permission settings function will be implemented.</source>
        <translation>권한 설정 기능은 추후 구현됩니다.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Unknown Parameter</source>
        <translation>알 수 없는 파라미터</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Address %1 not found in Database.</source>
        <translation>데이터베이스에 주소 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <location filename="../../parameters/bulkwritepolicy.cpp" line="+84"/>
        <source>no value</source>
        <translation>값 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a number</source>
        <translation>숫자가 아님</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 = %2 (%3)</source>
        <translation>%1 = %2 (%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>; and %1 more</source>
        <translation>; 외 %1개</translation>
    </message>
    <message>
        <location filename="../../parameters/parameterwidget.cpp" line="+308"/>
        <source>Device is not connected!</source>
        <translation>장치가 연결되지 않았습니다!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm Write</source>
        <translation>쓰기 확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to write all parameters to the device?
This operation cannot be undone.</source>
        <translation>모든 파라미터를 장치에 기록하시겠습니까?
이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Write Complete</source>
        <translation>쓰기 완료</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfully written %1 parameters to the device.</source>
        <translation>파라미터 %1개를 장치에 기록했습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parameters not written to the device: %1. %2</source>
        <translation>장치에 기록되지 않은 파라미터: %1. %2</translation>
    </message>
    <message>
        <location filename="../../parameters/parametercsv.cpp" line="-343"/>
        <source>Export Parameters</source>
        <translation>파라미터 내보내기</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+172"/>
        <source>CSV Files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+80"/>
        <location line="+38"/>
        <location line="+14"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Failed to create export file!</source>
        <translation>내보내기 파일을 만들지 못했습니다!</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Failed to write export file!</source>
        <translation>내보내기 파일을 쓰지 못했습니다!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exported %1 of %2 parameters: the other values could not be read from the device.</source>
        <translation>파라미터 %2개 중 %1개를 내보냈습니다. 나머지 값은 장치에서 읽을 수 없었습니다.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Import Parameters</source>
        <translation>파라미터 가져오기</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to open import file!</source>
        <translation>가져오기 파일을 열지 못했습니다!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid CSV file format!</source>
        <translation>CSV 파일 형식이 잘못되었습니다!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connection Active</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device is connected. Do you want to disconnect before importing?

Select &apos;Yes&apos; to disconnect and open parameter viewing.
Select &apos;No&apos; to stay connected and import parameters into the device.
Select &apos;Cancel&apos; to abort import.</source>
        <translation>장치가 연결되어 있습니다. 가져오기 전에 연결을 해제하시겠습니까?

&apos;예&apos;: 연결을 해제하고 파라미터 보기를 엽니다.
&apos;아니요&apos;: 연결을 유지하고 파라미터를 장치로 가져옵니다.
&apos;취소&apos;: 가져오기를 중단합니다.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>line %1: %2</source>
        <translation>%1행: %2</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>not a parameter line</source>
        <translation>파라미터 행이 아님</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>0x%1 is not a parameter of this drive</source>
        <translation>0x%1은(는) 이 인버터의 파라미터가 아닙니다</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a command, never imported</source>
        <translation>%1은(는) 명령이므로 가져오지 않습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 comes from a failed read</source>
        <translation>%1의 값은 읽기에 실패한 값입니다</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Lines of the file not imported: %1. %2</source>
        <translation>가져오지 않은 파일 행: %1. %2</translation>
    </message>
</context>
<context>
    <name>QCustomPlotWidget</name>
    <message>
        <location filename="../../scope/qcustomplotwidget.cpp" line="+468"/>
        <source>Oscilloscope Help</source>
        <translation>오실로스코프 도움말</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Oscilloscope Operation Guide</source>
        <translation>오실로스코프 사용 안내</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouse Operations:</source>
        <translation>마우스 조작:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Left Click + Drag (on waveform): Click any point on waveform and drag - that point will precisely follow mouse cursor for vertical positioning</source>
        <translation>1. 왼쪽 클릭 + 드래그(파형 위): 파형의 임의의 점을 클릭하고 드래그하면 그 점이 마우스 커서를 정확히 따라가며 수직 위치를 조정합니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Left Click + Drag (empty area): Pan view</source>
        <translation>2. 왼쪽 클릭 + 드래그(빈 영역): 화면 이동</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3. Right Click + Drag: Rectangle zoom selection</source>
        <translation>3. 오른쪽 클릭 + 드래그: 사각형 영역 확대</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Right Click: Return to previous view</source>
        <translation>4. 오른쪽 클릭: 이전 보기로 돌아가기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5. Ctrl + Right Click: Return to initial view</source>
        <translation>5. Ctrl + 오른쪽 클릭: 초기 보기로 돌아가기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveform Interaction:</source>
        <translation>파형 조작:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1. Mouse Hover: Waveform becomes bold for easy identification</source>
        <translation>1. 마우스 오버: 쉽게 구별할 수 있도록 파형이 굵게 표시됩니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Cursor Change: Shows vertical resize cursor when hovering over waveform</source>
        <translation>2. 커서 변경: 파형 위에 마우스를 올리면 수직 이동 커서가 표시됩니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Precise Drag: Click any point on waveform - that exact point will track mouse cursor position</source>
        <translation>3. 정밀 드래그: 파형의 임의의 점을 클릭하면 바로 그 점이 마우스 커서 위치를 따라갑니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Wheel Operations:</source>
        <translation>마우스 휠 조작:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1. Mouse Wheel: Zoom in/out</source>
        <translation>1. 마우스 휠: 확대/축소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Ctrl + Wheel: Zoom X-axis only</source>
        <translation>2. Ctrl + 휠: X축만 확대/축소</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3. Shift + Wheel: Zoom Y-axis only</source>
        <translation>3. Shift + 휠: Y축만 확대/축소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oscilloscope display instructions:</source>
        <translation>오실로스코프 표시 안내:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Y-axis scale is represented using scientific notation,</source>
        <translation>Y축 스케일은 과학적 표기법으로 표시되며,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For instance, the current channel 2.00E-01 indicates that each division of the Y-axis height corresponds to (2 * 10^-1) A</source>
        <translation>예를 들어 전류 채널의 2.00E-01은 Y축 한 눈금이 (2 * 10^-1) A에 해당함을 나타냅니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Y-axis offset is based on the horizontal axis of the oscilloscope center as a reference</source>
        <translation>Y축 오프셋은 오실로스코프 중앙의 수평축을 기준으로 합니다</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../shell/detachedwindow.cpp" line="+92"/>
        <source>Reattach</source>
        <translation>다시 붙이기</translation>
    </message>
</context>
<context>
    <name>RawValue</name>
    <message>
        <location filename="../../datamodel/rawvalue.cpp" line="+188"/>
        <source>The value cannot be converted: the conversion formula of this parameter does not give a number. Nothing was written.</source>
        <translation>값을 변환할 수 없습니다. 이 파라미터의 변환 공식이 숫자를 반환하지 않습니다. 아무것도 기록되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please enter a value between %1 and %2</source>
        <translation>%1에서 %2 사이의 값을 입력하십시오</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Please enter a number, with a point as the decimal separator (for example 0.29)</source>
        <translation>소수점 구분 기호로 마침표를 사용하여 숫자를 입력하십시오 (예: 0.29)</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonbar.cpp" line="+381"/>
        <source>Collapse the Ribbon</source>
        <translation>리본 축소</translation>
    </message>
</context>
<context>
    <name>RibbonQuickAccessBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonquickaccessbar.cpp" line="+46"/>
        <location line="+90"/>
        <source>Customize Quick Access Toolbar</source>
        <translation>빠른 실행 도구 모음 사용자 지정</translation>
    </message>
</context>
<context>
    <name>RibbonSearchBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonsearchbar.cpp" line="+136"/>
        <source>Get help on &quot;%1&quot;</source>
        <translation>&quot;%1&quot;에 대한 도움말</translation>
    </message>
</context>
<context>
    <name>ScopeWidget</name>
    <message>
        <location filename="../../forms/scopewidget.ui" line="+20"/>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>스코프 모드: 가져오기. 일반 모드로 전환하려면 &lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;여기&lt;/a&gt;를 클릭하십시오.</translation>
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
        <translation>Y 스케일</translation>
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
        <translation>미세 조정</translation>
    </message>
    <message>
        <location line="-1517"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>Y Offset</source>
        <translation>Y 오프셋</translation>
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
        <translation>채널 %1 색상 선택</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sampling</source>
        <translation>샘플링</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File Open</source>
        <translation>파일 보기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mode Switch</source>
        <translation>모드 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current mode: %1. Switching to Normal mode before sampling.</source>
        <translation>현재 모드: %1. 샘플링 전에 일반 모드로 전환합니다.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Open Wave File</source>
        <translation>파형 파일 열기</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+93"/>
        <source>Wave Files (*.wave)</source>
        <translation>파형 파일 (*.wave)</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+8"/>
        <location line="+73"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>Cannot open file: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File is too large to open: %1</source>
        <translation>파일이 너무 커서 열 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No valid data found in file: %1</source>
        <translation>파일에 유효한 데이터가 없습니다: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read data from file: %1</source>
        <translation>파일에서 데이터를 읽지 못했습니다: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error occurred while loading CSV file data</source>
        <translation>CSV 파일 데이터를 불러오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error occurred while loading wave file data</source>
        <translation>파형 파일 데이터를 불러오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No channels are enabled or no data to save</source>
        <translation>활성화된 채널이 없거나 저장할 데이터가 없습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Wave File</source>
        <translation>파형 파일 저장</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot save file: %1</source>
        <translation>파일을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wave data saved successfully!</source>
        <translation>파형 데이터를 저장했습니다!</translation>
    </message>
</context>
<context>
    <name>SelectAddrDialog</name>
    <message>
        <location filename="../../forms/selectaddrdialog.ui" line="+14"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+441"/>
        <source>Select Func Code</source>
        <translation>기능 코드 선택</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="-351"/>
        <location line="+352"/>
        <source>Func Code</source>
        <translation>기능 코드</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>Selected Func Code</source>
        <translation>선택한 기능 코드</translation>
    </message>
    <message>
        <location line="+40"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../../parameters/selectaddrdialog.cpp" line="-355"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D00 directory not found: %1</source>
        <translation>D00 폴더를 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+262"/>
        <source>Save Changes</source>
        <translation>변경 내용 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected addresses have been modified. Do you want to save the changes?</source>
        <translation>선택한 주소가 변경되었습니다. 변경 내용을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SwitchLanguageDialog</name>
    <message>
        <location filename="../../forms/switchlanguagedialog.ui" line="+26"/>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../../forms/updatedialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Latest Version:</source>
        <translation>최신 버전:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Release Date:</source>
        <translation>릴리스 날짜:</translation>
    </message>
    <message>
        <location line="+61"/>
        <location filename="../../update/updatedialog.cpp" line="-50"/>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location filename="../../update/updatedialog.cpp" line="+56"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>This program was built without a key to verify updates with, so updates cannot be installed.</source>
        <translation>이 프로그램은 업데이트 검증용 키 없이 빌드되었으므로 업데이트를 설치할 수 없습니다.</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+71"/>
        <location line="+91"/>
        <location line="+5"/>
        <source>Failed to download update files: %1</source>
        <translation>업데이트 파일을 다운로드하지 못했습니다: %1</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>the update address is not an https address</source>
        <translation>업데이트 주소가 https 주소가 아닙니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <location line="+73"/>
        <location line="+24"/>
        <location line="+92"/>
        <source>Failed to save update files</source>
        <translation>업데이트 파일을 저장하지 못했습니다</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>the server answered with status %1</source>
        <translation>서버가 상태 코드 %1을(를) 반환했습니다</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+13"/>
        <source>The update could not be verified and was not installed.</source>
        <translation>업데이트를 검증할 수 없어 설치하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>Failed to extract update files</source>
        <translation>업데이트 파일의 압축을 풀지 못했습니다</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The update archive does not hold a version newer than the installed one; it was not installed.</source>
        <translation>업데이트 압축 파일에 설치된 버전보다 새로운 버전이 없어 설치하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update archive does not hold the announced version %1; it was not installed.</source>
        <translation>업데이트 압축 파일에 공지된 버전 %1이(가) 없어 설치하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Update Successful</source>
        <translation>업데이트 성공</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update files downloaded successfully. The program will restart to complete the update.</source>
        <translation>업데이트 파일을 다운로드했습니다. 업데이트를 완료하기 위해 프로그램을 다시 시작합니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Update script not found: %1</source>
        <translation>업데이트 스크립트를 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to start update script. Please manually run %1 in the application directory.</source>
        <translation>업데이트 스크립트를 시작하지 못했습니다. 응용 프로그램 폴더에서 %1을(를) 직접 실행하십시오.</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <location filename="../../update/updateoutcome.cpp" line="+96"/>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reason: %1</source>
        <translation>사유: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update was installed.</source>
        <translation>업데이트를 설치했습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update was installed: version %1 is running now.</source>
        <translation>업데이트를 설치했습니다: 현재 버전 %1이(가) 실행 중입니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be installed; the previous version was restored.</source>
        <translation>업데이트를 설치하지 못해 이전 버전을 복원했습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update was not installed; nothing was changed.</source>
        <translation>업데이트를 설치하지 않았습니다. 변경된 내용은 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be installed, and the previous version could not be restored in full. The files that were not put back are kept in %1 and are restored at the next start.</source>
        <translation>업데이트를 설치하지 못했고 이전 버전도 완전히 복원하지 못했습니다. 되돌리지 못한 파일은 %1에 보관되어 있으며 다음 시작 시 복원됩니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An update that did not finish was undone; the previous version was restored.</source>
        <translation>완료되지 않은 업데이트를 되돌리고 이전 버전을 복원했습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An update that did not finish left its backup in %1, but the update script could not be started to restore it.</source>
        <translation>완료되지 않은 업데이트의 백업이 %1에 남아 있지만, 이를 복원할 업데이트 스크립트를 시작하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <location filename="../../forms/versiondialog.ui" line="+14"/>
        <location filename="../../update/versiondialog.cpp" line="+16"/>
        <source>Version Information</source>
        <translation>버전 정보</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Current Version:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Release Date:</source>
        <translation>릴리스 날짜:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
</TS>
